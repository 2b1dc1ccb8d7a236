// Building the config model of a 20 MB config.cfg that runs three more files through a chain of
// exec, against `grep -c bind` over the same four files. Prints the median ratio of the two
// times over alternating runs; the target is at most 2.0.
#include "core/keymap/config_model.h"
#include "ratio_support.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace velmorax::bench;

// A lower bound, not an exact size: writeFile appends whole blocks until the text reaches it, so
// config.cfg ends up less than one block plus its tail past 20,971,520 bytes.
constexpr std::size_t kConfigSize = 20u * 1024 * 1024;
constexpr std::size_t kChainFileSize = 1024u * 1024;
// An odd count, so the median is the middle value: the eighth of 15 sorted ratios.
constexpr int kRuns = 15;
// The order of the exec chain: writeGameDir links the files in this order, and timeGrep passes
// them in this order after config.cfg.
const char* const kChain[] = {"chain1.cfg", "chain2.cfg", "chain3.cfg"};

// Lines as the game and players write them: binds, settings, aliases, comments.
const std::string kBlock = "unbindall\r\n"
                           "bind \"TAB\" \"+showscores\"\r\n"
                           "bind \"ENTER\" \"messagemode\"\r\n"
                           "bind \"ESCAPE\" \"cancelselect\"\r\n"
                           "bind \"SPACE\" \"+jump\"\r\n"
                           "bind \"'\" \"+moveup\"\r\n"
                           "bind \"a\" \"+moveleft\"\r\n"
                           "bind \"d\" \"+moveright\"\r\n"
                           "bind \"e\" \"+use\"\r\n"
                           "bind \"F5\" \"snapshot\"\r\n"
                           "bind \"MOUSE1\" \"+attack\"\r\n"
                           "bind \"MOUSE2\" \"+attack2\"\r\n"
                           "bind \"KP_END\" \"m4a1; vesthelm; flash; flash; primammo\"\r\n"
                           "bind \"F7\" \"chat_gruss\"\r\n"
                           "alias chat_gruss \"say_team Hallo Team\"\r\n"
                           "// Einstellungen\r\n"
                           "_cl_autowepswitch \"1\"\r\n"
                           "cl_crosshair_color \"50 250 50\"\r\n"
                           "hud_centerid \"1\"\r\n"
                           "name \"Spieler, der Erste\"\r\n"
                           "sensitivity \"3.200000\"\r\n"
                           "volume \"0.800000\"\r\n";

// Writes the head first, then whole copies of kBlock, then the tail, so head and tail become the
// first and last lines. When the head is shorter than size, the text never outgrows the reserve.
void writeFile(const std::filesystem::path& path, const std::string& head, std::size_t size,
               const std::string& tail) {
    std::string text = head;
    text.reserve(size + kBlock.size() + tail.size());
    while (text.size() < size) {
        text += kBlock;
    }
    text += tail;
    // Binary mode writes the \r\n line ends byte for byte.
    std::ofstream(path, std::ios::binary) << text;
}

// config.cfg runs chain1.cfg, which runs chain2.cfg, which runs chain3.cfg. Only chain3.cfg's last
// line defines bench_chain_end, so the alias is found only when all three exec steps are followed.
// userconfig.cfg is never written.
void writeGameDir(const std::filesystem::path& dir) {
    writeFile(dir / "config.cfg", "exec chain1.cfg\r\n", kConfigSize, "exec userconfig.cfg\r\n");
    writeFile(dir / kChain[0], "exec chain2.cfg\r\n", kChainFileSize, "");
    writeFile(dir / kChain[1], "exec chain3.cfg\r\n", kChainFileSize, "");
    writeFile(dir / kChain[2], "", kChainFileSize, "alias bench_chain_end \"+duck\"\r\n");
}

double timeModel(const std::filesystem::path& dir) {
    const auto start = Clock::now();
    // Only building the model is timed; the check after it is not.
    const velmorax::ConfigModel model = velmorax::buildConfigModel(dir);
    const auto took = Clock::now() - start;
    // MOUSE1 is bound in every block, while the alias needs the whole chain. A missing result ends
    // the run with status 1 rather than timing a model that stopped early.
    if (model.alias("bench_chain_end") == nullptr || model.bind("MOUSE1") == nullptr) {
        std::fprintf(stderr, "the model did not follow the exec chain\n");
        std::exit(1);
    }
    return seconds(took);
}

double timeGrep(const std::filesystem::path& dir) {
    // With several files, grep -c prints one count per file. Each file holds bind lines, so grep
    // exits 0 as timeProgram requires.
    std::vector<std::string> arguments{"grep", "-c", "bind", (dir / "config.cfg").string()};
    for (const char* name : kChain) {
        arguments.push_back((dir / name).string());
    }
    // The counts go to a file: with its output on /dev/null, grep stops at the first match.
    return timeProgram(arguments, (dir / "counts.txt").string());
}

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("velmorax-config-model-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    writeGameDir(dir);

    // Both read the files from the page cache.
    timeModel(dir);
    // The warm-up times are discarded.
    timeGrep(dir);
    std::vector<double> models, greps, ratios;
    // Each round times the model and then grep back to back, and takes their ratio within the
    // round, so a slow moment affects both sides of that ratio.
    for (int i = 0; i < kRuns; ++i) {
        const double model = timeModel(dir);
        const double grep = timeGrep(dir);
        models.push_back(model);
        greps.push_back(grep);
        // Example: 30 ms for the model against 20 ms for grep gives 1.5.
        ratios.push_back(model / grep);
    }
    std::filesystem::remove_all(dir);

    // The median of the per-round ratios, which can differ from the ratio of the two medians
    // printed next.
    const double ratio = median(ratios);
    std::printf("config_model: 20 MB config.cfg and 3 more files by exec, model %.1f ms, "
                "grep -c bind %.1f ms (medians of %d)\n",
                median(models) * 1e3, median(greps) * 1e3, kRuns);
#ifndef NDEBUG
    // Without NDEBUG, asserts are compiled in, so these times do not reflect the build the target
    // is meant for.
    std::printf("config_model: built without optimisation; bench/config_model measures a Release "
                "build\n");
#endif
    std::printf("config_model: median ratio %.2f (target <= 2.0): %s\n", ratio,
                ratio <= 2.0 ? "met" : "NOT met");
    // Exits 0 whether or not the target is met; only a failed run or check exits 1.
    return 0;
}
