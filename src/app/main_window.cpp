#include "app/main_window.h"

#include "app/about_window.h"
#include "app/startup.h"
#include "editor/editor_window.h"
#include "generators/buy_script_window.h"
#include "generators/chat_script_window.h"
#include "generators/other_script_window.h"
#include "generators/radio_script_window.h"
#include "platform/app_identity.h"
#include "scripts/movement_window.h"
#include "scripts/name_script_window.h"
#include "ui/button_roles.h"
#include "ui/language.h"
#include "ui/qt_text.h"
#include "ui/window_style.h"

#include <QActionGroup>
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

} // namespace

MainWindow::MainWindow(RunState& state, Prompts& prompts, Launcher& launcher,
                       KeyCapture& keyCapture)
    : m_prompts(prompts)
    , m_windows({state, prompts, launcher, keyCapture, m_windows}, this) {
    setObjectName(QStringLiteral("start"));
    setWindowTitle(toQString(kAppTitle));
    // The captions have to fit the narrow column, as they did in the small system font.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    applyWindowFrame(*this, {.closeButton = false, .inTaskbar = true});

    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    m_about = menuBar->addAction(QString());
    m_about->setObjectName(QStringLiteral("ueber"));
    connect(m_about, &QAction::triggered, this, [this] { m_windows.show<AboutWindow>(); });
    m_extras = menuBar->addMenu(QString());
    m_extras->setObjectName(QStringLiteral("extras"));
    addLanguageMenu();

    addWindowButton<ChatScriptWindow>("chat");
    addWindowButton<RadioScriptWindow>("radio");
    QPushButton* buy = addWindowButton<BuyScriptWindow>("kauf");
    addWindowButton<NameScriptWindow>("namen");
    addWindowButton<MovementWindow>("bewegen");
    addWindowButton<OtherScriptWindow>("andere");
    addWindowButton<EditorWindow>("editieren");
    QPushButton* end = addButton("ende");
    connect(end, &QPushButton::clicked, this, &MainWindow::endRun);
    ButtonRoles::install(*this, buy, end);
    retranslate();

    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, kOuterWidth, menuHeight);

    const int left = (kOuterWidth - kButtonWidth) / 2;
    const auto buttons = findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(left, menuHeight + i * kButtonHeight, kButtonWidth, kButtonHeight);
    }
    setFixedSize(kOuterWidth, menuHeight + kButtonCount * kButtonHeight + twips(60));
    move(twips(45), twips(615));
}

void MainWindow::addLanguageMenu() {
    m_languageMenu = m_extras->addMenu(QString());
    m_languageMenu->setObjectName(QStringLiteral("sprache"));
    auto* group = new QActionGroup(m_languageMenu);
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
        QAction* action = m_languageMenu->addAction(choice.caption);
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

void MainWindow::retranslate() {
    m_about->setText(tr("Über"));
    m_extras->setTitle(tr("Extras"));
    m_languageMenu->setTitle(tr("Sprache"));
    setButtonTexts("chat", tr("Chatscripte"), tr("Generieren von Chatscripten"));
    setButtonTexts("radio", tr("Radiomessagescripte"), tr("Generieren von Radiomessagescripten"));
    setButtonTexts("kauf", tr("Kaufscripte"), tr("Generieren von Kaufscripten"));
    setButtonTexts("namen", tr("Namenswechselscript"),
                   tr("Generieren eines Scripts zum ändern des Namens im Spiel"));
    setButtonTexts("bewegen", tr("Bewegungsscripts"),
                   tr("Wechsel gehen - nichtgehen, ducken - nicht ducken; Springen und Ducken "
                      "hintereinander"));
    setButtonTexts("andere", tr("Andere Scripte"),
                   tr("Generieren von diversen anderen nützlichen Scripten"));
    setButtonTexts("editieren", tr("CFG-Editor"),
                   tr("Achtung nur für Fortgeschrittene! Direktes Editieren der Config.cfg und "
                      "Autoexec.cfg"));
    setButtonTexts("ende", tr("Ende"), tr("Programm vollständig beenden"));
}

void MainWindow::setButtonTexts(const char* name, const QString& caption, const QString& tooltip) {
    auto* button = findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    button->setText(caption);
    button->setToolTip(tooltip);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

QPushButton* MainWindow::addButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    return button;
}

template <class Window> QPushButton* MainWindow::addWindowButton(const char* name) {
    QPushButton* button = addButton(name);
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
