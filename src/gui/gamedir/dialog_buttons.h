#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace velmorax {

// The button row of the first-run dialogs: "OK" on the left, the default button (Enter), and
// "Abbruch" on the right, named as their captions. Enter on a focused button presses that one.
struct DialogButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row;
};
DialogButtons makeDialogButtons(QWidget* dialog);

} // namespace velmorax
