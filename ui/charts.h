#pragma once

// The custom-painted charts of the interface kit: the cleanup progress ring, the disk-usage orb, the arc gauge, the
// scanning radar, the thin step bar, the stacked bar of byte counts and the monthly sparkline. Every chart takes its
// colours from Theme and repaints on Theme::changed. GUI thread only.
//
// Animated charts (ring, radar, step bar) tick on a 16 ms coarse timer that runs only while something moves and the
// widget is visible: the timer stops when the animation settles or the widget is hidden, and a widget shown again
// picks its animation up where it stopped.

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include "ui/ticking.h"

class QLabel;
class QPainter;

namespace ui {

class ElidedLabel;

// A 240 px ring showing progress 0..1 with a large value text and a caption in its centre. A higher progress is
// approached by 15% of the gap per tick (snapping within 0.001); a lower one is drawn at once.
class ProgressRing : public TickingWidget
{
    Q_OBJECT

public:
    explicit ProgressRing(QWidget *parent = nullptr);

    // Clamps p to 0..1 and makes it the target; a shown value above it drops to it at once.
    void setProgress(double p);
    void setText(const QString &top, const QString &bottom);
    // Shows a dot circling the ring clockwise (on) or removes it (off).
    void setOrbiting(bool on);

    double progress() const { return target_; }
    double shownProgress() const { return shown_; }
    QString topText() const { return top_; }
    QString bottomText() const { return bottom_; }
    bool isAnimating() const { return isTicking(); }

    // Selects the green colouring; assign it and call update().
    bool success = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool wantsTicks() const override { return shown_ != target_ || orbit_ >= 0; }
    void tick() override;

private:
    double target_ = 0;
    double shown_ = 0;
    QString top_;
    QString bottom_;
    double orbit_ = -1;
};

// The 280 px disk-usage orb: a ticked track with the used and the cleanable share as two arcs around a glowing core
// that holds the free-space figure, a caption and an optional pill. The core highlights on hover and emits clicked()
// on a left-button release within 88 px of its centre, or on Space or Return while it has the keyboard focus.
class DiskOrb : public QWidget
{
    Q_OBJECT

public:
    explicit DiskOrb(QWidget *parent = nullptr);

    // total below 2 counts as 1; used is clamped to 0..total and cleanable (a part of used) to 0..used.
    void setDisk(qint64 total, qint64 used, qint64 cleanable);
    // value is split at its last blank into a number and a unit ("12.4 GB"); the pill shows only when not empty.
    void setCenter(const QString &value, const QString &caption, const QString &pill);

    QRectF coreRect() const;
    QString valueText() const { return value_; }
    QString caption() const { return caption_; }
    QString pillText() const { return pill_; }
    qint64 total() const { return total_; }
    qint64 used() const { return used_; }
    qint64 cleanable() const { return cleanable_; }
    bool isHovered() const { return hovered_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool inCore(const QPointF &pos) const;
    // What the orb shows whatever the disk: the ticked track, the core's glow, the core with its lights and its rim.
    // Drawn once per palette, pixel ratio and hover state and kept; the arcs and the texts go over it.
    const QPixmap &art();
    void paintText(QPainter &p, const QRectF &core) const;
    void paintPill(QPainter &p, const QRectF &core) const;

    QPixmap m_art[2]; // by hover state; null until drawn, dropped on Theme::changed
    qint64 total_ = 1;
    qint64 used_ = 0;
    qint64 cleanable_ = 0;
    QString value_;
    QString caption_;
    QString pill_;
    bool hovered_ = false;
};

// A 148 px three-quarter arc with the value as a percentage over the word "used".
class Gauge : public QWidget
{
    Q_OBJECT

public:
    explicit Gauge(QWidget *parent = nullptr);

    // Clamps v to 0..1.
    void setValue(double v);
    double value() const { return value_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double value_ = 0;
};

// A 250 px radar with a cyan sweep that turns clockwise while running and two texts in its core. Stopping keeps the
// angle, so a restarted radar goes on from where it stopped.
class Radar : public TickingWidget
{
    Q_OBJECT

public:
    explicit Radar(QWidget *parent = nullptr);

