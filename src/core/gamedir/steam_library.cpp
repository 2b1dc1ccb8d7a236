/*
 * Finds installations of the game in Steam libraries. A recursive parser turns VDF text into a
 * VdfNode tree, and libraryFolders reads the library paths from such a tree. librariesOf reads a
 * Steam folder's libraryfolders.vdf files to get its libraries. findGamesInSteam looks in each
 * library for steamapps/common/Half-Life/cstrike and drops repeats by their resolved path. Folder
 * names are matched in any letter case through a directory listing.
 */
#include "core/gamedir/steam_library.h"

#include "core/platform/text_file.h"

#include <algorithm>
#include <cctype>

namespace velmorax {

namespace {

// std::ranges::equal also compares the lengths, so "SteamApps" matches "steamapps", but a prefix
// of a name does not; case is folded byte by byte.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Deep enough for any real file; a bound keeps a hostile file from exhausting the stack.
constexpr int kDeepestBlock = 32;

// next() reads one token into m_token, and its text into m_word, while m_pos only moves forward.
// parseKeys takes key and value pairs and calls itself for each nested block, so one parser object
// serves one text.
class VdfParser {
public:
    explicit VdfParser(std::string_view text)
        : m_text(text) {}

    std::optional<VdfNode> parse() {
        VdfNode document;
        document.block = true;
        // A stray closing brace at the top level ends parseKeys with Close rather than End, so the
        // whole text is rejected.
        if (!parseKeys(document, 0) || m_token != Token::End) {
            return std::nullopt;
        }
        return document;
    }

private:
    enum class Token { Text, Open, Close, End, Error };

    // Reads the keys of a block up to its closing brace or the end of the text.
    bool parseKeys(VdfNode& block, int depth) {
        for (;;) {
            next();
            if (m_token != Token::Text) {
                // Close or End ends a block without error, and Open or Error where a key belongs
                // fails. The caller checks which one ended it: a nested block cut off by the end
                // of the text returns true here with End, and the caller then fails on its Close
                // check.
                return m_token == Token::Close || m_token == Token::End;
            }
            VdfNode node;
            node.key = std::move(m_word);
            next();
            if (m_token == Token::Text) {
                node.value = std::move(m_word);
            } else if (m_token == Token::Open && depth < kDeepestBlock) {
                node.block = true;
                if (!parseKeys(node, depth + 1) || m_token != Token::Close) {
                    return false;
                }
            } else {
                return false;
            }
            block.children.push_back(std::move(node));
        }
    }

    void skipBlanksAndComments() {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_pos;
            } else if (m_text.substr(m_pos, 2) == "//") {
                const std::size_t end = m_text.find_first_of("\r\n", m_pos);
                m_pos = end == std::string_view::npos ? m_text.size() : end;
            } else if (c == '[') {
                // A platform condition such as [$WIN32] after a value; it does not matter here.
                const std::size_t end = m_text.find(']', m_pos);
                m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
            } else {
                return;
            }
        }
    }

    void next() {
        skipBlanksAndComments();
        m_word.clear();
        if (m_pos >= m_text.size()) {
            m_token = Token::End;
            return;
        }
        const char c = m_text[m_pos];
        if (c == '{' || c == '}') {
            ++m_pos;
            m_token = c == '{' ? Token::Open : Token::Close;
            return;
        }
        // Any other character starts a word: a quoted one, or a bare one running to the next
        // blank, quote or brace.
        m_token = c == '"' ? readQuoted() : readBare();
    }

    Token readQuoted() {
        ++m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                return Token::Text;
            }
            // A backslash as the last character of the text is added as itself, and the loop then
            // ends with Error.
            if (c == '\\' && m_pos < m_text.size()) {
                const char escaped = m_text[m_pos++];
                switch (escaped) {
                case 'n':
                    m_word += '\n';
                    break;
                case 't':
                    m_word += '\t';
                    break;
                default:
                    m_word += escaped; // \\ and \" stand for the character itself
                }
                continue;
            }
            m_word += c;
        }
        return Token::Error; // the quote is never closed
    }

    Token readBare() {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            // "//" and '[' do not end a bare word, so abc//x is read as one word.
            if (std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '{' || c == '}') {
                break;
            }
            m_word += c;
            ++m_pos;
        }
        return Token::Text;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    Token m_token = Token::End;
    std::string m_word;
};

// Control bytes below 0x20, which the \n and \t escapes of readQuoted can produce, make the path
// unusable. On Windows, is_absolute needs both a drive and a root, so "C:Games" is refused.
bool usablePath(const std::string& text) {
    if (text.empty() ||
        std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return false;
    }
    return pathFromUtf8(text).is_absolute();
}

// Only ASCII digits count, and the empty key is not a number; library entries are keyed "0", "1"
// and so on.
bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

} // namespace

