/*
 * Turns a message's stored German text and title into the interface language, filling in the parts
 * after translation.
 */
#include "ui/message_text.h"

#include "ui/qt_text.h"

#include <QCoreApplication>

namespace velmorax {

QString translatedCoreText(const std::string& text, const std::string& textTemplate,
                           const std::vector<std::string>& parts) {
    // An empty template means a fixed text. An empty fixed text gives an empty QString rather than
    // a lookup.
    if (textTemplate.empty()) {
        return text.empty() ? QString()
                            : QCoreApplication::translate(kMessageContext, text.c_str());
    }
    // The template is looked up before filling, so a translation can place %1, for example the
    // file path, where its grammar needs it.
    const QString translated = QCoreApplication::translate(kMessageContext, textTemplate.c_str());
    return toQString(fillParts(toStdString(translated), parts));
}

QString messageText(const Message& message) {
    return translatedCoreText(message.text, message.textTemplate, message.parts);
}

QString messageTitle(const Message& message) {
    return translatedCoreText(message.title, message.titleTemplate, message.parts);
}

} // namespace velmorax
