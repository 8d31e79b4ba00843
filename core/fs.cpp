#include "core/fs.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs {
namespace {

qint64 millis(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000 + qint64(t.tv_nsec) / 1000000;
}

#if defined(Q_OS_DARWIN)
// The file flag of a dataless file (contents kept in the cloud); only macOS has file flags.
constexpr unsigned kDatalessFlag = 0x40000000u;
const struct timespec &modifiedAt(const struct stat &st) { return st.st_mtimespec; }
const struct timespec &accessedAt(const struct stat &st) { return st.st_atimespec; }
bool isDataless(const struct stat &st) { return (st.st_flags & kDatalessFlag) != 0; }
#else
const struct timespec &modifiedAt(const struct stat &st) { return st.st_mtim; }
const struct timespec &accessedAt(const struct stat &st) { return st.st_atim; }
bool isDataless(const struct stat &) { return false; }
#endif

// dev_t is a signed 32-bit number on macOS and an unsigned 64-bit one on Linux; the cast widens the first with its
// sign and keeps every bit of the second.
qint64 deviceOf(const struct stat &st)
{
    return static_cast<qint64>(st.st_dev);
}

Entry entryFrom(const struct stat &st)
{
    Entry e;
    const mode_t type = st.st_mode & S_IFMT;
    e.isDir = type == S_IFDIR;
    e.isLink = type == S_IFLNK;
    if (type == S_IFREG) {
        e.allocated = qint64(st.st_blocks) * 512;
        e.size = qint64(st.st_size);
    }
    e.inode = quint64(st.st_ino);
    e.nlink = quint32(st.st_nlink);
    e.mtimeMs = millis(modifiedAt(st));
    e.atimeMs = millis(accessedAt(st));
    e.dev = deviceOf(st);
    e.dataless = isDataless(st);
    e.uid = quint32(st.st_uid);
    e.mode = quint32(st.st_mode & 07777);
    return e;
}

// The length of the strict UTF-8 sequence at the start of `s` (at most `remaining` bytes), or 0 when none starts
// there: no overlong forms, no surrogates, nothing above U+10FFFF.
size_t validSequence(const unsigned char *s, size_t remaining)
{
    const unsigned lead = s[0];
    if (lead < 0x80)
        return 1;
    size_t extra;
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (remaining <= extra)
        return 0;
    for (size_t k = 1; k <= extra; ++k) {
        const unsigned next = s[k];
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
        return 0;
    if (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
        return 0;
    return extra + 1;
}

bool isValidUtf8(const char *text, size_t length)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    for (size_t i = 0; i < length;) {
        const size_t n = validSequence(s + i, length - i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// A byte that is not part of valid UTF-8 stands in a name as the lone low surrogate U+DC00 + byte (0x80 to 0xFF),
// which no valid name decodes to, so encodePath gives the same bytes back.
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscape(const QString &text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

QString decodeLossless(const char *text, size_t length)
{
    QString decoded;
    decoded.reserve(qsizetype(length));
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    size_t run = 0; // start of the valid run not yet appended
    for (size_t i = 0; i < length;) {
        const size_t n = validSequence(s + i, length - i);
        if (n > 0) {
            i += n;
            continue;
        }
        decoded += QString::fromUtf8(text + run, qsizetype(i - run));
        decoded += QChar(char16_t(kEscapeBase + s[i]));
        run = ++i;
    }
    decoded += QString::fromUtf8(text + run, qsizetype(length - run));
    return decoded;
}

QString decodeName(const char *name, size_t length)
{
    if (!isValidUtf8(name, length))
        return decodeLossless(name, length);
    QString text = QString::fromUtf8(name, qsizetype(length));
#if defined(Q_OS_DARWIN)
    // The file systems of macOS treat both Unicode forms as one name; the engine works in the composed one.
    text = text.normalized(QString::NormalizationForm_C);
#endif
    return text;
}

// "/" is the only separator: a backslash is an ordinary character of a name.
QByteArray joinNative(const QByteArray &dir, const char *name, size_t length)
{
    const bool separated = !dir.isEmpty() && dir.back() == '/';
    QByteArray path;
    path.reserve(dir.size() + 1 + qsizetype(length));
    path.append(dir);
    if (!separated)
        path.append('/');
    path.append(name, qsizetype(length));
    return path;
}

int closeKeepingErrno(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
}

// A path longer than the system takes in one call (a deep tree) is opened one component at a time.
int openLongPath(const QByteArray &path, int lastFlags)
{
    const int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    int fd = ::open(path.startsWith('/') ? "/" : ".", folderFlags);
    const qsizetype n = path.size();
    qsizetype pos = 0;
    while (fd >= 0) {
        while (pos < n && path.at(pos) == '/')
            ++pos;
        if (pos == n)
            return fd;
        qsizetype end = path.indexOf('/', pos);
        if (end < 0)
            end = n;
        qsizetype after = end;
        while (after < n && path.at(after) == '/')
            ++after;
        const QByteArray component = path.mid(pos, end - pos);
        const int next = ::openat(fd, component.constData(), after == n ? lastFlags : folderFlags);
        closeKeepingErrno(fd);
        fd = next;
        pos = end;
    }
    return fd;
}

// The names one turn of reading a folder gave, each followed by a NUL, in reading order.
class Names
{
public:
    void clear() { m_text.clear(); }
    void append(const char *name, size_t length)
    {
        m_text.append(name, length);
        m_text.push_back('\0');
    }
    template<typename Visit>
    void forEach(Visit &&visit) const
    {
        const char *name = m_text.data();
        const char *const end = name + m_text.size();
        while (name < end) {
            const size_t length = std::strlen(name);
            visit(name, length);
            name += length + 1;
        }
    }

private:
    std::string m_text;
};

// The most names read from a folder in one turn: a larger folder is read in several turns, which may fall to
// different threads, so its memory stays bounded and its entries are statted in parallel.
constexpr int kNamesPerTurn = 1024;

// Where a folder of a walk is and which folder it is: its name inside its parent (the root: its path as given) and the
// device and inode it was listed with. The chain of parents lets a folder be opened again from the root, one checked
// component at a time, when its parent is no longer held open (see Walk::holdLimit).
struct Node
{
    std::shared_ptr<Node> parent; // null for the root
    QByteArray name;
    dev_t dev = 0;
    ino_t ino = 0;
    bool known = true;       // the root may be walked without a known identity (it could not be read beforehand)
    bool followLink = false; // the root only: a link given as the root is walked

    Node() = default;
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    // A deep chain is let go one link at a time: a recursive release could exhaust a small thread stack.
    ~Node()
    {
        std::shared_ptr<Node> up = std::move(parent);
        while (up && up.use_count() == 1)
            up = std::move(up->parent);
    }
};

std::shared_ptr<Node> rootNode(const QByteArray &path, const struct stat *st)
{
    auto node = std::make_shared<Node>();
    node->name = path;
    node->followLink = true;
    node->known = st != nullptr;
    if (st) {
        node->dev = st->st_dev;
        node->ino = st->st_ino;
    }
    return node;
}

std::shared_ptr<Node> childNode(const std::shared_ptr<Node> &parent, const char *name, size_t length, dev_t dev,
                                ino_t ino)
{
    auto node = std::make_shared<Node>();
    node->parent = parent;
    node->name = QByteArray(name, qsizetype(length));
    node->dev = dev;
    node->ino = ino;
    return node;
}

// The path of `node` as handed to the system, built from its chain.
QByteArray pathOf(const Node &node)
{
    std::vector<const Node *> chain;
    for (const Node *n = &node; n; n = n->parent.get())
        chain.push_back(n);
    QByteArray path = chain.back()->name;
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
        path = joinNative(path, (*it)->name.constData(), size_t((*it)->name.size()));
    return path;
}

// Keeps `fd` only when it is the folder `node` describes; closes it otherwise (errno ESTALE).
int checkedFolder(int fd, const Node &node)
{
    if (fd < 0 || !node.known)
        return fd;
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_dev == node.dev && st.st_ino == node.ino)
        return fd;
    ::close(fd);
    errno = ESTALE;
    return -1;
}

constexpr int kChildFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens the root of a walk, or a path given to list. A path longer than one call takes is opened a component at a time.
int openByPath(const QByteArray &path, bool followLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int fd = ::open(path.constData(), flags);
    if (fd < 0 && errno == ENAMETOOLONG)
        fd = openLongPath(path, flags);
    return fd;
}

// Opens the folder `node` from the root down, each folder inside the one above it, never following a link and
// checking each against the identity it was listed with: for a folder whose parent is no longer held open.
int reopen(const Node &node)
{
    std::vector<const Node *> chain;
    for (const Node *n = &node; n; n = n->parent.get())
        chain.push_back(n);
    const Node &root = *chain.back();
    int fd = checkedFolder(openByPath(root.name, root.followLink), root);
    for (auto it = chain.rbegin() + 1; it != chain.rend() && fd >= 0; ++it) {
        const int next = checkedFolder(::openat(fd, (*it)->name.constData(), kChildFolderFlags), **it);
        closeKeepingErrno(fd);
        fd = next;
    }
    return fd;
}

// Open folders (FolderReader) of every walk in this process, held for their subfolders or being read.
std::atomic<int> g_openFolders{0};

#if defined(Q_OS_LINUX)
// The entries of a folder are read straight from its descriptor, a buffer at a time: a folder stream would cost two
// more system calls and an allocation per folder, and a walk opens one folder per folder it meets. The buffer is
// the reading thread's own and only used within one call, so a folder read in turns can pass between threads.
constexpr size_t kEntryBufferBytes = 32 * 1024;

char *entryBuffer()
{
    thread_local const std::unique_ptr<char[]> buffer(new char[kEntryBufferBytes]);
    return buffer.get();
}
#endif

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// An open folder, read in turns (one thread at a time) and closed with its last user: the turns reading it and the
// subfolders waiting to be opened inside it.
class FolderReader
{
public:
    // The folder at `path`; a link given as the path is followed only when `followLink` is set.
    FolderReader(const QByteArray &path, bool followLink) { adopt(openByPath(path, followLink)); }
    // The folder `node`: opened inside the open folder `parentFd` (its parent) when that is given, else from the root
    // down; never through a link, and only when it is still the folder that was listed.
    FolderReader(int parentFd, const Node &node)
    {
        if (parentFd >= 0)
            adopt(checkedFolder(::openat(parentFd, node.name.constData(), kChildFolderFlags), node));
        else if (!node.parent)
            adopt(checkedFolder(openByPath(node.name, node.followLink), node));
        else
            adopt(reopen(node));
    }
    ~FolderReader()
    {
        if (m_fd < 0)
            return;
#if defined(Q_OS_LINUX)
        ::close(m_fd);
#else
        ::closedir(m_dir);
#endif
        g_openFolders.fetch_sub(1, std::memory_order_relaxed);
    }
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // Replaces *names with further names, "." and ".." left out: about kNamesPerTurn of them (on Linux the rest of
    // the last buffer read too). True when the folder may hold more.
    bool read(Names *names)
    {
        names->clear();
#if defined(Q_OS_LINUX)
        char *const buffer = entryBuffer();
        for (int count = 0; count < kNamesPerTurn;) {
            const ssize_t filled = ::getdents64(m_fd, buffer, kEntryBufferBytes);
            if (filled <= 0)
                return false;
            for (ssize_t at = 0; at < filled;) {
                const auto *d = reinterpret_cast<const struct dirent64 *>(buffer + at);
                at += d->d_reclen;
                if (isDotOrDotDot(d->d_name))
                    continue;
                names->append(d->d_name, std::strlen(d->d_name));
                ++count;
            }
        }
#else
        for (int count = 0; count < kNamesPerTurn;) {
            const dirent *d = ::readdir(m_dir);
            if (!d)
                return false;
            if (isDotOrDotDot(d->d_name))
                continue;
            names->append(d->d_name, std::strlen(d->d_name));
            ++count;
        }
#endif
        return true;
    }

    // Calls visit(name, length, stat) for each of `names`, read from this folder, with its metadata read relative
    // to the open folder without following links; a name whose metadata can't be read is left out. May run while
    // another thread reads the folder's next names.
    template<typename Visit>
    void statEach(const Names &names, Visit &&visit) const
    {
        names.forEach([&](const char *name, size_t length) {
            struct stat st;
            if (::fstatat(m_fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                visit(name, length, st);
        });
    }

private:
    void adopt(int fd)
    {
        if (fd < 0)
            return;
#if !defined(Q_OS_LINUX)
        if (!(m_dir = ::fdopendir(fd))) {
            closeKeepingErrno(fd);
            return;
        }
#endif
        m_fd = fd;
        g_openFolders.fetch_add(1, std::memory_order_relaxed);
    }

    int m_fd = -1; // the folder's descriptor (elsewhere than on Linux owned by m_dir)
#if !defined(Q_OS_LINUX)
    DIR *m_dir = nullptr;
#endif
};

struct InodeKey
{
    qint64 dev;
    quint64 inode;
    bool operator==(const InodeKey &other) const { return dev == other.dev && inode == other.inode; }
};

size_t qHash(const InodeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.dev, key.inode);
}

// The folders measure must not enter, as cleaned paths. Most folders of a tree share no last component with any of
// them, so the cleaned path of a folder is built only when its name matches one.
class SkipSet
{
public:
    explicit SkipSet(const QList<QString> &skip)
    {
        for (const QString &path : skip) {
            const QString cleaned = QDir::cleanPath(path);
            m_paths.insert(cleaned);
            m_lastNames.insert(cleaned.mid(cleaned.lastIndexOf(QLatin1Char('/')) + 1));
        }
    }

    bool isEmpty() const { return m_paths.isEmpty(); }

    bool contains(const Node &folder, const char *name, size_t length) const
    {
        const QString text = decodeName(name, length);
        return m_lastNames.contains(text) && m_paths.contains(QDir::cleanPath(join(decodePath(pathOf(folder)), text)));
    }

private:
    QSet<QString> m_paths;
    QSet<QString> m_lastNames;
};

// A folder waiting to be listed, or the rest of one that is read in turns.
struct Folder
{
    std::shared_ptr<Node> node;           // which folder it is and where
    std::shared_ptr<FolderReader> parent; // its parent, held open until the folder is; null: opened from the root down
    QString path;                         // its text form, where the walk needs one
    std::shared_ptr<FolderReader> reader; // set once the first turn has opened the folder
};

// Listed entries waiting for the calling thread, beyond which the threads stop listing for that call until it
// catches up.
constexpr qsizetype kMaxWaitingEntries = 8 * kNamesPerTurn;

// How many pool threads a walk started now may use; a negative number stands for all of them.
std::atomic<int> g_walkThreads{-1};

// The cores this process may run on.
int usableCores()
{
#if defined(Q_OS_LINUX)
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
#endif
    return int(std::thread::hardware_concurrency());
}

// The pool's threads: one core is left to the calling thread, which lists too.
int poolSize()
{
    static const int size = std::clamp(usableCores() - 1, 0, 8);
    return size;
}

// Waking a sleeping thread costs more than listing a small folder, and walks often follow each other closely (a
// Smart Scan measures hundreds of small folders), so a thread out of work first watches `counter` for a short while.
// True when it moved on from `seen` meanwhile.
bool watch(const std::atomic<unsigned> &counter, unsigned seen)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
    while (counter.load(std::memory_order_relaxed) == seen) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        // Gives way to a thread that has work when the cores are all taken.
        std::this_thread::yield();
    }
    return true;
}

// How many folders the walks may hold open at once: a quarter of the descriptors the process may open, read when a
// walk starts, between 16 and 256.
int holdLimit()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 256;
    return int(std::clamp<rlim_t>(limit.rlim_cur / 4, 16, 256));
}

class Pool;

// One call's walk as the pool sees it: the folders still to list and the lists waiting for the calling thread. The
// calling thread runs the walk and lists folders itself whenever it has nothing else to do, so a walk finishes even
// when every pool thread is busy elsewhere or gone. Every member is guarded by the walk's own lock, so walks running
// side by side (a Smart Scan measures several folders at once) never wait for each other; the pool's lock is taken
// only to find a walk to help and to wake sleeping threads.
class Walk
{
public:
    explicit Walk(const std::atomic<bool> &cancel) : m_cancel(cancel), m_holdLimit(holdLimit()) {}
    virtual ~Walk() = default;
    Walk(const Walk &) = delete;
    Walk &operator=(const Walk &) = delete;

    // Whether a pool thread may take a folder of this walk now, as last published under the walk's lock: a hint for
    // the pool, checked again under the lock.
    bool wantsHelp() const { return m_wantsHelp.load(std::memory_order_relaxed); }

    // A pool thread lists folders of this walk for as long as it wants help, up to a share of folders, so the
    // threads move on between walks that run side by side.
    void help()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (int turns = 0; turns < kHelpTurns && wantsHelpLocked(); ++turns)
            listOneLocked(lock, true);
    }

protected:
    friend class Pool;

    static constexpr int kHelpTurns = 64;

    bool wantsHelpLocked() const
    {
        return !m_tasks.empty() && !m_stopped && m_helpers < m_maxHelpers && m_waitingEntries < kMaxWaitingEntries;
    }

    // Publishes whether help is wanted and, when it is, offers up to `tasks` folders to the pool's threads.
    void publishLocked(qsizetype tasks);

    // Takes the folder last put on the stack, lists it with the lock released and hands the result on. `lock` holds
    // the walk's lock on entry and on return.
    virtual void listOneLocked(std::unique_lock<std::mutex> &lock, bool helper) = 0;

    // `reader` when its folder may stay open for its subfolders to be opened inside it; null when the process holds
    // so many folders open that the subfolders are opened from the root down instead, so a walk of a wide and deep
    // tree never runs out of descriptors. Most walks hold a few folders per level of the folder they are in.
    std::shared_ptr<FolderReader> heldForSubfolders(const std::shared_ptr<FolderReader> &reader) const
    {
        return g_openFolders.load(std::memory_order_relaxed) < m_holdLimit ? reader : nullptr;
    }

    const std::atomic<bool> &m_cancel;
    const int m_holdLimit;
    std::mutex m_mutex;               // guards what follows
    std::vector<Folder> m_tasks;      // a stack: the walk goes depth first, which keeps it short
    int m_inFlight = 0;               // folders being listed now, by any thread
    int m_helpers = 0;                // pool threads among them
    int m_maxHelpers = 0;
    qsizetype m_waitingEntries = 0;   // entries listed and not yet taken by the calling thread
    bool m_stopped = false;           // cancelled: nothing more is listed or handed on
    bool m_cut = false;               // a folder was left unlisted because of a cancel
    bool m_callerWaits = false;
    std::condition_variable m_wakeCaller;

private:
    std::atomic<bool> m_wantsHelp{false};
    int m_visitors = 0; // pool threads that picked this walk and may still touch it; guarded by the pool's lock
};

// The layer's own threads, shared by every walk of the process. They are started with the first walk that may use
// them and stopped when the process exits; a walk that is still running then finishes on its calling thread.
class Pool
{
public:
    static Pool &get()
    {
        // Never destroyed, so a walk still running at exit keeps a valid lock; only the threads are stopped.
        static Pool *const pool = new Pool;
        static const struct StopAtExit
        {
            ~StopAtExit() { pool->stop(); }
        } stopAtExit;
        return *pool;
    }

    void attach(Walk *walk)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (walk->m_maxHelpers > 0 && m_threads.empty() && !m_stopping) {
            for (int i = 0; i < poolSize(); ++i)
                m_threads.emplace_back([this] { work(); });
        }
        m_walks.push_back(walk);
    }

    // Once this returns no pool thread touches `walk` any more.
    void detach(Walk *walk)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_walks.erase(std::find(m_walks.begin(), m_walks.end(), walk));
        m_left.wait(lock, [walk] { return walk->m_visitors == 0; });
    }

