#include "app/main_window.h"

#include "app/about_window.h"
#include "core/platform/app_identity.h"
#include "core/startup/startup.h"
#include "gui/common/button_roles.h"
#include "gui/common/language_switch.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_parts.h"
#include "gui/common/window_style.h"
#include "gui/editor/editor_window.h"
#include "gui/generators/buy_script_window.h"
#include "gui/generators/chat_script_window.h"
#include "gui/generators/other_script_window.h"
#include "gui/generators/radio_script_window.h"
#include "gui/history/undo_action.h"
#include "gui/keymap/key_map_window.h"
#include "gui/scripts/movement_window.h"
#include "gui/scripts/name_script_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmorax {

namespace {

constexpr int kButtonWidth = twips(1800);
constexpr int kButtonHeight = twips(540);
constexpr int kOuterWidth = twips(2040);

} // namespace

void addScriptWindows(WindowSet& windows) {
    windows.addScriptWindow<ChatScriptWindow>(ScriptWindowKind::Chat);
    windows.addScriptWindow<RadioScriptWindow>(ScriptWindowKind::Radio);
    windows.addScriptWindow<BuyScriptWindow>(ScriptWindowKind::Buy);
    windows.addScriptWindow<MovementWindow>(ScriptWindowKind::Movement);
    windows.addScriptWindow<OtherScriptWindow>(ScriptWindowKind::Other);
}

MainWindow::MainWindow(RunState& state, Prompts& prompts, Launcher& launcher,
                       KeyCapture& keyCapture, RunningGame& runningGame)
    : m_prompts(prompts)
    , m_windows({state, prompts, launcher, keyCapture, runningGame, m_windows}, this) {
    setObjectName(QStringLiteral("start"));
    setWindowTitle(toQString(kAppTitle));
    addScriptWindows(m_windows);
    applyWindowFrame(*this, {.closeButton = false, .inTaskbar = true});
    // A column of buttons below the menu bar; it grows with the captions and the font, and is
    // never smaller than the window's original size.
    m_column = new QVBoxLayout(this);
    const int side = (kOuterWidth - kButtonWidth) / 2;
    m_column->setContentsMargins(side, 0, side, side);
    m_column->setSpacing(0);

    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    QAction* about = menuBar->addAction(QString());
    about->setObjectName(QStringLiteral("ueber"));
    setUiText(*about, "text", [] { return tr("Über"); });
    connect(about, &QAction::triggered, this, [this] { m_windows.show<AboutWindow>(); });
    QMenu* extras = extrasMenu(*menuBar);
    new HistoryMenu(*extras, m_windows, *this);
    QAction* keyMap = extras->addAction(QString());
    setUiText(*keyMap, "text", [] { return tr("Tastaturbelegung…"); });
    keyMap->setObjectName(QStringLiteral("tastaturbelegungOeffnen"));
    keyMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(keyMap, &QAction::triggered, this, [this] { m_windows.show<KeyMapWindow>(); });
    addAction(keyMap); // Ctrl+K works while the menu is closed
    extras->addSeparator();
    addLanguageMenu(*extras);
    m_column->setMenuBar(menuBar);

    addWindowButton<ChatScriptWindow>(
        "chat", [] { return tr("Chatscripte"); }, [] { return tr("Generieren von Chatscripten"); });
    addWindowButton<RadioScriptWindow>(
        "radio", [] { return tr("Radiomessagescripte"); },
        [] { return tr("Generieren von Radiomessagescripten"); });
    QPushButton* buy = addWindowButton<BuyScriptWindow>(
        "kauf", [] { return tr("Kaufscripte"); }, [] { return tr("Generieren von Kaufscripten"); });
    addWindowButton<NameScriptWindow>(
        "namen", [] { return tr("Namenswechselscript"); },
        [] { return tr("Generieren eines Scripts zum ändern des Namens im Spiel"); });
    addWindowButton<MovementWindow>(
        "bewegen", [] { return tr("Bewegungsscripts"); },
        [] {
            return tr("Wechsel gehen - nichtgehen, ducken - nicht ducken; Springen und "
                      "Ducken hintereinander");
        });
    addWindowButton<OtherScriptWindow>(
        "andere", [] { return tr("Andere Scripte"); },
        [] { return tr("Generieren von diversen anderen nützlichen Scripten"); });
    addWindowButton<EditorWindow>(
        "editieren", [] { return tr("CFG-Editor"); },
        [] {
            return tr("Achtung nur für Fortgeschrittene! Direktes Editieren der Config.cfg "
                      "und Autoexec.cfg");
        });
    QPushButton* end = addButton(
        "ende", [] { return tr("Ende"); }, [] { return tr("Programm vollständig beenden"); });
    connect(end, &QPushButton::clicked, this, &MainWindow::endRun);
    ButtonRoles::install(*this, buy, end);
    // Enter acts on the focused button; the focus starts on the default one, so Enter opens
    // Kaufscripte until the player moves the focus.
    buy->setFocus();

    fixSize();
    move(twips(45), twips(615));
}

