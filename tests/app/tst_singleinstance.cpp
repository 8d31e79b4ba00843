// One program per user: a second start of the real program hands a reopen to the running one (here: this test
// process) and ends with 0; the socket of a crashed run is taken over; a restart gets through while the old program
// is on its way out.

#include "support/testenv.h"

#include "app/singleinstance.h"
#include "ui/mac/macsupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <sys/socket.h>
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

bool someoneListens()
{
    QLocalSocket probe;
    probe.connectToServer(ui::SingleInstance::socketPath());
    return probe.waitForConnected(1000);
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
