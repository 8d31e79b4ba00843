// The macOS runtime hooks (ui/mac/macsupport.mm) built against GNUstep and driven through the Objective-C runtime
// with stand-ins for AppKit's application, its delegate and Qt's status-item delegate (standins.h).
//
// Both hooks install once per process, so the cases run in their declared order and build on each other. The reopen
// trampoline lands on the class of the first delegate it sees: the delegate with a reopen method of its own is tested
// in one process, the one without in another (DV_STANDIN_DELEGATE=plain).

#include "standins.h"
#include "support/testenv.h"
#include "ui/mac/macsupport.h"

#include <QSet>

namespace {

struct Handler {
    int calls = 0;
    std::function<void()> counting()
    {
        return [this] { ++calls; };
    }
};

bool delegateHasOwnReopen()
{
    return qEnvironmentVariable("DV_STANDIN_DELEGATE") != QLatin1String("plain");
}

} // namespace

class TestMacRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void reopenWithoutDelegateStoresNothing();
    void firstReopenWithDelegateInstalls();
    void laterReopenKeepsNewHandlerAndInstallsOnce();
    void emptyHandlerLeavesDelegatesAnswer();

    void guardWithoutStatusItemClassFails();
    void guardWithoutTrackingMethodFails();
    void guardBeforeVersion27TouchesNothing_data();
    void guardBeforeVersion27TouchesNothing();
    void guardInstallsOnceFrom27();
    void guardPassesOnlyMouseButtons_data();
    void guardPassesOnlyMouseButtons();
    void guardCoversEveryEventType();
    void guardDropsTrackingWithoutEvent();

private:
    Handler m_first;
    Handler m_second;
    const void *m_installedReopen = nullptr;
    const void *m_installedGuard = nullptr;
};

void TestMacRuntime::initTestCase()
{
    standins::setSystemMajorVersion(26);
    standins::setCurrentEventType(-1);
}

void TestMacRuntime::reopenWithoutDelegateStoresNothing()
{
    standins::setApplication(standins::Delegate::None);
    macsupport::onDockReopen(m_first.counting());
    QVERIFY(!macsupport::reopen());
    QCOMPARE(m_first.calls, 0);
}

void TestMacRuntime::firstReopenWithDelegateInstalls()
{
    const bool own = delegateHasOwnReopen();
    standins::setApplication(own ? standins::Delegate::OwnReopen : standins::Delegate::NoReopen);
    const void *before = standins::reopenImplementation();
    QCOMPARE(before != nullptr, own);

    macsupport::onDockReopen(m_first.counting());
    m_installedReopen = standins::reopenImplementation();
    QVERIFY(m_installedReopen);
    QVERIFY(m_installedReopen != before);

    // The handler runs on every reopen, with and without visible windows; the delegate's own method gets the same
    // arguments and its answer (NO) is the answer, else the answer is YES.
    for (const bool visible : {true, false}) {
        const int callsBefore = m_first.calls;
        QCOMPARE(standins::sendReopen(visible), !own);
        QCOMPARE(m_first.calls, callsBefore + 1);
        if (own) {
            const standins::ReopenCalls calls = standins::ownReopenCalls();
            QVERIFY(calls.lastHadSameReceiver);
            QVERIFY(calls.lastHadSameApplication);
            QVERIFY(calls.lastHadReopenSelector);
            QCOMPARE(calls.lastHasVisibleWindows, visible);
        }
    }
    QCOMPARE(standins::ownReopenCalls().count, own ? 2 : 0);

    // A second start of the program hands over the same reopen.
    QVERIFY(macsupport::reopen());
    QCOMPARE(m_first.calls, 3);
}

void TestMacRuntime::laterReopenKeepsNewHandlerAndInstallsOnce()
{
    macsupport::onDockReopen(m_second.counting());
    QCOMPARE(standins::reopenImplementation(), m_installedReopen);

    const int ownCalls = standins::ownReopenCalls().count;
    QCOMPARE(standins::sendReopen(true), !delegateHasOwnReopen());
    QCOMPARE(m_second.calls, 1);
    QCOMPARE(m_first.calls, 3);
    // Called once, not twice: the trampoline did not wrap itself.
    QCOMPARE(standins::ownReopenCalls().count, ownCalls + (delegateHasOwnReopen() ? 1 : 0));
}

