/*
 * Exercises the model that takes the program through its phases: Idle, Scanning, Results,
 * Cleaning, Done and back. The scan and cleanup tests run the model's own scanner and cleaner on
 * small files written into a sandbox home and temp folder, then check phase, results, selection,
 * report and what is left on disk. Others fill the fields directly or emit the scanner's signals
 * by hand, so that one rule can be checked without a scan. Scans and cleanups end through the
 * event loop, so a test must wait for the phase or for a finished signal before it reads the
 * outcome. Settings and sandbox files outlive a single test, which is why some tests set an option
 * first or compare with a value taken beforehand.
 */
#include "core/appstate.h"

#include "core/settings.h"
#include "support/testenv.h"
#include "support/toolguard.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds a result as a scan would leave it, for tests that skip the scan. The bytes are split
// evenly over the paths by whole-number division: 100 bytes over three paths gives items of 33,
// while the category keeps 100. With no paths it has a size but no items.
CategoryResult category(const QString &id, qint64 bytes, const QStringList &paths = {})
{
    CategoryResult result;
    result.def.id = id;
    result.bytes = bytes;
    for (const QString &path : paths) {
        FoundItem item;
        item.path = path;
        item.bytes = bytes / qMax<qsizetype>(1, paths.size());
        item.files = 1;
        result.items.append(item);
    }
    return result;
}

// Keeps order and duplicates, so comparing its list with an expected one also checks the order of
// the categories.
QStringList idsOf(const QList<CategoryResult> &results)
{
    QStringList ids;
    for (const CategoryResult &r : results)
        ids.append(r.def.id);
    return ids;
}

// Waits until the model's phase is `phase`, following phaseChanged.
bool waitForPhase(const AppState &state, AppState::Phase phase)
{
    // The field is read every 20 ms for up to two minutes, and qWait runs the event loop in
    // between, which lets the scan or cleanup report back. A phase that came and went between two
    // reads would be missed; the callers wait for Results or Done, where the model rests.
    QElapsedTimer timer;
    timer.start();
    while (state.phase != phase && timer.elapsed() < 120000)
        QTest::qWait(20);
    return state.phase == phase;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. The tests build their own AppState, but share
// AppSettings and the sandbox folders.
class TestAppState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void smallQueries();
    void scanFindsTheFixtureAndSelectsRecommended();
    void startScanDuringAScanDoesNothing();
    void cancelledScanWithoutEarlierResultsIsIdle();
    void cancelledScanKeepsEarlierResults();
    void categoryFinishedOutsideIsIgnored();
    void cleanAndAcknowledge();
    void cleanOnlyFromResults_data();
    void cleanOnlyFromResults();
    void noSecondCleanupWhileOneRuns();
    void logFolderIsNeverOfferedNorCleaned();
    void cleanWithNothingSelectedDoesNothing();
    void acknowledgeOutsideDoneDoesNothing();
    void previewDone();
    void loadDemoFillsTheModel();
    void demoResultsAreNeverCleaned();
    void demoSpaceMapAndSystemDataAreNeverTouched();
};

// A failure here stops the whole run, so no test writes settings outside the sandbox. The slash
// added to the root matters: without it a sibling folder whose name merely begins with the root's
// name would pass.
void TestAppState::initTestCase()
{
    QVERIFY(QSettings().fileName().startsWith(testenv::root() + QLatin1Char('/')));
}

void TestAppState::construction()
{
    const QDateTime earlier = QDateTime::currentDateTime().addDays(-3);
    // Stored before the model is built, because the model reads the last scan time in its
    // constructor. The check below compares with the value read back from the settings, so
    // precision lost in storing would not fail it.
    AppSettings::instance()->setLastScan(earlier);
    AppState state;
    QCOMPARE(state.phase, AppState::Idle);
    QCOMPARE(state.currentCategory, -1);
    QCOMPARE(state.lastScan, AppSettings::instance()->lastScan());
    QCOMPARE(state.volume.rootPath, platform::systemVolume().rootPath);
    // As QObject children, the scanner and the cleaner are deleted together with the model.
    QVERIFY(state.scanner && state.scanner->parent() == &state);
    QVERIFY(state.cleaner && state.cleaner->parent() == &state);
    QVERIFY(!state.scanner->isRunning());
    QVERIFY(!state.cleaner->isRunning());
    // The timer becomes valid only when a scan starts.
    QVERIFY(!state.scanTimer.isValid());
}

