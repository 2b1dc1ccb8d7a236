/*
 * Draws the keyboard and mouse, answers clicks and tooltips, and keeps the drawn picture between
 * paints. allCaps puts the keyboard's caps and then the mouse's into one list built once, and
 * m_looks holds one look per cap at the same index. setModel, selectKey and setUsLabels update the
 * looks or label choice and call pictureChanged, which drops the kept pixmap; paintEvent draws a
 * new one only when none is kept or the size or pixel ratio changed. frameFor scales the layout's
 * key widths to the widget, and capAt, keyRect and keyLabel walk the caps in list order, taking
 * the first match.
 */
#include "gui/keymap/keyboard_view.h"

#include "core/keys/game_key_names.h"
#include "gui/common/qt_text.h"
#include "gui/keymap/key_map_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace velmorax {

namespace {

constexpr double kGap = 0.08;         // between two keys, in key widths
constexpr double kLegendHeight = 0.9; // below the keyboard, in key widths
// Space left around the layout on every side, in key widths.
constexpr double kMargin = 0.25;

struct LegendEntry {
    KeyStatus status;
    const char* text;
};

// The texts are only marked for translation here; paintLegend translates them with tr when it
// draws. The order here is the legend's order from left to right.
constexpr LegendEntry kLegend[] = {
    {KeyStatus::Velmorax, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "von Velmorax belegt")},
    {KeyStatus::Other, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "anders belegt")},
    {KeyStatus::Free, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "frei")},
    {KeyStatus::Unbindable, QT_TRANSLATE_NOOP("velmorax::KeyboardView", "im Spiel nicht belegbar")},
};

// The keyboard's caps, then the mouse's.
const std::vector<const KeyCap*>& allCaps() {
    // Built on the first call only; later calls return the same list, so indices into it stay
    // valid for m_looks.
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

template <class Visit> void forEachCap(Visit visit) {
    for (const KeyCap* cap : allCaps()) {
        visit(*cap);
    }
}

bool capHasKey(const KeyCap& cap, const QString& gameName) {
    // An empty name never matches, nor does a cap without a game name.
    if (gameName.isEmpty() || cap.gameName.empty()) {
        return false;
    }
    // Both sides go through gameKey before comparing, and a cap matches on its game name or on its
    // other name.
    const std::string key = gameKey(toStdString(gameName));
    return gameKey(cap.gameName) == key ||
           (!cap.otherName.empty() && gameKey(cap.otherName) == key);
}

// Word labels (Strg, Umschalt, Links …) read in the UI's language.
QString capLabelText(std::string_view label) {
    // The label is the source text of tr; a label without a translation comes back unchanged.
    return KeyboardView::tr(std::string(label).c_str());
}

} // namespace

