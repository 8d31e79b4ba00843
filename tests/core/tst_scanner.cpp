/*
 * Runs real scans, and in one test a cleanup, against a small tree of files built under the test
 * home, then compares the items, counts and signals with what was written there. The tree is
 * created once and shared by the tests, so a test that alters it, the environment or a permission
 * puts things back before its final comparisons. Scans run on another thread: most tests wait for
 * the finished signal through a spy, while the signal-order and cancelling tests hook in with
 * direct connections that run inside the emission itself. Small lookup helpers pick a category or
 * an item out of the results.
 */
#include "core/cleaner.h"
#include "core/fs.h"
#include "core/platform.h"
#include "core/scanner.h"
#include "support/testenv.h"

#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records every signal of a scan in the order it was emitted (on the pool thread).
class Recorder
{
public:
    // The connections are direct because the scanner object lives in the test's thread: a queued
    // delivery would run there later, and the list would no longer show what happened at the
    // moment of emission. Slots run in connection order, so a Recorder built before a test's own
    // connection notes an event before that test reacts to it.
    explicit Recorder(Scanner *scanner)
    {
        QObject::connect(scanner, &Scanner::started, scanner, [this](const QList<CategoryDef> &defs) {
            add(QStringLiteral("started %1").arg(defs.size()));
        }, Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::categoryStarted, scanner, [this](int index) {
            add(QStringLiteral("category %1").arg(index));
        }, Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::progress, scanner,
                         [this](qlonglong bytes, qlonglong files, const QString &path) {
                             // The event text and its figures are appended under one lock, so a
                             // reader can't see one list longer than the other by a half-finished
                             // progress signal.
                             QMutexLocker lock(&m_mutex);
                             m_events << (path.isEmpty() ? QStringLiteral("closing") : QStringLiteral("progress"));
                             // Figures are stored for every progress signal, not just the closing
                             // ones, to keep this list in step with m_events by index.
                             m_closing << qMakePair(bytes, files);
                         }, Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::categoryFinished, scanner,
                         [this](int index, const CategoryResult &) { add(QStringLiteral("done %1").arg(index)); },
                         Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::finished, scanner,
                         [this](const QList<CategoryResult> &results, bool cancelled) {
                             // Results and the final event are stored under the same lock. This
                             // handler adds nothing to m_closing, so from here on m_events is one
                             // entry longer; that does no harm, as closing() looks up figures just
                             // for "closing" entries.
                             QMutexLocker lock(&m_mutex);
                             m_results = results;
                             m_events << QStringLiteral("finished %1 %2").arg(results.size()).arg(cancelled);
                         }, Qt::DirectConnection);
    }

    QStringList events()
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    QList<CategoryResult> results()
    {
        QMutexLocker lock(&m_mutex);
        return m_results;
    }
    // Closing progress figures (empty path), one per finished category.
    QList<QPair<qlonglong, qlonglong>> closing()
    {
        QMutexLocker lock(&m_mutex);
        QList<QPair<qlonglong, qlonglong>> figures;
        // The position of a "closing" event is also the position of its figures. With the events
        // "started 8", "category 0", "progress", "done 0", "closing", the match is at index 4, and
        // m_closing.at(4) holds the pair sent with that signal.
        for (qsizetype i = 0; i < m_events.size(); ++i) {
            if (m_events.at(i) == QLatin1String("closing"))
                figures << m_closingAt(i);
        }
        return figures;
    }

private:
    // Events without figures still append a pair of -1 values, which act as padding and keep the
    // indexes of the two lists equal.
    void add(const QString &event)
    {
        QMutexLocker lock(&m_mutex);
        m_events << event;
        m_closing << qMakePair(qlonglong(-1), qlonglong(-1));
    }
    // Takes no lock: closing() already holds m_mutex, and locking a QMutex a second time from the
    // same thread would deadlock.
    QPair<qlonglong, qlonglong> m_closingAt(qsizetype i) const { return m_closing.at(i); }

    // Guards the three lists below, which are filled from the scanning thread and read from the
    // test's thread.
    QMutex m_mutex;
    QStringList m_events;
    QList<QPair<qlonglong, qlonglong>> m_closing;
    QList<CategoryResult> m_results;
};