void TestAppState::smallQueries()
{
    AppState state;
    // The id "temp" appears twice on purpose: the lookup must return the first entry, while the
    // total counts both, 10 + 32 + 99 = 141.
    state.results = {category("temp", 10), category("logs", 32), category("temp", 99)};
    // Comparing addresses shows that result() points into the list itself and not at a copy, so
    // the pointer must not be used after the list has been replaced.
    QVERIFY(state.result("temp") == &state.results[0]);
    QVERIFY(state.result("Temp") == nullptr);
    QVERIFY(state.result("none") == nullptr);
    QCOMPARE(state.totalReclaimable(), qint64(141));
    state.progressResults = {category("a", 5), category("b", 7)};
    QCOMPARE(state.sizeOfScanned(1), qint64(7));
    // -1 is what currentCategory holds before a scan, and 2 is one past the end; both must give 0
    // instead of reading outside the list.
    QCOMPARE(state.sizeOfScanned(-1), qint64(0));
    QCOMPARE(state.sizeOfScanned(2), qint64(0));

    QSignalSpy phase(&state, &AppState::phaseChanged);
    // A new model is already Idle, so setting Idle again must stay silent; only a real change
    // emits phaseChanged.
    state.setPhase(AppState::Idle);
    QCOMPARE(phase.size(), 0);
    state.setPhase(AppState::Results);
    QCOMPARE(phase.size(), 1);
}

void TestAppState::scanFindsTheFixtureAndSelectsRecommended()
{
    // One file for each of three categories: temp, logs and, for the disk image in Downloads,
    // update.
    QVERIFY(testenv::writeFile(QDir::tempPath() + QStringLiteral("/scan-junk.bin"), QByteArray(5000, 't')));
    QVERIFY(testenv::writeFile(testenv::home() + QStringLiteral("/Library/Logs/scan.log"), QByteArray(3000, 'l')));
    QVERIFY(testenv::writeFile(testenv::home() + QStringLiteral("/Downloads/scan.dmg"), QByteArray(3000, 'd')));

    AppState state;
    QSignalSpy phase(&state, &AppState::phaseChanged);
    QSignalSpy progress(&state, &AppState::scanProgressChanged);
    QSignalSpy results(&state, &AppState::resultsChanged);
    QSignalSpy selection(&state, &AppState::selectionChanged);
    state.startScan();
    // startScan() changes the phase before it returns; the second change, to Results, comes later
    // through the event loop.
    QCOMPARE(state.phase, AppState::Scanning);
    QCOMPARE(phase.size(), 1);
    QVERIFY(state.scanTimer.isValid());
    QVERIFY(waitForPhase(state, AppState::Results));
    QCOMPARE(phase.size(), 2);
    QCOMPARE(results.size(), 1);
    QCOMPARE(selection.size(), 1);
    // Only a lower bound of 17, so a scan that reports progress more often still passes.
    QVERIFY(progress.size() >= 1 + 8 + 8);

    QCOMPARE(idsOf(state.results),
             QStringList({"temp", "appcache", "browser", "logs", "thumbs", "update", "dev", "trash"}));
    QCOMPARE(state.categories.size(), 8);
    QCOMPARE(state.progressResults.size(), 8);
    // The index stays on the last of the eight categories after the scan has ended.
    QCOMPARE(state.currentCategory, 7);
    QCOMPARE(state.sizeOfScanned(0), state.result("temp")->bytes);
    QCOMPARE(state.foundBytes, state.totalReclaimable());
    // At least, not exactly: files left by other tests or by the system may lie in the same
    // folders.
    QVERIFY(state.result("temp")->bytes >= 5000);
    QVERIFY(state.result("update")->bytes >= 3000);
    QVERIFY(state.lastScan.isValid());
    QCOMPARE(AppSettings::instance()->lastScan(), state.lastScan);
    // Safe categories with bytes only: the installers are Review.
    QCOMPARE(state.selected, QSet<QString>({"temp", "logs"}));
}

