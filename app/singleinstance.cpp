#include "app/singleinstance.h"

#include "core/platform.h"
#include "ui/mac/macsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ui {

namespace {

const QByteArray kReopen = "reopen\n";
const QByteArray kDone = "ok\n";
const QString kSocketName = QStringLiteral("/dustvane.socket");
// A client that sends nothing useful within this time is dropped.
const int kClientMs = 5000;
// The pause between two tries while a program on its way out still holds the socket.
const int kRetryMs = 50;

SingleInstance *g_running = nullptr;

// The runtime folder the system itself gives the user, made at login and the same for every start of the user's
// whatever its environment: /run/user/<uid>; none on macOS. A sandbox (tests, benchmarks) names the folder that stands
// for /run/user in DUSTVANE_SANDBOX_RUN_USER, so that it never reaches the real one.
QString systemRuntimeFolder()
{
#ifdef Q_OS_MACOS
    return QString();
#else
    const QString sandbox = qEnvironmentVariable("DUSTVANE_SANDBOX_RUN_USER");
    const QString base = QDir::isAbsolutePath(sandbox) ? QDir::cleanPath(sandbox) : QStringLiteral("/run/user");
    return base + QLatin1Char('/') + QString::number(::geteuid());
#endif
}

// The runtime folder the environment names for the user's session; empty when there is none.
QString runtimeFolder()
{
#ifdef Q_OS_MACOS
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#else
    // Read directly: without the variable Qt falls back to a folder of its own and warns.
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
#endif
}

// The user's cache folder ($XDG_CACHE_HOME, else ~/.cache), the same for every start of the user's (QStandardPaths
// answers differently in its test mode).
QString cacheFolder()
{
    const QString configured = qEnvironmentVariable("XDG_CACHE_HOME");
    return QDir::isAbsolutePath(configured) ? configured : QDir::homePath() + QStringLiteral("/.cache");
}

// What sits at the socket's place in a folder.
enum class SocketPlace {
    TooLong, // the path does not fit a socket address
    Free,
    Socket, // of a running program or of a crashed one
    Taken,  // by something else, or it can't be looked at
};

SocketPlace socketPlace(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder + kSocketName);
    if (size_t(path.size()) >= sizeof(sockaddr_un::sun_path))
        return SocketPlace::TooLong;
    struct stat st;
    if (::lstat(path.constData(), &st) == 0)
        return S_ISSOCK(st.st_mode) ? SocketPlace::Socket : SocketPlace::Taken;
    return errno == ENOENT ? SocketPlace::Free : SocketPlace::Taken;
}

// The socket can be made at its place in `folder`: its path fits a socket address, and nothing but a socket is in
// the way.
bool socketFits(const QString &folder)
{
    const SocketPlace place = socketPlace(folder);
    return place == SocketPlace::Free || place == SocketPlace::Socket;
}

// The name of the stand-in folder in `parent`: "dustvane-<uid>".
QString standInFolder(const QString &parent)
{
    return QDir::cleanPath(parent + QStringLiteral("/dustvane-") + QString::number(::geteuid()));
}

// "dustvane-<uid>" in `parent`, made private when missing; empty when it can't be used.
QString privateFolder(const QString &parent)
{
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return QString();
    const QString folder = standInFolder(parent);
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // A folder of the user's own that others may enter is closed to them (a link is never followed).
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
    return platform::isPrivateFolder(folder, false) ? folder : QString();
}

// The folders other than `chosen` where a program of the user's may listen: one started in another environment
// (without XDG_RUNTIME_DIR, with another temporary folder) or before the system's runtime folder was there. Those of
// socketFolder()'s places that exist already, pass its checks and hold a socket; nothing is made or changed.
QStringList otherSocketFolders(const QString &chosen)
{
    QStringList folders;
    const auto consider = [&](const QString &folder, bool followLink) {
        if (!QDir::isAbsolutePath(folder))
            return;
        const QString clean = QDir::cleanPath(folder);
        if (clean != chosen && !folders.contains(clean) && platform::isPrivateFolder(clean, followLink)
            && socketPlace(clean) == SocketPlace::Socket)
            folders.append(clean);
    };
    consider(systemRuntimeFolder(), false);
    consider(runtimeFolder(), true);
    consider(standInFolder(QDir::tempPath()), false);
    consider(standInFolder(cacheFolder()), false);
    return folders;
}

