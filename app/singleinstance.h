#pragma once

// The program runs once per user. The running program listens on a local socket in a private folder of the user's
// (socketFolder()); a second start connects to it and hands over a reopen, which the running program answers by
// running its Dock reopen handler (macsupport::reopen: the window comes back where it was), and the second process
// then ends. Binding the socket decides who runs; when a socket file is in the way, a lock file beside it serialises
// the look at it, so two starts at once never both run; a socket left behind by a crashed run refuses connections
// and is taken over.
//
// Every start of the user's must find the same socket whatever its environment (from the desktop, from a terminal
// over ssh, from a cron job: with or without XDG_RUNTIME_DIR, with another TMPDIR). The folder the system gives the
// user (/run/user/<uid>) is the same for all of them, so it comes first wherever it exists; and before binding its
// own socket a start hands over to a program listening in any other of the places, one started in another
// environment or before that folder was there. Only where the system gives the user no runtime folder can two starts
// still both run: when the later one's places do not include the folder the earlier one took (XDG_RUNTIME_DIR set
// for the earlier one only, or another TMPDIR each), or when two starts that take different folders bind at the
// same moment. Nothing they could both find exists there.
//
// The hand-over is bounded: the answer is read up to a few bytes, and the whole claim takes at most about
// kHandOverMs. A start that can't hand over in that time (the socket's owner floods it, stays silent or answers
// something else) does not run beside it: it ends and says why. So does a start that finds no private folder at
// all.
//
// A restart must get through this rule: the running program stops listening as soon as it is about to quit (the
// new program then takes over the socket), and a start whose reopen is dropped unanswered by a program on its way
// out waits for it to go and takes over. A restart releases the claim, starts the new process, then leaves, and
// reclaims when the start failed.
//
// GUI thread only.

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
        Running,    // this process is the program now
        HandedOver, // the running program took the reopen: this process should end with 0
        NoAnswer,   // a program holds the socket but did not take the reopen in time: end with a failure
        NoFolder,   // no private folder for the socket could be found or made: end with a failure
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the program for this process or hands a reopen to the running one, within about kHandOverMs. Call
    // once, with an application object in place.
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

    // The folder of the socket and its lock, made when missing; empty when there is none. The first of these that
    // is a folder of the user's own that nobody else may enter, where the socket's path fits a socket address and
    // nothing but a socket sits at that path: the runtime folder the system gives the user (/run/user/<uid>, never
    // made here, not a link; none on macOS); the session's runtime folder ($XDG_RUNTIME_DIR, made when named but
    // missing; macOS: its per-user temporary folder); "dustvane-<uid>" in the temporary folder, else in the user's
    // cache folder, each made with mode 0700 and used only when it is not a link.
    static QString socketFolder();
    // socketFolder() + "/dustvane.socket"; empty when there is no folder.
    static QString socketPath();

    // The translated sentence a start that ends with NoAnswer or NoFolder shows; empty for the other outcomes.
    static QString refusal(Claim claim);

    // The longest a claim takes when the socket's owner does not answer as the program does.
    static constexpr int kHandOverMs = 2000;
    // The longest answer read from the socket's owner: the answer is "ok\n".
    static constexpr int kMaxAnswer = 16;

private:
    // Listens on m_path; `replace` removes a socket file that is in the way first.
    bool listen(bool replace);
    Claim becomeRunning();
    void serve(QLocalSocket *client);

    QLocalServer *m_server = nullptr;
    QString m_path;
};

} // namespace ui
