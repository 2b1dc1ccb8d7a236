/*
 * Models the game's console for tests: run and press feed text into one command buffer, runBuffer
 * takes one command at a time off its front, and execute tokenises it and dispatches it to the
 * built-in commands, the game commands, the aliases or the settings. Alias expansion and exec put
 * their text at the front of the buffer through insertText, so it runs before whatever followed
 * the command that called it, as nested scripts do. Game commands are recorded, hold actions are
 * tracked in m_held and buys in m_purchases, and printed lines and complaints are collected for
 * the test to read. start and quit read and write config.cfg in the game directory.
 */
#include "support/game_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace velmorax::test {

namespace {

// A longer command line is cut to this length before it is tokenised, and the cut is reported in
// m_errors.
constexpr std::size_t kMaxLine = 1023;
// An alias name longer than this is refused with an error rather than cut.
constexpr std::size_t kMaxAliasName = 31;
// A name set through the name command keeps only this many characters.
constexpr std::size_t kMaxName = 31;
// More commands than any script needs; an alias that calls itself would run forever.
constexpr int kMaxCommandsPerRun = 100000;

// Commands of the game and the engine that scripts call; the + ones also have a - twin.
const std::set<std::string, std::less<>> kGameCommands = {
    // buying
    "buy", "buyequip", "buyammo1", "buyammo2", "primammo", "secammo", "autobuy", "rebuy", "glock",
    "usp", "p228", "deagle", "elites", "fiveseven", "m3", "xm1014", "mp5", "tmp", "p90", "mac10",
    "ump45", "ak47", "sg552", "m4a1", "aug", "scout", "awp", "g3sg1", "sg550", "m249", "vest",
    "vesthelm", "flash", "hegren", "sgren", "defuser", "nvgs", "galil", "famas",
    // radio and chat
    "radio1", "radio2", "radio3", "menuselect", "coverme", "takepoint", "holdpos", "regroup",
    "followme", "takingfire", "go", "fallback", "sticktog", "getinpos", "stormfront", "report",
    "roger", "enemyspot", "needbackup", "sectorclear", "inposition", "reportingin", "getout",
    "negative", "enemydown", "say", "say_team", "messagemode", "messagemode2",
    // weapons and the rest
    "weapon_knife", "weapon_flashbang", "weapon_hegrenade", "weapon_smokegrenade",
    "adjust_crosshair", "slot1", "slot2", "slot3", "slot4", "slot5", "slot6", "slot7", "slot8",
    "slot9", "slot10", "invprev", "invnext", "lastinv", "drop", "impulse", "nightvision",
    "cancelselect", "sizeup", "sizedown", "toggleconsole", "cheer", "showbriefing", "chooseteam",
    "snapshot", "save", "load", "quit", "pause", "name",
    // hold actions
    "+jump", "+duck", "+speed", "+attack", "+attack2", "+forward", "+back", "+moveleft",
    "+moveright", "+left", "+right", "+use", "+reload", "+showscores", "+moveup", "+movedown",
    "+mlook", "+strafe", "+commandmenu", "+voicerecord"};

// The direct buy commands, and those only one team may use.
const std::set<std::string, std::less<>> kBuyCommands = {
    "primammo", "secammo",  "buyammo1",  "buyammo2", "glock",  "usp",     "p228",
    "deagle",   "elites",   "fiveseven", "m3",       "xm1014", "mp5",     "tmp",
    "p90",      "mac10",    "ump45",     "galil",    "famas",  "ak47",    "sg552",
    "m4a1",     "aug",      "scout",     "awp",      "g3sg1",  "sg550",   "m249",
    "vest",     "vesthelm", "flash",     "hegren",   "sgren",  "defuser", "nvgs"};
// A team is refused only the items in the other team's set; buy items in neither set, such as
// vest, are open to both teams.
const std::set<std::string, std::less<>> kTerroristOnly = {"elites", "mac10", "galil",
                                                           "ak47",   "sg552", "g3sg1"};
const std::set<std::string, std::less<>> kCounterTerroristOnly = {
    "fiveseven", "tmp", "famas", "m4a1", "aug", "sg550", "defuser"};

// Settings the sample config.cfg and the scripts use, with the game's defaults.
const std::map<std::string, std::string> kDefaultSettings = {
    {"developer", "0"},           {"volume", "0.8"},         {"name", "Player"},
    {"sensitivity", "3"},         {"fps_max", "100"},        {"cl_showfps", "0"},
    {"cl_dynamiccrosshair", "1"}, {"_cl_autowepswitch", "1"}};

// Lowers only A to Z and passes every other byte, non-ASCII ones included, unchanged, so the
// result never depends on the locale.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return out;
}

