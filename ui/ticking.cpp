/*
 * Keeps one timer id per widget, where 0 means stopped, so that repeated starts can't leave two
 * timers running.
 */
#include "ui/ticking.h"

#include <QTimerEvent>

namespace ui {

namespace {
constexpr int kTickMs = 16;
}

TickingWidget::TickingWidget(QWidget *parent)
    : QWidget(parent)
{
}

void TickingWidget::startTicking()
{
    if (timerId_ == 0 && isVisible() && wantsTicks())
        timerId_ = startTimer(kTickMs, Qt::CoarseTimer);
}

void TickingWidget::stopTicking()
{
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = 0;
}

void TickingWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId_) {
        QWidget::timerEvent(event);
        return;
    }
    // A tick may call stopTicking() itself; the stop below then finds the id at 0 and kills
    // nothing.
    tick();
    if (!wantsTicks())
        stopTicking();
}

void TickingWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startTicking();
}

void TickingWidget::hideEvent(QHideEvent *event)
{
    stopTicking();
    QWidget::hideEvent(event);
}

} // namespace ui
