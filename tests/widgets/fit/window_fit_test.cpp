// Every window at several font sizes, in German and in English: no caption is cut, and the
// smallest size a window allows fits the screens players use. The scale factor comes from
// QT_SCALE_FACTOR; ctest runs this program at 1 and at 2.
#include "app/about_window.h"
#include "app/main_window.h"
#include "gui/editor/editor_window.h"
#include "gui/gamedir/directory_window.h"
#include "gui/gamedir/install_choice_window.h"
#include "gui/gamedir/search_window.h"
#include "gui/generators/buy_script_window.h"
#include "gui/generators/chat_script_window.h"
#include "gui/generators/other_script_window.h"
#include "gui/generators/radio_script_window.h"
#include "gui/keymap/key_map_window.h"
#include "gui/keys/key_window.h"
#include "gui/scripts/movement_window.h"
#include "gui/scripts/name_script_window.h"
#include "gui/scripts/volume_window.h"
#include "support/fixed_drive_list.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace velmorax {
namespace {

using namespace test;

// A screen's room for a window, in the program's (logical) pixels: the screen less its taskbar,
// at the desktop's scale.
struct Screen {
    const char* name;
    QSize pixels;
    double scale;
    int taskbar; // in screen pixels
    QSize room() const {
        return {int(pixels.width() / scale), int((pixels.height() - taskbar) / scale)};
    }
};

constexpr Screen kScreens[] = {
    {"1366x768 at 1", {1366, 768}, 1.0, 40},
    {"1920x1080 at 1.5", {1920, 1080}, 1.5, 48},
};

// The window manager's borders and title bar around a window.
const QSize kFrame(2 * 4, 34);

// The width a control's text needs: its advance plus what the style adds around it.
int neededWidth(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QSize text(metrics.horizontalAdvance(button->text()), metrics.height());
        const QStyle::ContentsType type =
            qobject_cast<const QPushButton*>(button)    ? QStyle::CT_PushButton
            : qobject_cast<const QRadioButton*>(button) ? QStyle::CT_RadioButton
                                                        : QStyle::CT_CheckBox;
        return button->style()->sizeFromContents(type, &option, text, button).width();
    }
    const auto& label = static_cast<const QLabel&>(widget);
    int widest = 0;
    for (const QString& line : label.text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest + 2 * label.margin() + label.width() - label.contentsRect().width();
}

// The least width a caption takes in a title bar: its text in a bold font.
int captionWidthOf(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle());
}

// Everything a window needs, with the game folder holding the files the editor opens.
struct WindowWorld {
    WindowFixture fixture;
    FixedDriveList drives;
    TempDir game;
    WindowWorld() {
        fixture.state.gameDir = game.dirText();
        game.write("config.cfg", "bind \"w\" \"+forward\"\r\n");
        game.write("autoexec.cfg", "exec config.cfg\r\n");
        drives.list = {{game.dirText()}};
    }
};

struct WindowKind {
    const char* name;
    std::function<QWidget*(WindowWorld&)> open; // shows the window as the program does
};

template <class Window> WindowKind scriptWindow(const char* name) {
    return {name,
            [](WindowWorld& world) -> QWidget* { return world.fixture.windows.show<Window>(); }};
}

const WindowKind kWindows[] = {
    {"start",
     [](WindowWorld& world) -> QWidget* {
         auto* window =
             new MainWindow(world.fixture.state, world.fixture.prompts, world.fixture.launcher,
                            world.fixture.keyCapture, world.fixture.runningGame);
         window->setAttribute(Qt::WA_DeleteOnClose);
         window->setWindowTitle(QStringLiteral("Velmorax V2.9.6"));
         window->show();
         return window;
     }},
    scriptWindow<AboutWindow>("splashscreen"),
    scriptWindow<ChatScriptWindow>("chatscripte"),
    scriptWindow<RadioScriptWindow>("radioscripte"),
    scriptWindow<BuyScriptWindow>("kaufscripte"),
    scriptWindow<OtherScriptWindow>("anderescripte"),
    scriptWindow<VolumeWindow>("vol"),
    scriptWindow<MovementWindow>("bewegungen"),
    scriptWindow<NameScriptWindow>("namensscript"),
    scriptWindow<EditorWindow>("editor"),
    scriptWindow<KeyMapWindow>("tastaturbelegung"),
    {"taste",
     [](WindowWorld& world) -> QWidget* {
         auto* window = new KeyWindow(world.fixture.state, world.fixture.prompts, nullptr);
         window->setAttribute(Qt::WA_DeleteOnClose);
         window->show();
         return window;
     }},
    {"spielverzeichnisse",
     [](WindowWorld& world) -> QWidget* {
         auto* window = new InstallChoiceWindow(
             world.fixture.state, {world.game.dirText(), world.game.dirText() + "zweite/"},
             nullptr);
         window->setAttribute(Qt::WA_DeleteOnClose);
         window->show();
         return window;
     }},
    {"verzeichnis",
     [](WindowWorld& world) -> QWidget* {
         auto* window = new DirectoryWindow(world.fixture.state, world.drives, nullptr);
         window->setAttribute(Qt::WA_DeleteOnClose);
         window->show();
         return window;
     }},
};