// A - name counts only when its + twin is listed: -duck matches +duck, while a lone "-" or "-say"
// does not.
bool isGameCommand(const std::string& name) {
    if (kGameCommands.contains(name)) {
        return true;
    }
    return name.size() > 1 && name[0] == '-' && kGameCommands.contains("+" + name.substr(1));
}

// A key name of one character is that character; longer names ignore case.
std::string keyOf(std::string_view name) {
    return name.size() == 1 ? std::string(name) : upper(name);
}

// Every control character counts as a blank, as the space does, so tabs and the carriage returns
// of CRLF files separate tokens the way spaces do.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// These characters always form a token of their own, even inside a word: a:b gives the three
// tokens a, : and b.
bool isSingleCharToken(char c) {
    return std::string_view("{}()',:").find(c) != std::string_view::npos;
}

// The text after the first token, blanks around it removed: what a game command reads.
std::string restOfLine(std::string_view line) {
    // Skips the leading blanks, the first token and the blanks after it; quotes stay in the text,
    // so `name "Alpha"` gives `"Alpha"`, and `  say_team  Hallo there ` gives `Hallo there`.
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    while (i < line.size() && !isBlank(line[i])) {
        ++i;
    }
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    std::size_t end = line.size();
    while (end > i && isBlank(line[end - 1])) {
        --end;
    }
    return std::string(line.substr(i, end - i));
}

// Puts single spaces between the tokens from index `from` on, and gives an empty string when
// `from` is past the end. The quotes are gone, so a quoted token holding spaces is split again if
// the result is tokenised once more.
std::string joined(const std::vector<std::string>& tokens, std::size_t from) {
    std::string out;
    for (std::size_t k = from; k < tokens.size(); ++k) {
        out += (k > from ? " " : "") + tokens[k];
    }
    return out;
}

} // namespace

// Settings start as a copy of the defaults; aliases and bindings start empty.
GameConsole::GameConsole(std::filesystem::path gameDir)
    : m_gameDir(std::move(gameDir))
    , m_settings(kDefaultSettings.begin(), kDefaultSettings.end()) {}

std::vector<std::string> GameConsole::tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        // A // starts a comment only where a token would start; inside a word such as a//b it
        // stays part of the token.
        if (i >= line.size() || line.substr(i, 2) == "//") {
            return tokens;
        }
        if (line[i] == '"') {
            // No escapes: a quoted token ends at the next quote or at the end of the line.
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            // Empty quotes give an empty token. An unclosed quote takes the rest of the line; i
            // then lands past the end, and the check above returns.
            tokens.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (isSingleCharToken(line[i])) {
            tokens.emplace_back(1, line[i++]);
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]) && !isSingleCharToken(line[i])) {
            ++i;
        }
        tokens.emplace_back(line.substr(start, i - start));
    }
}

// The newline ends the last command even when the text has none. runBuffer then runs everything
// queued, including text that insertText put in front earlier.
void GameConsole::run(std::string_view text) {
    m_buffer.append(text);
    m_buffer += '\n';
    runBuffer();
}

// Runs nothing itself: the text goes ahead of what is queued, so runBuffer takes it next, and the
// newline keeps it from joining the command that follows.
void GameConsole::insertText(std::string_view text) {
    m_buffer.insert(0, std::string(text) + '\n');
}

