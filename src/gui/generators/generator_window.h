#pragma once

#include "core/generators/generator_flow.h"
#include "gui/common/script_windows.h"
#include "gui/common/ui_text.h"
#include "gui/common/window_set.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmorax {

class SavedNoticeLabel;

// What the four generator windows share: the key row (Label5, Text1, tastenbelegung), the
// buttons ok and abbruch with their Enter and Esc roles, and the OK click that runs the
// window's flow and puts the key box back to "nichts" once the helper was started.
class GeneratorWindow : public QWidget, public KeyedScriptWindow {
    Q_OBJECT
public:
    void setKey(const QString& key) override;

protected:
    GeneratorWindow(WindowServices& services, QWidget* parent, const char* name, UiText caption);

    // Runs the window's flow with its current entries.
    virtual GeneratorOutcome generate(const GeneratorServices& services) = 0;

    // Each window calls these once, after making its own controls.
    // The key row: the label left of the key box, or above it.
    QBoxLayout* keyRow(bool labelAbove);
    // ok and abbruch side by side, with their Enter and Esc roles, and the notice line below.
    QBoxLayout* buttonRow();

    WindowServices& services() { return m_services; }
    QLineEdit* keyBox() const { return m_keyBox; }
    QPushButton* keyButton() const { return m_keyButton; }

private:
    void onOk();

    WindowServices& m_services;
    QLabel* m_keyLabel = nullptr;
    QLineEdit* m_keyBox = nullptr;
    QPushButton* m_keyButton = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    SavedNoticeLabel* m_notice = nullptr;
};

} // namespace velmorax
