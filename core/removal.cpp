/*
 * Decides whether an entry below an opened root may go, then deletes it or moves it to the Trash
 * through its open parent folder. The real path that openRoot reports goes into Guard::setRoot, so
 * later tests can match a path both as spelled and as resolved. whyItStays judges one entry by
 * itself; whyFolderStays walks a folder's contents with it and keeps its answers until the next
 * setRoot. The stat taken for those tests must also be the one given to removeAt, which compares
 * it with the entry's present state before acting.
 */
#include "core/removal.h"

#include "core/cleaner.h"
#include "core/fs.h"
#include "core/fsat.h"
#include "core/safety.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace removal {
namespace {

// One hook shared by all threads without a lock, which is why it may change only while no removal
// runs.
StepHook &stepHook()
{
    static StepHook hook;
    return hook;
}

void step(Step at, const QString &path)
{
    if (const StepHook &hook = stepHook())
        hook(at, path);
}

bool isAtOrBelow(const QString &path, const QString &folder)
{
    // The added slash keeps siblings apart: "/a/logs2" is not below "/a/logs".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

void setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

Guard::Guard(const QList<QString> &exclusions, const appguard::OpenFiles &openFiles)
    : m_exclusions(exclusions), m_open(openFiles), m_logDir(QDir::cleanPath(Cleaner::logDir()))
{
    m_resolvedLogDir = fs::canonicalPath(m_logDir);
    // An empty folder would make isAtOrBelow match every absolute path, since each starts with
    // "/", and so keep everything as LogFolder.
    if (m_resolvedLogDir.isEmpty())
        m_resolvedLogDir = m_logDir;
}

fsat::Fd openRoot(const QString &path, bool followLink, QString *realPath)
{
    realPath->clear();
    const QString resolved = fs::canonicalPath(path);
    if (resolved.isEmpty()) {
        errno = ENOENT;
        return fsat::Fd();
    }
    step(Step::Resolved, path);
    fsat::Fd dir = fsat::openFolder(path, followLink);
    if (!dir.isOpen())
        return dir;
    const QString opened = fsat::realPath(dir.get());
    // If "/t/a/c" resolved to itself and "a" then became a link to "/home", the descriptor reports
    // "/home/c"; the mismatch ends in ESTALE.
    if (opened.isEmpty() || opened != resolved) {
        errno = ESTALE;
        return fsat::Fd();
    }
    *realPath = opened;
    return dir;
}

void Guard::setRoot(const QString &root, const QString &realRoot, dev_t device)
{
    // resolvedForm cuts the root off by its length and expects a slash next, so a trailing slash
    // must not remain here.
    m_root = QDir::cleanPath(root);
    m_resolvedRoot = realRoot;
    m_rootDev = device;
    // The kept answers depend on the former root's device and resolved path.
    m_folders.clear();
}

// lsof reports paths with every link resolved, the root included (on macOS the temporary folder lies behind the link
// /var), so a path below the root is also tested with the root resolved.
QString Guard::resolvedForm(const QString &path) const
{
    if (m_resolvedRoot.isEmpty() || m_resolvedRoot == m_root)
        return path;
    if (path == m_root)
        return m_resolvedRoot;
    // With root "/tmp/c" opened as "/private/tmp/c", "/tmp/c/x" loses its first 6 characters and
    // becomes "/private/tmp/c/x".
    if (path.startsWith(m_root + QLatin1Char('/')))
        return m_resolvedRoot + path.mid(m_root.size());
    return path;
}

bool Guard::isProtected(const QString &path) const
{
    return safety::isProtected(path) || safety::isProtected(resolvedForm(path));
}

bool Guard::inLogFolder(const QString &path) const
{
    const QString clean = QDir::cleanPath(path);
    return isAtOrBelow(clean, m_logDir) || isAtOrBelow(resolvedForm(clean), m_resolvedLogDir);
}

bool Guard::holdsLogFolder(const QString &path) const
{
    const QString clean = QDir::cleanPath(path);
    // Matches only folders above the log folder; the log folder itself is caught by inLogFolder.
    return m_logDir.startsWith(clean + QLatin1Char('/'))
           || m_resolvedLogDir.startsWith(resolvedForm(clean) + QLatin1Char('/'));
}

bool Guard::holdsOpenEntry(const QString &path) const
{
    const QString resolved = resolvedForm(path);
    return m_open.containsUnder(path) || (resolved != path && m_open.containsUnder(resolved));
}

Stay Guard::whyItStays(const QString &path, const struct stat &st) const
{
    // The first rule that matches gives the reason, so an entry both excluded and open is reported
    // as Excluded.
    if (m_rootDev != 0 && st.st_dev != m_rootDev)
        return Stay::OtherVolume;
    if (inLogFolder(path))
        return Stay::LogFolder;
    const QString resolved = resolvedForm(path);
    if (safety::isExcluded(path, m_exclusions) || (resolved != path && safety::isExcluded(resolved, m_exclusions)))
        return Stay::Excluded;
    // After a failed check of the open files, no entry gets past this line.
    if (!m_open.failure.isEmpty())
        return Stay::OpenUnknown;
    // lsof spells some names otherwise than their paths, so the entry is also recognised by its device and inode.
    if (m_open.containsFile(quint64(st.st_dev), quint64(st.st_ino)) || m_open.contains(path)
        || (resolved != path && m_open.contains(resolved)))
        return Stay::InUse;
    return Stay::No;
}

Stay Guard::whyFolderStays(int parentFd, const QString &path, const QByteArray &name, const struct stat &st)
{
    const auto known = m_folders.constFind(path);
    if (known != m_folders.cend())
        return *known;
    Stay stay = Stay::No;
    // These tests need no folder opened. From an outside call m_depth starts at 0, so 256 nested
    // folders can be walked; the 257th gives Unreadable, which passes up to every folder above it.
    if (holdsLogFolder(path))
        stay = Stay::LogFolder;
    else if (holdsOpenEntry(path))
        stay = Stay::InUse;
    else if (m_depth >= kMaxDepth)
        stay = Stay::Unreadable;
    if (stay == Stay::No) {
        const Deeper deeper(m_depth);
        const fsat::Fd dir = fsat::openChildFolder(parentFd, name, st);
        bool listed = dir.isOpen();
        const QByteArrayList children = listed ? fsat::entryNames(dir.get(), &listed) : QByteArrayList();
        // It fails closed: a folder that can't be read whole, a child that can't be read (renamed or replaced since
        // the folder was listed) or a folder that changed while it was walked may hold something to keep.
        if (!listed)
            stay = Stay::Unreadable;
        else
            step(Step::Listed, path);
        for (const QByteArray &child : children) {
            // One reason is enough, and a listing that failed part way is not examined at all.
            if (stay != Stay::No)
                break;
            struct stat childSt;
            if (::fstatat(dir.get(), child.constData(), &childSt, AT_SYMLINK_NOFOLLOW) != 0) {
                stay = Stay::Unreadable;
                break;
            }
            const QString childPath = fs::join(path, fs::decodePath(child));
            // Testing the child before descending keeps the walk out of other volumes and excluded
            // folders. A link is not S_ISDIR here, so it is never walked through.
            stay = whyItStays(childPath, childSt);
            if (stay == Stay::No && S_ISDIR(childSt.st_mode))
                stay = whyFolderStays(dir.get(), childPath, child, childSt);
        }
        struct stat after;
        // `st` was taken before the folder was opened, so a change between that examination and
        // the listing counts too.
        if (stay == Stay::No && (::fstat(dir.get(), &after) != 0 || !fsat::sameState(after, st)))
            stay = Stay::Unreadable;
    }
    // Stored only after the recursion, whose own inserts may rehash the table and invalidate
    // `known`.
    m_folders.insert(path, stay);
    return stay;
}

Outcome removeAt(int parentFd, const QByteArray &name, const QString &path, const struct stat &st,
                 platform::Trash *trash, QString *pathInTrash)
{
    step(Step::Examined, path);
    struct stat now;
    if (::fstatat(parentFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return Outcome::Gone;
    // A folder goes only as it was examined: one whose entries changed since may now hold something to keep.
    const bool folder = S_ISDIR(st.st_mode);
    // A file may have new contents and still go. A folder whose entries the caller has just
    // removed needs a fresh stat first, or it counts as Changed.
    if (!fsat::sameFile(now, st) || (folder && !fsat::sameState(now, st)))
        return Outcome::Changed;
    if (!trash) {
        // AT_REMOVEDIR refuses a folder that isn't empty, so an entry added after the comparison
        // above makes this fail instead of being lost.
        if (::unlinkat(parentFd, name.constData(), folder ? AT_REMOVEDIR : 0) == 0)
            return Outcome::Done;
        return errno == ENOENT ? Outcome::Gone : Outcome::Failed;
    }
    switch (trash->moveAt(parentFd, name, path, pathInTrash)) {
    case platform::Trash::Outcome::Moved:
        return Outcome::Done;
    case platform::Trash::Outcome::Gone:
        return Outcome::Gone;
    case platform::Trash::Outcome::OtherVolume:
        return Outcome::OtherVolume;
    case platform::Trash::Outcome::Unavailable:
        return Outcome::TrashUnavailable;
    case platform::Trash::Outcome::Failed:
        // Nothing runs between here and the return, so errno from the move reaches the caller.
        break;
    }
    return Outcome::Failed;
}

} // namespace removal
