/*
 * Builds the radio message window: a non-editable combo box of kRadioMessages under its label,
 * then the key row and the OK and cancel row, with OK bound to generate(). Each entry carries
 * radioMenuItem(position).itemData() as its data. generate() passes the chosen position, or none,
 * to generateRadioScript together with the key box text.
 */
#include "gui/generators/radio_script_window.h"

#include "core/generators/radio_script.h"
#include "gui/common/key_box.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace velmorax {

RadioScriptWindow::RadioScriptWindow(WindowServices& services, QWidget* parent)
    : ScriptWindow(services, parent, "radioscripte", [] { return tr("Radioscripte generieren"); }) {
    QLabel* label = makeLabel(this, "Label1", [] { return tr("Radiocommandos"); });
    m_messages = new QComboBox(this);
    m_messages->setObjectName(QStringLiteral("Auswahl"));
    m_messages->setEditable(false);
    m_messages->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int position = 0; position < static_cast<int>(kRadioMessages.size()); ++position) {
        m_messages->addItem(toQString(kRadioMessages[position]),
                            radioMenuItem(position).itemData());
    }
    // Index -1 leaves no message chosen. An OK without a choice then reaches the flow as
    // std::nullopt rather than as the first message.
    m_messages->setCurrentIndex(-1);
    label->setBuddy(m_messages);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_messages);
    layout->addLayout(keyRow(true));
    layout->addLayout(buttonRow(std::bind_front(&RadioScriptWindow::generate, this)));
}

Outcome RadioScriptWindow::generate(const ScriptServices& services) {
    RadioEntries entries{std::nullopt, keyBoxText(*keyBox())};
    if (m_messages->currentIndex() >= 0) {
        entries.position = m_messages->currentIndex();
    }
    return generateRadioScript(entries, services);
}

} // namespace velmorax
