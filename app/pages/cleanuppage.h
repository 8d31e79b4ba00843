#pragma once

// The Cleanup page: one view per phase of the model's Smart Scan and cleanup flow (nothing scanned yet, a scan in
// progress, the results to review, a cleanup in progress, the cleanup's report). The page keeps only view state: it
// reads the model's data members, calls its operations for every action and redraws on its signals. GUI thread only.

#include <QString>
#include <QWidget>

class AppState;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace ui {

class Radar;

class CleanupPage : public QWidget
{
    Q_OBJECT

public:
    // `state` is not owned and must outlive the page. Shows the view of the model's current phase.
    CleanupPage(AppState *state, QWidget *parent = nullptr);

    // Makes the category with this id the current one of the review view; an empty id or the current one changes
    // nothing.
    void focusCategory(const QString &id);

signals:
    // The clean button was pressed: the window asks for confirmation and then starts the cleanup.
    void confirmRequested();
    // The report was acknowledged: the window shows the overview.
    void goHome();

private:
    QWidget *buildEmpty();
    QWidget *buildScan();
    QWidget *buildReview();
    QWidget *buildCleaning();
    QWidget *buildDone();

    void syncPhase();
    void refreshScan();
    void rebuildScanSteps();

    AppState *state;
    QStackedWidget *views = nullptr;
    QWidget *emptyView = nullptr;
    QWidget *scanView = nullptr;
    QWidget *reviewView = nullptr;
    QWidget *cleaningView = nullptr;
    QWidget *doneView = nullptr;
    QString currentId;

    Radar *radar = nullptr;
    QLabel *pathLabel = nullptr;
    QLabel *itemsLabel = nullptr;
    QLabel *elapsedLabel = nullptr;
    QLabel *remainingLabel = nullptr;
    QVBoxLayout *stepsLayout = nullptr;
    int stepCount = -1;  // step rows built; -1 forces a rebuild
    int shownStep = -2;  // the current step the rows were last set for; -2 right after a rebuild
};

} // namespace ui
