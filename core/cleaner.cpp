#include "core/cleaner.h"

#include "core/appguard.h"
#include "core/categories.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/fsat.h"
#include "core/platform.h"
#include "core/removal.h"
#include "core/safety.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace {

using fsat::Fd;

struct RetryEntry
{
    QString path;
    QString root;
    bool useTrash = false;
    bool needsAdmin = false;
    qint64 error = 0;
    struct stat st {}; // the busy entry as it was examined: a retry acts only on that same entry
};

struct WorkEntry
{
    FoundItem item;
    bool useTrash = false;
    bool leftAlone = false; // the item was left whole: nothing of it was freed, whatever a measurement says now
};

// What one run knows while it works; the item fields are reset for every item.
struct RunContext
{
    QTextStream *log = nullptr;
    CleanReport *report = nullptr;
    removal::Guard *guard = nullptr;  // the rules; its root is the current item's
    platform::Trash *trash = nullptr; // set when the run moves to the Trash
    QList<RetryEntry> retries;

    // The current category.
    bool useTrash = false;
    bool needsAdmin = false;

    int depth = 0; // folders entered below the current item's root at this moment
};

// A path as the log and the report show it; the bytes of a name that is not valid UTF-8 read as replacement marks.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(fs::displayPath(path));
}

// Every line reaches the file at once: in delete mode the log is the only record of what went, and a cleanup that is
// killed or loses its power must leave the lines written so far.
void writeLine(RunContext &ctx, const QString &line)
{
    // A name with a line break must not start a line of its own that reads like an entry of the log.
    *ctx.log << fmt::oneLine(line) << '\n';
    ctx.log->flush();
}

void logSkip(RunContext &ctx, const QString &path, const QString &reason, qint64 error = 0)
{
    ++ctx.report->skipped;
    if (ctx.report->skippedSamples.size() < 5)
        ctx.report->skippedSamples.append(native(path));
    QString line = QStringLiteral("SKIPPED  ") + native(path) + QStringLiteral("  (") + reason;
    if (error != 0)
        line += QStringLiteral(", error ") + QString::number(static_cast<quint64>(error));
    writeLine(ctx, line + QLatin1Char(')'));
}

void logBusy(RunContext &ctx, const QString &path, qint64 error, const struct stat &st)
{
    writeLine(ctx, QStringLiteral("BUSY     ") + native(path) + QStringLiteral("  (error ")
                       + QString::number(static_cast<quint64>(error)) + QStringLiteral(", will retry)"));
    ctx.retries.append({path, ctx.guard->root(), ctx.useTrash, ctx.needsAdmin, error, st});
}

QString childPath(const QString &folder, const QByteArray &name)
{
    return fs::join(folder, fs::decodePath(name));
}

// Logs why an entry stays, as the log words it; the program's own log folder is never mentioned.
void logStay(RunContext &ctx, const QString &path, removal::Stay stay)
{
    switch (stay) {
    case removal::Stay::No:
    case removal::Stay::LogFolder:
        return;
    case removal::Stay::Protected:
        logSkip(ctx, path, QStringLiteral("protected location"));
        return;
    case removal::Stay::OtherVolume:
        logSkip(ctx, path, QStringLiteral("on another volume"));
        return;
    case removal::Stay::Excluded:
        writeLine(ctx, QStringLiteral("EXCLUDED ") + native(path));
        return;
    case removal::Stay::InUse:
        logSkip(ctx, path, QStringLiteral("open in an app"));
        return;
    case removal::Stay::OpenUnknown:
        logSkip(ctx, path, QStringLiteral("open files unknown"));
        return;
    case removal::Stay::Unreadable:
        logSkip(ctx, path, QStringLiteral("changed while cleaning"));
        return;
    }
}

// The tests every entry inside an item passes before anything is done to it. False when it must stay where it is;
// every reason but the program's own log folder is logged.
bool mayTouch(RunContext &ctx, const QString &path, const struct stat &st)
{
    const removal::Stay stay = ctx.guard->whyItStays(path, st);
    logStay(ctx, path, stay);
    return stay == removal::Stay::No;
}

