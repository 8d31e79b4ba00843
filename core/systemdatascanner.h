#pragma once

// The System Data scanner: measures the eighteen rows of systemdata::definitions() on one task of the global thread
// pool. For each row it sums the allocated bytes and files of its paths (leaving out the row's skip paths), marks the
// row blocked when one of its existing folders can't be listed, and fills in the snapshot count, the simulator device
// count and the three largest hidden folders of the home folder.
//
// Signals are emitted on the pool thread and carry copies; receivers on other threads get them queued:
//   progress  at the start of each row (its first path, 0 bytes) and at most once per 81 ms while a row is measured;
//   measured  after each row unless the cancel flag is up;
//   finished  once at the end of every run, with the whole list (rows never reached stay unmeasured) and whether the
//             run was cancelled.
// At most one run at a time; start() while running is ignored. The destructor cancels and waits for the run.

#include "core/systemdata.h"

#include <QFuture>
#include <QObject>

#include <atomic>

class SystemDataScanner : public QObject
{
    Q_OBJECT

public:
    explicit SystemDataScanner(QObject *parent = nullptr);
    ~SystemDataScanner() override;

    // Starts a run unless one is under way.
    void start();
    // Asks the running run to stop after the folder in hand; the row being measured is still completed.
    void cancel();
    bool isRunning() const;

signals:
    void progress(int index, int total, QString currentPath, qlonglong itemBytes);
    void measured(int index, qlonglong bytes, bool blocked);
    void finished(QList<SystemDataItem> items, bool cancelled);

private:
    void run();

    std::atomic<bool> m_cancel{false};
    QFuture<void> m_future;
};
