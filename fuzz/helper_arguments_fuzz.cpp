// The helper programs' arguments, on any command line: a run either does its work or stops
// with one line on the error stream and leaves the game files as they were. What it writes is
// whole lines whose double quotes the key and the texts cannot break open.
#include "core/platform/paths.h"
#include "core/platform/text_file.h"
#include "fuzz/fuzz_check.h"
#include "helper_kit.h"
#include "helper_programs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using velmorax::helpers::Arguments;
using velmorax::helpers::HelperBody;

constexpr std::string_view kConfig = "bind \"w\" \"+forward\"\r\nbind \"MOUSE1\" \"+attack\"\r\n";

struct Fixture {
    Fixture() {
        // A name of its own per process, so that runs side by side never share a folder.
        const fs::path root = fs::temp_directory_path() /
                              ("velmorax-fuzz-helpers-" + std::to_string(std::random_device{}()));
        work = root / "work";
        game = root / "cstrike";
        fs::create_directories(work);
        fs::create_directories(game);
        workDir = velmorax::withTrailingSeparator(velmorax::pathToUtf8(work));
        const std::string gameDir = velmorax::withTrailingSeparator(velmorax::pathToUtf8(game));
        FUZZ_CHECK(velmorax::replaceFile(work / "velmorax.cfg", gameDir + "\r\n"));
    }

    // The game folder as each run finds it: config.cfg only.
    void reset() const {
        for (const auto& entry : fs::directory_iterator(game)) {
            fs::remove_all(entry.path());
        }
        FUZZ_CHECK(velmorax::replaceFile(game / "config.cfg", kConfig));
    }

    fs::path work;
    fs::path game;
    std::string workDir;
};

// Every line holds an even number of double quotes and no control character.
void checkLines(const std::string& text) {
    for (const std::string& line : velmorax::splitLines(text)) {
        FUZZ_CHECK(std::count(line.begin(), line.end(), '"') % 2 == 0);
        FUZZ_CHECK(std::none_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }));
    }
}

} // namespace

// The first byte picks the program; the arguments follow, each ended by a zero byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixture;
    static const HelperBody kPrograms[] = {
        velmorax::helpers::chatProgram, velmorax::helpers::radioProgram,
        velmorax::helpers::buyProgram, velmorax::helpers::otherProgram,
        velmorax::helpers::setupProgram};
    if (size == 0) {
        return 0;
    }
    const HelperBody& program = kPrograms[data[0] % std::size(kPrograms)];
    Arguments arguments;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }

    fixture.reset();
    std::ostringstream errors;
    const int result =
        velmorax::helpers::runHelper("fuzz", program, arguments, fixture.workDir, errors);
    const auto config = velmorax::readTextFile(fixture.game / "config.cfg");
    FUZZ_CHECK(config.has_value());
    if (result != 0) {
        const std::string message = errors.str();
        FUZZ_CHECK(!message.empty() && message.find('\n') == message.size() - 1);
        FUZZ_CHECK(*config == kConfig);
        FUZZ_CHECK(std::count_if(fs::directory_iterator(fixture.game), {}, [](const auto& entry) {
                       return !velmorax::isLockFile(entry.path());
                   }) == 1);
        return 0;
    }
    FUZZ_CHECK(errors.str().empty());
    FUZZ_CHECK(config->starts_with(kConfig));
    checkLines(*config);
    for (const auto& entry : fs::directory_iterator(fixture.game)) {
        if (entry.is_directory()) {
            continue; // the history's folder
        }
        const auto text = velmorax::readTextFile(entry.path());
        FUZZ_CHECK(text.has_value());
        checkLines(*text);
    }
    return 0;
}
