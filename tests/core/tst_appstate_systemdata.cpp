// The application model's System Data requests: starting a measurement, keeping its result, and running a row's
// action at once (the two that only open an application) or on the thread pool with the busy flag.

#include "core/appstate.h"
#include "core/platform.h"
#include "core/systemdata.h"
#include "core/systemdatascanner.h"

#include "support/testenv.h"
#include "support/toolguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

using testenv::freshFolder;
using testenv::HomeGuard;
using testenv::lineCount;
using testenv::ToolGuard;

// Searches by exact id and returns a pointer into state.systemData, or nullptr if the id is
// absent. The pointer holds only until that list is replaced or resized, so callers look the row
// up again after a measurement. They use the result unchecked and must ask for an id the list
// contains.
SystemDataItem *row(AppState &state, const QString &id)
{
    for (SystemDataItem &item : state.systemData) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Every test runs against an empty fixture home and a folder of fake tools of its own.
struct Fixture
{
    // The member order matters: the guards take these two paths, so the paths must be initialised
    // first. Each test also declares its Fixture before its AppState, so the state is destroyed
    // while the guards still stand.
    QString home = freshFolder(QStringLiteral("home"));
    QString tools = freshFolder(QStringLiteral("tools"));
    HomeGuard homeGuard{home};
    ToolGuard toolGuard{tools};
};

} // namespace

// Qt Test runs the private slots as tests, in the order declared. Because a class with Q_OBJECT
// lives in a .cpp file, the .moc include at the end is required.
class TestAppStateSystemData : public QObject
{
    Q_OBJECT

private slots:
    void startsAMeasurementAndKeepsItsResult();
    void startWhileMeasuringEmitsNothing();
    void cancelledMeasurementKeepsTheLastResult();
    void unknownIdDoesNothing();
    void failedQuickActionsToastAndStayIdle();
    void poolActionIsBusyRefusesOthersAndRestartsTheMeasurement();
    void poolActionWithoutMessageStillRereadsAndRescans();
    void poolActionDuringAMeasurementStartsNoSecondOne();
};

void TestAppStateSystemData::startsAMeasurementAndKeepsItsResult()
{
    Fixture fixture;
    AppState state;
    QVERIFY(state.systemDataScanner);
    QVERIFY(state.systemData.isEmpty());
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    QSignalSpy measured(&state, &AppState::systemDataMeasured);
    QSignalSpy progress(&state, &AppState::systemDataProgress);
    state.startSystemDataScan();
    // The start is announced before startSystemDataScan() returns, so this needs no event loop.
    // The second signal comes when the measurement ends.
    QCOMPARE(changed.count(), 1);
    // QTRY macros keep processing events while they poll, which lets results from other threads
    // arrive. The 60 seconds are only an upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 60000);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(state.systemData.size(), 18);
    QCOMPARE(measured.count(), 18);
    // The first signal argument is the zero-based row index, so the last of 18 rows reports 17.
    QCOMPARE(measured.last().at(0).toInt(), 17);
    // Only a lower bound, since a row may report progress more than once.
    QVERIFY(progress.count() >= 18);
}

void TestAppStateSystemData::startWhileMeasuringEmitsNothing()
{
    Fixture fixture;
    // The slow tmutil keeps the first measurement running when the second start is requested.
    // Without it the first could be over and the second would count as a new one.
    QVERIFY(testenv::writeScript(fixture.tools + "/tmutil", "sleep 1\n"));
    AppState state;
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    state.startSystemDataScan();
    QCOMPARE(changed.count(), 1);
    state.startSystemDataScan();
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 60000);
    QCOMPARE(changed.count(), 2);
}

