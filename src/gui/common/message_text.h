#pragma once

#include "core/platform/prompts.h"

#include <QString>

#include <string>
#include <vector>

namespace velmorax {

// The core's German texts in the user interface's language, looked up in the context
// kMessageContext. A text without a translation stays German.
QString translatedCoreText(const std::string& text);

// A text made of pieces: each template translated, then given its parts, and the pieces
// joined. Without pieces, the fixed text is translated whole.
QString translatedCoreText(const std::string& text, const std::vector<TextPiece>& pieces);

// A finished German text made from a known template: the template translated and given the
// text's parts. A text that does not fit the template is shown as it is.
QString translatedByTemplate(const std::string& text, const char* textTemplate);

QString messageText(const Message& message);
QString messageTitle(const Message& message);

} // namespace velmorax
