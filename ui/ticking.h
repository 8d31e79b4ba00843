#pragma once

// The animation clock shared by the kit's animated widgets (spinner, progress ring, radar, step bar).

#include <QWidget>

namespace ui {

// A widget animated by a 16 ms coarse timer of its own. The timer runs only while the widget is visible and
// wantsTicks() holds: it stops when the widget is hidden or after a tick that leaves nothing to animate, and a widget
// shown again resumes where it stopped. Subclasses call startTicking() when something starts to move and
// stopTicking() when it is stopped from outside. GUI thread only.
class TickingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TickingWidget(QWidget *parent = nullptr);

    // The timer is running.
    bool isTicking() const { return timerId_ != 0; }

protected:
    // Whether there is something to animate now.
    virtual bool wantsTicks() const = 0;
    // Advances the animation by one frame (and schedules a repaint).
    virtual void tick() = 0;

    // Starts the timer unless it runs, the widget is hidden or wantsTicks() is false.
    void startTicking();
    void stopTicking();

    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int timerId_ = 0;
};

} // namespace ui