// Removes or moves the entry through the engine's one primitive and logs what kept it. True when nothing is left to
// do for the entry (gone, or left alone and logged); false when the system refused (errno tells why).
bool removeEntry(RunContext &ctx, int parentFd, const QByteArray &name, const QString &path, const struct stat &st,
                 bool toTrash)
{
    switch (removal::removeAt(parentFd, name, path, st, toTrash ? ctx.trash : nullptr)) {
    case removal::Outcome::Done:
    case removal::Outcome::Gone:
        return true;
    case removal::Outcome::Changed:
        logSkip(ctx, path, QStringLiteral("changed while cleaning"));
        return true;
    case removal::Outcome::OtherVolume:
        // Moving it would take a copy by path, which a swap could redirect: it stays.
        logSkip(ctx, path, QStringLiteral("Trash on another volume"));
        return true;
    case removal::Outcome::TrashUnavailable:
        logSkip(ctx, path, QStringLiteral("Trash unavailable"));
        return true;
    case removal::Outcome::Failed:
        break;
    }
    return false;
}

using EntryWork = void (*)(RunContext &ctx, int parentFd, const QString &parentPath, const QByteArray &name);

// Applies `work` to every entry of the folder `name`, through the folder opened without following links.
void forEachChild(RunContext &ctx, int parentFd, const QString &path, const QByteArray &name, const struct stat &st,
                  EntryWork work)
{
    if (ctx.depth >= removal::kMaxDepth) {
        logSkip(ctx, path, QStringLiteral("nested too deeply"));
        return;
    }
    const removal::Deeper deeper(ctx.depth);
    const Fd dir = fsat::openChildFolder(parentFd, name, st);
    if (!dir.isOpen()) {
        // A link or another folder in its place: it was swapped in while we worked and is left alone. A folder closed
        // to us is left as it is, like an unreadable folder everywhere else.
        if (errno == ELOOP || errno == ENOTDIR || errno == ESTALE)
            logSkip(ctx, path, QStringLiteral("changed while cleaning"));
        return;
    }
    for (const QByteArray &child : fsat::entryNames(dir.get()))
        work(ctx, dir.get(), path, child);
}

void deleteEntry(RunContext &ctx, int parentFd, const QString &parentPath, const QByteArray &name)
{
    const QString path = childPath(parentPath, name);
    struct stat st;
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return; // gone already
    if (!mayTouch(ctx, path, st))
        return;
    if (!S_ISDIR(st.st_mode)) {
        if (!removeEntry(ctx, parentFd, name, path, st, false))
            logBusy(ctx, path, errno, st);
        return;
    }
    forEachChild(ctx, parentFd, path, name, st, deleteEntry);
    // Fails, as it should, when something inside stayed.
    ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
}

void trashEntry(RunContext &ctx, int parentFd, const QString &parentPath, const QByteArray &name)
{
    const QString path = childPath(parentPath, name);
    struct stat st;
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!mayTouch(ctx, path, st))
        return;
    // A folder goes to the Trash whole only when nothing inside it must stay; otherwise piece by piece.
    if (!S_ISDIR(st.st_mode) || ctx.guard->whyFolderStays(parentFd, path, name, st) == removal::Stay::No) {
        if (removeEntry(ctx, parentFd, name, path, st, true))
            return;
        const int error = errno;
        if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return; // gone meanwhile
        if (!S_ISDIR(st.st_mode)) {
            logBusy(ctx, path, error, st);
            return;
        }
    }
    forEachChild(ctx, parentFd, path, name, st, trashEntry);
    // A folder whose contents all went to the Trash is removed itself, not moved.
    ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
}

