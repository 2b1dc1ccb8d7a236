/*
 * Draws a keyboard and mouse picture in which each cap is filled with the colour of its key's
 * status from the model, gets a thick dark outline when it holds the selected key, and gets a red
 * badge when it has findings; a legend runs below. frameFor turns the layout, measured in key
 * widths, into pixels for the widget, and painting, capAt and keyRect all use the same frame from
 * rect(), so hits and tooltips land on what was drawn. A release over a bindable cap selects the
 * model's key for it and emits keyClicked, and a tooltip shows keySummaryText for the cap under
 * the pointer. setModel, setUsLabels and selectKey only store a value and repaint.
 */
#include "config/keyboard_view.h"

#include "config/game_key_names.h"
#include "config/key_map_text.h"
#include "ui/qt_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace velmorax {

namespace {

constexpr double kGap = 0.08;         // between two keys, in key widths
constexpr double kLegendHeight = 0.9; // below the keyboard, in key widths
constexpr double kMargin = 0.25;

struct LegendEntry {
    KeyStatus status;
    const char* text;
};

// Drawn left to right in this order; the texts are only marked here, and paintLegend translates
// them with tr each time it paints.
constexpr LegendEntry kLegend[] = {
    {KeyStatus::Velmorax, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "von Velmorax belegt")},
    {KeyStatus::Other, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "anders belegt")},
    {KeyStatus::Free, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "frei")},
    {KeyStatus::Unbindable, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "im Spiel nicht belegbar")},
};

const QColor kFindingColour(211, 47, 47);
const QColor kSelectedColour(25, 25, 25);

// Keyboard caps come first, then mouse caps, so capAt and keyRect report a keyboard cap over a
// mouse cap that holds the same point or key.
template <class Visit> void forEachCap(Visit visit) {
    for (const auto caps : {keyboardCaps(), mouseCaps()}) {
        for (const KeyCap& cap : caps) {
            visit(cap);
        }
    }
}

// Names are compared after gameKey, and a cap also matches by its otherName; an empty selection or
// a cap without a game name never matches, so unbindable caps are never drawn as selected.
bool capHasKey(const KeyCap& cap, const QString& gameName) {
    if (gameName.isEmpty() || cap.gameName.empty()) {
        return false;
    }
    const std::string key = gameKey(toStdString(gameName));
    return gameKey(cap.gameName) == key ||
           (!cap.otherName.empty() && gameKey(cap.otherName) == key);
}

// 30 % of a key width, at least 6 px: a unit of 40 px gives 12 px, and a unit of 15 px gives 6 px.
QFont labelFont(double unit) {
    QFont font;
    font.setPixelSize(std::max(6, static_cast<int>(unit * 0.3)));
    return font;
}

} // namespace

