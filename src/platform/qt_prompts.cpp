/*
 * Shows a Message as a modal QMessageBox over the active window and maps the clicked button back
 * to an Answer.
 */
#include "platform/qt_prompts.h"

#include "platform/app_identity.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velmorax {

namespace {

// Icon::None and any value outside the enum give no icon.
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
    box.setWindowTitle(toQString(message.title.empty() ? kAppTitle : message.title));
    // Lines of a message are separated by a carriage return, which a label does not break at.
    box.setText(toQString(message.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (message.buttons == Buttons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        box.setDefaultButton(message.defaultButton == DefaultButton::No ? no : yes);
        // Escape, and closing the window, count as No, since clickedButton then is the escape
        // button.
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    // An Ok box has one button, which both Enter and Escape press; its answer is always Ok however
    // the box is closed.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return Answer::Ok;
}

} // namespace velmorax
