#pragma once

// The application model: the one object the whole interface binds to. It owns the background workers as children,
// turns their signals into its own state and offers the operations the interface calls. The interface reads the public
// data members directly (there are no getters) and redraws on the signals.
//
// Everything here lives on the GUI thread. The workers emit from pool threads; since AppState is the receiver or the
// context of every connection, their signals arrive queued, in the order they were emitted. Destroying the model
// destroys the workers, each of which stops and waits for its running task.

#include "core/categories.h"
#include "core/cleaner.h"
#include "core/largefilefinder.h"
#include "core/platform.h"
#include "core/removal.h"
#include "core/scanner.h"
#include "core/systemdatascanner.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <utility>

class AppState : public QObject
{
    Q_OBJECT

public:
    // The state of the Smart Scan and cleanup flow that the Cleanup page shows.
    enum Phase : int {
        Idle = 0,     // no results to show
        Scanning = 1, // a Smart Scan runs
        Results = 2,  // the results of the last completed scan are ready for review
        Cleaning = 3, // the cleanup worker runs
        Done = 4,     // the report of the last cleanup is shown until the user acknowledges it
    };
    Q_ENUM(Phase)

    // Creates the workers and reads the home volume and the time of the last scan. Starts nothing.
    explicit AppState(QObject *parent = nullptr);
    // Waits for a running move to the Trash; the workers wait for their own tasks.
    ~AppState() override;

    // Smart Scan. startScan does nothing while a scan or a cleanup runs; cancelScan only asks the scan to stop.
    void startScan();
    void cancelScan();
    // Leaves Done for Results (or Idle when nothing is left to review); does nothing in any other phase.
    void acknowledgeDone();
    // Reads the home volume again and emits volumeChanged.
    void refreshVolume();

    // The entry of `results` with this category id (exact), or null. Valid until `results` next changes.
    const CategoryResult *result(const QString &id) const;
    // The bytes of the scan step `index` (0 for an index outside `progressResults`).
    qint64 sizeOfScanned(int index) const;
    // The bytes of all `results`.
    qint64 totalReclaimable() const;

    // Selection. A category is selected when its id is in `selected`; an item of a selected category is selected
    // unless its path is in `unticked`. Kept true by every operation: `unticked` only holds paths of items of selected
    // categories, and a selected category always keeps at least one ticked item.
    // The check state of a category: 0 unchecked, 1 partly checked, 2 checked (Qt::CheckState values).
    int selectionState(const QString &id) const;
    bool isItemSelected(const QString &id, const QString &path) const;
    // Ticks or unticks one item; unticking the last ticked item deselects its category, ticking an item of an
    // unselected category selects the category with only that item. Emits selectionChanged when something changed.
    void setItemSelected(const QString &id, const QString &path, bool on);
    // Selects (all items ticked again) or deselects a whole category; emits selectionChanged when something changed.
    void setSelected(const QString &id, bool on);
    // Selects every Safe category with bytes, nothing else; emits selectionChanged.
    void selectRecommended();
    // Selects every category with bytes, or nothing; emits selectionChanged.
    void selectAll(bool on);
    // Forgets the unticked items of one category; emits nothing.
    void clearUnticked(const QString &id);
    // The selection as results to clean: selected categories with their unticked items (and their bytes and files)
    // left out; categories left with less than one byte are dropped.
    QList<CategoryResult> selectedResults() const;
    qint64 selectedBytes() const;
    // A selected category needs administrator rights and the process is not elevated.
    bool selectionNeedsAdmin() const;
    // A selected category needs Full Disk Access.
    bool selectionNeedsFullDiskAccess() const;

    // Starts a cleanup of selectedResults() with the settings' Trash choice (kept in `cleanToTrash`) and exclusions.
    // Only from Results: it does nothing in any other phase, while a scan or a cleanup runs, when there is nothing to
    // clean or when the results are sample data (demoResults). The report arrives in `report` and the phase becomes
    // Done.
    void clean();

    // Space Map. startLargeScan starts a walk of the home folder with the threshold of the setting
    // "large/thresholdMB" (megabytes of 1000 x 1000 bytes) and the exclusions, unless one runs (largeFilesChanged when
    // it starts one); the result arrives in `largeFiles`. trashLargeFiles moves the given files to the Trash, each
    // path once, leaving a file that is open in some process where it is; a file whose use lsof can't tell stays too,
    // and the toast says why. Since that asks lsof per path (up to ten seconds each), the move runs on the thread pool
    // with `largeTrashBusy` set, and largeFilesChanged comes both when it starts and when it ends; at the end the
    // moved files leave `largeFiles` and become the undo batch `lastTrashed`. undoLastTrash puts that batch back where
    // it came from, never over a file that took its place, and starts a new walk when something came back. Each of
    // the two ends with one toast and re-reads the volume. While a move runs, a second move, an undo and a new walk
    // are refused (nothing happens, nothing is emitted). Sample data (demoResults) is never moved: the move is refused
    // with a toast that says so.
    void startLargeScan();
    void trashLargeFiles(const QList<QString> &paths);
    void undoLastTrash();

    // System Data. startSystemDataScan starts a measurement unless one runs (systemDataChanged when it starts one);
    // the result arrives in `systemData`. runSystemDataAction runs the action of the `systemData` row with this id
    // (exact): "Review in %1" (the file manager) and "Open Xcode" at once on the GUI thread (a toast when they fail),
    // every other action on the thread pool with `systemDataBusy` set; its message comes as a toast, then the volume
    // is read again and a new measurement starts. Every request is refused while a pool action runs, and with a toast that
    // says so while the rows are sample data (demoResults).
    void startSystemDataScan();
    void runSystemDataAction(const QString &id);