    // Up to `tasks` folders became available to the threads (any thread, any lock held).
    void offer(qsizetype tasks)
    {
        // A thread going to sleep counts itself idle before it looks at m_pushes once more, and this looks at the
        // idle count after counting the push: one of the two always sees the other, so no offer is missed.
        m_pushes.fetch_add(1);
        const qsizetype idle = m_idle.load();
        if (idle == 0)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (tasks >= idle)
            m_wake.notify_all();
        else
            for (qsizetype i = 0; i < tasks; ++i)
                m_wake.notify_one();
    }

private:
    Pool() = default;

    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_wake.notify_all();
        }
        for (std::thread &thread : m_threads)
            thread.join();
    }

    Walk *pickLocked()
    {
        for (size_t i = 0; i < m_walks.size(); ++i) {
            Walk *walk = m_walks[(m_next + i) % m_walks.size()];
            if (walk->wantsHelp()) {
                m_next = (m_next + i + 1) % m_walks.size();
                return walk;
            }
        }
        return nullptr;
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        bool watched = false;
        while (!m_stopping) {
            const unsigned seen = m_pushes.load();
            if (Walk *walk = pickLocked()) {
                ++walk->m_visitors;
                lock.unlock();
                walk->help();
                lock.lock();
                if (--walk->m_visitors == 0)
                    m_left.notify_all();
                watched = false;
                continue;
            }
            if (!watched) {
                lock.unlock();
                watch(m_pushes, seen);
                lock.lock();
                watched = true;
                continue;
            }
            watched = false;
            m_idle.fetch_add(1);
            if (m_pushes.load() == seen)
                m_wake.wait(lock);
            m_idle.fetch_sub(1);
        }
    }

    std::mutex m_mutex; // guards what follows, and the walks' visitor counts
    std::condition_variable m_wake;
    std::condition_variable m_left; // a walk lost its last visitor
    std::vector<std::thread> m_threads;
    std::vector<Walk *> m_walks;
    size_t m_next = 0;                 // where the next search for work starts, so that walks take turns
    bool m_stopping = false;
    std::atomic<qsizetype> m_idle{0};  // threads asleep or about to sleep
    std::atomic<unsigned> m_pushes{0}; // counts the offers, for the threads that watch or are about to sleep
};

