/*
 * Translates the core's German texts into the user interface language with
 * QCoreApplication::translate in the context kMessageContext. This includes texts built from
 * templates, whose parts are filled in only after the template itself has been translated.
 */
#include "gui/common/message_text.h"

#include "gui/common/qt_text.h"

#include <QCoreApplication>

namespace velmorax {

QString translatedCoreText(const std::string& text) {
    // An empty text gives an empty QString without a lookup.
    return text.empty() ? QString() : QCoreApplication::translate(kMessageContext, text.c_str());
}

QString translatedCoreText(const std::string& text, const std::vector<TextPiece>& pieces) {
    if (pieces.empty()) {
        return translatedCoreText(text);
    }
    std::string joined;
    for (const TextPiece& piece : pieces) {
        // The lookup key is the fixed template, not the filled text. For example, a template with
        // one part is translated once, and each piece's parts then go into that translation.
        joined += fillParts(toStdString(translatedCoreText(piece.textTemplate)), piece.parts);
    }
    return toQString(joined);
}

QString translatedByTemplate(const std::string& text, const char* textTemplate) {
    // partsOf recovers the parts by matching the finished German text against the template. When
    // it finds none, the German text is shown unchanged.
    const auto parts = partsOf(textTemplate, text);
    return parts ? toQString(fillParts(toStdString(translatedCoreText(textTemplate)), *parts))
                 : toQString(text);
}

QString messageText(const Message& message) {
    return translatedCoreText(message.text, message.textPieces);
}

QString messageTitle(const Message& message) {
    return translatedCoreText(message.title, message.titlePieces);
}

} // namespace velmorax
