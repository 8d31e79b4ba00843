// The start of the program as main takes it, without a system tray (offscreen): what the command line decides about
// the window, what waits for the first frame, and the deferred start-up task (low-space notice at its boundary, the
// notice after an update, a due scheduled scan).

#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "core/settings.h"
#include "ui/overlay.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThreadPool>

namespace {

// The LL suffix keeps the arithmetic in 64 bits; volume sizes built from it, such as 500 * kGB =
// 500,000,000,000, would not fit in an int.
const qint64 kGB = 1000LL * 1000 * 1000;

// Goes through translate() with the context "Main" instead of using the bare English literal, so
// the expected text follows whatever translation is installed.
QString lowSpaceText(const QString &volume)
{
    return QCoreApplication::translate("Main", "%1 is almost full. Run Smart Scan to free up space.").arg(volume);
}

// Spins the event loop until the phase leaves Scanning, up to 60 s. On a timeout the macro records
// the failure but returns only from this helper, so the calling test carries on.
void waitForScanToEnd(AppState &state)
{
    QTRY_VERIFY_WITH_TIMEOUT(state.phase != AppState::Scanning, 60000);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // The minimised-window cases below depend on there being no tray, so its absence is checked
    // once here; if that fails, none of the tests run.
    void initTestCase()
    {
        testenv::prepareWindowApplication();
        QVERIFY(!ui::Tray::available());
    }

    // Runs before each test and each data row. The settings object is shared by the whole process,
    // so values changed by one test would otherwise reach the next. With the schedule Off, no scan
    // starts unless a test asks for one.
    void init()
    {
        AppSettings *settings = AppSettings::instance();
        settings->setShowInTray(true);
        settings->setLowSpaceAlerts(true);
        settings->setSchedule(AppSettings::Schedule::Off);
    }

    // With every long task of the model running on a one-core machine, the pool still has a thread for the GUI
    // thread's short work.
    void workersLeaveThreadsForTheWindow()
    {
        startup::reserveWorkerThreads(1);
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore release;
        QSemaphore running;
        for (int i = 0; i < startup::kLongTasks; ++i) {
            // tryStart() never queues: it returns false when no thread is free, so each success
            // proves that the pool had room for one more long task.
            QVERIFY(pool->tryStart([&] {
                running.release();
                release.acquire();
            }));
        }
        // One permit comes from each long task, so past this point all of them hold a thread and
        // are blocked on `release`.
        QVERIFY(running.tryAcquire(startup::kLongTasks, 30000));
        QSemaphore shortWork;
        // This is the actual check: it must get a thread while the long tasks are still blocked,
        // hence before they are released.
        QVERIFY(pool->tryStart([&] { shortWork.release(); }));
        release.release(startup::kLongTasks);
        QVERIFY(shortWork.tryAcquire(1, 30000));
        // The tasks capture the local semaphores by reference, so they must have finished before
        // this function returns.
        pool->waitForDone();
        startup::reserveWorkerThreads();
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("updated");
        QTest::newRow("none") << QStringList{"dustvane"} << false << false;
        QTest::newRow("background") << QStringList{"dustvane", "--background"} << true << false;
        // The flag counts only as an exact, case-sensitive whole argument; this row and the next
        // two are near misses.
        QTest::newRow("capitalised") << QStringList{"dustvane", "--Background"} << false << false;
        QTest::newRow("one dash") << QStringList{"dustvane", "-background"} << false << false;
        QTest::newRow("with a value") << QStringList{"dustvane", "--background=1"} << false << false;
        QTest::newRow("both") << QStringList{"dustvane", "--updated", "--background"} << true << true;
        QTest::newRow("updated capitalised") << QStringList{"dustvane", "--Updated"} << false << false;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, background);
        QFETCH(bool, updated);
        QCOMPARE(startup::wantsBackground(arguments), background);
        QCOMPARE(startup::wantsUpdatedNotice(arguments), updated);
    }

