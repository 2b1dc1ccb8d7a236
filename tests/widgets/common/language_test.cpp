/*
 * Checks the English translation and the live language switch across the program's windows. Each
 * table row names a way to open a window through a WindowFixture, the English window caption, and
 * controls found by object name with their expected text and, when given, tooltip. shownText picks
 * the property that holds the visible text. The LanguageSwitch tests call switchTo and end in
 * German. Further tests cover translated messages with inserted parts, the saved notice, and how
 * the menu stores the choice in a file and an environment variable.
 */
#include "app/about_window.h"
#include "app/main_window.h"
#include "core/scripts/messages.h"
#include "gui/common/key_box.h"
#include "gui/common/language_switch.h"
#include "gui/common/message_text.h"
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

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <functional>

namespace velmorax {
namespace {

using namespace test;

// The text a control shows: a button's or label's caption, a frame's title, a menu action's text.
QString shownText(const QObject& control) {
    // A QGroupBox shows its title rather than a text property, and so does a QMenu; both are tried
    // before the generic property.
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title();
    }
    if (const auto* menu = qobject_cast<const QMenu*>(&control)) {
        return menu->title();
    }
    // Buttons, labels, line edits and actions have a text property; an object without one yields
    // an empty string, because an invalid QVariant converts to empty.
    return control.property("text").toString();
}

struct Shown {
    const char* name; // object name
    const char* text;
    // Left null when the tooltip isn't checked; expectShown then skips it.
    const char* tooltip = nullptr; // checked when given
};

struct WindowInEnglish {
    const char* name;
    // Returns the window to check, either shown through the fixture's window set or built directly
    // with the fixture's owner as parent.
    std::function<QWidget*(WindowFixture&)> open;
    const char* caption;
    std::vector<Shown> controls;
};

void expectShown(const QWidget& window, const std::vector<Shown>& controls) {
    for (const Shown& shown : controls) {
        // Searches every descendant by object name. A failed ASSERT returns only from expectShown,
        // so the caller's loop goes on with the next row.
        const auto* control = window.findChild<QObject*>(QLatin1String(shown.name));
        ASSERT_NE(control, nullptr) << shown.name;
        EXPECT_EQ(shownText(*control), QString::fromUtf8(shown.text)) << shown.name;
        if (shown.tooltip != nullptr) {
            EXPECT_EQ(control->property("toolTip").toString(), QString::fromUtf8(shown.tooltip))
                << shown.name;
        }
    }
}

template <class Window> std::function<QWidget*(WindowFixture&)> shownBySet() {
    // The lambda is called later, inside the fresh fixture made for each row.
    return [](WindowFixture& fixture) { return fixture.windows.show<Window>(); };
}

TEST(WindowsInEnglish, captionsButtonsAndLabelsReadEnglish) {
    const InLanguage english(Language::English);
    // The search and directory rows capture drives by reference, so it must outlive the loop
    // below.
    FixedDriveList drives;
    const WindowInEnglish windows[] = {
        {"movement",
         shownBySet<MovementWindow>(),
         "Movement scripts",
         {{"tastenbelegung", "Bind key"},
          {"ok", "OK", "Finish the script"},
          {"abbruch", "Cancel"},
          {"togglewalk", "Walk on/off (toggle walk)"},
          {"Text1", "none"}}},
        {"name cycle",
         shownBySet<NameScriptWindow>(),
         "Name cycle",
         {{"Option3", "3 names"},
          {"Frame1", "Key for ..."},
          {"Label1", "Switch"},
          {"Label2", "Apply"},
          {"taste1", "Choose key", "Click to open the key window"},
          {"abbruch", "Cancel"}}},
        {"volume",
         shownBySet<VolumeWindow>(),
         "Game volume",
         {{"Label1", "louder"}, {"Label2", "quieter"}, {"cmd_abbruch", "Cancel"}}},
        {"chat",
         shownBySet<ChatScriptWindow>(),
         "Chat scripts",
         {{"Label1", "Chat line"}, {"alle", "All"}, {"Frame1", "Message goes to"}}},
        {"radio",
         shownBySet<RadioScriptWindow>(),
         "Radio messages",
         {{"Label1", "Radio commands"}, {"tastenbelegung", "Bind key"}, {"abbruch", "Cancel"}}},
        {"buy",
         shownBySet<BuyScriptWindow>(),
         "Buy scripts",
         {{"gewehre", "Primary weapons"},
          {"pistolen", "Pistols"},
          {"kein1", "None"},
          {"kalashni", "AK-47 (T)"},
          {"m4a1", "M4A1 (CT)"},
          {"westehelm", "Kevlar + helmet (or just Kevlar)"},
          {"defuse", "Defuse kit (CT)"},
          {"beideteams", "Also buy the other team's counterpart"},
          {"Gesamt", "Total: $0"}}},
        {"other",
         shownBySet<OtherScriptWindow>(),
         "Other scripts",
         {{"munition", "Buy full ammo", "Set up a key that buys full ammo"},
          {"messer", "Draw knife"},
          {"volume", "Volume control"}}},
        {"editor",
         shownBySet<EditorWindow>(),
         "Ravizevuda - autoexec.cfg",
         {{"datei", "File"}, {"speichern", "Save"}, {"mnu_taste", "Insert key"}}},
        {"about",
         shownBySet<AboutWindow>(),
         "",
         {{"lblCopyright", "© 2026 The Velmorax developers"}}},
        {"key",
         [](WindowFixture& f) { return new KeyWindow(f.state, f.prompts, &f.owner); },
         "Press a key",
         {{"Label1", "Now press the key you want to bind! To bind a mouse button, click this "
                     "window with that button."}}},
        {"search",
         [&drives](WindowFixture& f) {
             // These windows are constructed directly with the fixture's owner as parent, not
             // through the window set.
             return new SearchWindow(f.state, f.prompts, drives, &f.owner);
         },
         "Searching for the cstrike folder...",
         {{"Label1", "Now searching this drive"}}},
        {"directory",
         [&drives](WindowFixture& f) { return new DirectoryWindow(f.state, drives, &f.owner); },
         "Find the CS folder",
         {{"Datei", "Find the config.cfg file in your Counter-Strike folder"},
          {"OK", "OK"},
          {"Abbruch", "Cancel"}}},
        {"key map",
         shownBySet<KeyMapWindow>(),
         "Key map",
         {{"usBeschriftung", "US labels", "Label the keys as a US keyboard labels them"},
          {"bildSpeichern", "Save as image…"},
          {"drucken", "Print…"},
          {"befundeTitel", "Findings:"},
          {"bindEntfernen", "Remove bind", "Remove this key’s lines from config.cfg"},
          {"scriptFuerTaste", "Script for this key…"},
          {"scriptKauf", "Buy script…"},
          {"taste", "No key selected"}}},
        {"install choice",
         [](WindowFixture& f) {
             return new InstallChoiceWindow(f.state, {"/a/cstrike/", "/b/cstrike/"}, &f.owner);
         },
         "Several game folders found",
         {{"Label1", "Which Counter-Strike folder do you want to use?"}, {"Abbruch", "Cancel"}}},
    };
    // SCOPED_TRACE adds the row's name to each failure, and a new fixture per row keeps the
    // windows of different rows apart.
    for (const WindowInEnglish& row : windows) {
        SCOPED_TRACE(row.name);
        WindowFixture fixture;
        const QWidget* window = row.open(fixture);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption));
        expectShown(*window, row.controls);
    }
}

