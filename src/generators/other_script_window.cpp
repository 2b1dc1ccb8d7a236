/*
 * Builds the window that generates assorted scripts: one radio button for each entry of
 * kOtherScriptOptions, then the key row and the button row. The buttons are appended to m_options
 * in the table's order, so generate() maps the checked button's index straight back to its action.
 * An outcome of OpenVolumeWindow makes generate() open the volume window as well.
 */
#include "generators/other_script_window.h"

#include "generators/other_script.h"
#include "scripts/volume_window.h"
#include "ui/key_box.h"
#include "ui/qt_text.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmorax {

OtherScriptWindow::OtherScriptWindow(WindowServices& services, QWidget* parent)
    : GeneratorWindow(services, parent, "anderescripte",
                      QStringLiteral("Diverse Scripte generieren")) {
    auto* layout = new QVBoxLayout(this);
    for (const OtherScriptOption& option : kOtherScriptOptions) {
        auto* button = new QRadioButton(toQString(option.caption), this);
        button->setObjectName(toQString(option.name));
        button->setToolTip(toQString(option.tooltip));
        // The key is not used by the volume option, which has its own window; the key box
        // keeps its text meanwhile.
        const bool usesKey = option.action != kVolumeAction;
        // Clicking the volume option disables the key box and its button, and clicking any other
        // option enables them again.
        connect(button, &QRadioButton::clicked, this, [this, usesKey] {
            keyBox()->setEnabled(usesKey);
            keyButton()->setEnabled(usesKey);
        });
        layout->addWidget(button);
        m_options.append(button);
    }
    // setChecked emits no clicked signal, so the key controls keep their enabled state until the
    // player clicks an option. front() needs the option table to have at least one entry.
    m_options.front()->setChecked(true);
    layout->addLayout(keyRow(true));
    layout->addLayout(buttonRow());
}

GeneratorOutcome OtherScriptWindow::generate(const GeneratorServices& services) {
    // Starts from the first option's action, which the checked button overrides. keyBoxText gives
    // "nichts" for an empty key in any language.
    OtherEntries entries{kOtherScriptOptions.front().action, keyBoxText(*keyBox())};
    // Index i of m_options matches index i of kOtherScriptOptions because the constructor appended
    // one button per option in order. The buttons are auto-exclusive siblings, so at most one is
    // checked.
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options[i]->isChecked()) {
            entries.action = kOtherScriptOptions[static_cast<std::size_t>(i)].action;
        }
    }
    const GeneratorOutcome outcome = generateOtherScript(entries, services);
    // The outcome is still returned to the caller after VolumeWindow is shown.
    if (outcome == GeneratorOutcome::OpenVolumeWindow) {
        this->services().windows.show<VolumeWindow>();
    }
    return outcome;
}

} // namespace velmorax
