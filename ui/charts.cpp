/*
 * Paints the small charts of the kit: progress and disk rings, a gauge, a radar sweep, bars and a
 * sparkline. Setters bring their input into range, store it and ask for a repaint; paintEvent()
 * then draws from the stored state and the current Theme, so a theme change needs just a repaint,
 * plus fresh cached pictures for the orb. The animated widgets start their ticking in a setter,
 * and each tick() moves one stored angle, phase or fraction by a fixed rule before repainting. Bar
 * and sparkline geometry is worked out apart from the painting, which lets the stacked bar's
 * tooltips hit exactly what is drawn.
 */
#include "ui/charts.h"

#include "ui/accessible.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QConicalGradient>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {


// Works on its own copy of the colour, so palette colours passed in stay as they are. `alpha` runs
// from 0 to 255 here, unlike in withAlphaF().
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The same with the alpha as a fraction from 0 to 1, for values that come out of a calculation.
QColor withAlphaF(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

// QPainter draws circles and arcs inside a bounding rectangle; this turns a centre and radius into
// one.
QRectF squareAround(const QPointF &c, qreal radius)
{
    return QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// ProgressRing

ProgressRing::ProgressRing(QWidget *parent)
    : TickingWidget(parent)
{
    setFixedSize(240, 240);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

// A fall shows at once, while a rise is left to tick() to ease in. The drawn fraction therefore
// never runs ahead of the target: going from 0.8 to 0.3 redraws at 0.3 straight away, going from
// 0.3 to 0.8 takes a series of ticks.
void ProgressRing::setProgress(double p)
{
    const double before = target_;
    target_ = std::clamp(p, 0.0, 1.0);
    if (shown_ > target_)
        shown_ = target_;
    startTicking();
    // Needed besides the ticks, since a fall has already changed what is drawn.
    update();
    // Screen readers hear whole percents, as the accessible value gives them.
    if (std::lround(before * 100) != std::lround(target_ * 100)) {
        // Sent only when the rounded percent differs: a step from 0.101 to 0.104 stays at 10 and
        // is silent, one from 0.104 to 0.106 announces 11. It carries the target, not the eased
        // value, so the animation causes no announcements.
        QAccessibleValueChangeEvent event(this, int(std::lround(target_ * 100)));
        QAccessible::updateAccessibility(&event);
    }
}

void ProgressRing::setText(const QString &top, const QString &bottom)
{
    top_ = top;
    bottom_ = bottom;
    update();
}

// orbit_ doubles as the switch: negative means no dot, otherwise it is the dot's angle in degrees.
// Switching on twice keeps the angle, so the dot doesn't jump back to the top. Switching off
// leaves the ticks alone, because tick() also eases the arc.
void ProgressRing::setOrbiting(bool on)
{
    if (on) {
        if (orbit_ < 0)
            orbit_ = 0;
        startTicking();
    } else {
        orbit_ = -1;
    }
    update();
}

void ProgressRing::tick()
{
    // Covers 15% of the remaining way per tick, so a rise from 0 to 1 goes 0.15, 0.2775 and so on,
    // ever slower. Such a series would never arrive by itself; within 0.001 of the target the
    // value is set to it.
    const double next = shown_ + (target_ - shown_) * 0.15;
    shown_ = std::abs(target_ - next) < 0.001 ? target_ : next;
    // One turn takes 100 ticks. fmod keeps the angle below 360, and the test above it keeps the
    // negative "off" value from being counted up.
    if (orbit_ >= 0)
        orbit_ = std::fmod(orbit_ + 3.6, 360.0);
    update();
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    // The 10 px inset holds half of the 8 px pen and also the orbiting dot's glow, whose 10 px
    // radius is centred on this line.
    const QRectF r(10, 10, w - 20, h - 20);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t->track, 8));
    p.drawEllipse(r);

    const QColor tone = success ? t->ok : t->accent;
    if (shown_ > 0) {
        QLinearGradient g;
        if (success) {
            g = QLinearGradient(r.topLeft(), r.bottomRight());
            g.setColorAt(0, QColor(0x34, 0xd3, 0x99));
            g.setColorAt(1, QColor(0x22, 0xd3, 0xee));
        } else {
            g = Theme::gradient(r);
        }
        p.setPen(QPen(QBrush(g), 8, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from 3 o'clock. 1440 is
        // thus 12 o'clock, 5760 a full circle, and the minus sign makes the arc grow clockwise:
        // 0.25 gives a span of -1440, ending at 3 o'clock.
        p.drawArc(r, 1440, -int(shown_ * 5760));
    }

    if (orbit_ >= 0) {
        // Turns the clockwise angle from 12 o'clock into the mathematical one. The sine is
        // subtracted below because y grows downwards on the screen: orbit_ = 90 gives a = 0, the
        // point at 3 o'clock.
        const double a = qDegreesToRadians(90 - orbit_);
        const QPointF dot(r.center().x() + r.width() / 2 * std::cos(a), r.center().y() - r.height() / 2 * std::sin(a));
        QRadialGradient glow(dot, 10);
        glow.setColorAt(0, withAlpha(tone, 110));
        glow.setColorAt(1, withAlpha(tone, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(dot, 10, 10);
        p.setBrush(tone);
        p.drawEllipse(dot, 4, 4);
    }

    p.setPen(t->text);
    p.setFont(t->mono(34, 600));
    p.drawText(QRectF(0, h / 2 - 32, w, 46), Qt::AlignCenter, top_);
    p.setPen(t->text3);
    p.setFont(t->eyebrow(11));
    p.drawText(QRectF(0, h / 2 + 18, w, 18), Qt::AlignHCenter | Qt::AlignTop, bottom_);
}

// ---------------------------------------------------------------------------------------------------------------------
// DiskOrb

namespace {

constexpr qreal kCoreRadius = 88;

// One arc of the orb's track: `length` of the circle from fraction `from`, clockwise from 12 o'clock, with a glow
// under it when `glow` is valid. Arcs are shortened by 3 px of arc length so the round caps of neighbours don't meet.
void paintOrbArc(QPainter &p, const QRectF &over, double from, double length, const QBrush &brush, const QColor &glow)
{
    if (length <= 0)
        return;
    // On the orb's radius of 128 px, 3 px of arc are about 1.343 degrees. A tiny share would turn
    // negative by this: 0.001 of the circle is 0.36 degrees, less 1.343. The floor of half a
    // degree keeps such a part visible as a dot of the pen's width.
    const double sweep = std::max(length * 360 - 1.342869832337867, 0.5);
    // Sixteenths of a degree again, with 90 for 12 o'clock: `from` = 0.25 starts at 0, which is 3
    // o'clock.
    const int start = int((90 - from * 360) * 16);
    const int span = int(-sweep * 16);
    p.setBrush(Qt::NoBrush);
    if (glow.isValid()) {
        // Three faint strokes, widest first. They overlap towards the middle of the arc, so the
        // glow thickens there without a gradient.
        for (int width : {22, 18, 14}) {
            p.setPen(QPen(withAlpha(glow, 18), width, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(over, start, span);
        }
    }
    p.setPen(QPen(brush, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(over, start, span);
}

// The glow around the core, thirteen rings of indigo 2 px apart (the outermost 114 px from the centre `c`, fainter
// outwards), with the 98 px halo over them, as one radial gradient: each ring's colour is what the translucent discs
// laid over each other give there. One fill instead of fourteen, which would each go through the raster engine's
// thread pool.
QRadialGradient coreGlow(const QPointF &c, bool hovered)
{
    const QColor indigo(0x63, 0x66, 0xf1);
    const int k = hovered ? 9 : 6;
    const int halo = hovered ? 22 : 13;
    const qreal outer = kCoreRadius + 26;
    QRadialGradient glow(c, outer);
    // Each pass handles one ring: u = 2 covers 88 to 90 px from the centre, u = 26 covers 112 to
    // 114 px.
    for (int u = 2; u <= 26; u += 2) {
        // The discs that reach out to this ring: every wider one, and the halo up to its radius.
        double clear = kCoreRadius + u <= 98 ? 1 - halo / 255.0 : 1;
        // Layers let light through in proportion, so their transparencies multiply, and one minus
        // the product is the alpha of the whole stack. The cast to int rounds each disc to a whole
        // alpha step: without hover the disc at v = 2 has 6 of 255, the one at v = 26 has 1.
        for (int v = u; v <= 26; v += 2)
            clear *= 1 - int((1 - v / 28.0) * k + 1) / 255.0;
        const QColor ring = withAlphaF(indigo, 1 - clear);
        // Two stops of the same colour, at the ring's inner and outer edge, keep it flat. The tiny
        // offset sets the inner stop apart from the previous ring's outer one at the same radius;
        // with equal positions the later stop would replace the earlier.
        glow.setColorAt((kCoreRadius + u - 2) / outer + 1e-4, ring);
        glow.setColorAt((kCoreRadius + u) / outer, ring);
    }
    return glow;
}

} // namespace

DiskOrb::DiskOrb(QWidget *parent)
    : QWidget(parent)
{
    // Must come before setFocusShape(), because coreRect() reads the widget's size. At 280 px the
    // core is the square from 52 to 228 both ways.
    setFixedSize(280, 280);
    // Without tracking, move events arrive only while a button is held, and hovering over the core
    // would go unnoticed.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::TabFocus);
    setFocusShape(this, coreRect(), kCoreRadius);
    connect(Theme::get(), &Theme::changed, this, [this] {
        // The cached pictures hold theme colours, so both are dropped; art() paints them anew when
        // next needed.
        m_art[0] = m_art[1] = QPixmap();
        update();
    });
}

// The clamps build on each other, so their order matters: used fits in the total, and the
// cleanable part fits in used. Total 100, used 60 and cleanable 80 are stored as 100, 60 and 60.
// The total is at least 1, which lets paintEvent() divide by it.
void DiskOrb::setDisk(qint64 total, qint64 used, qint64 cleanable)
{
    total_ = total < 2 ? 1 : total;
    used_ = std::clamp<qint64>(used, 0, total_);
    cleanable_ = std::clamp<qint64>(cleanable, 0, used_);
    update();
}

void DiskOrb::setCenter(const QString &value, const QString &caption, const QString &pill)
{
    value_ = value;
    caption_ = caption;
    pill_ = pill;
    update();
}

QRectF DiskOrb::coreRect() const
{
    return QRectF(width() / 2.0 - kCoreRadius, height() / 2.0 - kCoreRadius, 2 * kCoreRadius, 2 * kCoreRadius);
}

// A round hit test: the corners of coreRect() lie outside the circle and count neither as hover
// nor as click.
bool DiskOrb::inCore(const QPointF &pos) const
{
    const QPointF d = pos - coreRect().center();
    return std::hypot(d.x(), d.y()) <= kCoreRadius;
}

void DiskOrb::mouseMoveEvent(QMouseEvent *event)
{
    const bool now = inCore(event->position());
    // Repaints only when the pointer crosses the core's edge, not at every mouse move.
    if (now != hovered_) {
        hovered_ = now;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void DiskOrb::leaveEvent(QEvent *event)
{
    // No more moves arrive once the pointer has left the widget, so mouseMoveEvent() alone could
    // leave the hover look on.
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

// The place of the release decides: dragging off the core before letting go cancels the click.
void DiskOrb::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && inCore(event->position()))
        emit clicked();
}

void DiskOrb::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // A held key repeats its press event; without the repeat test it would emit clicked() again
    // and again. Repeats and other keys go to the base class.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DiskOrb::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    // The still layers go first, so the arcs, text and pill lie on top of them.
    p.drawPixmap(0, 0, art());
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect().toRectF().center();
    const QRectF outer = squareAround(c, 128);
    const QColor indigo(0x63, 0x66, 0xf1);

    // The arcs lie on the track, clear of the ticks and of the glow inside them.
    const double total = double(total_);
    // The cleanable bytes are part of the used ones, so they are taken off here and get their own
    // arc behind this one. Total 100, used 95, cleanable 20: this arc covers 0.75 of the circle,
    // and the cyan one goes on from 0.75 for 0.2.
    const double usedOnly = double(used_ - cleanable_) / total;
    // Judged by everything in use, the cleanable part included. In the example above 0.95 turns
    // the first arc to the warning tone although it covers just 0.75; exactly 0.9 still has the
    // gradient.
    if (double(used_) / total <= 0.9) {
        QLinearGradient g(outer.topLeft(), outer.bottomRight());
        g.setColorAt(0, indigo);
        g.setColorAt(1, QColor(0xa8, 0x55, 0xf7));
        paintOrbArc(p, outer, 0, usedOnly, g, indigo);
    } else {
        paintOrbArc(p, outer, 0, usedOnly, t->bad, t->bad);
    }
    const QColor cyan(0x22, 0xd3, 0xee);
    paintOrbArc(p, outer, usedOnly, double(cleanable_) / total, cyan, cyan);

    const QRectF core = coreRect();
    paintText(p, core);
    if (!pill_.isEmpty())
        paintPill(p, core);
}

// Returns the layers that don't depend on the disk figures, painted once for each hover state and
// kept in m_art. A picture is repainted when it is null (at first, or after a theme change) or
// when the widget has moved to a screen with another pixel ratio.
const QPixmap &DiskOrb::art()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap &art = m_art[hovered_ ? 1 : 0];
    if (!art.isNull() && art.devicePixelRatio() == ratio)
        return art;
    // Sized in device pixels: 280 at a ratio of 1.5 makes 420. Setting the ratio before the
    // painter begins lets the drawing below use widget coordinates throughout.
    art = QPixmap((QSizeF(size()) * ratio).toSize());
    art.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, and what isn't painted must show the background.
    art.fill(Qt::transparent);

    const Theme *t = Theme::get();
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect().toRectF().center();
    const QRectF core = coreRect();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t->track, 12));
    p.drawEllipse(squareAround(c, 128));

    p.setPen(QPen(t->lineStrong, 1));
    for (int i = 0; i < 60; ++i) {
        const double a = 2 * M_PI * i / 60;
        const QPointF dir(std::cos(a), std::sin(a));
        // Each fifth tick is 8 px long, the others 4 px. They end at 112 px, inside the arcs'
        // widest glow, whose 22 px pen on the 128 px circle reaches in to 117 px.
        const qreal inner = i % 5 == 0 ? 104 : 108;
        p.drawLine(c + dir * 112, c + dir * inner);
    }

    p.setPen(Qt::NoPen);
    p.setBrush(coreGlow(c, hovered_));
    p.drawEllipse(c, kCoreRadius + 26, kCoreRadius + 26);

    p.setBrush(t->inset);
    p.drawEllipse(core);

    const QColor indigo(0x63, 0x66, 0xf1);
    // Light from above: the gradient's centre is 30% down the core, and it fades to nothing over
    // 0.6 of the width.
    QRadialGradient light(QPointF(core.center().x(), core.top() + 0.3 * core.height()), 0.6 * core.width());
    light.setColorAt(0, QColor(255, 255, 255, t->dark ? 26 : 160));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(light);
    p.drawEllipse(core);

    // The centre lies below the core, at 1.2 times its height, so only the upper part of this
    // gradient shows, as a tint rising from the bottom edge.
    QRadialGradient under(QPointF(core.center().x(), core.top() + 1.2 * core.height()), 0.6 * core.width());
    under.setColorAt(0, withAlpha(indigo, t->dark ? 115 : 55));
    under.setColorAt(1, withAlpha(indigo, 0));
    p.setBrush(under);
    p.drawEllipse(core);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t->lineStrong, 1));
    // Half a pixel inwards, so that the 1 px pen stays within the core instead of straddling its
    // edge.
    p.drawEllipse(core.adjusted(0.5, 0.5, -0.5, -0.5));
    return art;
}

void DiskOrb::paintText(QPainter &p, const QRectF &core) const
{
    const Theme *t = Theme::get();
    // The last blank parts number and unit, so blanks that group digits stay in the number: "1 024
    // GB" becomes "1 024" and "GB". A value without a blank, or with one only at its start, is
    // drawn whole in the number's font.
    const qsizetype blank = value_.lastIndexOf(QLatin1Char(' '));
    const bool hasUnit = blank >= 1;
    const QString number = hasUnit ? value_.left(blank) : value_;
    const QString unit = hasUnit ? value_.mid(blank + 1) : QString();
    const QFont numberFont = t->mono(38, 600);
    const QFont unitFont = t->font(15, 400);
    const qreal nw = QFontMetricsF(numberFont).horizontalAdvance(number);
    const qreal uw = hasUnit ? QFontMetricsF(unitFont).horizontalAdvance(unit) + 3 : 0;
    const qreal baseline = core.top() + 76;
    // Number, 3 px gap and unit are centred as one run; the gap is already counted in `uw`. Both
    // are drawn on the same baseline despite their different sizes.
    const qreal x = core.center().x() - (nw + uw) / 2;
    p.setPen(t->text);
    p.setFont(numberFont);
    p.drawText(QPointF(x, baseline), number);
    if (hasUnit) {
        p.setPen(t->text2);
        p.setFont(unitFont);
        p.drawText(QPointF(x + nw + 3, baseline), unit);
    }

    p.setPen(t->text3);
    p.setFont(t->eyebrow(10));
    p.drawText(QRectF(core.x() + 10, core.top() + 84, core.width() - 20, 16), Qt::AlignHCenter | Qt::AlignTop,
               caption_);
}

void DiskOrb::paintPill(QPainter &p, const QRectF &core) const
{
    const QFont font = Theme::get()->font(13, 600);
    // The text's width and 18 px on either side, so the pill grows with a longer text.
    const qreal pw = QFontMetricsF(font).horizontalAdvance(pill_) + 36;
    const QRectF pill(core.center().x() - pw / 2, core.top() + 110, pw, 28);
    struct Layer {
        qreal dx, dy, dw, dh, radius;
    };
    // The shadow's layers, largest first, as offsets from the pill. Each reaches equally far left
    // and right but 8 px further below than above (the first 4 px above, 12 px below), which drops
    // the shadow 4 px. Being translucent, they add up to a darker tone near the pill.
    static const Layer layers[] = {{-8, -4, 16, 16, 22}, {-6, -2, 12, 12, 20}, {-4, 0, 8, 8, 18}, {-2, 2, 4, 4, 16}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x63, 0x66, 0xf1, hovered_ ? 22 : 14));
    for (const Layer &l : layers)
        p.drawRoundedRect(QRectF(pill.x() + l.dx, pill.y() + l.dy, pill.width() + l.dw, pill.height() + l.dh),
                          l.radius, l.radius);
    p.setBrush(Theme::gradient(pill));
    p.drawRoundedRect(pill, 14, 14);
    p.setPen(Qt::white);
    p.setFont(font);
    p.drawText(pill, Qt::AlignCenter, pill_);
}

// ---------------------------------------------------------------------------------------------------------------------
// Gauge

Gauge::Gauge(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(148, 148);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Gauge::setValue(double v)
{
    value_ = std::clamp(v, 0.0, 1.0);
    update();
}

void Gauge::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    const QRectF arc(12, 12, w - 24, h - 24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t->lineStrong, 10, Qt::SolidLine, Qt::RoundCap));
    // From 225 degrees, at the lower left, 270 degrees clockwise to the lower right, leaving a
    // quarter open at the bottom. The value's arc starts at the same point; 0.5 sweeps 135 degrees
    // and ends at the top.
    p.drawArc(arc, 225 * 16, -270 * 16);
    if (value_ > 0) {
        // The exact value picks the colour, while the text below is rounded: 0.904 reads 90% but
        // is already past the first limit. Exactly 0.8 keeps the accent colour.
        const QColor c = value_ > 0.9 ? t->bad : value_ > 0.8 ? t->warn : t->accent;
        p.setPen(QPen(c, 10, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arc, 225 * 16, -int(value_ * 270 * 16));
    }
    p.setPen(t->text);
    p.setFont(t->font(30, 600));
    p.drawText(QRectF(0, h / 2 - 26, w, 36), Qt::AlignCenter, QStringLiteral("%1%").arg(std::lround(value_ * 100)));
    p.setPen(t->text2);
    p.setFont(t->font(11, 400));
    p.drawText(QRectF(0, h / 2 + 12, w, 16), Qt::AlignHCenter | Qt::AlignTop,
               QCoreApplication::translate("Gauge", "used"));
}

// ---------------------------------------------------------------------------------------------------------------------
// Radar

Radar::Radar(QWidget *parent)
    : TickingWidget(parent)
{
    setFixedSize(250, 250);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Radar::setText(const QString &top, const QString &bottom)
{
    top_ = top;
    bottom_ = bottom;
    update();
}

// Asking for the current state changes nothing. Stopping leaves angle_ as it is, so the sweep
// stands still and later goes on from there.
void Radar::setRunning(bool on)
{
    if (on == running_)
        return;
    running_ = on;
    if (on)
        startTicking();
    else
        stopTicking();
}

void Radar::tick()
{
    angle_ = std::fmod(angle_ + 3.2, 360.0);
    update();
}

void Radar::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect().toRectF().center();
    // At 250 px wide the radius is 124, which leaves 1 px free around the outermost circle.
    const qreal radius = width() / 2.0 - 1;

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t->line, 1));
    // Circles at 74, 90, 106 and 122 px; the rim follows by itself below, half a pixel in for its
    // pen.
    for (qreal r = radius - 50; r < radius; r += 16)
        p.drawEllipse(c, r, r);
    p.drawEllipse(c, radius - 0.5, radius - 0.5);

    // Two circles in one path: under the default odd-even fill the inner one becomes a hole, so
    // the sweep colours just the ring between 0.55 of the radius and the rim.
    QPainterPath band;
    band.addEllipse(c, radius, radius);
    band.addEllipse(c, 0.55 * radius, 0.55 * radius);
    // A conical gradient runs anticlockwise from its start angle. Negating angle_ makes the bright
    // edge turn clockwise, and the fading colours, lying anticlockwise of it, trail behind. The
    // trail ends at 0.3 of the circle, 108 degrees back.
    QConicalGradient sweep(c, -angle_);
    const QColor cyan(0x22, 0xd3, 0xee);
    sweep.setColorAt(0, withAlphaF(cyan, 0.95));
    sweep.setColorAt(0.02, withAlphaF(cyan, 0.32));
    sweep.setColorAt(0.3, withAlphaF(cyan, 0));
    sweep.setColorAt(1, withAlphaF(cyan, 0));
    p.setPen(Qt::NoPen);
    p.fillPath(band, sweep);

    const qreal core = radius - 62;
    // Discs from wide to narrow, their alpha rising from 1 to 7. The inner ones also lie over the
    // wider ones, so the glow gathers at the core's edge.
    for (int u = 22; u >= 2; u -= 2) {
        p.setBrush(withAlpha(cyan, int((1 - u / 24.0) * 7) + 1));
        p.drawEllipse(c, core + u, core + u);
    }
    p.setBrush(t->inset);
    p.setPen(QPen(t->lineStrong, 1));
    p.drawEllipse(c, core, core);

    p.setPen(t->text);
    p.setFont(t->mono(26, 600));
    p.drawText(QRectF(c.x() - core, c.y() - 24, 2 * core, 34), Qt::AlignCenter, top_);
    p.setPen(t->text3);
    p.setFont(t->eyebrow(10));
    p.drawText(QRectF(c.x() - core, c.y() + 12, 2 * core, 16), Qt::AlignHCenter | Qt::AlignTop, bottom_);
}

// ---------------------------------------------------------------------------------------------------------------------
// StepBar

StepBar::StepBar(QWidget *parent)
    : TickingWidget(parent)
{
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

// The early return lets callers set the same state repeatedly without touching the ticking. phase_
// isn't reset, so a new run goes on from where the band last stood.
void StepBar::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    if (state == Running)
        startTicking();
    else
        stopTicking();
    update();
}

void StepBar::tick()
{
    phase_ = std::fmod(phase_ + 0.012, 1.0);
    update();
}

void StepBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = rect().toRectF();
    QPainterPath track;
    track.addRoundedRect(bar, 2, 2);
    p.fillPath(track, Theme::get()->track);
    // Keeps the square-cornered fills below inside the rounded track.
    p.setClipPath(track);
    if (state_ == Running) {
        const qreal bw = 0.35 * bar.width();
        // The band travels the bar's width plus its own, so it is wholly outside at both ends and
        // the jump of phase_ from 1 to 0 can't be seen. With a 100 px bar the band is 35 px wide:
        // phase 0 puts it at -35, 0.5 at 32.5, in the middle, and it leaves at 100.
        const QRectF band((bar.width() + bw) * phase_ - bw, 0, bw, bar.height());
        p.fillRect(band, Theme::gradient(band));
    } else if (state_ == Done) {
        p.fillRect(bar, Theme::gradient(bar));
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// ScanStepRow

ScanStepRow::ScanStepRow(const QString &icon, const QColor &color, const QString &name, QWidget *parent)
    : QWidget(parent)
    , name_(new ElidedLabel(name))
    , status_(label(QStringLiteral("\u2014"), "num"))
    , bar_(new StepBar)
{
    QHBoxLayout *row = hbox(14, QMargins(12, 10, 14, 10));
    // The layout belongs to the row from here on, so the widgets added to it, created without a
    // parent, become the row's children and are deleted with it.
    setLayout(row);
    row->addWidget(new IconTile(icon, color, 30));
    name_->setProperty("textWeight", 500);
    // A long language's name takes a second line before it is cut, and then in the middle.
    name_->setLineLimit(2);
    name_->setElideMode(Qt::ElideMiddle);
    row->addWidget(name_, 5);
    // Short, so a long name keeps the room in a narrow window.
    bar_->setMinimumWidth(24);
    bar_->setMaximumWidth(120);
    row->addWidget(bar_, 2);
    // A fixed width keeps the statuses in one column down a list, and fitBar() counts on it.
    status_->setFixedWidth(78);
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(status_);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void ScanStepRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitBar();
}

// In a narrow row the bar gives way to the name, down to a short stub. It depends on the row's width alone, so the
// bars of a list stay aligned.
void ScanStepRow::fitBar()
{
    constexpr int kNameRoom = 130;
    const QLayout *row = layout();
    const QMargins m = row->contentsMargins();
    // What name and bar share: the width without the margins, the 30 px icon, the status and the
    // three gaps between four items. With margins of 12 and 14 and gaps of 14, a 400 px row leaves
    // 224, so the bar gets 94 after the name's 130. At 300 px the difference is negative and the
    // bar keeps its minimum of 24; from 426 px on it has the full 120.
    const int shared = width() - m.left() - m.right() - 30 - status_->width() - 3 * row->spacing();
    const int bar = std::clamp(shared - kNameRoom, bar_->minimumWidth(), 120);
    // Setting a maximum width makes the layout work again, so this is skipped when nothing
    // changes.
    if (bar_->maximumWidth() != bar)
        bar_->setMaximumWidth(bar);
}

// The bar takes the state first, because applyColors() reads it back from there. The row's own
// background is repainted only when running begins or ends.
void ScanStepRow::set(StepBar::State state, const QString &status)
{
    bar_->setState(state);
    status_->setText(status);
    applyColors();
    const bool running = state == StepBar::Running;
    if (running != highlighted_) {
        highlighted_ = running;
        update();
    }
}

void ScanStepRow::applyColors()
{
    // Tones of the application style sheet, so the colours follow the palette by themselves.
    const auto setTone = [](QLabel *label, const char *tone) {
        const QString value = QString::fromLatin1(tone);
        if (label->property("tone").toString() == value)
            return;
        label->setProperty("tone", value);
        // A style sheet rule that tests a property isn't looked at again when the property
        // changes; taking the style off and putting it on does that. The test above spares this
        // work when the tone stays the same.
        label->style()->unpolish(label);
        label->style()->polish(label);
    };
    const StepBar::State state = bar_->state();
    setTone(status_, state == StepBar::Done ? "text" : "text3");
    setTone(name_, state != StepBar::Idle ? "text" : "text2");
}

void ScanStepRow::paintEvent(QPaintEvent *)
{
    if (!highlighted_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::get()->cardHover);
    p.drawRoundedRect(rect(), 10, 10);
}

// ---------------------------------------------------------------------------------------------------------------------
// StackBar

StackBar::StackBar(int height, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void StackBar::setSegments(const QList<Segment> &segments, qint64 total)
{
    segments_ = segments;
    total_ = total < 2 ? 1 : total;
    update();
}

// Thin bars, below 11 px, get narrower gaps and fully rounded ends: a height of 10 gives a gap of
// 1 and a radius of 5, a height of 11 gives 2 and 8.
qreal StackBar::gapFor(qreal height)
{
    return height < 11 ? 1 : 2;
}

qreal StackBar::radiusFor(qreal height)
{
    return height < 11 ? height / 2 : 8;
}

// Gives one rectangle per segment in the same order, empty segments included, since event() and
// paintEvent() use one index for both lists. Widths follow bytes / total.
QList<QRectF> StackBar::layout(const QList<Segment> &segments, qint64 total, const QSizeF &size)
{
    const double scale = double(std::max<qint64>(total, 1));
    const qreal w = std::max<qreal>(size.width(), 0), h = std::max<qreal>(size.height(), 0);
    const qreal gap = gapFor(h);
    QList<QRectF> rects;
    rects.reserve(segments.size());
    qreal x = 0;
    for (const Segment &s : segments) {
        // Small parts are widened to 2 px to stay visible, and empty ones take neither width nor
        // gap. In 300 px with a total of 1000, the bytes 500, 0 and 1 start at 0, 152 and 152 with
        // widths of 150, 0 and 2.
        const qreal wi = s.bytes > 0 ? std::max<qreal>(double(s.bytes) * w / scale, 2) : 0;
        rects << QRectF(x, 0, wi, h);
        if (wi > 0)
            x += wi + gap;
    }
    return rects;
}

QList<QRectF> StackBar::layoutSegments() const
{
    return layout(segments_, total_, size());
}

// Uses the same rectangles as the painting, so the tip belongs to the segment under the pointer.
// Empty segments have zero width and can't be hit.
bool StackBar::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QList<QRectF> rects = layoutSegments();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (!segments_[i].tip.isEmpty() && rects[i].contains(help->pos())) {
            QToolTip::showText(help->globalPos(), plainToolTip(segments_[i].tip), this, QRect());
            return true;
        }
    }
    // An empty text hides a tip still showing from another segment, as over a gap or a segment
    // without a tip.
    QToolTip::showText(help->globalPos(), QString());
    return true;
}

void StackBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = rect().toRectF();
    const qreal h = whole.height();
    const qreal r = radiusFor(h);
    QPainterPath clip;
    clip.addRoundedRect(whole, r, r);
    p.setClipPath(clip);
    p.fillRect(whole, Theme::get()->track);

    const QList<QRectF> rects = layoutSegments();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const Segment &s = segments_[i];
        if (s.bytes <= 0)
            continue;
        const QRectF &seg = rects[i];
        if (!s.hatched) {
            p.fillRect(seg, s.color);
            continue;
        }
        p.fillRect(seg, withAlphaF(s.color, 0.55));
        p.save();
        // Intersecting keeps the bar's rounded ends in force as well, while the slanted lines are
        // cut at the segment's sides. restore() brings back the wider clip for the next segment.
        p.setClipRect(seg, Qt::IntersectClip);
        p.setPen(QPen(s.color, 4, Qt::SolidLine, Qt::SquareCap));
        // Each line rises from bottom left to top right, moving `h` sideways on the way. Starting
        // `h` before the segment fills its upper left corner too; 4 px lines every 8 px leave
        // stripes of the paler fill.
        for (qreal x = seg.left() - h; x < seg.right() + h; x += 8)
            p.drawLine(QPointF(x, h), QPointF(x + h, 0));
        p.restore();
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Sparkline

Sparkline::Sparkline(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(92, 32);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Sparkline::setValues(const QList<qint64> &values)
{
    values_ = values;
    update();
}

// Spreads the values evenly from left to right and scales them to the largest. In 92 by 32 px the
// values 0, 5 and 10 become (2, 29), (46, 16) and (90, 3); the margins leave room for the 2 px
// line. No values give no points, a single one sits at x = 2.
QList<QPointF> Sparkline::points(const QList<qint64> &values, const QSizeF &size)
{
    QList<QPointF> pts;
    if (values.isEmpty())
        return pts;
    const qsizetype n = values.size();
    // At least 1, so a list of zeros gives a flat line at the bottom instead of a division by
    // zero.
    const double top = double(std::max<qint64>(*std::max_element(values.begin(), values.end()), 1));
    const qreal dx = n > 1 ? (size.width() - 4) / qreal(n - 1) : 0;
    const qreal y0 = size.height() - 3, span = size.height() - 6;
    pts.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        pts << QPointF(2 + i * dx, y0 - double(values[i]) * span / top);
    return pts;
}

void Sparkline::paintEvent(QPaintEvent *)
{
    const QList<QPointF> pts = points(values_, size());
    if (pts.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();

    QPainterPath line(pts.first());
    for (qsizetype i = 1; i < pts.size(); ++i)
        line.lineTo(pts[i]);

    // A copy is closed down to the bottom edge for the fill. `line` itself stays open, so the
    // stroke follows the values only and doesn't outline the sides; the 2 is the x of the first
    // point.
    QPainterPath area = line;
    area.lineTo(pts.last().x(), h);
    area.lineTo(2, h);
    area.closeSubpath();
    const QColor indigo(0x63, 0x66, 0xf1);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, withAlphaF(indigo, 0.35));
    fill.setColorAt(1, withAlphaF(indigo, 0));
    p.fillPath(area, fill);

    QLinearGradient stroke(0, 0, w, 0);
    stroke.setColorAt(0, QColor(0x22, 0xd3, 0xee));
    stroke.setColorAt(1, QColor(0xa8, 0x55, 0xf7));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(stroke), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

} // namespace ui
