// The Steam library list (VDF) on any text: parsing ends without a fault, and only usable
// library folders come out of it: absolute paths without control characters.
#include "core/gamedir/steam_library.h"
#include "core/platform/text_file.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = velmorax::parseVdf(text);
    if (!document) {
        return 0;
    }
    FUZZ_CHECK(document->block);
    for (const auto& folder : velmorax::libraryFolders(*document)) {
        FUZZ_CHECK(!folder.empty());
        for (const char c : folder) {
            FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
        }
        FUZZ_CHECK(velmorax::pathFromUtf8(folder).is_absolute());
    }
    return 0;
}
