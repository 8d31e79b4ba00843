/*
 * Builds a throwaway folder tree for the test process, points the environment into it and deletes
 * it at exit; the rest are helpers for files, child processes and the global thread pool.
 * enterSandbox() fills g_root, from which root(), home(), temp() and freshFolder() derive their
 * paths, so it has to run first. A failed setup aborts the process, while the file and process
 * helpers report failure through their return value.
 */
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace testenv {
namespace {

QString g_root;

void fail(const char *what)
{
    std::fprintf(stderr, "test sandbox: %s\n", what);
    std::abort();
}

bool makeDir(const QString &path)
{
    return QDir().mkpath(path);
}

void setEnv(const char *name, const QString &value)
{
    if (::setenv(name, QFile::encodeName(value).constData(), 1) != 0)
        fail("setenv failed");
}

// Removes the sandbox at exit. Folders a test left without permissions are opened up first, so nothing stays behind.
void removeSandbox()
{
    if (g_root.isEmpty() || std::getenv("DV_KEEP_SANDBOX"))
        return;
    std::error_code ec;
    const std::filesystem::path root(QFile::encodeName(g_root).toStdString());
    // Each folder is opened up when it is visited, before the increment descends into it. The
    // error_code overloads keep filesystem errors from throwing, since an exception leaving an
    // exit handler would terminate the process.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // is_directory() and permissions() follow links, so without the symlink test a link to a
        // folder outside the sandbox would get that folder's mode changed.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    // A second pass catches folders that were closed to the first one.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        ec.clear();
    }
    std::filesystem::remove_all(root, ec);
}

} // namespace

void enterSandbox()
{
    if (!g_root.isEmpty())
        return;
    const QString base = QStringLiteral(DV_SANDBOX_ROOT);
    if (!makeDir(base))
        fail("cannot create the sandbox root");
    const QByteArray pattern = QFile::encodeName(base + QStringLiteral("/run-XXXXXX"));
    // mkdtemp() replaces the six X in place, so it needs a writable buffer, and g_root is read
    // back from it.
    QByteArray buffer = pattern;
    if (!::mkdtemp(buffer.data()))
        fail("mkdtemp failed");
    // Set before the folder list below, because home() and temp() build on it.
    g_root = QFile::decodeName(buffer);

    const QStringList folders = {home(), temp(), home() + QStringLiteral("/.config"),
                                 home() + QStringLiteral("/.local/share"), home() + QStringLiteral("/.cache")};
    for (const QString &folder : folders) {
        if (!makeDir(folder))
            fail("cannot create a sandbox folder");
    }
    setEnv("HOME", home());
    setEnv("TMPDIR", temp());
    setEnv("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
    setEnv("XDG_DATA_HOME", home() + QStringLiteral("/.local/share"));
    setEnv("XDG_CACHE_HOME", home() + QStringLiteral("/.cache"));
    setEnv("XDG_RUNTIME_DIR", g_root + QStringLiteral("/runtime"));
    // What stands for /run/user, whose folder of the user's the program takes before XDG_RUNTIME_DIR: absent here
    // until a test makes it.
    setEnv("DUSTVANE_SANDBOX_RUN_USER", g_root + QStringLiteral("/run-user"));
    makeDir(g_root + QStringLiteral("/runtime"));
    QFile::setPermissions(g_root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A platform chosen by the caller wins; otherwise the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        setEnv("QT_QPA_PLATFORM", QStringLiteral("offscreen"));

    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // In test mode Qt derives this path from the home folder, so the prefix test confirms that the
    // new HOME took effect.
    if (data.isEmpty() || !data.startsWith(g_root) || !makeDir(data))
        fail("the data folder is not inside the sandbox");
    // Registered after g_root was constructed, so the handler runs before g_root is destroyed.
    std::atexit(removeSandbox);
}

QString root()
{
    return g_root;
}

QString home()
{
    return g_root + QStringLiteral("/home");
}

QString temp()
{
    return g_root + QStringLiteral("/tmp");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int lineCount(const QString &path)
{
    // Counts newline characters: "a\nb\n" gives 2, and "a\nb" gives 1 because its last line is not
    // terminated.
    return int(readFile(path).count('\n'));
}

bool writeScript(const QString &path, const QByteArray &body)
{
    if (!writeFile(path, "#!/bin/sh\n" + body))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started.
    if (!process.waitForFinished(60000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool isRoot()
{
    return ::geteuid() == 0;
}

bool holdOpen(QProcess &process, const QString &path)
{
    // The shell says "ready" only once it holds the path; exec keeps it held by the sleeping process.
    const QString script = QFileInfo(path).isDir() ? QStringLiteral("cd -- \"$1\" || exit 1; echo ready; exec sleep 600")
                                                   : QStringLiteral("exec 3<\"$1\" || exit 1; echo ready; exec sleep 600");
    // With sh -c, the argument after the script becomes $0 and the path $1, so spaces or quotes in
    // the path need no escaping.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), path});
    if (!process.waitForStarted(10000))
        return false;
    // Output may arrive in pieces, so wait for a full line. A shell that failed exits without
    // printing "ready", which ends the wait with false.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return false;
    }
    return process.readLine().trimmed() == "ready";
}

QString freshFolder(const QString &name)
{
    // One counter serves all names: calls with "a" and then "b" give a-1 and b-2. Being atomic, it
    // stays unique across threads.
    static std::atomic<int> serial = 0;
    const QString path = root() + QStringLiteral("/fixtures/%1-%2").arg(name).arg(++serial);
    QDir().mkpath(path);
    return path;
}

HomeGuard::HomeGuard(const QString &home)
    : m_saved(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(home));
}

HomeGuard::~HomeGuard()
{
    qputenv("HOME", m_saved);
}

PoolBlocker::PoolBlocker()
    : m_count(QThreadPool::globalInstance()->maxThreadCount())
{
    for (int i = 0; i < m_count; ++i) {
        // Each task reports that it runs, then parks. The 60 second limit frees the threads even
        // if release() is never called.
        QThreadPool::globalInstance()->start([this] {
            m_running.release();
            m_release.tryAcquire(1, 60000);
        });
    }
    m_ok = m_running.tryAcquire(m_count, 30000);
}

PoolBlocker::~PoolBlocker()
{
    // The tasks use this object's semaphores, so they are let go and waited for before the members
    // are destroyed.
    release();
    QThreadPool::globalInstance()->waitForDone();
}

void PoolBlocker::release()
{
    // Hands out the permits once, so an explicit release() followed by the destructor adds no
    // second set.
    if (!m_released)
        m_release.release(m_count);
    m_released = true;
}

} // namespace testenv
