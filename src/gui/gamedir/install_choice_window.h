#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace velmorax {

struct RunState;

// The window "spielverzeichnisse": several game directories were found, and the player picks
// the one they play. Each entry shows the folder and when its config.cfg last changed; the most
// recently played one is selected. OK sets GameDir; Abbruch leaves it as it is.
class InstallChoiceWindow final : public QDialog {
    Q_OBJECT
public:
    InstallChoiceWindow(RunState& state, const std::vector<std::string>& gameDirs,
                        QWidget* parent = nullptr);

private:
    void acceptSelection();

    RunState& m_state;
    QTreeWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace velmorax
