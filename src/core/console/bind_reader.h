#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax::history {

// Key names as the game compares them: a one-character name exactly, a longer one without
// regard to case (kept upper-case here).
std::string normalKey(std::string_view key);
// A bound command as the game runs it: lower-case, blanks collapsed, none around ';'.
std::string normalCommand(std::string_view command);

// What one file of the game directory leaves the wanted keys bound to, by normalKey. A key the
// file unbinds maps to an empty command; a key it does not mention is absent. Nothing when the
// file does not exist or cannot be read.
using FileBinds = std::map<std::string, std::string>;

// The narrow view of the game's binds that the lost-bind check needs. A fuller model of what
// the game executes at start can stand in for it.
class BindReader {
public:
    virtual ~BindReader() = default;
    virtual std::optional<FileBinds> binds(std::string_view fileName,
                                           const std::set<std::string>& wanted) const = 0;
};

// Reads the binds of a file as the game's console does: commands split at line ends and at ';'
// outside quotes, "//" comments, bind, unbind and unbindall.
class FileBindReader final : public BindReader {
public:
    explicit FileBindReader(std::string gameDir)
        : m_gameDir(std::move(gameDir)) {}
    std::optional<FileBinds> binds(std::string_view fileName,
                                   const std::set<std::string>& wanted) const override;

private:
    std::string m_gameDir;
};

// Reads the binds of a text given in pieces, each ending at a line end.
class BindScanner {
public:
    explicit BindScanner(const std::set<std::string>& wanted);
    void feed(std::string_view completeLines);
    FileBinds finish() const;

private:
    const std::set<std::string>& m_wanted;
    std::vector<std::string> m_last; // each wanted key's last command that binds or unbinds it
};

// The binds a text leaves the wanted keys bound to.
FileBinds scanBinds(std::string_view text, const std::set<std::string>& wanted);

} // namespace velmorax::history
