#pragma once

// The program runs once per user. The running program listens on a local socket in the user's runtime folder
// (socketPath()); a second start connects to it and hands over a reopen, which the running program answers by
// running its Dock reopen handler (macsupport::reopen: the window comes back where it was), and the second process
// then ends. Binding the socket decides who runs; when a socket file is in the way, a lock file beside it serialises
// the look at it, so two starts at once never both run; a socket left behind by a crashed run refuses connections
// and is taken over.
//
// A restart must get through this rule: the running program stops listening as soon as it is about to quit (the
// new program then takes over the socket), and a start whose reopen is dropped unanswered by a program on its way
// out waits for it to go and takes over. A restart releases the claim, starts the new process, then leaves, and
// reclaims when the start failed.
//
// GUI thread only; claim() blocks for at most about half a minute (when the running program does not answer).

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace ui {

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        Running,    // this process is the program now (also when no socket could be made: a start is never blocked)
        HandedOver, // the running program took the reopen: this process should end with 0
        NoAnswer,   // a program runs but did not answer: this process should end with a failure
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the program for this process or hands a reopen to the running one. Call once, with an application
    // object in place.
    Claim claim();
    // This process listens on the socket.
    bool isListening() const;
    // Stops listening and drops the connections in progress, so that a program started from now on takes over.
    // Connected to the application's aboutToQuit by claim().
    void release();

    // Listens again after release(), e.g. when a restart could not start the new process.
    bool reclaim();

    // The instance that claimed the program in this process, or null.
    static SingleInstance *running();

    // The socket's path: the user's runtime folder + "/dustvane.socket".
    static QString socketPath();

    // How long a second start waits for the running program to answer a reopen.
    static constexpr int kAnswerMs = 20000;

private:
    // Listens on the socket; `replace` removes a socket file that is in the way first.
    bool listen(bool replace);
    Claim becomeRunning();
    void serve(QLocalSocket *client);
    Claim handOver(QLocalSocket &socket);

    QLocalServer *m_server = nullptr;
};

} // namespace ui