// Expected sizes are read from the file system instead of taken from the written length, since
// space is handed out in blocks. With 4 KiB blocks a 1000-byte file takes 4096 bytes. A failed
// stat gives -1, which can't match the size of an offered item.
qint64 allocated(const QString &path)
{
    fs::Entry entry;
    return fs::stat(path, &entry) ? entry.allocated : -1;
}

// The result of the category `id`; an empty id when the scan has none.
CategoryResult category(const QList<CategoryResult> &results, const QString &id)
{
    for (const CategoryResult &result : results) {
        if (result.def.id == id)
            return result;
    }
    return {};
}

// Returns the first item with this name, or null. The pointer leads into `result.items`, so the
// result must be a named variable that outlives it, not a temporary passed straight in.
const FoundItem *item(const CategoryResult &result, const QString &name)
{
    for (const FoundItem &found : result.items) {
        if (found.name == name)
            return &found;
    }
    return nullptr;
}

// Sorted, so that comparisons don't depend on the scan's own order. The sort goes by character
// code: capitals come before small letters, which is why "Sub" precedes "app.log" in the expected
// lists.
QStringList itemNames(const CategoryResult &result)
{
    QStringList names;
    for (const FoundItem &found : result.items)
        names << found.name;
    names.sort();
    return names;
}

} // namespace

// Qt Test runs the slots in the order they are declared, after initTestCase(). The expected names
// and counts assume the tree is as initTestCase() left it, so anything a new test adds has to be
// gone when it ends, or later tests will find extra items.
class TestScanner : public QObject
{
    Q_OBJECT

private:
    QString H;
    // Set once at the start and not changed, so a test that redirects TMPDIR can compare
    // QDir::tempPath() with it to prove the variable was restored.
    QString T;

    // Runs one full scan and returns its results; fails the test when it doesn't finish.
    QList<CategoryResult> scan(const QList<QString> &exclusions, bool *cancelled = nullptr)
    {
        Scanner scanner;
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start(exclusions);
        // wait() reports just a signal that arrives during the call. A scan that ended before it
        // began is recognised by the spy already holding an entry. On a real timeout an empty list
        // comes back, in which category() finds nothing.
        if (!finished.wait(60000) && finished.isEmpty())
            return {};
        if (cancelled)
            *cancelled = finished.first().at(1).toBool();
        return finished.first().at(0).value<QList<CategoryResult>>();
    }

    // The check returns from this helper alone: the calling test is marked as failed but goes on
    // with its next line.
    void write(const QString &path, int bytes)
    {
        QVERIFY2(testenv::writeFile(path, QByteArray(bytes, 'x')), qPrintable(path));
    }

private slots:
    void initTestCase()
    {
        H = QDir::homePath();
        T = QDir::tempPath();
        // Comes before the first write on purpose. If the home folder were not the test's own, the
        // fixture would be written into it and the scans would run over it; a failure here ends
        // the setup and Qt Test skips the tests.
        QCOMPARE(H, testenv::home());
        const QString caches = H + QStringLiteral("/Library/Caches");
        write(caches + "/com.example.editor/a.bin", 20000);
        write(caches + "/com.example.editor/sub/b.bin", 5000);
        // Matches the cache folder pattern like the editor's, but is expected to be absent from
        // the results, which shows that the scan holds it back.
        write(caches + "/com.1password.1password/vault.bin", 30000);
        write(caches + "/Google/Chrome/Default/Cache/data_1", 40000);
        write(H + "/Library/Logs/app.log", 20000);
        write(H + "/Library/Logs/Sub/x.log", 1000);
        write(H + "/Library/Logs/Sub/y.log", 1000);
        write(H + "/Downloads/Setup.DMG", 50000);
        write(H + "/Downloads/x.pkg/Contents/Archive.pax", 60000);
        write(H + "/Downloads/x.pkg/Contents/Info.plist", 100);
        // Larger than both installers beside it, so a scan that offered files by size or place
        // instead of by name would show up at once.
        write(H + "/Downloads/notes.txt", 70000);
        write(H + "/.Trash/old.txt", 8000);
        write(T + "/work.tmp", 9000);
        write(T + "/.git/HEAD", 4000);
        write(T + "/.git/objects/ab", 4000);
        write(T + "/empty.txt", 0);
        QVERIFY(QDir().mkpath(H + "/.npm/_cacache")); // a labelled root that is empty
    }