void TestAppState::startScanDuringAScanDoesNothing()
{
    AppState state;
    state.startScan();
    QVERIFY(state.scanner->isRunning());
    // A marker value: a second start that reset the counters would overwrite it. The event loop
    // does not run between here and the comparison.
    state.foundBytes = 12345;
    QSignalSpy phase(&state, &AppState::phaseChanged);
    QSignalSpy progress(&state, &AppState::scanProgressChanged);
    state.startScan();
    QCOMPARE(state.foundBytes, qint64(12345));
    QCOMPARE(phase.size(), 0);
    QCOMPARE(progress.size(), 0);
    // Lets the first scan run to its end, which also shows that the refused call did not disturb
    // it.
    QVERIFY(waitForPhase(state, AppState::Results));
}

void TestAppState::cancelledScanWithoutEarlierResultsIsIdle()
{
    AppState state;
    QSignalSpy results(&state, &AppState::resultsChanged);
    QSignalSpy finished(state.scanner, &Scanner::finished);
    state.startScan();
    // Cancelling does not end the scan on the spot. The finished signal arrives through the event
    // loop, and only then does the model leave Scanning.
    state.cancelScan();
    QVERIFY(finished.wait(60000));
    QTRY_COMPARE(state.phase, AppState::Idle);
    QCOMPARE(results.size(), 0);
    QVERIFY(state.results.isEmpty());
}

void TestAppState::cancelledScanKeepsEarlierResults()
{
    AppState state;
    // Earlier results decide where a cancelled scan leads: with them the model returns to Results,
    // without them to Idle. The paths need not exist, since nothing is cleaned here.
    state.results = {category("temp", 100, {"/x/1"}), category("logs", 50, {"/x/2"})};
    state.selected = {"logs"};
    const QDateTime before = state.lastScan;
    QSignalSpy results(&state, &AppState::resultsChanged);
    QSignalSpy selection(&state, &AppState::selectionChanged);
    QSignalSpy finished(state.scanner, &Scanner::finished);
    state.startScan();
    state.cancelScan();
    QVERIFY(finished.wait(60000));
    QTRY_COMPARE(state.phase, AppState::Results);
    QCOMPARE(idsOf(state.results), QStringList({"temp", "logs"}));
    // A completed scan would have chosen its own selection; after a cancelled one the user's
    // choice must still stand.
    QCOMPARE(state.selected, QSet<QString>{"logs"});
    QCOMPARE(state.lastScan, before);
    QCOMPARE(results.size(), 0);
    QCOMPARE(selection.size(), 0);
}

void TestAppState::categoryFinishedOutsideIsIgnored()
{
    AppState state;
    QList<CategoryDef> defs(2);
    // The signals are emitted by hand, so the model's handlers run without a scan. Two default
    // definitions give two slots in progressResults, with valid indexes 0 and 1.
    emit state.scanner->started(defs);
    QCOMPARE(state.progressResults.size(), 2);
    // Index 2 is just past the end and -1 just before the start; both reports must be dropped
    // without touching either slot.
    emit state.scanner->categoryFinished(2, category("x", 9));
    emit state.scanner->categoryFinished(-1, category("x", 9));
    QCOMPARE(state.sizeOfScanned(0) + state.sizeOfScanned(1), qint64(0));
    emit state.scanner->categoryFinished(1, category("x", 9));
    QCOMPARE(state.sizeOfScanned(1), qint64(9));
    emit state.scanner->progress(10, 20, QString());
    emit state.scanner->progress(11, 21, QStringLiteral("/p"));
    // An empty path leaves the last known one in place, while the numbers still move on to 12
    // bytes and 22 files.
    emit state.scanner->progress(12, 22, QString());
    QCOMPARE(state.currentPath, QStringLiteral("/p"));
    QCOMPARE(state.foundBytes, qint64(12));
    QCOMPARE(state.filesChecked, qint64(22));
}

