#pragma once

#include "gui/common/ui_text.h"
#include "gui/common/window_set.h"

#include <QWidget>

class QMenu;
class QPushButton;
class QVBoxLayout;

namespace velmorax {

// The main window "start": a column of buttons that open the script windows and the editor.
class WindowSet;

// Names the script window of each kind, so that the key map can open one for a key.
void addScriptWindows(WindowSet& windows);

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
    QPushButton* addButton(const char* name, UiText caption, UiText tooltip);
    // A button that shows the one instance of a window.
    template <class Window>
    QPushButton* addWindowButton(const char* name, UiText caption, UiText tooltip);
    // Extras > Sprache: Deutsch or English, which takes effect at once in every open window.
    void addLanguageMenu(QMenu& extras);
    void endRun();
    void fixSize();

    Prompts& m_prompts;
    WindowSet m_windows;
    QVBoxLayout* m_column = nullptr;
};

} // namespace velmorax