void TestAppStateSystemData::cancelledMeasurementKeepsTheLastResult()
{
    Fixture fixture;
    AppState state;
    // One marked row stands for an earlier result. A finished measurement would replace it with 18
    // rows, so both the size and the text "kept" show whether it survived.
    state.systemData = {systemdata::definitions().first()};
    state.systemData.first().detail = QStringLiteral("kept");
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    state.startSystemDataScan();
    state.systemDataScanner->cancel();
    // A cancelled measurement still announces its end, so the count goes from 1 to 2 although
    // systemDataScanned stays false.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 60000);
    QVERIFY(!state.systemDataScanned);
    QCOMPARE(state.systemData.size(), 1);
    QCOMPARE(state.systemData.first().detail, QStringLiteral("kept"));
}

void TestAppStateSystemData::unknownIdDoesNothing()
{
    Fixture fixture;
    AppState state;
    // The list is filled so that the requests fail on the id and not on an empty list.
    state.systemData = systemdata::definitions();
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    QSignalSpy toast(&state, &AppState::toast);
    QSignalSpy volume(&state, &AppState::volumeChanged);
    state.runSystemDataAction(QStringLiteral("Snapshots")); // ids are exact
    state.runSystemDataAction(QStringLiteral("nothing"));
    // Counts of zero would pass trivially right after the calls. The wait gives work that was
    // wrongly queued time to show itself.
    QTest::qWait(100);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(toast.count(), 0);
    QCOMPARE(volume.count(), 0);
    QVERIFY(!state.systemDataBusy);
    QVERIFY(!state.systemDataScanner->isRunning());
}

void TestAppStateSystemData::failedQuickActionsToastAndStayIdle()
{
    Fixture fixture; // its tool folder has no open command, so nothing can be opened
    AppState state;
    state.systemData = systemdata::definitions();
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    QSignalSpy toast(&state, &AppState::toast);
    QSignalSpy volume(&state, &AppState::volumeChanged);

    state.runSystemDataAction(QStringLiteral("backups"));
    QCOMPARE(toast.count(), 1);
    // The message names the first of the row's paths, taken here from the same list the action
    // reads.
    QCOMPARE(toast.at(0).at(0).toString(), "Couldn't open " + row(state, "backups")->paths.first());
    QCOMPARE(toast.at(0).at(1).toBool(), false);

    state.runSystemDataAction(QStringLiteral("runtimes"));
    QCOMPARE(toast.count(), 2);
    QCOMPARE(toast.at(1).at(0).toString(), QStringLiteral("Xcode isn't installed"));

    QTest::qWait(100);
    // Quick actions don't go through the busy flag, so unlike a pool action they emit no
    // systemDataChanged, and no volume update follows.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(volume.count(), 0);
    QVERIFY(!state.systemDataBusy);
    QVERIFY(!state.systemDataScanner->isRunning());
}

