#pragma once

#include "core/keymap/config_model.h"
#include "core/keymap/key_map.h"
#include "gui/keymap/cap_painter.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <string_view>
#include <vector>

namespace velmorax {

// The key map's picture: a German keyboard and a mouse, each key coloured by what binds it,
// marked when it has a finding, with the key's bind as its tooltip. A click selects a key.
// What the caps show is worked out when the model, the selection or the labels change, and the
// picture is kept for the paints that follow, so that painting costs little.
class KeyboardView final : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardView(QWidget* parent = nullptr);

    void setModel(const ConfigModel* model);
    void setUsLabels(bool us);
    bool usLabels() const { return m_usLabels; }
    // Selects the key of a game name; an empty name selects nothing.
    void selectKey(const QString& gameName);
    QString selectedKey() const { return m_selected; }

    // The colour a key of that status is filled with.
    static QColor statusColour(KeyStatus status);
    // The cap under a point of the widget, or null.
    const KeyCap* capAt(QPoint point) const;
    // Where a game key's cap is drawn in the widget; empty when the picture lacks the key.
    QRect keyRect(const QString& gameName) const;
    // What a game key's cap reads: the German label with its words in the UI's language, or
    // the label of a US keyboard; empty when the picture lacks the key.
    QString keyLabel(const QString& gameName) const;
    // Paints the picture and its legend into a rectangle of any paint device.
    void paintPicture(QPainter& painter, const QRect& area) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void keyClicked(const QString& gameName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Frame {
        double unit;
        QPointF origin;
    };
    // How the layout's key widths map onto an area, the legend kept below it.
    static Frame frameFor(const QRect& area);
    QRectF capRect(const KeyCap& cap, const Frame& frame) const;
    std::string_view labelOf(const KeyCap& cap) const;

    // The picture into a pixmap for the screen of that device pixel ratio, or, when the ratio
    // is 0, into any paint device.
    void paintPicture(QPainter& painter, const QRect& area, qreal copyRatio) const;
    void paintLegend(QPainter& painter, const Frame& frame) const;
    // Drops the kept picture, so that the next paint draws it afresh.
    void pictureChanged();

    const ConfigModel* m_model = nullptr;
    bool m_usLabels = false;
    QString m_selected;
    std::vector<CapLook> m_looks; // by cap, in the order of allCaps()
    mutable CapPainter m_capPainter;
    QPixmap m_picture; // as last painted into the widget
};

} // namespace velmorax