// A scan and a cleanup of its recommended selection, to the Trash: what the model keeps afterwards.
void TestAppState::cleanAndAcknowledge()
{
    const QString junk = QDir::tempPath() + QStringLiteral("/clean-junk.bin");
    const QString log = testenv::home() + QStringLiteral("/Library/Logs/clean.log");
    const QString installer = testenv::home() + QStringLiteral("/Downloads/clean.dmg");
    QVERIFY(testenv::writeFile(junk, QByteArray(6000, 't')));
    QVERIFY(testenv::writeFile(log, QByteArray(3000, 'l')));
    QVERIFY(testenv::writeFile(installer, QByteArray(3000, 'd')));
    // Set explicitly, because the setting is shared and other tests change it.
    AppSettings::instance()->setMoveToTrash(true);

    AppState state;
    state.startScan();
    QVERIFY(waitForPhase(state, AppState::Results));
    QVERIFY(state.selected.contains("temp") && state.selected.contains("logs"));
    const qint64 selectedBytes = state.selectedBytes();
    // The history may already hold bytes freed by earlier tests, so the check at the end looks for
    // the increase and not for a fixed sum.
    const qint64 freedBefore = AppSettings::instance()->freedHistory(1).constLast();
    const qint64 available = state.volume.availableBytes;

    QSignalSpy phase(&state, &AppState::phaseChanged);
    QSignalSpy progress(&state, &AppState::cleanProgress);
    QSignalSpy volume(&state, &AppState::volumeChanged);
    // Records both signals in one list, since two separate spies could not show which came first.
    QList<QByteArray> order;
    connect(&state, &AppState::resultsChanged, this, [&order] { order.append("results"); });
    connect(&state, &AppState::selectionChanged, this, [&order] { order.append("selection"); });
    state.clean();
    QCOMPARE(state.phase, AppState::Cleaning);
    // clean() keeps the free space from before the run, so the report can be set against it.
    QCOMPARE(state.freeBefore, available);
    // The cleanup keeps the choice it started with.
    QVERIFY(state.cleanToTrash);
    // Switched while the cleanup runs: the run must go on using cleanToTrash, and its log must
    // still name the Trash mode.
    AppSettings::instance()->setMoveToTrash(false);

    // Neither a scan nor a second cleanup starts while this one runs.
    state.startScan();
    QCOMPARE(state.phase, AppState::Cleaning);
    QVERIFY(!state.scanner->isRunning());
    // If the second clean() got through, it would copy this 1 into freeBefore, and the next
    // comparison would fail.
    state.volume.availableBytes = 1;
    state.clean();
    QCOMPARE(state.freeBefore, available);

    QVERIFY(waitForPhase(state, AppState::Done));
    QCOMPARE(phase.size(), 2);
    QVERIFY(progress.size() >= 2);
    // The last progress report has done equal to total and an empty path, so a progress bar ends
    // full.
    QCOMPARE(progress.last().at(0).toLongLong(), selectedBytes);
    QCOMPARE(progress.last().at(1).toLongLong(), selectedBytes);
    QCOMPARE(progress.last().at(2).toString(), QString());
    QCOMPARE(volume.size(), 1);
    // One signal each, and the results first, so whoever reacts to the new selection already finds
    // the shortened results.
    QCOMPARE(order, QList<QByteArray>({"results", "selection"}));

    QVERIFY(!QFileInfo::exists(junk));
    QVERIFY(!QFileInfo::exists(log));
    // The installer belongs to the update category, which the scan did not select, so the cleanup
    // must leave it alone.
    QVERIFY(QFileInfo::exists(installer));
    QVERIFY(QFileInfo(Cleaner::logDir()).isDir());
    QCOMPARE(state.report.freedBytes, selectedBytes);
    QCOMPARE(state.report.cleanedCategoryIds, QStringList({"temp", "logs"}));
    QVERIFY(QFileInfo::exists(state.report.logPath));
    QCOMPARE(AppSettings::instance()->freedHistory(1).constLast(), freedBefore + selectedBytes);
    // Only the two cleaned categories leave the results; the other six stay, in their old order.
    QCOMPARE(idsOf(state.results), QStringList({"appcache", "browser", "thumbs", "update", "dev", "trash"}));
    QVERIFY(state.selected.isEmpty());
    QVERIFY(state.unticked.isEmpty());

    QVERIFY(state.cleanToTrash);
    QFile logFile(state.report.logPath);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    QVERIFY(logFile.readAll().contains("Mode: move to "));
    // Puts back the value this test began with, for the tests that follow.
    AppSettings::instance()->setMoveToTrash(true);

    state.acknowledgeDone();
    // Six categories remain, so closing the report leads back to Results; with none left it would
    // lead to Idle.
    QCOMPARE(state.phase, AppState::Results);
}

