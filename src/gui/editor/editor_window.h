#pragma once

#include "core/editor/editor.h"

#include "gui/common/ui_text.h"

#include <QWidget>

class QMenuBar;
class QPlainTextEdit;

namespace velmorax {

class KeyCapture;
class SavedNoticeLabel;
struct WindowServices;

// The editor "editor": shows config.cfg or autoexec.cfg of the game directory in the text box
// "ausgabe" and saves it back after a question. The caption names the shown file.
class EditorWindow final : public QWidget {
    Q_OBJECT
public:
    EditorWindow(WindowServices& services, QWidget* parent);

    // Shows a file; unsaved edits are thrown away without a question.
    void loadFile(EditorFile file);
    void save();
    // Puts a captured key name in place of the selection, or at the caret.
    void insertKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addMenuItem(QMenu* menu, const char* name, UiText caption,
                         const QKeySequence& shortcut);
    // The text box's own context menu, without the shortcuts the window uses for itself.
    void showTextMenu(const QPoint& position);

    KeyCapture& m_keyCapture;
    ConfigEditor m_editor;
    QMenuBar* m_menuBar;
    QPlainTextEdit* m_text;
    SavedNoticeLabel* m_notice;
};

} // namespace velmorax
