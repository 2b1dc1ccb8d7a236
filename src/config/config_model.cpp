#include "config/config_model.h"

#include "config/console_text.h"
#include "config/game_commands.h"
#include "config/game_key_names.h"
#include "config/messages.h"
#include "platform/code_page.h"
#include "platform/game_files.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>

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

// Hashes a key name so that the table can be searched with a view, without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// A key while the files run. Slots stay when a key is unbound, so that the unbindall at the
// head of every config.cfg costs no allocation. Commands stay in the file's code page until
// the end.
struct KeySlot {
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
        : m_gameDir(std::move(gameDir)) {}

    ConfigModel build() {
        runFile(std::string(kConfigFileName), 0, {});
        runFile(std::string(kAutoexecFileName), 0, {});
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

    void addFinding(FindingKind kind, const ConfigPlace& place, std::string message,
                    std::string key = {}) {
        m_model.findings.push_back({kind, place, std::move(message), std::move(key)});
    }

    void runFile(const std::string& name, int depth, const ConfigPlace& from) {
        noteFile(name);
        if (std::find(m_running.begin(), m_running.end(), name) != m_running.end()) {
            addFinding(FindingKind::ExecCycle, from, messages::execCycle(name));
            return;
        }
        if (depth > kMaxExecDepth) {
            addFinding(FindingKind::ExecTooDeep, from, messages::execTooDeep(name));
            return;
        }
        const std::optional<std::string> bytes = readFileBytes(m_gameDir / pathFromUtf8(name));
        if (!bytes) {
            if (!mayBeMissing(name) && depth > 0) {
                addFinding(FindingKind::MissingExec, from, messages::missingExec(name));
            }
            return;
        }
        m_running.push_back(name);
        m_fileNames.push_back(name);
        m_file = static_cast<int>(m_fileNames.size()) - 1;
        // The console ends a command at each line feed; a carriage return is a blank to it.
        const std::string_view text(*bytes);
        ConfigPlace place{name, 0, 0};
        std::size_t start = 0;
        while (start < text.size()) {
            const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
            const std::size_t end =
                found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                      : text.size();
            ++place.line;
            place.order = ++m_order;
            runLine(text.substr(start, end - start), place, depth);
            start = end + 1;
        }
        m_running.pop_back();
    }

    void runLine(std::string_view line, const ConfigPlace& place, int depth) {
        if (!mayHoldModelCommand(line)) {
            return;
        }
        bool reportedCut = false;
        const auto run = [&](std::string_view command, bool cut) {
            if (cut && !reportedCut) {
                reportedCut = true;
                addFinding(FindingKind::LongLine, place, messages::kLongLine);
            }
            runCommand(command, place, depth);
        };
        if (line.find(';') == std::string_view::npos) {
            const bool cut = line.size() > kMaxCommandLength;
            run(cut ? line.substr(0, kMaxCommandLength) : line, cut);
        } else {
            forEachCommand(line, run);
        }
    }

    // Most lines of a config.cfg are settings. A line whose only command begins with none of
    // the letters of bind, unbind, unbindall, alias and exec is passed over untokenised.
    static bool mayHoldModelCommand(std::string_view line) {
        std::size_t i = 0;
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') {
            ++i;
        }
        if (i == line.size()) {
            return false;
        }
        const char first = static_cast<char>(line[i] | 0x20);
        return first == 'b' || first == 'u' || first == 'a' || first == 'e' ||
               line.size() > kMaxCommandLength || line.find(';', i) != std::string_view::npos;
    }

