// The Space Map finder on fixture home folders: the threshold on allocated bytes, the folders it never enters, the
// cap of 500, the file kinds, the running list of the eight largest, and its life cycle (a second start, the
// destructor during a walk).

#include "core/fs.h"
#include "core/largefilefinder.h"

#include "support/testenv.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using testenv::freshFolder;
using testenv::HomeGuard;

// Gives -1 when fs::stat fails. An equality check against a real size then fails, and
// initTestCase() skips, but a "less than" check would pass, so the file must be known to exist
// before such a check.
qint64 allocated(const QString &path)
{
    fs::Entry entry;
    return fs::stat(path, &entry) ? entry.allocated : -1;
}

// Writes real bytes, so the file system has blocks to allocate, unlike writeSparse(). The content
// is built in memory and its length goes through int, so it must stay below 2 GiB. Callers pass
// nested paths without creating the folders first and rely on testenv::writeFile() for that.
bool writeBytes(const QString &path, qint64 length)
{
    return testenv::writeFile(path, QByteArray(int(length), 'x'));
}

// A file of `length` bytes of which none is written: its allocated size stays near zero.
bool writeSparse(const QString &path, qint64 length)
{
    if (!testenv::writeFile(path))
        return false;
    QFile file(path);
    return file.resize(length);
}

// The defaults stand for a walk that never reported: a time-out leaves cancelled true and
// finishedCount 0, so a test that checks only one of the two still fails.
struct Outcome
{
    QList<LargeFile> files;
    bool cancelled = true;
    int finishedCount = 0; // 0: no finished within the time-out
};

