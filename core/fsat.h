#pragma once

// File-system calls relative to open folders: how the engine removes and moves entries so that a folder swapped for a
// link, or for another folder, while it works can't lead it anywhere else. Entries are reached by name inside a folder
// that is already open, never by a path that the system would resolve again. No state; any thread.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <sys/stat.h>

#include <utility>

namespace fsat {

// An open file descriptor, closed when it goes out of scope. Movable, not copyable.
class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    void reset();
    int m_fd = -1;
};

// Both describe the same file: the same device and inode.
bool sameFile(const struct stat &a, const struct stat &b);
// Both describe the same file in the same state: sameFile, and the same modification and change times, so for a
// folder no entry was added, removed or renamed in between.
bool sameState(const struct stat &a, const struct stat &b);

// Opens the folder at `path` (read-only, closed on exec). Links on the way are followed; a link as the last component
// only when `followLink` is set. On failure the descriptor is not open and errno tells why.
Fd openFolder(const QString &path, bool followLink);

// The path of the open folder `dirFd` as the system knows it now, every link resolved, taken from the descriptor
// itself and not from a path resolved again; non-UTF-8 bytes kept (fs::decodePath). Empty when it can't be told.
QString realPath(int dirFd);

// Opens the folder `name` inside the open folder `parentFd`, never following a link, and only when it is still the
// folder that `expected` (read before with fstatat) describes. On failure the descriptor is not open and errno tells
// why: ELOOP or ENOTDIR when a link or something else than a folder took its place, ESTALE when another folder did.
Fd openChildFolder(int parentFd, const QByteArray &name, const struct stat &expected);

// The names in an open folder in reading order, "." and ".." left out. Read through a duplicate of the descriptor,
// so the folder stays open and may be read again. *complete, when given, tells whether the whole folder was read
// (false when it could not be read or a read failed part way).
QByteArrayList entryNames(int dirFd, bool *complete = nullptr);

} // namespace fsat
