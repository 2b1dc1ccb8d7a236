#pragma once

#include "platform/prompts.h"

#include <QString>

#include <string>

namespace velmorax {

// The core's German texts in the user interface's language. A fixed text is looked up in the
// context kMessageContext; a text with parts is looked up by its template, and the translated
// template gets the same parts. A text without a translation stays German.
QString translatedCoreText(const std::string& text, const std::string& textTemplate = {},
                           const std::vector<std::string>& parts = {});

QString messageText(const Message& message);
QString messageTitle(const Message& message);

} // namespace velmorax