    // Sets the phase, with phaseChanged when it differs. Also for looking at the pages without scanning or cleaning.
    void setPhase(Phase p);
    // Shows a report of `bytes` freed, as if a cleanup had just ended.
    void previewDone(qint64 bytes);
    // Fills the model with fixed sample data and enters Results. The sample results name real places in the home
    // folder, so they are marked (demoResults) until a completed scan replaces them, and never cleaned.
    void loadDemo();

    // The model's state, read directly by the interface.
    Phase phase = Idle;
    platform::VolumeInfo volume;

    Scanner *scanner = nullptr;
    QList<CategoryDef> categories;          // definitions of the running or last scan: the steps of the scan view
    QList<CategoryResult> progressResults;  // one per step: default-constructed until that category finishes
    int currentCategory = -1;               // the step being scanned, -1 before the first
    qint64 foundBytes = 0;                  // bytes found so far by the running scan
    qint64 filesChecked = 0;                // files examined so far by the running scan
    QString currentPath;                    // the last non-empty path the running scan reported
    QElapsedTimer scanTimer;                // started by startScan
    QDateTime lastScan;                     // the last completed scan; invalid: never
    QList<CategoryResult> results;          // the last completed scan, in category order
    bool demoResults = false;               // loadDemo's sample data is shown, which clean(),
                                            // trashLargeFiles and runSystemDataAction refuse

    QSet<QString> selected;                 // ids of the selected categories
    QSet<QString> unticked;                 // paths of items left out of selected categories

    Cleaner *cleaner = nullptr;
    CleanReport report;                     // the last cleanup's report
    bool cleanToTrash = true;               // the Trash choice the running or last cleanup started with
    qint64 freeBefore = 0;                  // available bytes of `volume` when the last cleanup started

    LargeFileFinder *largeFinder = nullptr;
    QList<LargeFile> largeFiles;            // the last completed Space Map walk, largest first
    bool largeScanned = false;              // a Space Map walk has completed at least once
    qint64 largeChecked = 0;                // files checked by the running or last walk
    QList<std::pair<QString, QString>> lastTrashed; // (path before, path in the Trash) of the last batch, for undo
    bool largeTrashBusy = false;            // a move of Space Map files to the Trash runs on the thread pool

    SystemDataScanner *systemDataScanner = nullptr;
    QList<SystemDataItem> systemData;       // the last completed System Data measurement
    bool systemDataScanned = false;         // a System Data measurement has completed at least once
    bool systemDataBusy = false;            // a System Data action runs on the thread pool

signals:
    void phaseChanged();
    void scanProgressChanged();
    void resultsChanged();
    void selectionChanged();
    void cleanProgress(qlonglong done, qlonglong total, QString path);
    void volumeChanged();
    void largeFilesChanged();
    void largeProgress(qlonglong checked, QString dir, int found, qlonglong foundBytes, QList<LargeFile> largest);
    void toast(QString text, bool undoable);
    void systemDataChanged();
    void systemDataProgress(int index, int total, QString path, qlonglong itemBytes);
    void systemDataMeasured(int index, qlonglong bytes, bool blocked);

private:
    void onScanStarted(const QList<CategoryDef> &defs);
    void onCategoryStarted(int index);
    void onCategoryFinished(int index, const CategoryResult &result);
    void onScanProgress(qlonglong found, qlonglong checked, const QString &path);
    void onScanFinished(const QList<CategoryResult> &list, bool cancelled);
    void onCleanFinished(const CleanReport &received);
    void onLargeProgress(qlonglong checked, const QString &dir, int found, qlonglong foundBytes,
                         const QList<LargeFile> &largest);
    void onLargeFinished(const QList<LargeFile> &files, bool cancelled);
    // What one move of Space Map files to the Trash did.
    struct LargeTrashOutcome
    {
        QList<std::pair<QString, QString>> moved; // (path before, path in the Trash), in the order given
        qint64 movedBytes = 0;                    // allocated bytes of the moved files
        qsizetype skipped = 0;                    // paths left where they were: in use, or the move failed
        QString checkFailure;                     // why the use of a file could not be told (it then counts as in use)
    };
    // The work of trashLargeFiles, on a pool thread: touches nothing of the model. Every file passes the engine's
    // removal guard (with the user's `exclusions` and one snapshot of the open files) before it moves.
    static LargeTrashOutcome moveLargeFilesToTrash(const QList<QString> &paths, const QList<QString> &exclusions);
    // Moves the file `path` into `trash` when `guard` lets it go: its allocated bytes, or -1 when it stayed.
    static qint64 moveOneToTrash(removal::Guard &guard, platform::Trash &trash, const QString &path,
                                 QString *pathInTrash);
    void onLargeTrashDone(const LargeTrashOutcome &outcome);
    QFuture<LargeTrashOutcome> largeTrashTask; // the running or last move to the Trash
    void onSystemDataFinished(const QList<SystemDataItem> &items, bool cancelled);
    void onSystemDataActionDone(QFutureWatcher<std::pair<bool, QString>> *watcher);
    // Tells the user that an action on loadDemo's sample data did nothing.
    void refuseSampleData();

};
