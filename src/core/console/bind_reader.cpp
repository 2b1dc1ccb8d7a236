#include "core/console/bind_reader.h"

#include "core/platform/text_file.h"

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace velmorax::history {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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
        if (m_pos >= m_text.size() || m_text.substr(m_pos, 2) == "//") {
            return false;
        }
        if (m_text[m_pos] == '"') {
            const std::size_t start = m_pos + 1;
            std::size_t end = m_text.find('"', start);
            if (end == std::string_view::npos) {
                end = m_text.size();
            }
            token = m_text.substr(start, end - start);
            m_pos = end + 1;
            return true;
        }
        const std::size_t start = m_pos;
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
    if (equalsLower(name, "unbindall")) {
        binds.clear();
        return;
    }
    const bool bind = equalsLower(name, "bind");
    if (!bind && !equalsLower(name, "unbind")) {
        return;
    }
    std::string_view key;
    if (!tokens.next(key)) {
        return;
    }
    std::string normal = normalKey(key);
    if (wanted.count(normal) == 0) {
        return;
    }
    if (!bind) {
        binds[std::move(normal)].clear();
        return;
    }
    std::string bound = tokens.rest();
    if (!bound.empty()) { // "bind KEY" alone only shows the binding
        binds[std::move(normal)] = std::move(bound);
    }
}

// Where the command that starts at `from` ends: at a line end, or at ';' outside quotes.
std::size_t commandEnd(std::string_view text, std::size_t from) {
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || (c == ';' && !quoted)) {
            return i;
        }
        if (c == '"') {
            quoted = !quoted;
        }
    }
    return text.size();
}

// Whether a command starts at `at`: only blanks stand between it and the start of its line, or
// a ';' outside quotes with no "//" comment before it on the line.
bool startsCommand(std::string_view text, std::size_t at) {
    std::size_t i = at;
    while (i > 0 && isBlank(text[i - 1])) {
        --i;
    }
    if (i == 0 || text[i - 1] == '\n') {
        return true;
    }
    if (text[i - 1] != ';') {
        return false;
    }
    std::size_t lineStart = text.rfind('\n', i - 1);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    bool quoted = false;
    for (std::size_t k = lineStart; k + 1 < i; ++k) {
        if (text[k] == '"') {
            quoted = !quoted;
        } else if (!quoted && text[k] == '/' && text[k + 1] == '/' &&
                   (k == lineStart || isBlank(text[k - 1]) || text[k - 1] == ';')) {
            return false;
        }
    }
    return !quoted;
}

// Finds "bind" in any letter case from `from` on. The game writes it in lower case, so the
// search for an upper-case 'B' mostly runs through the text once without a hit.
class BindFinder {
public:
    explicit BindFinder(std::string_view text)
        : m_text(text)
        , m_lower(find('b', 0))
        , m_upper(find('B', 0)) {}

    std::size_t next(std::size_t from) {
        for (;;) {
            if (m_lower < from) {
                m_lower = find('b', from);
            }
            if (m_upper < from) {
                m_upper = find('B', from);
            }
            const std::size_t hit = std::min(m_lower, m_upper);
            if (hit >= m_text.size()) {
                return std::string_view::npos;
            }
            if (equalsLower(m_text.substr(hit + 1, 3), "ind")) {
                return hit;
            }
            from = hit + 1;
        }
    }

private:
    std::size_t find(char c, std::size_t from) const {
        if (from >= m_text.size()) {
            return m_text.size();
        }
        const void* found = std::memchr(m_text.data() + from, c, m_text.size() - from);
        return found == nullptr
                   ? m_text.size()
                   : static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data());
    }

    std::string_view m_text;
    std::size_t m_lower;
    std::size_t m_upper;
};

// A quick test of the key that follows "bind", without copying it: whether it is one of the
// wanted keys. Most bind lines of a large config.cfg are passed over here.
class KeyFilter {
public:
    explicit KeyFilter(const std::set<std::string>& wanted)
        : m_wanted(wanted.begin(), wanted.end()) {}

    static constexpr std::size_t kNone = std::string_view::npos;

    std::size_t size() const { return m_wanted.size(); }

