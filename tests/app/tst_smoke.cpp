// The real program on a private X server, in the test's sandbox: its window maps, and a second start hands over to
// it and ends with 0 while the first keeps running.

#include "ui/xsession.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// True when a window titled "Dustvane" of at least the program's minimum size is mapped and viewable.
bool programWindowMapped()
{
    static const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"Dustvane\": .* (\\d+)x(\\d+)[+-]"));
    const QStringList tree = runTool(QStringLiteral("xwininfo"), {"-root", "-tree"}).split(QLatin1Char('\n'));
    for (const QString &entry : tree) {
        const QRegularExpressionMatch m = line.match(entry);
        if (!m.hasMatch() || m.captured(2).toInt() < 960 || m.captured(3).toInt() < 640)
            continue;
        if (runTool(QStringLiteral("xwininfo"), {"-id", m.captured(1)}).contains(QLatin1String("IsViewable")))
            return true;
    }
    return false;
}

} // namespace

class SmokeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!xsession::error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no X server: ") + xsession::error()));
        if (runTool(QStringLiteral("xwininfo"), {"-root"}).isEmpty())
            QSKIP("xwininfo (x11-utils) is not installed");
    }

    void windowMapsAndASecondStartHandsOver()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(DV_DUSTVANE), {});
        QVERIFY(program.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(programWindowMapped(), 30000);

        QProcess second;
        second.start(QStringLiteral(DV_DUSTVANE), {"--background"});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(programWindowMapped());

        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

DV_X11_TEST_MAIN(SmokeTest, false)
#include "tst_smoke.moc"
