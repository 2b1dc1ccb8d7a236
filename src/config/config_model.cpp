#include "config/config_model.h"

#include "config/console_text.h"
#include "config/folded_name_index.h"
#include "config/game_commands.h"
#include "config/game_key_names.h"
#include "config/messages.h"
#include "platform/code_page.h"
#include "platform/game_files.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <set>

namespace velmorax {

namespace {

constexpr std::size_t kMaxAliasName = 31;

// Files that may be missing without anything being wrong: the game skips them, and the alias
// file runs Velmorax's script files before the first script writes them.
bool mayBeMissing(std::string_view file) {
    for (const std::string_view optional :
         {kUserConfigName, kAutoexecFileName, kScriptFileName, kNameCycleFileName}) {
        if (equalsIgnoringCase(file, optional)) {
            return true;
        }
    }
    return false;
}

// The game refuses to run files outside its directory.
bool refusedExecName(std::string_view file) {
    return file.find('\\') != std::string_view::npos || file.find(':') != std::string_view::npos ||
           file.find("..") != std::string_view::npos || file.starts_with('/');
}

// The name without "." segments and doubled separators, so that `./x.cfg` is `x.cfg`. A name
// of nothing else stays as written.
std::string withoutDotSegments(const std::string& name) {
    std::string out;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = std::string_view(name).substr(start, end - start);
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) {
                out += '/';
            }
            out += segment;
        }
        start = end + 1;
    }
    return out.empty() ? name : out;
}

// A file the start runs, read once however often it is exec'd.
struct StartFile {
    enum class State { Read, Missing, Unreadable };
    std::string name; // relative to the game directory, without "." segments
    State state = State::Missing;
    FileBuffer bytes;
    bool ran = false;
};

// The first token of each command of a bind or alias text. A bind to a `+` text is run as one
// command; any other text is split at its ';'.
std::vector<std::string> calledNames(std::string_view text, bool splitAtSemicolons) {
    std::vector<std::string> names;
    std::vector<std::string_view> tokens;
    const auto add = [&](std::string_view command) {
        tokenizeCommand(command, tokens);
        if (!tokens.empty()) {
            names.push_back(lowerAscii(tokens.front()));
        }
    };
    if (splitAtSemicolons) {
        forEachCommand(text, [&](std::string_view command, bool) { add(command); });
    } else {
        add(text);
    }
    return names;
}

// The lines of a file, each with whether it holds a ';'. The console ends a command at each line
// feed; a carriage return is a blank to it. Semicolons are rare, so the next one is searched
// once for all the lines before it.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text)
        : m_text(text)
        , m_semicolon(find(';', 0)) {}

    bool next(std::string_view& line, bool& hasSemicolon) {
        if (m_start >= m_text.size()) {
            return false;
        }
        const std::size_t end = find('\n', m_start);
        if (m_semicolon < m_start) {
            m_semicolon = find(';', m_start);
        }
        line = m_text.substr(m_start, end - m_start);
        hasSemicolon = m_semicolon < end;
        m_start = end + 1;
        return true;
    }

private:
    // The position of the next c from `from` on, or the end of the text.
    std::size_t find(char c, std::size_t from) const {
        const void* found = std::memchr(m_text.data() + from, c, m_text.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data())
                     : m_text.size();
    }

    std::string_view m_text;
    std::size_t m_start = 0;
    std::size_t m_semicolon;
};

// A key while the files run. Slots stay when a key is unbound, so that the unbindall at the
// head of every config.cfg costs no allocation. Commands stay in the file's code page until
// the end.
struct KeySlot {
    std::string key; // as the game compares it
    bool bound = false;
    std::string command;
    int file = 0; // index into the names of the files run
    int line = 0;
    std::uint64_t order = 0;
    struct Earlier {
        std::string command;
        int file;
        int line;
        std::uint64_t order;
    };
    std::vector<Earlier> overridden;
};

class ModelBuilder {
public:
    explicit ModelBuilder(std::filesystem::path gameDir)
        : m_gameDir(std::move(gameDir)) {
        m_charKeySlots.fill(kNoSlot);
    }

