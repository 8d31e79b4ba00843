#pragma once

// The Smart Scan worker. On one task of the global thread pool it takes the category table, looks into every root of
// every category, measures what it finds and reports each category as a CategoryResult. It leaves out entries that
// the user's exclusion patterns match, protected locations, guarded-app data and entries on another volume than
// their root; in a temporary folder shared by all users (sticky bit, such as /tmp, which is otherwise a protected
// location) it takes only the user's own entries that no app has open. Browser and app caches whose app is running
// carry that app's name.
//
// The roots and their entries are looked into and measured side by side on a few threads of the scanner's own (as
// many as the file-system layer's walks may use, fs::walkThreads; none: all of it on the task), categories ahead of
// the one being reported included. The task alone emits the signals, on its pool thread, and they carry copies;
// receivers get them queued on their own thread. Order for one scan, as if the categories were scanned one after
// the other: started; per category categoryStarted, any number of throttled progress, categoryFinished and one
// progress with an empty path; finally finished. Progress figures never go down: the throttled ones count the
// categories finished and what is known so far of the one reported now. A category's items come in the order of its
// roots and their listing before the sort by size, so a scan gives the same results whatever the threads did.
// A cancel drops the category in hand (it gets categoryStarted but no categoryFinished) and whatever was found
// ahead of it; finished then carries the categories completed before and cancelled true.

#include "core/appguard.h"
#include "core/categories.h"

#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <mutex>

// One file or folder found by a scan.
struct FoundItem
{
    QString path;              // absolute path
    QString name;              // the entry's name, or the root's label when a whole labelled root is the item
    bool contentsOnly = false; // a whole labelled root: cleaning empties the folder and keeps it
    QString owner;             // running app that owns this cache ("browser" and "appcache" only); empty when none
    qint64 bytes = 0;          // bytes allocated on disk, at least 1
    qint64 files = 0;          // files counted in it (1 for a single file)
    qint64 newestMs = 0;       // newest modification time, milliseconds since the epoch
};

// The outcome of scanning one category.
struct CategoryResult
{
    CategoryDef def;          // a copy of the category's definition
    qint64 bytes = 0;         // sum of the items' bytes
    qint64 files = 0;         // files counted in this category, entries measured at 0 bytes included
    bool blocked = false;     // some root was closed to the program for lack of permission
    QList<FoundItem> items;   // largest bytes first
};

Q_DECLARE_METATYPE(FoundItem)
Q_DECLARE_METATYPE(CategoryResult)

class ScanRun;

class Scanner : public QObject
{
    Q_OBJECT

public:
    explicit Scanner(QObject *parent = nullptr);
    // Cancels a running scan and waits for its task, which waits for its measurers, to end.
    ~Scanner() override;

    // Starts a scan with a copy of the exclusion patterns. Does nothing at all while a scan runs.
    void start(const QList<QString> &exclusions);
    // Asks the running scan to stop at its next check (per category, entry and folder of every thread).
    void cancel();
    bool isRunning() const;

signals:
    void started(const QList<CategoryDef> &defs);
    void categoryStarted(int index);
    void progress(qlonglong foundBytes, qlonglong filesChecked, const QString &currentPath);
    void categoryFinished(int index, const CategoryResult &result);
    void finished(const QList<CategoryResult> &results, bool cancelled);

private:
    friend class ScanRun;

    void run(const QList<QString> &exclusions);
    // Wakes the threads of the running scan, if any, so they see the cancel flag now.
    void wakeRun();
    // Gives the items of a finished category their running owners, sorts them largest first and adds up their bytes.
    void finishCategory(CategoryResult &result) const;

    std::atomic<bool> m_cancel{false};
    appguard::RunningApps m_apps;
    QFuture<void> m_future;
    QThreadPool m_measurers;  // the threads that look into roots and measure entries beside the task
    std::mutex m_runMutex;    // guards m_run
    ScanRun *m_run = nullptr; // the running scan's shared state, set by the task while it runs
};
