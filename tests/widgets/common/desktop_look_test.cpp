/*
 * Tests the desktop look helpers. installQtTranslation loads Qt's own translation for a language
 * into the application, so standard widgets such as a line edit's context menu read in that
 * language. programIcon gives the icon that new windows report as theirs.
 */
#include "gui/common/desktop_look.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace velmorax {
namespace {

QStringList entryTexts(QLineEdit& box) {
    // The menu is created fresh for each call and owned by the unique_ptr, so it is deleted once
    // its texts are collected.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    return texts;
}

TEST(QtTranslation, textBoxMenusAndShortcutsAreGerman) {
    ASSERT_TRUE(installQtTranslation(QStringLiteral("de")));
    QLineEdit box(QStringLiteral("Text"));
    const QString menu = entryTexts(box).join(QLatin1Char('|'));
    EXPECT_TRUE(menu.contains(QStringLiteral("Rückgängig"))) << menu.toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("Strg+"))) << menu.toStdString();
    EXPECT_FALSE(menu.contains(QStringLiteral("Undo"))) << menu.toStdString();
    EXPECT_FALSE(menu.contains(QStringLiteral("Ctrl+"))) << menu.toStdString();
}

TEST(QtTranslation, aSecondLoadReplacesTheFirstAndAMissingLanguageIsReported) {
    // A language without a translation returns false, and the menu reads English afterwards, so a
    // failed load also drops the previous translation.
    EXPECT_FALSE(installQtTranslation(QStringLiteral("xx")));
    QLineEdit box;
    EXPECT_TRUE(entryTexts(box).join(QLatin1Char('|')).contains(QStringLiteral("Undo")))
        << "the German translation was removed for the new language";
    ASSERT_TRUE(installQtTranslation(QStringLiteral("de")));
    ASSERT_TRUE(installQtTranslation(QStringLiteral("de")));
    // Two loads of the same language leave one translator in the application, not two.
    EXPECT_EQ(QApplication::instance()->findChildren<QTranslator*>().size(), 1);
}

TEST(DesktopLook, everyWindowHasTheProgramsIcon) {
    EXPECT_FALSE(programIcon().isNull());
    EXPECT_FALSE(programIcon().pixmap(32, 32).isNull()) << "the SVG could not be drawn";
    QWidget window;
    // A new widget with no icon of its own reports the application icon, compared by cache key.
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    EXPECT_FALSE(window.windowIcon().isNull());
}

} // namespace
} // namespace velmorax
