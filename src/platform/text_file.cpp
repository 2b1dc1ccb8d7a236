#include "platform/text_file.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace velmorax {

std::filesystem::path pathFromUtf8(const std::string& utf8) {
#ifdef _WIN32
    // The conversion to UTF-16 throws on malformed UTF-8 (a corrupt file can hold some); such
    // bytes become U+FFFD instead, which names no existing file.
    const std::string valid = decodeText(utf8, CodePage::Utf8);
    return std::filesystem::path(std::u8string(valid.begin(), valid.end()));
#else
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#endif
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder opens like a file on some systems; it is not a text file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    constexpr std::size_t kChunk = 1 << 16;
    // One read of the whole file where its size is known; the loop still takes what a file
    // that grows meanwhile adds.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::size_t chunk = ec ? kChunk : static_cast<std::size_t>(size) + 1;
    std::size_t used = 0;
    for (;;) {
        bytes.resize(used + chunk);
        chunk = kChunk;
        in.read(bytes.data() + used, static_cast<std::streamsize>(bytes.size() - used));
        used += static_cast<std::size_t>(in.gcount());
        if (!in) {
            break;
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(used);
    return bytes;
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return decodeText(*bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += kCrLf;
    }
    return text;
}

namespace {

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

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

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
    if (m_buffer.size() - kept < kFieldPiece / 2) {
        m_buffer.resize(kept + kFieldPiece); // a field longer than a piece
    }
    const std::size_t wanted = m_buffer.size() - kept;
    const std::size_t got = std::fread(m_buffer.data() + kept, 1, wanted, m_file);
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

std::optional<std::string> readFirstField(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    FieldReader reader(*bytes);
    return decodeText(reader.next());
}

namespace {

std::string describeErrno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Writes all bytes to an open C stream and flushes them to the system.
bool writeAll(std::FILE* file, std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        return false;
    }
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(fileno(file)) == 0;
#endif
}

// A file without the owner's write permission stays protected, also from a privileged user.
bool isReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) ==
               std::filesystem::perms::none;
}

} // namespace

IoResult appendText(const std::filesystem::path& path, std::string_view utf8) {
    const std::string bytes = encodeText(utf8);
    if (isReadOnly(path)) {
        return IoResult::failure("file is read-only");
    }
    std::error_code ec;
    const auto oldSize = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec)
                                                           : std::uintmax_t{0};
    std::FILE* file = openFile(path, "ab");
    if (file == nullptr) {
        return IoResult::failure(describeErrno("open for append"));
    }
    const bool written = writeAll(file, bytes);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
        return IoResult::success();
    }
    // Take back a partial append, so that the file holds what it held before.
    std::filesystem::resize_file(path, oldSize, ec);
    return IoResult::failure("append failed");
}

IoResult replaceFile(const std::filesystem::path& path, std::string_view utf8) {
    const std::string bytes = encodeText(utf8);
    std::random_device random;
    std::string temporaryName(1, '.');
    temporaryName.append(pathToUtf8(path.filename()));
    temporaryName.append(".").append(std::to_string(random())).append(".tmp");
    const std::filesystem::path temporary = path.parent_path() / pathFromUtf8(temporaryName);
    std::FILE* file = openFile(temporary, "wb");
    if (file == nullptr) {
        return IoResult::failure(describeErrno("create temporary file"));
    }
    const bool written = writeAll(file, bytes);
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ec);
        return IoResult::failure("write temporary file");
    }
    // A read-only file stays protected: renaming over it would silently defeat that.
    if (isReadOnly(path)) {
        std::filesystem::remove(temporary, ec);
        return IoResult::failure("file is read-only");
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return IoResult::failure("rename: " + ec.message());
    }
    return IoResult::success();
}

} // namespace velmorax
