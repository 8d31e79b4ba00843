// The System Data scanner on fixture home folders: the order of its signals, the rows' figures and details, blocked
// rows, and a second start while a run is under way.

#include "core/fs.h"
#include "core/platform.h"
#include "core/systemdatascanner.h"

#include "support/testenv.h"
#include "support/toolguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using testenv::freshFolder;
using testenv::HomeGuard;
using testenv::ToolGuard;

// Gives the space a file takes on disk, not its length, because the rows are compared in allocated
// bytes. A failed stat gives -1, so a missing fixture file shows up as a mismatch instead of
// passing as zero.
qint64 allocated(const QString &path)
{
    fs::Entry entry;
    return fs::stat(path, &entry) ? entry.allocated : -1;
}

// One signal of the scanner as the GUI thread received it.
struct Event
{
    char kind; // 'p' progress, 'm' measured
    int index;
    qint64 bytes;
    // The progress signal carries no such flag, so connectRun() stores false for every 'p' event;
    // only 'm' events say anything here.
    bool blocked;
};

// Runs the scanner once and collects its signals on the GUI thread.
struct Run
{
    // Both kinds share one list so that their order relative to each other is kept, which
    // measuresEveryRowInOrder() depends on.
    QList<Event> events;
    QList<SystemDataItem> items;
    // A count and not a flag, so that a second finished signal from the same scanner can be
    // noticed.
    int finishedCount = 0;
    bool cancelled = false;

    // The result points into items and is valid only until that list changes. An unknown id gives
    // nullptr, and callers that dereference at once rely on the id being in the list.
    const SystemDataItem *row(const QString &id) const
    {
        for (const SystemDataItem &item : items) {
            if (item.id == id)
                return &item;
        }
        return nullptr;
    }
};

// The context object makes Qt deliver the signals in that object's thread, so the lists need no
// lock. The lambdas hold run as a bare pointer: it has to exist for as long as signals can still
// arrive.
void connectRun(SystemDataScanner *scanner, QObject *context, Run *run)
{
    QObject::connect(scanner, &SystemDataScanner::progress, context,
                     [run](int index, int, const QString &, qlonglong bytes) {
                         run->events.append({'p', index, bytes, false});
                     });
    QObject::connect(scanner, &SystemDataScanner::measured, context, [run](int index, qlonglong bytes, bool blocked) {
        run->events.append({'m', index, bytes, blocked});
    });
    QObject::connect(scanner, &SystemDataScanner::finished, context,
                     [run](const QList<SystemDataItem> &items, bool cancelled) {
                         run->items = items;
                         run->cancelled = cancelled;
                         ++run->finishedCount;
                     });
}

// Connects before start() so that no early signal is lost, then runs the event loop until the
// finished signal arrives. After 60 seconds without one it returns false and run may be only
// partly filled. The scanner is local, so each call begins with a new one.
bool scan(QObject *context, Run *run)
{
    SystemDataScanner scanner;
    connectRun(&scanner, context, run);
    scanner.start();
    return QTest::qWaitFor([&] { return run->finishedCount == 1; }, 60000);
}

} // namespace

// Qt Test runs each private slot as one test. They share no members: a test builds its own home
// folder, keeps a guard on it for the length of the run and compares the rows with the files it
// wrote.
class TestSystemDataScanner : public QObject
{
    Q_OBJECT

private slots:
    void measuresEveryRowInOrder();
    void hiddenFoldersDetailNamesTheLargestThree();
    void homeWithoutHiddenFoldersHasNoDetail();
    void libraryLeavesOutItsSkipList();
    void eachByteCountsInOneRow();
    void countsSnapshotsAndDevices();
    void machineWithoutXcode();
    void unreadableFolderBlocksItsRow();
    void startWhileRunningIsIgnored();
};

