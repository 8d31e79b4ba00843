#pragma once

// The cleanup worker: removes what the user selected after a Smart Scan, on one task of the global thread pool.
//
// Every item is moved to the Trash or deleted permanently (the Trash category itself is always deleted). The worker
// skips what must not or cannot be removed and logs why: excluded paths (also inside an item: an excluded entry stays
// where it is, with the folders above it), guarded-app data, caches of running apps, protected locations, files and
// folders open in an app, folders on another volume than the item's root, and the program's own log folder. When the
// open files can't be checked, any file may be open: then nothing is removed, the log says why once and the report
// carries the reason. Every entry passes the engine's removal guard and is removed or moved by its one primitive
// (core/removal.h), as everything else that removes user files. Busy entries are retried in three passes, each retry
// acting only on the very entry that was busy and only when it still passes every test above. A folder goes to the
// Trash whole only when all of it could be read and nothing inside must stay, and only as it was when checked;
// otherwise it is taken entry by entry, so a change made while it is checked keeps it. Removal never follows a symbolic
// link: folders are opened without following links and their entries removed, or moved into the Trash, relative to the
// open folder, so a link swapped in while the cleanup works can't lead it outside the item. An entry on another volume
// than the Trash is left where it is. Afterwards every worked item is measured again, so the report tells what was
// really freed. Each run writes a plain-text log into logDir(): its title and mode lines before anything is looked at,
// each category's line before its items, every line flushed as it is written and the file synced at the end, so a run
// that is killed leaves the record of what it did so far.
//
// Signals are emitted on the pool thread; connect with an automatic connection from the GUI thread.

#include "core/scanner.h"

#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

// The outcome of one cleanup.
struct CleanReport
{
    qint64 freedBytes = 0;         // bytes given back, from the items measured again after the removal
    qint64 removedFiles = 0;       // files removed, counted the same way
    qint64 skipped = 0;            // number of "SKIPPED  " lines of the skip logger (running-app lines not counted)
    QStringList skippedSamples;    // native paths of the first five skipped entries
    QStringList cleanedCategoryIds; // ids of the categories the run went through, in order
    QString logPath;               // absolute path of this run's log file
    bool needsAdmin = false;       // something left over belongs to a category that needs administrator rights
    QStringList runningApps;       // names of the running apps whose caches were left alone, each once
    QString openCheckFailure;      // why open files could not be checked (translated), and so nothing was removed;
                                   // empty when they were checked
};
Q_DECLARE_METATYPE(CleanReport)

class Cleaner : public QObject
{
    Q_OBJECT

public:
    explicit Cleaner(QObject *parent = nullptr);
    // Raises the cancel flag and waits for the running task: a Cleaner is never destroyed under a running cleanup.
    ~Cleaner() override;

    // Starts a cleanup of `selected` unless one runs (then the call is dropped). `moveToTrash` chooses the Trash over
    // permanent deletion; `exclusions` are the user's patterns. The task works on copies of all three.
    void start(const QList<CategoryResult> &selected, bool moveToTrash, const QList<QString> &exclusions);
    bool isRunning() const;

    // The folder of the cleanup logs. It is never an item and never cleaned.
    static QString logDir();


signals:
    // Before each item (its native path; `doneBytes` counts the items before it), and once at the end with
    // `doneBytes` equal to `totalBytes` and an empty path.
    void progress(qlonglong doneBytes, qlonglong totalBytes, QString currentPath);
    // Once at the end of every run.
    void finished(CleanReport report);

private:
    void run(const QList<CategoryResult> &results, bool moveToTrash, const QList<QString> &exclusions);

    std::atomic<bool> cancelled{false}; // set only by the destructor
    QFuture<void> future;
};