// A cleanup starts only from the results under review: not before a scan, during one (also when something set the
// phase back to Results meanwhile), during another cleanup or from the report.
void TestAppState::cleanOnlyFromResults_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("scanRunning");
    QTest::newRow("idle") << int(AppState::Idle) << false;
    QTest::newRow("scanning") << int(AppState::Scanning) << true;
    // Here the phase alone would allow a cleanup, so the refusal has to come from the running
    // scan.
    QTest::newRow("results while a scan runs") << int(AppState::Results) << true;
    QTest::newRow("done") << int(AppState::Done) << false;
}

void TestAppState::cleanOnlyFromResults()
{
    QFETCH(int, phase);
    QFETCH(bool, scanRunning);
    const QString file = testenv::freshFolder(QStringLiteral("only")) + QStringLiteral("/junk.bin");
    QVERIFY(testenv::writeFile(file, QByteArray(5000, 'j')));
    AppState state;
    state.results = {category("temp", 5000, {file})};
    // With a real file selected, an empty selection cannot be the reason for the refusal.
    state.selectAll(true);
    // Taken before the scan starts and released only after the checks, so that the scan is still
    // under way when clean() is called.
    testenv::PoolBlocker blocker;
    QVERIFY(blocker.ok());
    if (scanRunning) {
        state.startScan();
        QVERIFY(state.scanner->isRunning());
    }
    // Has to follow startScan(), which sets Scanning itself. The spy is created afterwards, so it
    // counts only what clean() does.
    state.setPhase(AppState::Phase(phase));
    QSignalSpy phases(&state, &AppState::phaseChanged);
    state.clean();
    QVERIFY(!state.cleaner->isRunning());
    QVERIFY(phases.isEmpty());
    // Still the initial value: a cleanup that had started would have stored the free space here.
    QCOMPARE(state.freeBefore, qint64(0));
    state.cancelScan();
    blocker.release();
    // The scan must have stopped before the last check and before the model goes out of scope.
    QTRY_VERIFY(!state.scanner->isRunning());
    QVERIFY(QFileInfo::exists(file));
}

// A clean requested while a cleanup runs, also when something set the phase back to Results meanwhile, neither
// changes the phase nor starts a second run.
void TestAppState::noSecondCleanupWhileOneRuns()
{
    const QString file = testenv::freshFolder(QStringLiteral("second")) + QStringLiteral("/junk.bin");
    QVERIFY(testenv::writeFile(file, QByteArray(5000, 'j')));
    AppState state;
    state.results = {category("temp", 5000, {file})};
    state.selectAll(true);
    testenv::PoolBlocker blocker;
    QVERIFY(blocker.ok());
    state.setPhase(AppState::Results);
    state.clean();
    QCOMPARE(state.phase, AppState::Cleaning);
    QVERIFY(state.cleaner->isRunning());
    // Takes the phase out of the decision: now only the running cleaner can make the second
    // clean() do nothing.
    state.setPhase(AppState::Results);
    QSignalSpy phases(&state, &AppState::phaseChanged);
    QSignalSpy finished(state.cleaner, &Cleaner::finished);
    state.clean();
    QVERIFY(phases.isEmpty());
    QCOMPARE(state.phase, AppState::Results);
    blocker.release();
    QTRY_COMPARE(finished.count(), 1);
    QTRY_VERIFY(!state.cleaner->isRunning());
    // Gives a second run, had one been started or queued, time to report before the count is
    // checked again.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
}