void Walk::publishLocked(qsizetype tasks)
{
    const bool wanted = wantsHelpLocked();
    m_wantsHelp.store(wanted, std::memory_order_relaxed);
    if (wanted && tasks > 0)
        Pool::get().offer(tasks);
}

// A walk whose listed folders reach the calling thread as batches of type Batch. Derived walks say how one turn of
// a folder is listed (on any thread) and what the calling thread does with a batch.
template<typename Batch>
class WalkOf : public Walk
{
public:
    using Walk::Walk;

    void listOneLocked(std::unique_lock<std::mutex> &lock, bool helper) override
    {
        Folder folder = std::move(m_tasks.back());
        m_tasks.pop_back();
        ++m_inFlight;
        if (helper)
            ++m_helpers;
        publishLocked(0);
        lock.unlock();
        Batch batch;
        std::vector<Folder> enter;
        const qsizetype entries = m_cancel.load() ? -1 : listTurn(std::move(folder), &batch, &enter);
        lock.lock();
        if (helper)
            --m_helpers;
        --m_inFlight;
        if (entries < 0) {
            m_cut = true;
        } else if (!m_stopped) {
            if (entries > 0) {
                m_results.push_back(std::move(batch));
                m_waitingEntries += entries;
            }
            // This thread takes the next folder itself.
            const qsizetype others = qsizetype(enter.size()) - 1;
            pushLocked(std::move(enter));
            publishLocked(others);
        } else {
            publishLocked(0);
        }
        tellCallerLocked();
    }

protected:
    // Lists one turn of `folder` (see readTurn) into *batch and returns the number of entries it holds; folders to
    // enter without asking the calling thread go to *enter. Runs on any thread, without the lock.
    virtual qsizetype listTurn(Folder &&folder, Batch *batch, std::vector<Folder> *enter) = 0;

