/*
 * Decides where a game directory's history folder lies and makes it, makes each change's snapshot
 * folder, and removes those folders. backupDir is consulted by every function, so once anything
 * named velmorax-backup exists the history stays inside the game directory. makeBackupDir falls
 * back to a folder under the user's data folder only when the game directory refuses a new folder,
 * and leaves a pending note there that takeOutsideNote hands out once. Each snapshot folder
 * carries a marker file holding its change id, and a folder is only emptied or removed when that
 * marker matches.
 */
#include "core/gamefiles/history_folder.h"

#include "core/gamefiles/journal.h"
#include "core/platform/file_copy.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace velmorax::history {

namespace {

std::filesystem::path insideBackupDir(const std::string& gameDir) {
    return pathFromUtf8(gameDir) / pathFromUtf8(std::string(kBackupFolder));
}

std::filesystem::path markerPath(const std::filesystem::path& folder) {
    return folder / pathFromUtf8(std::string(kSnapshotMarker));
}

// A folder the system will not let this user make: the game directory is read-only or
// someone else's.
bool refusedFolder(const std::error_code& ec) {
    // Only these refusals send the history outside; any other error, such as a missing game
    // directory, stays a failure.
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
           ec == std::errc::read_only_file_system;
}

// symlink_status keeps a link to a file from counting as a plain file; on an error the status is
// not a regular file, so the answer is false.
bool isPlainFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec));
}

bool isOwnSnapshotFolder(const std::filesystem::path& folder, std::string_view id) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec)) ||
        !isPlainFile(markerPath(folder))) {
        return false;
    }
    // The marker must hold exactly this id; a folder whose marker names another change is not
    // treated as this change's.
    const auto marker = readFileBytes(markerPath(folder), 64);
    return marker && *marker == id;
}

// True when the folder holds nothing but its marker.
bool onlyMarkerLeft(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder with no entries counts as holding only its marker; an error while listing gives
    // false, so nothing is removed.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().filename() != pathFromUtf8(std::string(kSnapshotMarker))) {
            return false;
        }
    }
    return !ec;
}

} // namespace

std::filesystem::path userDataDir() {
#ifdef _WIN32
    // An unset or empty variable gives an empty path, which callers take as no outside folder.
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || *local == L'\0') {
        return {};
    }
    return std::filesystem::path(local) / L"velmorax";
#else
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') {
        return std::filesystem::path(data) / "velmorax";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home != '/') {
        return {};
    }
    return std::filesystem::path(home) / ".local" / "share" / "velmorax";
#endif
}

std::filesystem::path outsideBackupDir(const std::string& gameDir) {
    const std::filesystem::path data = userDataDir();
    // The name hashes the path string as given, so two spellings of the same directory give two
    // different folders.
    return data.empty() ? data : data / pathFromUtf8("backup-" + contentHash(gameDir));
}

std::filesystem::path backupDir(const std::string& gameDir) {
    const std::filesystem::path inside = insideBackupDir(gameDir);
    std::error_code ec;
    // symlink_status makes even a broken link or a plain file named velmorax-backup count, so the
    // outside folder is not used then.
    if (std::filesystem::exists(std::filesystem::symlink_status(inside, ec))) {
        return inside;
    }
    const std::filesystem::path outside = outsideBackupDir(gameDir);
    // When neither exists the inside path is returned, so makeBackupDir tries the game directory
    // first.
    return !outside.empty() && std::filesystem::is_directory(outside, ec) ? outside : inside;
}

IoResult makeBackupDir(const std::string& gameDir) {
    std::error_code ec;
    if (std::filesystem::is_directory(backupDir(gameDir), ec)) {
        return IoResult::success();
    }
    // The game directory itself is never created here.
    std::filesystem::create_directory(insideBackupDir(gameDir), ec);
    if (!ec) {
        return IoResult::success();
    }
    const std::filesystem::path outside = outsideBackupDir(gameDir);
    if (!refusedFolder(ec) || outside.empty()) {
        return IoResult::failure("create backup folder: " + ec.message());
    }
    // Two writers may get here at once; the one that made the folder leaves the note.
    if (std::filesystem::create_directories(outside, ec)) {
        if (std::FILE* note =
                openFile(outside / pathFromUtf8(std::string(kOutsideNotePending)), "wb")) {
            std::fclose(note);
        }
    }
    return ec ? IoResult::failure("create backup folder: " + ec.message()) : IoResult::success();
}

std::optional<std::filesystem::path> takeOutsideNote(const std::string& gameDir) {
    const std::filesystem::path outside = outsideBackupDir(gameDir);
    if (outside.empty() || backupDir(gameDir) != outside) {
        return std::nullopt;
    }
    std::error_code ec;
    // Whoever removes the note tells the player; nobody else does.
    if (!std::filesystem::remove(outside / pathFromUtf8(std::string(kOutsideNotePending)), ec)) {
        return std::nullopt;
    }
    return outside;
}

IoResult makeSnapshotFolder(const std::string& gameDir, std::string_view id) {
    if (IoResult made = makeBackupDir(gameDir); !made) {
        return made;
    }
    const std::filesystem::path folder = backupDir(gameDir) / pathFromUtf8(std::string(id));
    std::error_code ec;
    // An existing folder is no error here, so a later piece of the same change reuses the folder
    // an earlier piece made.
    std::filesystem::create_directory(folder, ec);
    if (ec) {
        return IoResult::failure("create snapshot folder: " + ec.message());
    }
    if (isPlainFile(markerPath(folder))) {
        return IoResult::success(); // an earlier piece of the change made it
    }
    IoResult marked = writeFileDirectly(markerPath(folder), id);
    if (!marked) {
        // The folder holds no marker yet, so only an empty folder goes; the disk-full detail stays
        // as it is so that it can still be compared with kDiskFull.
        removeEmptySnapshotFolder(gameDir, id);
        if (marked.detail != kDiskFull) {
            marked.detail = "mark snapshot folder: " + marked.detail;
        }
    }
    return marked;
}

void removeEmptySnapshotFolder(const std::string& gameDir, std::string_view id) {
    const std::filesystem::path folder = backupDir(gameDir) / pathFromUtf8(std::string(id));
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) {
        return;
    }
    // The marker is removed only when it names this change and is alone; removing the folder then
    // succeeds only if it is empty.
    if (isOwnSnapshotFolder(folder, id) && onlyMarkerLeft(folder)) {
        std::filesystem::remove(markerPath(folder), ec);
    }
    std::filesystem::remove(folder, ec); // only when empty
}

void removeSnapshotFolder(const std::filesystem::path& folder, std::string_view id) {
    if (!isOwnSnapshotFolder(folder, id)) {
        return;
    }
    std::error_code ec;
    const std::filesystem::path marker = markerPath(folder);
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        // A plain file is removed by its name; a link goes nowhere from here, and a folder is
        // not Velmorax's.
        if (item.path() != marker && isPlainFile(item.path())) {
            std::filesystem::remove(item.path(), ec);
        }
    }
    // Anything left behind, such as a link or a folder, keeps the marker and the folder too.
    if (onlyMarkerLeft(folder)) {
        std::filesystem::remove(marker, ec);
        std::filesystem::remove(folder, ec);
    }
}

} // namespace velmorax::history
