#include "core/platform.h"

#include "core/fs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The name the volume `volume` goes by in texts. macOS calls its start-up volume "Macintosh HD", whatever its label;
// other systems have no such name: a volume goes by its own label there, or by a generic name without one.
QString volumeName(const QStorageInfo &volume)
{
#ifdef Q_OS_MACOS
    if (volume == QStorageInfo::root() || volume.name().isEmpty())
        return QStringLiteral("Macintosh HD");
    return volume.name();
#else
    return volume.name().isEmpty() ? QCoreApplication::translate("Platform", "Startup disk") : volume.name();
#endif
}

QMutex &toolFolderLock()
{
    static QMutex lock;
    return lock;
}

QString &toolFolder()
{
    static QString folder;
    return folder;
}

QString testToolFolder()
{
    const QMutexLocker locker(&toolFolderLock());
    return toolFolder();
}

QString toolBaseName(Tool tool)
{
    switch (tool) {
    case Tool::Ps:
        return QStringLiteral("ps");
    case Tool::Lsof:
        return QStringLiteral("lsof");
    case Tool::Tmutil:
        return QStringLiteral("tmutil");
    case Tool::Osascript:
        return QStringLiteral("osascript");
    case Tool::Xcrun:
        return QStringLiteral("xcrun");
    case Tool::Open:
        return QStringLiteral("open");
    case Tool::XdgOpen:
        return QStringLiteral("xdg-open");
    }
    return QString();
}

// A relative path that begins with "-" would be read as an option by the open command.
QString asArgument(const QString &path)
{
    return path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
}

bool startDetached(Tool tool, const QStringList &arguments)
{
    return QProcess::startDetached(toolPath(tool), arguments, QString());
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// `program` as one quoted argument of a desktop entry's Exec key, UTF-8; empty when it holds a control character
// (a line break would end the key). Inside the quotes '"', '`', '$' and '\\' are escaped with a backslash; the key's
// string escaping then doubles every backslash, and '%' is doubled so it is no field code.
QByteArray desktopEntryArgument(const QString &program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c.category() == QChar::Other_Control)
            return QByteArray();
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("%%"));
    return '"' + quoted.toUtf8() + '"';
}
#endif

// A name in the trash is tried with this many suffixes before the move gives up.
constexpr int kMaxNameAttempts = 10000;

