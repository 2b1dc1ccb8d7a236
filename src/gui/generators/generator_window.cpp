/*
 * Provides the shared frame of a generator window: the key row, the OK and Abbruch row with its
 * saved-notice label, and the OK handler. A subclass makes its own controls first and then asks
 * for keyRow and buttonRow while laying them out; onOk needs both to have run, since it reads
 * m_keyBox and m_notice. onOk bundles the window services into the call to generate and, on a
 * Launched outcome, resets the key box, leaving a callback that can put the sent key back if the
 * helper fails.
 */
#include "gui/generators/generator_window.h"

#include "gui/common/button_roles.h"
#include "gui/common/key_box.h"
#include "gui/common/qt_text.h"
#include "gui/common/saved_notice_label.h"
#include "gui/common/window_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace velmorax {

GeneratorWindow::GeneratorWindow(WindowServices& services, QWidget* parent, const char* name,
                                 UiText caption)
    : QWidget(parent)
    , m_services(services) {
    setUpScriptWindow(*this, name, std::move(caption));
}

// The shared controls are made when the window lays them out, after its own controls, so that
// Tab reaches them in the order they stand.
QBoxLayout* GeneratorWindow::keyRow(bool labelAbove) {
    m_keyLabel = makeLabel(this, "Label5", [] { return tr("Tastenbelegung"); });
    m_keyBox = makeKeyBox(this, "Text1");
    m_keyLabel->setBuddy(m_keyBox);
    m_keyButton = makeButton(this, "tastenbelegung", [] { return tr("Taste fangen"); });
    // The capture button fills this key box through the keyCapture service.
    connectKeyButton(*m_keyButton, *m_keyBox, m_services.keyCapture);

    auto* boxAndButton = new QHBoxLayout;
    boxAndButton->addWidget(m_keyBox, 1);
    boxAndButton->addWidget(m_keyButton);
    // labelAbove stacks the label over the box and button; otherwise all three share one line.
    auto* row = new QBoxLayout(labelAbove ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    row->addWidget(m_keyLabel);
    row->addLayout(boxAndButton, 1);
    return row;
}

QBoxLayout* GeneratorWindow::buttonRow() {
    m_ok = makeButton(
        this, "ok", [] { return tr("OK"); }, [] { return tr("Script fertigstellen"); });
    m_cancel = makeButton(this, "abbruch", [] { return tr("Abbruch"); });
    m_ok->setCursor(Qt::CrossCursor);
    m_cancel->setCursor(Qt::CrossCursor);
    connect(m_ok, &QPushButton::clicked, this, &GeneratorWindow::onOk);
    // Abbruch only closes the widget.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    ButtonRoles::install(*this, m_ok, m_cancel);

    // Its receiver is passed to generate, so the flow can report a save just below the buttons.
    m_notice = new SavedNoticeLabel(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* row = new QVBoxLayout;
    row->addLayout(buttons);
    row->addWidget(m_notice);
    return row;
}

void GeneratorWindow::onOk() {
    // A helper that fails gives the key back for another try, unless a key was chosen since.
    const auto giveKeyBack = [window = QPointer<GeneratorWindow>(this),
                              sentKey = m_keyBox->text()] {
        // The QPointer becomes null if the window is destroyed first, so a late failure touches
        // nothing.
        if (window && window->m_keyBox->text() == toQString(kNothing)) {
            window->m_keyBox->setText(sentKey);
        }
    };
    // Only a Launched outcome resets the key box; any other outcome leaves the entry in place for
    // another try.
    if (generate({m_services.state, m_services.prompts, m_services.launcher, m_services.runningGame,
                  m_notice->receiver(), giveKeyBack}) == GeneratorOutcome::Launched) {
        resetKeyBoxes({m_keyBox});
    }
}

void GeneratorWindow::setKey(const QString& key) {
    m_keyBox->setText(key);
    // The key is recorded in RunState as well as shown in the box.
    m_services.state.capturedKey = toStdString(key);
}

} // namespace velmorax
