/*
 * Shows a core Message as a modal QMessageBox over the active window and maps the click back to an
 * Answer. The icon, title and text are translated from the message. The buttons are added by hand
 * with German captions that go through translate, rather than as standard buttons.
 */
#include "gui/common/qt_prompts.h"

#include "core/platform/app_identity.h"
#include "gui/common/message_text.h"
#include "gui/common/qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velmorax {

namespace {

// Icon::None, and any value the switch does not list, ends at NoIcon.
QMessageBox::Icon toQtIcon(Icon icon) {
    switch (icon) {
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Answer QtPrompts::show(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(toQtIcon(message.icon));
    // A message without a title gets the program's title.
    box.setWindowTitle(message.title.empty() ? toQString(kAppTitle) : messageTitle(message));
    // Lines of a message are separated by a carriage return, which a label does not break at.
    box.setText(messageText(message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (message.buttons == Buttons::YesNo) {
        QPushButton* yes =
            box.addButton(QCoreApplication::translate("QtPrompts", "Ja"), QMessageBox::YesRole);
        QPushButton* no =
            box.addButton(QCoreApplication::translate("QtPrompts", "Nein"), QMessageBox::NoRole);
        // Esc picks Nein, and closing the box by any route other than Ja gives No, since only a
        // click on yes returns Yes.
        box.setDefaultButton(message.defaultButton == DefaultButton::No ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    QPushButton* ok =
        box.addButton(QCoreApplication::translate("QtPrompts", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // OK is both the Enter and the Esc button, and the answer is Ok however the box closes.
    box.setEscapeButton(ok);
    box.exec();
    return Answer::Ok;
}

} // namespace velmorax
