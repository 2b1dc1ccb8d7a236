/*
 * Splits comma-delimited text into fields, from one view or from a file read in pieces.
 * FieldReader walks its view with a cursor; when more text follows and a field or its line end may
 * run past the piece, it rewinds to that field's start and marks itself starved. FieldFileReader
 * then moves the unread rest to the front of its buffer, appends the next piece and builds a new
 * FieldReader over both.
 */
#include "platform/field_reader.h"

#include "platform/code_page.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmorax {

namespace {

// Marks the three bytes that end an unquoted field.
constexpr std::array<bool, 256> kFieldDelimiters = [] {
    std::array<bool, 256> table{};
    table[static_cast<unsigned char>(',')] = true;
    table[static_cast<unsigned char>('\r')] = true;
    table[static_cast<unsigned char>('\n')] = true;
    return table;
}();

} // namespace

std::size_t FieldReader::findDelimiter(std::size_t from) const {
    const char* data = m_text.data();
    const std::size_t size = m_text.size();
    std::size_t i = from;
    while (i < size && !kFieldDelimiters[static_cast<unsigned char>(data[i])]) {
        ++i;
    }
    return i;
}

std::string_view FieldReader::next() {
    const std::size_t size = m_text.size();
    const std::size_t fieldStart = m_pos;
    while (m_pos < size && m_text[m_pos] == ' ') {
        ++m_pos;
    }
    // Only blanks are left in this piece, so the field may continue in the next one; rewinding to
    // fieldStart makes the next piece read these blanks again.
    if (m_pos >= size && m_moreFollows) {
        return starve(fieldStart);
    }
    if (m_pos < size && m_text[m_pos] == '"') {
        const std::size_t start = m_pos + 1;
        std::size_t end = m_text.find('"', start);
        if (end == std::string_view::npos) {
            if (m_moreFollows) {
                return starve(fieldStart);
            }
            end = size;
        }
        // Whatever stands between the closing quote and the next delimiter is passed over.
        m_pos = findDelimiter(std::min(end + 1, size));
        if (!skipDelimiter()) {
            return starve(fieldStart);
        }
        // For the text "a,b" ,c the field is a,b: the comma inside the quotes does not end it, and
        // the blank after the closing quote is passed over up to the comma.
        return m_text.substr(start, end - start);
    }
    const std::size_t start = m_pos;
    m_pos = findDelimiter(start);
    const std::string_view field = m_text.substr(start, m_pos - start);
    if (!skipDelimiter()) {
        return starve(fieldStart);
    }
    return field;
}

bool FieldReader::skipDelimiter() {
    const std::size_t size = m_text.size();
    if (m_pos >= size) {
        return !m_moreFollows;
    }
    // A CR followed by LF is passed over as one line end, so CR LF never yields an empty field
    // between the two bytes.
    if (m_text[m_pos++] == '\r') {
        if (m_pos < size) {
            if (m_text[m_pos] == '\n') {
                ++m_pos;
            }
        } else if (m_moreFollows) {
            return false; // a line feed may begin the next piece
        }
    }
    return true;
}

std::string_view FieldReader::starve(std::size_t fieldStart) {
    m_pos = fieldStart;
    m_starved = true;
    return {};
}

namespace {

constexpr std::size_t kFieldPiece = std::size_t{1} << 17;

} // namespace

FieldFileReader::FieldFileReader(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return;
    }
    m_file = openFile(path, "rb");
    if (m_file != nullptr) {
        // The pieces are read straight into the buffer here; a second buffer would only copy.
        std::setvbuf(m_file, nullptr, _IONBF, 0);
        m_buffer.resize(kFieldPiece);
    }
}

FieldFileReader::~FieldFileReader() {
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

std::optional<std::string_view> FieldFileReader::next() {
    for (;;) {
        if (!m_reader.atEnd()) {
            const std::string_view field = m_reader.next();
            if (!m_reader.starved()) {
                return field;
            }
        }
        if (m_file == nullptr || m_atEof || !fill()) {
            return std::nullopt;
        }
    }
}

bool FieldFileReader::fill() {
    // The unread rest of the last piece goes in front of the next one.
    const std::string_view rest = m_reader.rest();
    const std::size_t kept = rest.size();
    if (kept > 0) {
        std::memmove(m_buffer.data(), rest.data(), kept);
    }
    // The free space after the kept rest must be at least half a piece; with 100000 bytes kept in
    // a 131072-byte buffer only 31072 are free, so the buffer grows to 231072. It never shrinks.
    if (m_buffer.size() - kept < kFieldPiece / 2) {
        m_buffer.resize(kept + kFieldPiece); // a field longer than a piece
    }
    const std::size_t wanted = m_buffer.size() - kept;
    const std::size_t got = std::fread(m_buffer.data() + kept, 1, wanted, m_file);
    // A short read without a stream error means end of file; the new reader then gets moreFollows
    // false and reads its last field up to the end of the text.
    if (got < wanted) {
        if (std::ferror(m_file) != 0) {
            m_readFailed = true;
            return false;
        }
        m_atEof = true;
    }
    m_reader = FieldReader(std::string_view(m_buffer.data(), kept + got), !m_atEof);
    return true;
}

std::optional<std::string> readFirstField(const std::filesystem::path& path,
                                          std::uintmax_t maxBytes) {
    const auto bytes = readFileBytes(path, maxBytes);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    FieldReader reader(*bytes);
    return decodeText(reader.next());
}

} // namespace velmorax
