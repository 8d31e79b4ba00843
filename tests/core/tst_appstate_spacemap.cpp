// The application model's Space Map requests: a walk with the threshold from the settings, moving chosen files to
// the Trash off the GUI thread (a file held open by another process stays; nothing that would race with a running
// move is accepted), the toast texts, the undo batch and putting it back.

#include "core/appstate.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/removal.h"
#include "core/settings.h"

#include "support/testenv.h"
#include "support/toolguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QStandardPaths>

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testenv::freshFolder;
using testenv::HomeGuard;

// Gives 0 for a path that can't be read, so a missing file adds nothing to a sum. Ask before a
// move: afterwards the old path is gone and the answer would be 0.
qint64 allocated(const QString &path)
{
    fs::Entry entry;
    return fs::stat(path, &entry) ? entry.allocated : 0;
}

// Just above the smallest threshold the settings allow (1 MB): every fixture file is large.
QByteArray content(const QString &name)
{
    // The name comes first so that files of equal padding still differ, and a restored file can be
    // told from its neighbour. "a.mov" gives 5 + 1,100,000 = 1,100,005 bytes, which is over 1 MB
    // whether that is counted as 1,000,000 or 1,048,576.
    return name.toUtf8() + QByteArray(1100 * 1000, 'x');
}

// A fixture home with the given large files, the threshold at 1 MB.
struct Fixture
{
    QString home = freshFolder(QStringLiteral("home"));
    // Members are initialised in the order they are declared, so home must stay above the guard
    // that is built from it.
    HomeGuard guard{home};

    explicit Fixture(const QStringList &names = {})
    {
        // The settings object is shared by the whole process, so each fixture sets the threshold
        // itself instead of relying on what an earlier test left.
        AppSettings::instance()->setLargeFileMB(1);
        for (const QString &name : names)
            testenv::writeFile(path(name), content(name));
    }
    QString path(const QString &name) const { return home + QLatin1Char('/') + name; }
};

// Keeps the order of the list, so a comparison with the result also checks the order in which the
// model holds its files.
QStringList pathsOf(const QList<LargeFile> &files)
{
    QStringList paths;
    for (const LargeFile &file : files)
        paths.append(file.path);
    return paths;
}

// The trash's info record of an item that lies in its "files" folder.
QString infoRecordOf(const QString &pathInTrash)
{
    const QFileInfo info(pathInTrash);
    // cleanPath() folds the ".." as text, without looking at the disk, so the answer is the same
    // after the item has left the Trash: ".../files/a.mov" gives ".../info/a.mov.trashinfo".
    return QDir::cleanPath(info.absolutePath() + QStringLiteral("/../info/") + info.fileName() +
                           QStringLiteral(".trashinfo"));
}

// Returns false if the walk hasn't delivered within 60 seconds. A finder that has stopped is not
// enough to wait for, because a cancelled first walk also stops and leaves largeScanned false.
bool walkAndWait(AppState &state)
{
    state.startLargeScan();
    return QTest::qWaitFor([&] { return !state.largeFinder->isRunning() && state.largeScanned; }, 60000);
}

// The wait works because trashLargeFiles() sets largeTrashBusy before it returns; set later, the
// condition would hold at once. True means only that the move has ended, not that anything was
// moved, so callers look at lastTrashed and the toast.
bool trashAndWait(AppState &state, const QList<QString> &paths)
{
    state.trashLargeFiles(paths);
    return QTest::qWaitFor([&] { return !state.largeTrashBusy; }, 60000);
}

// A fake lsof that reports `path`'s device and inode open under another name, and answers a question about the
// path itself with "not open" (exit 1).
QByteArray lsofReportingUnderAnotherName(const QString &path)
{
    struct stat st;
    // QVERIFY contains a plain return, which a function with a result can't use, so a failure here
    // ends the program instead.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        qFatal("cannot read a fixture file");
    // The output is lsof's field format, one field per line: process, descriptor, type, device in
    // hex, inode, name. A device number of 16777220 is printed as "D0x1000004". The name differs
    // from the path on purpose, so only a comparison of device and inode can find the file. The
    // doubled backslashes leave "\n" for the shell's printf to expand.
    return "case \"$1\" in -t) exit 1;; esac\nprintf 'p1\\nf3\\ntREG\\nD0x" + QByteArray::number(quint64(st.st_dev), 16)
           + "\\ni" + QByteArray::number(quint64(st.st_ino)) + "\\nn/somewhere/else\\n'\n";
}

} // namespace

