#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax::test {

// A small model of the game's console, enough to run the scripts Velmorax writes the way the
// game does: the command buffer (split at newlines and at ';' outside quotes), the tokeniser
// (quotes, '//' comments, single-character tokens), alias, bind, exec of files in the game
// directory, echo, developer, a few settings and the press and release of keys. Every game
// command that reaches the game is recorded.
class GameConsole {
public:
    explicit GameConsole(std::filesystem::path gameDir);

    // Adds text to the command buffer and runs it, as typed into the console.
    void run(std::string_view text);
    // Starts the game as it starts: config.cfg, then userconfig.cfg (once).
    void start();
    // Rewrites config.cfg as the game does when it quits: unbindall, a bind per key, the
    // saved settings, and exec userconfig.cfg as the last line. Aliases are not saved.
    void quit() const;

    // A key name as the keyboard sends it: one lower-case character, or a longer name.
    void press(std::string_view key);
    void release(std::string_view key);
    void tap(std::string_view key) {
        press(key);
        release(key);
    }

    // The game commands that reached the game, each as its name followed by its arguments as
    // written, for example `+jump`, `say_team Hallo` or `name "Alpha"`.
    const std::vector<std::string>& commands() const { return m_commands; }
    // Returns the commands recorded so far and forgets them.
    std::vector<std::string> takeCommands();
    // Lines printed on the console, and those shown on screen (echo while developer is on).
    const std::vector<std::string>& output() const { return m_output; }
    std::vector<std::string> takeScreen();
    // What the game complains about: unknown commands, refused files, overlong lines.
    const std::vector<std::string>& errors() const { return m_errors; }

    std::optional<std::string> setting(std::string_view name) const;
    std::optional<std::string> alias(std::string_view name) const;
    std::optional<std::string> binding(std::string_view key) const;
    // Every key binding, by key name as the game keeps it.
    const std::map<std::string, std::string>& bindings() const { return m_bindings; }
    // Whether a hold action such as "duck" is held (its + command ran, its - not yet).
    bool held(std::string_view action) const;

    // The player's team. In a team, buy commands buy, except the other team's items, which
    // the game refuses without a word.
    enum class Team { None, Terrorist, CounterTerrorist };
    void joinTeam(Team team) { m_team = team; }
    // The buy commands that bought something, in order.
    const std::vector<std::string>& purchases() const { return m_purchases; }

    // The tokens of one command line.
    static std::vector<std::string> tokenize(std::string_view line);

private:
    void runBuffer();
    void execute(std::string_view line);
    void insertText(std::string_view text);
    void runGameCommand(const std::vector<std::string>& tokens, std::string_view rest);
    void setBinding(const std::vector<std::string>& tokens);
    void defineAlias(const std::vector<std::string>& tokens);
    void execFile(const std::string& name);

    std::filesystem::path m_gameDir;
    std::string m_buffer;
    std::map<std::string, std::string> m_aliases;  // by lower-case name
    std::map<std::string, std::string> m_bindings; // by key name as the game keeps it
    std::map<std::string, std::string> m_settings; // by lower-case name
    std::set<std::string> m_held;
    bool m_ranUserConfig = false;
    Team m_team = Team::None;
    std::vector<std::string> m_purchases;
    std::vector<std::string> m_commands;
    std::vector<std::string> m_output;
    std::vector<std::string> m_screen;
    std::vector<std::string> m_errors;
};

} // namespace velmorax::test