    void setText(const QString &top, const QString &bottom);
    void setRunning(bool on);

    bool isRunning() const { return running_; }
    double angle() const { return angle_; }
    QString topText() const { return top_; }
    QString bottomText() const { return bottom_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool wantsTicks() const override { return running_; }
    void tick() override;

private:
    QString top_;
    QString bottom_;
    double angle_ = 0;
    bool running_ = false;
};

// A 4 px bar: an empty track (Idle), a gradient band sweeping left to right (Running) or full (Done). Leaving Running
// keeps the sweep's phase, so entering it again continues from there.
class StepBar : public TickingWidget
{
    Q_OBJECT

public:
    enum State { Idle = 0, Running = 1, Done = 2 };
    Q_ENUM(State)

    explicit StepBar(QWidget *parent = nullptr);

    // Does nothing (no repaint, no timer change) when `state` is the current one.
    void setState(State state);

    State state() const { return state_; }
    double phase() const { return phase_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool wantsTicks() const override { return state_ == Running; }
    void tick() override;

private:
    State state_ = Idle;
    double phase_ = 0;
};

// One line of a scan's step list: an icon tile, the step's name, a step bar and a right-aligned status text. The
// running row is highlighted.
class ScanStepRow : public QWidget
{
    Q_OBJECT

public:
    ScanStepRow(const QString &icon, const QColor &color, const QString &name, QWidget *parent = nullptr);

    // Moves the bar to `state` and shows `status`: the status reads strong when done, the name when not idle. The
    // colours follow later palette changes.
    void set(StepBar::State state, const QString &status);

    StepBar *bar() const { return bar_; }
    QLabel *statusLabel() const { return status_; }
    ElidedLabel *nameLabel() const { return name_; }
    bool isHighlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColors();
    void fitBar();

    ElidedLabel *name_;
    QLabel *status_;
    StepBar *bar_;
    bool highlighted_ = false;
};

// A horizontal bar of coloured segments proportional to byte counts over an empty track; each segment may be hatched
// and may carry a tooltip.
class StackBar : public QWidget
{
    Q_OBJECT

public:
    struct Segment {
        qint64 bytes = 0; // a segment of 0 bytes or fewer takes no width and no gap
        QColor color;
        bool hatched = false;
        QString tip; // empty: no tooltip; shown literally (it may hold names from the disk)
    };

    StackBar(int height, QWidget *parent = nullptr);

    // total is the scale (below 2 it counts as 1); the segments need not add up to it.
    void setSegments(const QList<Segment> &segments, qint64 total);

    // One rectangle per segment, in order, for the widget's current size.
    QList<QRectF> layoutSegments() const;
    const QList<Segment> &segments() const { return segments_; }

    // The layout on a bar of `size`: every non-empty segment is at least 2 px wide and followed by a gap (2 px, or
    // 1 px on bars lower than 11 px); empty segments get an empty rectangle at the running position. Rectangles past
    // the right edge are left for the clip. total below 1 counts as 1.
    static QList<QRectF> layout(const QList<Segment> &segments, qint64 total, const QSizeF &size);
    static qreal gapFor(qreal height);
    static qreal radiusFor(qreal height);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Segment> segments_;
    qint64 total_ = 1;
};

// A 92 x 32 line chart with a soft area fill under it; draws nothing without values.
class Sparkline : public QWidget
{
    Q_OBJECT

public:
    explicit Sparkline(QWidget *parent = nullptr);

    void setValues(const QList<qint64> &values);
    const QList<qint64> &values() const { return values_; }

    // The line's points on a chart of `size`: evenly spaced from x = 2 to x = w - 2, the largest value (at least 1)
    // reaching 3 px from the top and 0 lying on the baseline 3 px above the bottom.
    static QList<QPointF> points(const QList<qint64> &values, const QSizeF &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<qint64> values_;
};

} // namespace ui
