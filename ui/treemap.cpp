#include "ui/treemap.h"

#include "ui/accessible.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The worst aspect ratio of a row of `areas[from..to)` whose areas add up to `rowArea`, laid along `side`.
double worstRatio(const QList<double> &areas, qsizetype from, qsizetype to, double rowArea, double side)
{
    const double t = rowArea / side;
    double worst = 0;
    for (qsizetype i = from; i < to; ++i) {
        const double e = areas[i] / t;
        worst = std::max(worst, std::max(t / e, e / t));
    }
    return worst;
}

bool isSound(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height())
        && r.width() >= 0 && r.height() >= 0;
}

QColor withAlphaF(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

// The raster engine hands an antialiased fill of about a hundred spans or more to its worker threads, and waking them
// costs several times what filling a tile does. A rounded rectangle has about three spans per device row: filled in
// bands of 24 rows, each band clipped to its own rows, it stays below that, and every pixel is still painted once.
constexpr int kBandRows = 24;

// Fills the rounded rectangle `shape` with the painter's brush, as drawRoundedRect does with no pen, and the same
// pixels. Assumes the painter has no clip of its own, and leaves clipping off. Bands are only cut where the painter
// maps to device pixels by a whole-pixel shift: otherwise a few edge pixels could come out differently.
void fillRounded(QPainter &p, const QRectF &shape, qreal radius)
{
    const QTransform device = p.deviceTransform();
    const bool wholePixels = device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx())
                             && device.dy() == std::floor(device.dy());
    const QRect onDevice = device.mapRect(shape).toAlignedRect().adjusted(-1, 0, 1, 0);
    if (!wholePixels || onDevice.height() <= kBandRows) {
        p.drawRoundedRect(shape, radius, radius);
        return;
    }
    const QPoint shift(int(device.dx()), int(device.dy()));
    for (int y = onDevice.top(); y <= onDevice.bottom(); y += kBandRows) {
        p.setClipRect(QRect(onDevice.left(), y, onDevice.width(), kBandRows).translated(-shift));
        p.drawRoundedRect(shape, radius, radius);
    }
    p.setClipping(false);
}

} // namespace

QList<QRectF> Treemap::layout(const QList<qint64> &sizes, const QRectF &area)
{
    QList<QRectF> rects(sizes.size(), QRectF());
    const double w = area.width(), h = area.height();
    if (!(w >= 1 && h >= 1))
        return rects;

    // Only positive sizes take part; `placed` maps a row member back to its place in `sizes`.
    QList<qsizetype> placed;
    double total = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        if (sizes[i] > 0) {
            placed << i;
            total += double(sizes[i]);
        }
    }
    if (placed.isEmpty() || !(total > 0))
        return rects;

    const double scale = w * h / total;
    QList<double> areas;
    areas.reserve(placed.size());
    for (qsizetype i : placed)
        areas << double(sizes[i]) * scale;

    double freeX = area.x(), freeY = area.y(), fw = w, fh = h;
    qsizetype start = 0;
    while (start < areas.size()) {
        const double side = std::min(fw, fh);
        // What is left after rounding can be too thin to hold anything: the remaining items stay without a tile.
        if (!(side > 0))
            break;
        double rowArea = areas[start];
        qsizetype end = start + 1;
        while (end < areas.size()) {
            const double with = worstRatio(areas, start, end + 1, rowArea + areas[end], side);
            const double without = worstRatio(areas, start, end, rowArea, side);
            if (!(with <= without))
                break;
            rowArea += areas[end];
            ++end;
        }
        const double t = rowArea / side;
        double offset = 0;
        for (qsizetype i = start; i < end; ++i) {
            const double e = areas[i] / t;
            rects[placed[i]] = fw >= fh ? QRectF(freeX, freeY + offset, t, e) : QRectF(freeX + offset, freeY, e, t);
            offset += e;
        }
        if (fw >= fh) {
            freeX += t;
            fw = std::max(fw - t, 0.0);
        } else {
            freeY += t;
            fh = std::max(fh - t, 0.0);
        }
        start = end;
    }

    // Rounding can leave a rectangle a hair outside the area, or, for crumbs next to a giant, not finite at all.
    for (QRectF &r : rects) {
        if (!isSound(r))
            r = QRectF();
        else if (!r.isEmpty())
            r = r.intersected(area);
    }
    return rects;
}

Treemap::Treemap(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setFixedHeight(200);
    setFocusPolicy(Qt::TabFocus);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Treemap::setItems(const QList<Item> &items)
{
    QList<Item> shown = items;
    std::sort(shown.begin(), shown.end(), [](const Item &a, const Item &b) { return a.bytes > b.bytes; });
    if (shown.size() > kMaxItems)
        shown.resize(kMaxItems);
    if (shown == items_)
        return;
    items_ = shown;
    // The old hover index would name a different item now.
    hover_ = -1;
    setToolTip(QString());
    relayout();
    update();
}

void Treemap::setSelected(const QSet<QString> &keys)
{
    if (keys == selected_)
        return;
    selected_ = keys;
    update();
}

void Treemap::relayout()
{
    QList<qint64> sizes;
    sizes.reserve(items_.size());
    for (const Item &item : items_)
        sizes << item.bytes;
    rects_ = layout(sizes, QRectF(0, 0, width(), height()));
    // A treemap that had the focus while it was empty starts at its largest tile.
    if (hasFocus() && rects_.value(currentIndex()).isEmpty())
        currentKey_ = items_.value(neighbourIndex(rects_, -1, Qt::Key_Home)).key;
    updateFocusShape();
}

int Treemap::currentIndex() const
{
    if (currentKey_.isNull())
        return -1;
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (items_[i].key == currentKey_)
            return int(i);
    }
    return -1;
}