KeyboardView::KeyboardView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("tastatur"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeyboardView::setModel(const ConfigModel* model) {
    m_model = model;
    update();
}

void KeyboardView::setUsLabels(bool us) {
    m_usLabels = us;
    update();
}

void KeyboardView::selectKey(const QString& gameName) {
    m_selected = gameName;
    update();
}

QColor KeyboardView::statusColour(KeyStatus status) {
    switch (status) {
    case KeyStatus::Velmorax:
        return {129, 199, 132};
    case KeyStatus::Other:
        return {144, 202, 249};
    case KeyStatus::Free:
        return {245, 245, 245};
    case KeyStatus::Unbindable:
        return {189, 189, 189};
    }
    // Reached only for a value outside the four cases.
    return Qt::white;
}

QSize KeyboardView::sizeHint() const {
    return {920, 260};
}

QSize KeyboardView::minimumSizeHint() const {
    return {480, 140};
}

// The unit is the smaller of the two ratios, so the whole picture, margins and legend included,
// fits inside the area with its proportions kept and is centred along the other axis; the origin
// is the layout's top-left corner, one margin inside that centred box.
KeyboardView::Frame KeyboardView::frameFor(const QRect& area) {
    const double width = kLayoutWidth + 2 * kMargin;
    const double height = kLayoutHeight + 2 * kMargin + kLegendHeight;
    const double unit = std::min(area.width() / width, area.height() / height);
    const QPointF origin(area.left() + (area.width() - unit * width) / 2 + unit * kMargin,
                         area.top() + (area.height() - unit * height) / 2 + unit * kMargin);
    return {unit, origin};
}

QRectF KeyboardView::capRect(const KeyCap& cap, const Frame& frame) const {
    return {frame.origin.x() + (cap.x + kGap / 2) * frame.unit,
            frame.origin.y() + (cap.y + kGap / 2) * frame.unit, (cap.w - kGap) * frame.unit,
            (cap.h - kGap) * frame.unit};
}

void KeyboardView::paintCap(QPainter& painter, const KeyCap& cap, const Frame& frame) const {
    const QRectF rect = capRect(cap, frame);
    // Without a model the default KeyInfo is used, so the cap has no findings and gets the default
    // status.
    const KeyInfo info = m_model != nullptr ? keyInfo(*m_model, cap) : KeyInfo{};
    const bool selected = capHasKey(cap, m_selected);
    painter.setPen(QPen(selected ? kSelectedColour : QColor(117, 117, 117), selected ? 3.0 : 1.0));
    // A cap without a game name is grey whatever the model says.
    painter.setBrush(statusColour(cap.gameName.empty() ? KeyStatus::Unbindable : info.status));
    painter.drawRoundedRect(rect, frame.unit * 0.1, frame.unit * 0.1);

    const std::string_view label =
        m_usLabels && !cap.usLabel.empty() ? cap.usLabel : cap.germanLabel;
    // The label in the largest size that fits the cap on one line; the width of a text grows
    // with its size, so one measure at the full size gives the size that fits.
    const QString text = tr(std::string(label).c_str()); // words read in the UI's language
    // Leaves 2 px on the left and right and 1 px at the top and bottom between the outline and the
    // text.
    const QRectF inner = rect.adjusted(2, 1, -2, -1);
    QFont font = labelFont(frame.unit);
    const double full = QFontMetricsF(font).horizontalAdvance(text);
    if (full > inner.width()) {
        // A few sizes only: each new size costs the font engine a new set of glyphs.
        const int fitting = static_cast<int>(font.pixelSize() * inner.width() / full);
        const int largest = font.pixelSize();
        const int step = fitting >= largest * 3 / 4 ? largest * 3 / 4 : largest / 2;
        font.setPixelSize(std::max(6, std::min(step, fitting)));
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(inner, Qt::AlignCenter, text);

    // A red disc in the cap's top-right corner, with a radius of 13 % of a key width and a bold
    // white "!" centred in it.
    if (!info.findings.empty()) {
        const double r = frame.unit * 0.13;
        const QPointF centre(rect.right() - r - 1, rect.top() + r + 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFindingColour);
        painter.drawEllipse(centre, r, r);
        font.setPixelSize(std::max(6, static_cast<int>(r * 1.6)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                         QStringLiteral("!"));
    }
}

// The row sits 0.35 key widths below the bottom of the layout, inside the legend band that
// frameFor reserves; each entry moves x on by two box widths plus its text's width, so the row is
// not wrapped and can run past a narrow widget.
void KeyboardView::paintLegend(QPainter& painter, const QRect& area, const Frame& frame) const {
    QFont font = painter.font();
    font.setPixelSize(std::max(8, static_cast<int>(frame.unit * 0.3)));
    font.setBold(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double x = frame.origin.x();
    const double y = frame.origin.y() + (kLayoutHeight + 0.35) * frame.unit;
    const double box = frame.unit * 0.4;
    const auto entry = [&](const QColor& colour, bool round, const QString& text) {
        painter.setPen(QColor(117, 117, 117));
        painter.setBrush(colour);
        const QRectF mark(x, y, box, box);
        // Only the findings entry is round, to match the badge drawn on caps.
        round ? painter.drawEllipse(mark) : painter.drawRect(mark);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + box * 1.3, y + box * 0.8), text);
        x += box * 2 + metrics.horizontalAdvance(text);
    };
    for (const LegendEntry& row : kLegend) {
        entry(statusColour(row.status), false, tr(row.text));
    }
    entry(kFindingColour, true, tr("Auffälligkeit"));
    Q_UNUSED(area);
}

// The mouse body is drawn first so the mouse caps paint over it; the legend comes last.
void KeyboardView::paintPicture(QPainter& painter, const QRect& area) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame frame = frameFor(area);
    const KeyCap body = mouseBody();
    painter.setPen(QPen(QColor(117, 117, 117), 1.0));
    painter.setBrush(QColor(224, 224, 224));
    painter.drawRoundedRect(QRectF(frame.origin.x() + body.x * frame.unit,
                                   frame.origin.y() + body.y * frame.unit, body.w * frame.unit,
                                   body.h * frame.unit),
                            frame.unit * 1.2, frame.unit * 1.2);
    forEachCap([&](const KeyCap& cap) { paintCap(painter, cap, frame); });
    paintLegend(painter, area, frame);
}

void KeyboardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPicture(painter, rect());
}

// The frame is built from rect(), as paintEvent does, so a point matches the cap drawn there; a
// point in a gap between caps gives nullptr, and the first cap in forEachCap order wins.
const KeyCap* KeyboardView::capAt(QPoint point) const {
    const Frame frame = frameFor(rect());
    const KeyCap* found = nullptr;
    forEachCap([&](const KeyCap& cap) {
        if (found == nullptr && capRect(cap, frame).contains(point)) {
            found = &cap;
        }
    });
    return found;
}

// Returns an empty QRect when no cap holds the key; otherwise the first matching cap's drawn
// rectangle, rounded to whole pixels.
QRect KeyboardView::keyRect(const QString& gameName) const {
    const Frame frame = frameFor(rect());
    QRect found;
    forEachCap([&](const KeyCap& cap) {
        if (found.isEmpty() && capHasKey(cap, gameName)) {
            found = capRect(cap, frame).toRect();
        }
    });
    return found;
}

// Any button's release counts; caps without a game name and clicks made before a model is set are
// ignored. The key taken from keyInfo, not the cap's own name, is both selected and emitted.
void KeyboardView::mouseReleaseEvent(QMouseEvent* event) {
    const KeyCap* cap = capAt(event->position().toPoint());
    if (cap != nullptr && !cap->gameName.empty() && m_model != nullptr) {
        const KeyInfo info = keyInfo(*m_model, *cap);
        selectKey(toQString(info.key));
        emit keyClicked(toQString(info.key));
    }
}

bool KeyboardView::event(QEvent* event) {
    // Tooltip events return true in both branches, so QWidget never handles them; a point off
    // every cap, or a missing model, hides any shown tooltip.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const KeyCap* cap = capAt(help->pos());
        if (cap != nullptr && m_model != nullptr) {
            QToolTip::showText(help->globalPos(), keySummaryText(keyInfo(*m_model, *cap)), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    // Legend and cap texts are translated while painting, so a repaint is enough to show a new
    // language.
    if (event->type() == QEvent::LanguageChange) {
        update(); // the legend
    }
    return QWidget::event(event);
}

} // namespace velmorax
