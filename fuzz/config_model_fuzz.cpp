// The config model on any game directory: config.cfg, a file it may exec and autoexec.cfg,
// split from the input at NUL bytes. Whatever the text, the model ends, and what it reports
// holds together: binds under their game key, from files that ran, findings in running order.
#include "config/config_model.h"
#include "config/game_key_names.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path& gameDir() {
    static const std::filesystem::path dir = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("velmorax-fuzz-config-model-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

void writeFile(const char* name, std::string_view text) {
    std::ofstream(gameDir() / name, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool ran(const velmorax::ConfigModel& model, const std::string& file) {
    return std::find(model.files.begin(), model.files.end(), file) != model.files.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const char* const names[] = {"config.cfg", "a.cfg", "autoexec.cfg"};
    std::size_t start = 0;
    for (const char* name : names) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        writeFile(name, input.substr(std::min(start, input.size()), end - std::min(start, end)));
        start = end + 1;
    }
    const velmorax::ConfigModel model = velmorax::buildConfigModel(gameDir());
    for (const auto& [key, bind] : model.binds) {
        FUZZ_CHECK(key == velmorax::gameKey(key));
        FUZZ_CHECK(bind.key == key);
        FUZZ_CHECK(!bind.command.empty());
        FUZZ_CHECK(velmorax::classifyKeyName(key) != velmorax::KeyNameKind::Unknown);
        FUZZ_CHECK(ran(model, bind.place.file) && bind.place.line > 0);
        for (const velmorax::BindRecord& earlier : bind.overridden) {
            FUZZ_CHECK(earlier.place.order <= bind.place.order); // one line may bind twice
        }
    }
    for (const auto& [name, alias] : model.aliases) {
        FUZZ_CHECK(ran(model, alias.place.file));
    }
    // The start ends where its budget runs out: one finding, after everything that ran.
    const auto stop = std::find_if(model.findings.begin(), model.findings.end(), [](const auto& f) {
        return f.kind == velmorax::FindingKind::TooMuchExec;
    });
    if (stop != model.findings.end()) {
        for (const velmorax::Finding& finding : model.findings) {
            FUZZ_CHECK(finding.place.order <= stop->place.order);
            FUZZ_CHECK(&finding == &*stop || finding.kind != velmorax::FindingKind::TooMuchExec);
        }
    }
    FUZZ_CHECK(
        std::is_sorted(model.findings.begin(), model.findings.end(),
                       [](const auto& a, const auto& b) { return a.place.order < b.place.order; }));
    return 0;
}
