// The comma-delimited field reader on any bytes: it ends, it moves forward on every field, and
// each field is a piece of the input that holds no delimiter it should have stopped at.
#include "fuzz/fuzz_check.h"
#include "platform/text_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    velmorax::FieldReader reader(text);
    std::size_t fields = 0;
    while (!reader.atEnd()) {
        const std::string_view field = reader.next();
        FUZZ_CHECK(++fields <= size);
        FUZZ_CHECK(field.data() >= text.data());
        FUZZ_CHECK(field.data() + field.size() <= text.data() + text.size());
        const bool quoted = field.data() > text.data() && field.data()[-1] == '"';
        if (quoted) {
            FUZZ_CHECK(field.find('"') == std::string_view::npos);
        } else {
            FUZZ_CHECK(field.find_first_of(",\r\n") == std::string_view::npos);
            FUZZ_CHECK(field.empty() || field.front() != ' ');
        }
    }
    return 0;
}