void Treemap::setCurrent(int index)
{
    currentKey_ = index >= 0 && index < items_.size() ? items_[index].key : QString();
    updateFocusShape();
    if (index >= 0 && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

void Treemap::updateFocusShape()
{
    const int index = currentIndex();
    if (index < 0 || index >= rects_.size() || rects_[index].isEmpty()) {
        setFocusShape(this, QRectF(rect()), 8);
        return;
    }
    // The ring lies in the 4 px gap around the tile, clear of its neighbours.
    const QRectF tile = rects_[index].adjusted(2, 2, -2, -2);
    const qreal radius = std::min<qreal>(8, std::min(tile.width(), tile.height()) / 3);
    setFocusShape(this, tile.adjusted(3, 3, -3, -3), std::max<qreal>(0, radius - 3));
}

void Treemap::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    const int index = currentIndex();
    if (index < 0 || rects_.value(index).isEmpty())
        setCurrent(neighbourIndex(rects_, -1, Qt::Key_Home));
}

void Treemap::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const int index = currentIndex();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (const int next = neighbourIndex(rects_, index, index < 0 ? Qt::Key_Home : key); next >= 0)
            setCurrent(next);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (index >= 0 && !event->isAutoRepeat())
            emit toggled(items_[index].key);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Treemap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void Treemap::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    for (qsizetype i = 0; i < rects_.size(); ++i) {
        if (!rects_[i].isEmpty() && rects_[i].contains(pos)) {
            currentKey_ = items_[i].key;
            updateFocusShape();
            emit toggled(items_[i].key);
            return;
        }
    }
}

void Treemap::mouseMoveEvent(QMouseEvent *event)
{
    if (rects_.isEmpty()) {
        if (hover_ != -1) {
            hover_ = -1;
            setToolTip(QString());
            update();
        }
        return;
    }
    const QPointF pos = event->position();
    int hit = -1;
    for (qsizetype i = rects_.size() - 1; i >= 0; --i) {
        if (!rects_[i].isEmpty() && rects_[i].contains(pos)) {
            hit = int(i);
            break;
        }
    }
    if (hit == hover_)
        return;
    hover_ = hit;
    // Labels are file names: shown literally, never as markup.
    setToolTip(hit < 0 ? QString() : plainToolTip(items_[hit].label + QStringLiteral(" · ") + items_[hit].detail));
    update();
}

void Treemap::leaveEvent(QEvent *event)
{
    hover_ = -1;
    update();
    QWidget::leaveEvent(event);
}

void Treemap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool anySelected = !selected_.isEmpty();
    // Selected tiles last, so they and their shadows lie on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < items_.size() && i < rects_.size(); ++i) {
            if (selected_.contains(items_[i].key) == (pass == 1))
                paintTile(p, int(i), anySelected);
        }
    }
}

void Treemap::paintTile(QPainter &p, int index, bool anySelected) const
{
    const Theme *theme = Theme::get();
    const Item &item = items_[index];
    const QRectF tile = rects_[index].adjusted(2, 2, -2, -2);
    if (tile.width() < 1 || tile.height() < 1)
        return;
    const bool isSelected = selected_.contains(item.key);
    const bool dimmed = anySelected && !isSelected;
    const qreal alpha = dimmed ? 0.45 : 1;
    const QColor fill = index == hover_ ? item.color.lighter(115) : item.color;
    const qreal r = std::min<qreal>(8, std::min(tile.width(), tile.height()) / 3);

    p.setPen(Qt::NoPen);
    if (isSelected) {
        for (int k = 6; k >= 1; --k) {
            const qreal a = std::pow(1 - k / 7.0, 2) * 0.32;
            p.setBrush(withAlphaF(item.color, a));
            fillRounded(p, QRectF(tile.x() - k, tile.y() - k + 1, tile.width() + 2 * k, tile.height() + 2 * k), r + k);
        }
    }

    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0, withAlphaF(fill, alpha));
    g.setColorAt(1, withAlphaF(fill, alpha * 0.92));
    p.setBrush(g);
    fillRounded(p, tile, r);

    if (isSelected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 210), 1.5));
        p.drawRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), r - 1, r - 1);
        if (tile.width() > 30 && tile.height() > 30) {
            const QPointF c(tile.right() - 16, tile.top() + 16);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(c, 9, 9);
            QPainterPath check(c + QPointF(-4.2, 0.2));
            check.lineTo(c + QPointF(-1.2, 3.2));
            check.lineTo(c + QPointF(4.4, -2.8));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(item.color.darker(115), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(check);
        }
    }

    const QRectF text(tile.x() + 9, tile.y() + 7, tile.width() - 18, tile.height() - 14);
    const QRectF labelArea = isSelected ? text.adjusted(0, 0, -22, 0) : text;
    const auto ink = [&](int a) {
        QColor c = dimmed ? (theme->dark ? item.color.lighter(150) : item.color.darker(175)) : QColor(Qt::white);
        c.setAlpha(a);
        return c;
    };
    const QFont labelFont = theme->font(12, 600);
    const QFont detailFont = theme->mono(11, 400);
    if (tile.width() > 96 && tile.height() > 52) {
        p.setPen(ink(245));
        p.setFont(labelFont);
        const QString shown = QFontMetricsF(labelFont).elidedText(item.label, Qt::ElideRight, labelArea.width());
        p.drawText(labelArea, Qt::AlignLeft | Qt::AlignTop, shown);
        p.setPen(ink(210));
        p.setFont(detailFont);
        p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, item.detail);
    } else if (tile.width() > 56 && tile.height() > 30) {
        p.setPen(ink(225));
        p.setFont(detailFont);
        p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, item.detail);
    }
}

} // namespace ui