// Outside the test mode the cleanup logs lie inside the logs category's folder (~/Library/Logs/Dustvane): a scan
// never offers that folder, so a cleanup never throws the earlier logs away.
void TestAppState::logFolderIsNeverOfferedNorCleaned()
{
    QStandardPaths::setTestModeEnabled(false);
    // The guard restores the test mode however the function is left, including a failed QVERIFY or
    // the skip below, both of which return early.
    const auto restore = qScopeGuard([] { QStandardPaths::setTestModeEnabled(true); });
    const QString logs = Cleaner::logDir();
    // Also keeps the test inside the sandbox: the lines below write into the log folder and run a
    // real cleanup.
    if (!logs.startsWith(testenv::home() + QStringLiteral("/Library/Logs/")))
        QSKIP("the log folder lies outside the sandbox's logs folder here");
    const QString earlier = logs + QStringLiteral("/cleanup-20200101-000000.log");
    const QString other = testenv::home() + QStringLiteral("/Library/Logs/other-app.log");
    QVERIFY(testenv::writeFile(earlier, "earlier\n"));
    QVERIFY(testenv::writeFile(other, QByteArray(3000, 'o')));

    AppState state;
    state.startScan();
    QVERIFY(waitForPhase(state, AppState::Results));
    const CategoryResult *found = state.result(QStringLiteral("logs"));
    QVERIFY(found);
    QStringList paths;
    for (const FoundItem &item : found->items)
        paths.append(item.path);
    // Proves that the scan did look into the logs folder; with an empty list the loop below would
    // pass without checking anything.
    QVERIFY2(paths.contains(other), qPrintable(paths.join(", ")));
    // Checked both ways: an item must be neither inside the log folder nor a parent of it. An item
    // for Library/Logs itself would take the cleanup logs along when cleaned.
    for (const QString &path : std::as_const(paths))
        QVERIFY2(!logs.startsWith(path) && !path.startsWith(logs), qPrintable(path));

    // Clears the scan's own selection first, so that the cleanup touches nothing but the logs
    // category.
    state.selectAll(false);
    state.setSelected(QStringLiteral("logs"), true);
    state.clean();
    QVERIFY(waitForPhase(state, AppState::Done));
    QVERIFY(!QFileInfo::exists(other));
    QVERIFY(QFileInfo::exists(earlier));
    QVERIFY(state.report.logPath.startsWith(logs + QLatin1Char('/')));
    QVERIFY(QFileInfo::exists(state.report.logPath));
}

void TestAppState::cleanWithNothingSelectedDoesNothing()
{
    AppState state;
    state.results = {category("temp", 100, {"/nowhere/1"})};
    state.setPhase(AppState::Results);
    // The phase and the results would both allow a cleanup; only the empty selection stands in its
    // way.
    state.selectAll(false);
    QSignalSpy phase(&state, &AppState::phaseChanged);
    state.clean();
    QCOMPARE(state.phase, AppState::Results);
    QCOMPARE(phase.size(), 0);
    QVERIFY(!state.cleaner->isRunning());
}

void TestAppState::acknowledgeOutsideDoneDoesNothing()
{
    AppState state;
    QSignalSpy phase(&state, &AppState::phaseChanged);
    for (AppState::Phase p : {AppState::Idle, AppState::Scanning, AppState::Results, AppState::Cleaning}) {
        // Writes the field directly instead of calling setPhase(), so the spy stays at zero unless
        // acknowledgeDone() itself changes the phase.
        state.phase = p;
        state.acknowledgeDone();
        QCOMPARE(state.phase, p);
    }
    QCOMPARE(phase.size(), 0);
    state.phase = AppState::Done;
    state.acknowledgeDone();
    // This model has no results, so the report closes to Idle and not to Results.
    QCOMPARE(state.phase, AppState::Idle);
    QCOMPARE(phase.size(), 1);
}

