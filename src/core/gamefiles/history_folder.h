#pragma once

#include "core/platform/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmorax::history {

// The history of the changes Velmorax made to a game directory lives in the folder
// velmorax-backup/ inside it, so that it travels with the game: journal.txt with one line per
// change, and one folder per change with the previous bytes of each file it rewrote (of a file
// it only appended to, the journal line holds the old size and hash instead). A game directory
// that takes no new folder keeps its history in a folder of its own under the user's data
// folder instead.
inline constexpr std::string_view kBackupFolder = "velmorax-backup";
// In every change's folder: names the change, and marks the folder as one Velmorax made. A
// folder without it is never removed.
inline constexpr std::string_view kSnapshotMarker = ".velmorax-change";
// In a history folder under the user's data folder while the player has not been told of it.
inline constexpr std::string_view kOutsideNotePending = ".note-pending";

// Velmorax's folder under the user's data folder: $XDG_DATA_HOME/velmorax, else
// ~/.local/share/velmorax; %LOCALAPPDATA%\velmorax on Windows. Empty when none is known.
std::filesystem::path userDataDir();
// The history folder of a game directory under the user's data folder, named by a hash of the
// game directory's path; empty when there is no user data folder.
std::filesystem::path outsideBackupDir(const std::string& gameDir);

// The one place that decides where a game directory's history lies: velmorax-backup when
// anything of that name exists (a link to a folder elsewhere serves as the folder), else the
// folder under the user's data folder when that exists, else velmorax-backup. Creates nothing.
std::filesystem::path backupDir(const std::string& gameDir);
// Makes the history folder where backupDir() finds it: velmorax-backup, or the folder under
// the user's data folder when the game directory refuses a new folder (read-only, not ours).
IoResult makeBackupDir(const std::string& gameDir);
// The history folder under the user's data folder, once: after a write moved the history
// there, the first call returns the folder, so that the player is told; later calls nothing.
std::optional<std::filesystem::path> takeOutsideNote(const std::string& gameDir);

// Makes a change's snapshot folder, with its marker, in the history folder.
IoResult makeSnapshotFolder(const std::string& gameDir, std::string_view id);
// Removes a change's snapshot folder when nothing but its marker is left in it.
void removeEmptySnapshotFolder(const std::string& gameDir, std::string_view id);
// Removes a change's snapshot folder that carries its marker: the files in it, then the
// folder. Nothing is followed through a link, and a folder, a link or anything else in it stays
// (and with it the folder).
void removeSnapshotFolder(const std::filesystem::path& folder, std::string_view id);

} // namespace velmorax::history
