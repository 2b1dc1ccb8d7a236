#include "gui/common/key_box.h"

#include "core/platform/key_capture.h"
#include "core/platform/run_state.h"
#include "gui/common/qt_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace velmorax {

namespace {

struct KeyBox {
    Q_DECLARE_TR_FUNCTIONS(KeyBox)
};

// "nichts" as the player reads it in the language of the user interface.
QString shownNothing() {
    return KeyBox::tr("nichts");
}

// Keeps a key box that shows no key showing it in the new language when the language changes.
class NothingFollowsLanguage final : public QObject {
public:
    explicit NothingFollowsLanguage(QLineEdit& box)
        : QObject(&box)
        , m_shown(shownNothing()) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) {
            auto* box = static_cast<QLineEdit*>(watched);
            const QString now = shownNothing();
            if (box->text() == m_shown) {
                box->setText(now);
            }
            m_shown = now;
        }
        return false;
    }

private:
    QString m_shown;
};

} // namespace

QLineEdit* makeKeyBox(QWidget* parent, const char* objectName) {
    auto* box = new QLineEdit(shownNothing(), parent);
    box->setObjectName(QLatin1String(objectName));
    new NothingFollowsLanguage(*box);
    return box;
}

void connectKeyButton(QAbstractButton& button, QLineEdit& keyBox, KeyCapture& keyCapture) {
    QObject::connect(&button, &QAbstractButton::clicked, &keyBox, [&keyBox, &keyCapture] {
        keyBox.setText(toQString(keyCapture.captureKey()));
    });
}

std::string keyBoxText(const QLineEdit& keyBox) {
    // The flows know no key by "nichts", whatever the language shows.
    return keyBox.text() == shownNothing() ? std::string(kNothing) : toStdString(keyBox.text());
}

void resetKeyBoxes(std::initializer_list<QLineEdit*> keyBoxes) {
    for (QLineEdit* box : keyBoxes) {
        box->setText(shownNothing());
    }
}

} // namespace velmorax