    void runCommand(std::string_view command, const ConfigPlace& place, int depth) {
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

    KeySlot* findSlot(std::string_view keyName) {
        m_keyBuffer.assign(keyName);
        if (m_keyBuffer.size() > 1) {
            for (char& c : m_keyBuffer) {
                c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            }
        }
        const auto found = m_slotIndex.find(std::string_view(m_keyBuffer));
        return found == m_slotIndex.end() ? nullptr : &m_slots[found->second];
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
                addFinding(FindingKind::UnknownKey, place,
                           messages::unknownKey(decodeText(keyName)), decodeText(m_keyBuffer));
                return;
            case KeyNameKind::Capital:
            case KeyNameKind::Known:
                break;
            }
            m_slotIndex.emplace(m_keyBuffer, m_slots.size());
            slot = &m_slots.emplace_back();
        }
        if (keyName.size() == 1 && keyName[0] >= 'A' && keyName[0] <= 'Z') {
            addFinding(FindingKind::CapitalKey, place,
                       messages::capitalKey(m_keyBuffer, lowerAscii(m_keyBuffer)), m_keyBuffer);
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
        return {m_fileNames[static_cast<std::size_t>(file)], line, order};
    }

    // The binds that stand at the end, into the model.
    void collectBinds() {
        for (const auto& [key, index] : m_slotIndex) {
            const KeySlot& slot = m_slots[index];
            if (!slot.bound) {
                continue;
            }
            KeyBind& entry = m_model.binds[key];
            entry.key = key;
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
        m_nameBuffer.assign(name);
        for (char& c : m_nameBuffer) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        auto found = m_rawAliases.find(std::string_view(m_nameBuffer));
        if (found == m_rawAliases.end()) {
            found = m_rawAliases.emplace(m_nameBuffer, RawAlias{}).first;
        }
        RawAlias& alias = found->second;
        alias.name.assign(name);
        commandOf(alias.body);
        alias.file = m_file;
        alias.line = place.line;
        alias.order = place.order;
    }

    // The aliases as they stand at the end, into the model. An alias whose body calls itself
    // would run until the game stops it.
    void collectAliases() {
        for (const auto& [lowerName, raw] : m_rawAliases) {
            AliasDefinition alias{decodeText(raw.name), decodeText(raw.body),
                                  placeOf(raw.file, raw.line, raw.order)};
            for (const std::string& called : calledNames(alias.body, true)) {
                if (called == lowerName) {
                    addFinding(FindingKind::SelfAlias, alias.place,
                               messages::selfAlias(alias.name));
                    break;
                }
            }
            m_model.aliases[decodeText(lowerName)] = std::move(alias);
        }
    }

    void exec(const std::string& file, const ConfigPlace& place, int depth) {
        if (refusedExecName(file)) {
            addFinding(FindingKind::ExecRefused, place, messages::execRefused(file));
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
                    addFinding(FindingKind::KeyBoundTwice, earlier.place,
                               messages::keyBoundTwice(key, entry.place.text()), key);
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
                    addFinding(FindingKind::UndefinedAlias, entry.place,
                               messages::undefinedAlias(key, called), key);
                }
            }
        }
    }

    std::filesystem::path m_gameDir;
    ConfigModel m_model;
    std::vector<std::string> m_running; // the exec chain now running, outermost first
    std::vector<std::string_view> m_tokens;
    std::uint64_t m_order = 0;
    struct RawAlias {
        std::string name;
        std::string body;
        int file = 0;
        int line = 0;
        std::uint64_t order = 0;
    };
    std::unordered_map<std::string, RawAlias, NameHash, std::equal_to<>> m_rawAliases;
    std::string m_nameBuffer;
    std::vector<KeySlot> m_slots;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_slotIndex;
    std::string m_keyBuffer;
    std::vector<std::string> m_fileNames; // every run of a file, in order
    int m_file = 0;                       // the file now running, in m_fileNames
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
    case FindingKind::ExecRefused:
        return messages::kExecRefused;
    case FindingKind::ExecCycle:
        return messages::kExecCycle;
    case FindingKind::ExecTooDeep:
        return messages::kExecTooDeep;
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
    const char* textTemplate = findingTemplate(finding.kind);
    if (auto parts = partsOf(textTemplate, finding.message)) {
        return {textTemplate, std::move(*parts)};
    }
    return {"%1", {finding.message}};
}

ConfigModel buildConfigModel(const std::filesystem::path& gameDir) {
    return ModelBuilder(gameDir).build();
}

} // namespace velmorax
