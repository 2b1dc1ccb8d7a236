// Test-only: runs CaptureKey again and again against a game directory, as a key button of a
// script window does, and appends each key name, and the text of every message shown on the
// way, to a log file. Usage: e2e_capture_key_probe GAMEDIR LOGFILE
#include "core/platform/run_state.h"
#include "gui/common/qt_prompts.h"
#include "gui/keys/key_window.h"

#include <QApplication>
#include <QTimer>

#include <fstream>
#include <string>

namespace {

// Writes every message to the log before the real box shows it.
class LoggingPrompts final : public velmorax::Prompts {
public:
    explicit LoggingPrompts(std::ofstream& log)
        : m_log(log) {}
    velmorax::Answer show(const velmorax::Message& message) override {
        m_log << "box: " << message.text << std::endl;
        return m_boxes.show(message);
    }

private:
    std::ofstream& m_log;
    velmorax::QtPrompts m_boxes;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmorax"));
    std::ofstream log(argv[2], std::ios::app);
    velmorax::RunState state;
    state.gameDir = argv[1];
    LoggingPrompts prompts(log);
    velmorax::QtKeyCapture capture(state, prompts);
    QTimer::singleShot(0, [&] {
        for (;;) {
            const std::string key = capture.captureKey();
            log << "key: " << key << std::endl;
        }
    });
    return QApplication::exec();
}
