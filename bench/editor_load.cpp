// Loading a large config.cfg into the editor window, against QPlainTextEdit::setPlainText of
// the same text in the same run. Prints the median ratio of the two times.
#include "bench_services.h"
#include "core/platform/run_state.h"
#include "core/platform/running_game.h"
#include "core/platform/text_file.h"
#include "gui/common/window_set.h"
#include "gui/editor/editor_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace velmorax;
using namespace velmorax::bench;

constexpr int kLines = 100000;
constexpr int kRounds = 9;

// About 5 MB of bind lines, with a blank line now and then as real files have.
std::string makeConfig() {
    std::string text;
    text.reserve(5'400'000);
    for (int i = 0; i < kLines; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "bind \"KP_%06d\" \"say_team bench line %06d ok\"\r\n", i,
                      i);
        text += line;
        if (i % 50 == 0) {
            text += "\r\n";
        }
    }
    return text;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    const auto dir = std::filesystem::temp_directory_path() / "velmorax-bench-editor";
    std::filesystem::create_directories(dir);
    const std::string config = makeConfig();
    if (!replaceFile(dir / "config.cfg", config)) {
        std::fprintf(stderr, "cannot write %s\n", (dir / "config.cfg").c_str());
        return 1;
    }
    // The baseline shows the text the editor shows: the same lines without the blank ones.
    QString shown = QString::fromUtf8(config);
    shown.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.chop(1);

    RunState state;
    state.gameDir = pathToUtf8(dir) + "/";
    NoPrompts prompts;
    NoLauncher launcher;
    NoKeys keys;
    NoGame game;
    QWidget owner;
    WindowSet windows({state, prompts, launcher, keys, game, windows}, &owner);
    EditorWindow* editor = windows.show<EditorWindow>();
    // The baseline is a text box set up as the editor's: same font, no wrapping, same size.
    const auto* text = editor->findChild<QPlainTextEdit*>(QStringLiteral("ausgabe"));
    if (text == nullptr) {
        std::fprintf(stderr, "the editor has no text box\n");
        return 1;
    }
    QPlainTextEdit plain;
    plain.setFont(text->font());
    plain.setLineWrapMode(text->lineWrapMode());
    plain.resize(text->size());
    plain.show();
    QApplication::processEvents();

    std::vector<double> ratios;
    std::vector<double> editorTimes;
    std::vector<double> plainTimes;
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        plain.clear();
        QApplication::processEvents();
        timer.start();
        plain.setPlainText(shown);
        QApplication::processEvents();
        const double plainMs = double(timer.nsecsElapsed()) / 1e6;

        editor->loadFile(EditorFile::Autoexec); // empty: starts from the same state
        QApplication::processEvents();
        timer.start();
        editor->loadFile(EditorFile::Config);
        QApplication::processEvents();
        const double editorMs = double(timer.nsecsElapsed()) / 1e6;

        plainTimes.push_back(plainMs);
        editorTimes.push_back(editorMs);
        ratios.push_back(editorMs / plainMs);
    }
    if (text->blockCount() != kLines) {
        std::fprintf(stderr, "the editor shows %d lines, not %d\n", text->blockCount(), kLines);
        return 1;
    }
    std::filesystem::remove_all(dir);
    std::printf("editor_load: %d lines, %.1f MB; editor %.1f ms, setPlainText %.1f ms (medians)\n",
                kLines, double(config.size()) / 1e6, median(editorTimes), median(plainTimes));
    std::printf("editor_load: median ratio %.2f (target <= 1.3)\n", median(ratios));
    return 0;
}
