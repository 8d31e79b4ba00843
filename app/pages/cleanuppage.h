#pragma once

// The Cleanup page: one view per phase of the model's Smart Scan and cleanup flow (nothing scanned yet, a scan in
// progress, the results to review, a cleanup in progress, the cleanup's report). The page keeps only view state: it
// reads the model's data members, calls its operations for every action and redraws on its signals. GUI thread only.
//
// The review view (cleanupreview.cpp) lists the categories by risk beside a detail pane of the current category's
// largest items (cleanupdetail.cpp), over a footer with the selected amount and the clean button. The selection lives
// in the model: a change of it sets the check boxes of the pane in place, a change of the results rebuilds the view.
// The cleaning and done views (cleanupdone.cpp) follow the cleanup's progress and show its report.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>

class AppState;
class QCheckBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace ui {

class Button;
class GradientText;
class Note;
class PageHeader;
class ProgressRing;
class Radar;
class StackBar;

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

    void refreshReview();
    void rebuildCategoryList();
    void refreshSelection();
    void toggleSelectAll();
    void rebuildDetail();
    void showMoreItems(const QString &id, int shown, int step);

    void startCleaning();
    void showCleanProgress(qlonglong done, qlonglong total, const QString &path);
    void refreshDone();
    QString doneSubtitleText() const;
    QString skippedNoteText() const;
    void viewLog();
    // What a category that found nothing because it may not look says instead of its amount.
    static QString needsAccessText();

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

    PageHeader *reviewHeader = nullptr;
    QVBoxLayout *listLayout = nullptr;
    QCheckBox *selectAllBox = nullptr;
    QVBoxLayout *detailLayout = nullptr;
    QScrollArea *detailScroll = nullptr;
    QHash<QString, int> shownCount;                         // item rows shown per category id; absent: 15
    QList<std::pair<QPointer<QCheckBox>, QString>> itemChecks; // the pane's item check boxes and their paths
    QPointer<QCheckBox> categoryCheck;                      // the pane's "Select all" of the current category
    StackBar *stackBar = nullptr;
    QLabel *selectionLabel = nullptr;
    Button *cleanButton = nullptr;

    ProgressRing *ring = nullptr;
    QLabel *cleaningPath = nullptr;
    GradientText *freedText = nullptr;
    QLabel *doneSubtitle = nullptr;
    QLabel *beforeLabel = nullptr;
    QLabel *nowLabel = nullptr;
    Note *skippedNote = nullptr;
    Note *adminNote = nullptr;
};

} // namespace ui