void GameConsole::runBuffer() {
    int count = 0;
    while (!m_buffer.empty()) {
        // Counts the commands of this one call. An alias that calls itself re-inserts its own text
        // on every turn, so after 100000 commands the rest of the buffer is dropped and "endless
        // loop" is recorded.
        if (++count > kMaxCommandsPerRun) {
            m_errors.push_back("endless loop");
            m_buffer.clear();
            return;
        }
        // A command ends at a newline, or at a ';' outside quotes.
        bool quoted = false;
        std::size_t end = 0;
        for (; end < m_buffer.size(); ++end) {
            const char c = m_buffer[end];
            if (c == '"') {
                // The quote state starts fresh for each command, and a newline ends a command even
                // inside quotes; `say "a;b"` stays one command.
                quoted = !quoted;
            } else if (c == '\n' || (c == ';' && !quoted)) {
                break;
            }
        }
        std::string line = m_buffer.substr(0, end);
        // Removes the separator along with the command; std::min keeps the erase in range when the
        // buffer ended without a separator.
        m_buffer.erase(0, std::min(end + 1, m_buffer.size()));
        if (line.size() > kMaxLine) {
            // The error shows only the first 40 characters of the overlong line.
            m_errors.push_back("line cut at 1023 characters: " + line.substr(0, 40));
            line.resize(kMaxLine);
        }
        execute(line);
    }
}

void GameConsole::execute(std::string_view line) {
    const std::vector<std::string> tokens = tokenize(line);
    if (tokens.empty()) {
        return;
    }
    // Names are compared in lower case, so ALIAS or Bind work, while the error message keeps the
    // name as it was written.
    const std::string name = lower(tokens[0]);
    // Commands come first, then aliases, then settings.
    if (name == "alias") {
        defineAlias(tokens);
    } else if (name == "bind") {
        setBinding(tokens);
    } else if (name == "unbind") {
        if (tokens.size() > 1) {
            m_bindings.erase(keyOf(tokens[1]));
        }
    } else if (name == "unbindall") {
        m_bindings.clear();
    } else if (name == "exec") {
        if (tokens.size() > 1) {
            execFile(tokens[1]);
        }
    } else if (name == "echo") {
        const std::string text = joined(tokens, 1);
        m_output.push_back(text);
        if (std::atof(m_settings["developer"].c_str()) != 0.0) {
            m_screen.push_back(text);
        }
    } else if (isGameCommand(name)) {
        runGameCommand(tokens, restOfLine(line));
    } else if (const auto found = m_aliases.find(name); found != m_aliases.end()) {
        // The alias text is only queued; it runs after this command returns and before the rest of
        // the buffer.
        insertText(found->second);
    } else if (const auto setting = m_settings.find(name); setting != m_settings.end()) {
        if (tokens.size() > 1) {
            // Only the second token is taken; any further tokens are dropped. Without a value, the
            // current one is printed.
            setting->second = tokens[1];
        } else {
            m_output.push_back("\"" + name + "\" is \"" + setting->second + "\"");
        }
    } else {
        m_errors.push_back("Unknown command: " + tokens[0]);
    }
}

void GameConsole::runGameCommand(const std::vector<std::string>& tokens, std::string_view rest) {
    const std::string name = lower(tokens[0]);
    // tokens[0] is never empty here, since an empty name is no game command, so name[0] below is
    // valid.
    m_commands.push_back(rest.empty() ? tokens[0] : tokens[0] + " " + std::string(rest));
    if (name[0] == '+') {
        // Held actions are kept in lower case without their sign: +duck adds "duck" and -duck
        // removes it.
        m_held.insert(name.substr(1));
    } else if (name[0] == '-') {
        m_held.erase(name.substr(1));
    } else if (name == "name" && tokens.size() > 1) {
        // A 40-character name keeps its first 31 characters.
        m_settings["name"] = tokens[1].substr(0, kMaxName);
    } else if (kBuyCommands.contains(name) && m_team != Team::None) {
        const auto& refused = m_team == Team::Terrorist ? kCounterTerroristOnly : kTerroristOnly;
        if (!refused.contains(name)) {
            m_purchases.push_back(name);
        }
    }
}

// `alias` alone is ignored, and `alias x` defines x as empty text; a second definition replaces
// the first.
void GameConsole::defineAlias(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) {
        return;
    }
    if (tokens[1].size() > kMaxAliasName) {
        m_errors.push_back("Alias name is too long: " + tokens[1]);
        return;
    }
    m_aliases[lower(tokens[1])] = joined(tokens, 2);
}

void GameConsole::setBinding(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) {
        return;
    }
    // Both the query and the assignment go through keyOf, so "SPACE" and "space" name the same
    // key.
    const std::string key = keyOf(tokens[1]);
    if (tokens.size() == 2) {
        m_output.push_back("\"" + tokens[1] + "\" = \"" + m_bindings[key] + "\"");
        return;
    }
    m_bindings[key] = joined(tokens, 2);
}

