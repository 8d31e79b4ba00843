/*
 * Walks the home folder on a pool thread, picks out the large files and reports them by signals.
 * start launches run as a single task, and fs::visitFiles calls run's two lambdas on that task's
 * thread, so the counters and lists are plain locals without a lock. Each accepted file enters two
 * lists: a full one, sorted and cut at the end, and a short one kept in order for progress. The
 * cancel flag is atomic because another thread may set it during the walk; m_future has no lock,
 * so start and destruction belong on one thread.
 */
#include "core/largefilefinder.h"

#include "core/fs.h"
#include "core/safety.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace {

const qint64 kProgressIntervalMs = 81;
const qsizetype kLargestCount = 8;
const qsizetype kMaxFiles = 500;

// Lower-case suffix to kind name, filled kind by kind; no suffix appears twice.
QHash<QString, QString> buildKindTable()
{
    static const struct
    {
        const char *kind;
        const char *suffixes;
    } kinds[] = {
        {"Disk image", "iso img dmg vhd vhdx vmdk vdi qcow2 hdd wim esd vmem vmsn nvram"},
        {"Partial download", "part crdownload download partial tmp"},
        {"Video", "mp4 mov mkv avi wmv m4v webm mts m2ts flv"},
        {"Archive", "zip rar 7z tar gz tgz bz2 xz zst cab"},
        {"Installer", "exe msi msix appx pkg mpkg apk ipa"},
        {"Audio", "mp3 wav flac aac m4a aiff ogg"},
        {"Image", "psd psb tif tiff raw cr2 nef arw dng png jpg heic"},
        {"Document", "pdf csv json xlsx docx pptx txt log sql db sqlite parquet"},
        {"Backup", "bak backup tm"},
    };
    QHash<QString, QString> table;
    for (const auto &entry : kinds) {
        const QString kind = QString::fromLatin1(entry.kind);
        const QStringList suffixes = QString::fromLatin1(entry.suffixes).split(QLatin1Char(' '));
        for (const QString &suffix : suffixes)
            table.insert(suffix, kind);
    }
    return table;
}

// Folders the walk never enters by name, wherever they are: cloud-synced trees, package dependency trees and the
// recycle bin of a Windows volume.
bool isSkippedFolderName(const QString &name)
{
    // Apart from the leading dot, names must match exactly, case included.
    return name.startsWith(QLatin1Char('.')) || name == QLatin1String("Mobile Documents") ||
           name == QLatin1String("node_modules") || name == QLatin1String("$Recycle.Bin") ||
           name == QLatin1String("CloudStorage");
}

LargeFile largeFileFrom(const QString &path, const fs::Entry &entry)
{
    LargeFile file;
    file.path = path;
    // Shown only: the bytes of a name that is not valid UTF-8 read as replacement marks; `path` stays exact.
    file.name = fs::displayPath(entry.name);
    file.folder = QDir::toNativeSeparators(fs::displayPath(QFileInfo(path).absolutePath()));
    file.kind = LargeFileFinder::kindFor(entry.name);
    file.size = entry.allocated;
    // Some mounts don't update access times on reading, so a later modification time stands in for
    // them.
    file.lastOpened = QDateTime::fromMSecsSinceEpoch(std::max(entry.mtimeMs, entry.atimeMs));
    return file;
}

} // namespace

LargeFileFinder::LargeFileFinder(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<LargeFile>();
    qRegisterMetaType<QList<LargeFile>>();
}

LargeFileFinder::~LargeFileFinder()
{
    // The flag goes first, or the wait would last for the whole walk. The wait is needed because
    // the task uses this object until run returns.
    m_cancel.store(true);
    m_future.waitForFinished();
}

void LargeFileFinder::start(qint64 thresholdBytes, const QList<QString> &exclusions)
{
    if (isRunning())
        return;
    // Cleared only after the running check, so a repeated start can't undo a cancel meant for the
    // current walk.
    m_cancel.store(false);
    m_future = QtConcurrent::run(QThreadPool::globalInstance(),
                                 [this, exclusions, thresholdBytes] { run(exclusions, thresholdBytes); });
}

void LargeFileFinder::cancel()
{
    m_cancel.exchange(true);
}

bool LargeFileFinder::isRunning() const
{
    return m_future.isRunning();
}

QString LargeFileFinder::kindFor(const QString &name)
{
    static const QHash<QString, QString> table = buildKindTable();
    // Only the last suffix counts: "a.tar.GZ" gives "gz", an Archive.
    return table.value(QFileInfo(name).suffix().toLower(), QStringLiteral("File"));
}

void LargeFileFinder::keepLargest(QList<LargeFile> *largest, const LargeFile &file)
{
    if (largest->size() >= kLargestCount && file.size <= largest->last().size)
        return;
    // With sizes 9, 7, 7, 3, a new 7 goes in before the 3.
    const auto before = std::find_if(largest->begin(), largest->end(),
                                     [&file](const LargeFile &other) { return other.size < file.size; });
    largest->insert(before, file);
    if (largest->size() > kLargestCount)
        largest->removeLast();
}

void LargeFileFinder::run(const QList<QString> &exclusions, qint64 thresholdBytes)
{
    QList<LargeFile> found;
    QList<LargeFile> largest;
    qint64 filesChecked = 0;
    qint64 foundBytes = 0;
    QElapsedTimer throttle;
    throttle.start();

    const auto skipDir = [&exclusions](const QString &parent, const QString &name) {
        return isSkippedFolderName(name) || safety::isExcluded(fs::join(parent, name), exclusions);
    };
    // Most files are below the threshold: for them this is a count, one timer read and one comparison.
    const auto onFile = [&](const QString &path, const fs::Entry &entry) {
        ++filesChecked;
        // Tested before the size filter, so progress is reported even while nothing large turns
        // up. No timer fires between files.
        if (throttle.elapsed() >= kProgressIntervalMs) {
            throttle.restart();
            emit progress(filesChecked, QFileInfo(path).absolutePath(), int(found.size()), foundBytes, largest);
        }
        // The cheap size test comes first and spares most files the pattern match.
        if (entry.allocated < thresholdBytes || safety::isExcluded(path, exclusions))
            return;
        LargeFile file = largeFileFrom(path, entry);
        foundBytes += file.size;
        keepLargest(&largest, file);
        found.append(std::move(file));
    };
    const bool completed = fs::visitFiles(QDir::homePath(), m_cancel, skipDir, onFile);

    // Sorting has to precede the cut: of 620 files the 120 smallest are dropped, though progress
    // has counted their bytes. Files of equal size end up in no defined order.
    std::sort(found.begin(), found.end(), [](const LargeFile &a, const LargeFile &b) { return a.size > b.size; });
    if (found.size() > kMaxFiles)
        found.resize(kMaxFiles);
    // The task still counts as running here, so a slot called directly on this thread can't start
    // the next walk.
    emit finished(found, !completed);
}
