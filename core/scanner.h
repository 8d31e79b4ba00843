#pragma once

// The Smart Scan worker. On one task of the global thread pool it takes the category table, looks into every root of
// every category, measures what it finds and reports each category as a CategoryResult. It leaves out entries that
// the user's exclusion patterns match, protected locations, guarded-app data and entries on another volume than
// their root; in a temporary folder shared by all users (sticky bit, such as /tmp, which is otherwise a protected
// location) it takes only the user's own entries that no app has open. Browser and app caches whose app is running
// carry that app's name.
//
// Signals are emitted on the pool thread and carry copies; receivers get them queued on their own thread. Order for
// one scan: started; per category categoryStarted, any number of throttled progress, categoryFinished and one
// progress with an empty path; finally finished. A cancel drops the category in hand (it gets categoryStarted but no
// categoryFinished); finished then carries the categories completed before and cancelled true.

#include "core/appguard.h"
#include "core/categories.h"

#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>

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

class Scanner : public QObject
{
    Q_OBJECT

public:
    explicit Scanner(QObject *parent = nullptr);
    // Cancels a running scan and waits for its task to end.
    ~Scanner() override;

    // Starts a scan with a copy of the exclusion patterns. Does nothing at all while a scan runs.
    void start(const QList<QString> &exclusions);
    // Asks the running scan to stop at its next check (per category, entry and folder).
    void cancel();
    bool isRunning() const;

signals:
    void started(const QList<CategoryDef> &defs);
    void categoryStarted(int index);
    void progress(qlonglong foundBytes, qlonglong filesChecked, const QString &currentPath);
    void categoryFinished(int index, const CategoryResult &result);
    void finished(const QList<CategoryResult> &results, bool cancelled);

private:
    void run(const QList<QString> &exclusions);
    CategoryResult scanCategory(const CategoryDef &def, const QList<QString> &exclusions, qint64 bytesBefore,
                                qint64 *filesChecked);

    std::atomic<bool> m_cancel{false};
    appguard::RunningApps m_apps;
    QFuture<void> m_future;
};
