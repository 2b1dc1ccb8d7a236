#pragma once

#include "core/gamedir/drive_list.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QFileSystemModel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace velmorax {

struct RunState;

// The window "verzeichnis": the player points at the game directory by selecting its
// config.cfg in a drive list, a folder tree and a list of the folder's .cfg files.
class DirectoryWindow final : public QDialog {
    Q_OBJECT
public:
    DirectoryWindow(RunState& state, DriveList& driveList, QWidget* parent = nullptr);

    // The folder whose files the file list shows, in native form.
    QString folder() const { return m_folder; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showDrive(int index);
    void showFolder(const QString& path);
    void acceptSelection();
    void cancel();

    RunState& m_state;
    std::vector<Drive> m_drives;
    QComboBox* m_driveBox;
    QFileSystemModel* m_folders;
    QTreeView* m_folderTree;
    QListWidget* m_files;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_folder;
};

} // namespace velmorax