// Each test builds its Fixture before its AppState, so the model starts with the fixture's home in
// place. Locals are destroyed in reverse order, so the model is also gone before that home is
// given up.
class TestAppStateSpaceMap : public QObject
{
    Q_OBJECT

private slots:
    // One file lies on each side of the 1 MB threshold: big.iso has 1,100,007 bytes and is listed,
    // small.txt has 900,000 and is not.
    void walkTakesTheThresholdFromTheSettings()
    {
        Fixture fixture({QStringLiteral("big.iso")});
        QVERIFY(testenv::writeFile(fixture.path(QStringLiteral("small.txt")), QByteArray(900 * 1000, 's')));
        AppState state;
        // The spy has to be connected before the walk starts, because the first signal is sent
        // inside startLargeScan(). No event loop runs between that call and the first count.
        QSignalSpy changed(&state, &AppState::largeFilesChanged);
        state.startLargeScan();
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(state.largeScanned, 60000);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(pathsOf(state.largeFiles), QStringList{fixture.path(QStringLiteral("big.iso"))});
        QCOMPARE(state.largeFiles.first().kind, QStringLiteral("Disk image"));
    }

    void startDuringAWalkEmitsNothing()
    {
        Fixture fixture({QStringLiteral("a")});
        AppState state;
        QSignalSpy changed(&state, &AppState::largeFilesChanged);
        {
            // While the blocker holds the pool's threads the walk can't finish, so the second
            // start is certain to fall into a running walk.
            testenv::PoolBlocker blocker;
            QVERIFY(blocker.ok());
            state.startLargeScan();
            QCOMPARE(changed.count(), 1);
            state.startLargeScan();
            QCOMPARE(changed.count(), 1);
        }
        // The wait stands outside the inner scope because the walk gets its thread only after the
        // blocker is gone.
        QTRY_VERIFY_WITH_TIMEOUT(state.largeScanned, 60000);
        // Two signals in all, the start and the end of one walk: the refused start has not queued
        // another walk behind the first.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(state.largeFiles.size(), 1);
    }

    void cancelledWalkKeepsWhatWasThere()
    {
        Fixture fixture({QStringLiteral("a")});
        AppState state;
        // The cancel arrives while the walk is still waiting for a thread, so it can't have
        // delivered results by then. The spy is new in each call, and the two signals it waits for
        // are the walk's start and its end.
        const auto cancelledWalk = [&state] {
            QSignalSpy changed(&state, &AppState::largeFilesChanged);
            {
                testenv::PoolBlocker blocker;
                if (!blocker.ok())
                    return false;
                state.startLargeScan();
                state.largeFinder->cancel();
            }
            return QTest::qWaitFor([&] { return changed.count() == 2; }, 60000);
        };
        QVERIFY(cancelledWalk());
        // A cancelled first walk leaves the model as not scanned, which differs from scanned with
        // nothing found.
        QVERIFY(!state.largeScanned);
        QVERIFY(state.largeFiles.isEmpty());

        QVERIFY(walkAndWait(state));
        const QStringList before = pathsOf(state.largeFiles);
        QCOMPARE(before, QStringList{fixture.path(QStringLiteral("a"))});
        // A walk that ran to its end would list this file. That the list stays without it shows
        // that the second, cancelled walk changed nothing.
        QVERIFY(testenv::writeFile(fixture.path(QStringLiteral("b")), content(QStringLiteral("b"))));
        QVERIFY(cancelledWalk());
        QVERIFY(state.largeScanned);
        QCOMPARE(pathsOf(state.largeFiles), before);
    }