// Runs one walk of the current home folder and waits for its finished signal.
Outcome walk(qint64 thresholdBytes, const QList<QString> &exclusions = {})
{
    Outcome outcome;
    LargeFileFinder finder;
    QEventLoop loop;
    // The loop is the context object, so the connection ends with it. Locals die in reverse order,
    // the loop before the finder, so a finished signal sent while the finder is destroyed after a
    // time-out cannot reach a dead loop.
    QObject::connect(&finder, &LargeFileFinder::finished, &loop, [&](const QList<LargeFile> &files, bool cancelled) {
        outcome.files = files;
        outcome.cancelled = cancelled;
        ++outcome.finishedCount;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    // The signal has to arrive inside exec(): a quit() made before exec() has no effect, and the
    // call would then sit until the two-minute timer fires.
    finder.start(thresholdBytes, exclusions);
    loop.exec();
    return outcome;
}

// Sorted by path, so a comparison says which files were found and nothing about the finder's own
// order; tests check that order separately. The sort is case-sensitive: ".big.iso" comes before
// "Media", and "exact.bin" after "Work".
QStringList pathsOf(const QList<LargeFile> &files)
{
    QStringList paths;
    for (const LargeFile &file : files)
        paths.append(file.path);
    paths.sort();
    return paths;
}

LargeFile sized(const QString &name, qint64 size)
{
    LargeFile file;
    file.name = name;
    file.size = size;
    return file;
}

} // namespace

// Tests that walk build their own home folder and keep a HomeGuard on it until the walk is over,
// because start() is given no folder to search. Sizes are multiples of m_block, so the
// expectations do not depend on one block size.
class TestLargeFileFinder : public QObject
{
    Q_OBJECT

private:
    qint64 m_block = 0; // allocated bytes of a one-byte file on the sandbox's file system

private slots:
    // Runs once before the tests. A skip here skips them all, since with a block size of zero or
    // less every threshold derived from it would be meaningless.
    void initTestCase()
    {
        const QString probe = freshFolder(QStringLiteral("probe")) + QStringLiteral("/one");
        QVERIFY(writeBytes(probe, 1));
        m_block = allocated(probe);
        if (m_block <= 0)
            QSKIP("the file system of the sandbox allocates no blocks for small files");
    }

    void walkRules()
    {
        const QString home = freshFolder(QStringLiteral("home"));
        HomeGuard guard(home);
        // With a block of 4096 bytes the threshold is 16384: exact.bin has just that and must be
        // found, below.bin has 12288 and must not. Whole multiples of the block keep length and
        // allocated size equal, which the check on exact.bin confirms before the walk relies on
        // it.
        const qint64 threshold = 4 * m_block;
        const auto put = [&](const QString &relative, qint64 length) {
            return writeBytes(home + QLatin1Char('/') + relative, length);
        };
        QVERIFY(put(QStringLiteral("exact.bin"), threshold));
        QCOMPARE(allocated(home + QStringLiteral("/exact.bin")), threshold);
        QVERIFY(put(QStringLiteral("below.bin"), threshold - m_block));
        // Its length is far above the threshold and its allocated size below it, so it would be
        // listed if the finder went by length. The next check makes sure the file system really
        // left the hole unallocated.
        QVERIFY(writeSparse(home + QStringLiteral("/sparse.img"), 100 * threshold));
        QVERIFY(allocated(home + QStringLiteral("/sparse.img")) < threshold);
        QVERIFY(put(QStringLiteral(".big.iso"), 2 * threshold));
        QVERIFY(put(QStringLiteral("Media/Movie.MP4"), 5 * threshold));
        QVERIFY(put(QStringLiteral("Media/keep.mov"), 3 * threshold));
        // From here on the files are three times the threshold, so size cannot explain a missing
        // one. The cache, cloud and node_modules folders are not in the exclusions passed below;
        // the finder must leave them out by itself.
        QVERIFY(put(QStringLiteral(".cache/huge.iso"), 3 * threshold));
        QVERIFY(put(QStringLiteral("Library/Mobile Documents/com~apple~CloudDocs/doc.pdf"), 3 * threshold));
        QVERIFY(put(QStringLiteral("Library/CloudStorage/Drive/video.mp4"), 3 * threshold));
        QVERIFY(put(QStringLiteral("Code/app/node_modules/pkg/blob.bin"), 3 * threshold));
        QVERIFY(put(QStringLiteral("Work/private/secret.zip"), 3 * threshold));
        QVERIFY(put(QStringLiteral("Work/public/notes.zip"), 3 * threshold));
        // The link points to the largest file; if links were followed or listed, link.mp4 would
        // turn up as an extra path.
        QVERIFY(QFile::link(home + QStringLiteral("/Media/Movie.MP4"), home + QStringLiteral("/Media/link.mp4")));

        // One exclusion is a path below the home folder, the other a bare name that has to match
        // Media/keep.mov at depth. Work/public is expected, which shows that excluding
        // Work/private leaves its sibling alone.
        const Outcome outcome =
            walk(threshold, {QStringLiteral("~/Work/private"), QStringLiteral("keep.mov")});
        QCOMPARE(outcome.finishedCount, 1);
        QVERIFY(!outcome.cancelled);
        const QStringList expected = {home + QStringLiteral("/.big.iso"), home + QStringLiteral("/Media/Movie.MP4"),
                                      home + QStringLiteral("/Work/public/notes.zip"),
                                      home + QStringLiteral("/exact.bin")};
        QCOMPARE(pathsOf(outcome.files), expected);

        for (const LargeFile &file : outcome.files) {
            QCOMPARE(file.size, allocated(file.path));
            QCOMPARE(file.name, QFileInfo(file.path).fileName());
            QCOMPARE(file.folder, QDir::toNativeSeparators(QFileInfo(file.path).absolutePath()));
            QCOMPARE(file.kind, LargeFileFinder::kindFor(file.name));
        }
        // Movie.MP4 is the only file of five times the threshold, so the first place is free of
        // ties.
        QCOMPARE(outcome.files.first().path, home + QStringLiteral("/Media/Movie.MP4"));
        QCOMPARE(outcome.files.first().kind, QStringLiteral("Video"));
        const auto hidden = std::find_if(outcome.files.begin(), outcome.files.end(),
                                         [](const LargeFile &f) { return f.name == QLatin1String(".big.iso"); });
        // The iterator is valid here: the path comparison above has already ended the test if
        // .big.iso was missing.
        QCOMPARE(hidden->kind, QStringLiteral("Disk image"));
    }

    void emptyHomeFindsNothing()
    {
        const QString home = freshFolder(QStringLiteral("empty"));
        HomeGuard guard(home);
        QVERIFY(writeBytes(home + QStringLiteral("/small.txt"), 10));
        const Outcome outcome = walk(4 * m_block);
        QCOMPARE(outcome.finishedCount, 1);
        QVERIFY(!outcome.cancelled);
        QVERIFY(outcome.files.isEmpty());
    }

    // The two files have crossed times, one read later and one written later. A finder that looked
    // only at the access time, or only at the modification time, would report the older value for
    // one of them.
    void lastOpenedIsTheLaterTime()
    {
        const QString home = freshFolder(QStringLiteral("times"));
        HomeGuard guard(home);
        const QString readLater = home + QStringLiteral("/read-later.bin");
        const QString writtenLater = home + QStringLiteral("/written-later.bin");
        QVERIFY(writeBytes(readLater, m_block));
        QVERIFY(writeBytes(writtenLater, m_block));
        const QDateTime older = QDateTime::fromSecsSinceEpoch(1600000000);
        const QDateTime newer = QDateTime::fromSecsSinceEpoch(1700000000);
        // ReadWrite keeps the content. WriteOnly would truncate the file, and without its block it
        // would fall below the threshold.
        const auto setTimes = [](const QString &path, const QDateTime &modified, const QDateTime &accessed) {
            QFile file(path);
            return file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime) &&
                   file.setFileTime(accessed, QFileDevice::FileAccessTime);
        };
        QVERIFY(setTimes(readLater, older, newer));
        QVERIFY(setTimes(writtenLater, newer, older));

        const Outcome outcome = walk(m_block);
        QCOMPARE(outcome.files.size(), 2);
        for (const LargeFile &file : outcome.files)
            QCOMPARE(file.lastOpened, newer);
    }

    void keepsTheLargest500InOrder()
    {
        const QString home = freshFolder(QStringLiteral("many"));
        HomeGuard guard(home);
        QList<qint64> sizes;
        for (int i = 0; i < 600; ++i) {
            const QString path = home + QStringLiteral("/d%1/f%2.bin").arg(i % 7).arg(i);
            // The sizes run through 1 to 10 blocks, 60 files each: i = 0, 1, 2 give 1, 8, 5. The
            // largest 500 are the 480 files of 3 to 10 blocks and 20 of the 60 with 2 blocks. The
            // cut falls among equal sizes, so the test compares sizes and not paths.
            QVERIFY(writeBytes(path, (1 + (i * 7) % 10) * m_block));
            sizes.append(allocated(path));
        }
        std::sort(sizes.begin(), sizes.end(), std::greater<>());
        sizes.resize(500);

        const Outcome outcome = walk(m_block);
        QVERIFY(!outcome.cancelled);
        QCOMPARE(outcome.files.size(), 500);
        QList<qint64> found;
        for (const LargeFile &file : outcome.files)
            found.append(file.size);
        QCOMPARE(found, sizes);
        QCOMPARE(pathsOf(outcome.files).removeDuplicates(), 0);
    }

    // A name without a known suffix falls back to "File", whether it has no dot, ends in one or
    // only begins with one. A leading dot does not hide a real suffix, as .big.iso shows.
    void kindFor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("upper-case suffix") << "Movie.MP4" << "Video";
        QTest::newRow("last suffix counts") << "backup.tar.gz" << "Archive";
        QTest::newRow("no suffix") << "README" << "File";
        QTest::newRow("unknown suffix") << "data.xyz" << "File";
        QTest::newRow("hidden file") << ".big.iso" << "Disk image";
        QTest::newRow("hidden name only") << ".bashrc" << "File";
        QTest::newRow("trailing dot") << "name." << "File";
        QTest::newRow("disk image") << "disk.qcow2" << "Disk image";
        QTest::newRow("partial download") << "big.crdownload" << "Partial download";
        QTest::newRow("installer") << "Setup.pkg" << "Installer";
        QTest::newRow("audio") << "song.flac" << "Audio";
        QTest::newRow("image") << "photo.HEIC" << "Image";
        QTest::newRow("document") << "table.parquet" << "Document";
        QTest::newRow("backup") << "old.tm" << "Backup";
        QTest::newRow("tmp is a partial download") << "x.tmp" << "Partial download";
    }

    void kindFor()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QCOMPARE(LargeFileFinder::kindFor(name), kind);
    }

    void keepLargest_data()
    {
        // Files arrive in order as "label:size"; the list shows the labels afterwards, largest first.
        QTest::addColumn<QStringList>("arrivals");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("equal sizes keep their order") << QStringList{"a:5", "b:7", "c:5"}
                                                      << QStringList{"b", "a", "c"};
        QTest::newRow("smaller goes after") << QStringList{"a:5", "b:3"} << QStringList{"a", "b"};
        QTest::newRow("larger goes first") << QStringList{"a:3", "b:9"} << QStringList{"b", "a"};
        // Fills the list to its limit, so the ninth arrival decides who leaves. In the first such
        // row i:4 ties with g:4, goes after it and pushes out h:3; i:3 would go after h:3 and so
        // drops out itself.
        const QStringList eight = {"a:10", "b:9", "c:8", "d:7", "e:6", "f:5", "g:4", "h:3"};
        QTest::newRow("ninth larger pushes the smallest out")
            << (eight + QStringList{"i:4"}) << QStringList{"a", "b", "c", "d", "e", "f", "g", "i"};
        QTest::newRow("ninth equal to the eighth is dropped")
            << (eight + QStringList{"i:3"}) << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
        QTest::newRow("ninth smaller is dropped")
            << (eight + QStringList{"i:1"}) << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
        QTest::newRow("ninth largest of all")
            << (eight + QStringList{"i:11"}) << QStringList{"i", "a", "b", "c", "d", "e", "f", "g"};
    }

    void keepLargest()
    {
        QFETCH(QStringList, arrivals);
        QFETCH(QStringList, expected);
        QList<LargeFile> largest;
        // The list is updated in place, one arrival at a time, and must be in order without any
        // sorting here. "a:5" becomes name "a" and size 5.
        for (const QString &arrival : arrivals)
            LargeFileFinder::keepLargest(&largest, sized(arrival.section(':', 0, 0), arrival.section(':', 1).toLongLong()));
        QStringList labels;
        for (const LargeFile &file : largest)
            labels.append(file.name);
        QCOMPARE(labels, expected);
    }

    void secondStartIsIgnored()
    {
        const QString home = freshFolder(QStringLiteral("twice"));
        HomeGuard guard(home);
        QVERIFY(writeBytes(home + QStringLiteral("/a.bin"), m_block));
        LargeFileFinder finder;
        int finishedCount = 0;
        connect(&finder, &LargeFileFinder::finished, this, [&] { ++finishedCount; });
        {
            // Holds back the first walk until both starts are made. Without it the walk could end
            // before the second start, which would then be a new run and rightly finish a second
            // time.
            testenv::PoolBlocker blocker;
            QVERIFY(blocker.ok());
            finder.start(m_block, {});
            QVERIFY(finder.isRunning());
            finder.start(m_block, {});
            blocker.release();
        }
        QTRY_COMPARE_WITH_TIMEOUT(finishedCount, 1, 60000);
        QTRY_VERIFY(!finder.isRunning());
        // The wait for a count of 1 succeeds at the first signal, so it cannot notice a second
        // one. This pause keeps events running so that a late signal is counted before the last
        // check.
        QTest::qWait(300);
        QCOMPARE(finishedCount, 1);
    }

    void destructorCancelsAndWaits()
    {
        const QString home = freshFolder(QStringLiteral("destroyed"));
        HomeGuard guard(home);
        QVERIFY(writeBytes(home + QStringLiteral("/a.bin"), m_block));
        bool finishedSeen = false;
        bool cancelledSeen = false;
        testenv::PoolBlocker blocker;
        QVERIFY(blocker.ok());
        auto *finder = new LargeFileFinder;
        // A direct connection runs the lambda at the moment of the emit. A queued call would be
        // addressed to the finder itself and be discarded with it, leaving both flags false.
        connect(
            finder, &LargeFileFinder::finished, finder,
            [&](const QList<LargeFile> &files, bool cancelled) {
                finishedSeen = true;
                cancelledSeen = cancelled && files.isEmpty();
            },
            Qt::DirectConnection);
        finder->start(m_block, {});
        QVERIFY(finder->isRunning());
        // The task is still queued behind the blocked pool: the destructor must raise the flag and wait for it.
        delete finder;
        QVERIFY(finishedSeen);
        QVERIFY(cancelledSeen);
    }
};

DV_TEST_MAIN(TestLargeFileFinder)
#include "tst_largefilefinder.moc"
