#pragma once

// The System Data page: what the application model's System Data scanner measured for the eighteen kinds of storage
// that macOS counts as System Data, in three views: an introduction with a start button; the measuring under way (a
// radar, elapsed and remaining time, one step row per kind); and the result, with a summary card (the total, a
// stacked bar and the three largest kinds), a Full Disk Access note when some folder could not be read, and the kinds
// in two groups, "You can reclaim" and "Managed by macOS", each with its action button.
//
// The page never runs a destructive action itself: it asks for confirmation through confirmAction, and whoever
// confirms runs it through AppState::runSystemDataAction; "Clean in Cleanup" is handed over as openCleanup; the other
// actions go to the model at once. The page holds no model data: it reads AppState's members and rebuilds its views on
// systemDataChanged, the progress signals and Theme::changed. The first time it is shown it starts a measurement,
// unless one has completed or runs (MeasuringPage). GUI thread only.

#include "app/pages/measuringpage.h"
#include "core/systemdata.h"

#include <QList>
#include <QString>

class AppState;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace ui {

class IconTile;
class Radar;
class ScanStepRow;

class SystemDataPage : public MeasuringPage
{
    Q_OBJECT

public:
    // `state` is not owned and must outlive the page. Builds the views and shows the one that fits the model.
    explicit SystemDataPage(AppState *state, QWidget *parent = nullptr);

signals:
    // A destructive action waits for the user's confirmation; confirming runs the action of the row `itemId`.
    void confirmAction(QString title, QString message, QString okText, QString itemId);
    // The user chose "Clean in Cleanup".
    void openCleanup();

protected:
    bool measured() const override;
    bool measuring() const override;
    void startMeasuring() override;
    // Only the first measurement: a rescan keeps the last result on show.
    bool measuringShown() const override;
    // Step rows for every kind, all waiting.
    void beginMeasuringView() override;
    void showResults() override;
    void clockTicked() override;

private:
    QWidget *buildIntro();
    QWidget *buildScan();
    QWidget *buildResults();

    // Moves the step rows, the radar and the times to row `index` with `bytes` measured in it so far; a negative
    // `bytes` only updates the times.
    void showScanProgress(int index, qint64 bytes);
    void onProgress(int index, const QString &path, qint64 bytes);
    void onMeasured(int index, qint64 bytes, bool blocked);
    void rebuildResults();
    void addSummary(bool busy);
    // Adds the group's heading and card for the listed rows of `items` (nothing when there are none).
    void addGroup(const QString &title, QList<SystemDataItem> items, int columnWidth, bool busy);
    QWidget *buildRow(const SystemDataItem &item, int columnWidth, bool busy);
    void runAction(const SystemDataItem &item);
    void refreshLook();

    AppState *m_state;
    IconTile *m_introTile = nullptr;
    QVBoxLayout *m_resultsBox = nullptr;

    Radar *m_radar = nullptr;
    QLabel *m_pathLabel = nullptr;
    QLabel *m_elapsedValue = nullptr;
    QLabel *m_remainingValue = nullptr;
    QScrollArea *m_stepsScroll = nullptr;
    QVBoxLayout *m_stepsList = nullptr;
    QList<ScanStepRow *> m_stepRows;
    QList<qint64> m_itemBytes; // measured bytes per row, -1 while not measured
    QList<bool> m_itemBlocked; // a row's folder could not be read
    int m_currentIndex = 0;
};

} // namespace ui
