/*
 * Builds the name-script window: a column of kMaxNames name boxes, a radio option beside each from
 * kMinNames on, a frame with two key boxes and their choose buttons, OK, Abbrechen and the notice.
 * Toggling an option runs enableNames, which enables only the names up to the chosen count. OK
 * runs generate, which gathers every name text, the count from nameCount and both keys into
 * NameScriptEntries for generateNameScript. Entries of m_options below kMinNames stay null, so
 * they are only read from index kMinNames - 1 on.
 */
#include "gui/scripts/name_script_window.h"

#include "gui/common/key_box.h"
#include "gui/common/qt_text.h"
#include "gui/common/saved_notice_label.h"
#include "gui/common/window_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace velmorax {

NameScriptWindow::NameScriptWindow(WindowServices& services, QWidget* parent)
    : ScriptWindow(services, parent, "namensscript", [] { return tr("Namenswechselscript"); }) {

    auto* layout = new QGridLayout(this);
    // k counts names from 1; name k sits in grid row k - 1.
    for (int k = 1; k <= kMaxNames; ++k) {
        const QByteArray name = "name" + QByteArray::number(k);
        QLineEdit*& box = m_names[k - 1];
        box = new QLineEdit(toQString(initialName(k)), this);
        box->setObjectName(QLatin1String(name));
        layout->addWidget(box, k - 1, 0);
        // Rows before kMinNames get no option, so their m_options entries stay null.
        if (k >= kMinNames) {
            QRadioButton*& option = m_options[k - 1];
            option = new QRadioButton(this);
            option->setObjectName(QStringLiteral("Option") + QString::number(k));
            setUiText(*option, "text", [k] { return tr("%1 Namen").arg(k); });
            layout->addWidget(option, k - 1, 1);
            // Both the option losing the check and the one gaining it emit toggled. enableNames
            // reads the current state each time.
            connect(option, &QRadioButton::toggled, this, &NameScriptWindow::enableNames);
        }
    }
    // The window starts at the smallest count. enableNames then disables every name beyond it.
    m_options[kMinNames - 1]->setChecked(true);
    enableNames();

    auto* keys = new QGroupBox(this);
    keys->setObjectName(QStringLiteral("Frame1"));
    setUiText(*keys, "title", [] { return tr("Taste für ..."); });
    m_switchKey = makeExplainedKeyBox(keys, "wechsel");
    m_applyKey = makeExplainedKeyBox(keys, "ausfuehren");
    QPushButton* switchButton = makeChooseKeyButton(keys, "taste1");
    QPushButton* applyButton = makeChooseKeyButton(keys, "taste2");
    auto* keyGrid = new QGridLayout(keys);
    keyGrid->addWidget(makeLabel(keys, "Label1", [] { return tr("Wechsel"); }), 0, 0);
    keyGrid->addWidget(m_switchKey, 0, 1);
    keyGrid->addWidget(switchButton, 0, 2);
    keyGrid->addWidget(makeLabel(keys, "Label2", [] { return tr("ausführen"); }), 1, 0);
    keyGrid->addWidget(m_applyKey, 1, 1);
    keyGrid->addWidget(applyButton, 1, 2);
    // The key frame spans both columns in the row below the last name.
    layout->addWidget(keys, kMaxNames, 0, 1, 2);

    // Buttons of its own: Abbrechen, and neither Enter nor Esc presses one.
    QPushButton* ok = makeButton(this, "ok", [] { return tr("OK"); });
    QPushButton* cancel = makeButton(this, "abbruch", [] { return tr("Abbrechen"); });
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(ok);
    buttonRow->addStretch(1);
    buttonRow->addWidget(cancel);
    layout->addLayout(buttonRow, kMaxNames + 1, 0, 1, 2);
    layout->addWidget(notice(), kMaxNames + 2, 0, 1, 2);

    // Tab follows the rows as they read. The options are one group, so they stand together
    // after the second name: Tab from the option just chosen leads on to the names it enabled.
    QList<QWidget*> order{m_names[0], m_names[1]};
    // For two to five names the order runs: name 1, name 2, options 2 to 5, names 3 to 5, then the
    // key rows and the buttons.
    for (int k = kMinNames; k <= kMaxNames; ++k) {
        order << m_options[k - 1];
    }
    for (int k = kMinNames + 1; k <= kMaxNames; ++k) {
        order << m_names[k - 1];
    }
    order << m_switchKey << switchButton << m_applyKey << applyButton << ok << cancel;
    // Chains each widget to the one after it, giving a single Tab path through the list.
    for (int i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    addKeyBox(*m_switchKey, *switchButton);
    addKeyBox(*m_applyKey, *applyButton);
    runOnClick(*ok, std::bind_front(&NameScriptWindow::generate, this), {m_switchKey, m_applyKey});
    // Abbrechen only closes the window; nothing is generated.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

// The count is the first checked option from the lowest up. It falls back to kMinNames when none
// is checked.
int NameScriptWindow::nameCount() const {
    for (int k = kMinNames; k <= kMaxNames; ++k) {
        if (m_options[k - 1]->isChecked()) {
            return k;
        }
    }
    return kMinNames;
}

void NameScriptWindow::enableNames() {
    // The first two names are always used; the texts of the others stay as they are.
    const int count = nameCount();
    for (int k = kMinNames + 1; k <= kMaxNames; ++k) {
        // With a count of 3, for example, name 3 is enabled and names 4 and 5 are disabled.
        m_names[k - 1]->setEnabled(k <= count);
    }
}

Outcome NameScriptWindow::generate(const ScriptServices& services) {
    NameScriptEntries entries;
    // Disabled names are collected too; entries.count tells how many of them are used.
    for (int k = 1; k <= kMaxNames; ++k) {
        entries.names[k - 1] = toStdString(m_names[k - 1]->text());
    }
    entries.count = nameCount();
    entries.switchKey = keyBoxText(*m_switchKey);
    entries.applyKey = keyBoxText(*m_applyKey);
    return generateNameScript(services, entries);
}

} // namespace velmorax
