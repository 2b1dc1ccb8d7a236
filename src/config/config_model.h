#pragma once

#include "platform/prompts.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// A line of a file the game runs: the file as named relative to the game directory, and the
// line number counted from 1.
struct ConfigPlace {
    std::string file;
    int line = 0;
    // Position in the order the game runs the lines; sorts findings into that order.
    std::uint64_t order = 0;

    std::string text() const { return file + ':' + std::to_string(line); }
    bool operator==(const ConfigPlace& other) const {
        return file == other.file && line == other.line;
    }
};

struct BindRecord {
    std::string command;
    ConfigPlace place;
};

// What a key does once the game has started.
struct KeyBind {
    std::string key;     // as the game compares it: see gameKey()
    std::string command; // as bound
    ConfigPlace place;   // the line that set it
    // Binds of the same key that ran earlier and that this one replaced, oldest first.
    // An unbind or unbindall starts the list afresh.
    std::vector<BindRecord> overridden;
};

struct AliasDefinition {
    std::string name; // as written in its last definition
    std::string body;
    ConfigPlace place;
};

enum class FindingKind {
    KeyBoundTwice, // bound differently in more than one file; the place is the losing bind
    UndefinedAlias,
    MissingExec,
    UnreadableExec,
    ExecRefused,
    ExecCycle,
    ExecTooDeep,
    TooMuchExec, // the start ran out of its budget; the model stops there
    LongLine,
    SelfAlias,
    UnknownKey,
    CapitalKey,
};

struct Finding {
    FindingKind kind;
    ConfigPlace place;
    std::string message;            // German, one line: the kind's template with the parts
    std::vector<std::string> parts; // the key, file or alias the message names
    std::string key;                // the key it concerns, as the game compares it; empty when none
};

// The German template a kind's message is made from, with %1, %2 … for the key, file or alias
// named in it: what the user interface translates.
const char* findingTemplate(FindingKind kind);
// A finding's message as its template and parts.
TextPiece findingPiece(const Finding& finding);

// What the game executes at start: config.cfg, with every exec followed where it stands, then
// autoexec.cfg. Binds and aliases as they stand afterwards, and what looks wrong on the way.
struct ConfigModel {
    std::map<std::string, KeyBind> binds;           // by key, in byte order
    std::map<std::string, AliasDefinition> aliases; // by lower-case name
    std::vector<Finding> findings;                  // in the order the game runs their lines
    // Every file the start runs or tries to run, relative to the game directory, in order and
    // once each: what a window has to watch.
    std::vector<std::string> files;

    const KeyBind* bind(std::string_view key) const;
    const AliasDefinition* alias(std::string_view name) const;
    // The findings of one key.
    std::vector<const Finding*> findingsOf(std::string_view key) const;
};

// How deep exec may nest before the model stops following it.
inline constexpr int kMaxExecDepth = 16;
// What one start may run, far beyond any real config: runs of exec'd files, and lines of files
// that run again. Branching execs would otherwise multiply without end; the first run of each
// file is bounded by the files themselves.
inline constexpr int kMaxExecRuns = 1'000;
inline constexpr int kMaxRepeatedLines = 200'000;

ConfigModel buildConfigModel(const std::filesystem::path& gameDir);

} // namespace velmorax