TEST(WindowsInEnglish, mainWindowButtonsAndMenus) {
    const InLanguage english(Language::English);
    WindowFixture fixture;
    MainWindow window(fixture.state, fixture.prompts, fixture.launcher, fixture.keyCapture,
                      fixture.runningGame);
    // The language entries Deutsch and English keep their own names in either language.
    expectShown(window, {{"chat", "Chat scripts", "Generate chat scripts"},
                         {"radio", "Radio messages"},
                         {"kauf", "Buy scripts"},
                         {"namen", "Name cycle"},
                         {"bewegen", "Movement scripts"},
                         {"andere", "Other scripts"},
                         {"editieren", "CFG editor"},
                         {"ende", "Quit", "Quit the program"},
                         {"ueber", "About"},
                         {"extras", "Tools"},
                         {"sprache", "Language"},
                         {"deutsch", "Deutsch"},
                         {"english", "English"}});
}

TEST(WindowsInEnglish, coreMessagesAreTranslatedWithTheirParts) {
    const InLanguage english(Language::English);
    // The Message holds German text and title; messageText and messageTitle produce the English
    // version when it is shown.
    const Message fixed{"Wollen sie wirklich das Skript generieren?", "Skript fertigstellen?",
                        Buttons::YesNo, Icon::Question};
    EXPECT_EQ(messageText(fixed), QStringLiteral("Do you really want to generate the script?"));
    EXPECT_EQ(messageTitle(fixed), QStringLiteral("Finish the script?"));
    // The %1 template is translated, and the path stays exactly as given inside the English
    // sentence.
    const Message withPath =
        withParts({"Konnte Datei %1 nicht schreiben!", "Fehler beim Schreiben einer Datei",
                   Buttons::Ok, Icon::Error},
                  {"/spiel/cstrike/config.cfg"});
    EXPECT_EQ(messageText(withPath),
              QStringLiteral("Could not write the file /spiel/cstrike/config.cfg!"));
    EXPECT_EQ(messageTitle(withPath), QStringLiteral("Error writing a file"));
    // A text the translation does not know stays as the core wrote it.
    EXPECT_EQ(messageText({"Taste F5", ""}), QStringLiteral("Taste F5"));
}