    void trashSkipsAFileInUseAndUndoPutsTheRestBack()
    {
        Fixture fixture({QStringLiteral("a.mov"), QStringLiteral("b.zip"), QStringLiteral("c.db"),
                         QStringLiteral("d.iso")});
        const QString a = fixture.path(QStringLiteral("a.mov"));
        const QString b = fixture.path(QStringLiteral("b.zip"));
        const QString c = fixture.path(QStringLiteral("c.db"));
        const QString d = fixture.path(QStringLiteral("d.iso"));
        AppState state;
        QVERIFY(walkAndWait(state));
        QCOMPARE(state.largeFiles.size(), 4);
        // Taken from the listed order instead of written out, so the final comparison also
        // requires the remaining entries to keep their order.
        QStringList expectedLeft = pathsOf(state.largeFiles);
        expectedLeft.removeOne(a);
        expectedLeft.removeOne(b);
        // Measured before the move, since allocated() gives 0 once the files have left these
        // paths.
        const qint64 movedBytes = allocated(a) + allocated(b);

        QProcess holder;
        // Another process has to hold the file, and it must do so until the move has ended, so the
        // holder is killed only after trashAndWait() returns.
        QVERIFY(testenv::holdOpen(holder, c));
        QSignalSpy toast(&state, &AppState::toast);
        QSignalSpy changed(&state, &AppState::largeFilesChanged);
        QSignalSpy volume(&state, &AppState::volumeChanged);
        QVERIFY(trashAndWait(state, {a, b, c}));
        holder.kill();
        holder.waitForFinished();

        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.first().at(0).toString(),
                 QStringLiteral("2 file(s) (%1) moved to the Trash · 1 in use, skipped").arg(fmt::bytes(movedBytes)));
        // The toast's second argument tells whether there is something to undo: true here with two
        // files moved, false below for the toast of the undo itself.
        QCOMPARE(toast.first().at(1).toBool(), true);
        QCOMPARE(changed.count(), 2); // the move's start and its end
        QCOMPARE(volume.count(), 1);
        // c.db stays listed because it stayed on disk, and d.iso because it was not among the
        // files passed.
        QCOMPARE(pathsOf(state.largeFiles), expectedLeft);
        QVERIFY(QFileInfo::exists(c));
        QVERIFY(!QFileInfo::exists(a) && !QFileInfo::exists(b));
        QCOMPARE(state.lastTrashed.size(), 2);
        // The batch holds pairs of original path and path in the Trash, in the order the files
        // were passed.
        QCOMPARE(state.lastTrashed.at(0).first, a);
        QCOMPARE(state.lastTrashed.at(1).first, b);
        // A copy, because the undo empties lastTrashed and the old places in the Trash are checked
        // after it.
        const QList<std::pair<QString, QString>> batch = state.lastTrashed;
        for (const auto &moved : batch) {
            QCOMPARE(testenv::readFile(moved.second), content(QFileInfo(moved.first).fileName()));
            QVERIFY(QFileInfo::exists(infoRecordOf(moved.second)));
        }