    ConfigModel build() {
        runFile(std::string(kConfigFileName), 0, {});
        if (!m_stopped) {
            runFile(std::string(kAutoexecFileName), 0, {});
        }
        collectBinds();
        collectAliases();
        findOverriddenBinds();
        findUndefinedAliases();
        std::stable_sort(
            m_model.findings.begin(), m_model.findings.end(),
            [](const Finding& a, const Finding& b) { return a.place.order < b.place.order; });
        return std::move(m_model);
    }

private:
    void noteFile(const std::string& name) {
        if (std::find(m_model.files.begin(), m_model.files.end(), name) == m_model.files.end()) {
            m_model.files.push_back(name);
        }
    }

    // A line that runs more than once reports what is wrong with it once.
    void addFinding(FindingKind kind, const ConfigPlace& place, std::vector<std::string> parts,
                    std::string key = {}) {
        std::string seen = std::to_string(static_cast<int>(kind)) + ':' + place.text();
        for (const std::string& part : parts) {
            seen += '\0' + part;
        }
        if (!m_reported.insert(std::move(seen)).second) {
            return;
        }
        std::string message = fillParts(findingTemplate(kind), parts);
        m_model.findings.push_back(
            {kind, place, std::move(message), std::move(parts), std::move(key)});
    }

    // The file a name of exec means: one entry per file however it is spelled, its bytes read
    // at the first exec.
    int startFile(const std::string& spelled) {
        std::string name = withoutDotSegments(spelled);
        if (const auto found = m_fileByName.find(name); found != m_fileByName.end()) {
            return found->second;
        }
        const std::filesystem::path path = m_gameDir / pathFromUtf8(name);
        std::error_code error;
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        std::string identity = pathToUtf8(error ? path.lexically_normal() : resolved);
#ifdef _WIN32
        identity = lowerAscii(identity); // the file system ignores the case of names
#endif
        int index = 0;
        if (const auto found = m_fileByPath.find(identity); found != m_fileByPath.end()) {
            index = found->second;
        } else {
            index = static_cast<int>(m_files.size());
            StartFile& file = m_files.emplace_back();
            file.name = name;
            if (std::optional<FileBuffer> bytes = readFileBuffer(path)) {
                file.state = StartFile::State::Read;
                file.bytes = std::move(*bytes);
            } else {
                // A folder of that name is no file either; a file the system will not open is.
                const auto type = std::filesystem::status(path, error).type();
                file.state = type == std::filesystem::file_type::not_found ||
                                     type == std::filesystem::file_type::directory
                                 ? StartFile::State::Missing
                                 : StartFile::State::Unreadable;
            }
            m_fileByPath.emplace(std::move(identity), index);
        }
        m_fileByName.emplace(std::move(name), index);
        return index;
    }

    // Ends the start where its budget ran out, with one finding at the line that ran out. It
    // sorts after everything that ran, also after the lines of files that line exec'd.
    void stop(ConfigPlace place) {
        place.order = ++m_order;
        addFinding(FindingKind::TooMuchExec, place, {});
        m_stopped = true;
    }

    void runFile(const std::string& spelled, int depth, const ConfigPlace& from) {
        const int index = startFile(spelled);
        StartFile& file = m_files[static_cast<std::size_t>(index)];
        noteFile(file.name);
        if (std::find(m_running.begin(), m_running.end(), index) != m_running.end()) {
            addFinding(FindingKind::ExecCycle, from, {spelled});
            return;
        }
        if (depth > kMaxExecDepth) {
            addFinding(FindingKind::ExecTooDeep, from, {spelled});
            return;
        }
        switch (file.state) {
        case StartFile::State::Missing:
            if (!mayBeMissing(file.name) && depth > 0) {
                addFinding(FindingKind::MissingExec, from, {spelled});
            }
            return;
        case StartFile::State::Unreadable:
            if (depth > 0) {
                addFinding(FindingKind::UnreadableExec, from, {spelled});
            }
            return;
        case StartFile::State::Read:
            break;
        }
        if (depth > 0 && ++m_execRuns > kMaxExecRuns) {
            stop(from);
            return;
        }
        const bool repeated = file.ran;
        file.ran = true;
        m_running.push_back(index);
        m_file = index;
        ConfigPlace place{file.name, 0, 0};
        LineSplitter lines(std::string_view(file.bytes.data(), file.bytes.size()));
        std::string_view line;
        bool hasSemicolon = false;
        while (!m_stopped && lines.next(line, hasSemicolon)) {
            ++place.line;
            place.order = ++m_order;
            if (repeated && ++m_repeatedLines > kMaxRepeatedLines) {
                stop(place);
                break;
            }
            runLine(line, hasSemicolon, place, depth);
        }
        m_running.pop_back();
    }

