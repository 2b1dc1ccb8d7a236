#include "gui/common/desktop_look.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace velmorax {

namespace {

// Draws the focus frame as a solid band in the highlight colour, wider than the default
// button's outline, so that the control Enter and Space will act on stands out.
class FocusFrameStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            drawFocusBand(*painter, *option, option->rect);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Fusion draws a push button's focus only after keyboard use and only as a thin outline;
    // the band goes on top of the button whenever it has the focus.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus)) {
            drawFocusBand(*painter, *option,
                          subElementRect(SE_PushButtonFocusRect, option, widget));
        }
    }

private:
    static void drawFocusBand(QPainter& painter, const QStyleOption& option, const QRect& rect) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(option.palette.color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
        painter.restore();
    }
};

// The application keeps the loaded translation as a child under this name.
const QString kQtTranslatorName = QStringLiteral("qtTranslation");

} // namespace

bool installQtTranslation(const QString& language) {
    QCoreApplication* app = QCoreApplication::instance();
    delete app->findChild<QTranslator*>(kQtTranslatorName, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(app);
    translator->setObjectName(kQtTranslatorName);
    const QString name = QStringLiteral("qtbase_") + language;
    const QStringList folders{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/velmorax/velmorax.svg"));
}

void applyDesktopLook() {
    QApplication::setWindowIcon(programIcon());
    // The proxy takes the current style (Fusion on most Linux desktops) and is owned by the
    // application from here on.
    QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

} // namespace velmorax
