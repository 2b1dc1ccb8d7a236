// The comma-delimited field reader on any bytes: it ends, it moves forward on every field, each
// field is a piece of the input that holds no delimiter it should have stopped at, and reading
// the text in pieces, as files are read, gives the same fields as reading it whole.
#include "core/platform/field_reader.h"
#include "core/platform/text_file.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> readWhole(std::string_view text) {
    velmorax::FieldReader reader(text);
    std::vector<std::string> fields;
    while (!reader.atEnd()) {
        const std::string_view field = reader.next();
        FUZZ_CHECK(fields.size() <= text.size());
        FUZZ_CHECK(field.data() >= text.data());
        FUZZ_CHECK(field.data() + field.size() <= text.data() + text.size());
        const bool quoted = field.data() > text.data() && field.data()[-1] == '"';
        if (quoted) {
            FUZZ_CHECK(field.find('"') == std::string_view::npos);
        } else {
            FUZZ_CHECK(field.find_first_of(",\r\n") == std::string_view::npos);
            FUZZ_CHECK(field.empty() || field.front() != ' ');
        }
        fields.emplace_back(field);
    }
    return fields;
}

// Feeds the text in pieces of the given size, the unread rest of each piece carried in front of
// the next, as the file reader does.
std::vector<std::string> readInPieces(std::string_view text, std::size_t pieceSize) {
    std::vector<std::string> fields;
    std::string buffer;
    std::size_t offset = 0;
    velmorax::FieldReader reader{{}};
    for (;;) {
        while (!reader.atEnd()) {
            const std::string_view field = reader.next();
            if (reader.starved()) {
                break;
            }
            fields.emplace_back(field);
        }
        if (offset >= text.size() && !reader.starved()) {
            return fields;
        }
        const std::string rest(reader.rest());
        const std::string_view piece = text.substr(std::min(offset, text.size()), pieceSize);
        FUZZ_CHECK(!piece.empty() || rest.empty()); // a starved reader always gets more text
        offset += piece.size();
        buffer = rest + std::string(piece);
        reader = velmorax::FieldReader(buffer, offset < text.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t pieceSize = 1 + data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto whole = readWhole(text);
    FUZZ_CHECK(readInPieces(text, pieceSize) == whole);
    return 0;
}
