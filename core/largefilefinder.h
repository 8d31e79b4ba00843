#pragma once

// The Space Map finder. On one task of the global thread pool it walks the home folder (QDir::homePath()) and
// collects every file whose allocated size is at or above a byte threshold. Hidden folders, folders named
// "Mobile Documents", "node_modules", "$Recycle.Bin" or "CloudStorage" and folders the exclusion patterns match are
// not entered; hidden files are looked at. Links, cloud placeholders and other volumes are left out by fs::visitFiles.
//
// Signals are emitted on the pool thread and carry copies; receivers on other threads get them queued:
//   progress  at most once per 81 ms: files looked at so far (this one included), the folder of the file in hand,
//             the count and bytes found before it, and the eight largest found so far, largest first;
//   finished  once at the end of every task, also a cancelled one: the found files sorted by size, largest first,
//             at most 500, and whether the walk was cancelled before it completed.
// At most one task at a time; start() while one runs is ignored. The destructor cancels and waits for the task.

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>

// One file the finder found.
struct LargeFile
{
    QString path;         // absolute, "/" separators, as the walk built it
    QString name;         // the directory entry's name, as shown (fs::displayPath)
    QString folder;       // the folder that holds the file, native separators, as shown (fs::displayPath)
    QString kind;         // LargeFileFinder::kindFor(name): an English kind name, translated by whoever shows it
    qint64 size = 0;      // bytes allocated on disk, not the logical length
    QDateTime lastOpened; // the later of the modification and access times
};

Q_DECLARE_METATYPE(LargeFile)
Q_DECLARE_METATYPE(QList<LargeFile>)

class LargeFileFinder : public QObject
{
    Q_OBJECT

public:
    explicit LargeFileFinder(QObject *parent = nullptr);
    // Raises the cancel flag and blocks until the running task (if any) has emitted finished.
    ~LargeFileFinder() override;

    // Starts a walk with a copy of the exclusion patterns; a file is taken when its allocated bytes are at least
    // `thresholdBytes`. Does nothing at all while a walk runs.
    void start(qint64 thresholdBytes, const QList<QString> &exclusions);
    // Asks the running walk to stop before the next folder it lists.
    void cancel();
    bool isRunning() const;

    // The kind of a file by the lower-cased text after the last dot of its name: "Disk image", "Partial download",
    // "Video", "Archive", "Installer", "Audio", "Image", "Document" or "Backup"; "File" for any other suffix and for
    // a name without one. Thread-safe.
    static QString kindFor(const QString &name);

    // Keeps `largest` as the eight largest files seen, largest first: `file` goes before the first entry that is
    // strictly smaller (after those of equal size), and a ninth entry falls off the end. A file no larger than the
    // eighth entry of a full list leaves the list unchanged.
    static void keepLargest(QList<LargeFile> *largest, const LargeFile &file);

signals:
    void progress(qlonglong filesChecked, QString currentDir, int found, qlonglong foundBytes,
                  QList<LargeFile> largest);
    void finished(QList<LargeFile> files, bool cancelled);

private:
    void run(const QList<QString> &exclusions, qint64 thresholdBytes);

    std::atomic<bool> m_cancel{false};
    QFuture<void> m_future;
};
