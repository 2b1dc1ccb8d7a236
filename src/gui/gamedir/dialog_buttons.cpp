/*
 * Builds the OK and Abbruch buttons as children of the dialog and a new row holding them; the
 * caller adds the row to a layout, which then owns it.
 */
#include "gui/gamedir/dialog_buttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace velmorax {

DialogButtons makeDialogButtons(QWidget* dialog) {
    DialogButtons buttons{
        new QPushButton(QCoreApplication::translate("DialogButtons", "OK"), dialog),
        new QPushButton(QCoreApplication::translate("DialogButtons", "Abbruch"), dialog),
        new QHBoxLayout};
    buttons.ok->setObjectName(QStringLiteral("OK"));
    buttons.ok->setDefault(true);
    buttons.cancel->setObjectName(QStringLiteral("Abbruch"));
    buttons.row->addWidget(buttons.ok);
    // The stretch pushes Abbruch to the right end of the row.
    buttons.row->addStretch();
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}

} // namespace velmorax
