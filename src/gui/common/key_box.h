#pragma once

#include <initializer_list>
#include <string>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace velmorax {

class KeyCapture;

// A key box: an editable line that starts as "nichts" and holds a key name. "nichts" shows in
// the language of the user interface.
QLineEdit* makeKeyBox(QWidget* parent, const char* objectName);

// Lets a key button fill its key box with the key the player presses.
void connectKeyButton(QAbstractButton& button, QLineEdit& keyBox, KeyCapture& keyCapture);

// The text of a key box as UTF-8; "nichts" when it shows no key, in any language.
std::string keyBoxText(const QLineEdit& keyBox);

// Sets key boxes back to "nichts" after a generation.
void resetKeyBoxes(std::initializer_list<QLineEdit*> keyBoxes);

} // namespace velmorax