TEST(WindowsInEnglish, theSavedNoticeReadsEnglish) {
    const InLanguage english(Language::English);
    TempDir game;
    WindowFixture fixture;
    fixture.state.gameDir = game.dirText();
    // An empty config.cfg gives the movement script a file to append to.
    game.write("config.cfg", "");
    MovementWindow* window = fixture.windows.show<MovementWindow>();
    child<QLineEdit>(*window, "Text1")->setText(QStringLiteral("F"));
    click(*window, "toggleduck");
    // Generating asks for confirmation first; the Yes queued here lets the window write and then
    // show the notice.
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    click(*window, "ok");
    EXPECT_EQ(child<QLabel>(*window, "gespeichert")->text(),
              QStringLiteral("Saved: F → ducking (config.cfg)"));
    // After saving, the key box returns to its empty text, which reads none in English.
    EXPECT_EQ(child<QLineEdit>(*window, "Text1")->text(), QStringLiteral("none"));
}

TEST(LanguageSwitch, anOpenWindowFollowsAtOnceAndKeepsWhatWasEntered) {
    WindowFixture fixture;
    NameScriptWindow* window = fixture.windows.show<NameScriptWindow>();
    // Values entered before the switch must survive it, while only the fixed texts are
    // retranslated.
    child<QLineEdit>(*window, "name1")->setText(QStringLiteral("Alpha"));
    child<QLineEdit>(*window, "wechsel")->setText(QStringLiteral("F5"));
    click(*window, "Option4");
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Namenswechselscript"));
    // ausfuehren holds no key yet, which reads nichts in German.
    ASSERT_EQ(child<QLineEdit>(*window, "ausfuehren")->text(), QStringLiteral("nichts"));

    switchTo(Language::English);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Name cycle"));
    expectShown(*window, {{"Option2", "2 names"}, {"Label2", "Apply"}, {"abbruch", "Cancel"}});
    EXPECT_EQ(child<QLineEdit>(*window, "ausfuehren")->text(), QStringLiteral("none"));
    // keyBoxText gives the stored value, which stays nichts while the box shows none: only the
    // display is translated.
    EXPECT_EQ(keyBoxText(*child<QLineEdit>(*window, "ausfuehren")), "nichts");
    EXPECT_EQ(child<QLineEdit>(*window, "wechsel")->text(), QStringLiteral("F5"));
    EXPECT_EQ(child<QLineEdit>(*window, "name1")->text(), QStringLiteral("Alpha"));
    EXPECT_TRUE(child<QRadioButton>(*window, "Option4")->isChecked());

    switchTo(Language::German);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Namenswechselscript"));
    expectShown(*window,
                {{"Option2", "2 Namen"}, {"Label2", "ausführen"}, {"abbruch", "Abbrechen"}});
    EXPECT_EQ(child<QLineEdit>(*window, "ausfuehren")->text(), QStringLiteral("nichts"));
}

TEST(LanguageSwitch, theMenuSwitchesTheMainWindowAndStoresTheChoice) {
    TempDir work;
    WindowFixture fixture;
    fixture.state.workingDir = work.dirText();
    MainWindow window(fixture.state, fixture.prompts, fixture.launcher, fixture.keyCapture,
                      fixture.runningGame);
    ASSERT_TRUE(window.findChild<QAction*>(QStringLiteral("deutsch"))->isChecked());

    window.findChild<QAction*>(QStringLiteral("english"))->trigger();
    // The switch is delivered through posted LanguageChange events; sending them now lets the
    // window retranslate before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(fixture.state.language, Language::English);
    // The choice is stored as a two-letter code with a CRLF line end in the working directory.
    EXPECT_EQ(work.read("velmorax-sprache.cfg"), "en\r\n");
    EXPECT_EQ(qgetenv(kLanguageVariable), "en") << "the helper programs it starts learn it";
    expectShown(window, {{"bewegen", "Movement scripts"}, {"extras", "Tools"}});
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("english"))->isChecked());

    window.findChild<QAction*>(QStringLiteral("deutsch"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(fixture.state.language, Language::German);
    EXPECT_EQ(work.read("velmorax-sprache.cfg"), "de\r\n");
    EXPECT_EQ(qgetenv(kLanguageVariable), "de");
    expectShown(window, {{"bewegen", "Bewegungsscripts"}, {"extras", "Extras"}});
}

TEST(LanguageSwitch, aChoiceThatCannotBeStoredIsTold) {
    WindowFixture fixture;
    // A working directory that doesn't exist makes storing the choice fail.
    fixture.state.workingDir = "/nonexistent-velmorax-dir/";
    MainWindow window(fixture.state, fixture.prompts, fixture.launcher, fixture.keyCapture,
                      fixture.runningGame);
    // Queued before the trigger, because the warning is raised from inside the menu action.
    fixture.prompts.expect({"Die Sprache konnte nicht gespeichert werden. Sie gilt nur, bis das "
                            "Programm beendet wird.",
                            "Sprache", Buttons::Ok, Icon::Warning});
    window.findChild<QAction*>(QStringLiteral("english"))->trigger();
    EXPECT_EQ(fixture.state.language, Language::English) << "the switch holds for this run";
    // Switches back to German so later tests in the same process start from it.
    switchTo(Language::German);
}

} // namespace
} // namespace velmorax
