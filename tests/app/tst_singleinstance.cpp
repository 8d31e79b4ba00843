// One program per user: a second start of the real program hands a reopen to the running one (here: this test
// process) and ends with 0; the socket of a crashed run is taken over; a restart gets through while the old program
// is on its way out. A socket's owner that floods, stays silent or answers nonsense holds a start for about two
// seconds at most, and never makes it run beside that owner; without a usable runtime folder the socket moves to a
// private folder of the user's own. Starts with different environments (with and without XDG_RUNTIME_DIR, another
// temporary folder) find one another: through the system's runtime folder (here a stand-in inside the sandbox), or
// through a program already listening in another of the places.

#include "support/testenv.h"

#include "app/singleinstance.h"
#include "ui/mac/macsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Leaves a socket file at `path` that nobody listens on, as a crashed run does.
bool leaveStaleSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound && QFileInfo(path).exists();
}

// A socket's owner that is not the program: it accepts connections on `path` and then floods them, says nothing,
// or answers nonsense, until it is destroyed.
class FakeOwner
{
public:
    enum Mode { Flood, Silent, Garbage, Slam };

    FakeOwner(const QString &path, Mode mode)
    {
        const QByteArray name = QFile::encodeName(path);
        m_path = name;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_ok = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
               && ::listen(m_fd, 8) == 0;
        if (m_ok)
            m_thread = std::thread([this, mode] { serve(mode); });
    }
    ~FakeOwner()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_ok)
            ::unlink(m_path.constData());
    }
    bool ok() const { return m_ok; }
    int connections() const { return m_connections; }
    qint64 sent() const { return m_sent; }

private:
    void serve(Mode mode)
    {
        QList<int> clients;
        const QByteArray chunk(64 * 1024, 'x');
        while (!m_stop) {
            pollfd listening{m_fd, POLLIN, 0};
            if (::poll(&listening, 1, 10) > 0) {
                const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (client >= 0) {
                    ++m_connections;
                    if (mode == Garbage)
                        ::send(client, "hello there\n", 12, MSG_NOSIGNAL);
                    if (mode == Slam)
                        ::close(client);
                    else
                        clients.append(client);
                }
            }
            if (mode == Flood) {
                for (int client : clients) {
                    const ssize_t n = ::send(client, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL);
                    if (n > 0)
                        m_sent += n;
                }
            }
        }
        for (int client : clients)
            ::close(client);
    }

    QByteArray m_path;
    int m_fd = -1;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<qint64> m_sent{0};
    std::thread m_thread;
};

// The folder's mode bits and whether this user owns it, not following a link.
bool privateToMe(const QString &folder)
{
    struct stat st;
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
}

// Starts the real program, which must hand a reopen to this process and end with 0 soon.
bool secondStartHandsOver(int *reopened)
{
    const int before = *reopened;
    QProcess second;
    second.start(QStringLiteral(DV_DUSTVANE), {});
    if (!second.waitForStarted(10000))
        return false;
    if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000)) {
        second.kill();
        second.waitForFinished();
        return false;
    }
    return second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0 && *reopened == before + 1;
}

bool listensIn(const QString &folder)
{
    QLocalSocket probe;
    probe.connectToServer(folder + QStringLiteral("/dustvane.socket"));
    return probe.waitForConnected(1000);
}

bool someoneListens()
{
    return listensIn(ui::SingleInstance::socketFolder());
}

const char kSandboxRunUser[] = "DUSTVANE_SANDBOX_RUN_USER";

// The folder that stands for the user's /run/user/<uid>; the sandbox leaves it absent.
QString systemRuntime()
{
    return qEnvironmentVariable(kSandboxRunUser) + QLatin1Char('/') + QString::number(::geteuid());
}

bool makePrivateFolder(const QString &folder, mode_t mode = 0700)
{
    return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
}

QString standIn(const QString &parent)
{
    return parent + QStringLiteral("/dustvane-") + QString::number(::geteuid());
}

// The sandbox's environment with XDG_RUNTIME_DIR (unset when empty) and TMPDIR as given.
QProcessEnvironment environmentWith(const QString &runtime, const QString &temp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtime.isEmpty())
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TMPDIR"), temp);
    return environment;
}

