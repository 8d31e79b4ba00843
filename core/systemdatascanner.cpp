/*
 * Walks the rows from systemdata::definitions() on a pool thread, adds up the disk use of each
 * row's paths and reports by signals. start() launches run(), which keeps the list of rows to
 * itself until finished hands it out, so no lock is needed. The cancel flag is the value both
 * sides touch: cancel() and the destructor raise it, and run() tests it between rows and passes it
 * into each measurement.
 */
#include "core/systemdatascanner.h"

#include "core/fs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace {

const qint64 kProgressIntervalMs = 81;

// The names of the three largest measured paths, largest first, joined with ", ".
QString largestNames(QList<std::pair<qint64, QString>> breakdown)
{
    // The list came in by value, so sorting leaves the caller's order alone. Sizes 5, 9, 2 and 7
    // give the names belonging to 9, 7 and 5.
    std::sort(breakdown.begin(), breakdown.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList names;
    for (qsizetype i = 0; i < breakdown.size() && i < 3; ++i)
        names.append(breakdown.at(i).second);
    return names.join(QLatin1String(", "));
}

} // namespace

SystemDataScanner::SystemDataScanner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<SystemDataItem>>();
}

SystemDataScanner::~SystemDataScanner()
{
    // The task captured this, so the flag goes up first and the wait follows: the members must not
    // go away while run() still uses them.
    m_cancel.store(true);
    m_future.waitForFinished();
}

void SystemDataScanner::start()
{
    if (isRunning())
        return;
    m_cancel.store(false);
    m_future = QtConcurrent::run(QThreadPool::globalInstance(), [this] { run(); });
}

void SystemDataScanner::cancel()
{
    m_cancel.store(true);
}

bool SystemDataScanner::isRunning() const
{
    return m_future.isRunning();
}

void SystemDataScanner::run()
{
    QList<SystemDataItem> items = systemdata::definitions();
    const int total = int(items.size());
    QElapsedTimer throttle;
    throttle.start();

    for (int index = 0; index < total && !m_cancel.load(); ++index) {
        SystemDataItem &item = items[index];
        emit progress(index, total, item.paths.isEmpty() ? QString() : item.paths.first(), 0);

        QList<std::pair<qint64, QString>> breakdown;
        const auto onProgress = [&](const QString &folder, qint64 bytes, qint64) {
            if (throttle.elapsed() < kProgressIntervalMs)
                return;
            throttle.restart();
            // The callback's figure covers the path in hand, so finished paths are added: 300
            // bytes done and 50 so far report 350.
            emit progress(index, total, folder, bytes + item.bytes);
        };
        for (const QString &path : std::as_const(item.paths)) {
            if (!QFileInfo::exists(path))
                continue;
            if (!fs::isReadable(path)) {
                // The row goes on: its readable paths still count, so a blocked row can show a
                // partial sum.
                item.blocked = true;
                continue;
            }
            const fs::Totals totals = fs::measure(path, m_cancel, onProgress, item.skip);
            item.bytes += totals.bytes;
            item.files += totals.files;
            breakdown.append({totals.bytes, QFileInfo(path).fileName()});
        }

        if (item.id == QLatin1String("hidden") && !breakdown.isEmpty()) {
            item.detail = largestNames(breakdown);
        } else if (item.id == QLatin1String("snapshots")) {
            item.count = int(systemdata::localSnapshots().size());
            item.detail = item.count == 1 ? QCoreApplication::translate("SystemData", "1 snapshot") : QCoreApplication::translate("SystemData", "%1 snapshots").arg(item.count);
        } else if (item.id == QLatin1String("simulators")) {
            const int devices = systemdata::deviceCount(item);
            item.detail = devices == 1 ? QCoreApplication::translate("SystemData", "1 device") : QCoreApplication::translate("SystemData", "%1 devices").arg(devices);
        }

        if (!m_cancel.load())
            emit measured(index, item.bytes, item.blocked);
    }
    emit finished(items, m_cancel.load());
}