    void fullScanFindsTheFixture()
    {
        const QList<CategoryResult> results = scan({QStringLiteral("**/.git")});
        QCOMPARE(results.size(), 8);
        QStringList ids;
        for (const CategoryResult &result : results)
            ids << result.def.id;
        // The order matters as well as the set: the signal tests refer to categories by their
        // index in this list.
        QCOMPARE(ids, (QStringList{"temp", "appcache", "browser", "logs", "thumbs", "update", "dev", "trash"}));

        // Temporary files: the excluded .git is neither an item nor counted; the empty file is counted only.
        const CategoryResult temp = category(results, "temp");
        QCOMPARE(itemNames(temp), QStringList{"work.tmp"});
        QVERIFY(item(temp, "work.tmp"));
        // work.tmp and empty.txt make 2. Items must have at least one byte, so the empty file
        // raises the count without being offered.
        QCOMPARE(temp.files, 2);
        QCOMPARE(temp.bytes, allocated(T + "/work.tmp"));
        QCOMPARE(item(temp, "work.tmp")->path, T + "/work.tmp");
        QCOMPARE(item(temp, "work.tmp")->files, 1);

        // App caches: one item per cache folder under its label; the guarded folder is left out.
        const CategoryResult appcache = category(results, "appcache");
        QCOMPARE(itemNames(appcache), QStringList{"editor"});
        const FoundItem *editor = item(appcache, "editor");
        QVERIFY(editor);
        QVERIFY(editor->contentsOnly);
        QCOMPARE(editor->path, H + "/Library/Caches/com.example.editor");
        QCOMPARE(editor->files, 2);
        QCOMPARE(editor->bytes, allocated(H + "/Library/Caches/com.example.editor/a.bin") +
                                    allocated(H + "/Library/Caches/com.example.editor/sub/b.bin"));
        QCOMPARE(appcache.files, 2);

        const CategoryResult browser = category(results, "browser");
        QCOMPARE(itemNames(browser), QStringList{"Google Chrome"});
        QVERIFY(item(browser, "Google Chrome"));
        QVERIFY(item(browser, "Google Chrome")->contentsOnly);
        QCOMPARE(browser.bytes, allocated(H + "/Library/Caches/Google/Chrome/Default/Cache/data_1"));

        const CategoryResult logs = category(results, "logs");
        QCOMPARE(itemNames(logs), (QStringList{"Sub", "app.log"}));
        QVERIFY(item(logs, "Sub"));
        QCOMPARE(item(logs, "Sub")->files, 2);
        QVERIFY(!item(logs, "Sub")->contentsOnly);
        // app.log counts as 1 and the folder Sub brings its 2 files, so the category has 3 files
        // in 2 items.
        QCOMPARE(logs.files, 3);
        QCOMPARE(logs.items.first().name, QStringLiteral("app.log")); // largest first

        // Old installers: names matched in any case; an installer bundle folder is measured whole.
        const CategoryResult update = category(results, "update");
        QCOMPARE(itemNames(update), (QStringList{"Setup.DMG", "x.pkg"}));
        QVERIFY(item(update, "x.pkg"));
        QCOMPARE(item(update, "x.pkg")->files, 2);
        QCOMPARE(item(update, "x.pkg")->bytes, allocated(H + "/Downloads/x.pkg/Contents/Archive.pax") +
                                                   allocated(H + "/Downloads/x.pkg/Contents/Info.plist"));
        QCOMPARE(update.items.first().name, QStringLiteral("x.pkg"));
        // Setup.DMG is 1 file and the bundle x.pkg holds 2, which makes 3; notes.txt matches no
        // installer pattern and isn't counted.
        QCOMPARE(update.files, 3);

        const CategoryResult trash = category(results, "trash");
        QCOMPARE(itemNames(trash), QStringList{"old.txt"});
        QCOMPARE(trash.bytes, allocated(H + "/.Trash/old.txt"));

        QVERIFY(category(results, "thumbs").items.isEmpty());
        // The empty cache folder made in initTestCase() still counts as a root of its category,
        // although it yields no item.
        QCOMPARE(category(results, "dev").def.roots.size(), 1);
        QVERIFY(category(results, "dev").items.isEmpty());
        for (const CategoryResult &result : results) {
            QVERIFY(!result.blocked);
            qint64 sum = 0;
            for (const FoundItem &found : result.items) {
                QVERIFY(found.bytes >= 1);
                QVERIFY(found.newestMs > 0);
                QVERIFY(found.owner.isEmpty());
                sum += found.bytes;
            }
            // A category's total has to equal the sum of its items. Files that are counted but not
            // offered may therefore add no bytes.
            QCOMPARE(result.bytes, sum);
        }
    }

