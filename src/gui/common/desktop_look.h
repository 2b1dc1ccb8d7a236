#pragma once

#include <QString>

class QIcon;

namespace velmorax {

// Loads Qt's own translation (context menus, shortcut names, standard buttons) for a language
// such as "de", in place of one loaded before. Looks in Qt's translations folder and then in
// "translations" beside the program, where a Windows deployment keeps it. Returns false when
// the file was found in neither.
bool installQtTranslation(const QString& language);

// The program's icon, drawn from its SVG.
QIcon programIcon();

// What every window shares on any desktop: the program's icon and a focus frame that a
// keyboard user can tell from the default button.
void applyDesktopLook();

} // namespace velmorax
