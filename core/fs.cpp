#include "core/fs.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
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

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Exactly the names that decode to a
// QString which QFile::encodeName turns back into the same bytes.
bool isValidUtf8(const char *text, size_t length)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    size_t i = 0;
    while (i < length) {
        const unsigned lead = s[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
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
            return false;
        }
        if (length - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned next = s[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
            return false;
        if (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeName(const char *name, size_t length)
{
    QString text = QString::fromUtf8(name, qsizetype(length));
#if defined(Q_OS_DARWIN)
    // The file systems of macOS treat both Unicode forms as one name; the engine works in the composed one.
    text = text.normalized(QString::NormalizationForm_C);
#endif
    return text;
}

QString decodePath(const QByteArray &path)
{
    return QFile::decodeName(path);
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

// An open folder that closes itself. `followLink` decides whether a link given as the path is opened as the folder
// it points to; folders met inside a walk are opened with it off, so a folder swapped for a link is not followed.
class OpenFolder
{
public:
    OpenFolder(const QByteArray &path, bool followLink)
    {
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
        int fd = ::open(path.constData(), flags);
        if (fd < 0 && errno == ENAMETOOLONG)
            fd = openLongPath(path, flags);
        if (fd >= 0 && !(m_dir = ::fdopendir(fd)))
            closeKeepingErrno(fd);
    }
    ~OpenFolder()
    {
        if (m_dir)
            ::closedir(m_dir);
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    bool isOpen() const { return m_dir != nullptr; }

    // Calls visit(name, length, stat) for every entry but "." and "..", in reading order. The metadata is read
    // relative to the open folder from the bytes just listed, without following links; an entry whose metadata
    // can't be read, or whose name is not valid UTF-8, is left out.
    template<typename Visit>
    void forEachEntry(Visit &&visit)
    {
        const int fd = ::dirfd(m_dir);
        while (const dirent *d = ::readdir(m_dir)) {
            const char *name = d->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            const size_t length = std::strlen(name);
            if (!isValidUtf8(name, length))
                continue;
            struct stat st;
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            visit(name, length, st);
        }
    }

private:
    DIR *m_dir = nullptr;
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

    bool contains(const QString &folder, const char *name, size_t length) const
    {
        const QString text = decodeName(name, length);
        return m_lastNames.contains(text) && m_paths.contains(QDir::cleanPath(join(folder, text)));
    }

private:
    QSet<QString> m_paths;
    QSet<QString> m_lastNames;
};

} // namespace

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
    OpenFolder folder(QFile::encodeName(dir), true);
    if (!folder.isOpen())
        return entries;
    folder.forEachEntry([&](const char *name, size_t length, const struct stat &st) {
        Entry e = entryFrom(st);
        e.name = decodeName(name, length);
        entries.append(std::move(e));
    });
    return entries;
}

bool stat(const QString &path, Entry *out)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    Entry e = entryFrom(st);
    e.name = QDir(path).dirName();
    *out = std::move(e);
    return true;
}

bool isReadable(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno != EACCES && errno != EPERM;
}

Totals measure(const QString &root, const std::atomic<bool> &cancel, const Progress &progress,
               const QList<QString> &skip)
{
    Entry top;
    if (!fs::stat(root, &top) || top.dataless)
        return {};
    if (!top.isDir)
        return {top.allocated, 1, top.mtimeMs};

    const SkipSet skipSet(skip);
    Totals totals;
    QSet<InodeKey> counted;
    int sinceProgress = 0;
    std::vector<QByteArray> stack{QFile::encodeName(root)};
    bool atRoot = true;
    while (!stack.empty()) {
        if (cancel.load())
            break;
        const QByteArray folderPath = std::move(stack.back());
        stack.pop_back();
        OpenFolder folder(folderPath, atRoot);
        atRoot = false;
        if (!folder.isOpen())
            continue;
        // The folder's text form is needed only for progress and for the skip test; most folders need neither.
        QString folderText;
        const auto text = [&]() -> const QString & {
            if (folderText.isNull())
                folderText = decodePath(folderPath);
            return folderText;
        };
        folder.forEachEntry([&](const char *name, size_t length, const struct stat &st) {
            if (isDataless(st))
                return;
            if (!S_ISDIR(st.st_mode)) {
                if (st.st_nlink >= 2 && st.st_ino != 0) {
                    const InodeKey key{deviceOf(st), quint64(st.st_ino)};
                    if (counted.contains(key))
                        return;
                    counted.insert(key);
                }
                if (S_ISREG(st.st_mode))
                    totals.bytes += qint64(st.st_blocks) * 512;
                ++totals.files;
                totals.newestMs = qMax(totals.newestMs, millis(modifiedAt(st)));
                if (progress) {
                    if (sinceProgress < 399) {
                        ++sinceProgress;
                    } else {
                        progress(text(), totals.bytes, totals.files);
                        sinceProgress = 0;
                    }
                }
                return;
            }
            const qint64 dev = deviceOf(st);
            if (top.dev != 0 && dev != 0 && dev != top.dev)
                return;
            if (!skipSet.isEmpty() && skipSet.contains(text(), name, length))
                return;
            stack.push_back(joinNative(folderPath, name, length));
        });
    }
    return totals;
}

bool visitFiles(const QString &root, const std::atomic<bool> &cancel, const SkipDir &skipDir, const OnFile &onFile)
{
    struct Pending
    {
        QByteArray native;
        QString path;
    };

    // Links followed: a root that is a link to a folder on another volume is walked on that volume.
    qint64 rootDev = 0;
    struct stat st;
    const QByteArray rootNative = QFile::encodeName(root);
    if (::stat(rootNative.constData(), &st) == 0)
        rootDev = deviceOf(st);

    std::vector<Pending> stack{{rootNative, root}};
    bool atRoot = true;
    while (!stack.empty()) {
        if (cancel.load())
            return false;
        const Pending current = std::move(stack.back());
        stack.pop_back();
        OpenFolder folder(current.native, atRoot);
        atRoot = false;
        if (!folder.isOpen())
            continue;
        folder.forEachEntry([&](const char *name, size_t length, const struct stat &entryStat) {
            if (S_ISLNK(entryStat.st_mode) || isDataless(entryStat))
                return;
            if (S_ISDIR(entryStat.st_mode)) {
                const qint64 dev = deviceOf(entryStat);
                if (rootDev != 0 && dev != 0 && dev != rootDev)
                    return;
                const QString text = decodeName(name, length);
                if (skipDir && skipDir(current.path, text))
                    return;
                stack.push_back({joinNative(current.native, name, length), join(current.path, text)});
                return;
            }
            Entry e = entryFrom(entryStat);
            e.name = decodeName(name, length);
            onFile(join(current.path, e.name), e);
        });
    }
    return true;
}

} // namespace fs