    void withoutExclusionsTheGitFolderIsAnItem()
    {
        const CategoryResult temp = category(scan({}), "temp");
        QCOMPARE(itemNames(temp), (QStringList{".git", "work.tmp"}));
        // work.tmp, empty.txt and the two files under .git, HEAD and objects/ab, make 4.
        QCOMPARE(temp.files, 4);
    }

    void excludedLabelledRoot()
    {
        const QList<CategoryResult> results = scan({QStringLiteral("~/Library/Caches/com.example.editor")});
        QVERIFY(category(results, "appcache").items.isEmpty());
        QCOMPARE(category(results, "appcache").files, 0);
    }

    void signalOrderOfAFullScan()
    {
        Scanner scanner;
        Recorder recorder(&scanner);
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start({});
        QVERIFY(finished.wait(60000));
        // Polled instead of checked once, because finished is emitted from the scanning thread and
        // the running state may end slightly after it.
        QTRY_VERIFY(!scanner.isRunning());

        QStringList events = recorder.events();
        // How many plain progress signals arrive depends on the scan, so they are dropped before
        // comparing. The closing ones are kept, as their number and place are fixed.
        events.removeAll(QStringLiteral("progress"));
        QStringList expected{QStringLiteral("started 8")};
        for (int i = 0; i < 8; ++i)
            expected << QStringLiteral("category %1").arg(i) << QStringLiteral("done %1").arg(i)
                     << QStringLiteral("closing");
        expected << QStringLiteral("finished 8 0");
        QCOMPARE(events, expected);

        // The closing figures add up the categories before them.
        const QList<CategoryResult> results = recorder.results();
        const auto closing = recorder.closing();
        QCOMPARE(closing.size(), 8);
        qint64 bytes = 0;
        qint64 files = 0;
        for (int i = 0; i < 8; ++i) {
            // The category is added before the comparison, so closing figure i covers categories 0
            // to i, its own included.
            bytes += results.at(i).bytes;
            files += results.at(i).files;
            QCOMPARE(closing.at(i).first, bytes);
            QCOMPARE(closing.at(i).second, files);
        }
    }

    void cancelBeforeTheFirstCategory()
    {
        Scanner scanner;
        Recorder recorder(&scanner);
        // The direct connection makes cancel() run inside the emission of started, thus before a
        // category can begin. A queued call would reach the scanner at some later point and make
        // the outcome depend on timing.
        connect(&scanner, &Scanner::started, &scanner, [&scanner] { scanner.cancel(); }, Qt::DirectConnection);
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start({});
        QVERIFY(finished.wait(60000));
        QCOMPARE(recorder.events(), (QStringList{"started 8", "finished 0 1"}));
    }

    void cancelDropsTheCategoryInHand()
    {
        Scanner scanner;
        Recorder recorder(&scanner);
        connect(&scanner, &Scanner::categoryStarted, &scanner, [&scanner](int index) {
            if (index == 2)
                scanner.cancel();
        }, Qt::DirectConnection);
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start({});
        QVERIFY(finished.wait(60000));
        QStringList events = recorder.events();
        events.removeAll(QStringLiteral("progress"));
        // Cancelling at index 2 leaves categories 0 and 1 complete. The third has been announced
        // but gets neither "done" nor "closing", and "finished 2 1" means two results with the
        // cancelled flag set.
        QCOMPARE(events, (QStringList{"started 8", "category 0", "done 0", "closing", "category 1", "done 1",
                                      "closing", "category 2", "finished 2 1"}));
    }

