#pragma once

// The tile map of the largest files: up to 24 items as rectangles whose areas are proportional to their sizes, laid
// out as a squarified treemap, painted as soft gradient tiles with a name and a size, dimmed or marked by the
// selection, with a hover highlight and a tooltip. A press of any button on a tile emits toggled() with the tile's key;
// the owner hands the new selection back through setSelected(). GUI thread only; no timers.
//
// From the keyboard the treemap takes the focus as a whole and keeps a current tile: the arrows move it to the nearest
// tile in their direction, Home and End to the largest and the smallest, Space or Return toggle it (toggled()). The
// current tile follows its key when the items change.
//
// Items of 0 bytes or fewer get no tile: their rectangle is empty, so they are neither painted, hovered nor pressed.

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QWidget>

namespace ui {

class Treemap : public QWidget
{
    Q_OBJECT

public:
    struct Item {
        QString key;    // identity: sent by toggled() and matched against the selection
        QString label;  // first line, elided to fit
        QString detail; // second line
        qint64 bytes = 0;
        QColor color;

        friend bool operator==(const Item &, const Item &) = default;
    };

    static constexpr int kMaxItems = 24;

    explicit Treemap(QWidget *parent = nullptr);

    // Sorts a copy largest first (equal sizes in no defined order), keeps the 24 largest, lays them out, clears the
    // hover and its tooltip, and repaints. Tiles equal to those shown change nothing: no new layout, no repaint.
    void setItems(const QList<Item> &items);
    // Repaints only when the keys differ from those drawn as selected.
    void setSelected(const QSet<QString> &keys);

    // Recomputes the rectangles for the widget's size; also run on every resize.
    void relayout();

    const QList<Item> &items() const { return items_; }
    const QList<QRectF> &rects() const { return rects_; }
    int hoverIndex() const { return hover_; }
    bool isSelected(const QString &key) const { return selected_.contains(key); }
    // The index of the current tile, or -1 when there is none.
    int currentIndex() const;

    // The squarified layout of `sizes` (in order) inside `area`: one rectangle per size, each of area proportional to
    // its size, together filling `area`. Sizes of 0 or below, and every size when `area` is narrower or lower than
    // 1 px, get an empty rectangle. Every rectangle is finite, of a width and height of at least 0, and inside `area`.
    static QList<QRectF> layout(const QList<qint64> &sizes, const QRectF &area);

signals:
    void toggled(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void paintTile(QPainter &p, int index, bool anySelected) const;
    void setCurrent(int index);
    void updateFocusShape();

    QList<Item> items_;
    QList<QRectF> rects_;
    QSet<QString> selected_;
    int hover_ = -1;
    QString currentKey_;
};

} // namespace ui
