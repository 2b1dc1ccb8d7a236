#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmorax {

// Reads comma-delimited fields: blanks before a field are skipped; a field ends at a comma or
// at a line end (CR LF, CR or LF); a field that begins with a double quote runs to the next
// double quote, which ends it, and the quotes are not part of it. After a closing quote the
// rest up to the next comma or line end is passed over. Works on a view without copying.
//
// For text read in pieces, moreFollows says that the piece is not the end of the text. A field
// that would run into the end of such a piece is left unread: next() gives an empty field,
// atEnd() becomes true and rest() is the unread text, to be put in front of the next piece.
class FieldReader {
public:
    explicit FieldReader(std::string_view text, bool moreFollows = false)
        : m_text(text)
        , m_moreFollows(moreFollows) {}

    bool atEnd() const { return m_starved || m_pos >= m_text.size(); }
    std::string_view next();

    // True once a field ran into the end of a piece that more text follows.
    bool starved() const { return m_starved; }

    // The text not yet read.
    std::string_view rest() const { return m_text.substr(std::min(m_pos, m_text.size())); }

private:
    // The position of the next comma or line end from `from`, or the end of the text.
    std::size_t findDelimiter(std::size_t from) const;
    // Passes over the delimiter at m_pos; false when the piece ends before it is complete.
    bool skipDelimiter();
    std::string_view starve(std::size_t fieldStart);

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_moreFollows = false;
    bool m_starved = false;
};

// Reads the fields of a file in sequence, one buffered piece at a time, so that a large file
// needs neither a copy of itself in memory nor an allocation per field.
class FieldFileReader {
public:
    explicit FieldFileReader(const std::filesystem::path& path);
    ~FieldFileReader();
    FieldFileReader(const FieldFileReader&) = delete;
    FieldFileReader& operator=(const FieldFileReader&) = delete;

    // False when the file could not be opened.
    bool isOpen() const { return m_file != nullptr; }
    // False when reading failed part of the way.
    bool readFailed() const { return m_readFailed; }

    // The next field in the file's code page, undecoded; it stays valid until the next call.
    // Nothing at the end of the file or when reading fails.
    std::optional<std::string_view> next();

private:
    bool fill();

    std::FILE* m_file = nullptr;
    std::string m_buffer;
    FieldReader m_reader{{}};
    bool m_atEof = false;
    bool m_readFailed = false;
};

// The first field of a file in the system code page, as UTF-8. Nothing when the file cannot be
// opened or read, is empty or is larger than maxBytes.
std::optional<std::string> readFirstField(const std::filesystem::path& path,
                                          std::uintmax_t maxBytes = UINTMAX_MAX);

} // namespace velmorax
