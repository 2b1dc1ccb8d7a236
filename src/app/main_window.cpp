#include "app/main_window.h"

#include "app/about_window.h"
#include "app/startup.h"
#include "config/key_map_window.h"
#include "editor/editor_window.h"
#include "generators/buy_script_window.h"
#include "generators/chat_script_window.h"
#include "generators/other_script_window.h"
#include "generators/radio_script_window.h"
#include "history/undo_action.h"
#include "platform/app_identity.h"
#include "scripts/movement_window.h"
#include "scripts/name_script_window.h"
#include "ui/button_roles.h"
#include "ui/qt_text.h"
#include "ui/window_parts.h"
#include "ui/window_style.h"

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

MainWindow::MainWindow(RunState& state, Prompts& prompts, Launcher& launcher,
                       KeyCapture& keyCapture, RunningGame& runningGame)
    : m_prompts(prompts)
    , m_windows({state, prompts, launcher, keyCapture, runningGame, m_windows}, this) {
    setObjectName(QStringLiteral("start"));
    setWindowTitle(toQString(kAppTitle));
    applyWindowFrame(*this, {.closeButton = false, .inTaskbar = true});
    // A column of buttons below the menu bar; it grows with the captions and the font, and is
    // never smaller than the window's original size.
    m_column = new QVBoxLayout(this);
    const int side = (kOuterWidth - kButtonWidth) / 2;
    m_column->setContentsMargins(side, 0, side, side);
    m_column->setSpacing(0);

    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    QAction* about = menuBar->addAction(QStringLiteral("Über"));
    about->setObjectName(QStringLiteral("ueber"));
    connect(about, &QAction::triggered, this, [this] { m_windows.show<AboutWindow>(); });
    new HistoryMenu(*menuBar, m_windows, *this);
    QAction* keyMap = extrasMenu(*menuBar)->addAction(QStringLiteral("Tastaturbelegung…"));
    keyMap->setObjectName(QStringLiteral("tastaturbelegungOeffnen"));
    keyMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(keyMap, &QAction::triggered, this, [this] { m_windows.show<KeyMapWindow>(); });
    addAction(keyMap); // Ctrl+K works while the menu is closed
    m_column->setMenuBar(menuBar);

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
}

void MainWindow::showEvent(QShowEvent* event) {
    // The menu bar and the buttons know their sizes for certain once they are polished.
    fixSize();
    QWidget::showEvent(event);
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption,
                                   const QString& tooltip) {
    QPushButton* button = makeButton(this, name, caption, tooltip);
    button->setMinimumSize(kButtonWidth, kButtonHeight);
    // The buttons stand edge to edge, as in the original column, without overlapping.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_column->addWidget(button);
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
