#include "app/about_window.h"

#include "core/platform/app_identity.h"
#include "gui/common/qt_text.h"
#include "gui/common/ui_text.h"
#include "gui/common/window_set.h"
#include "gui/common/window_style.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmorax {

namespace {

// Sets the text colour through the label's own WindowText palette role, leaving the frame's
// palette and background as they are.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // A click on a text does not close the window, so it must not reach the frame.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// The sizes used are fractional, such as 32.25 and 8.25, hence setPointSizeF.
QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// Paints onto a transparent pixmap so the rounded corners stay see-through; the sky runs as a
// vertical gradient from dark to light blue over the full 147-pixel height.
QPixmap drawLogo() {
    QPixmap pixmap(251, 147);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 147);
    sky.setColorAt(0, QColor(20, 40, 90));
    sky.setColorAt(1, QColor(64, 128, 255));
    painter.setBrush(sky);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 250, 146), 14, 14);

    // A cross-hair over a key cap: a key bound to a script.
    painter.setBrush(QColor(240, 240, 240));
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.drawRoundedRect(QRectF(28, 38, 72, 72), 10, 10);
    painter.setFont(arial(30, true));
    painter.drawText(QRectF(28, 38, 72, 72), Qt::AlignCenter, QStringLiteral("V"));

    // The ring has radius 44 and the four arms run from 14 to 58 pixels off the centre, leaving a
    // gap round the dot; 172 + 58 = 230 and 74 ± 58 = 16 to 132 keep them inside the pixmap.
    const QPointF centre(172, 74);
    painter.setPen(QPen(QColor(255, 220, 60), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 44, 44);
    painter.drawLine(centre + QPointF(-58, 0), centre + QPointF(-14, 0));
    painter.drawLine(centre + QPointF(14, 0), centre + QPointF(58, 0));
    painter.drawLine(centre + QPointF(0, -58), centre + QPointF(0, -14));
    painter.drawLine(centre + QPointF(0, 14), centre + QPointF(0, 58));
    painter.setBrush(QColor(255, 220, 60));
    painter.drawEllipse(centre, 4, 4);
    return pixmap;
}

AboutWindow::AboutWindow(WindowServices&, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("splashscreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    applyWindowFrame(*this, {.closeButton = false, .titleBar = false});
    setWindowTitle(QString());

    const QColor background = palette().color(QPalette::ButtonText);
    const QColor highlight = palette().color(QPalette::Light);
    setAutoFillBackground(true);
    QPalette own = palette();
    own.setColor(QPalette::Window, background);
    setPalette(own);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setAutoFillBackground(true);
    m_frame->setPalette(own);
    m_frame->setGeometry(8, 8, 560, 220);
    // With the logo's filter below, this lets eventFilter close the window on a click on either
    // one.
    m_frame->installEventFilter(this);

    m_logo = new QLabel(m_frame);
    m_logo->setObjectName(QStringLiteral("imgLogo"));
    m_logo->setPixmap(drawLogo());
    m_logo->setGeometry(10, 30, 251, 147);
    m_logo->installEventFilter(this);

    QLabel* product = makeLabel(m_frame, "lblProductName", toQString(kAppTitle), arial(32.25, true),
                                QColor(64, 128, 255));
    product->move(280, 20);
    product->adjustSize();

    QLabel* web = makeLabel(m_frame, "Label1", QStringLiteral("velmorax.example.org"),
                            arial(15.75, false), palette().color(QPalette::Base));
    web->setAttribute(Qt::WA_TranslucentBackground);
    web->setGeometry(280, 95, 270, 30);

    QLabel* version = makeLabel(m_frame, "lblVersion", QString(), arial(12, true), highlight);
    setUiText(*version, "text", [] { return tr("Version %1").arg(toQString(versionNumber())); });
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->adjustSize();
    QLabel* platform = makeLabel(m_frame, "lblPlatform", QString(), arial(15.75, true), highlight);
    setUiText(*platform, "text", [] { return tr("for Windows"); });
    platform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform->adjustSize();
    // The platform label's right edge sits at x 550 inside the 560-wide frame, and the version
    // goes 8 pixels to its left, centred vertically on it; both widths come from adjustSize, so
    // the positions follow the text length.
    platform->move(550 - platform->width(), 150);
    version->move(platform->x() - version->width() - 8,
                  150 + (platform->height() - version->height()) / 2);

    QLabel* copyright =
        makeLabel(m_frame, "lblCopyright", QString(), arial(8.25, false), highlight);
    setUiText(*copyright, "text", [] { return tr("© 2026 Die Velmorax-Entwickler"); });
    copyright->setGeometry(10, 190, 300, 20);

    // The 560 by 220 frame plus its 8-pixel margin on each side: 8 + 560 + 8 = 576 and 8 + 220 + 8
    // = 236.
    setFixedSize(576, 236);
    centreOnScreen(*this);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that produce a character close the window; arrows, function keys and modifiers
    // alone do not.
    if (!event->text().isEmpty()) {
        close();
        return;
    }
    // Keys without text go on to QWidget's default handling.
    QWidget::keyPressEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a button release counts, so pressing alone does not close; returning true consumes the
    // event.
    if ((watched == m_frame || watched == m_logo) && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmorax
