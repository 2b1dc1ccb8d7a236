#pragma once

#include "ui/window_set.h"

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;

namespace velmorax {

// The main window "start": a column of buttons that open the script windows and the editor.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    MainWindow(RunState& state, Prompts& prompts, Launcher& launcher, KeyCapture& keyCapture);

    WindowSet& windows() { return m_windows; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPushButton* addButton(const char* name);
    // A button that shows the one instance of a window.
    template <class Window> QPushButton* addWindowButton(const char* name);
    // Extras > Sprache: Deutsch or English, which takes effect at once.
    void addLanguageMenu();
    // Sets every text in the user interface's language.
    void retranslate();
    void setButtonTexts(const char* name, const QString& caption, const QString& tooltip);
    void endRun();

    Prompts& m_prompts;
    WindowSet m_windows;
    QAction* m_about = nullptr;
    QMenu* m_extras = nullptr;
    QMenu* m_languageMenu = nullptr;
};

} // namespace velmorax
