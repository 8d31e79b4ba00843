/*
 * Switches one stack between introduction, measuring view and result, asking the subclass's
 * virtual functions which one fits. setViews() must run before currentView() and sync(), which use
 * the stack and radar it stores. The one-second timer doubles as the record that the measuring
 * view is on, so repeated sync() calls don't restart it.
 */
#include "app/pages/measuringpage.h"

#include "ui/charts.h"
#include "ui/pagebits.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QTimer>

namespace ui {

MeasuringPage::MeasuringPage(QWidget *parent)
    : QWidget(parent)
{
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, [this] { clockTicked(); });
}

int MeasuringPage::currentView() const
{
    return m_views->currentIndex();
}

void MeasuringPage::setViews(PageHeader *header, QWidget *intro, QWidget *scan, QWidget *results, Radar *radar)
{
    QVBoxLayout *page = vbox();
    setLayout(page);
    page->addWidget(header, 0);
    m_views = new QStackedWidget;
    // The order of insertion must match the values of View, which sync() passes as stack indexes.
    m_views->addWidget(intro);
    m_views->addWidget(scan);
    m_views->addWidget(results);
    page->addWidget(m_views, 1);
    m_radar = radar;
}

void MeasuringPage::sync()
{
    if (measuringShown()) {
        if (!m_clock->isActive()) {
            m_elapsed.restart();
            m_clock->start();
            m_radar->setRunning(true);
            beginMeasuringView();
        }
        m_views->setCurrentIndex(ScanView);
        return;
    }
    m_clock->stop();
    m_radar->setRunning(false);
    if (measured()) {
        m_views->setCurrentIndex(ResultsView);
        showResults();
    } else {
        m_views->setCurrentIndex(IntroView);
    }
}

qint64 MeasuringPage::elapsedSeconds() const
{
    // Whole seconds, rounded down: 2900 ms gives 2.
    return m_elapsed.isValid() ? m_elapsed.elapsed() / 1000 : 0;
}

void MeasuringPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!measured() && !measuring())
        startMeasuring();
}

} // namespace ui