    // Opens `folder` on its first turn (inside its parent, see FolderReader) and reads its next names into *names. A
    // folder with more to read is put back on the stack at once, so another thread reads on while these names are
    // statted. Null when the folder can't be opened, or is no longer the folder that was listed; the folder is closed
    // when the last turn's reader and the last of its subfolders waiting to be opened are let go.
    std::shared_ptr<FolderReader> readTurn(Folder &folder, Names *names)
    {
        std::shared_ptr<FolderReader> reader = std::move(folder.reader);
        if (!reader) {
            reader = std::make_shared<FolderReader>(folder.parent ? folder.parent->fd() : -1, *folder.node);
            folder.parent.reset();
        }
        if (!reader->isOpen())
            return nullptr;
        if (reader->read(names)) {
            std::vector<Folder> rest;
            rest.push_back(Folder{folder.node, {}, folder.path, reader});
            push(std::move(rest));
        }
        return reader;
    }

    // Puts folders to enter on the stack (any thread).
    void push(std::vector<Folder> &&folders)
    {
        if (folders.empty())
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        const qsizetype count = qsizetype(folders.size());
        if (!m_stopped) {
            pushLocked(std::move(folders));
            publishLocked(count);
        }
        tellCallerLocked();
    }

    // Runs the walk from `root` on the calling thread, which hands every listed batch to take(batch) and reads
    // `cancel` before each. True when the walk ended by itself, false when it stopped because of `cancel`.
    template<typename Take>
    bool run(Folder &&root, Take &&take)
    {
        Pool &pool = Pool::get();
        std::unique_lock<std::mutex> lock(m_mutex);
        const int threads = g_walkThreads.load();
        m_maxHelpers = threads < 0 ? poolSize() : std::min(threads, poolSize());
        m_tasks.push_back(std::move(root));
        // No thread is woken for the root: the calling thread lists it first.
        publishLocked(0);
        pool.attach(this);
        bool cancelled = false;
        while (!cancelled) {
            if (!m_results.empty()) {
                std::vector<Batch> taken;
                taken.swap(m_results);
                const bool held = m_waitingEntries >= kMaxWaitingEntries;
                m_waitingEntries = 0;
                if (held)
                    publishLocked(qsizetype(m_tasks.size()));
                lock.unlock();
                for (Batch &batch : taken) {
                    if ((cancelled = m_cancel.load()))
                        break;
                    take(batch);
                }
                taken.clear();
                lock.lock();
            } else if (!m_tasks.empty()) {
                listOneLocked(lock, false);
            } else if (m_inFlight == 0) {
                break;
            } else {
                waitLocked(lock);
            }
        }
        if (cancelled) {
            m_stopped = true;
            publishLocked(0);
            std::vector<Folder> dropped;
            dropped.swap(m_tasks);
            while (m_inFlight > 0)
                waitLocked(lock);
        }
        lock.unlock();
        pool.detach(this);
        return !cancelled && !m_cut;
    }

private:
    void pushLocked(std::vector<Folder> &&folders)
    {
        for (Folder &folder : folders)
            m_tasks.push_back(std::move(folder));
    }