void stop(QProcess &program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
    }
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void socketLivesInTheSandbox()
    {
        QVERIFY2(ui::SingleInstance::socketPath().startsWith(testenv::root() + QLatin1Char('/')),
                 qPrintable(ui::SingleInstance::socketPath()));
        // The programs the tests start never look at the real /run/user either.
        QVERIFY(systemRuntime().startsWith(testenv::root() + QLatin1Char('/')));
    }

    void secondStartReopensTheFirst()
    {
        int reopened = 0;
        macsupport::onDockReopen([&reopened] { ++reopened; });
        ui::SingleInstance first;
        QCOMPARE(first.claim(), ui::SingleInstance::Claim::Running);
        QVERIFY(first.isListening());

        QProcess second;
        QElapsedTimer clock;
        clock.start();
        second.start(QStringLiteral(DV_DUSTVANE), {});
        QVERIFY(second.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(reopened, 1);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(first.isListening());
        macsupport::onDockReopen({});
    }

    void staleSocketIsTakenOver()
    {
        QVERIFY(!someoneListens());
        QVERIFY(leaveStaleSocket(ui::SingleInstance::socketPath()));
        ui::SingleInstance instance;
        QCOMPARE(instance.claim(), ui::SingleInstance::Claim::Running);
        QVERIFY(instance.isListening());
        QVERIFY(someoneListens());
        instance.release();
        QVERIFY(!instance.isListening());
        QVERIFY(!someoneListens());
    }

    // An owner of the socket that isn't the program holds a start for about the hand-over's time at most, however
    // much it sends; the start neither takes its socket over nor runs beside it.
    void anOwnerThatDoesNotAnswerHoldsAStartBriefly_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("flooding") << int(FakeOwner::Flood);
        QTest::newRow("silent") << int(FakeOwner::Silent);
        QTest::newRow("answering nonsense") << int(FakeOwner::Garbage);
        QTest::newRow("dropping every connection") << int(FakeOwner::Slam);
    }
    void anOwnerThatDoesNotAnswerHoldsAStartBriefly()
    {
        QFETCH(int, mode);
        QVERIFY(!someoneListens());
        const QString path = ui::SingleInstance::socketPath();
        FakeOwner owner(path, FakeOwner::Mode(mode));
        QVERIFY(owner.ok());
        ui::SingleInstance instance;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(instance.claim(), ui::SingleInstance::Claim::NoAnswer);
        QVERIFY2(clock.elapsed() < ui::SingleInstance::kHandOverMs + 1000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!instance.isListening());
        QVERIFY(owner.connections() >= 1);
        QVERIFY(QFileInfo(path).exists());
        QVERIFY(!ui::SingleInstance::refusal(ui::SingleInstance::Claim::NoAnswer).isEmpty());
        if (mode == FakeOwner::Silent || mode == FakeOwner::Slam)
            QVERIFY(clock.elapsed() >= ui::SingleInstance::kHandOverMs - 100);
    }

    // Where the runtime folder can't hold the socket, a private folder of the user's own does, and the rule holds
    // there: a second start hands over.
    void privateFolderStandsIn_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("used"); // "runtime", "temp" or "cache"
        QTest::newRow("no runtime folder") << "unset" << "temp";
        QTest::newRow("a folder at the socket's path") << "folder" << "temp";
        QTest::newRow("a path too long for a socket") << "long" << "temp";
        QTest::newRow("a runtime folder open to others") << "open" << "temp";
        QTest::newRow("the runtime folder is missing: made") << "missing" << "runtime";
        QTest::newRow("a link in the temporary folder's place") << "unset" << "cache";
    }
    void privateFolderStandsIn()
    {
        QFETCH(QString, problem);
        QFETCH(QString, used);
        const bool inCache = used == QLatin1String("cache");
        const QString missingRuntime = testenv::root() + QStringLiteral("/no-such-runtime");
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        const QString runtime = QString::fromLocal8Bit(saved);
        const QString inTemp = QDir::tempPath() + QStringLiteral("/dustvane-") + QString::number(::geteuid());
        const QString cache =
            qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/dustvane-") + QString::number(::geteuid());
        QString longFolder;
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", saved);
            ::chmod(QFile::encodeName(runtime).constData(), 0700);
            QDir(runtime + QStringLiteral("/dustvane.socket")).removeRecursively();
            QFile::remove(inTemp);
            QDir(inTemp).removeRecursively();
            QDir(cache).removeRecursively();
            if (!longFolder.isEmpty())
                QDir(longFolder).removeRecursively();
            QDir(missingRuntime).removeRecursively();
        });
        QVERIFY(runtime.startsWith(testenv::root() + QLatin1Char('/')));
        if (problem == QLatin1String("unset")) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (problem == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(runtime + QStringLiteral("/dustvane.socket")));
        } else if (problem == QLatin1String("long")) {
            longFolder = testenv::freshFolder(QStringLiteral("long"));
            const QString deep = longFolder + QLatin1Char('/') + QString(120, QLatin1Char('r'));
            QVERIFY(QDir().mkpath(deep));
            QVERIFY(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        } else if (problem == QLatin1String("open")) {
            QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0755) == 0);
        } else if (problem == QLatin1String("missing")) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(missingRuntime));
        }
        if (inCache) {
            const QString elsewhere = testenv::freshFolder(QStringLiteral("elsewhere"));
            QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(QFile::link(elsewhere, inTemp));
        }

        const QString expected = inCache ? cache : used == QLatin1String("temp") ? inTemp : missingRuntime;
        QCOMPARE(ui::SingleInstance::socketFolder(), expected);
        QVERIFY(privateToMe(expected));
        QCOMPARE(ui::SingleInstance::socketPath(), expected + QStringLiteral("/dustvane.socket"));

        int reopened = 0;
        macsupport::onDockReopen([&reopened] { ++reopened; });
        const auto noHandler = qScopeGuard([] { macsupport::onDockReopen({}); });
        ui::SingleInstance first;
        QCOMPARE(first.claim(), ui::SingleInstance::Claim::Running);
        QVERIFY(first.isListening());
        QVERIFY(secondStartHandsOver(&reopened));
        first.release();
        // The runtime folder was left alone.
        struct stat st;
        const bool socketThere = ::lstat(QFile::encodeName(runtime + QStringLiteral("/dustvane.socket")).constData(),
                                         &st) == 0 && S_ISSOCK(st.st_mode);
        QVERIFY(used == QLatin1String("runtime") || !socketThere);
    }

    // A stand-in folder that someone else could enter is closed to them before use; one that isn't a folder of the
    // user's own is not used at all.
    void aStandInOpenToOthersIsClosed()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        const QString inTemp = QDir::tempPath() + QStringLiteral("/dustvane-") + QString::number(::geteuid());
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", saved);
            QDir(inTemp).removeRecursively();
        });
        qunsetenv("XDG_RUNTIME_DIR");
        QVERIFY(QDir().mkpath(inTemp));
        QVERIFY(::chmod(QFile::encodeName(inTemp).constData(), 0777) == 0);
        QCOMPARE(ui::SingleInstance::socketFolder(), inTemp);
        QVERIFY(privateToMe(inTemp));
    }

    // Two starts at once: while another start holds the lock and looks at a stale socket, a claim waits for it
    // instead of taking the socket over beside it.
    void aClaimWaitsForTheLockBeforeTakingOver()
    {
        QVERIFY(!someoneListens());
        QVERIFY(leaveStaleSocket(ui::SingleInstance::socketPath()));
        QLockFile other(ui::SingleInstance::socketFolder() + QStringLiteral("/dustvane.lock"));
        QVERIFY(other.tryLock(0));
        std::thread releaser([&other] {
            QThread::msleep(700);
            other.unlock();
        });
        ui::SingleInstance instance;
        QElapsedTimer clock;
        clock.start();
        const ui::SingleInstance::Claim claim = instance.claim();
        const qint64 waited = clock.elapsed();
        releaser.join();
        QCOMPARE(claim, ui::SingleInstance::Claim::Running);
        QVERIFY2(waited >= 600, qPrintable(QString::number(waited)));
        QVERIFY(someoneListens());
        instance.release();
    }

    // The runtime folder the system gives the user is the same for every start, so it comes before XDG_RUNTIME_DIR;
    // but only when it is a folder of the user's own (not a link) that nobody else may enter, where the socket's path
    // fits. It is never made or changed.
    void theSystemRuntimeFolderComesFirst_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("used");
        QTest::newRow("private: taken before XDG_RUNTIME_DIR") << "private" << true;
        QTest::newRow("open to others") << "open" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
        QTest::newRow("a path too long for a socket") << "long" << false;
        QTest::newRow("someone else's") << "foreign" << false;
        QTest::newRow("missing: not made") << "missing" << false;
    }
    void theSystemRuntimeFolderComesFirst()
    {
        QFETCH(QString, state);
        QFETCH(bool, used);
        if (state == QLatin1String("foreign") && !testenv::isRoot())
            QSKIP("only root can give a folder to someone else");
        const QByteArray savedBase = qgetenv(kSandboxRunUser);
        const auto restore = qScopeGuard([&] {
            QFile::remove(systemRuntime()); // a link
            QDir(systemRuntime()).removeRecursively();
            qputenv(kSandboxRunUser, savedBase);
        });
        if (state == QLatin1String("long"))
            qputenv(kSandboxRunUser,
                    QFile::encodeName(testenv::freshFolder(QStringLiteral("long")) + QLatin1Char('/')
                                      + QString(100, QLatin1Char('r'))));
        const QString system = systemRuntime();
        if (state == QLatin1String("link")) {
            const QString target = testenv::freshFolder(QStringLiteral("target"));
            QVERIFY(makePrivateFolder(target));
            QVERIFY(QDir().mkpath(QFileInfo(system).absolutePath()));
            QVERIFY(QFile::link(target, system));
        } else if (state != QLatin1String("missing")) {
            QVERIFY(makePrivateFolder(system, state == QLatin1String("open") ? 0755 : 0700));
            if (state == QLatin1String("foreign"))
                QVERIFY(::chown(QFile::encodeName(system).constData(), 4242, 4242) == 0);
        }

        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY(QFileInfo(runtime).isDir());
        QCOMPARE(ui::SingleInstance::socketFolder(), used ? system : runtime);
        struct stat st;
        if (state == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(system));
        if (state == QLatin1String("open")) {
            QVERIFY(::lstat(QFile::encodeName(system).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 0777, mode_t(0755));
        }
    }

    // Two real starts of the program with different environments: the second hands over to the first, which keeps
    // running, whichever environment came first and wherever the first one's socket went.
    void startsInOtherEnvironmentsHandOver_data()
    {
        QTest::addColumn<bool>("systemFolderAtFirst");
        QTest::addColumn<bool>("systemFolderAtSecond");
        QTest::addColumn<QString>("firstRuntime"); // "sandbox", "other" or "unset"
        QTest::addColumn<QString>("firstTemp");    // "sandbox" or "other"
        QTest::addColumn<QString>("secondRuntime");
        QTest::addColumn<QString>("secondTemp");
        QTest::addColumn<QString>("firstListens"); // "system" or "temp"
        QTest::newRow("from the desktop, then over ssh without XDG_RUNTIME_DIR")
            << true << true << "sandbox" << "sandbox" << "unset" << "sandbox" << "system";
        QTest::newRow("from a cron job without XDG_RUNTIME_DIR, then from the desktop")
            << true << true << "unset" << "sandbox" << "sandbox" << "sandbox" << "system";
        QTest::newRow("another temporary folder each") << true << true << "unset" << "sandbox" << "unset" << "other"
                                                       << "system";
        QTest::newRow("another XDG_RUNTIME_DIR each") << true << true << "sandbox" << "sandbox" << "other" << "other"
                                                      << "system";
        QTest::newRow("the first started before the system's runtime folder was there")
            << false << true << "unset" << "sandbox" << "sandbox" << "sandbox" << "temp";
        QTest::newRow("no system runtime folder: found in the temporary folder")
            << false << false << "unset" << "sandbox" << "sandbox" << "sandbox" << "temp";
    }
    void startsInOtherEnvironmentsHandOver()
    {
        QFETCH(bool, systemFolderAtFirst);
        QFETCH(bool, systemFolderAtSecond);
        QFETCH(QString, firstRuntime);
        QFETCH(QString, firstTemp);
        QFETCH(QString, secondRuntime);
        QFETCH(QString, secondTemp);
        QFETCH(QString, firstListens);
        const QString otherRuntime = testenv::freshFolder(QStringLiteral("runtime-other"));
        QVERIFY(makePrivateFolder(otherRuntime));
        const QString otherTemp = testenv::freshFolder(QStringLiteral("tmp-other"));
        const auto runtimeFor = [&](const QString &which) {
            return which == QLatin1String("unset")     ? QString()
                   : which == QLatin1String("other")   ? otherRuntime
                                                       : qEnvironmentVariable("XDG_RUNTIME_DIR");
        };
        const auto tempFor = [&](const QString &which) {
            return which == QLatin1String("other") ? otherTemp : testenv::temp();
        };
        QProcess first;
        QProcess second;
        const auto cleanUp = qScopeGuard([&] {
            stop(second);
            stop(first);
            QDir(systemRuntime()).removeRecursively();
            QDir(standIn(testenv::temp())).removeRecursively();
            QDir(standIn(otherTemp)).removeRecursively();
            QFile::remove(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/dustvane.socket"));
        });
        QVERIFY(!QFileInfo::exists(systemRuntime()));
        if (systemFolderAtFirst)
            QVERIFY(makePrivateFolder(systemRuntime()));

        first.setProcessEnvironment(environmentWith(runtimeFor(firstRuntime), tempFor(firstTemp)));
        first.start(QStringLiteral(DV_DUSTVANE), {});
        QVERIFY(first.waitForStarted(10000));
        const QString listening =
            firstListens == QLatin1String("system") ? systemRuntime() : standIn(tempFor(firstTemp));
        QTRY_VERIFY_WITH_TIMEOUT(listensIn(listening) || first.state() == QProcess::NotRunning, 20000);
        QCOMPARE(first.state(), QProcess::Running);

        if (systemFolderAtSecond && !systemFolderAtFirst)
            QVERIFY(makePrivateFolder(systemRuntime()));
        second.setProcessEnvironment(environmentWith(runtimeFor(secondRuntime), tempFor(secondTemp)));
        second.start(QStringLiteral(DV_DUSTVANE), {});
        QVERIFY(second.waitForStarted(10000));
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(listensIn(listening));
    }

    // Whatever sits in another of the places is looked at before this start binds its own socket: a socket left
    // there by a crashed run is passed by (and left alone), while an owner that does not answer holds the start for
    // the hand-over's time at most and never has it run beside it.
    void aSocketInAnotherPlace_data()
    {
        QTest::addColumn<int>("mode"); // -1: left by a crashed run
        QTest::addColumn<bool>("runs");
        QTest::newRow("left by a crashed run") << -1 << true;
        QTest::newRow("silent") << int(FakeOwner::Silent) << false;
        QTest::newRow("flooding") << int(FakeOwner::Flood) << false;
    }
    void aSocketInAnotherPlace()
    {
        QFETCH(int, mode);
        QFETCH(bool, runs);
        const QString elsewhere = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/dustvane.socket");
        const auto cleanUp = qScopeGuard([&] {
            QDir(systemRuntime()).removeRecursively();
            QFile::remove(elsewhere);
        });
        QVERIFY(makePrivateFolder(systemRuntime()));
        QCOMPARE(ui::SingleInstance::socketFolder(), systemRuntime());
        std::unique_ptr<FakeOwner> owner;
        if (mode < 0) {
            QVERIFY(leaveStaleSocket(elsewhere));
        } else {
            owner = std::make_unique<FakeOwner>(elsewhere, FakeOwner::Mode(mode));
            QVERIFY(owner->ok());
        }
        ui::SingleInstance instance;
        QElapsedTimer clock;
        clock.start();
        const ui::SingleInstance::Claim claim = instance.claim();
        QVERIFY2(clock.elapsed() < ui::SingleInstance::kHandOverMs + 1000,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(claim, runs ? ui::SingleInstance::Claim::Running : ui::SingleInstance::Claim::NoAnswer);
        QCOMPARE(instance.isListening(), runs);
        QCOMPARE(listensIn(systemRuntime()), runs);
        QVERIFY(QFileInfo::exists(elsewhere));
        if (owner)
            QVERIFY(owner->connections() >= 1);
        instance.release();
    }

    // A restart starts the new program before the old one has gone: the old one lets go of the socket when it
    // quits, and the new one, whose reopen it drops unanswered, takes over instead of ending.
    void restartGetsThrough()
    {
        ui::SingleInstance old;
        QCOMPARE(old.claim(), ui::SingleInstance::Claim::Running);
        QProcess restarted;
        restarted.start(QStringLiteral(DV_DUSTVANE), {});
        QVERIFY(restarted.waitForStarted(10000));
        // The old program is busy quitting: it answers nothing, then releases the socket.
        QThread::msleep(1500);
        old.release();
        QTRY_VERIFY_WITH_TIMEOUT(someoneListens(), 20000);
        QCOMPARE(restarted.state(), QProcess::Running);
        restarted.terminate();
        QVERIFY(restarted.waitForFinished(10000));
    }
};

DV_TEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