void GameConsole::execFile(const std::string& name) {
    // Names with a backslash, a colon, "..", or a leading slash are refused, so only paths below
    // the game directory are read: cfg/a.cfg passes and ../a.cfg does not.
    if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos ||
        name.find("..") != std::string::npos || name.starts_with('/')) {
        m_errors.push_back("exec refused: " + name);
        return;
    }
    // The flag is set once exec of userconfig.cfg is attempted in any case, even when the file is
    // missing.
    m_ranUserConfig = m_ranUserConfig || lower(name) == "userconfig.cfg";
    std::ifstream in(m_gameDir / name, std::ios::binary);
    if (!in) {
        m_output.push_back("couldn't exec " + name);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The file's whole content is queued in front and runs once this exec command returns.
    insertText(text.str());
}

void GameConsole::start() {
    // The config.cfg the game writes runs userconfig.cfg from its last line; one that lacks
    // the line still has it run after it.
    m_ranUserConfig = false;
    run("exec config.cfg");
    // exec of config.cfg only queues the file; the runBuffer inside run has already carried it
    // through, its own last exec line included, before the flag is read here.
    if (!m_ranUserConfig) {
        run("exec userconfig.cfg");
    }
}

void GameConsole::quit() const {
    std::ostringstream out;
    // Every line ends in CRLF. Bindings and settings come out sorted by key, as the maps keep
    // them.
    out << "// This file is overwritten whenever you change your user settings in the game.\r\n";
    out << "unbindall\r\n";
    for (const auto& [key, command] : m_bindings) {
        out << "bind \"" << key << "\" \"" << command << "\"\r\n";
    }
    for (const auto& [name, value] : m_settings) {
        // developer is never saved, so it is back at its default of 0 after the next start.
        if (name != "developer") {
            out << name << " \"" << value << "\"\r\n";
        }
    }
    out << "exec userconfig.cfg\r\n";
    // Replaces any config.cfg that is already there.
    std::ofstream file(m_gameDir / "config.cfg", std::ios::binary | std::ios::trunc);
    file << out.str();
}

void GameConsole::press(std::string_view key) {
    // A single upper-case letter fails the test, because letter keys send lower case; longer names
    // such as SPACE go through keyOf and ignore case.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        ADD_FAILURE() << "no key sends " << key << ": letter keys are lower case";
        return;
    }
    const auto found = m_bindings.find(keyOf(key));
    if (found == m_bindings.end()) {
        return;
    }
    if (found->second.starts_with('+')) {
        // A + binding runs as one command, not split at ';'.
        execute(found->second);
        // The whole binding is executed as one line; runBuffer then runs any alias or file text
        // that this line queued.
        runBuffer();
    } else {
        run(found->second);
    }
}

void GameConsole::release(std::string_view key) {
    const auto found = m_bindings.find(keyOf(key));
    // Only a + binding does anything on release: a key bound to +attack sends -attack, and any
    // other binding sends nothing.
    if (found != m_bindings.end() && found->second.starts_with('+')) {
        std::string releaseCommand = found->second;
        releaseCommand.front() = '-';
        execute(releaseCommand);
        runBuffer();
    }
}

std::vector<std::string> GameConsole::takeCommands() {
    // Leaves the list empty, so the next call returns only newer commands.
    return std::exchange(m_commands, {});
}

std::vector<std::string> GameConsole::takeScreen() {
    return std::exchange(m_screen, {});
}

std::optional<std::string> GameConsole::setting(std::string_view name) const {
    // Looked up in lower case, as the settings are stored.
    const auto found = m_settings.find(lower(name));
    return found == m_settings.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> GameConsole::alias(std::string_view name) const {
    const auto found = m_aliases.find(lower(name));
    return found == m_aliases.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> GameConsole::binding(std::string_view key) const {
    const auto found = m_bindings.find(keyOf(key));
    return found == m_bindings.end() ? std::nullopt : std::optional(found->second);
}

bool GameConsole::held(std::string_view action) const {
    // The action is given without its sign, in any case: held("DUCK") is true after +duck.
    return m_held.contains(lower(action));
}

} // namespace velmorax::test