// Gives the first match in file order, or null when no child has the key.
const VdfNode* VdfNode::find(std::string_view name) const {
    const auto it = std::ranges::find_if(
        children, [name](const VdfNode& child) { return equalsIgnoringCase(child.key, name); });
    return it == children.end() ? nullptr : &*it;
}

std::optional<VdfNode> parseVdf(std::string_view text) {
    return VdfParser(text).parse();
}

std::vector<std::string> libraryFolders(const VdfNode& document) {
    std::vector<std::string> folders;
    const VdfNode* libraries = document.find("libraryfolders");
    if (libraries == nullptr || !libraries->block) {
        return folders;
    }
    for (const VdfNode& entry : libraries->children) {
        if (!isNumber(entry.key)) {
            continue; // other keys of the older layout, such as ContentStatsID
        }
        // In the current layout the entry is a block holding "path"; in the older one the entry's
        // own value is the path. For example, "1" "D:\\Games" yields D:\Games, since readQuoted
        // has already undone the escape.
        const VdfNode* path = entry.block ? entry.find("path") : &entry;
        if (path != nullptr && !path->block && usablePath(path->value)) {
            folders.push_back(path->value);
        }
    }
    return folders;
}

namespace {

// The subfolder of dir whose name matches in any letter case, as the folder spells it; the
// exact name wins. The listing is read even on a file system that ignores case (Windows), so
// the path shown to the player has the folder's own spelling.
std::optional<std::filesystem::path> subfolderIgnoringCase(const std::filesystem::path& dir,
                                                           std::string_view name) {
    std::error_code ec;
    std::optional<std::filesystem::path> found;
    // Any listing error ends the loop, so an unreadable folder yields nothing.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = pathToUtf8(it->path().filename());
        std::error_code typeError;
        // directory_entry::is_directory follows links, so a link to a folder is taken as well.
        if (!equalsIgnoringCase(entry, name) || !it->is_directory(typeError)) {
            continue;
        }
        // The exact spelling is returned at once. Otherwise the first case-insensitive match wins,
        // in the order the file system lists entries.
        if (entry == name) {
            return it->path();
        }
        if (!found) {
            found = it->path();
        }
    }
    return found;
}

// The library folders a Steam folder knows: itself first (the older layout does not list it),
// then those of its library lists.
std::vector<std::filesystem::path> librariesOf(const std::filesystem::path& steamDir) {
    // Libraries listed in both files, or naming steamDir itself, appear more than once here;
    // findGamesInSteam drops the repeats by their resolved path.
    std::vector<std::filesystem::path> libraries{steamDir};
    const auto steamapps = subfolderIgnoringCase(steamDir, "steamapps");
    const auto config = subfolderIgnoringCase(steamDir, "config");
    // Both files are read, and a missing or malformed one is skipped.
    for (const auto& folder : {steamapps, config}) {
        const auto text =
            folder ? readFileBytes(*folder / "libraryfolders.vdf") : std::optional<std::string>();
        const auto document = text ? parseVdf(*text) : std::nullopt;
        if (!document) {
            continue;
        }
        for (const std::string& library : libraryFolders(*document)) {
            libraries.push_back(pathFromUtf8(library));
        }
    }
    return libraries;
}

} // namespace

std::filesystem::path canonicalOrAsGiven(const std::filesystem::path& path) {
    std::error_code ec;
    auto canonical = std::filesystem::canonical(path, ec);
    // canonical fails when the path does not exist or cannot be resolved. lexically_normal then
    // only tidies the text, so a/./b/../c becomes a/c.
    return ec ? path.lexically_normal() : canonical;
}

std::vector<std::string> findGamesInSteam(const std::vector<std::filesystem::path>& steamDirs) {
    std::vector<std::string> games;
    std::vector<std::filesystem::path> seen;
    std::error_code ec;
    for (const auto& steamDir : steamDirs) {
        // The same ec is reused for each call, and is_directory gives false on an error.
        if (!std::filesystem::is_directory(steamDir, ec)) {
            continue;
        }
        for (const auto& library : librariesOf(steamDir)) {
            const auto steamapps = subfolderIgnoringCase(library, "steamapps");
            const auto common =
                steamapps ? subfolderIgnoringCase(*steamapps, "common") : std::nullopt;
            // Unlike steamapps and common, "Half-Life" and "cstrike" must match in exact case.
            if (!common || !std::filesystem::is_directory(*common / "Half-Life" / "cstrike", ec)) {
                continue;
            }
            const auto game = *common / "Half-Life";
            // For example, ~/.steam/steam as a link to ~/.local/share/Steam yields the same
            // canonical game path through both, so only the first way is taken.
            const auto identity = canonicalOrAsGiven(game);
            if (std::ranges::find(seen, identity) == seen.end()) {
                seen.push_back(identity);
                // The path is returned as it was reached, with native separators (backslashes on
                // Windows), not in its resolved form.
                games.push_back(pathToUtf8(std::filesystem::path(game).make_preferred()));
            }
        }
    }
    return games;
}

} // namespace velmorax
