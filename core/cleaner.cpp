#include "core/cleaner.h"

#include "core/appguard.h"
#include "core/categories.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/fsat.h"
#include "core/platform.h"
#include "core/safety.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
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

// How many folders deep below an item's root the removal goes. The removal recurses, one open folder per level, on a
// pool thread whose stack may be small (512 KB on macOS); a tree nested deeper than any real cache, as someone could
// plant in a shared temporary folder, is left where it is below this depth instead of exhausting the stack.
constexpr int kMaxDepth = 256;

struct RetryEntry
{
    QString path;
    QString root;
    bool useTrash = false;
    bool needsAdmin = false;
    qint64 error = 0;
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
    const appguard::OpenFiles *openFiles = nullptr;
    platform::Trash *trash = nullptr; // set when the run moves to the Trash
    QList<QString> exclusions;
    QString logDir;
    QString resolvedLogDir; // the log folder with every link resolved
    QList<RetryEntry> retries;

    // The current category.
    bool useTrash = false;
    bool needsAdmin = false;

    // The current item: the folder above which nothing is removed, the same folder with every link resolved (the
    // form lsof reports), its device, and which folders below it were found to hold something that must stay.
    QString root;
    QString resolvedRoot;
    dev_t rootDev = 0;
    int depth = 0; // folders entered below the root at this moment
    QSet<QString> checkedDirs;
    QSet<QString> keptDirs;
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void writeLine(RunContext &ctx, const QString &line)
{
    // A name with a line break must not start a line of its own that reads like an entry of the log.
    *ctx.log << fmt::oneLine(line) << '\n';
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

void logBusy(RunContext &ctx, const QString &path, qint64 error)
{
    writeLine(ctx, QStringLiteral("BUSY     ") + native(path) + QStringLiteral("  (error ")
                       + QString::number(static_cast<quint64>(error)) + QStringLiteral(", will retry)"));
    ctx.retries.append({path, ctx.root, ctx.useTrash, ctx.needsAdmin, error});
}

QString childPath(const QString &folder, const QByteArray &name)
{
    return fs::join(folder, QFile::decodeName(name));
}

// lsof reports paths with every link resolved, the item's root included (on macOS the temporary folder lies behind
// the link /var), so a path inside the item is tested both as the scan spelled it and with its root resolved.
QString resolvedForm(const RunContext &ctx, const QString &path)
{
    if (ctx.resolvedRoot.isEmpty() || ctx.resolvedRoot == ctx.root)
        return path;
    if (path == ctx.root)
        return ctx.resolvedRoot;
    if (path.startsWith(ctx.root + QLatin1Char('/')))
        return ctx.resolvedRoot + path.mid(ctx.root.size());
    return path;
}

// The entry is open in an app: an open file, or a folder a process works in. lsof spells some names otherwise than
// their paths, so the entry is also recognised by its device and inode.
bool isOpen(const RunContext &ctx, const QString &path, const struct stat &st)
{
    if (ctx.openFiles->containsFile(quint64(st.st_dev), quint64(st.st_ino)))
        return true;
    const QString resolved = resolvedForm(ctx, path);
    return ctx.openFiles->contains(path) || (resolved != path && ctx.openFiles->contains(resolved));
}

bool holdsOpenFile(const RunContext &ctx, const QString &path)
{
    const QString resolved = resolvedForm(ctx, path);
    return ctx.openFiles->containsUnder(path) || (resolved != path && ctx.openFiles->containsUnder(resolved));
}

// The user's patterns protect a location whichever way it is reached, so a path is tested as the scan spelled it and
// with its root resolved.
bool isExcluded(const RunContext &ctx, const QString &path)
{
    if (safety::isExcluded(path, ctx.exclusions))
        return true;
    const QString resolved = resolvedForm(ctx, path);
    return resolved != path && safety::isExcluded(resolved, ctx.exclusions);
}

bool isAtOrBelow(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The log folder may be reached through a link to a folder above it, so a path is also tested with its root resolved
// against the log folder with every link resolved.
bool inLogFolder(const RunContext &ctx, const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    return isAtOrBelow(clean, ctx.logDir) || isAtOrBelow(resolvedForm(ctx, clean), ctx.resolvedLogDir);
}

bool holdsLogFolder(const RunContext &ctx, const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    return ctx.logDir.startsWith(clean + QLatin1Char('/'))
           || ctx.resolvedLogDir.startsWith(resolvedForm(ctx, clean) + QLatin1Char('/'));
}

// The tests every entry inside an item passes before anything is done to it. False when it must stay where it is;
// every reason but the program's own log folder is logged.
bool mayTouch(RunContext &ctx, const QString &path, const struct stat &st)
{
    if (st.st_dev != ctx.rootDev) {
        logSkip(ctx, path, QStringLiteral("on another volume"));
        return false;
    }
    if (inLogFolder(ctx, path))
        return false;
    if (isExcluded(ctx, path)) {
        writeLine(ctx, QStringLiteral("EXCLUDED ") + native(path));
        return false;
    }
    if (isOpen(ctx, path, st)) {
        logSkip(ctx, path, QStringLiteral("open in an app"));
        return false;
    }
    return true;
}

// Counts one folder level deeper for as long as it lives.
class Deeper
{
public:
    explicit Deeper(int &depth) : m_depth(++depth) {}
    ~Deeper() { --m_depth; }
    Deeper(const Deeper &) = delete;
    Deeper &operator=(const Deeper &) = delete;

private:
    int &m_depth;
};

// Walks the folder `name` (at `path`) and tells whether something inside it must stay: an excluded or open entry, a
// folder on another volume, the log folder, or a folder that can't be looked into. The answer is kept for every
// folder walked, so each folder of an item is walked once.
bool holdsSomethingToKeep(RunContext &ctx, int parentFd, const QString &path, const QByteArray &name,
                          const struct stat &st)
{
    if (ctx.checkedDirs.contains(path))
        return ctx.keptDirs.contains(path);
    bool keep = holdsOpenFile(ctx, path) || holdsLogFolder(ctx, path) || ctx.depth >= kMaxDepth;
    if (!keep) {
        const Deeper deeper(ctx.depth);
        const Fd dir = fsat::openChildFolder(parentFd, name, st);
        keep = !dir.isOpen();
        const QByteArrayList children = keep ? QByteArrayList() : fsat::entryNames(dir.get());
        for (const QByteArray &child : children) {
            struct stat childSt;
            if (::fstatat(dir.get(), child.constData(), &childSt, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const QString entryPath = childPath(path, child);
            keep = childSt.st_dev != ctx.rootDev || inLogFolder(ctx, entryPath)
                   || isExcluded(ctx, entryPath) || isOpen(ctx, entryPath, childSt)
                   || (S_ISDIR(childSt.st_mode) && holdsSomethingToKeep(ctx, dir.get(), entryPath, child, childSt));
            if (keep)
                break;
        }
    }
    ctx.checkedDirs.insert(path);
    if (keep)
        ctx.keptDirs.insert(path);
    return keep;
}

using EntryWork = void (*)(RunContext &ctx, int parentFd, const QString &parentPath, const QByteArray &name);

// Applies `work` to every entry of the folder `name`, through the folder opened without following links.
void forEachChild(RunContext &ctx, int parentFd, const QString &path, const QByteArray &name, const struct stat &st,
                  EntryWork work)
{
    if (ctx.depth >= kMaxDepth) {
        logSkip(ctx, path, QStringLiteral("nested too deeply"));
        return;
    }
    const Deeper deeper(ctx.depth);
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

// Moves the entry `name` of the open folder `parentFd`, examined as `st`, into the Trash. The move is made relative to
// the open folder, so whatever a swap does to the path above it, only an entry of this folder can move; and the entry
// is examined once more just before, so one that took the examined entry's place is left alone. True when nothing is
// left to do for the entry (moved, gone, or skipped and logged); false when the system refused the move.
bool moveToTrash(RunContext &ctx, int parentFd, const QByteArray &name, const QString &path, const struct stat &st)
{
    struct stat now;
    if (::fstatat(parentFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return true; // gone meanwhile
    if (!fsat::sameFile(now, st)) {
        logSkip(ctx, path, QStringLiteral("changed while cleaning"));
        return true;
    }
    switch (ctx.trash->moveAt(parentFd, name, path)) {
    case platform::Trash::Outcome::Moved:
    case platform::Trash::Outcome::Gone:
        return true;
    case platform::Trash::Outcome::OtherVolume:
        // Moving it would take a copy by path, which a swap could redirect: it stays.
        logSkip(ctx, path, QStringLiteral("Trash on another volume"));
        return true;
    case platform::Trash::Outcome::Unavailable:
        logSkip(ctx, path, QStringLiteral("Trash unavailable"));
        return true;
    case platform::Trash::Outcome::Failed:
        break;
    }
    return false;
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
        if (::unlinkat(parentFd, name.constData(), 0) == 0 || errno == ENOENT)
            return;
        logBusy(ctx, path, 0);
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
    if (!S_ISDIR(st.st_mode) || !holdsSomethingToKeep(ctx, parentFd, path, name, st)) {
        if (moveToTrash(ctx, parentFd, name, path, st))
            return;
        if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return; // gone meanwhile
        if (!S_ISDIR(st.st_mode)) {
            logBusy(ctx, path, 0);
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
    ctx.root = item.contentsOnly ? itemPath : QFileInfo(itemPath).absolutePath();
    ctx.resolvedRoot = QFileInfo(ctx.root).canonicalFilePath();
    ctx.checkedDirs.clear();
    ctx.keptDirs.clear();
    if (ctx.resolvedRoot.isEmpty())
        return true; // gone: there is nothing to remove

    // The folder an item lies in may be a link, and so may a protected folder: a folder to be emptied is judged as it
    // is spelled and with every link resolved. A folder to be emptied that is itself a link now was something else
    // when the scan measured it (a link measures as nothing), so it is left alone; the folder an item lies in is
    // opened in its resolved form. Everything below is reached only through folders opened without following links.
    if (item.contentsOnly && (safety::isProtected(itemPath) || safety::isProtected(ctx.resolvedRoot))) {
        logSkip(ctx, itemPath, QStringLiteral("protected location"));
        return true;
    }
    const Fd root = item.contentsOnly ? fsat::openFolder(itemPath, false) : fsat::openFolder(ctx.resolvedRoot, true);
    if (item.contentsOnly && !root.isOpen() && (errno == ELOOP || errno == ENOTDIR)) {
        logSkip(ctx, itemPath, QStringLiteral("changed since the scan"));
        return false;
    }
    struct stat rootSt;
    if (!root.isOpen() || ::fstat(root.get(), &rootSt) != 0)
        return true; // gone, or closed to us: there is nothing to remove
    ctx.rootDev = rootSt.st_dev;

    const QByteArrayList targets =
        item.contentsOnly ? fsat::entryNames(root.get())
                          : QByteArrayList{QFile::encodeName(QFileInfo(itemPath).fileName())};
    // In a folder shared by all users (sticky, such as /tmp) an entry is only ever removed for its owner: one that
    // took the scanned entry's name since belongs to someone else, and a cleanup running as root passes every
    // permission check that would otherwise keep it.
    const bool shared = (rootSt.st_mode & S_ISVTX) != 0;
    for (const QByteArray &name : targets) {
        const QString target = childPath(ctx.root, name);
        if (safety::isProtected(target) || safety::isProtected(childPath(ctx.resolvedRoot, name))) {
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
            trashEntry(ctx, root.get(), ctx.root, name);
        else
            deleteEntry(ctx, root.get(), ctx.root, name);
    }
    return true;
}

// One more attempt at a busy entry, reached again from its root through folders opened without following links.
// True when the entry is gone; its folders that became empty are then removed up to, not including, the root.
bool retry(const RetryEntry &entry, platform::Trash *trash)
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
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(parts.at(i));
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
    const QByteArray leaf = QFile::encodeName(parts.last());
    const auto gone = [&] {
        struct stat now;
        return ::fstatat(parentFd, leaf.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    };
    struct stat st;
    if (::fstatat(parentFd, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        const bool removed = entry.useTrash ? trash->moveAt(parentFd, leaf, path) == platform::Trash::Outcome::Moved
                                            : ::unlinkat(parentFd, leaf.constData(), 0) == 0;
        if (!removed && !gone())
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    for (size_t k = chain.size() - 1; k >= 1; --k) {
        if (::unlinkat(chain[k - 1].get(), QFile::encodeName(parts.at(qsizetype(k) - 1)).constData(), AT_REMOVEDIR) != 0)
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

    const appguard::RunningApps apps = appguard::runningApps();
    const appguard::OpenFiles openFiles = appguard::openFiles();

    std::optional<platform::Trash> trash;
    if (moveToTrash)
        trash.emplace();

    RunContext ctx;
    ctx.log = &log;
    ctx.trash = trash ? &*trash : nullptr;
    ctx.report = &report;
    ctx.openFiles = &openFiles;
    ctx.exclusions = exclusions;
    ctx.logDir = folder;
    ctx.resolvedLogDir = QFileInfo(folder).canonicalFilePath();
    if (ctx.resolvedLogDir.isEmpty())
        ctx.resolvedLogDir = folder;

    qint64 total = 0;
    for (const CategoryResult &result : results)
        total += result.bytes;
    qint64 done = 0;

    writeLine(ctx, QStringLiteral("Dustvane cleanup ") + QDateTime::currentDateTime().toString(Qt::ISODate));
    writeLine(ctx, QStringLiteral("Mode: ")
                       + (moveToTrash ? QStringLiteral("move to ") + platform::trashName()
                                      : QCoreApplication::translate("Cleaner", "delete permanently")));
    writeLine(ctx, QStringLiteral("Selected: ") + fmt::bytes(total));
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

        const bool ownedCaches = result.def.id == QLatin1String("browser") || result.def.id == QLatin1String("appcache");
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
            if (!retry(entry, ctx.trash))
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
    log.flush();

    emit progress(total, total, QString());
    emit finished(report);
}