    // A store written by a newer version, with values this one can't use and keys it doesn't know, is read but
    // not written back by a start: the window built, shown and its deferred task run.
    void startLeavesANewerStoreAlone()
    {
        QSettings store;
        store.clear();
        store.setValue("auto/schedule", 3);
        store.setValue("ui/theme", 4);
        store.setValue("ui/closeAction", QStringLiteral("minimise"));
        store.setValue("large/thresholdMB", QStringLiteral("4294967297"));
        store.setValue("newer/feature", QStringLiteral("kept"));
        store.sync();
        const QByteArray before = testenv::readFile(store.fileName());
        QVERIFY(before.contains("newer"));
        {
            AppState state;
            ui::MainWindow window(&state);
            window.restoreWindowState();
            startup::showWindow(&window, false);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            startup::runDeferredTasks(&window, &state, {"dustvane"});
            QTest::qWait(200);
            QCOMPARE(state.phase, AppState::Idle);
        }
        store.sync();
        QCOMPARE(testenv::readFile(store.fileName()), before);
        store.clear();
    }

    void shownWithoutBackground()
    {
        AppState state;
        ui::MainWindow window(&state);
        startup::showWindow(&window, startup::wantsBackground({"dustvane", "--Background"}));
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
    }

    // Without a tray item the background start ends minimised: at once when no tray is wanted, after a short wait
    // for a late tray when one is.
    void backgroundWithoutTrayIsMinimised_data()
    {
        QTest::addColumn<bool>("trayWanted");
        QTest::newRow("tray off") << false;
        QTest::newRow("tray wanted, none comes") << true;
    }

    void backgroundWithoutTrayIsMinimised()
    {
        QFETCH(bool, trayWanted);
        AppSettings::instance()->setShowInTray(trayWanted);
        AppState state;
        ui::MainWindow window(&state);
        startup::showWindow(&window, true, 600);
        // With no tray wanted the window is already up when showWindow() returns; otherwise it is
        // still hidden, and stays so 300 ms into the 600 ms wait. A minimised window still counts
        // as visible in Qt.
        QCOMPARE(window.isVisible(), !trayWanted);
        if (trayWanted) {
            QTest::qWait(300);
            QVERIFY(!window.isVisible());
        }
        QTRY_VERIFY(window.isVisible() && window.isMinimized());
    }

    void lowSpaceBoundary_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("alerts");
        QTest::addColumn<bool>("notice");
        // 49.9 of 500 GB is 9.98 % free and gives the notice; exactly 10 % in the next row does
        // not, so the limit itself is excluded.
        QTest::newRow("49.9 of 500 GB") << qint64(49'900'000'000) << 500 * kGB << true << true;
        QTest::newRow("exactly a tenth") << 50 * kGB << 500 * kGB << true << false;
        // One free byte is far below the limit, so only the setting holds the notice back.
        QTest::newRow("alerts off") << qint64(1) << 500 * kGB << false << false;
        QTest::newRow("not measurable") << qint64(0) << qint64(0) << true << false;
    }

    void lowSpaceBoundary()
    {
        QFETCH(qint64, available);
        QFETCH(qint64, total);
        QFETCH(bool, alerts);
        QFETCH(bool, notice);
        AppSettings::instance()->setLowSpaceAlerts(alerts);
        AppState state;
        state.volume.name = QStringLiteral("Macintosh HD");
        state.volume.totalBytes = total;
        state.volume.availableBytes = available;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        startup::runDeferredTasks(&window, &state, {"dustvane"});
        QCOMPARE(window.toast()->isVisible(), notice);
        if (notice)
            QCOMPARE(window.toast()->label->text(), lowSpaceText(QStringLiteral("Macintosh HD")));
        // The schedule is Off from init(), so the deferred task must not have started a scan.
        QCOMPARE(state.phase, AppState::Idle);
    }

