#include "app/singleinstance.h"

#include "ui/mac/macsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace ui {

namespace {

const QByteArray kReopen = "reopen\n";
const QByteArray kDone = "ok\n";
// A client that sends nothing useful within this time is dropped.
const int kClientMs = 5000;
// How long a start waits for a program on its way out to let go of the socket.
const int kTakeOverMs = 30000;

SingleInstance *g_running = nullptr;

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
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

QString SingleInstance::socketPath()
{
    return runtimeFolder() + QStringLiteral("/dustvane.socket");
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

SingleInstance::Claim SingleInstance::claim()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qWarning("Dustvane: no runtime folder for the single-instance socket; starting anyway");
        return Claim::Running;
    }
    // Binding the socket is atomic: whoever binds it first is the program. It fails while a socket file is there,
    // of a running program or of a crashed one.
    if (listen(false))
        return becomeRunning();

    // Only one start at a time looks at what is there and takes a stale socket over. The lock is never older than
    // a claim, so only a dead owner makes it stale.
    QLockFile lock(folder + QStringLiteral("/dustvane.lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(kTakeOverMs + kAnswerMs)) {
        qWarning("Dustvane: another start of the program does not finish; starting anyway");
        return Claim::Running;
    }
    const QDeadlineTimer deadline(kTakeOverMs);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(1000)) {
            // Nobody listens: a crashed run left its socket behind, or the program just quit.
            if (!listen(true))
                qWarning("Dustvane: cannot listen on %s; starting anyway", qPrintable(socketPath()));
            return becomeRunning();
        }
        const Claim outcome = handOver(socket);
        if (outcome == Claim::HandedOver)
            return outcome;
        // Dropped without an answer: that program is quitting (a restart). Wait for it to let go.
        if (outcome == Claim::NoAnswer || deadline.hasExpired()) {
            qWarning("Dustvane is already running but does not answer.");
            return Claim::NoAnswer;
        }
        QThread::msleep(100);
    }
}

SingleInstance::Claim SingleInstance::becomeRunning()
{
    g_running = this;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SingleInstance::release, Qt::UniqueConnection);
    return Claim::Running;
}

// Sends the reopen over a connected socket. Running means the connection was dropped unanswered.
SingleInstance::Claim SingleInstance::handOver(QLocalSocket &socket)
{
    socket.write(kReopen);
    socket.waitForBytesWritten(1000);
    const QDeadlineTimer deadline(kAnswerMs);
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState)
            return Claim::Running;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        socket.waitForReadyRead(100);
    }
    return socket.readLine() == kDone ? Claim::HandedOver : Claim::Running;
}

bool SingleInstance::listen(bool replace)
{
    delete m_server;
    if (replace)
        QLocalServer::removeServer(socketPath());
    // No socket options: with any, Qt binds elsewhere and renames the socket into place, which replaces a running
    // program's socket instead of failing. The runtime folder is the user's own (mode 0700) already.
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection())
            serve(client);
    });
    return m_server->listen(socketPath());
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
    return listen(true);
}

SingleInstance *SingleInstance::running()
{
    return g_running;
}

} // namespace ui
