#include "gui/common/desktop_look.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program starts: Qt's own texts in German, the icon and the focus frame.
    velmorax::installQtTranslation(QStringLiteral("de"));
    velmorax::applyDesktopLook();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