void TestAppState::previewDone()
{
    AppState state;
    state.report.skipped = 4;
    state.volume.availableBytes = 1000;
    QSignalSpy volume(&state, &AppState::volumeChanged);
    // Shows the report without a scan or cleanup before it: 250 bytes count as freed, so the
    // available space goes from 1000 to 1250 while freeBefore keeps 1000. The old count of 4
    // skipped items must be cleared.
    state.previewDone(250);
    QCOMPARE(state.phase, AppState::Done);
    QCOMPARE(state.report.freedBytes, qint64(250));
    QCOMPARE(state.report.skipped, qint64(0));
    QCOMPARE(state.freeBefore, qint64(1000));
    QCOMPARE(state.volume.availableBytes, qint64(1250));
    QCOMPARE(volume.size(), 1);
}

void TestAppState::loadDemoFillsTheModel()
{
    AppState state;
    QSignalSpy volume(&state, &AppState::volumeChanged);
    QSignalSpy results(&state, &AppState::resultsChanged);
    QSignalSpy large(&state, &AppState::largeFilesChanged);
    QSignalSpy system(&state, &AppState::systemDataChanged);
    QSignalSpy selection(&state, &AppState::selectionChanged);
    state.loadDemo();
    QCOMPARE(state.phase, AppState::Results);
    QCOMPARE(state.volume.name, QStringLiteral("Macintosh HD"));
    QCOMPARE(state.volume.fileSystemType, QStringLiteral("APFS · SSD"));
    QCOMPARE(state.volume.rootPath, QStringLiteral("/"));
    QVERIFY(state.volume.totalBytes > state.volume.availableBytes);
    QCOMPARE(idsOf(state.results),
             QStringList({"temp", "appcache", "browser", "logs", "thumbs", "update", "dev", "trash"}));
    for (const CategoryResult &r : std::as_const(state.results)) {
        QVERIFY2(!r.items.isEmpty(), qPrintable(r.def.id));
        qint64 sum = 0;
        for (const FoundItem &item : r.items) {
            QVERIFY(item.bytes >= 1);
            sum += item.bytes;
        }
        // The sample sizes must add up, since the category's total and its items' sizes are
        // separate fields.
        QCOMPARE(r.bytes, sum);
    }
    QCOMPARE(state.categories.size(), 8);
    QCOMPARE(state.progressResults.size(), 8);
    QVERIFY(state.lastScan.isValid());
    // The sample leaves update, dev and trash unselected, though they have items too.
    QCOMPARE(state.selected, QSet<QString>({"temp", "appcache", "browser", "logs", "thumbs"}));

    // The Space Map and System Data pages read these: a list largest first, and all eighteen rows measured.
    QVERIFY(state.largeScanned);
    QVERIFY(state.largeFiles.size() >= 8);
    // Starts at 1 because each file is compared with the one before it; equal sizes are allowed.
    for (int i = 1; i < state.largeFiles.size(); ++i)
        QVERIFY(state.largeFiles[i - 1].size >= state.largeFiles[i].size);
    for (const LargeFile &file : std::as_const(state.largeFiles)) {
        QVERIFY2(!file.kind.isEmpty() && file.lastOpened.isValid(), qPrintable(file.path));
        QCOMPARE(file.name, QFileInfo(file.path).fileName());
    }
    QVERIFY(state.systemDataScanned);
    QCOMPARE(state.systemData.size(), 18);
    for (const SystemDataItem &item : std::as_const(state.systemData))
        QVERIFY2(item.bytes > 0, qPrintable(item.id));
    QCOMPARE(state.systemData.first().count, 3);

    // One signal for each part of the model, however many entries were filled in.
    QCOMPARE(volume.size(), 1);
    QCOMPARE(results.size(), 1);
    QCOMPARE(large.size(), 1);
    QCOMPARE(system.size(), 1);
    QCOMPARE(selection.size(), 1);
}