class WindowFit : public testing::TestWithParam<std::tuple<int, Language>> {
protected:
    WindowFit()
        : m_font(QApplication::font())
        , m_language(std::get<Language>(GetParam())) {
        QFont font = m_font;
        font.setPointSize(std::get<int>(GetParam()));
        QApplication::setFont(font);
    }
    ~WindowFit() override { QApplication::setFont(m_font); }

    // Checks the captions of a window that is on the screen.
    static void expectCaptionsWhole(const QWidget& window, const char* name) {
        QList<QWidget*> controls;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)) {
                controls.append(control);
            }
        }
        ASSERT_FALSE(controls.isEmpty()) << name;
        for (const QWidget* control : controls) {
            const auto* label = qobject_cast<const QLabel*>(control);
            if (!control->isVisibleTo(&window) || (label && !label->pixmap().isNull())) {
                continue;
            }
            const std::string what = std::string(name) + "/" + control->objectName().toStdString();
            if (label != nullptr && label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << what;
                continue;
            }
            EXPECT_GE(control->width(), neededWidth(*control)) << what;
        }
    }

    // The smallest size the window system lets the player give the window: its minimum size,
    // which the layout sets unless the window set one by hand.
    static QSize smallestSize(const QWidget& window) {
        return window.minimumSize().isEmpty() ? window.minimumSizeHint() : window.minimumSize();
    }

    static void expectMinimumFitsTheScreens(const QWidget& window, const char* name) {
        const QSize smallest = smallestSize(window) + kFrame;
        for (const Screen& screen : kScreens) {
            EXPECT_LE(smallest.width(), screen.room().width()) << name << " on " << screen.name;
            EXPECT_LE(smallest.height(), screen.room().height()) << name << " on " << screen.name;
        }
    }

private:
    QFont m_font;
    InLanguage m_language;
};

TEST_P(WindowFit, captionsAreWholeAndTheSmallestSizeFitsTheScreen) {
    for (const WindowKind& kind : kWindows) {
        WindowWorld world;
        QPointer<QWidget> window = kind.open(world);
        ASSERT_NE(window, nullptr) << kind.name;
        QApplication::processEvents();
        expectCaptionsWhole(*window, kind.name);
        expectMinimumFitsTheScreens(*window, kind.name);
        EXPECT_GE(window->width(), captionWidthOf(*window)) << kind.name << ": caption cut";
        // Made as small as it allows, the window still shows every caption whole.
        window->resize(smallestSize(*window));
        QApplication::processEvents();
        expectCaptionsWhole(*window, (std::string(kind.name) + " at its smallest").c_str());
        delete window.data();
    }
}

TEST_P(WindowFit, theDriveSearchShowsItsCaptionAndTextsWhole) {
    TempDir drive;
    RunState state;
    ScriptedPrompts prompts;
    FixedDriveList drives;
    drives.list = {{drive.dirText()}};
    prompts.expect({"Ich durchsuche jetzt ihre Laufwerke nach dem Cstrike-Verzeichnis!", "",
                    Buttons::Ok, Icon::None});
    SearchWindow window(state, prompts, drives);
    window.show();
    expectCaptionsWhole(window, "suche");
    expectMinimumFitsTheScreens(window, "suche");
    EXPECT_GE(window.width(), captionWidthOf(window)) << "caption cut";
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowFit,
                         testing::Combine(testing::Values(8, 10, 12),
                                          testing::Values(Language::German, Language::English)),
                         [](const auto& info) {
                             return std::to_string(std::get<int>(info.param)) + "pt" +
                                    std::string(languageCode(std::get<Language>(info.param)));
                         });

} // namespace
} // namespace velmorax
