#include "config/keyboard_view.h"

#include "config/game_key_names.h"
#include "ui/qt_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace velmorax {

namespace {

constexpr double kGap = 0.08;         // between two keys, in key widths
constexpr double kLegendHeight = 0.9; // below the keyboard, in key widths
constexpr double kMargin = 0.25;

struct LegendEntry {
    KeyStatus status;
    const char* text;
};

constexpr LegendEntry kLegend[] = {
    {KeyStatus::Velmorax, "von Velmorax belegt"},
    {KeyStatus::Other, "anders belegt"},
    {KeyStatus::Free, "frei"},
    {KeyStatus::Unbindable, "im Spiel nicht belegbar"},
};

const QColor kFindingColour(211, 47, 47);
const QColor kSelectedColour(25, 25, 25);

// The keyboard's caps, then the mouse's.
const std::vector<const KeyCap*>& allCaps() {
    static const std::vector<const KeyCap*> caps = [] {
        std::vector<const KeyCap*> all;
        for (const auto part : {keyboardCaps(), mouseCaps()}) {
            for (const KeyCap& cap : part) {
                all.push_back(&cap);
            }
        }
        return all;
    }();
    return caps;
}

constexpr std::size_t kNoCap = static_cast<std::size_t>(-1);

template <class Visit> void forEachCap(Visit visit) {
    for (const KeyCap* cap : allCaps()) {
        visit(*cap);
    }
}

bool capHasKey(const KeyCap& cap, const QString& gameName) {
    if (gameName.isEmpty() || cap.gameName.empty()) {
        return false;
    }
    const std::string key = gameKey(toStdString(gameName));
    return gameKey(cap.gameName) == key ||
           (!cap.otherName.empty() && gameKey(cap.otherName) == key);
}

QFont labelFont(double unit) {
    QFont font;
    font.setPixelSize(std::max(6, static_cast<int>(unit * 0.3)));
    return font;
}

} // namespace

