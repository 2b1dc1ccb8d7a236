#pragma once

#include "core/keymap/config_model.h"
#include "gui/common/window_set.h"
#include "gui/keymap/key_side_panel.h"

#include <QWidget>

class QCheckBox;
class QFileSystemWatcher;
class QTimer;

namespace velmorax {

class FindingsList;
class KeyboardView;

// The window "Tastaturbelegung": what every key does once the game has started, drawn on a
// German keyboard and a mouse, with the selected key's details, the findings, export and print.
// It reloads when the files the game runs change.
class KeyMapWindow final : public QWidget {
    Q_OBJECT
public:
    KeyMapWindow(WindowServices& services, QWidget* parent);

    // Builds the model afresh from the game directory and shows it.
    void reload();
    // Selects a key by its game name and shows its details.
    void selectKey(const QString& gameName);
    void removeSelectedBind();
    // Opens a script window with the selected key in its key box.
    void openScriptWindow(ScriptWindowKind kind);
    bool savePicture(const QString& path);

    const ConfigModel& model() const { return m_model; }
    KeyboardView* keyboard() const { return m_keyboard; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void askAndSavePicture();
    void watchFiles();

    WindowServices& m_services;
    ConfigModel m_model;
    KeyboardView* m_keyboard;
    KeySidePanel* m_panel;
    FindingsList* m_findings;
    QCheckBox* m_usLabels;
    QFileSystemWatcher* m_watcher;
    QTimer* m_reloadSoon;
};

} // namespace velmorax