void TestAppStateSystemData::poolActionIsBusyRefusesOthersAndRestartsTheMeasurement()
{
    Fixture fixture;
    const QString devices = fixture.home + "/Library/Developer/CoreSimulator/Devices";
    // Two devices exist and the fake xcrun deletes one, so the toast must report 1 deleted and the
    // new measurement must find 1 left.
    QVERIFY(QDir().mkpath(devices + "/A"));
    QVERIFY(QDir().mkpath(devices + "/B"));
    // xcrun takes a second, logs each call and deletes device A; open logs each call.
    QVERIFY(testenv::writeScript(fixture.tools + "/xcrun",
                                 "echo call >> \"$(dirname \"$0\")/xcrun-calls\"\nsleep 1\nrm -rf '"
                                     + QFile::encodeName(devices) + "/A'\n"));
    // The log is written beside the script, found through $0, so it lands in this test's own tools
    // folder. Both opener names are faked to cover macOS and Linux desktops.
    const QByteArray opener = "echo call >> \"$(dirname \"$0\")/open-calls\"\n";
    QVERIFY(testenv::writeScript(fixture.tools + "/open", opener));
    QVERIFY(testenv::writeScript(fixture.tools + "/xdg-open", opener));
    // The measurement the done handler starts waits a second on the snapshot list, so it is seen running.
    QVERIFY(testenv::writeScript(fixture.tools + "/tmutil", "sleep 1\n"));

    AppState state;
    state.systemData = systemdata::definitions();
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    QSignalSpy toast(&state, &AppState::toast);
    QSignalSpy volume(&state, &AppState::volumeChanged);

    state.runSystemDataAction(QStringLiteral("simulators"));
    // Busy is set before the call returns, so a second request can't slip in before the pool
    // thread starts.
    QVERIFY(state.systemDataBusy);
    QCOMPARE(changed.count(), 1);

    // While it runs, every request is refused, the quick ones too.
    state.runSystemDataAction(QStringLiteral("simulators"));
    state.runSystemDataAction(QStringLiteral("backups"));
    state.runSystemDataAction(QStringLiteral("runtimes"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(toast.count(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!state.systemDataBusy, 60000);
    QCOMPARE(lineCount(fixture.tools + "/xcrun-calls"), 1);
    // The opener never ran, so its log doesn't exist, and lineCount() gives 0 for it.
    QCOMPARE(lineCount(fixture.tools + "/open-calls"), 0);
    QCOMPARE(volume.count(), 1);
    QCOMPARE(toast.count(), 1);
    QCOMPARE(toast.at(0).at(0).toString(), QStringLiteral("Deleted 1 unavailable simulator device"));
    // The flag is false for this success just as for the failed open in the test above, so it
    // can't be read as a success marker.
    QCOMPARE(toast.at(0).at(1).toBool(), false);
    // The done handler started a new measurement.
    QCOMPARE(changed.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 60000);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(row(state, "simulators")->detail, QStringLiteral("1 device"));
}

void TestAppStateSystemData::poolActionWithoutMessageStillRereadsAndRescans()
{
    Fixture fixture;
    QVERIFY(testenv::writeScript(fixture.tools + "/tmutil", "sleep 1\n"));
    AppState state;
    state.systemData = systemdata::definitions();
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    QSignalSpy toast(&state, &AppState::toast);
    QSignalSpy volume(&state, &AppState::volumeChanged);
    state.runSystemDataAction(QStringLiteral("usercaches")); // "Clean in Cleanup": nothing to do, no message
    QCOMPARE(changed.count(), 1);
    // The volume update is the sign of completion here, as this action shows no toast to wait for.
    QTRY_COMPARE_WITH_TIMEOUT(volume.count(), 1, 60000);
    QVERIFY(!state.systemDataBusy);
    QCOMPARE(toast.count(), 0);
    QCOMPARE(changed.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 60000);
    QCOMPARE(changed.count(), 3);
}

void TestAppStateSystemData::poolActionDuringAMeasurementStartsNoSecondOne()
{
    Fixture fixture;
    // The measurement waits two seconds on the snapshot list, long enough for the action to end before it.
    QVERIFY(testenv::writeScript(fixture.tools + "/tmutil", "sleep 2\n"));
    AppState state;
    state.systemData = systemdata::definitions();
    QSignalSpy changed(&state, &AppState::systemDataChanged);
    QSignalSpy measured(&state, &AppState::systemDataMeasured);
    state.startSystemDataScan();
    QCOMPARE(changed.count(), 1);
    state.runSystemDataAction(QStringLiteral("usercaches"));
    QCOMPARE(changed.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!state.systemDataBusy, 60000);
    QVERIFY(state.systemDataScanner->isRunning());
    // The count stays at 2 when the action ends: a start request during a measurement emits
    // nothing, and the handler adds no signal of its own.
    QCOMPARE(changed.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 60000);
    QCOMPARE(changed.count(), 3);
    // Leaves time for a wrongly queued second measurement to start. If one ran, isRunning() or a
    // row count above 18 would reveal it.
    QTest::qWait(200);
    QVERIFY(!state.systemDataScanner->isRunning());
    QCOMPARE(measured.count(), 18);
}

DV_TEST_MAIN(TestAppStateSystemData)
#include "tst_appstate_systemdata.moc"
