#include "platform/text_file.h"

#include "platform/code_page.h"

#include <algorithm>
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
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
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
    std::size_t used = 0;
    for (;;) {
        bytes.resize(used + kChunk);
        in.read(bytes.data() + used, static_cast<std::streamsize>(kChunk));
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

std::string_view FieldReader::next() {
    while (m_pos < m_text.size() && m_text[m_pos] == ' ') {
        ++m_pos;
    }
    if (m_pos < m_text.size() && m_text[m_pos] == '"') {
        const std::size_t start = m_pos + 1;
        std::size_t end = m_text.find('"', start);
        if (end == std::string_view::npos) {
            end = m_text.size();
        }
        m_pos = end + 1;
        // Whatever stands between the closing quote and the next delimiter is passed over.
        const std::size_t delimiter = m_text.find_first_of(",\r\n", std::min(m_pos, m_text.size()));
        m_pos = delimiter == std::string_view::npos ? m_text.size() : delimiter;
        skipDelimiter();
        return m_text.substr(start, end - start);
    }
    const std::size_t start = m_pos;
    const std::size_t end = m_text.find_first_of(",\r\n", start);
    m_pos = end == std::string_view::npos ? m_text.size() : end;
    const std::string_view field = m_text.substr(start, m_pos - start);
    skipDelimiter();
    return field;
}

void FieldReader::skipDelimiter() {
    if (m_pos >= m_text.size()) {
        return;
    }
    const char c = m_text[m_pos++];
    if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') {
        ++m_pos;
    }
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

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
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