    // The index of the wanted key that starts at keyStart (after blanks), or kNone. `afterKey`
    // becomes the position after it (and its closing quote).
    std::size_t match(std::string_view text, std::size_t keyStart, std::size_t& afterKey) const {
        std::size_t i = keyStart;
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        std::size_t end = i;
        if (i < text.size() && text[i] == '"') {
            end = text.find('"', ++i);
            end = end == std::string_view::npos ? text.size() : end;
        } else {
            while (end < text.size() && !isBlank(text[end]) && text[end] != '\n' &&
                   text[end] != ';' && text[end] != '"') {
                ++end;
            }
        }
        const std::string_view key = text.substr(i, end - i);
        afterKey = end < text.size() && text[end] == '"' ? end + 1 : end;
        for (std::size_t k = 0; k < m_wanted.size(); ++k) {
            const std::string& wanted = m_wanted[k];
            if (wanted.size() == key.size() &&
                (key.size() == 1 ? key[0] == wanted[0] : equalsUpper(key, wanted))) {
                return k;
            }
        }
        return kNone;
    }

private:
    static bool equalsUpper(std::string_view text, std::string_view upper) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (upperAscii(text[i]) != upper[i]) {
                return false;
            }
        }
        return true;
    }

    std::vector<std::string> m_wanted; // by normalKey
};

} // namespace

std::string normalKey(std::string_view key) {
    std::string normal(key);
    if (normal.size() > 1) {
        for (char& c : normal) {
            c = upperAscii(c);
        }
    }
    return normal;
}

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

BindScanner::BindScanner(const std::set<std::string>& wanted)
    : m_wanted(wanted)
    , m_last(wanted.size()) {}

void BindScanner::feed(std::string_view text) {
    if (m_wanted.empty()) {
        return;
    }
    // Every command that changes a bind holds "bind": bind, unbind, unbindall. The text is
    // searched for it, and for each wanted key the last command that binds or unbinds it is
    // kept; only those are read at the end.
    const KeyFilter filter(m_wanted);
    BindFinder finder(text);
    for (std::size_t pos = 0;;) {
        const std::size_t hit = finder.next(pos);
        if (hit == std::string_view::npos) {
            return;
        }
        pos = hit + 4;
        const bool unbind = hit >= 2 && equalsLower(text.substr(hit - 2, 2), "un");
        const std::size_t start = unbind ? hit - 2 : hit;
        if (unbind && equalsLower(text.substr(pos, 3), "all")) {
            if (startsCommand(text, start)) {
                for (auto& command : m_last) {
                    command.clear();
                }
            }
            continue;
        }
        std::size_t afterKey = pos;
        const std::size_t key = filter.match(text, pos, afterKey);
        if (key == KeyFilter::kNone || !startsCommand(text, start)) {
            continue;
        }
        // "bind KEY" alone only shows the binding and changes nothing.
        std::size_t next = afterKey;
        while (next < text.size() && isBlank(text[next])) {
            ++next;
        }
        if (!unbind && (next >= text.size() || text[next] == '\n' || text[next] == ';')) {
            continue;
        }
        const std::size_t end = commandEnd(text, start);
        m_last[key].assign(text.substr(start, end - start));
        pos = end;
    }
}

FileBinds BindScanner::finish() const {
    FileBinds binds;
    for (const auto& command : m_last) {
        if (!command.empty()) {
            runCommand(command, m_wanted, binds);
        }
    }
    return binds;
}

FileBinds scanBinds(std::string_view text, const std::set<std::string>& wanted) {
    BindScanner scanner(wanted);
    scanner.feed(text);
    return scanner.finish();
}

std::optional<FileBinds> FileBindReader::binds(std::string_view fileName,
                                               const std::set<std::string>& wanted) const {
    std::error_code ec;
    const auto path = pathFromUtf8(m_gameDir + std::string(fileName));
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Read in pieces that stay in the processor's cache; a command never runs past its line,
    // so each piece is scanned up to its last line end and the rest goes before the next.
    constexpr std::size_t kPiece = std::size_t{1} << 18;
    BindScanner scanner(wanted);
    std::string buffer(kPiece, '\0');
    std::size_t kept = 0;
    for (;;) {
        if (buffer.size() - kept < kPiece / 2) {
            buffer.resize(kept + kPiece); // a line longer than half a piece
        }
        in.read(buffer.data() + kept, static_cast<std::streamsize>(buffer.size() - kept));
        const std::size_t filled = kept + static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            return std::nullopt;
        }
        const bool atEnd = !in;
        const std::string_view text(buffer.data(), filled);
        const std::size_t lastLineEnd = text.rfind('\n');
        const std::size_t complete =
            atEnd || lastLineEnd == std::string_view::npos ? filled : lastLineEnd + 1;
        scanner.feed(text.substr(0, complete));
        if (atEnd) {
            return scanner.finish();
        }
        kept = filled - complete;
        std::memmove(buffer.data(), buffer.data() + complete, kept);
    }
}

} // namespace velmorax::history
