/*
 * Assembles the key map window: a tool row with US labels, PNG saving and printing, the keyboard
 * picture beside the side panel, and the findings list. reload() builds the ConfigModel from the
 * game directory, gives it to the view and the list by address, selects the key again and watches
 * anew the files the model read. Watcher signals start a short single-shot timer, so a burst of
 * changes gives one reload. Selections from the picture or the findings go through selectKey(),
 * and the panel's actions work on the keyboard's selected key.
 */
#include "gui/keymap/key_map_window.h"

#include "core/gamefiles/messages.h"
#include "core/keymap/remove_bind.h"
#include "core/platform/run_state.h"
#include "core/platform/text_file.h"
#include "gui/common/qt_text.h"
#include "gui/common/ui_text.h"
#include "gui/common/window_parts.h"
#include "gui/keymap/findings_list.h"
#include "gui/keymap/key_map_export.h"
#include "gui/keymap/keyboard_view.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velmorax {

namespace {

// Several files change at once when a script is written; one reload covers them.
constexpr int kReloadDelayMs = 150;

// Creates a named push button whose text is given through setUiText.
QPushButton* makeToolButton(QWidget* parent, const char* name, UiText caption) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    setUiText(*button, "text", std::move(caption));
    return button;
}

} // namespace

KeyMapWindow::KeyMapWindow(WindowServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_services(services)
    , m_keyboard(new KeyboardView(this))
    , m_panel(new KeySidePanel(this))
    , m_findings(new FindingsList(this))
    , m_usLabels(new QCheckBox(this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_reloadSoon(new QTimer(this)) {
    setObjectName(QStringLiteral("tastaturbelegung"));
    setUiText(*this, "windowTitle", [] { return tr("Tastaturbelegung"); });
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(*this);

    m_usLabels->setObjectName(QStringLiteral("usBeschriftung"));
    setUiText(*m_usLabels, "text", [] { return tr("US-Beschriftung"); });
    setUiText(*m_usLabels, "toolTip",
              [] { return tr("Die Tasten so beschriften, wie eine US-Tastatur sie beschriftet"); });
    QPushButton* save =
        makeToolButton(this, "bildSpeichern", [] { return tr("Als Bild speichern…"); });
    QPushButton* print = makeToolButton(this, "drucken", [] { return tr("Drucken…"); });
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_usLabels);
    tools->addStretch(1);
    tools->addWidget(save);
    tools->addWidget(print);

    auto* picture = new QHBoxLayout;
    picture->addWidget(m_keyboard, 1);
    picture->addWidget(m_panel);

    auto* findingsLabel = new QLabel(this);
    findingsLabel->setObjectName(QStringLiteral("befundeTitel"));
    setUiText(*findingsLabel, "text", [] { return tr("Auffälligkeiten:"); });
    findingsLabel->setBuddy(m_findings);
    m_findings->setMaximumHeight(130);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(picture, 1);
    layout->addWidget(findingsLabel);
    layout->addWidget(m_findings);
    resize(1000, 520);

    connect(m_usLabels, &QCheckBox::toggled, m_keyboard, &KeyboardView::setUsLabels);
    connect(save, &QPushButton::clicked, this, &KeyMapWindow::askAndSavePicture);
    connect(print, &QPushButton::clicked, this, [this] { printPicture(*m_keyboard, this); });
    connect(m_keyboard, &KeyboardView::keyClicked, this, &KeyMapWindow::selectKey);
    connect(m_findings, &FindingsList::keyChosen, this, &KeyMapWindow::selectKey);
    connect(m_panel, &KeySidePanel::removeBindClicked, this, &KeyMapWindow::removeSelectedBind);
    connect(m_panel, &KeySidePanel::scriptChosen, this, &KeyMapWindow::openScriptWindow);

    m_reloadSoon->setSingleShot(true);
    m_reloadSoon->setInterval(kReloadDelayMs);
    connect(m_reloadSoon, &QTimer::timeout, this, &KeyMapWindow::reload);
    // Each watcher signal restarts the timer, so reload() runs kReloadDelayMs after the last of a
    // burst. For example, three files written 50 ms apart give one reload, 150 ms after the third.
    const auto changed = [this] { m_reloadSoon->start(); };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    // The model is built when the window is shown.
}

void KeyMapWindow::reload() {
    const RunState& state = m_services.state;
    // Without a game directory the model is empty. The view and the list hold the model's address,
    // so it is replaced inside m_model before being handed to them again.
    m_model =
        state.gameDir == kNothing ? ConfigModel{} : buildConfigModel(pathFromUtf8(state.gameDir));
    m_keyboard->setModel(&m_model);
    m_findings->showFindings(m_model);
    // The key the view reports as selected is passed again, so the side panel reads it from the
    // new model, and an empty selection clears the panel.
    selectKey(m_keyboard->selectedKey());
    watchFiles();
}

void KeyMapWindow::watchFiles() {
    // All old paths are removed first, because the set of files can change with each model.
    if (!m_watcher->files().isEmpty()) {
        m_watcher->removePaths(m_watcher->files());
    }
    if (!m_watcher->directories().isEmpty()) {
        m_watcher->removePaths(m_watcher->directories());
    }
    const RunState& state = m_services.state;
    if (state.gameDir == kNothing) {
        return;
    }
    // The folder tells of files that appear or are replaced by a rename; the files tell of
    // changes in place.
    QStringList paths{toQString(state.gameDir)};
    for (const std::string& file : m_model.files) {
        const QString path = toQString(state.gameFile(file));
        // Only existing files can be watched. A file that appears later is seen through the
        // folder's directoryChanged signal.
        if (QFileInfo::exists(path)) {
            paths << path;
        }
    }
    m_watcher->addPaths(paths);
}

void KeyMapWindow::selectKey(const QString& gameName) {
    m_keyboard->selectKey(gameName);
    if (gameName.isEmpty()) {
        m_panel->showKey(nullptr);
        return;
    }
    // The key's info from the model, extended with its alias chain through the same model.
    const KeyInfo info = withAliasChain(keyInfo(m_model, toStdString(gameName)), m_model);
    m_panel->showKey(&info);
}

void KeyMapWindow::removeSelectedBind() {
    const QString key = m_keyboard->selectedKey();
    if (key.isEmpty()) {
        return;
    }
    // The model is rebuilt only when the bind was removed; any other outcome leaves the window
    // unchanged.
    if (removeBind(m_services.state, m_services.prompts, m_services.runningGame, m_model,
                   toStdString(key)) == RemoveBindOutcome::Removed) {
        reload();
    }
}

void KeyMapWindow::openScriptWindow(ScriptWindowKind kind) {
    const QString key = m_keyboard->selectedKey();
    if (key.isEmpty()) {
        return;
    }
    // When showScriptWindow returns a window, the selected key is put into its key box through
    // setKey().
    if (KeyedScriptWindow* window = m_services.windows.showScriptWindow(kind)) {
        window->setKey(key);
    }
}

bool KeyMapWindow::savePicture(const QString& path) {
    // On failure, the prompts tell the player which path could not be written.
    if (savePicturePng(*m_keyboard, path)) {
        return true;
    }
    m_services.prompts.show(messages::writeFailedMessage(toStdString(path)));
    return false;
}

void KeyMapWindow::askAndSavePicture() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Als Bild speichern"), tr("tastaturbelegung.png"), tr("PNG-Bild (*.png)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) {
        savePicture(path);
    }
}

void KeyMapWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The model is built on every show, not in the constructor, so the window uses the current
    // game directory each time it appears.
    reload();
}

} // namespace velmorax