    // Something the calling thread may wait for happened: a batch was listed, a folder was put on the stack or one
    // in hand is done.
    void tellCallerLocked()
    {
        m_changes.fetch_add(1, std::memory_order_relaxed);
        if (m_callerWaits)
            m_wakeCaller.notify_one();
    }

    // Waits for tellCallerLocked, watching a little before sleeping as the pool's threads do.
    void waitLocked(std::unique_lock<std::mutex> &lock)
    {
        const unsigned seen = m_changes.load(std::memory_order_relaxed);
        lock.unlock();
        const bool changed = watch(m_changes, seen);
        lock.lock();
        if (changed || m_changes.load(std::memory_order_relaxed) != seen)
            return;
        m_callerWaits = true;
        m_wakeCaller.wait(lock);
        m_callerWaits = false;
    }

    std::vector<Batch> m_results;
    std::atomic<unsigned> m_changes{0}; // counts tellCallerLocked, for the calling thread that watches
};

// One counted entry of a measured folder.
struct Counted
{
    qint64 bytes = 0;
    qint64 mtimeMs = 0;
    InodeKey key{0, 0}; // the inode, for an entry with several hard links; {0, 0} for every other one
};

struct MeasureBatch
{
    std::shared_ptr<Node> folder; // the folder listed
    std::vector<Counted> entries;
};