int msLeft(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

// What became of a reopen sent to the socket.
enum class Answer {
    Taken,   // the running program answered as it does
    Dropped, // the connection closed unanswered: a program on its way out
    Nobody,  // nobody listens on the socket
    Wrong,   // an owner that answers something else, too much, or nothing in time
};

// Sends a reopen to the socket at `path` and reads at most SingleInstance::kMaxAnswer bytes of the answer, until
// `deadline`.
Answer sendReopen(const QString &path, const QDeadlineTimer &deadline)
{
    QLocalSocket socket;
    socket.setReadBufferSize(SingleInstance::kMaxAnswer);
    socket.connectToServer(path);
    if (!socket.waitForConnected(msLeft(deadline))) {
        const QLocalSocket::LocalSocketError error = socket.error();
        return error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::ServerNotFoundError
                   ? Answer::Nobody
                   : Answer::Wrong;
    }
    socket.write(kReopen);
    socket.flush();
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (answer.size() >= SingleInstance::kMaxAnswer)
            return Answer::Wrong;
        if (socket.bytesAvailable() > 0) {
            answer += socket.read(SingleInstance::kMaxAnswer - answer.size());
            continue;
        }
        if (socket.state() != QLocalSocket::ConnectedState)
            return answer.isEmpty() ? Answer::Dropped : Answer::Wrong;
        if (deadline.hasExpired())
            return Answer::Wrong;
        socket.waitForReadyRead(qMin(100, msLeft(deadline)));
    }
    return answer == kDone ? Answer::Taken : Answer::Wrong;
}

// Nobody listens on the socket at `path` right now.
bool nobodyListens(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(100))
        return false;
    return probe.error() == QLocalSocket::ConnectionRefusedError
           || probe.error() == QLocalSocket::ServerNotFoundError;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance()
{
    if (g_running == this)
        g_running = nullptr;
}

QString SingleInstance::socketFolder()
{
    // The system's runtime folder comes first: every start of the user's finds it, whatever its environment, so
    // two starts take the same folder and the same lock wherever it exists.
    const QString system = systemRuntimeFolder();
    if (!system.isEmpty() && platform::isPrivateFolder(system, false) && socketFits(system))
        return system;
    const QString runtime = runtimeFolder();
    // A runtime folder that is named but missing is made, as Qt itself makes it when anything asks for it: every
    // start then takes the same folder, whichever asked first.
    if (QDir::isAbsolutePath(runtime))
        ::mkdir(QFile::encodeName(runtime).constData(), 0700);
    if (QDir::isAbsolutePath(runtime) && platform::isPrivateFolder(runtime, true) && socketFits(runtime))
        return QDir::cleanPath(runtime);
    for (const QString &parent : {QDir::tempPath(), cacheFolder()}) {
        const QString folder = privateFolder(parent);
        if (!folder.isEmpty() && socketFits(folder))
            return folder;
    }
    return QString();
}

QString SingleInstance::socketPath()
{
    const QString folder = socketFolder();
    return folder.isEmpty() ? QString() : folder + kSocketName;
}

