#include "app/main_window.h"

#include "app/about_window.h"
#include "app/startup.h"
#include "config/key_map_window.h"
#include "editor/editor_window.h"
#include "generators/buy_script_window.h"
#include "generators/chat_script_window.h"
#include "generators/other_script_window.h"
#include "generators/radio_script_window.h"
#include "platform/app_identity.h"
#include "scripts/movement_window.h"
#include "scripts/name_script_window.h"
#include "ui/button_roles.h"
#include "ui/qt_text.h"
#include "ui/window_style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace velmorax {

namespace {

constexpr int kButtonWidth = twips(1800);
constexpr int kButtonHeight = twips(540);
constexpr int kOuterWidth = twips(2040);
constexpr int kButtonCount = 8;

// The menu "Extras", made the first time a tool asks for it.
QMenu* extrasMenu(QMenuBar& menuBar) {
    if (auto* menu = menuBar.findChild<QMenu*>(QStringLiteral("extras"))) {
        return menu;
    }
    QMenu* menu = menuBar.addMenu(QStringLiteral("Extras"));
    menu->setObjectName(QStringLiteral("extras"));
    return menu;
}

} // namespace

MainWindow::MainWindow(RunState& state, Prompts& prompts, Launcher& launcher,
                       KeyCapture& keyCapture, RunningGame& runningGame)
    : m_prompts(prompts)
    , m_windows({state, prompts, launcher, keyCapture, runningGame, m_windows}, this) {
    setObjectName(QStringLiteral("start"));
    setWindowTitle(toQString(kAppTitle));
    // The captions have to fit the narrow column, as they did in the small system font.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    applyWindowFrame(*this, {.closeButton = false, .inTaskbar = true});

    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    QAction* about = menuBar->addAction(QStringLiteral("Über"));
    about->setObjectName(QStringLiteral("ueber"));
    connect(about, &QAction::triggered, this, [this] { m_windows.show<AboutWindow>(); });
    QAction* keyMap = extrasMenu(*menuBar)->addAction(QStringLiteral("Tastaturbelegung…"));
    keyMap->setObjectName(QStringLiteral("tastaturbelegungOeffnen"));
    keyMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(keyMap, &QAction::triggered, this, [this] { m_windows.show<KeyMapWindow>(); });
    addAction(keyMap); // Ctrl+K works while the menu is closed
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, kOuterWidth, menuHeight);

    addWindowButton<ChatScriptWindow>("chat", QStringLiteral("Chatscripte"),
                                      QStringLiteral("Generieren von Chatscripten"));
    addWindowButton<RadioScriptWindow>("radio", QStringLiteral("Radiomessagescripte"),
                                       QStringLiteral("Generieren von Radiomessagescripten"));
    QPushButton* buy = addWindowButton<BuyScriptWindow>(
        "kauf", QStringLiteral("Kaufscripte"), QStringLiteral("Generieren von Kaufscripten"));
    addWindowButton<NameScriptWindow>(
        "namen", QStringLiteral("Namenswechselscript"),
        QStringLiteral("Generieren eines Scripts zum ändern des Namens im Spiel"));
    addWindowButton<MovementWindow>(
        "bewegen", QStringLiteral("Bewegungsscripts"),
        QStringLiteral("Wechsel gehen - nichtgehen, ducken - nicht ducken; Springen und "
                       "Ducken hintereinander"));
    addWindowButton<OtherScriptWindow>(
        "andere", QStringLiteral("Andere Scripte"),
        QStringLiteral("Generieren von diversen anderen nützlichen Scripten"));
    addWindowButton<EditorWindow>(
        "editieren", QStringLiteral("CFG-Editor"),
        QStringLiteral("Achtung nur für Fortgeschrittene! Direktes Editieren der Config.cfg "
                       "und Autoexec.cfg"));
    QPushButton* end =
        addButton("ende", QStringLiteral("Ende"), QStringLiteral("Programm vollständig beenden"));
    connect(end, &QPushButton::clicked, this, &MainWindow::endRun);
    ButtonRoles::install(*this, buy, end);

    const int left = (kOuterWidth - kButtonWidth) / 2;
    const auto buttons = findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(left, menuHeight + i * kButtonHeight, kButtonWidth, kButtonHeight);
    }
    setFixedSize(kOuterWidth, menuHeight + kButtonCount * kButtonHeight + twips(60));
    move(twips(45), twips(615));
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption,
                                   const QString& tooltip) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tooltip);
    return button;
}

template <class Window>
QPushButton* MainWindow::addWindowButton(const char* name, const QString& caption,
                                         const QString& tooltip) {
    QPushButton* button = addButton(name, caption, tooltip);
    connect(button, &QPushButton::clicked, this, [this] { m_windows.show<Window>(); });
    return button;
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