    void runLine(std::string_view line, bool hasSemicolon, const ConfigPlace& place, int depth) {
        if (!mayHoldModelCommand(line, hasSemicolon)) {
            return;
        }
        bool reportedCut = false;
        const auto run = [&](std::string_view command, bool cut, const ConfigPlace& at) {
            if (cut && !reportedCut) {
                reportedCut = true;
                addFinding(FindingKind::LongLine, at, {});
            }
            runCommand(command, at, depth);
        };
        if (!hasSemicolon) {
            const bool cut = line.size() > kMaxCommandLength;
            run(cut ? line.substr(0, kMaxCommandLength) : line, cut, place);
            return;
        }
        // The commands after an exec run after the lines of the files it ran, so they take a
        // later place in the order.
        ConfigPlace later;
        const ConfigPlace* at = &place;
        forEachCommand(line, [&](std::string_view command, bool cut) {
            if (at->order != m_order) {
                later = place;
                later.order = ++m_order;
                at = &later;
            }
            run(command, cut, *at);
        });
    }

    // Most lines of a config.cfg are settings. A line whose only command begins with none of
    // the letters of bind, unbind, unbindall, alias and exec is passed over untokenised.
    static bool mayHoldModelCommand(std::string_view line, bool hasSemicolon) {
        std::size_t i = 0;
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') {
            ++i;
        }
        if (i == line.size()) {
            return false;
        }
        const char first = static_cast<char>(line[i] | 0x20);
        return first == 'b' || first == 'u' || first == 'a' || first == 'e' ||
               line.size() > kMaxCommandLength || hasSemicolon;
    }

    void runCommand(std::string_view command, const ConfigPlace& place, int depth) {
        if (m_stopped) {
            return; // the rest of a line whose exec ran out of the budget
        }
        tokenizeCommand(command, m_tokens);
        if (m_tokens.empty()) {
            return;
        }
        const std::string_view name = m_tokens.front();
        if (equalsIgnoringCase(name, "bind")) {
            if (m_tokens.size() > 2) {
                bind(m_tokens[1], place);
            }
        } else if (equalsIgnoringCase(name, "unbind")) {
            if (m_tokens.size() > 1) {
                if (KeySlot* slot = findSlot(m_tokens[1])) {
                    unbind(*slot);
                }
            }
        } else if (equalsIgnoringCase(name, "unbindall")) {
            for (KeySlot& slot : m_slots) {
                unbind(slot);
            }
        } else if (equalsIgnoringCase(name, "alias")) {
            if (m_tokens.size() > 1) {
                defineAlias(place);
            }
        } else if (equalsIgnoringCase(name, "exec")) {
            if (m_tokens.size() > 1) {
                exec(decodeText(m_tokens[1]), place, depth);
            }
        }
    }

    // A one-character key name is compared as written, a longer one without its case.
    KeySlot* findSlot(std::string_view keyName) {
        std::size_t slot = kNoSlot;
        if (keyName.size() == 1) {
            slot = m_charKeySlots[static_cast<unsigned char>(keyName[0])];
        } else if (const std::size_t number = m_longKeys.find(keyName); number != kNoSlot) {
            slot = m_longKeySlots[number];
        }
        return slot == kNoSlot ? nullptr : &m_slots[slot];
    }

    KeySlot& addSlot(std::string_view keyName) {
        const std::size_t slot = m_slots.size();
        if (keyName.size() == 1) {
            m_charKeySlots[static_cast<unsigned char>(keyName[0])] = slot;
        } else {
            m_longKeys.add(keyName);
            m_longKeySlots.push_back(slot);
        }
        KeySlot& added = m_slots.emplace_back();
        added.key = gameKey(keyName);
        return added;
    }

    static void unbind(KeySlot& slot) {
        slot.bound = false;
        slot.overridden.clear();
    }

    // The tokens after the key, as bind keeps them: one token mostly, else joined by blanks.
    void commandOf(std::string& command) const {
        if (m_tokens.size() == 3) {
            command.assign(m_tokens[2]);
        } else {
            command = joinTokens(m_tokens, 2);
        }
    }

    void bind(std::string_view keyName, const ConfigPlace& place) {
        KeySlot* slot = findSlot(keyName);
        if (slot == nullptr) {
            switch (classifyKeyName(keyName)) {
            case KeyNameKind::Unknown:
                // The game refuses the bind.
                addFinding(FindingKind::UnknownKey, place, {decodeText(keyName)},
                           decodeText(gameKey(keyName)));
                return;
            case KeyNameKind::Capital:
            case KeyNameKind::Known:
                break;
            }
            slot = &addSlot(keyName);
        }
        if (keyName.size() == 1 && keyName[0] >= 'A' && keyName[0] <= 'Z') {
            addFinding(FindingKind::CapitalKey, place, {slot->key, lowerAscii(slot->key)},
                       slot->key);
        }
        if (m_tokens[2].empty() && m_tokens.size() == 3) {
            // An empty bind leaves the key doing nothing, as unbind does.
            unbind(*slot);
            return;
        }
        if (slot->bound) {
            KeySlot::Earlier& earlier = slot->overridden.emplace_back();
            earlier.command.swap(slot->command);
            earlier.file = slot->file;
            earlier.line = slot->line;
            earlier.order = slot->order;
        }
        commandOf(slot->command);
        slot->bound = true;
        slot->file = m_file;
        slot->line = place.line;
        slot->order = place.order;
    }

    ConfigPlace placeOf(int file, int line, std::uint64_t order) const {
        return {m_files[static_cast<std::size_t>(file)].name, line, order};
    }

    // The binds that stand at the end, into the model.
    void collectBinds() {
        for (const KeySlot& slot : m_slots) {
            if (!slot.bound) {
                continue;
            }
            KeyBind& entry = m_model.binds[slot.key];
            entry.key = slot.key;
            entry.command = decodeText(slot.command);
            entry.place = placeOf(slot.file, slot.line, slot.order);
            for (const KeySlot::Earlier& earlier : slot.overridden) {
                entry.overridden.push_back({decodeText(earlier.command),
                                            placeOf(earlier.file, earlier.line, earlier.order)});
            }
        }
    }

    // Keeps the alias in the file's code page; collectAliases() makes the model's entries.
    void defineAlias(const ConfigPlace& place) {
        const std::string_view name = m_tokens[1];
        if (name.size() > kMaxAliasName) {
            return; // the game refuses the name
        }
        std::size_t number = m_aliasNames.find(name);
        if (number == m_aliasNames.npos) {
            number = m_aliasNames.add(name);
            m_rawAliases.emplace_back();
        }
        RawAlias& alias = m_rawAliases[number];
        alias.name.assign(name);
        commandOf(alias.body);
        alias.file = m_file;
        alias.line = place.line;
        alias.order = place.order;
    }

    // The aliases as they stand at the end, into the model. An alias whose body calls itself
    // would run until the game stops it.
    void collectAliases() {
        for (std::size_t number = 0; number < m_rawAliases.size(); ++number) {
            const RawAlias& raw = m_rawAliases[number];
            const std::string& lowerName = m_aliasNames.name(number);
            AliasDefinition alias{decodeText(raw.name), decodeText(raw.body),
                                  placeOf(raw.file, raw.line, raw.order)};
            for (const std::string& called : calledNames(alias.body, true)) {
                if (called == lowerName) {
                    addFinding(FindingKind::SelfAlias, alias.place, {alias.name});
                    break;
                }
            }
            m_model.aliases[decodeText(lowerName)] = std::move(alias);
        }
    }

    void exec(const std::string& file, const ConfigPlace& place, int depth) {
        if (refusedExecName(file)) {
            addFinding(FindingKind::ExecRefused, place, {file});
            return;
        }
        const int caller = m_file;
        runFile(file, depth + 1, place);
        m_file = caller;
    }

    // A key bound in one file and bound differently by a later file.
    void findOverriddenBinds() {
        for (const auto& [key, entry] : m_model.binds) {
            for (const BindRecord& earlier : entry.overridden) {
                if (earlier.place.file != entry.place.file && earlier.command != entry.command) {
                    addFinding(FindingKind::KeyBoundTwice, earlier.place, {key, entry.place.text()},
                               key);
                }
            }
        }
    }

    // A bind that calls a name that is neither a command of the game nor defined as an alias,
    // at start or inside an alias body (which defines it when it runs).
    void findUndefinedAliases() {
        std::set<std::string, std::less<>> defined;
        std::vector<std::string_view> tokens;
        for (const auto& [name, alias] : m_model.aliases) {
            defined.insert(name);
            forEachCommand(alias.body, [&](std::string_view command, bool) {
                tokenizeCommand(command, tokens);
                if (tokens.size() > 1 && equalsIgnoringCase(tokens[0], "alias")) {
                    defined.insert(lowerAscii(tokens[1]));
                }
            });
        }
        for (const auto& [key, entry] : m_model.binds) {
            const bool hold = entry.command.starts_with('+');
            for (const std::string& called : calledNames(entry.command, !hold)) {
                if (!defined.contains(called) && !isGameCommand(called)) {
                    addFinding(FindingKind::UndefinedAlias, entry.place, {key, called}, key);
                }
            }
        }
    }

    std::filesystem::path m_gameDir;
    ConfigModel m_model;
    std::vector<int> m_running; // the exec chain now running, outermost first, in m_files
    std::vector<std::string_view> m_tokens;
    std::uint64_t m_order = 0;
    struct RawAlias {
        std::string name;
        std::string body;
        int file = 0;
        int line = 0;
        std::uint64_t order = 0;
    };
    FoldedNameIndex<lowerChar> m_aliasNames;
    std::vector<RawAlias> m_rawAliases; // by number in m_aliasNames
    static constexpr std::size_t kNoSlot = FoldedNameIndex<upperChar>::npos;
    std::vector<KeySlot> m_slots;
    std::array<std::size_t, 256> m_charKeySlots; // by the byte of a one-character name
    FoldedNameIndex<upperChar> m_longKeys;
    std::vector<std::size_t> m_longKeySlots; // by number in m_longKeys
    std::deque<StartFile> m_files;           // every file exec'd, in the order first named
    std::map<std::string, int> m_fileByName; // by name without "." segments
    std::map<std::string, int> m_fileByPath; // by the path the file system resolves
    int m_file = 0;                          // the file now running, in m_files
    int m_execRuns = 0;
    int m_repeatedLines = 0;
    bool m_stopped = false;
    std::set<std::string> m_reported; // findings so far: kind, place and parts
};

} // namespace

