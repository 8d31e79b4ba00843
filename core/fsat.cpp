/*
 * Hands out folders as open descriptors and compares files by the identity the system reports, so
 * later steps don't depend on a path staying the same. A caller opens a first folder by path, then
 * goes down one name at a time, giving the stat it took of each child. An open that fails comes
 * back as a closed Fd with errno set, so errno must be read before another system call.
 */
#include "core/fsat.h"

#include "core/fs.h"

#include <QFile>

#include <cerrno>

#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#if defined(Q_OS_DARWIN)
#include <sys/param.h>
#endif

namespace fsat {

void Fd::reset()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool sameState(const struct stat &a, const struct stat &b)
{
#if defined(Q_OS_DARWIN)
    const struct timespec &am = a.st_mtimespec, &bm = b.st_mtimespec, &ac = a.st_ctimespec, &bc = b.st_ctimespec;
#else
    const struct timespec &am = a.st_mtim, &bm = b.st_mtim, &ac = a.st_ctim, &bc = b.st_ctim;
#endif
    // The change time is compared too because a program can set a modification time back, but
    // doing so moves the change time.
    return sameFile(a, b) && am.tv_sec == bm.tv_sec && am.tv_nsec == bm.tv_nsec && ac.tv_sec == bc.tv_sec
           && ac.tv_nsec == bc.tv_nsec;
}

Fd openFolder(const QString &path, bool followLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    return Fd(::open(fs::encodePath(path).constData(), flags));
}

QString realPath(int dirFd)
{
#if defined(Q_OS_DARWIN)
    char buffer[MAXPATHLEN];
    if (::fcntl(dirFd, F_GETPATH, buffer) != 0)
        return QString();
    return fs::decodePath(QByteArray(buffer));
#else
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(dirFd);
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), buffer.data(), size_t(buffer.size()));
    // A path as long as the buffer may have been cut short.
    if (length <= 0 || length >= buffer.size())
        return QString();
    // readlink writes no terminating zero; the length it returned marks the end of the path.
    buffer.truncate(length);
    return fs::decodePath(buffer);
#endif
}

Fd openChildFolder(int parentFd, const QByteArray &name, const struct stat &expected)
{
    Fd dir(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir.isOpen())
        return dir;
    struct stat st;
    if (::fstat(dir.get(), &st) == 0 && sameFile(st, expected))
        return dir;
    // Closed before errno is set, since close may overwrite errno and the caller would lose
    // ESTALE.
    dir = Fd();
    errno = ESTALE;
    return dir;
}

QByteArrayList entryNames(int dirFd, bool *complete)
{
    QByteArrayList names;
    if (complete)
        *complete = false;
    // closedir also closes the descriptor given to fdopendir, hence the copy. Both share one read
    // position, so the stream is rewound first.
    const int copy = ::dup(dirFd);
    if (copy < 0)
        return names;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    // readdir returns null both at the end and on an error; only errno, cleared beforehand, tells
    // them apart.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    if (complete)
        *complete = errno == 0;
    ::closedir(dir);
    return names;
}

} // namespace fsat