// A folder of the trash is used only when it is the user's own and no one else may write into it: anyone who could
// would be able to swap or read what goes in.
bool isOwnPrivateFolder(int fd)
{
    struct stat st;
    return fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Creates the folder `name` inside the open folder `parentFd` when it is missing (private to the user) and opens it,
// never following a link. Not open when it can't be opened or is not the user's own private folder.
fsat::Fd openOrCreateFolder(int parentFd, const char *name)
{
    if (parentFd < 0)
        return fsat::Fd();
    ::mkdirat(parentFd, name, 0700);
    fsat::Fd folder(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return isOwnPrivateFolder(folder.get()) ? std::move(folder) : fsat::Fd();
}

// The longest name a folder entry may have, in bytes.
constexpr qsizetype kNameMax = 255;
constexpr char kRecordSuffix[] = ".trashinfo";

// The name of `name` in the trash on the given attempt: the name itself, then with "-0001", "-0002" ... appended.
// The record's name adds ".trashinfo", so a longer name is shortened to fit, at a character boundary and keeping a
// short extension; the record keeps the whole original path.
QByteArray nameInTrash(const QByteArray &name, int attempt)
{
    const QByteArray suffix = attempt == 0 ? QByteArray() : '-' + QByteArray::number(attempt).rightJustified(4, '0');
    const qsizetype room = kNameMax - qsizetype(sizeof kRecordSuffix - 1) - suffix.size();
    if (name.size() <= room)
        return name + suffix;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QByteArray();
    qsizetype cut = room - extension.size();
    // A UTF-8 character has at most three continuation bytes; a name that is not UTF-8 may be nothing but such
    // bytes, and backing over all of them would leave no name.
    for (int back = 0; back < 3 && (uchar(name.at(cut)) & 0xC0) == 0x80; ++back)
        --cut;
    return name.left(cut) + extension + suffix;
}

// The freedesktop trash's record of an entry: where it came from (percent-encoded) and when it was moved, local time.
QByteArray infoRecord(const QString &originalPath)
{
    return "[Trash Info]\nPath=" + fs::encodePath(originalPath).toPercentEncoding("/") + "\nDeletionDate="
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + '\n';
}

// Creates `name` in the open folder `dirFd` (failing when it exists, never through a link) and writes `data` into it.
// 0 on success, else the error number; a file that could not be written whole is removed again.
int writeNewFile(int dirFd, const QByteArray &name, const QByteArray &data)
{
    const int fd = ::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    qsizetype done = 0;
    int error = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        error = n < 0 ? errno : EIO;
        break;
    }
    ::close(fd);
    if (error != 0)
        ::unlinkat(dirFd, name.constData(), 0);
    return error;
}

// renameat that never replaces an entry at the target: EEXIST when the name is taken.
int renameNoReplace(int fromFd, const char *from, int toFd, const char *to)
{
#if defined(Q_OS_MACOS)
    return ::renameatx_np(fromFd, from, toFd, to, RENAME_EXCL);
#else
#if defined(Q_OS_LINUX)
    if (::renameat2(fromFd, from, toFd, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
#endif
    // A file system without the exclusive rename: test first; the name is reserved by its record anyway.
    struct stat st;
    if (::fstatat(toFd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromFd, from, toFd, to);
#endif
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Puts a file holding `data` at `name` in the open folder `dirFd`: the data goes into a new file beside it, which is
// then renamed over the name. Whatever stood there, a link included, is replaced and never written through; a
// folder there stays and the call fails. True when the new file is in place; on failure nothing new is left behind.
bool replaceEntry(int dirFd, const QByteArray &name, const QByteArray &data)
{
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const QByteArray temp = '.' + name + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(attempt);
        const int error = writeNewFile(dirFd, temp, data);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return false;
        if (::renameat(dirFd, temp.constData(), dirFd, name.constData()) == 0)
            return true;
        ::unlinkat(dirFd, temp.constData(), 0);
        return false;
    }
    return false;
}
#endif

} // namespace

VolumeInfo systemVolume()
{
    QStorageInfo home(QDir::homePath());
    home.refresh();
    VolumeInfo info;
    info.rootPath = home.rootPath();
    info.totalBytes = home.bytesTotal();
    info.availableBytes = home.bytesAvailable();
    info.name = volumeName(home);
    info.fileSystemType = QString::fromLatin1(home.fileSystemType()).toUpper();
    // The capacity for important usage (and with it the purgeable space) is a CoreFoundation figure that this
    // platform doesn't have: the plain figures stand and purgeableBytes stays 0.
    return info;
}

QString trashName()
{
    return QCoreApplication::translate("Platform", "Trash");
}

QString fileManagerName()
{
#if defined(Q_OS_MACOS)
    return QCoreApplication::translate("Platform", "Finder");
#else
    // The freedesktop file managers present themselves as "Files".
    return QCoreApplication::translate("Platform", "Files");
#endif
}

bool revealInFileManager(const QString &path)
{
#ifdef Q_OS_MACOS
    return startDetached(Tool::Open, {QStringLiteral("-R"), asArgument(path)});
#else
    // xdg-open can't select an item: the folder that holds it is the nearest it can show.
    return startDetached(Tool::XdgOpen, {QFileInfo(path).absolutePath()});
#endif
}

bool openPath(const QString &path)
{
#ifdef Q_OS_MACOS
    return startDetached(Tool::Open, {asArgument(path)});
#else
    return startDetached(Tool::XdgOpen, {asArgument(path)});
#endif
}

bool openApplication(const QString &bundleId)
{
#ifdef Q_OS_MACOS
    return startDetached(Tool::Open, {QStringLiteral("-b"), bundleId});
#else
    // Elsewhere "/usr/bin/open" may be another program altogether (Debian's openvt): never hand it "-b".
    Q_UNUSED(bundleId);
    return false;
#endif
}

void openFullDiskAccessSettings()
{
#ifdef Q_OS_MACOS
    QDesktopServices::openUrl(QUrl(
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"),
        QUrl::TolerantMode));
#endif
}

bool isPrivateFolder(const QString &folder, bool followLink)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(folder);
    const int result = followLink ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
    return result == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString loginItemPath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/dustvane.desktop");
#else
    return QString();
#endif
}

bool setOpenAtLogin(bool on, const QString &program)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString path = loginItemPath();
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    if (!on) {
        // The entry itself goes, a link as a link: what it points to is not the program's.
        const fsat::Fd folder = fsat::openFolder(QFileInfo(path).absolutePath(), true);
        if (!folder.isOpen())
            return errno == ENOENT || errno == ENOTDIR; // no folder, so no entry either
        return ::unlinkat(folder.get(), name.constData(), 0) == 0 || errno == ENOENT;
    }
    const QByteArray exec = desktopEntryArgument(program);
    if (!QDir::isAbsolutePath(program) || exec.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const fsat::Fd folder = fsat::openFolder(QFileInfo(path).absolutePath(), true);
    return folder.isOpen()
           && replaceEntry(folder.get(), name,
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Dustvane\n"
                           "Exec=" + exec + " --background\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n");
#else
    Q_UNUSED(on);
    Q_UNUSED(program);
    return true;
#endif
}

bool queryRecycleBin(qint64 *bytes, qint64 *items)
{
    Q_UNUSED(bytes);
    Q_UNUSED(items);
    return false;
}

bool emptyRecycleBin()
{
    return false;
}

bool isElevated()
{
    return false;
}

bool relaunchElevated()
{
    return false;
}

QString toolPath(Tool tool)
{
    const QString folder = testToolFolder();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + toolBaseName(tool);
    switch (tool) {
    case Tool::Ps:
        return QStringLiteral("/bin/ps");
    case Tool::Lsof: {
        const QString systemPlace = QStringLiteral("/usr/sbin/lsof");
        return QFileInfo::exists(systemPlace) ? systemPlace : QStringLiteral("/usr/bin/lsof");
    }
    case Tool::Tmutil:
        return QStringLiteral("/usr/bin/tmutil");
    case Tool::Osascript:
        return QStringLiteral("/usr/bin/osascript");
    case Tool::Xcrun:
        return QStringLiteral("/usr/bin/xcrun");
    case Tool::Open:
        return QStringLiteral("/usr/bin/open");
    case Tool::XdgOpen:
        return QStringLiteral("xdg-open");
    }
    return QString();
}

bool setToolFolderForTests(const QString &folder)
{
    if (!QStandardPaths::isTestModeEnabled())
        return false;
    const QMutexLocker locker(&toolFolderLock());
    toolFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return true;
}

QString runTool(Tool tool, const QStringList &arguments, int timeoutMs, int *exitCode, ToolOutput output,
                const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (output == ToolOutput::Merged)
        process.setProcessChannelMode(QProcess::MergedChannels);
    else
        process.setStandardErrorFile(QProcess::nullDevice());
    process.start(toolPath(tool), arguments, QIODevice::ReadWrite);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

Trash::Trash()
{
#ifdef Q_OS_MACOS
    m_filesPath = QDir::homePath() + QStringLiteral("/.Trash");
    m_files = fsat::openFolder(m_filesPath, false);
    if (!isOwnPrivateFolder(m_files.get()))
        m_files = fsat::Fd();
#else
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return;
    const fsat::Fd dataFolder = fsat::openFolder(data, true);
    const fsat::Fd trash = openOrCreateFolder(dataFolder.get(), "Trash");
    m_info = openOrCreateFolder(trash.get(), "info");
    m_files = openOrCreateFolder(trash.get(), "files");
    m_filesPath = data + QStringLiteral("/Trash/files");
#endif
}

bool Trash::isOpen() const
{
#ifdef Q_OS_MACOS
    return m_files.isOpen();
#else
    return m_files.isOpen() && m_info.isOpen();
#endif
}

bool Trash::isWhereItsPathSays() const
{
    struct stat atPath, open;
    return ::lstat(fs::encodePath(m_filesPath).constData(), &atPath) == 0 && ::fstat(m_files.get(), &open) == 0
           && fsat::sameFile(atPath, open);
}

Trash::Outcome Trash::moveAt(int parentFd, const QByteArray &name, const QString &originalPath, QString *pathInTrash)
{
    // A files folder moved away since it was opened would take entries whose records and paths point elsewhere.
    if (!isOpen() || !isWhereItsPathSays()) {
        errno = EACCES;
        return Outcome::Unavailable;
    }
    const QByteArray record = infoRecord(originalPath);
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const QByteArray trashName = nameInTrash(name, attempt);
        const QByteArray recordName = trashName + kRecordSuffix;
        if (m_info.isOpen()) {
            const int written = writeNewFile(m_info.get(), recordName, record);
            if (written == EEXIST)
                continue;
            if (written != 0) {
                errno = written;
                return Outcome::Failed;
            }
        }
        if (renameNoReplace(parentFd, name.constData(), m_files.get(), trashName.constData()) == 0) {
            if (pathInTrash)
                *pathInTrash = isWhereItsPathSays() ? m_filesPath + QLatin1Char('/') + fs::decodePath(trashName)
                                                    : QString();
            return Outcome::Moved;
        }
        const int error = errno;
        if (m_info.isOpen())
            ::unlinkat(m_info.get(), recordName.constData(), 0);
        if (error == EEXIST || error == ENOTEMPTY)
            continue; // an entry without a record holds the name
        errno = error;
        if (error == ENOENT)
            return Outcome::Gone;
        return error == EXDEV ? Outcome::OtherVolume : Outcome::Failed;
    }
    errno = EEXIST;
    return Outcome::Failed;
}

Trash::Outcome Trash::move(const QString &path, QString *pathInTrash)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return Outcome::Gone;
    const fsat::Fd parent = fsat::openFolder(info.absolutePath(), true);
    if (!parent.isOpen())
        return errno == ENOENT || errno == ENOTDIR ? Outcome::Gone : Outcome::Failed;
    return moveAt(parent.get(), fs::encodePath(name), QDir::cleanPath(info.absoluteFilePath()), pathInTrash);
}

bool restoreFromTrash(const QString &pathInTrash, const QString &originalPath)
{
    if (pathInTrash.isEmpty() || originalPath.isEmpty())
        return false;
    const QFileInfo from(pathInTrash);
    const QFileInfo to(originalPath);
    const QByteArray fromName = fs::encodePath(from.fileName());
    const QByteArray toName = fs::encodePath(to.fileName());
    // Both folders are opened without following a link as their last component: a folder the entry came from that
    // was replaced by a link, or is gone, gets nothing back.
    const fsat::Fd source = fsat::openFolder(from.absolutePath(), false);
    const fsat::Fd target = fsat::openFolder(to.absolutePath(), false);
    if (!source.isOpen() || !target.isOpen() || fromName.isEmpty() || toName.isEmpty())
        return false;
    if (renameNoReplace(source.get(), fromName.constData(), target.get(), toName.constData()) != 0)
        return false;
#ifndef Q_OS_MACOS
    // The freedesktop trash keeps "info/<name>.trashinfo" next to "files/<name>".
    if (from.dir().dirName() == QLatin1String("files")) {
        const fsat::Fd trash(::openat(source.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const fsat::Fd info(trash.isOpen() ? ::openat(trash.get(), "info", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                           : -1);
        if (info.isOpen())
            ::unlinkat(info.get(), (fromName + kRecordSuffix).constData(), 0);
    }
#endif
    return true;
}

} // namespace platform