const KeyBind* ConfigModel::bind(std::string_view key) const {
    const auto found = binds.find(gameKey(key));
    return found == binds.end() ? nullptr : &found->second;
}

const AliasDefinition* ConfigModel::alias(std::string_view name) const {
    const auto found = aliases.find(lowerAscii(name));
    return found == aliases.end() ? nullptr : &found->second;
}

std::vector<const Finding*> ConfigModel::findingsOf(std::string_view key) const {
    const std::string wanted = gameKey(key);
    std::vector<const Finding*> found;
    for (const Finding& finding : findings) {
        if (!finding.key.empty() && finding.key == wanted) {
            found.push_back(&finding);
        }
    }
    return found;
}

const char* findingTemplate(FindingKind kind) {
    switch (kind) {
    case FindingKind::KeyBoundTwice:
        return messages::kKeyBoundTwice;
    case FindingKind::UndefinedAlias:
        return messages::kUndefinedAlias;
    case FindingKind::MissingExec:
        return messages::kMissingExec;
    case FindingKind::UnreadableExec:
        return messages::kUnreadableExec;
    case FindingKind::ExecRefused:
        return messages::kExecRefused;
    case FindingKind::ExecCycle:
        return messages::kExecCycle;
    case FindingKind::ExecTooDeep:
        return messages::kExecTooDeep;
    case FindingKind::TooMuchExec:
        return messages::kTooMuchExec;
    case FindingKind::LongLine:
        return messages::kLongLineFinding;
    case FindingKind::SelfAlias:
        return messages::kSelfAlias;
    case FindingKind::UnknownKey:
        return messages::kUnknownKey;
    case FindingKind::CapitalKey:
        return messages::kCapitalKey;
    }
    return "%1";
}

TextPiece findingPiece(const Finding& finding) {
    return {findingTemplate(finding.kind), finding.parts};
}

ConfigModel buildConfigModel(const std::filesystem::path& gameDir) {
    return ModelBuilder(gameDir).build();
}

} // namespace velmorax