// measure's walk: the threads list and stat and enter the folders the skip rules let in; the calling thread counts
// each hard-linked file once and reports progress.
class MeasureWalk : public WalkOf<MeasureBatch>
{
public:
    MeasureWalk(const std::atomic<bool> &cancel, qint64 rootDev, const QList<QString> &skip)
        : WalkOf(cancel), m_rootDev(rootDev), m_skip(skip)
    {
    }

    Totals run(const QString &root, const struct stat &rootSt, const Progress &progress)
    {
        Totals totals;
        QSet<InodeKey> counted;
        int sinceProgress = 0;
        WalkOf::run(Folder{rootNode(encodePath(root), &rootSt), {}, {}, {}}, [&](const MeasureBatch &batch) {
            QString folderText;
            for (const Counted &entry : batch.entries) {
                if (entry.key.inode != 0) {
                    if (counted.contains(entry.key))
                        continue;
                    counted.insert(entry.key);
                }
                totals.bytes += entry.bytes;
                ++totals.files;
                totals.newestMs = qMax(totals.newestMs, entry.mtimeMs);
                if (!progress)
                    continue;
                if (sinceProgress < 399) {
                    ++sinceProgress;
                    continue;
                }
                if (folderText.isNull())
                    folderText = decodePath(pathOf(*batch.folder));
                progress(folderText, totals.bytes, totals.files);
                sinceProgress = 0;
            }
        });
        return totals;
    }

private:
    qsizetype listTurn(Folder &&folder, MeasureBatch *batch, std::vector<Folder> *enter) override
    {
        Names names;
        const std::shared_ptr<FolderReader> reader = readTurn(folder, &names);
        if (!reader)
            return 0;
        const std::shared_ptr<FolderReader> held = heldForSubfolders(reader);
        reader->statEach(names, [&](const char *name, size_t length, const struct stat &st) {
            if (isDataless(st))
                return;
            if (!S_ISDIR(st.st_mode)) {
                Counted entry;
                entry.bytes = S_ISREG(st.st_mode) ? qint64(st.st_blocks) * 512 : 0;
                entry.mtimeMs = millis(modifiedAt(st));
                if (st.st_nlink >= 2 && st.st_ino != 0)
                    entry.key = InodeKey{deviceOf(st), quint64(st.st_ino)};
                batch->entries.push_back(entry);
                return;
            }
            const qint64 dev = deviceOf(st);
            if (m_rootDev != 0 && dev != 0 && dev != m_rootDev)
                return;
            if (!m_skip.isEmpty() && m_skip.contains(*folder.node, name, length))
                return;
            enter->push_back(Folder{childNode(folder.node, name, length, st.st_dev, st.st_ino), held, {}, {}});
        });
        batch->folder = folder.node;
        return qsizetype(batch->entries.size());
    }