// Checks the order of the signals as well as the final list. The number of results seen so far is
// also the index of the row being worked on: after rows 0 and 1 are measured, progress may only
// name row 2.
void TestSystemDataScanner::measuresEveryRowInOrder()
{
    const QString home = freshFolder(QStringLiteral("home"));
    QVERIFY(testenv::writeFile(home + "/Library/Caches/app/cache.db", QByteArray(20000, 'c')));
    HomeGuard guard(home);
    Run run;
    QVERIFY(scan(this, &run));
    QVERIFY(!run.cancelled);
    QCOMPARE(run.items.size(), 18);

    QList<int> measured;
    for (const Event &event : std::as_const(run.events)) {
        if (event.kind == 'm') {
            measured.append(event.index);
            // The figure sent while the run was going on must be the one that ends up in the list
            // at the same index.
            QCOMPARE(event.bytes, run.items.at(event.index).bytes);
        } else {
            // A row's progress never follows its own result, nor a later row's.
            QCOMPARE(event.index, int(measured.size()));
        }
    }
    QList<int> expected;
    for (int i = 0; i < 18; ++i)
        expected.append(i);
    // Equality with 0 to 17 rules out a skipped, repeated or swapped row in one comparison.
    QCOMPARE(measured, expected);
    QCOMPARE(run.row("usercaches")->bytes, allocated(home + "/Library/Caches/app/cache.db"));
    QCOMPARE(run.row("usercaches")->files, 1);
}

// The folders hold 9, 4, 2 and 1 units, so the detail lists .cache, .npm and .gradle and drops
// .nvm. The trash (20) and the plain file .zshrc (30) are larger than all of them and would lead
// the list if they were counted.
void TestSystemDataScanner::hiddenFoldersDetailNamesTheLargestThree()
{
    const QString home = freshFolder(QStringLiteral("home"));
    // A unit of 64 KiB keeps the sizes so far apart that rounding up to disk blocks cannot change
    // their order.
    const int unit = 64 * 1024;
    QVERIFY(testenv::writeFile(home + "/.npm/blob", QByteArray(4 * unit, 'n')));
    QVERIFY(testenv::writeFile(home + "/.cache/a/blob", QByteArray(9 * unit, 'c')));
    QVERIFY(testenv::writeFile(home + "/.nvm/blob", QByteArray(1 * unit, 'v')));
    QVERIFY(testenv::writeFile(home + "/.gradle/blob", QByteArray(2 * unit, 'g')));
    QVERIFY(testenv::writeFile(home + "/.Trash/huge", QByteArray(20 * unit, 't')));
    QVERIFY(testenv::writeFile(home + "/.zshrc", QByteArray(30 * unit, 'z')));
    HomeGuard guard(home);
    Run run;
    QVERIFY(scan(this, &run));
    const SystemDataItem *hidden = run.row("hidden");
    QVERIFY(hidden);
    QCOMPARE(hidden->detail, QStringLiteral(".cache, .npm, .gradle"));
    // The row's totals still include .nvm: only the detail text stops at three names.
    QCOMPARE(hidden->files, 4);
    QCOMPARE(hidden->bytes, allocated(home + "/.npm/blob") + allocated(home + "/.cache/a/blob")
                                + allocated(home + "/.nvm/blob") + allocated(home + "/.gradle/blob"));
}

// A hidden file alone adds neither bytes nor a name, since the row is about hidden folders.
void TestSystemDataScanner::homeWithoutHiddenFoldersHasNoDetail()
{
    const QString home = freshFolder(QStringLiteral("home"));
    QVERIFY(testenv::writeFile(home + "/.profile", "x"));
    HomeGuard guard(home);
    Run run;
    QVERIFY(scan(this, &run));
    QCOMPARE(run.row("hidden")->detail, QString());
    QCOMPARE(run.row("hidden")->bytes, 0);
}

