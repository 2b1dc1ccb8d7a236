/*
 * Reads bind commands from a config text and records what each wanted key ends up bound to.
 * scanBinds splits the text into lines and skips those mayBind rules out. runLine splits each
 * remaining line at unquoted semicolons. runCommand tokenizes each command with Tokens and applies
 * bind, unbind and unbindall to one FileBinds map in file order, so later commands override
 * earlier ones. Keys are matched after normalKey; normalCommand gives a canonical spelling of a
 * command text. FileBindReader::binds reads the named file from the game directory and scans it.
 */
#include "history/bind_reader.h"

#include "platform/text_file.h"

#include <cstring>
#include <vector>

namespace velmorax::history {

namespace {

// Newline is not counted as blank because lines are split before tokenizing.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `lower` must already be lowercase ASCII; only `text` is folded.
bool equalsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lowerAscii(text[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}

// The tokens of one command: quoted ones run to the next quote, "//" at a token's start ends
// the command.
class Tokens {
public:
    explicit Tokens(std::string_view command)
        : m_text(command) {}

    bool next(std::string_view& token) {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos])) {
            ++m_pos;
        }
        // "//" ends the command only at the start of a token; inside a token it is kept.
        if (m_pos >= m_text.size() || m_text.substr(m_pos, 2) == "//") {
            return false;
        }
        if (m_text[m_pos] == '"') {
            const std::size_t start = m_pos + 1;
            // An unclosed quote runs to the end of the command. m_pos may then pass the end by
            // one, which the size check above still catches.
            std::size_t end = m_text.find('"', start);
            if (end == std::string_view::npos) {
                end = m_text.size();
            }
            token = m_text.substr(start, end - start);
            m_pos = end + 1;
            return true;
        }
        const std::size_t start = m_pos;
        // A quote ends an unquoted token, so `a"b"` yields a, then b.
        while (m_pos < m_text.size() && !isBlank(m_text[m_pos]) && m_text[m_pos] != '"') {
            ++m_pos;
        }
        token = m_text.substr(start, m_pos - start);
        return true;
    }

    // The rest as the game joins a command's arguments: tokens separated by one blank.
    std::string rest() {
        std::string joined;
        std::string_view token;
        while (next(token)) {
            if (!joined.empty()) {
                joined += ' ';
            }
            joined += token;
        }
        return joined;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

void runCommand(std::string_view command, const std::set<std::string>& wanted, FileBinds& binds) {
    Tokens tokens(command);
    std::string_view name;
    if (!tokens.next(name)) {
        return;
    }
    // Clears every recorded key; the map only holds wanted keys anyway.
    if (equalsLower(name, "unbindall")) {
        binds.clear();
        return;
    }
    const bool bind = equalsLower(name, "bind");
    // Any other command leaves the map untouched.
    if (!bind && !equalsLower(name, "unbind")) {
        return;
    }
    std::string_view key;
    if (!tokens.next(key)) {
        return;
    }
    std::string normal = normalKey(key);
    // Keys outside `wanted` are not recorded, whatever the command.
    if (wanted.count(normal) == 0) {
        return;
    }
    if (!bind) {
        // An unbind leaves an empty entry rather than erasing it, so the key is recorded as
        // unbound.
        binds[std::move(normal)].clear();
        return;
    }
    std::string bound = tokens.rest();
    if (!bound.empty()) { // "bind KEY" alone only shows the binding
        binds[std::move(normal)] = std::move(bound);
    }
}

// Runs the commands of one line: split at ';' outside quotes.
void runLine(std::string_view line, const std::set<std::string>& wanted, FileBinds& binds) {
    // A line without ';' is one command and needs no quote tracking.
    if (std::memchr(line.data(), ';', line.size()) == nullptr) {
        runCommand(line, wanted, binds);
        return;
    }
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // Quotes toggle the state, so a ';' inside quotes stays part of its command.
            quoted = !quoted;
        } else if (line[i] == ';' && !quoted) {
            runCommand(line.substr(start, i - start), wanted, binds);
            start = i + 1;
        }
    }
    // The piece after the last ';' may be empty; runCommand then finds no token and returns.
    runCommand(line.substr(start), wanted, binds);
}

// A line can only hold a bind command when it starts with one or holds a ';'.
bool mayBind(std::string_view line) {
    // A cheap filter run before the full parse: lines starting with b or u after blanks, or
    // holding a ';', go on.
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    if (i < line.size()) {
        const char first = lowerAscii(line[i]);
        if (first == 'b' || first == 'u') {
            return true;
        }
    }
    return std::memchr(line.data(), ';', line.size()) != nullptr;
}

} // namespace

std::string normalKey(std::string_view key) {
    std::string normal(key);
    // One-character keys keep their case; longer names are uppercased, so "mouse1" becomes
    // "MOUSE1".
    if (normal.size() > 1) {
        for (char& c : normal) {
            c = upperAscii(c);
        }
    }
    return normal;
}

// Runs of blanks and newlines become one space, with none at the start or next to ';', and letters
// are lowercased. For example, "  Bind  A ; +Jump " gives "bind a;+jump".
std::string normalCommand(std::string_view command) {
    std::string normal;
    bool blank = false;
    for (const char c : command) {
        if (isBlank(c) || c == '\n') {
            blank = true;
            continue;
        }
        if (c == ';') {
            blank = false;
            normal += ';';
            continue;
        }
        if (blank && !normal.empty() && normal.back() != ';') {
            normal += ' ';
        }
        blank = false;
        normal += lowerAscii(c);
    }
    return normal;
}

FileBinds scanBinds(std::string_view text, const std::set<std::string>& wanted) {
    FileBinds binds;
    // With no wanted keys nothing could be recorded, so the text is not scanned.
    if (wanted.empty()) {
        return binds;
    }
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t start = 0;
    while (start < size) {
        const void* newline = std::memchr(data + start, '\n', size - start);
        const std::size_t end =
            newline == nullptr ? size
                               : static_cast<std::size_t>(static_cast<const char*>(newline) - data);
        const std::string_view line(data + start, end - start);
        if (mayBind(line)) {
            runLine(line, wanted, binds);
        }
        // Stepping past the newline: a text ending in '\n' yields no extra empty line.
        start = end + 1;
    }
    return binds;
}

std::optional<FileBinds> FileBindReader::binds(std::string_view fileName,
                                               const std::set<std::string>& wanted) const {
    const auto bytes = readFileBytes(pathFromUtf8(m_gameDir + std::string(fileName)));
    // An unreadable file gives no map, which differs from a file with no binds (an empty map).
    if (!bytes) {
        return std::nullopt;
    }
    return scanBinds(*bytes, wanted);
}

} // namespace velmorax::history
