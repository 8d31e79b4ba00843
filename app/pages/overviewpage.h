#pragma once

// The first page of the window: the startup disk and the last Smart Scan at a glance. A hero card with the disk orb,
// a headline, the free-space line, a legend and two chips; three stat cards (freed this month, last scan, scheduled
// scan); a grid of category tiles (the largest findings after a scan, the categories Smart Scan looks at before one).
// Every action leaves the page through openCleanup. The page keeps no data: it reads the model on every refresh and
// refreshes on the model's and the settings' changes and on Theme::changed. GUI thread only.

#include <QString>
#include <QWidget>

class AppState;
class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace ui {

class Button;
class DiskOrb;
class ElidedLabel;
class Headline;
class Sparkline;

class OverviewPage : public QWidget
{
    Q_OBJECT

public:
    // `state` is not owned and must outlive the page.
    OverviewPage(AppState *state, QWidget *parent = nullptr);

    // Fills every part of the page from the model and the settings.
    void refresh();
    // The orb's action: starts a scan when there are no results yet, then asks for the Cleanup page.
    void primaryAction();

signals:
    // Asks the window to show the Cleanup page with this category current; an empty id focuses nothing.
    void openCleanup(QString focusCategoryId);

private:
    QWidget *buildHero();
    QWidget *buildStats();

    AppState *state;
    DiskOrb *orb = nullptr;
    Headline *headline = nullptr;
    QLabel *volumeLabel = nullptr;
    ElidedLabel *scanLabel = nullptr;
    QHBoxLayout *legendRow = nullptr;
    Button *rescanButton = nullptr;
    QLabel *freedValue = nullptr;
    QLabel *lastScanValue = nullptr;
    QLabel *lastScanCaption = nullptr;
    QLabel *scheduleValue = nullptr;
    Sparkline *sparkline = nullptr;
    QLabel *tilesTitle = nullptr;
    Button *seeAllButton = nullptr;
    QGridLayout *tileGrid = nullptr;
};

} // namespace ui
