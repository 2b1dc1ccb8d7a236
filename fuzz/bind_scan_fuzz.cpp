// The bind scan on any config.cfg: it finds exactly the first field that begins with the bind
// of the key, also where the file is read in more than one piece.
#include "core/keys/bind_scan.h"
#include "core/platform/field_reader.h"
#include "core/platform/text_file.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

std::optional<std::string> firstBindField(std::string_view text, std::string_view searchText) {
    velmorax::FieldReader reader(text);
    while (!reader.atEnd()) {
        const std::string_view field = reader.next();
        if (field.starts_with(searchText)) {
            return std::string(field);
        }
    }
    return std::nullopt;
}

const std::filesystem::path& configFile() {
    static const std::filesystem::path file = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("velmorax-fuzz-bind-scan-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        return dir / "config.cfg";
    }();
    return file;
}

} // namespace

// The first byte sets the key's length (0 to 7) and whether a long run of filler goes in front
// of the rest, so that the file is read in two pieces; the key follows, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t keyLength = std::min<std::size_t>(data[0] % 8, size - 2);
    const bool longFile = (data[0] & 0x80) != 0;
    const char filler = " ,x\n\""[data[1] % 5];
    const std::string key(reinterpret_cast<const char*>(data) + 2, keyLength);
    std::string text;
    if (longFile) {
        text.assign((std::size_t{1} << 17) - 64 + data[1] % 128, filler);
    }
    text.append(reinterpret_cast<const char*>(data) + 2 + keyLength, size - 2 - keyLength);

    std::FILE* file = std::fopen(configFile().string().c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(text.data(), 1, text.size(), file) == text.size());
    std::fclose(file);

    const std::string searchText = velmorax::bindSearchText(key);
    FUZZ_CHECK(velmorax::findBindField(configFile(), searchText) ==
               firstBindField(text, searchText));
    return 0;
}