// The sample results name real places in the home folder. A cleanup after loadDemo must touch none of them; once a
// real scan has replaced them, cleaning works again.
void TestAppState::demoResultsAreNeverCleaned()
{
    const QString logs = testenv::home() + QStringLiteral("/Library/Logs");
    const QString report = logs + QStringLiteral("/DiagnosticReports/crash.ips");
    QVERIFY(testenv::writeFile(report, QByteArray(4000, 'r')));
    // With the Trash off, a cleanup that slipped through would delete the file for good.
    AppSettings::instance()->setMoveToTrash(false);
    AppState state;
    state.loadDemo();
    QVERIFY(state.demoResults);
    const CategoryResult *demoLogs = state.result(QStringLiteral("logs"));
    // The sample item names the folder that holds the file just written, so a cleanup of it would
    // be noticed. The pointer is not used after the new scan, which replaces the results.
    QVERIFY(demoLogs && demoLogs->items.first().path == logs + QStringLiteral("/DiagnosticReports"));
    QVERIFY(state.selected.contains(QStringLiteral("logs")));

    QSignalSpy phase(&state, &AppState::phaseChanged);
    state.clean();
    QVERIFY(!state.cleaner->isRunning());
    QCOMPARE(state.phase, AppState::Results);
    QVERIFY(phase.isEmpty());
    // Leaves time for work that might have been started in the background to reach the file.
    QTest::qWait(200);
    QVERIFY(QFileInfo::exists(report));

    state.startScan();
    QVERIFY(waitForPhase(state, AppState::Results));
    // The completed scan clears the flag, and with it the refusal: the same clean() call now
    // removes the file.
    QVERIFY(!state.demoResults);
    QVERIFY(state.selected.contains(QStringLiteral("logs")));
    state.clean();
    QVERIFY(waitForPhase(state, AppState::Done));
    QVERIFY(!QFileInfo::exists(report));
}

// The sample Space Map files and System Data rows name real places in the home folder too. Moving them to the Trash
// or running a row's action is refused with a toast, and the files there stay where they are.
void TestAppState::demoSpaceMapAndSystemDataAreNeverTouched()
{
    // An lsof that finds every file closed: without the refusal, nothing else would keep the files in place.
    const QString tools = testenv::freshFolder(QStringLiteral("demo-tools"));
    QVERIFY(testenv::writeScript(tools + QStringLiteral("/lsof"), "exit 1\n"));
    const testenv::ToolGuard toolGuard(tools);
    const QString installer = testenv::home() + QStringLiteral("/Downloads/Xcode_15.4.xip");
    const QString symbols = testenv::home() + QStringLiteral("/Library/Developer/Xcode/iOS DeviceSupport/17.0/dyld");
    QVERIFY(testenv::writeFile(installer, QByteArray(4000, 'x')));
    QVERIFY(testenv::writeFile(symbols, QByteArray(4000, 's')));

    AppState state;
    state.loadDemo();
    // The file must be in the sample list; otherwise the request could be turned down merely
    // because the path is unknown.
    QVERIFY(std::any_of(state.largeFiles.cbegin(), state.largeFiles.cend(),
                        [&installer](const LargeFile &file) { return file.path == installer; }));
    // The spies are created after loadDemo(), so its own signals are not counted.
    QSignalSpy toasts(&state, &AppState::toast);
    QSignalSpy large(&state, &AppState::largeFilesChanged);
    QSignalSpy system(&state, &AppState::systemDataChanged);

    state.trashLargeFiles({installer});
    QVERIFY(!state.largeTrashBusy);
    state.runSystemDataAction(QStringLiteral("devicesupport"));
    QVERIFY(!state.systemDataBusy);
    QTest::qWait(200);

    const QString refused = QStringLiteral("These are sample results: nothing on the disk was changed");
    // One toast for each refused call.
    QCOMPARE(toasts.count(), 2);
    for (const QList<QVariant> &toast : std::as_const(toasts)) {
        QCOMPARE(toast.at(0).toString(), refused);
        QCOMPARE(toast.at(1).toBool(), false); // nothing to undo
    }
    QVERIFY(large.isEmpty());
    QVERIFY(system.isEmpty());
    QVERIFY(state.lastTrashed.isEmpty());
    // The refused file has not been dropped from the list either: all ten sample files are still
    // there.
    QCOMPARE(state.largeFiles.size(), 10);
    QVERIFY(QFileInfo::exists(installer));
    QVERIFY(QFileInfo::exists(symbols));
}

DV_TEST_MAIN(TestAppState)
#include "tst_appstate.moc"