    // "--updated" and a due weekly scan in the same task: the notice shows and the scan starts, on the Cleanup page.
    void updatedWithDueScan()
    {
        AppSettings::instance()->setSchedule(AppSettings::Schedule::Weekly);
        // Eight days is one more than the weekly interval, which makes the scan due.
        AppSettings::instance()->setLastScan(QDateTime::currentDateTime().addDays(-8));
        AppState state;
        state.volume.totalBytes = 500 * kGB;
        // 80 % free keeps the low-space notice out of the way, so the toast can only carry the
        // update text.
        state.volume.availableBytes = 400 * kGB;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        startup::runDeferredTasks(&window, &state, {"dustvane", "--updated"});
        QCOMPARE(window.toast()->label->text(),
                 QCoreApplication::translate("Main", "Dustvane was updated to version %1.").arg("1.0.0"));
        // Checked without returning to the event loop: the scan has to be started within
        // runDeferredTasks() itself.
        QCOMPARE(state.phase, AppState::Scanning);
        QCOMPARE(window.stack()->currentIndex(), 1);
        waitForScanToEnd(state);
    }

    // The task runs 400 ms after it is armed, and never once the window is gone.
    void deferredTaskTiming()
    {
        // The overdue scan serves as the witness: the phase leaves Idle only if the deferred task
        // really ran.
        AppSettings::instance()->setSchedule(AppSettings::Schedule::Weekly);
        AppSettings::instance()->setLastScan(QDateTime::currentDateTime().addDays(-8));
        AppState state;
        {
            // The inner scope destroys the window before the 400 ms are up, while `state` lives on
            // to be examined after the 600 ms wait.
            ui::MainWindow window(&state);
            startup::scheduleDeferredTasks(&window, &state, {"dustvane"});
        }
        QTest::qWait(600);
        QCOMPARE(state.phase, AppState::Idle);

        ui::MainWindow window(&state);
        startup::scheduleDeferredTasks(&window, &state, {"dustvane"});
        // Halfway to the 400 ms the task must not have run yet.
        QTest::qWait(200);
        QCOMPARE(state.phase, AppState::Idle);
        QTRY_VERIFY(state.phase != AppState::Idle);
        waitForScanToEnd(state);
    }

    // The first frame comes before everything it does not show: the window icon, the tray item, the updater, the menu
    // bar's shortcuts, the workers' threads and the deferred task (here a due scan) all wait for it.
    void restOfTheStartWaitsForTheFirstFrame()
    {
        AppSettings::instance()->setSchedule(AppSettings::Schedule::Weekly);
        AppSettings::instance()->setLastScan(QDateTime::currentDateTime().addDays(-8));
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(1);
        AppState state;
        ui::MainWindow window(&state);
        startup::finishStart(&window, &state, {"dustvane"});
        QTest::qWait(600);
        QVERIFY(!window.isStartComplete());
        QVERIFY(window.windowIcon().isNull());
        QVERIFY(window.actions().isEmpty());
        QCOMPARE(pool->maxThreadCount(), 1);
        QCOMPARE(state.phase, AppState::Idle);

        struct FirstPaint : QObject
        {
            ui::MainWindow *window;
            int paints = 0;
            bool completeAtFirstPaint = true;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && paints++ == 0)
                    completeAtFirstPaint = window->isStartComplete();
                return false;
            }
        } watch;
        watch.window = &window;
        window.installEventFilter(&watch);
        QSignalSpy completed(&window, &ui::MainWindow::startCompleted);
        window.show();
        QTRY_VERIFY(window.isStartComplete());
        QVERIFY(watch.paints > 0);
        QVERIFY(!watch.completeAtFirstPaint);
        QCOMPARE(completed.count(), 1);
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!window.actions().isEmpty());
        QCOMPARE(pool->maxThreadCount(), QThread::idealThreadCount() + startup::kLongTasks);
        QCOMPARE(state.phase, AppState::Idle);
        QTRY_VERIFY(state.phase != AppState::Idle);
        waitForScanToEnd(state);
        // Later needs find it done: it runs once.
        QVERIFY(window.menuBar());
        QCOMPARE(completed.count(), 1);
    }

    // A start that stays out of sight never paints: asking for the tray item completes it at once.
    void hiddenStartCompletesAtOnce()
    {
        AppState state;
        ui::MainWindow window(&state);
        startup::showWindow(&window, true, 0);
        QVERIFY(window.isStartComplete());
        QVERIFY(window.menuBar());
    }
};

DV_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
