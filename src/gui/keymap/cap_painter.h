#pragma once

#include "core/keymap/key_map.h"

#include <QFont>
#include <QPixmap>
#include <QStaticText>

#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

class QPainter;

namespace velmorax {

// How a cap of the key map looks apart from its label.
struct CapLook {
    KeyStatus status = KeyStatus::Free;
    bool selected = false;
    bool finding = false;
};

// The colour a cap of that status is filled with, and that of the mark of a finding.
QColor capColour(KeyStatus status);
QColor findingColour();

// Draws the caps of the key map's picture: the rounded shape in the colour of the key's status,
// the label in the largest size that fits on one line, and a mark for a finding. The labels
// are laid out once for a size of the picture and kept. On screen, caps of one size and look
// are drawn once and copied, which costs far less than drawing each rounded shape.
class CapPainter {
public:
    // Gives the text that a label of the keyboard layout reads.
    using LabelText = QString (*)(std::string_view label);
    explicit CapPainter(LabelText labelText)
        : m_labelText(labelText) {}

    // Starts a paint of `caps` caps of this key width, forgetting what was laid out and drawn
    // for another width or labelling.
    void prepare(std::size_t caps, double unit, bool usLabels);

    // Draws cap number `index` of prepare() into `rect`. `copyRatio` is the device pixel ratio
    // of the target when it is a pixmap for the screen; 0 draws every shape anew, as a printer
    // needs.
    void paint(QPainter& painter, std::size_t index, std::string_view label, const QRectF& rect,
               const CapLook& look, qreal copyRatio);

private:
    struct Label {
        QFont font;
        QStaticText text;
        QPointF offset; // from the cap's top left corner
    };
    const Label& labelOf(std::size_t index, std::string_view text, const QSizeF& size);
    void paintShape(QPainter& painter, const QRectF& rect, const CapLook& look) const;
    const QPixmap& shapeImage(const QSizeF& size, const CapLook& look, qreal ratio);

    LabelText m_labelText;
    double m_unit = 0;
    bool m_usLabels = false;
    std::vector<std::optional<Label>> m_labels; // by cap, laid out when first drawn
    // Shapes drawn for m_unit, by size and look, at m_shapeRatio.
    std::map<std::tuple<double, double, KeyStatus, bool>, QPixmap> m_shapes;
    qreal m_shapeRatio = 0;
};

} // namespace velmorax
