// Opening the key map on a game directory, picture painted, against opening the editor on the
// same directory, side by side in the same run. Prints the median ratio; the target is at most
// 1.3. Usage: bench_key_map_open GAMEDIR
#include "bench_services.h"
#include "core/platform/run_state.h"
#include "gui/common/window_set.h"
#include "gui/editor/editor_window.h"
#include "gui/keymap/key_map_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace velmorax;
using namespace velmorax::bench;

constexpr int kRounds = 15;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from asking the window set for the window until it is shown and painted once.
template <class Window> double openMs(WindowSet& windows) {
    QElapsedTimer timer;
    timer.start();
    Window* window = windows.show<Window>();
    QApplication::processEvents();
    const QPixmap painted = window->grab();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (painted.isNull()) {
        std::fprintf(stderr, "a window was not painted\n");
        std::exit(1);
    }
    window->close();
    delete window;
    QApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_key_map_open GAMEDIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    RunState state;
    state.gameDir = std::string(argv[1]) + "/";
    NoPrompts prompts;
    NoLauncher launcher;
    NoKeys keys;
    NoGame game;
    QWidget owner;
    WindowSet windows({state, prompts, launcher, keys, game, windows}, &owner);

    // Warm up both: fonts, styles and the files in the page cache.
    openMs<EditorWindow>(windows);
    openMs<KeyMapWindow>(windows);
    std::vector<double> maps, editors, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double editor = openMs<EditorWindow>(windows);
        const double map = openMs<KeyMapWindow>(windows);
        editors.push_back(editor);
        maps.push_back(map);
        ratios.push_back(map / editor);
    }
    std::printf("key_map_open: key map %.1f ms, editor %.1f ms (medians of %d)\n", median(maps),
                median(editors), kRounds);
    const double ratio = median(ratios);
    std::printf("key_map_open: median ratio %.2f (target <= 1.3): %s\n", ratio,
                ratio <= 1.3 ? "met" : "NOT met");
    return 0;
}