// Removes one item: a labelled folder is emptied and kept, anything else removed with its contents. False when the
// item was left whole because it changed since the scan.
bool cleanItem(RunContext &ctx, const FoundItem &item)
{
    const QString itemPath = QDir::cleanPath(item.path);
    const QString rootPath = item.contentsOnly ? itemPath : QFileInfo(itemPath).absolutePath();

    // The folder an item lies in may be a link, and so may a protected folder: a folder to be emptied is judged as it
    // is spelled and as the folder actually opened, every link resolved. A folder to be emptied that is itself a link
    // now was something else when the scan measured it (a link measures as nothing), so it is left alone; the folder
    // an item lies in is followed. A folder on the way swapped between its resolution and its opening leaves the item
    // alone too. Everything below is reached only through folders opened without following links. A protected folder
    // to be emptied is named in the log even when it can't be opened, so it is judged before too.
    ctx.guard->setRoot(rootPath, fs::canonicalPath(rootPath), 0);
    if (item.contentsOnly && ctx.guard->isProtected(itemPath)) {
        logSkip(ctx, itemPath, QStringLiteral("protected location"));
        return true;
    }
    QString realRoot;
    const Fd root = removal::openRoot(rootPath, !item.contentsOnly, &realRoot);
    if (!root.isOpen() && (errno == ESTALE || (item.contentsOnly && (errno == ELOOP || errno == ENOTDIR)))) {
        logSkip(ctx, itemPath,
                errno == ESTALE ? QStringLiteral("changed while cleaning") : QStringLiteral("changed since the scan"));
        return false;
    }
    struct stat rootSt;
    if (!root.isOpen() || ::fstat(root.get(), &rootSt) != 0)
        return true; // gone, or closed to us: there is nothing to remove
    ctx.guard->setRoot(rootPath, realRoot, rootSt.st_dev);
    if (item.contentsOnly && ctx.guard->isProtected(itemPath)) {
        logSkip(ctx, itemPath, QStringLiteral("protected location"));
        return true;
    }

    const QByteArrayList targets =
        item.contentsOnly ? fsat::entryNames(root.get())
                          : QByteArrayList{fs::encodePath(QFileInfo(itemPath).fileName())};
    // In a folder shared by all users (sticky, such as /tmp) an entry is only ever removed for its owner: one that
    // took the scanned entry's name since belongs to someone else, and a cleanup running as root passes every
    // permission check that would otherwise keep it.
    const bool shared = (rootSt.st_mode & S_ISVTX) != 0;
    for (const QByteArray &name : targets) {
        const QString target = childPath(rootPath, name);
        if (ctx.guard->isProtected(target)) {
            logSkip(ctx, target, QStringLiteral("protected location"));
            continue;
        }
        struct stat st;
        if (shared && ::fstatat(root.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && st.st_uid != ::getuid()) {
            logSkip(ctx, target, QStringLiteral("owned by another user"));
            continue;
        }
        if (ctx.useTrash)
            trashEntry(ctx, root.get(), rootPath, name);
        else
            deleteEntry(ctx, root.get(), rootPath, name);
    }
    return true;
}

// One more attempt at a busy entry, reached again from its root through folders opened without following links, and
// acted on only when it passes every test of the first pass: the same entry in the same state as then, and every
// rule of the guard. True when nothing is left to do for it (gone, or now left alone and logged); its folders that
// became empty are then removed up to, not including, the root.
bool retry(RunContext &ctx, const RetryEntry &entry)
{
    const QString root = QDir::cleanPath(entry.root);
    const QString path = QDir::cleanPath(entry.path);
    if (!path.startsWith(root + QLatin1Char('/')))
        return false;
    const QStringList parts = path.mid(root.size() + 1).split(QLatin1Char('/'));

    std::vector<Fd> chain;
    chain.push_back(fsat::openFolder(root, true));
    struct stat rootSt;
    if (!chain.back().isOpen() || ::fstat(chain.back().get(), &rootSt) != 0)
        return errno == ENOENT;
    const QString realRoot = fsat::realPath(chain.back().get());
    if (realRoot.isEmpty())
        return false; // the guard can't judge a folder whose path can't be told
    ctx.guard->setRoot(root, realRoot, rootSt.st_dev);
    ctx.useTrash = entry.useTrash;
    ctx.needsAdmin = entry.needsAdmin;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray name = fs::encodePath(parts.at(i));
        struct stat st;
        if (::fstatat(chain.back().get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        if (!S_ISDIR(st.st_mode) || st.st_dev != rootSt.st_dev)
            return false;
        Fd next = fsat::openChildFolder(chain.back().get(), name, st);
        if (!next.isOpen())
            return false;
        chain.push_back(std::move(next));
    }

    const int parentFd = chain.back().get();
    const QByteArray leaf = fs::encodePath(parts.last());
    struct stat st;
    if (::fstatat(parentFd, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // The same state too: a file of the same name may have been given the freed inode of the busy one.
        if (!fsat::sameState(st, entry.st) || S_ISDIR(st.st_mode)) {
            logSkip(ctx, path, QStringLiteral("changed while cleaning"));
            return true;
        }
        if (!mayTouch(ctx, path, st))
            return true;
        if (!removeEntry(ctx, parentFd, leaf, path, st, entry.useTrash))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    for (size_t k = chain.size() - 1; k >= 1; --k) {
        if (::unlinkat(chain[k - 1].get(), fs::encodePath(parts.at(qsizetype(k) - 1)).constData(), AT_REMOVEDIR) != 0)
            break;
    }
    return true;
}

// Creates this run's log "cleanup-yyyyMMdd-HHmmss.log" in `folder`. A second cleanup within the same second gets
// "-2", "-3" ... appended to the name rather than overwriting the earlier log.
bool openLog(const QString &folder, QFile *file)
{
    const QString stem = folder + QStringLiteral("/cleanup-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        file->setFileName(stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".log"));
        if (file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
            return true;
        if (!file->exists())
            return false;
    }
    return false;
}

bool exists(const QString &path)
{
    fs::Entry entry;
    return fs::stat(path, &entry);
}

} // namespace

Cleaner::Cleaner(QObject *parent) : QObject(parent) {}

Cleaner::~Cleaner()
{
    cancelled = true;
    future.waitForFinished();
}

void Cleaner::start(const QList<CategoryResult> &selected, bool moveToTrash, const QList<QString> &exclusions)
{
    if (isRunning())
        return;
    cancelled = false;
    future = QtConcurrent::run(QThreadPool::globalInstance(), &Cleaner::run, this, selected, moveToTrash, exclusions);
}

bool Cleaner::isRunning() const
{
    return future.isRunning();
}

QString Cleaner::logDir()
{
    if (QStandardPaths::isTestModeEnabled())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dustvane/logs");
    return QDir::homePath() + QStringLiteral("/Library/Logs/Dustvane");
}

void Cleaner::run(const QList<CategoryResult> &results, bool moveToTrash, const QList<QString> &exclusions)
{
    CleanReport report;
    const QString folder = QDir::cleanPath(logDir());
    QDir().mkpath(folder);
    QFile file;
    QString unwritten; // where the lines go when the log can't be written: the cleanup goes on without it
    QTextStream log(&unwritten);
    if (openLog(folder, &file))
        log.setDevice(&file);
    else
        qWarning("cleanup log %s can't be written", qPrintable(file.fileName()));
    report.logPath = file.fileName();
    log.setEncoding(QStringConverter::Utf8);

    RunContext ctx;
    ctx.log = &log;
    ctx.report = &report;
    qint64 total = 0;
    for (const CategoryResult &result : results)
        total += result.bytes;
    qint64 done = 0;

    // The title and mode lines are on the disk before anything is looked at or removed.
    writeLine(ctx, QStringLiteral("Dustvane cleanup ") + QDateTime::currentDateTime().toString(Qt::ISODate));
    writeLine(ctx, QStringLiteral("Mode: ")
                       + (moveToTrash ? QStringLiteral("move to ") + platform::trashName()
                                      : QCoreApplication::translate("Cleaner", "delete permanently")));
    writeLine(ctx, QStringLiteral("Selected: ") + fmt::bytes(total));

    const appguard::RunningApps apps = appguard::runningApps();
    const appguard::OpenFiles openFiles = appguard::openFiles();

    std::optional<platform::Trash> trash;
    if (moveToTrash)
        trash.emplace();

    removal::Guard guard(exclusions, openFiles);
    ctx.trash = trash ? &*trash : nullptr;
    ctx.guard = &guard;

    report.openCheckFailure = openFiles.failure;
    if (!openFiles.failure.isEmpty())
        writeLine(ctx, openFiles.failure);
    writeLine(ctx, QString());

    QList<WorkEntry> worked;
    for (const CategoryResult &result : results) {
        if (cancelled)
            break;
        writeLine(ctx, QStringLiteral("== ") + result.def.name + QStringLiteral(" (") + fmt::bytes(result.bytes)
                           + QLatin1Char(')'));
        ctx.useTrash = moveToTrash && result.def.safety != Safety::Permanent;
        ctx.needsAdmin = result.def.needsAdmin;

        if (result.def.recycleBin) {
            emit progress(done, total, platform::trashName());
            if (platform::emptyRecycleBin()) {
                report.freedBytes += result.bytes;
                report.removedFiles += result.files;
                writeLine(ctx, QStringLiteral("EMPTIED  ") + platform::trashName());
            } else {
                logSkip(ctx, platform::trashName(), QStringLiteral("could not empty"));
            }
            report.cleanedCategoryIds.append(result.def.id);
            done += result.bytes;
            continue;
        }

        const bool ownedCaches = result.def.ownedByApps;
        for (const FoundItem &item : result.items) {
            if (cancelled)
                break;
            emit progress(done, total, native(item.path));
            done += item.bytes;
            if (safety::isExcluded(item.path, exclusions)) {
                writeLine(ctx, QStringLiteral("EXCLUDED ") + native(item.path));
                continue;
            }
            if (appguard::isProtectedAppData(item.path)) {
                logSkip(ctx, item.path, QStringLiteral("protected app data"));
                continue;
            }
            if (ownedCaches) {
                const QString owner = appguard::runningOwner(item.path, apps);
                if (!owner.isEmpty()) {
                    writeLine(ctx, QStringLiteral("SKIPPED  ") + native(item.path) + QStringLiteral("  (") + owner
                                       + QStringLiteral(" is running)"));
                    if (!report.runningApps.contains(owner))
                        report.runningApps.append(owner);
                    continue;
                }
            }
            // Without the open-file snapshot any file may be in use: everything stays.
            if (!openFiles.failure.isEmpty()) {
                logSkip(ctx, item.path, QStringLiteral("open files unknown"));
                continue;
            }
            const bool touched = cleanItem(ctx, item);
            worked.append({item, ctx.useTrash, !touched});
        }
        report.cleanedCategoryIds.append(result.def.id);
    }

    for (int pass = 1; pass <= 3 && !ctx.retries.isEmpty(); ++pass) {
        if (cancelled)
            break;
        QThread::msleep(static_cast<unsigned long>(pass) * 500);
        QList<RetryEntry> pending;
        for (const RetryEntry &entry : std::as_const(ctx.retries)) {
            if (!retry(ctx, entry))
                pending.append(entry);
        }
        ctx.retries = pending;
    }
    for (const RetryEntry &entry : std::as_const(ctx.retries)) {
        logSkip(ctx, entry.path, QStringLiteral("in use or access denied"), entry.error);
        if (entry.needsAdmin && !platform::isElevated())
            report.needsAdmin = true;
    }
    writeLine(ctx, QString());

    // Measured to the end even when the run was asked to stop: a folder must never be reported freed when it was not.
    const std::atomic<bool> measureToTheEnd{false};
    for (const WorkEntry &work : std::as_const(worked)) {
        const FoundItem &item = work.item;
        qint64 freed = 0;
        qint64 freedFiles = 0;
        // An item left whole frees nothing, whatever it measures now.
        if (!work.leftAlone && !item.contentsOnly && !exists(item.path)) {
            freed = item.bytes;
            freedFiles = item.files;
        } else if (!work.leftAlone) {
            const fs::Totals left = fs::measure(item.path, measureToTheEnd);
            freed = qMax<qint64>(0, item.bytes - left.bytes);
            freedFiles = qMax<qint64>(0, item.files - left.files);
        }
        report.freedBytes += freed;
        report.removedFiles += freedFiles;
        writeLine(ctx, (work.useTrash ? QStringLiteral("TRASHED  ") : QStringLiteral("DELETED  ")) + native(item.path)
                           + QStringLiteral("  ") + fmt::bytes(freed));
    }

    writeLine(ctx, QStringLiteral("Freed ") + fmt::bytes(report.freedBytes) + QStringLiteral(", removed ")
                       + QString::number(report.removedFiles) + QStringLiteral(" files, skipped ")
                       + QString::number(report.skipped) + QLatin1Char('.'));
    if (file.isOpen())
        ::fsync(file.handle());

    emit progress(total, total, QString());
    emit finished(report);
}