// Puts one file into each of the eight skipped folders and one into Preferences. The sizes differ,
// 8192 against 12000 bytes, and the file count of 1 would give away a skipped folder that slipped
// in.
void TestSystemDataScanner::libraryLeavesOutItsSkipList()
{
    const QString home = freshFolder(QStringLiteral("home"));
    for (const char *skipped : {"Caches", "Application Support", "Containers", "Group Containers", "Messages",
                                "Developer", "Mobile Documents", "CloudStorage"})
        QVERIFY(testenv::writeFile(home + "/Library/" + skipped + "/data", QByteArray(8192, 's')));
    QVERIFY(testenv::writeFile(home + "/Library/Preferences/app.plist", QByteArray(12000, 'p')));
    HomeGuard guard(home);
    Run run;
    QVERIFY(scan(this, &run));
    QCOMPARE(run.row("library")->bytes, allocated(home + "/Library/Preferences/app.plist"));
    QCOMPARE(run.row("library")->files, 1);
    // Three of the skipped folders' files turn up in the app data row, so they are left out of one
    // row and not lost.
    QCOMPARE(run.row("appdata")->files, 3);
    QCOMPARE(run.row("messages")->files, 0);
}

// Backups, the Docker disk image and Mail's attachments lie inside the app data folders; each counts in its own row.
void TestSystemDataScanner::eachByteCountsInOneRow()
{
    const QString home = freshFolder(QStringLiteral("home"));
    const QStringList files = {"/Library/Application Support/MobileSync/Backup/device/Manifest.db",
                               "/Library/Containers/com.docker.docker/Data/vms/0/Docker.raw",
                               "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads/photo.jpg",
                               "/Library/Containers/com.example.app/Data/state.db"};
    qint64 total = 0;
    for (const QString &file : files) {
        QVERIFY(testenv::writeFile(home + file, QByteArray(9000, 'd')));
        total += allocated(home + file);
    }
    HomeGuard guard(home);
    Run run;
    QVERIFY(scan(this, &run));
    QCOMPARE(run.row("backups")->files, 1);
    QCOMPARE(run.row("docker")->files, 1);
    QCOMPARE(run.row("mail")->files, 1);
    QCOMPARE(run.row("appdata")->files, 1);
    // The last file is the one in the list with no row of its own, so it alone remains for app
    // data.
    QCOMPARE(run.row("appdata")->bytes, allocated(home + files.last()));
    // Adds up the rows that lie in the fixture home or name no path; other rows measure the real
    // machine and would make the sum vary. If app data also counted the disk image, the sum would
    // hold five files' space instead of four.
    qint64 sum = 0;
    for (const SystemDataItem &item : std::as_const(run.items)) {
        if (item.paths.isEmpty() || item.paths.first().startsWith(home))
            sum += item.bytes;
    }
    QCOMPARE(sum, total);
}

void TestSystemDataScanner::countsSnapshotsAndDevices()
{
    const QString home = freshFolder(QStringLiteral("home"));
    const QString devices = home + "/Library/Developer/CoreSimulator/Devices";
    QVERIFY(testenv::writeFile(devices + "/AAAA/data/x", QByteArray(4096, 'x')));
    // An empty folder still counts as a device, although it adds no file.
    QVERIFY(QDir().mkpath(devices + "/BBBB"));
    QVERIFY(testenv::writeFile(devices + "/device_set.plist", "p"));
    // Neither the link nor the plist beside it may count as a device, which leaves AAAA and BBBB.
    QVERIFY(QFile::link(devices + "/BBBB", devices + "/CCCC"));
    const QString tools = freshFolder(QStringLiteral("tools"));
    QVERIFY(testenv::writeScript(tools + "/tmutil", "printf 'Snapshots for disk /:\\ncom.apple.TimeMachine.2026-12-18\\n'\n"));
    HomeGuard homeGuard(home);
    ToolGuard toolGuard(tools);
    Run run;
    QVERIFY(scan(this, &run));
    const SystemDataItem *snapshots = run.row("snapshots");
    QCOMPARE(snapshots->count, 1);
    QCOMPARE(snapshots->detail, QStringLiteral("1 snapshot"));
    QCOMPARE(snapshots->bytes, 0);
    const SystemDataItem *simulators = run.row("simulators");
    QCOMPARE(simulators->detail, QStringLiteral("2 devices"));
    // The number of devices appears only in the detail text; -1 is what count holds for a row
    // without one.
    QCOMPARE(simulators->count, -1);
    // The three are x, the plist and the link itself, which is counted but not followed.
    QCOMPARE(simulators->files, 3);
}

