/*
 * Builds the window with one radio button per entry of kOtherScriptOptions, then the key row and
 * the OK and cancel row, and routes OK to generateOtherScript. The buttons are kept in m_options
 * in the order of kOtherScriptOptions, so generate() maps the checked button back to its option by
 * index. Clicking a button enables the key controls unless its action is kVolumeAction. When the
 * flow answers Outcome::OpenVolumeWindow, the window set shows the volume window.
 */
#include "gui/generators/other_script_window.h"

#include "core/generators/other_script.h"
#include "gui/common/key_box.h"
#include "gui/common/message_text.h"
#include "gui/common/qt_text.h"
#include "gui/scripts/volume_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace velmorax {

OtherScriptWindow::OtherScriptWindow(WindowServices& services, QWidget* parent)
    : ScriptWindow(services, parent, "anderescripte",
                   [] { return tr("Diverse Scripte generieren"); }) {
    auto* layout = new QVBoxLayout(this);
    // The loop binds `option` by const reference to the element of kOtherScriptOptions, not to a
    // copy, and the text lambdas capture that reference.
    for (const OtherScriptOption& option : kOtherScriptOptions) {
        auto* button = new QRadioButton(this);
        button->setObjectName(toQString(option.name));
        setUiText(*button, "text",
                  [&option] { return translatedCoreText(std::string(option.caption)); });
        setUiText(*button, "toolTip",
                  [&option] { return translatedCoreText(std::string(option.tooltip)); });
        // The key is not used by the volume option, which has its own window; the key box
        // keeps its text meanwhile.
        const bool usesKey = option.action != kVolumeAction;
        connect(button, &QRadioButton::clicked, this, [this, usesKey] {
            keyBox()->setEnabled(usesKey);
            keyButton()->setEnabled(usesKey);
        });
        layout->addWidget(button);
        m_options.append(button);
    }
    // The first option starts checked, which matches the default action that generate() starts
    // from. front() needs at least one option.
    m_options.front()->setChecked(true);
    layout->addLayout(keyRow(true));
    layout->addLayout(buttonRow(std::bind_front(&OtherScriptWindow::generate, this)));
}

Outcome OtherScriptWindow::generate(const ScriptServices& services) {
    // The action starts as the first option's and is overwritten by the checked button's. Radio
    // buttons under one parent are exclusive, so at most one matches. For example, the third
    // button checked gives kOtherScriptOptions[2].action.
    OtherEntries entries{kOtherScriptOptions.front().action, keyBoxText(*keyBox())};
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options[i]->isChecked()) {
            entries.action = kOtherScriptOptions[static_cast<std::size_t>(i)].action;
        }
    }
    const Outcome outcome = generateOtherScript(entries, services);
    // The core flow only signals the volume option. The window opens VolumeWindow itself and still
    // hands the outcome back to the button row.
    if (outcome == Outcome::OpenVolumeWindow) {
        this->services().windows.show<VolumeWindow>();
    }
    return outcome;
}

} // namespace velmorax