    void startDuringAScanChangesNothing()
    {
        Scanner scanner;
        QSemaphore inScan;
        QSemaphore goOn;
        // Holds the scanning thread inside the started signal until goOn is released, so the
        // second start() is certain to fall within a running scan.
        connect(&scanner, &Scanner::started, &scanner, [&] {
            inScan.release();
            goOn.acquire();
        }, Qt::DirectConnection);
        QSignalSpy started(&scanner, &Scanner::started);
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start({});
        QVERIFY(inScan.tryAcquire(1, 60000));
        QVERIFY(scanner.isRunning());
        scanner.start({QStringLiteral("**")}); // would exclude everything
        goOn.release();
        QVERIFY(finished.wait(60000));
        // Gives a wrongly accepted second scan time to emit its signals before they are counted.
        QTest::qWait(200);
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 1);
        const auto results = finished.first().at(0).value<QList<CategoryResult>>();
        // Items in this category prove that the first call's empty exclusion list stayed in force,
        // since "**" would have left none.
        QVERIFY(!category(results, "temp").items.isEmpty());
    }

    void destructorCancelsAndWaits()
    {
        QSemaphore inScan;
        auto *scanner = new Scanner;
        connect(scanner, &Scanner::categoryStarted, scanner, [&inScan](int) { inScan.release(); },
                Qt::DirectConnection);
        scanner->start({});
        // Waits until a category has begun, so the delete below hits a scan that is really under
        // way. The semaphore is a local that outlives the scanner, so the slot may still release
        // it while the destructor waits.
        QVERIFY(inScan.tryAcquire(1, 60000));
        delete scanner; // must neither crash nor leave the task running on a dead object
    }

    // A TMPDIR pointed at the home folder, or above it, must not offer the home as temporary files.
    void tempRootAtOrAboveHomeIsLeftOut_data()
    {
        QTest::addColumn<QString>("tmpdir");
        QTest::newRow("home") << testenv::home();
        QTest::newRow("above home") << testenv::root();
        QTest::newRow("protected") << testenv::home() + "/Library";
    }

    void tempRootAtOrAboveHomeIsLeftOut()
    {
        QFETCH(QString, tmpdir);
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmpdir));
        const QList<CategoryResult> results = scan({});
        // Restored before the first check, because a failing check returns from the function at
        // once and would leave the changed variable to the following tests.
        qputenv("TMPDIR", saved);
        QCOMPARE(QDir::tempPath(), T);
        const CategoryResult temp = category(results, "temp");
        // category() answers an unknown id with an empty result, which would pass the two checks
        // below. Comparing the id first proves that the category was really there and just offered
        // nothing.
        QCOMPARE(temp.def.id, QStringLiteral("temp"));
        QVERIFY(temp.items.isEmpty());
        QCOMPARE(temp.files, 0);
    }

    // A category folder that is a link to the home folder, or to a folder above it, must not offer what lies there.
    void rootLinkedToOrAboveHomeIsLeftOut_data()
    {
        QTest::addColumn<QString>("linkTo");
        QTest::newRow("home") << testenv::home();
        QTest::newRow("above home") << testenv::root();
    }

    void rootLinkedToOrAboveHomeIsLeftOut()
    {
        QFETCH(QString, linkTo);
        const QString trash = H + QStringLiteral("/.Trash");
        QVERIFY(QDir().rename(trash, trash + ".real"));
        QVERIFY(QFile::link(linkTo, trash));
        const CategoryResult result = category(scan({}), "trash");
        // Removing a link deletes the link itself and not the folder it leads to. The real folder
        // then gets its name back before anything is compared.
        QVERIFY(QFile::remove(trash));
        QVERIFY(QDir().rename(trash + ".real", trash));
        QCOMPARE(result.def.id, QStringLiteral("trash"));
        QCOMPARE(itemNames(result), QStringList());
    }

    // In a temporary folder shared by all users only the user's own entries are offered.
    void sharedTempFolderOffersOnlyOwnEntries()
    {
        if (!testenv::isRoot())
            QSKIP("needs root to create an entry owned by another user");
        write(T + "/theirs.tmp", 9000);
        QCOMPARE(::chown(QFile::encodeName(T + "/theirs.tmp").constData(), 65534, 65534), 0);
        // The control case: while the folder has its normal mode, the other user's file is
        // offered. Its absence further down is then due to the mode change alone.
        QVERIFY(itemNames(category(scan({}), "temp")).contains("theirs.tmp"));

        // 01777 is writable for everyone with the sticky bit set, the usual mode of a shared
        // temporary folder.
        QCOMPARE(::chmod(QFile::encodeName(T).constData(), 01777), 0);
        const CategoryResult temp = category(scan({}), "temp");
        const QStringList names = itemNames(temp);
        ::chmod(QFile::encodeName(T).constData(), 0700);
        QFile::remove(T + "/theirs.tmp");
        QCOMPARE(names, (QStringList{".git", "work.tmp"}));
    }

    // The shared temporary folder (/tmp here) is a protected location; a protected folder with the sticky bit stands
    // in for it. The user's own entries are offered, never another user's, a link, or an entry open in an app.
    void protectedSharedTempFolderOffersOwnEntries()
    {
        const QString shared = H + QStringLiteral("/Videos");
        write(shared + "/mine.tmp", 9000);
        write(shared + "/mine-dir/cache.bin", 5000);
        write(shared + "/held.tmp", 7000);
        QVERIFY(QFile::link(shared + "/mine.tmp", shared + "/link.tmp"));
        if (testenv::isRoot()) {
            write(shared + "/theirs.tmp", 9000);
            QCOMPARE(::chown(QFile::encodeName(shared + "/theirs.tmp").constData(), 65534, 65534), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        QProcess holder;
        // Another process keeps the file open while the scan runs, so held.tmp has to stay out of
        // the list although the user owns it.
        QVERIFY(testenv::holdOpen(holder, shared + "/held.tmp"));
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(shared));
        const QList<CategoryResult> results = scan({});
        qputenv("TMPDIR", saved);
        holder.kill();
        holder.waitForFinished();
        QVERIFY(QDir(shared).removeRecursively());
        // The hyphen sorts before the dot, hence "mine-dir" before "mine.tmp". The comparison
        // comes last, after the holder is stopped and the folder deleted, so a mismatch leaves
        // neither behind.
        QCOMPARE(itemNames(category(results, "temp")), (QStringList{"mine-dir", "mine.tmp"}));
    }

    // A volume mounted inside a root is not measured, so it must not become an item.
    void entryOnAnotherVolumeIsLeftOut()
    {
        if (!testenv::isRoot())
            QSKIP("mounting needs root");
        const QString mount = T + QStringLiteral("/mounted");
        QVERIFY(QDir().mkpath(mount));
        if (!testenv::run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=4m", "tmpfs", mount}))
            QSKIP("tmpfs can't be mounted here");
        write(mount + "/big.bin", 100000);
        const QStringList names = itemNames(category(scan({}), "temp"));
        // Unmounted before the folder is removed and the names are compared; otherwise a mismatch
        // would leave the volume mounted inside the folder that later tests scan.
        QVERIFY(testenv::run(QStringLiteral("umount"), {mount}));
        QDir(mount).removeRecursively();
        QCOMPARE(names, (QStringList{".git", "work.tmp"}));
    }

    // Browser and app caches carry the name of their running app; with the app closed they carry none.
    void ownersOfRunningApps_data()
    {
        QTest::addColumn<QByteArray>("processes");
        QTest::addColumn<QString>("chromeOwner");
        QTest::addColumn<QString>("slackOwner");
        // The doubled backslash puts the two characters \n into the script, where the shell's
        // printf turns them into line breaks. The first row thus prints "chrome" and "slack" on
        // separate lines.
        QTest::newRow("running") << QByteArray("chrome\\nslack\\n") << "Google Chrome" << "Slack";
        QTest::newRow("closed") << QByteArray("bash\\n") << "" << "";
    }

    void ownersOfRunningApps()
    {
        QFETCH(QByteArray, processes);
        QFETCH(QString, chromeOwner);
        QFETCH(QString, slackOwner);
        const QString tools = testenv::root() + QStringLiteral("/tools");
        QVERIFY(testenv::writeFile(tools + "/ps", "#!/bin/sh\nprintf '" + processes + "'\n"));
        QVERIFY(QFile::setPermissions(tools + "/ps", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(platform::setToolFolderForTests(tools));
        write(H + "/Library/Caches/Slack/Cache/blob", 7000);
        const QList<CategoryResult> results = scan({});
        platform::setToolFolderForTests(QString());
        QDir(H + "/Library/Caches/Slack").removeRecursively();

        const CategoryResult browser = category(results, "browser");
        const CategoryResult appcache = category(results, "appcache");
        QVERIFY(item(browser, "Google Chrome") && item(appcache, "Slack") && item(appcache, "editor"));
        QCOMPARE(item(browser, "Google Chrome")->owner, chromeOwner);
        QCOMPARE(item(appcache, "Slack")->owner, slackOwner);
        // The editor's cache has no owner in either row, so an owner isn't handed to caches whose
        // app isn't in the process list.
        QCOMPARE(item(appcache, "editor")->owner, QString());
    }

    void blockedRoot()
    {
        if (testenv::isRoot())
            QSKIP("root passes every permission check");
        const QString trash = H + QStringLiteral("/.Trash");
        QVERIFY(QFile::setPermissions(trash, QFileDevice::Permissions()));
        const CategoryResult result = category(scan({}), "trash");
        // Permissions return before the checks, so that a failure doesn't leave later tests with
        // an unreadable folder.
        QFile::setPermissions(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(result.blocked);
        QVERIFY(result.items.isEmpty());
    }

    void installerNamedWithBytesThatAreNotUtf8_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::newRow("delete") << false;
        QTest::newRow("trash") << true;
    }

    // An installer whose name is not valid UTF-8 matches the folder's patterns like any other name: it is offered
    // with its own size, and a cleanup of it removes that file and nothing else.
    void installerNamedWithBytesThatAreNotUtf8()
    {
        QFETCH(bool, trash);
        const QString downloads = H + QStringLiteral("/Downloads");
        // The bytes 0xff and 0xfe can't occur in valid UTF-8. The path is therefore built as raw
        // bytes and the file opened with the system call, which takes them unchanged.
        const QByteArray native = fs::encodePath(downloads) + "/\xff\xfe.DMG";
        // O_EXCL makes the open fail if the file is already there. Both rows use the same name, so
        // the second one depends on the first having removed it.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        const QByteArray data(30000, 'x');
        const bool written = ::write(fd, data.constData(), size_t(data.size())) == data.size();
        ::close(fd);
        // Checked after the close, so a failed write doesn't leave the descriptor open.
        QVERIFY(written);
        const QString name = fs::decodePath("\xff\xfe.DMG");
        const QString path = fs::join(downloads, name);
        // The decoded name must turn back into the same bytes; if it didn't, a scan or cleanup
        // working from this path would address a different file or none.
        QCOMPARE(fs::encodePath(path), native);

        CategoryResult update = category(scan({}), QStringLiteral("update"));
        QCOMPARE(itemNames(update), (QStringList{"Setup.DMG", "x.pkg", name}));
        const FoundItem *found = item(update, name);
        QVERIFY(found);
        QCOMPARE(found->path, path);
        QCOMPARE(found->files, 1);
        QVERIFY(found->bytes >= data.size());
        QCOMPARE(found->bytes, allocated(path));
        // The 3 files of the usual installers plus this one.
        QCOMPARE(update.files, 4);

        // Setup.DMG, notes.txt, x.pkg and the new file make 4 entries, so 3 must remain after the
        // cleanup.
        const qsizetype listedBefore = fs::list(downloads).size();
        update.items = {*found};
        update.bytes = found->bytes;
        Cleaner cleaner;
        QSignalSpy cleaned(&cleaner, &Cleaner::finished);
        cleaner.start({update}, trash, {});
        QVERIFY(cleaned.wait(60000));
        const CleanReport report = cleaned.first().first().value<CleanReport>();
        QVERIFY2(report.openCheckFailure.isEmpty(), qPrintable(report.openCheckFailure));
        QCOMPARE(report.removedFiles, 1);
        QCOMPARE(report.freedBytes, found->bytes);
        struct stat st;
        // Looks up the raw name without following links, so it confirms that the entry itself has
        // left the folder, whether it was deleted or moved to the trash.
        QCOMPARE(::lstat(native.constData(), &st), -1);
        QCOMPARE(fs::list(downloads).size(), listedBefore - 1);
        QStringList left;
        for (const fs::Entry &entry : fs::list(downloads))
            left << entry.name;
        left.sort();
        // The count alone would also fit if a wrong file had been removed, so the names that stay
        // are compared too.
        QCOMPARE(left, (QStringList{"Setup.DMG", "notes.txt", "x.pkg"}));
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the moc file has to be included
// here, after the full class definition.
DV_TEST_MAIN(TestScanner)
#include "tst_scanner.moc"
