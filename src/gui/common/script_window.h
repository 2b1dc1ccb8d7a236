#pragma once

#include "core/gamefiles/game_writes.h"
#include "gui/common/script_windows.h"
#include "gui/common/ui_text.h"
#include "gui/common/window_set.h"

#include <QList>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace velmorax {

class SavedNoticeLabel;

// What every script window shares: the window's set-up, its key boxes and the buttons that
// capture their keys, the OK click that runs the window's flow and puts the keys it used back
// to "nichts", Abbruch, and the notice line that says what was saved. A window with the usual
// controls calls keyRow() and buttonRow(); one with several keys or several OK buttons makes
// its own and hands them to addKeyBox() and runOnClick().
class ScriptWindow : public QWidget, public KeyedScriptWindow {
    Q_OBJECT
public:
    // Fills the window's first key box.
    void setKey(const QString& key) override;

protected:
    // What an OK button runs, with the window's entries as they are at the click.
    using Flow = std::function<Outcome(const ScriptServices&)>;

    // How ok and abbruch stand: side by side under the cross pointer (the generator windows),
    // or at both ends of the row under the usual pointer.
    enum class ButtonLook { Together, Apart };

    ScriptWindow(WindowServices& services, QWidget* parent, const char* name, UiText caption);

    // The shared controls are made when the window lays them out, after its own controls, so
    // that Tab reaches them in the order they stand.
    // The key row: Label5, the key box Text1 and tastenbelegung; the label left of the key box,
    // or above it.
    QBoxLayout* keyRow(bool labelAbove);
    // ok and abbruch with their Enter and Esc roles, and the notice line below. OK runs `flow`
    // and resets every key box of the window.
    QBoxLayout* buttonRow(Flow flow, ButtonLook look = ButtonLook::Together);

    // Makes `box` a key box of the window, filled by `button` with the key the player presses.
    void addKeyBox(QLineEdit& box, QPushButton& button);
    // Lets `ok` run `flow` and reset `keys` when the flow used them. A helper that fails later
    // gives each key back that has not been chosen anew since.
    void runOnClick(QPushButton& ok, Flow flow, QList<QLineEdit*> keys);
    // The line that says what was saved; made at the first call.
    SavedNoticeLabel* notice();

    WindowServices& services() { return m_services; }
    // The window's first key box, and the button of keyRow().
    QLineEdit* keyBox() const { return m_keyBoxes.value(0); }
    QPushButton* keyButton() const { return m_keyButton; }

private:
    void run(const Flow& flow, const QList<QLineEdit*>& keys);

    WindowServices& m_services;
    QList<QLineEdit*> m_keyBoxes;
    QPushButton* m_keyButton = nullptr;
    SavedNoticeLabel* m_notice = nullptr;
};

} // namespace velmorax