        toast.clear();
        volume.clear();
        // Unlike the move, the undo does its work inside the call: the toast, the batch and the
        // files are checked right after it, with no event loop in between.
        state.undoLastTrash();
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.first().at(0).toString(), QStringLiteral("Restored 2 file(s)"));
        QCOMPARE(toast.first().at(1).toBool(), false);
        QCOMPARE(volume.count(), 1);
        QVERIFY(state.lastTrashed.isEmpty());
        QCOMPARE(testenv::readFile(a), content(QStringLiteral("a.mov")));
        QCOMPARE(testenv::readFile(b), content(QStringLiteral("b.zip")));
        for (const auto &moved : batch) {
            QVERIFY(!QFileInfo::exists(moved.second));
            QVERIFY(!QFileInfo::exists(infoRecordOf(moved.second)));
        }
        // The restore starts a new walk, which lists the files again.
        QTRY_VERIFY_WITH_TIMEOUT(!state.largeFinder->isRunning() && state.largeFiles.size() == 4, 60000);
        QVERIFY(pathsOf(state.largeFiles).contains(a) && pathsOf(state.largeFiles).contains(d));
    }

    void aMoveRunsOnThePoolAndRefusesWhatWouldRaceWithIt()
    {
        Fixture fixture({QStringLiteral("a"), QStringLiteral("b")});
        const QString a = fixture.path(QStringLiteral("a"));
        const QString b = fixture.path(QStringLiteral("b"));
        AppState state;
        QVERIFY(walkAndWait(state));
        // Moves b first so that there is a batch to undo. With an empty one, the refusal further
        // down could not be told from an undo that had nothing to put back.
        QVERIFY(trashAndWait(state, {b}));
        QCOMPARE(state.lastTrashed.size(), 1);
        const qint64 aBytes = allocated(a);
        QSignalSpy changed(&state, &AppState::largeFilesChanged);
        QSignalSpy toast(&state, &AppState::toast);
        {
            // With every pool thread taken the move can't have begun: the call returned without doing the work.
            testenv::PoolBlocker blocker;
            QVERIFY(blocker.ok());
            state.trashLargeFiles({a});
            QVERIFY(state.largeTrashBusy);
            // The start of the move is announced inside the call, before any thread has taken up
            // the work.
            QCOMPARE(changed.count(), 1);
            QVERIFY(QFileInfo::exists(a));

            // A second move and a walk are both dropped without a signal or a toast; the counts
            // stay at 1 and 0.
            state.trashLargeFiles({a});
            state.startLargeScan();
            QCOMPARE(changed.count(), 1);
            QCOMPARE(toast.count(), 0);
            // The undo is refused too, but never silently: the user pressed something.
            state.undoLastTrash();
            QCOMPARE(toast.count(), 1);
            QCOMPARE(toast.first().at(0).toString(),
                     QStringLiteral("Can't undo while files are being moved to the Trash"));
            QVERIFY(toast.first().at(2).toBool());
            QCOMPARE(changed.count(), 1);
            QVERIFY(!state.largeFinder->isRunning());
            QVERIFY(!QFileInfo::exists(b)); // the earlier batch stays in the Trash
        }
        QTRY_VERIFY_WITH_TIMEOUT(!state.largeTrashBusy, 60000);
        QCOMPARE(changed.count(), 2);
        // One toast for the refused undo and one for the finished move. The repeated request for a
        // left no third one behind.
        QCOMPARE(toast.count(), 2);
        QCOMPARE(toast.last().at(0).toString(),
                 QStringLiteral("1 file(s) (%1) moved to the Trash").arg(fmt::bytes(aBytes)));
        QVERIFY(!QFileInfo::exists(a));
        // The new batch has replaced the one with b, so the undo below brings back a alone.
        QCOMPARE(state.lastTrashed.size(), 1);
        QCOMPARE(state.lastTrashed.first().first, a);
        QCOMPARE(pathsOf(state.largeFiles), QStringList());

        // Once it has ended, everything is accepted again: the undo, and the walk it starts.
        state.undoLastTrash();
        QVERIFY(QFileInfo::exists(a));
        QTRY_VERIFY_WITH_TIMEOUT(!state.largeFinder->isRunning() && pathsOf(state.largeFiles).contains(a), 60000);
    }

    // Nothing waits between the request and the end of the inner scope, so the file can only be
    // gone if the destructor lets the move finish. No walk comes first either: a path needn't be
    // in largeFiles to be moved.
    void destroyingTheModelWaitsForTheMove()
    {
        Fixture fixture({QStringLiteral("a")});
        const QString a = fixture.path(QStringLiteral("a"));
        {
            AppState state;
            state.trashLargeFiles({a});
        }
        QVERIFY(!QFileInfo::exists(a));
    }

    void toastTexts_data()
    {
        QTest::addColumn<QStringList>("passed");   // names handed to trashLargeFiles; only "a" and "b" exist
        QTest::addColumn<QString>("expected");     // %1: fmt::bytes of the moved files
        QTest::addColumn<bool>("undoable");
        QTest::newRow("one file") << QStringList{"a"} << "1 file(s) (%1) moved to the Trash" << true;
        QTest::newRow("two files") << QStringList{"a", "b"} << "2 file(s) (%1) moved to the Trash" << true;
        // A path that doesn't exist is counted with the files in use, and with nothing moved there
        // is nothing to undo.
        QTest::newRow("nothing moved") << QStringList{"gone"} << "0 file(s) (%1) moved to the Trash · 1 in use, skipped"
                                       << false;
        QTest::newRow("one of two moved") << QStringList{"gone", "b"}
                                          << "1 file(s) (%1) moved to the Trash · 1 in use, skipped" << true;
        // The repeat is dropped before counting: it is neither a second moved file nor a skipped
        // one.
        QTest::newRow("a path given twice moves once") << QStringList{"a", "a"} << "1 file(s) (%1) moved to the Trash"
                                                       << true;
    }

    void toastTexts()
    {
        QFETCH(QStringList, passed);
        QFETCH(QString, expected);
        QFETCH(bool, undoable);
        Fixture fixture({QStringLiteral("a"), QStringLiteral("b")});
        AppState state;
        QVERIFY(walkAndWait(state));
        QStringList paths;
        qint64 bytes = 0;
        for (const QString &name : passed) {
            paths.append(fixture.path(name));
            // mid(0, size - 1) is the list without the path just appended, so a repeat adds no
            // bytes. For "a", "a" the second pass finds a among the earlier paths and the sum
            // stays at one file.
            if (name != QLatin1String("gone") && !paths.mid(0, paths.size() - 1).contains(paths.last()))
                bytes += allocated(paths.last());
        }
        QSignalSpy toast(&state, &AppState::toast);
        QVERIFY(trashAndWait(state, paths));
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.first().at(0).toString(), expected.arg(fmt::bytes(bytes)));
        QCOMPARE(toast.first().at(1).toBool(), undoable);
        // This holds for moved files and for "gone" alike, which the walk had no file to list for.
        for (const QString &path : std::as_const(paths))
            QVERIFY(!pathsOf(state.largeFiles).contains(path));
    }

    // Without lsof nothing is known to be closed: the file stays, and the toast says why.
    void fileWhoseUseCantBeToldStays()
    {
        Fixture fixture({QStringLiteral("a")});
        AppState state;
        QVERIFY(walkAndWait(state));
        // Set up after the walk, and as a named local so that it lasts through the move; a
        // temporary would end with its own statement.
        const testenv::ToolGuard noTools(freshFolder(QStringLiteral("no-tools")));
        QSignalSpy toast(&state, &AppState::toast);
        QVERIFY(trashAndWait(state, {fixture.path(QStringLiteral("a"))}));
        QVERIFY(QFileInfo::exists(fixture.path(QStringLiteral("a"))));
        QVERIFY(state.lastTrashed.isEmpty());
        QCOMPARE(pathsOf(state.largeFiles), QStringList{fixture.path(QStringLiteral("a"))});
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.first().at(0).toString(),
                 QStringLiteral("0 file(s) (%1) moved to the Trash · 1 in use, skipped · Open files could not be "
                                "checked: lsof is missing")
                     .arg(fmt::bytes(0)));
        QCOMPARE(toast.first().at(1).toBool(), false);
    }

    // Each row sets up one reason to keep the file and leaves the other two out, so a row that
    // fails points at the check that was lost.
    void theMoveKeepsWhatEveryRemovalKeeps_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("excluded") << QStringLiteral("excluded");
        QTest::newRow("open under another name") << QStringLiteral("open");
        QTest::newRow("its folder replaced by a link") << QStringLiteral("link");
    }
    // The Space Map's move asks the engine's one guard: a file the user's exclusions keep, one that is open (known by
    // its device and inode), or one whose folder became a link to another place stays where it is.
    void theMoveKeepsWhatEveryRemovalKeeps()
    {
        QFETCH(QString, why);
        Fixture fixture({QStringLiteral("sub/a.iso")});
        const QString file = fixture.path(QStringLiteral("sub/a.iso"));
        AppState state;
        QVERIFY(walkAndWait(state));
        const QString tools = freshFolder(QStringLiteral("tools"));
        // Both scripts answer the question about the path with "not open". Apart from that, the
        // "open" row reports the file's device and inode, and the other rows report nothing and
        // succeed, so there only the exclusion or the link can hold the file back.
        QVERIFY(testenv::writeScript(tools + QStringLiteral("/lsof"),
                                     why == QLatin1String("open") ? lsofReportingUnderAnotherName(file)
                                                                   : "case \"$1\" in -t) exit 1;; esac\nexit 0\n"));
        const testenv::ToolGuard fakeTools(tools);
        const QStringList exclusionsBefore = AppSettings::instance()->exclusions();
        // A failed QVERIFY leaves the function early. The scope guard still puts the exclusions
        // back, which later tests in the same process would otherwise inherit.
        const auto restore = qScopeGuard([&] { AppSettings::instance()->setExclusions(exclusionsBefore); });
        const QString outside = freshFolder(QStringLiteral("outside"));
        // Has the same name as the chosen file, so a move that followed the link would find it and
        // take it.
        QVERIFY(testenv::writeFile(outside + QStringLiteral("/a.iso"), "outside"));
        if (why == QLatin1String("excluded"))
            AppSettings::instance()->setExclusions({QStringLiteral("*.iso")});
        if (why == QLatin1String("link")) {
            // Done after the walk: the model still lists sub/a.iso, but that path now leads to the
            // file in the outside folder.
            QVERIFY(QDir(fixture.home).rename(QStringLiteral("sub"), QStringLiteral("sub.real")));
            QVERIFY(QFile::link(outside, fixture.path(QStringLiteral("sub"))));
        }
        QVERIFY(trashAndWait(state, {file}));
        QVERIFY(state.lastTrashed.isEmpty());
        QCOMPARE(testenv::readFile(outside + QStringLiteral("/a.iso")), QByteArray("outside"));
        const QString real = why == QLatin1String("link") ? fixture.path(QStringLiteral("sub.real/a.iso")) : file;
        // The fixture builds the content from the whole relative name, so the folder is part of
        // the expected bytes.
        QCOMPARE(testenv::readFile(real), content(QStringLiteral("sub/a.iso")));
    }

    // Once the file's folder is resolved, and before it is opened, a folder on its way becomes a link to a folder of
    // the same shape elsewhere: the file of the same name there is not moved, nor is the file chosen.
    void aFolderSwappedOnTheWayAsTheMoveOpensItMovesNothing()
    {
        Fixture fixture({QStringLiteral("way/sub/a.iso")});
        const QString file = fixture.path(QStringLiteral("way/sub/a.iso"));
        AppState state;
        QVERIFY(walkAndWait(state));
        const QString tools = freshFolder(QStringLiteral("tools"));
        QVERIFY(testenv::writeScript(tools + QStringLiteral("/lsof"), "case \"$1\" in -t) exit 1;; esac\nexit 0\n"));
        const testenv::ToolGuard fakeTools(tools);
        const QString elsewhere = freshFolder(QStringLiteral("elsewhere"));
        // The same sub/a.iso exists under the other folder, so after the swap the chosen path
        // still leads to a file, only the wrong one.
        QVERIFY(testenv::writeFile(elsewhere + QStringLiteral("/sub/a.iso"), "elsewhere"));
        const QString way = fixture.path(QStringLiteral("way"));
        // Atomic because the hook is called from the move, which runs on a pool thread, while the
        // test reads the value on its own.
        std::atomic<bool> swapped = false;
        // Acts once, when way/sub has been resolved. The flag becomes true only if both the rename
        // and the link succeed, and the check after the move relies on that: without a swap, the
        // test would prove nothing about one.
        removal::setStepHook([&](removal::Step step, const QString &path) {
            if (step == removal::Step::Resolved && path == way + QStringLiteral("/sub") && !swapped)
                swapped = QDir(fixture.home).rename(QStringLiteral("way"), QStringLiteral("way.real"))
                          && QFile::link(elsewhere, way);
        });
        // The hook refers to locals of this test, so it must be cleared before they go. Declared
        // after them, the guard runs first, also when a check fails.
        const auto clearHook = qScopeGuard([] { removal::setStepHook({}); });
        QVERIFY(trashAndWait(state, {file}));
        QVERIFY(swapped);
        QVERIFY(state.lastTrashed.isEmpty());
        QCOMPARE(testenv::readFile(elsewhere + QStringLiteral("/sub/a.iso")), QByteArray("elsewhere"));
        QCOMPARE(testenv::readFile(fixture.path(QStringLiteral("way.real/sub/a.iso"))),
                 content(QStringLiteral("way/sub/a.iso")));
    }

    // A film whose name is not valid UTF-8 is listed, moved to the Trash and put back under its own bytes.
    void aNameThatIsNotUtf8IsListedMovedAndRestored()
    {
        Fixture fixture;
        // The bytes ff and fe don't occur in valid UTF-8. The path is put together as bytes and
        // opened with the system call, so no conversion to text and back can alter the name.
        const QByteArray native = QFile::encodeName(fixture.home) + "/film \xff\xfe.mp4";
        const QByteArray data = content(QStringLiteral("film"));
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size());
        ::close(fd);
        AppState state;
        QVERIFY(walkAndWait(state));
        const QString path = fs::decodePath(native);
        QCOMPARE(pathsOf(state.largeFiles), QStringList{path});
        // Only the name for display shows a replacement character for each bad byte. The path must
        // keep enough to get the bytes back, or the move and the undo could not find the file.
        QCOMPARE(state.largeFiles.first().name, QStringLiteral("film \uFFFD\uFFFD.mp4"));
        QVERIFY(trashAndWait(state, {path}));
        QCOMPARE(state.lastTrashed.size(), 1);
        struct stat st;
        // lstat() gets the raw bytes, so the checks depend only on the name on disk and not on how
        // Qt would encode it.
        QVERIFY(::lstat(native.constData(), &st) != 0);
        QVERIFY(::lstat(fs::encodePath(state.lastTrashed.first().second).constData(), &st) == 0);
        state.undoLastTrash();
        QVERIFY(::lstat(native.constData(), &st) == 0);
        QCOMPARE(qint64(st.st_size), qint64(data.size()));
    }

    // Only one batch can be undone: after the second move, a stays in the Trash and the undo
    // brings back b alone.
    void secondBatchReplacesTheFirst()
    {
        Fixture fixture({QStringLiteral("a"), QStringLiteral("b")});
        AppState state;
        QVERIFY(trashAndWait(state, {fixture.path(QStringLiteral("a"))}));
        QVERIFY(trashAndWait(state, {fixture.path(QStringLiteral("b"))}));
        QCOMPARE(state.lastTrashed.size(), 1);
        QSignalSpy toast(&state, &AppState::toast);
        state.undoLastTrash();
        QCOMPARE(toast.first().at(0).toString(), QStringLiteral("Restored 1 file(s)"));
        QVERIFY(QFileInfo::exists(fixture.path(QStringLiteral("b"))));
        QVERIFY(!QFileInfo::exists(fixture.path(QStringLiteral("a"))));
        // The undo has started a walk; let it end before the model and the fixture go away.
        QTRY_VERIFY_WITH_TIMEOUT(!state.largeFinder->isRunning(), 60000);
    }

    void undoOfAnEmptyBatchStartsNoWalk()
    {
        Fixture fixture({QStringLiteral("a")});
        AppState state;
        QSignalSpy toast(&state, &AppState::toast);
        QSignalSpy volume(&state, &AppState::volumeChanged);
        QSignalSpy changed(&state, &AppState::largeFilesChanged);
        state.undoLastTrash();
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.first().at(0).toString(), QStringLiteral("Restored 0 file(s)"));
        QCOMPARE(toast.first().at(1).toBool(), false);
        QCOMPARE(volume.count(), 1);
        // A walk sends largeFilesChanged as it starts, inside the call, so a count of 0 here
        // already shows that none was begun.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!state.largeFinder->isRunning());
    }

    void undoNeverReplacesANewFile()
    {
        Fixture fixture({QStringLiteral("a")});
        const QString a = fixture.path(QStringLiteral("a"));
        AppState state;
        QVERIFY(trashAndWait(state, {a}));
        QCOMPARE(state.lastTrashed.size(), 1);
        // Read before the undo, which empties the batch even if it restores nothing.
        const QString inTrash = state.lastTrashed.first().second;
        QVERIFY(testenv::writeFile(a, "new"));
        QSignalSpy toast(&state, &AppState::toast);
        state.undoLastTrash();
        QCOMPARE(toast.first().at(0).toString(), QStringLiteral("Restored 0 file(s)"));
        QCOMPARE(testenv::readFile(a), QByteArray("new"));
        QCOMPARE(testenv::readFile(inTrash), content(QStringLiteral("a")));
        // The batch is given up although its file was not put back. The old file is still in the
        // Trash, but the model no longer offers to undo the move.
        QVERIFY(state.lastTrashed.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included after it.
DV_TEST_MAIN(TestAppStateSpaceMap)
#include "tst_appstate_spacemap.moc"
