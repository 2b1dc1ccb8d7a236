#pragma once

#include "ui/window_set.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace velmorax {

// The main window "start": a column of buttons that open the script windows and the editor.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    MainWindow(RunState& state, Prompts& prompts, Launcher& launcher, KeyCapture& keyCapture,
               RunningGame& runningGame);

    WindowSet& windows() { return m_windows; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, const QString& tooltip);
    // A button that shows the one instance of a window.
    template <class Window>
    QPushButton* addWindowButton(const char* name, const QString& caption, const QString& tooltip);
    void endRun();
    void fixSize();

    Prompts& m_prompts;
    WindowSet m_windows;
    QVBoxLayout* m_column = nullptr;
};

} // namespace velmorax