QString SingleInstance::refusal(Claim claim)
{
    switch (claim) {
    case Claim::NoAnswer:
        return QCoreApplication::translate("Main",
                                           "Dustvane is already running but does not respond. Quit it and try again.");
    case Claim::NoFolder:
        return QCoreApplication::translate(
            "Main", "Dustvane can't start: it could not set up the check that keeps it from running twice.");
    case Claim::Running:
    case Claim::HandedOver:
        break;
    }
    return QString();
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

SingleInstance::Claim SingleInstance::claim()
{
    const QString folder = socketFolder();
    if (folder.isEmpty()) {
        qWarning("Dustvane: no private folder for the single-instance socket");
        return Claim::NoFolder;
    }
    m_path = folder + kSocketName;
    const QDeadlineTimer deadline(kHandOverMs);
    // A program listening in another of the places is the program, wherever this start would put its socket.
    for (const QString &other : otherSocketFolders(folder)) {
        switch (sendReopen(other + kSocketName, deadline)) {
        case Answer::Taken:
            return Claim::HandedOver;
        case Answer::Wrong:
            qWarning("Dustvane is already running but does not answer.");
            return Claim::NoAnswer;
        case Answer::Dropped: // on its way out: it lets go in a moment
        case Answer::Nobody:  // left behind by a crashed run; the folder is not this start's to tidy
            break;
        }
    }
    // Binding the socket is atomic: whoever binds it first is the program. It fails while a socket file is there,
    // of a running program or of a crashed one.
    if (listen(false))
        return becomeRunning();

    // Only one start at a time looks at what is there and takes a stale socket over. The lock is never older than
    // a claim, so only a dead owner makes it stale.
    QLockFile lock(folder + QStringLiteral("/dustvane.lock"));
    lock.setStaleLockTime(0);
    for (;;) {
        switch (sendReopen(m_path, deadline)) {
        case Answer::Taken:
            return Claim::HandedOver;
        case Answer::Wrong:
            qWarning("Dustvane is already running but does not answer.");
            return Claim::NoAnswer;
        case Answer::Dropped:
            // That program is quitting (a restart): it lets go of the socket in a moment.
            break;
        case Answer::Nobody:
            // A crashed run left its socket behind, or the program just quit.
            if (lock.isLocked() || lock.tryLock(msLeft(deadline))) {
                if (listen(false))
                    return becomeRunning();
                if (nobodyListens(m_path)) {
                    if (listen(true))
                        return becomeRunning();
                    qWarning("Dustvane: cannot listen on %s", qPrintable(m_path));
                    return Claim::NoFolder;
                }
            }
            break;
        }
        if (deadline.hasExpired()) {
            qWarning("Dustvane is already running but does not answer.");
            return Claim::NoAnswer;
        }
        QThread::msleep(qMin(kRetryMs, msLeft(deadline)));
    }
}

SingleInstance::Claim SingleInstance::becomeRunning()
{
    g_running = this;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SingleInstance::release, Qt::UniqueConnection);
    return Claim::Running;
}

bool SingleInstance::listen(bool replace)
{
    delete m_server;
    if (replace)
        QLocalServer::removeServer(m_path);
    // No socket options: with any, Qt binds elsewhere and renames the socket into place, which replaces a running
    // program's socket instead of failing. The folder is the user's own (mode 0700) already.
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection())
            serve(client);
    });
    return m_server->listen(m_path);
}

void SingleInstance::serve(QLocalSocket *client)
{
    client->setParent(m_server);
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QTimer::singleShot(kClientMs, client, [client] { client->abort(); });
    connect(client, &QLocalSocket::readyRead, client, [client] {
        if (!client->canReadLine()) {
            if (client->bytesAvailable() > kReopen.size())
                client->abort();
            return;
        }
        if (client->readLine() != kReopen) {
            client->abort();
            return;
        }
        macsupport::reopen();
        client->write(kDone);
        client->disconnectFromServer();
    });
}

void SingleInstance::release()
{
    if (!m_server)
        return;
    m_server->close();
    for (QLocalSocket *client : m_server->findChildren<QLocalSocket *>())
        client->abort();
}

bool SingleInstance::reclaim()
{
    if (m_path.isEmpty())
        m_path = socketPath();
    return !m_path.isEmpty() && listen(true);
}

SingleInstance *SingleInstance::running()
{
    return g_running;
}

} // namespace ui