    const qint64 m_rootDev;
    const SkipSet m_skip;
};

struct VisitBatch
{
    Folder folder;                        // the folder listed
    std::shared_ptr<FolderReader> reader; // the folder held open for its subfolders, when it has some (may be null)
    Names names;                // the names of the entries below, in the same order
    std::vector<Entry> entries; // subfolders to ask about and files to report, their names not yet filled in
};

// visitFiles' walk: the threads list and stat; the calling thread builds the names and paths, asks skipDir about
// every subfolder, hands the ones to enter back to the threads and reports the files. The strings are made where
// they are freed, which keeps the threads' memory from going back and forth.
class VisitWalk : public WalkOf<VisitBatch>
{
public:
    VisitWalk(const std::atomic<bool> &cancel, qint64 rootDev) : WalkOf(cancel), m_rootDev(rootDev) {}

    bool run(const QString &root, const struct stat *rootSt, const SkipDir &skipDir, const OnFile &onFile)
    {
        return WalkOf::run(Folder{rootNode(encodePath(root), rootSt), {}, root, {}}, [&](VisitBatch &batch) {
            const Folder &folder = batch.folder;
            std::vector<Folder> enter;
            auto entry = batch.entries.begin();
            batch.names.forEach([&](const char *name, size_t length) {
                Entry &e = *entry++;
                e.name = decodeName(name, length);
                if (!e.isDir)
                    return;
                if (!skipDir || !skipDir(folder.path, e.name))
                    enter.push_back({childNode(folder.node, name, length, dev_t(e.dev), ino_t(e.inode)), batch.reader,
                                     join(folder.path, e.name), {}});
            });
            push(std::move(enter));
            for (const Entry &e : batch.entries) {
                if (!e.isDir)
                    onFile(join(folder.path, e.name), e);
            }
        });
    }

private:
    qsizetype listTurn(Folder &&folder, VisitBatch *batch, std::vector<Folder> *) override
    {
        Names names;
        const std::shared_ptr<FolderReader> reader = readTurn(folder, &names);
        if (!reader)
            return 0;
        bool subfolders = false;
        reader->statEach(names, [&](const char *name, size_t length, const struct stat &st) {
            if (S_ISLNK(st.st_mode) || isDataless(st))
                return;
            if (S_ISDIR(st.st_mode)) {
                const qint64 dev = deviceOf(st);
                if (m_rootDev != 0 && dev != 0 && dev != m_rootDev)
                    return;
                subfolders = true;
            }
            batch->names.append(name, length);
            batch->entries.push_back(entryFrom(st));
        });
        // Only a folder with subfolders stays open while its batch waits for the calling thread.
        if (subfolders)
            batch->reader = heldForSubfolders(reader);
        batch->folder = std::move(folder);
        return qsizetype(batch->entries.size());
    }

