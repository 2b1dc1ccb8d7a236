/*
 * Provides the base of the script windows: it sets the window up, builds the key row and the
 * OK/Abbruch row, and runs a window's flow with this window's services. Each key box enters
 * m_keyBoxes through addKeyBox, so keyBox() is the first one added, and buttonRow's OK hands all
 * of them to run(). run() reads the keys and calls the flow. It resets the keys when the outcome
 * used them, and leaves a callback that refills them if a helper fails later.
 */
#include "gui/common/script_window.h"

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

ScriptWindow::ScriptWindow(WindowServices& services, QWidget* parent, const char* name,
                           UiText caption)
    : QWidget(parent)
    , m_services(services) {
    setUpScriptWindow(*this, name, std::move(caption));
}

QBoxLayout* ScriptWindow::keyRow(bool labelAbove) {
    QLabel* label = makeLabel(this, "Label5", [] { return tr("Tastenbelegung"); });
    QLineEdit* box = makeKeyBox(this, "Text1");
    label->setBuddy(box);
    m_keyButton = makeButton(this, "tastenbelegung", [] { return tr("Taste fangen"); });
    // Registering the box makes it keyBox() when it is the first, and includes it in what
    // buttonRow's OK resets.
    addKeyBox(*box, *m_keyButton);

    auto* boxAndButton = new QHBoxLayout;
    boxAndButton->addWidget(box, 1);
    boxAndButton->addWidget(m_keyButton);
    // labelAbove gives a vertical row with the label over the box; otherwise the label stands to
    // its left. The box-and-button part takes the stretch.
    auto* row = new QBoxLayout(labelAbove ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    row->addWidget(label);
    row->addLayout(boxAndButton, 1);
    return row;
}

QBoxLayout* ScriptWindow::buttonRow(Flow flow, ButtonLook look) {
    QPushButton* ok = makeButton(
        this, "ok", [] { return tr("OK"); }, [] { return tr("Script fertigstellen"); });
    QPushButton* cancel = makeButton(this, "abbruch", [] { return tr("Abbruch"); });
    if (look == ButtonLook::Together) {
        ok->setCursor(Qt::CrossCursor);
        cancel->setCursor(Qt::CrossCursor);
    }
    // The lambda reads m_keyBoxes at click time, so key boxes added after buttonRow are included
    // too.
    connect(ok, &QPushButton::clicked, this,
            [this, flow = std::move(flow)] { run(flow, m_keyBoxes); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Enter clicks ok and Esc clicks abbruch when no control of the window took the key.
    ButtonRoles::install(*this, ok, cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    if (look == ButtonLook::Apart) {
        buttons->addStretch(1);
    }
    buttons->addWidget(cancel);
    auto* row = new QVBoxLayout;
    row->addLayout(buttons);
    // notice() makes the label on first use, so this row and every later receiver share one label.
    row->addWidget(notice());
    return row;
}

void ScriptWindow::addKeyBox(QLineEdit& box, QPushButton& button) {
    connectKeyButton(button, box, m_services.keyCapture);
    m_keyBoxes.append(&box);
}

void ScriptWindow::runOnClick(QPushButton& ok, Flow flow, QList<QLineEdit*> keys) {
    connect(&ok, &QPushButton::clicked, this,
            [this, flow = std::move(flow), keys = std::move(keys)] { run(flow, keys); });
}

SavedNoticeLabel* ScriptWindow::notice() {
    if (m_notice == nullptr) {
        m_notice = new SavedNoticeLabel(this);
    }
    return m_notice;
}

void ScriptWindow::run(const Flow& flow, const QList<QLineEdit*>& keys) {
    // A helper that fails gives the keys back for another try, unless a key was chosen since.
    QStringList sentKeys;
    // The texts are copied at the click, index for index with keys, because the boxes are reset
    // right after.
    for (const QLineEdit* box : keys) {
        sentKeys.append(box->text());
    }
    const auto giveKeysBack = [window = QPointer<ScriptWindow>(this), keys, sentKeys] {
        for (qsizetype i = 0; window && i < keys.size(); ++i) {
            // Only a box whose text equals kNothing is refilled, so a key chosen since is kept.
            // The QPointer ends the loop once the window is gone.
            if (keys[i]->text() == toQString(kNothing)) {
                keys[i]->setText(sentKeys[i]);
            }
        }
    };
    // The notice receiver and giveKeysBack go to the flow through scriptServices. When usedKeys
    // says the outcome consumed the keys, each box is set back to the shown "nichts".
    if (usedKeys(flow(m_services.scriptServices(notice()->receiver(), giveKeysBack)))) {
        for (QLineEdit* box : keys) {
            resetKeyBoxes({box});
        }
    }
}

void ScriptWindow::setKey(const QString& key) {
    // Needs at least one key box. It also records the key as captured in the shared state, so that
    // the script goes to this key.
    keyBox()->setText(key);
    m_services.state.capturedKey = toStdString(key);
}

} // namespace velmorax