KeyboardView::KeyboardView(QWidget* parent)
    : QWidget(parent)
    , m_looks(allCaps().size())
    , m_capPainter(capLabelText) {
    setObjectName(QStringLiteral("tastatur"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeyboardView::setModel(const ConfigModel* model) {
    m_model = model;
    const std::vector<const KeyCap*>& caps = allCaps();
    for (std::size_t i = 0; i < caps.size(); ++i) {
        // Without a model each cap gets a default KeyInfo; a cap with no game name is Unbindable
        // whatever the model says.
        const KeyInfo info = m_model != nullptr ? keyInfo(*m_model, *caps[i]) : KeyInfo{};
        m_looks[i].status = caps[i]->gameName.empty() ? KeyStatus::Unbindable : info.status;
        m_looks[i].finding = !info.findings.empty();
    }
    pictureChanged();
}

void KeyboardView::setUsLabels(bool us) {
    m_usLabels = us;
    pictureChanged();
}

void KeyboardView::selectKey(const QString& gameName) {
    m_selected = gameName;
    // The first cap with the key; Esc has a name of its own and another that the game knows.
    bool found = false;
    const std::vector<const KeyCap*>& caps = allCaps();
    for (std::size_t i = 0; i < caps.size(); ++i) {
        // Only the first matching cap is marked, so a key shown on two caps is highlighted once.
        m_looks[i].selected = !found && capHasKey(*caps[i], gameName);
        found = found || m_looks[i].selected;
    }
    pictureChanged();
}

void KeyboardView::pictureChanged() {
    // A null pixmap makes the next paintEvent draw the picture afresh.
    m_picture = QPixmap();
    update();
}

QColor KeyboardView::statusColour(KeyStatus status) {
    return capColour(status);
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
    // The smaller of the two scales, so the whole picture fits both ways. Say the area is 1000×300
    // and the layout with margins and legend is 20×6 key widths: unit = min(50, 50) = 50, and any
    // leftover space is split evenly on both sides.
    const double unit = std::min(area.width() / width, area.height() / height);
    const QPointF origin(area.left() + (area.width() - unit * width) / 2 + unit * kMargin,
                         area.top() + (area.height() - unit * height) / 2 + unit * kMargin);
    return {unit, origin};
}

QRectF KeyboardView::capRect(const KeyCap& cap, const Frame& frame) const {
    // Half the gap is taken off each side, so two neighbouring caps are a whole gap apart: at a
    // unit of 50, 4 pixels.
    return {frame.origin.x() + (cap.x + kGap / 2) * frame.unit,
            frame.origin.y() + (cap.y + kGap / 2) * frame.unit, (cap.w - kGap) * frame.unit,
            (cap.h - kGap) * frame.unit};
}

void KeyboardView::paintLegend(QPainter& painter, const Frame& frame) const {
    QFont font = painter.font();
    // Text at 30% of a key width, but never below 8 pixels.
    font.setPixelSize(std::max(8, static_cast<int>(frame.unit * 0.3)));
    font.setBold(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double x = frame.origin.x();
    // The legend row starts 0.35 key widths below the bottom of the layout.
    const double y = frame.origin.y() + (kLayoutHeight + 0.35) * frame.unit;
    const double box = frame.unit * 0.4;
    const auto entry = [&](const QColor& colour, bool round, const QString& text) {
        painter.setPen(QColor(117, 117, 117));
        painter.setBrush(colour);
        const QRectF mark(x, y, box, box);
        round ? painter.drawEllipse(mark) : painter.drawRect(mark);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + box * 1.3, y + box * 0.8), text);
        // The next entry starts after the mark, its spacing and the text.
        x += box * 2 + metrics.horizontalAdvance(text);
    };
    for (const LegendEntry& row : kLegend) {
        entry(statusColour(row.status), false, tr(row.text));
    }
    // Drawn round, like the finding marks on the caps.
    entry(findingColour(), true, tr("Auffälligkeit"));
}

void KeyboardView::paintPicture(QPainter& painter, const QRect& area) const {
    // A ratio of 0 paints for any device, as for an exported picture or a printer.
    paintPicture(painter, area, 0);
}

void KeyboardView::paintPicture(QPainter& painter, const QRect& area, qreal copyRatio) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame frame = frameFor(area);
    const KeyCap body = mouseBody();
    painter.setPen(QPen(QColor(117, 117, 117), 1.0));
    painter.setBrush(QColor(224, 224, 224));
    // The mouse body goes first so that its caps are painted over it.
    painter.drawRoundedRect(QRectF(frame.origin.x() + body.x * frame.unit,
                                   frame.origin.y() + body.y * frame.unit, body.w * frame.unit,
                                   body.h * frame.unit),
                            frame.unit * 1.2, frame.unit * 1.2);
    const std::vector<const KeyCap*>& caps = allCaps();
    // Readied with the cap count, the unit and the label choice before any cap is painted.
    m_capPainter.prepare(caps.size(), frame.unit, m_usLabels);
    for (std::size_t i = 0; i < caps.size(); ++i) {
        const KeyCap& cap = *caps[i];
        m_capPainter.paint(painter, i, labelOf(cap), capRect(cap, frame), m_looks[i], copyRatio);
    }
    paintLegend(painter, frame);
}

void KeyboardView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // Redrawn when none is kept, the widget's size changed or the window moved to a screen with
    // another pixel ratio.
    if (m_picture.isNull() || m_picture.deviceIndependentSize() != QSizeF(size()) ||
        m_picture.devicePixelRatio() != ratio) {
        // Allocated in device pixels; setting the ratio makes it cover the widget's logical size.
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        painter.setFont(font());
        paintPicture(painter, rect(), ratio);
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

const KeyCap* KeyboardView::capAt(QPoint point) const {
    const Frame frame = frameFor(rect());
    const KeyCap* found = nullptr;
    forEachCap([&](const KeyCap& cap) {
        // Points in the gaps between caps find nothing and give null.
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

std::string_view KeyboardView::labelOf(const KeyCap& cap) const {
    // The US label is used only where the cap has one; otherwise the German label stays.
    return m_usLabels && !cap.usLabel.empty() ? cap.usLabel : cap.germanLabel;
}

QString KeyboardView::keyLabel(const QString& gameName) const {
    QString label;
    forEachCap([&](const KeyCap& cap) {
        if (label.isEmpty() && capHasKey(cap, gameName)) {
            label = capLabelText(labelOf(cap));
        }
    });
    return label;
}

void KeyboardView::mouseReleaseEvent(QMouseEvent* event) {
    const KeyCap* cap = capAt(event->position().toPoint());
    // Clicks on unbindable caps, on no cap, or while no model is set do nothing. The model's key
    // name, not the cap's, is selected and sent.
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
            QToolTip::showText(help->globalPos(), keySummaryText(keyInfo(*m_model, *cap)), this);
        } else {
            QToolTip::hideText();
            // Over no cap, or without a model, any tooltip shown is hidden.
            event->ignore();
        }
        return true;
    }
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::LanguageChange:
    case QEvent::StyleChange:
        // The kept labels, legend and picture were drawn with the fonts and texts of before.
        m_capPainter = CapPainter(capLabelText);
        pictureChanged();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace velmorax
