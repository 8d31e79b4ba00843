#pragma once

// What the pages that measure only when asked (Space Map, System Data) share: a header over three views in a stack
// (an introduction, the measuring under way with a radar, the result), the choice among them from the model, a
// measurement started the first time the page is shown unless one has completed or runs, and the one-second clock of
// the measuring view. A subclass builds the views and says what its measurement is. GUI thread only.

#include <QElapsedTimer>
#include <QWidget>

class QStackedWidget;
class QTimer;

namespace ui {

class PageHeader;
class Radar;

class MeasuringPage : public QWidget
{
    Q_OBJECT

public:
    enum View : int { IntroView = 0, ScanView = 1, ResultsView = 2 };

    int currentView() const;

protected:
    explicit MeasuringPage(QWidget *parent = nullptr);

    // Lays out `header` over the three views and keeps `radar` (in the scan view) for sync(); the page owns them.
    void setViews(PageHeader *header, QWidget *intro, QWidget *scan, QWidget *results, Radar *radar);
    // Shows the view that fits the model: the measuring while measuringShown(), started afresh (clock from zero,
    // radar running, beginMeasuringView()) when it was not on; else the result, refreshed by showResults(), once a
    // measurement has completed; else the introduction.
    void sync();
    // Seconds since the measuring view was started afresh.
    qint64 elapsedSeconds() const;

    // A measurement has completed at least once.
    virtual bool measured() const = 0;
    // One runs now.
    virtual bool measuring() const = 0;
    virtual void startMeasuring() = 0;
    // Whether the model's state is shown as the measuring view; by default while one runs.
    virtual bool measuringShown() const { return measuring(); }
    virtual void beginMeasuringView() = 0;
    virtual void showResults() = 0;
    // Every second while the measuring view runs.
    virtual void clockTicked() = 0;

    void showEvent(QShowEvent *event) override;

private:
    QStackedWidget *m_views = nullptr;
    Radar *m_radar = nullptr;
    QElapsedTimer m_elapsed;
    QTimer *m_clock = nullptr;
};

} // namespace ui