void MainWindow::fixSize() {
    // A fixed single border: the size the captions, the font and the title need.
    m_column->invalidate();
    QSize size = m_column->totalSizeHint().expandedTo(m_column->totalMinimumSize());
    size.setWidth(std::max(size.width(), captionWidth(*this)));
    setFixedSize(size);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (m_column != nullptr &&
        (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange ||
         event->type() == QEvent::StyleChange)) {
        fixSize();
    }
    // The captions change after the window hears of a new language; the size follows them.
    if (m_column != nullptr && event->type() == QEvent::LanguageChange) {
        QMetaObject::invokeMethod(this, &MainWindow::fixSize, Qt::QueuedConnection);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    // The menu bar and the buttons know their sizes for certain once they are polished.
    fixSize();
    QWidget::showEvent(event);
}

QPushButton* MainWindow::addButton(const char* name, UiText caption, UiText tooltip) {
    QPushButton* button = makeButton(this, name, std::move(caption), std::move(tooltip));
    button->setMinimumSize(kButtonWidth, kButtonHeight);
    // The buttons stand edge to edge, as in the original column, without overlapping.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_column->addWidget(button);
    return button;
}

template <class Window>
QPushButton* MainWindow::addWindowButton(const char* name, UiText caption, UiText tooltip) {
    QPushButton* button = addButton(name, std::move(caption), std::move(tooltip));
    connect(button, &QPushButton::clicked, this, [this] { m_windows.show<Window>(); });
    return button;
}

void MainWindow::addLanguageMenu(QMenu& extras) {
    QMenu* languages = extras.addMenu(QString());
    languages->setObjectName(QStringLiteral("sprache"));
    setUiText(*languages, "title", [] { return tr("Sprache"); });
    auto* group = new QActionGroup(languages);
    // Each language is named in itself, so that a player who does not read the other one finds
    // their own.
    const struct {
        Language language;
        const char* name;
        QString caption;
    } choices[] = {{Language::German, "deutsch", QStringLiteral("Deutsch")},
                   {Language::English, "english", QStringLiteral("English")}};
    const Language current = m_windows.services().state.language;
    for (const auto& choice : choices) {
        QAction* action = languages->addAction(choice.caption);
        action->setObjectName(QLatin1String(choice.name));
        action->setCheckable(true);
        action->setChecked(choice.language == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language = choice.language] {
            // Switched first, so that a note about storing it reads in the new language.
            useLanguage(language);
            WindowServices& services = m_windows.services();
            setLanguage(services.state, services.prompts, language);
        });
    }
}

void MainWindow::endRun() {
    if (confirmQuit(m_prompts)) {
        // Ends at once: the other windows are not asked to close.
        QApplication::exit(0);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The run ends only through "Ende".
    event->ignore();
}

} // namespace velmorax
