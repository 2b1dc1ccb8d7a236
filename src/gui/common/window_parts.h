#pragma once

#include "gui/common/ui_text.h"

#include <QString>

class QLabel;
class QMenu;
class QMenuBar;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace velmorax {

// Pieces the volume, movement and name-change windows are built from.

// Makes a widget a modeless script window that stays out of the taskbar and is deleted when
// it closes, so that the next opening starts with the initial values.
void setUpScriptWindow(QWidget& window, const char* name, UiText caption);

// The captions and tooltips follow the language of the user interface (see UiText).
QPushButton* makeButton(QWidget* parent, const char* name, UiText caption, UiText tooltip = {});

QLabel* makeLabel(QWidget* parent, const char* name, UiText text);

// Puts a window's content into a frameless area that asks for the content's full size and
// scrolls it vertically when the screen is too small for that. It is never narrower than the
// content.
QScrollArea* makeScrollingPane(QWidget* parent, QWidget* content);

// The main window's menu "Extras", which several tools add their items to: made the first time
// one asks for it.
QMenu* extrasMenu(QMenuBar& menuBar);

// Esc closes a window that only shows something and has no Abbruch of its own.
void closeOnEscape(QWidget& window);

// A key box with the tooltip "aktuell gewählte Taste".
QLineEdit* makeExplainedKeyBox(QWidget* parent, const char* name);

// A key button "Taste wählen", with or without its tooltip.
enum class KeyButtonTooltip { Shown, None };
QPushButton* makeChooseKeyButton(QWidget* parent, const char* name,
                                 KeyButtonTooltip tooltip = KeyButtonTooltip::Shown);

} // namespace velmorax