void TestMacRuntime::emptyHandlerLeavesDelegatesAnswer()
{
    macsupport::onDockReopen({});
    QCOMPARE(standins::sendReopen(false), !delegateHasOwnReopen());
    QVERIFY(!macsupport::reopen());
    QCOMPARE(m_second.calls, 1);
}

void TestMacRuntime::guardWithoutStatusItemClassFails()
{
    // Below 27 the version ends it before the runtime is asked for the missing class.
    standins::setSystemMajorVersion(26);
    QVERIFY(macsupport::guardStatusItemMenu());
    standins::setSystemMajorVersion(27);
    QVERIFY(!macsupport::guardStatusItemMenu());
}

void TestMacRuntime::guardWithoutTrackingMethodFails()
{
    standins::defineStatusItemDelegate();
    QVERIFY(!standins::trackingImplementation());
    standins::setSystemMajorVersion(27);
    QVERIFY(!macsupport::guardStatusItemMenu());
}

void TestMacRuntime::guardBeforeVersion27TouchesNothing_data()
{
    QTest::addColumn<long>("version");
    QTest::newRow("12") << 12L;
    QTest::newRow("15") << 15L;
    QTest::newRow("26") << 26L;
}

void TestMacRuntime::guardBeforeVersion27TouchesNothing()
{
    QFETCH(long, version);
    if (!standins::trackingImplementation())
        standins::addTrackingMethod();
    const void *own = standins::trackingImplementation();
    QVERIFY(own);
    standins::setSystemMajorVersion(version);
    QVERIFY(macsupport::guardStatusItemMenu());
    QCOMPARE(standins::trackingImplementation(), own);
    standins::setCurrentEventType(10); // a key press still reaches Qt's method
    QCOMPARE(standins::sendTracking().count, 1);
}

void TestMacRuntime::guardInstallsOnceFrom27()
{
    const void *own = standins::trackingImplementation();
    standins::setSystemMajorVersion(27);
    QVERIFY(macsupport::guardStatusItemMenu());
    m_installedGuard = standins::trackingImplementation();
    QVERIFY(m_installedGuard);
    QVERIFY(m_installedGuard != own);

    standins::setSystemMajorVersion(28);
    QVERIFY(macsupport::guardStatusItemMenu());
    QCOMPARE(standins::trackingImplementation(), m_installedGuard);
}

void TestMacRuntime::guardPassesOnlyMouseButtons_data()
{
    QTest::addColumn<long>("type");
    QTest::addColumn<bool>("passed");
    QTest::newRow("left mouse down") << 1L << true;
    QTest::newRow("left mouse up") << 2L << true;
    QTest::newRow("right mouse down") << 3L << true;
    QTest::newRow("right mouse up") << 4L << true;
    QTest::newRow("other mouse down") << 25L << true;
    QTest::newRow("other mouse up") << 26L << true;
    QTest::newRow("mouse moved") << 5L << false;
    QTest::newRow("left mouse dragged") << 6L << false;
    QTest::newRow("key down") << 10L << false;
    QTest::newRow("key up") << 11L << false;
    QTest::newRow("flags changed") << 12L << false;
    QTest::newRow("system defined") << 14L << false;
    QTest::newRow("scroll wheel") << 22L << false;
    QTest::newRow("other mouse dragged") << 27L << false;
}

void TestMacRuntime::guardPassesOnlyMouseButtons()
{
    QFETCH(long, type);
    QFETCH(bool, passed);
    standins::setCurrentEventType(type);
    const standins::TrackingCalls calls = standins::sendTracking();
    QCOMPARE(calls.count, passed ? 1 : 0);
    if (passed) {
        QVERIFY(calls.lastHadSameReceiver);
        QVERIFY(calls.lastHadTrackingSelector);
        QVERIFY(calls.lastHadSameNotification);
    }
}

void TestMacRuntime::guardCoversEveryEventType()
{
    const QSet<long> mouseButtons{1, 2, 3, 4, 25, 26};
    for (long type = 0; type <= 70; ++type) {
        standins::setCurrentEventType(type);
        QVERIFY2(standins::sendTracking().count == (mouseButtons.contains(type) ? 1 : 0),
                 qPrintable(QStringLiteral("event type %1").arg(type)));
    }
}

void TestMacRuntime::guardDropsTrackingWithoutEvent()
{
    standins::setCurrentEventType(-1);
    QCOMPARE(standins::sendTracking().count, 0);
}

DV_TEST_MAIN(TestMacRuntime)
#include "tst_macruntime.moc"
