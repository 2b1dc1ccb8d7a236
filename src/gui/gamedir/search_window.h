#pragma once

#include "core/gamedir/drive_walk.h"

#include <QDialog>

#include <optional>
#include <string>
#include <thread>
#include <vector>

class QComboBox;
class QProgressBar;
class QTimer;

namespace velmorax {

class DriveList;
class Prompts;
struct RunState;

// The window "suche": searches the drives for the game folder on a worker thread, shows the
// drive and the progress, sets GameDir when it finds the folder and closes itself at the end.
class SearchWindow final : public QDialog {
    Q_OBJECT
public:
    SearchWindow(RunState& state, Prompts& prompts, DriveList& driveList,
                 QWidget* parent = nullptr);
    ~SearchWindow() override;

    bool finished() const { return m_finished; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void start();
    void showProgress();
    void finish(const std::optional<std::string>& found);

    RunState& m_state;
    Prompts& m_prompts;
    std::vector<Drive> m_drives;
    QComboBox* m_driveBox;
    QProgressBar* m_progress;
    QTimer* m_poll;
    WalkControl m_control;
    std::thread m_worker;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace velmorax
