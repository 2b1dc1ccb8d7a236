#pragma once

#include <QString>

#include <functional>

class QObject;

namespace velmorax {

// A text in the language of the user interface: a function that gives it translated. Written
// in a window as [] { return tr("…"); }, so that lupdate finds the German in the window's
// context, and called again whenever the language changes.
using UiText = std::function<QString()>;

// Sets a property of a widget (text, toolTip, title, windowTitle) to the text now, and again
// each time the user interface switches language, so that an open window follows the switch.
// An empty UiText sets nothing.
void setUiText(QObject& widget, const char* property, UiText text);

} // namespace velmorax
