// Reading text as lines, on any bytes: the code page decoding and the line split. Lines hold no
// line ends, writing them with CR LF and reading again gives the same lines, and decoding gives
// valid UTF-8 that survives encoding back.
#include "core/platform/code_page.h"
#include "core/platform/text_file.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>

using velmorax::CodePage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto lines = velmorax::splitLines(bytes);
    std::size_t characters = 0;
    for (const auto& line : lines) {
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        characters += line.size();
    }
    FUZZ_CHECK(characters <= size);
    FUZZ_CHECK(lines.size() <= size);
    FUZZ_CHECK(velmorax::splitLines(velmorax::joinLinesCrLf(lines)) == lines);

    // Decoded text is valid UTF-8: encoding it as UTF-8 and decoding again changes nothing.
    for (const CodePage codePage : {CodePage::Utf8, CodePage::Windows1252}) {
        const std::string text = velmorax::decodeText(bytes, codePage);
        FUZZ_CHECK(velmorax::decodeText(velmorax::encodeText(text, CodePage::Utf8),
                                        CodePage::Utf8) == text);
        FUZZ_CHECK(velmorax::splitLines(text).size() == lines.size());
    }
    // Every byte that Windows-1252 defines comes back as it was.
    const std::string decoded = velmorax::decodeText(bytes, CodePage::Windows1252);
    const std::string encoded = velmorax::encodeText(decoded, CodePage::Windows1252);
    FUZZ_CHECK(encoded.size() == size);
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool undefined =
            byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        FUZZ_CHECK(undefined || encoded[i] == bytes[i]);
    }
    return 0;
}