// With an empty home and no tools, absent folders must read as zero and not as blocked. Rows that
// count things say so with a 0, while backups has no detail and a count of -1.
void TestSystemDataScanner::machineWithoutXcode()
{
    const QString home = freshFolder(QStringLiteral("home"));
    const QString tools = freshFolder(QStringLiteral("tools")); // no tmutil in it
    HomeGuard homeGuard(home);
    ToolGuard toolGuard(tools);
    Run run;
    QVERIFY(scan(this, &run));
    for (const char *id : {"devicesupport", "simulators", "archives"}) {
        QCOMPARE(run.row(id)->bytes, 0);
        QVERIFY(!run.row(id)->blocked);
    }
    QCOMPARE(run.row("simulators")->detail, QStringLiteral("0 devices"));
    QCOMPARE(run.row("snapshots")->count, 0);
    QCOMPARE(run.row("snapshots")->detail, QStringLiteral("0 snapshots"));
    QCOMPARE(run.row("backups")->detail, QString());
    QCOMPARE(run.row("backups")->count, -1);
}

void TestSystemDataScanner::unreadableFolderBlocksItsRow()
{
    if (testenv::isRoot())
        QSKIP("root can list any folder");
    const QString home = freshFolder(QStringLiteral("home"));
    const QString mail = home + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads";
    QVERIFY(testenv::writeFile(mail + "/attachment.pdf", QByteArray(8192, 'a')));
    QVERIFY(QFile::setPermissions(mail, QFileDevice::Permissions()));
    HomeGuard guard(home);
    Run run;
    const bool finished = scan(this, &run);
    // The permissions come back before any check can leave the function, since a closed folder
    // would hinder later removal of the fixture. That is why the result of scan() is kept in a
    // variable first.
    QFile::setPermissions(mail, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(finished);
    const SystemDataItem *row = run.row("mail");
    QVERIFY(row->blocked);
    QCOMPARE(row->bytes, 0);
    // The blocked flag has to arrive with the row's own signal too, not just in the final list.
    // Index 9 is the mail row's place in the scan order.
    bool reported = false;
    for (const Event &event : std::as_const(run.events))
        reported = reported || (event.kind == 'm' && event.index == 9 && event.blocked);
    QVERIFY(reported);
    QVERIFY(!run.row("backups")->blocked);
    // The containers row reaches the same folder from above: the closed folder inside counts as empty there.
    QVERIFY(!run.row("appdata")->blocked);
}

void TestSystemDataScanner::startWhileRunningIsIgnored()
{
    // The snapshot list takes a second, so the run is surely under way when start() is called again.
    const QString home = freshFolder(QStringLiteral("home"));
    const QString tools = freshFolder(QStringLiteral("tools"));
    QVERIFY(testenv::writeScript(tools + "/tmutil", "sleep 1\n"));
    HomeGuard homeGuard(home);
    ToolGuard toolGuard(tools);
    SystemDataScanner scanner;
    Run run;
    connectRun(&scanner, this, &run);
    scanner.start();
    QVERIFY(scanner.isRunning());
    scanner.start();
    QTRY_COMPARE_WITH_TIMEOUT(run.finishedCount, 1, 60000);
    // The finished signal may be received a little before the scanner stops reporting itself as
    // running, so this is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(!scanner.isRunning(), 10000);
    // Leaves time for a second finished signal, which a queued or parallel run would send.
    QTest::qWait(200);
    QCOMPARE(run.finishedCount, 1);
    int measured = 0;
    for (const Event &event : std::as_const(run.events))
        measured += event.kind == 'm' ? 1 : 0;
    // A second run would have doubled this to 36.
    QCOMPARE(measured, 18);
}

DV_TEST_MAIN(TestSystemDataScanner)
#include "tst_systemdatascanner.moc"
