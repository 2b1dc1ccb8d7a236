#include "gui/keymap/cap_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmorax {

namespace {

const QColor kOutlineColour(117, 117, 117);
const QColor kSelectedColour(25, 25, 25);
// Room around a shape's copy for the selected cap's thick outline.
constexpr double kShapeMargin = 2;

QFont capLabelFont(double unit) {
    QFont font;
    font.setPixelSize(std::max(6, static_cast<int>(unit * 0.3)));
    return font;
}

} // namespace

QColor findingColour() {
    return {211, 47, 47};
}

QColor capColour(KeyStatus status) {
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
    return Qt::white;
}

void CapPainter::prepare(std::size_t caps, double unit, bool usLabels) {
    if (unit != m_unit || usLabels != m_usLabels || caps != m_labels.size()) {
        m_labels.assign(caps, std::nullopt);
    }
    if (unit != m_unit) {
        m_shapes.clear();
    }
    m_unit = unit;
    m_usLabels = usLabels;
}

const CapPainter::Label& CapPainter::labelOf(std::size_t index, std::string_view text,
                                             const QSizeF& size) {
    std::optional<Label>& slot = m_labels[index];
    if (slot) {
        return *slot;
    }
    Label& label = slot.emplace(Label{capLabelFont(m_unit), QStaticText(m_labelText(text)), {}});
    label.text.setTextFormat(Qt::PlainText);
    label.text.prepare(QTransform(), label.font);
    // The label in the largest size that fits the cap on one line, inside a margin of 2 by 1;
    // the width of a text grows with its size, so one measure at the full size gives the size
    // that fits.
    const QSizeF room = size - QSizeF(4, 2);
    const double full = label.text.size().width();
    if (full > room.width()) {
        // A few sizes only: each new size costs the font engine a new set of glyphs.
        const int largest = label.font.pixelSize();
        const int fitting = static_cast<int>(largest * room.width() / full);
        const int step = fitting >= largest * 3 / 4 ? largest * 3 / 4 : largest / 2;
        const int smaller = std::max(6, std::min(step, fitting));
        if (smaller != largest) {
            label.font.setPixelSize(smaller);
            label.text.prepare(QTransform(), label.font);
        }
        // Hinting makes small text relatively wider, so the proportional size can still be a
        // little too wide: go down pixel by pixel until it fits.
        while (label.text.size().width() > room.width() && label.font.pixelSize() > 6) {
            label.font.setPixelSize(label.font.pixelSize() - 1);
            label.text.prepare(QTransform(), label.font);
        }
    }
    // Centred on the line height, as drawText() centres a line.
    const QFontMetricsF metrics(label.font);
    label.offset = QPointF(2 + (room.width() - label.text.size().width()) / 2,
                           1 + (room.height() - metrics.ascent() - metrics.descent()) / 2);
    return label;
}

void CapPainter::paintShape(QPainter& painter, const QRectF& rect, const CapLook& look) const {
    painter.setPen(
        QPen(look.selected ? kSelectedColour : kOutlineColour, look.selected ? 3.0 : 1.0));
    painter.setBrush(capColour(look.status));
    painter.drawRoundedRect(rect, m_unit * 0.1, m_unit * 0.1);
}

const QPixmap& CapPainter::shapeImage(const QSizeF& size, const CapLook& look, qreal ratio) {
    if (ratio != m_shapeRatio) {
        m_shapes.clear();
        m_shapeRatio = ratio;
    }
    const auto key = std::make_tuple(size.width(), size.height(), look.status, look.selected);
    if (const auto found = m_shapes.find(key); found != m_shapes.end()) {
        return found->second;
    }
    const QSizeF outer = size + QSizeF(2 * kShapeMargin, 2 * kShapeMargin);
    QPixmap image(static_cast<int>(std::ceil(outer.width() * ratio)),
                  static_cast<int>(std::ceil(outer.height() * ratio)));
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintShape(painter, QRectF(QPointF(kShapeMargin, kShapeMargin), size), look);
    return m_shapes.emplace(key, std::move(image)).first->second;
}

void CapPainter::paint(QPainter& painter, std::size_t index, std::string_view label,
                       const QRectF& rect, const CapLook& look, qreal copyRatio) {
    if (copyRatio > 0) {
        // On whole device pixels, so that the copy stays sharp.
        const QPointF corner = rect.topLeft() - QPointF(kShapeMargin, kShapeMargin);
        painter.drawPixmap(QPointF(std::round(corner.x() * copyRatio) / copyRatio,
                                   std::round(corner.y() * copyRatio) / copyRatio),
                           shapeImage(rect.size(), look, copyRatio));
    } else {
        paintShape(painter, rect, look);
    }

    const Label& laidOut = labelOf(index, label, rect.size());
    painter.setFont(laidOut.font);
    painter.setPen(Qt::black);
    painter.drawStaticText(rect.topLeft() + laidOut.offset, laidOut.text);

    if (look.finding) {
        const double r = m_unit * 0.13;
        const QPointF centre(rect.right() - r - 1, rect.top() + r + 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(findingColour());
        painter.drawEllipse(centre, r, r);
        QFont font = laidOut.font;
        font.setPixelSize(std::max(6, static_cast<int>(r * 1.6)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                         QStringLiteral("!"));
    }
}

} // namespace velmorax