KeyboardView::KeyboardView(QWidget* parent)
    : QWidget(parent)
    , m_states(allCaps().size())
    , m_selectedCap(kNoCap) {
    setObjectName(QStringLiteral("tastatur"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeyboardView::setModel(const ConfigModel* model) {
    m_model = model;
    const std::vector<const KeyCap*>& caps = allCaps();
    for (std::size_t i = 0; i < caps.size(); ++i) {
        const KeyInfo info = m_model != nullptr ? keyInfo(*m_model, *caps[i]) : KeyInfo{};
        m_states[i] = {caps[i]->gameName.empty() ? KeyStatus::Unbindable : info.status,
                       !info.findings.empty()};
    }
    pictureChanged();
}

void KeyboardView::setUsLabels(bool us) {
    m_usLabels = us;
    pictureChanged();
}

void KeyboardView::selectKey(const QString& gameName) {
    m_selected = gameName;
    const std::vector<const KeyCap*>& caps = allCaps();
    const auto found = std::find_if(caps.begin(), caps.end(),
                                    [&](const KeyCap* cap) { return capHasKey(*cap, gameName); });
    m_selectedCap = found == caps.end() ? kNoCap : static_cast<std::size_t>(found - caps.begin());
    pictureChanged();
}

void KeyboardView::pictureChanged() {
    m_picture = QPixmap();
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
    return Qt::white;
}

QSize KeyboardView::sizeHint() const {
    return {920, 260};
}

QSize KeyboardView::minimumSizeHint() const {
    return {480, 140};
}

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

const std::vector<KeyboardView::Label>& KeyboardView::labelsFor(double unit) const {
    if (unit == m_labelUnit && m_usLabels == m_labelsUs && !m_labels.empty()) {
        return m_labels;
    }
    m_labelUnit = unit;
    m_labelsUs = m_usLabels;
    m_labels.clear();
    for (const KeyCap* cap : allCaps()) {
        const std::string_view text =
            m_usLabels && !cap->usLabel.empty() ? cap->usLabel : cap->germanLabel;
        Label& label = m_labels.emplace_back(Label{labelFont(unit), QStaticText(toQString(text)), {}});
        label.text.setTextFormat(Qt::PlainText);
        label.text.prepare(QTransform(), label.font);
        // The label in the largest size that fits the cap on one line; the width of a text
        // grows with its size, so one measure at the full size gives the size that fits.
        const double room = (cap->w - kGap) * unit - 4;
        const double full = label.text.size().width();
        if (full > room) {
            // A few sizes only: each new size costs the font engine a new set of glyphs.
            const int largest = label.font.pixelSize();
            const int fitting = static_cast<int>(largest * room / full);
            const int step = fitting >= largest * 3 / 4 ? largest * 3 / 4 : largest / 2;
            label.font.setPixelSize(std::max(6, std::min(step, fitting)));
            label.text.prepare(QTransform(), label.font);
        }
        // Centred in the cap inside a margin of 2 by 1, on the line height as drawText() does.
        const QFontMetricsF metrics(label.font);
        const double height = (cap->h - kGap) * unit - 2;
        label.offset = QPointF(2 + (room - label.text.size().width()) / 2,
                               1 + (height - metrics.ascent() - metrics.descent()) / 2);
    }
    return m_labels;
}

void KeyboardView::paintCap(QPainter& painter, std::size_t index, const Frame& frame,
                            const Label& label) const {
    const KeyCap& cap = *allCaps()[index];
    const CapState& state = m_states[index];
    const QRectF rect = capRect(cap, frame);
    const bool selected = index == m_selectedCap;
    painter.setPen(QPen(selected ? kSelectedColour : QColor(117, 117, 117), selected ? 3.0 : 1.0));
    painter.setBrush(statusColour(state.status));
    painter.drawRoundedRect(rect, frame.unit * 0.1, frame.unit * 0.1);

    painter.setFont(label.font);
    painter.setPen(Qt::black);
    painter.drawStaticText(rect.topLeft() + label.offset, label.text);

    if (state.finding) {
        const double r = frame.unit * 0.13;
        const QPointF badge(rect.right() - r - 1, rect.top() + r + 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFindingColour);
        painter.drawEllipse(badge, r, r);
        QFont font = label.font;
        font.setPixelSize(std::max(6, static_cast<int>(r * 1.6)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(badge.x() - r, badge.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                         QStringLiteral("!"));
    }
}

void KeyboardView::paintLegend(QPainter& painter, const Frame& frame) const {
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
        round ? painter.drawEllipse(mark) : painter.drawRect(mark);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + box * 1.3, y + box * 0.8), text);
        x += box * 2 + metrics.horizontalAdvance(text);
    };
    for (const LegendEntry& row : kLegend) {
        entry(statusColour(row.status), false, QString::fromUtf8(row.text));
    }
    entry(kFindingColour, true, QStringLiteral("Auffälligkeit"));
}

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
    const std::vector<Label>& labels = labelsFor(frame.unit);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        paintCap(painter, i, frame, labels[i]);
    }
    paintLegend(painter, frame);
}

void KeyboardView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.deviceIndependentSize() != QSizeF(size()) ||
        m_picture.devicePixelRatio() != ratio) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        paintPicture(painter, rect());
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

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

void KeyboardView::mouseReleaseEvent(QMouseEvent* event) {
    const KeyCap* cap = capAt(event->position().toPoint());
    if (cap != nullptr && !cap->gameName.empty() && m_model != nullptr) {
        const KeyInfo info = keyInfo(*m_model, *cap);
        selectKey(toQString(info.key));
        emit keyClicked(toQString(info.key));
    }
}

bool KeyboardView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const KeyCap* cap = capAt(help->pos());
        if (cap != nullptr && m_model != nullptr) {
            QToolTip::showText(help->globalPos(), toQString(keySummary(keyInfo(*m_model, *cap))),
                               this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace velmorax