    const qint64 m_rootDev;
};

} // namespace

QString decodePath(const QByteArray &path)
{
    if (!isValidUtf8(path.constData(), size_t(path.size())))
        return decodeLossless(path.constData(), size_t(path.size()));
    return QFile::decodeName(path);
}

QByteArray encodePath(const QString &path)
{
    qsizetype first = 0;
    while (first < path.size() && !isEscape(path, first))
        ++first;
    if (first == path.size())
        return QFile::encodeName(path);
    QByteArray encoded;
    qsizetype run = 0;
    for (qsizetype i = first; i < path.size(); ++i) {
        if (!isEscape(path, i))
            continue;
        encoded += QFile::encodeName(path.mid(run, i - run));
        encoded += char(path.at(i).unicode() - kEscapeBase);
        run = i + 1;
    }
    encoded += QFile::encodeName(path.mid(run));
    return encoded;
}

QString canonicalPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    char *resolved = ::realpath(encodePath(path).constData(), nullptr);
    if (!resolved)
        return QString();
    const QString canonical = decodePath(QByteArray(resolved));
    ::free(resolved);
    return canonical;
}

QString displayPath(const QString &path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isEscape(path, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString join(const QString &dir, const QString &name)
{
    const bool separated = !dir.isEmpty() && dir.back() == QLatin1Char('/');
    QString path;
    path.reserve(dir.size() + 1 + name.size());
    path.append(dir);
    if (!separated)
        path.append(QLatin1Char('/'));
    path.append(name);
    return path;
}

QList<Entry> list(const QString &dir)
{
    QList<Entry> entries;
    FolderReader folder(encodePath(dir), true);
    if (!folder.isOpen())
        return entries;
    Names names;
    bool more = true;
    while (more) {
        more = folder.read(&names);
        folder.statEach(names, [&](const char *name, size_t length, const struct stat &st) {
            Entry e = entryFrom(st);
            e.name = decodeName(name, length);
            entries.append(std::move(e));
        });
    }
    return entries;
}

bool stat(const QString &path, Entry *out)
{
    struct stat st;
    if (::lstat(encodePath(path).constData(), &st) != 0)
        return false;
    Entry e = entryFrom(st);
    e.name = QDir(path).dirName();
    *out = std::move(e);
    return true;
}

bool isReadable(const QString &path)
{
    const int fd = ::open(encodePath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno != EACCES && errno != EPERM;
}

Totals measure(const QString &root, const std::atomic<bool> &cancel, const Progress &progress,
               const QList<QString> &skip)
{
    struct stat st;
    if (::lstat(encodePath(root).constData(), &st) != 0 || isDataless(st))
        return {};
    if (!S_ISDIR(st.st_mode))
        return {S_ISREG(st.st_mode) ? qint64(st.st_blocks) * 512 : 0, 1, millis(modifiedAt(st))};
    return MeasureWalk(cancel, deviceOf(st), skip).run(root, st, progress);
}

bool visitFiles(const QString &root, const std::atomic<bool> &cancel, const SkipDir &skipDir, const OnFile &onFile)
{
    // Links followed: a root that is a link to a folder on another volume is walked on that volume.
    struct stat st;
    const bool known = ::stat(encodePath(root).constData(), &st) == 0;
    return VisitWalk(cancel, known ? deviceOf(st) : 0).run(root, known ? &st : nullptr, skipDir, onFile);
}

void setWalkThreads(int count)
{
    g_walkThreads = count;
}

int walkThreads()
{
    const int threads = g_walkThreads.load();
    return threads < 0 ? poolSize() : std::min(threads, poolSize());
}

} // namespace fs
