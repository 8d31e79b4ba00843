/*
 * Holds the fs layer to what the system itself reports, on real files built below the sandbox
 * root: listing, stat, path encoding and the two walks, measure and visitFiles. The helpers ahead
 * of the class build the trees, stopping the run or returning false when they can't, and read
 * reference figures with lstat. The walks can share their work among pool threads, so several
 * tests run them once on the calling thread alone and once with the pool and expect the same
 * answer. The number of walk threads and the descriptor limit belong to the whole process, and
 * later tests depend on their being set back.
 */
#include "core/fs.h"

#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A fresh, empty folder of this test's own.
QString fixture(const QString &name)
{
    const QString path = testenv::root() + QStringLiteral("/fs/") + name;
    // Leftovers of an earlier run would change the counts, so the folder is emptied first. Asking
    // for the same name again thus discards the earlier fixture, which tests with several rows
    // rely on. The name may contain a slash, as mkpath creates the parents too.
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path))
        qFatal("cannot create fixture %s", qPrintable(path));
    return path;
}

// Describes a link itself, not its target, since that is what the layer's entries are compared
// with. A failure ends the run, so a caller never sees an unfilled struct.
struct stat lstatOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        qFatal("lstat failed for %s", qPrintable(path));
    return st;
}

qint64 allocatedOf(const QString &path)
{
    // st_blocks counts units of 512 bytes whatever the block size of the file system: 8 blocks are
    // 4096 bytes.
    return qint64(lstatOf(path).st_blocks) * 512;
}

qint64 mtimeMsOf(const QString &path)
{
    const struct stat st = lstatOf(path);
    // Whole milliseconds, rounded down: 12 s and 3456789 ns give 12003. The layer's mtimeMs is
    // compared for equality, so both must round the same way.
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// Names the files f0, f1 and so on, which the tests use to address them. Callers pass folders that
// don't exist yet and get them created with the first file; a count of 0 therefore creates no
// folder.
void makeFiles(const QString &dir, int count, const QByteArray &data = QByteArrayLiteral("x"))
{
    for (int i = 0; i < count; ++i) {
        if (!testenv::writeFile(dir + QStringLiteral("/f%1").arg(i), data))
            qFatal("cannot write a fixture file");
    }
}

// The target need not exist, which is how a dangling link is made.
bool symlink(const QString &target, const QString &link)
{
    // The leading :: is needed: without it the name would be found in this namespace first, and
    // the function would call itself.
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// Writes a file whose name is given as raw bytes, which need not be valid UTF-8.
bool writeRawName(const QString &dir, const QByteArray &name, const QByteArray &data)
{
    // The name is joined on as bytes, because a detour through QString and Qt's encoding would not
    // bring invalid UTF-8 back unchanged. It may also lead through a subfolder, such as
    // "bad\x80/inside".
    const QByteArray path = QFile::encodeName(dir) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A write of fewer bytes than asked counts as a failure too.
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    ::close(fd);
    return ok;
}

// Sorted, so that a test can compare with a fixed list without relying on the order in which a
// folder is read.
QStringList names(const QList<fs::Entry> &entries)
{
    QStringList result;
    for (const fs::Entry &e : entries)
        result.append(e.name);
    result.sort();
    return result;
}

QStringList visitedPaths(const QString &root, const fs::SkipDir &skipDir = {})
{
    std::atomic<bool> cancel{false};
    QStringList paths;
    // The callback appends without a lock, which is sound because the walk makes its callbacks on
    // the calling thread; callbacksRunOnTheCallingThreadOnly checks that.
    fs::visitFiles(root, cancel, skipDir, [&](const QString &path, const fs::Entry &) { paths.append(path); });
    paths.sort();
    return paths;
}

// Creates a chain of `depth` folders named `name` below `root` (longer than one path the system takes) with one file
// at the bottom, working relative to open folders. The deepest path is returned through `bottom`.
bool makeDeepTree(const QString &root, const QByteArray &name, int depth, const QByteArray &data)
{
    // fd is the folder reached so far. Each turn opens the child before it closes the parent, so
    // no more than two descriptors are open and no call gets a path longer than one name.
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < depth && fd >= 0; ++i) {
        if (::mkdirat(fd, name.constData(), 0755) != 0) {
            ::close(fd);
            return false;
        }
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        // If the child could not be opened this is -1, which ends the loop and makes the check
        // below it return false.
        fd = next;
    }
    if (fd < 0)
        return false;
    const int file = ::openat(fd, "bottom", O_WRONLY | O_CREAT, 0644);
    ::close(fd);
    if (file < 0)
        return false;
    const bool ok = ::write(file, data.constData(), size_t(data.size())) == data.size();
    ::close(file);
    return ok;
}

// Removes what makeDeepTree made; the sandbox's own clean-up works by full paths, which are too long here.
void removeDeepTree(int parent, const QByteArray &name, int depth)
{
    // Works from the bottom up, since a folder can be removed only when it is empty: the recursion
    // clears what lies below, then this level's own folder goes. With O_NOFOLLOW a link of that
    // name is not entered.
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0)
        return;
    // depth counts this folder and those below it. The file "bottom" exists in the last one; in
    // the others its removal fails and the result is ignored.
    if (depth > 1)
        removeDeepTree(fd, name, depth - 1);
    ::unlinkat(fd, "bottom", 0);
    ::close(fd);
    ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}


// Builds `root`/a/b holding 400 one-byte files and ten subfolders of 100 more, and beside it an outside tree of the
// same shape whose files are large and named "outside...": the tree a swap makes the walk look into.
qint64 makeSwapFixture(const QString &root, const QString &outside)
{
    // The part outside this folder mirrors it from b downwards: once root/a is a link to the
    // outside tree, the path root/a/b/s0 leads to outside/b/s0. A walk that goes by path would
    // then meet files of 50000 bytes where it expects files of one.
    const QString b = root + QStringLiteral("/a/b");
    makeFiles(b, 400);
    for (int i = 0; i < 10; ++i) {
        makeFiles(b + QStringLiteral("/s%1").arg(i), 100);
        for (int k = 0; k < 100; ++k) {
            if (!testenv::writeFile(outside + QStringLiteral("/b/s%1/outside%2").arg(i).arg(k), QByteArray(50000, 'o')))
                qFatal("cannot write a fixture file");
        }
    }
    // 400 files directly in b and 10 * 100 in its subfolders. The outside files are not part of
    // it.
    return 1400;
}

// Replaces `root`/a with a link to `outside`, as someone could while a walk runs.
void swapForLink(const QString &root, const QString &outside)
{
    // The folder is moved within root rather than deleted, so a descriptor opened on it before the
    // swap still reaches the real files, while the old path leads through the link. The swap can
    // be undone by removing the link and renaming back.
    if (!QDir(root).rename(QStringLiteral("a"), QStringLiteral("a-moved")) || !symlink(outside, root + QStringLiteral("/a")))
        qFatal("cannot swap the fixture folder");
}

// A chain of `depth` folders, each also holding a folder "leaf" with one file, so that a depth-first walk has a
// subfolder waiting at every level; `name` is the name of the folders of the chain.
bool makeBranchingTree(const QString &root, const QByteArray &name, int depth)
{
    // Descends through open folders like makeDeepTree. One file is made per level, so a depth of
    // 600 gives 600 files.
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < depth && fd >= 0; ++i) {
        if (::mkdirat(fd, "leaf", 0755) != 0 || ::mkdirat(fd, name.constData(), 0755) != 0) {
            ::close(fd);
            return false;
        }
        const int leaf = ::openat(fd, "leaf", O_RDONLY | O_DIRECTORY);
        const int file = leaf < 0 ? -1 : ::openat(leaf, "f", O_WRONLY | O_CREAT, 0644);
        const bool written = file >= 0 && ::write(file, "x", 1) == 1;
        ::close(file);
        ::close(leaf);
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        // A leaf that could not be written ends the loop here and turns the result into false.
        fd = written ? next : -1;
    }
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Builds the fixture tree `kind` inside the empty folder `root`. The tree is read again, not changed, by the walks.
void buildTree(const QString &kind, const QString &root)
{
    // Stops the run at the first step that fails, so that two walks can't agree on a tree that was
    // only half built.
    const auto ok = [](bool done) {
        if (!done)
            qFatal("cannot build a fixture tree");
    };
    if (kind == QLatin1String("one folder")) {
        makeFiles(root, 30, QByteArray(5000, 'o'));
    } else if (kind == QLatin1String("hard links")) {
        // Five files with three names apiece, two in folder a and one in b, and a single file in
        // b. A walk therefore visits 16 paths while a measure counts 6 files. Making the file in b
        // first also creates the folder that the links go into.
        makeFiles(root + QStringLiteral("/a"), 5, QByteArray(9000, 'h'));
        makeFiles(root + QStringLiteral("/b"), 1);
        for (int i = 0; i < 5; ++i) {
            const QByteArray from = QFile::encodeName(root + QStringLiteral("/a/f%1").arg(i));
            ok(::link(from.constData(), QFile::encodeName(root + QStringLiteral("/b/l%1").arg(i)).constData()) == 0);
            ok(::link(from.constData(), QFile::encodeName(root + QStringLiteral("/a/l%1").arg(i)).constData()) == 0);
        }
    } else if (kind == QLatin1String("symbolic links")) {
        // One link to a folder, one to a file and one to nothing, beside four real files.
        makeFiles(root + QStringLiteral("/real"), 4, QByteArray(20000, 'r'));
        ok(symlink(root + QStringLiteral("/real"), root + QStringLiteral("/to-folder")));
        ok(symlink(root + QStringLiteral("/real/f0"), root + QStringLiteral("/to-file")));
        ok(symlink(root + QStringLiteral("/missing"), root + QStringLiteral("/dangling")));
    } else if (kind == QLatin1String("sparse file")) {
        QFile file(root + QStringLiteral("/deep/er/sparse"));
        ok(QDir().mkpath(root + QStringLiteral("/deep/er")) && file.open(QIODevice::WriteOnly));
        // Writing after a seek far past the end leaves a hole: the file is 32 MiB and 3 bytes
        // long, while a file system that supports holes stores little of it.
        ok(file.seek(32 * 1024 * 1024) && file.write("end") == 3);
        makeFiles(root + QStringLiteral("/deep"), 3);
    } else if (kind == QLatin1String("unreadable folder")) {
        makeFiles(root, 2);
        makeFiles(root + QStringLiteral("/closed/inner"), 3);
        makeFiles(root + QStringLiteral("/open"), 3);
        // Access is taken away last, after the folder has been filled. The test that uses this
        // tree gives it back, so that the fixture can be removed in a later run.
        ok(::chmod(QFile::encodeName(root + QStringLiteral("/closed")).constData(), 0) == 0);
    } else if (kind == QLatin1String("unicode names")) {
        // The same name with a composed and a decomposed accent. Where names are compared byte for
        // byte this gives two folders and two files, elsewhere one of either.
        for (const QString &name : {QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301")}) {
            makeFiles(fs::join(root, name), 2);
            ok(testenv::writeFile(fs::join(root, name + QStringLiteral(".txt")), "u"));
        }
    } else if (kind == QLatin1String("large folder")) {
        makeFiles(root, 2600); // several turns of reading one folder
        makeFiles(root + QStringLiteral("/sub"), 10);
    } else if (kind == QLatin1String("many subfolders")) {
        // i stays below 1500, so the sizes run from 1 to 1500 bytes and differ from file to file.
        for (int i = 0; i < 1500; ++i)
            ok(testenv::writeFile(root + QStringLiteral("/d%1/file").arg(i), QByteArray(i % 7000 + 1, 'm')));
    } else if (kind == QLatin1String("wide and deep")) {
        // 40 nested levels of 3 files and 40 folders of 20 beside them, 920 files in all, which is
        // enough for two progress reports.
        QString deep = root;
        for (int level = 0; level < 40; ++level) {
            deep += QStringLiteral("/level%1").arg(level);
            makeFiles(deep, 3);
            makeFiles(root + QStringLiteral("/wide%1").arg(level), 20);
        }
    } else {
        // A kind without a branch ends the run, so a misspelt row can't pass on an empty folder.
        qFatal("no fixture tree %s", qPrintable(kind));
    }
}

// Everything a caller can see of a measure and a walk of one tree, order left out.
struct Seen
{
    fs::Totals totals;
    // The running count of files handed to each progress call. It stays in the order of the calls,
    // so two walks must report the same sequence, not just the same numbers.
    QList<qint64> progressFiles;
    QStringList files; // each visited file with the entry's figures
    QStringList asked; // each folder skipDir was asked about
    bool finished = false;

    // The lists are compared element by element. That ignores the order of the walk only because
    // seeWith has sorted files and asked.
    bool operator==(const Seen &other) const
    {
        return totals.bytes == other.totals.bytes && totals.files == other.totals.files &&
               totals.newestMs == other.totals.newestMs && progressFiles == other.progressFiles &&
               files == other.files && asked == other.asked && finished == other.finished;
    }
};

// Measures and walks `root` with `threads` pool threads besides the calling one (-1: all of them).
Seen seeWith(const QString &root, int threads)
{
    // This setting is process-wide, so the function puts it back to -1 after its walks.
    fs::setWalkThreads(threads);
    const std::atomic<bool> cancel{false};
    Seen seen;
    seen.totals = fs::measure(root, cancel, [&](const QString &, qint64, qint64 files) {
        seen.progressFiles.append(files);
    });
    seen.finished = fs::visitFiles(
        root, cancel,
        [&](const QString &folder, const QString &name) {
            // Recording the question and answering false lets the walk enter the folder, so asked
            // ends up naming the folders of the tree that the walk could reach.
            seen.asked.append(fs::join(folder, name));
            return false;
        },
        [&](const QString &path, const fs::Entry &e) {
            // The figures of an entry are packed into one text, so a difference in any of them
            // shows as a difference between the sorted lists.
            seen.files.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                  .arg(path, e.name)
                                  .arg(e.allocated)
                                  .arg(e.size)
                                  .arg(e.inode)
                                  .arg(e.nlink)
                                  .arg(e.mtimeMs));
        });
    fs::setWalkThreads(-1);
    seen.files.sort();
    seen.asked.sort();
    return seen;
}

// Another thread that raises `cancel` when asked to.
class Canceller
{
public:
    // The thread starts at once and idles until it is asked. The flag is held by reference and so
    // must outlive this object; the tests declare it first for that reason.
    explicit Canceller(std::atomic<bool> &cancel) : m_cancel(cancel), m_thread([this] { raiseWhenAsked(); }) {}
    ~Canceller()
    {
        // Asking here as well lets the thread end when cancelAndWait was never called; otherwise
        // join would wait forever. As a result the flag is raised at the latest when this object
        // goes.
        m_asked = true;
        m_thread.join();
    }

    // Asks the other thread and waits until it has raised the flag.
    void cancelAndWait()
    {
        m_asked = true;
        // Returning only after the flag is up makes the tests exact: when the callback returns,
        // the walk is certain to find the cancel.
        while (!m_cancel.load())
            std::this_thread::yield();
    }

private:
    void raiseWhenAsked()
    {
        while (!m_asked.load())
            std::this_thread::yield();
        m_cancel = true;
    }

    std::atomic<bool> &m_cancel;
    std::atomic<bool> m_asked{false};
    // Declared last because members are initialised in the order of declaration: the thread reads
    // m_asked and writes through m_cancel as soon as it starts.
    std::thread m_thread;
};

// A tree of `folders` folders of `filesEach` files of one size, below `root`.
qint64 makeWideTree(const QString &root, int folders, int filesEach)
{
    // The folders are spread over ten parents g0 to g9, so the walk has branches at two levels.
    // The number in h%2 runs on over all of them: folder 23 is g3/h23.
    for (int i = 0; i < folders; ++i)
        makeFiles(root + QStringLiteral("/g%1/h%2").arg(i % 10).arg(i), filesEach);
    return qint64(folders) * filesEach;
}
} // namespace

class TestFs : public QObject
{
    Q_OBJECT

private slots:
    // join adds a slash where one is missing and changes nothing else; it does not tidy the
    // folder's path.
    void join_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("joined");
        QTest::newRow("slash") << "/a/" << "b" << "/a/b";
        QTest::newRow("no slash") << "/a" << "b" << "/a/b";
        QTest::newRow("never cleaned") << "/a//" << "b" << "/a//b";
        // On this platform a backslash is an ordinary character of a name.
        QTest::newRow("name ending in a backslash") << "/a/q\\" << "b" << "/a/q\\/b";
        QTest::newRow("root") << "/" << "b" << "/b";
    }
    void join()
    {
        QFETCH(QString, dir);
        QFETCH(QString, name);
        QFETCH(QString, joined);
        QCOMPARE(fs::join(dir, name), joined);
    }

    void listReportsEachEntryFromItsOwnMetadata()
    {
        const QString dir = fixture(QStringLiteral("list"));
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/file"), QByteArray(5000, 'a')));
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/.hidden"), "h"));
        QVERIFY(QDir().mkdir(dir + QStringLiteral("/sub")));
        QVERIFY(symlink(dir + QStringLiteral("/file"), dir + QStringLiteral("/link")));

        const QList<fs::Entry> entries = fs::list(dir);
        // The dot of a hidden file doesn't keep it out, and the folder's own "." and ".." are not
        // reported.
        QCOMPARE(names(entries), QStringList({".hidden", "file", "link", "sub"}));
        for (const fs::Entry &e : entries) {
            const QString path = fs::join(dir, e.name);
            const struct stat st = lstatOf(path);
            QCOMPARE(e.inode, quint64(st.st_ino));
            QCOMPARE(e.dev, qint64(st.st_dev));
            QCOMPARE(e.mtimeMs, mtimeMsOf(path));
            QVERIFY(!e.dataless);
            if (e.name == QLatin1String("file")) {
                QVERIFY(!e.isDir && !e.isLink);
                QCOMPARE(e.size, qint64(5000));
                QCOMPARE(e.allocated, allocatedOf(path));
                QVERIFY(e.allocated > 0);
            } else if (e.name == QLatin1String("link")) {
                QVERIFY(e.isLink && !e.isDir);
                // lstat gives a link the length of its target's path as size. The layer reports 0
                // for links and folders instead, so that neither adds to a total.
                QCOMPARE(e.size, qint64(0));
                QCOMPARE(e.allocated, qint64(0));
            } else if (e.name == QLatin1String("sub")) {
                QVERIFY(e.isDir && !e.isLink);
                QCOMPARE(e.size, qint64(0));
                QCOMPARE(e.allocated, qint64(0));
                QCOMPARE(e.nlink, quint32(st.st_nlink));
            }
        }
    }

    // list has no separate sign for failure: a file, a missing path and an empty path look like an
    // empty folder to the caller.
    void listOfAFileOrAMissingPathIsEmpty()
    {
        const QString dir = fixture(QStringLiteral("list-empty"));
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/file"), "x"));
        QVERIFY(fs::list(dir + QStringLiteral("/file")).isEmpty());
        QVERIFY(fs::list(dir + QStringLiteral("/missing")).isEmpty());
        QVERIFY(fs::list(QString()).isEmpty());
    }

    void statReadsThePathItself()
    {
        const QString dir = fixture(QStringLiteral("stat"));
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/target"), QByteArray(100000, 'a')));
        QVERIFY(symlink(dir + QStringLiteral("/target"), dir + QStringLiteral("/link")));

        fs::Entry e;
        QVERIFY(fs::stat(dir + QStringLiteral("/link"), &e));
        QCOMPARE(e.name, QStringLiteral("link"));
        QVERIFY(e.isLink);
        QCOMPARE(e.allocated, qint64(0));
        // The inode proves that the link itself was read; its target is another file, with 100000
        // bytes.
        QCOMPARE(e.inode, quint64(lstatOf(dir + QStringLiteral("/link")).st_ino));

        // A slash at the end must not lead to an empty name: the last part of the path is still
        // "stat".
        QVERIFY(fs::stat(dir + QLatin1Char('/'), &e));
        QCOMPARE(e.name, QStringLiteral("stat"));
        QVERIFY(e.isDir);

        // The entry is filled with recognisable values beforehand, to show that a failing stat
        // leaves the caller's entry alone.
        fs::Entry untouched;
        untouched.name = QStringLiteral("kept");
        untouched.size = 42;
        QVERIFY(!fs::stat(dir + QStringLiteral("/missing"), &untouched));
        QCOMPARE(untouched.name, QStringLiteral("kept"));
        QCOMPARE(untouched.size, qint64(42));
    }

    // A missing root measures the same as an empty folder, with newestMs at 0 because no file was
    // found to take a time from.
    void emptyAndMissingMeasureZero()
    {
        const std::atomic<bool> cancel{false};
        const QString dir = fixture(QStringLiteral("empty"));
        for (const QString &root : {dir, dir + QStringLiteral("/missing")}) {
            const fs::Totals t = fs::measure(root, cancel);
            QCOMPARE(t.bytes, qint64(0));
            QCOMPARE(t.files, qint64(0));
            QCOMPARE(t.newestMs, qint64(0));
        }
    }

    void sparseFileMeasuresAllocatedBytes()
    {
        const QString dir = fixture(QStringLiteral("sparse"));
        const QString path = dir + QStringLiteral("/sparse");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.seek(64 * 1024 * 1024));
        QVERIFY(file.write("end") == 3);
        file.close();
        const qint64 allocated = allocatedOf(path);
        // A condition of the test rather than a result: if the file system had filled the hole,
        // allocated size and length would be about equal and the checks below could not tell which
        // one was measured.
        QVERIFY2(allocated < file.size() / 4, "the file system did not keep the file sparse");

        const std::atomic<bool> cancel{false};
        const fs::Totals asRoot = fs::measure(path, cancel);
        QCOMPARE(asRoot.bytes, allocated);
        QCOMPARE(asRoot.files, qint64(1));
        QCOMPARE(asRoot.newestMs, mtimeMsOf(path));

        // The same file found inside a folder gives the same figures, so the folder itself adds
        // neither bytes nor a file.
        const fs::Totals asTree = fs::measure(dir, cancel);
        QCOMPARE(asTree.bytes, allocated);
        QCOMPARE(asTree.files, qint64(1));
        QCOMPARE(asTree.newestMs, mtimeMsOf(path));
    }

    void linksAreCountedNotFollowed()
    {
        const QString outside = fixture(QStringLiteral("links-outside"));
        QVERIFY(testenv::writeFile(outside + QStringLiteral("/large"), QByteArray(1 << 20, 'L')));
        makeFiles(outside + QStringLiteral("/folder"), 3);
        const QString tree = fixture(QStringLiteral("links"));
        QVERIFY(symlink(outside + QStringLiteral("/large"), tree + QStringLiteral("/to-file")));
        QVERIFY(symlink(outside + QStringLiteral("/folder"), tree + QStringLiteral("/to-folder")));

        const std::atomic<bool> cancel{false};
        // Each link counts as one file of 0 bytes. Had they been followed, the large file would
        // add its megabyte and the folder three files instead of one.
        const fs::Totals inTree = fs::measure(tree, cancel);
        QCOMPARE(inTree.bytes, qint64(0));
        QCOMPARE(inTree.files, qint64(2));

        const fs::Totals asRoot = fs::measure(tree + QStringLiteral("/to-file"), cancel);
        QCOMPARE(asRoot.bytes, qint64(0));
        QCOMPARE(asRoot.files, qint64(1));
        // measure does not follow a link even when it is the root. visitFiles differs there: it
        // walks a root that links to a folder, but gives no call for a link found inside a tree.
        const fs::Totals folderLinkRoot = fs::measure(tree + QStringLiteral("/to-folder"), cancel);
        QCOMPARE(folderLinkRoot.files, qint64(1));

        QVERIFY(visitedPaths(tree).isEmpty());
    }

    void hardLinksCountOncePerMeasurement()
    {
        const QString tree = fixture(QStringLiteral("hardlinks"));
        const QString first = tree + QStringLiteral("/a/data");
        const QString second = tree + QStringLiteral("/b/data-link");
        QVERIFY(testenv::writeFile(first, QByteArray(200000, 'h')));
        QVERIFY(QDir().mkpath(tree + QStringLiteral("/b")));
        // Both names lie in different folders, so the second one is recognised across folders, not
        // just within a listing.
        QVERIFY(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()) == 0);
        QVERIFY(testenv::writeFile(tree + QStringLiteral("/single"), "s"));

        const std::atomic<bool> cancel{false};
        // The second run must give the same total: which files have been counted is remembered for
        // one call of measure and not carried into the next.
        for (int run = 0; run < 2; ++run) {
            const fs::Totals t = fs::measure(tree, cancel);
            QCOMPARE(t.files, qint64(2));
            QCOMPARE(t.bytes, allocatedOf(first) + allocatedOf(tree + QStringLiteral("/single")));
        }
        // A walk reports every link.
        QCOMPARE(visitedPaths(tree), QStringList({first, second, tree + QStringLiteral("/single")}));
    }

    // The count runs on from folder to folder: 500 and 299 files make 799 and one report, one file
    // more makes 800 and a second report.
    void progressEvery400thCountedEntry_data()
    {
        QTest::addColumn<int>("inRoot");
        QTest::addColumn<int>("inSub");
        QTest::addColumn<QList<qint64>>("reported");
        QTest::newRow("399") << 399 << 0 << QList<qint64>{};
        QTest::newRow("400") << 400 << 0 << QList<qint64>{400};
        QTest::newRow("799 in two folders") << 500 << 299 << QList<qint64>{400};
        QTest::newRow("800 in two folders") << 500 << 300 << QList<qint64>{400, 800};
    }
    void progressEvery400thCountedEntry()
    {
        QFETCH(int, inRoot);
        QFETCH(int, inSub);
        QFETCH(QList<qint64>, reported);
        const QString tree = fixture(QStringLiteral("progress"));
        makeFiles(tree, inRoot);
        if (inSub > 0)
            makeFiles(tree + QStringLiteral("/sub"), inSub);

        const std::atomic<bool> cancel{false};
        QList<qint64> calls;
        const fs::Totals t = fs::measure(tree, cancel, [&](const QString &folder, qint64 bytes, qint64 files) {
            QVERIFY(folder == tree || folder == tree + QStringLiteral("/sub"));
            // The files have one size, so this product holds only if bytes and files are from the
            // same moment, with the bytes of the 400th file already added.
            QCOMPARE(bytes, files * allocatedOf(tree + QStringLiteral("/f0")));
            calls.append(files);
        });
        QCOMPARE(t.files, qint64(inRoot + inSub));
        QCOMPARE(calls, reported);
    }

    void cancelSetBeforeTheCall()
    {
        const QString tree = fixture(QStringLiteral("cancel"));
        makeFiles(tree, 3);
        const std::atomic<bool> cancel{true};

        const fs::Totals folder = fs::measure(tree, cancel);
        QCOMPARE(folder.files, qint64(0));
        QCOMPARE(folder.bytes, qint64(0));
        // A root that is a file is measured in spite of the flag, since the flag is looked at when
        // a folder is taken and there is none here.
        const fs::Totals file = fs::measure(tree + QStringLiteral("/f0"), cancel);
        QCOMPARE(file.files, qint64(1));
        QCOMPARE(file.bytes, allocatedOf(tree + QStringLiteral("/f0")));

        int calls = 0;
        QVERIFY(!fs::visitFiles(tree, cancel, {}, [&](const QString &, const fs::Entry &) { ++calls; }));
        QCOMPARE(calls, 0);
    }

    void cancelTakesEffectBetweenFolders()
    {
        const QString tree = fixture(QStringLiteral("cancel-between"));
        makeFiles(tree, 2);
        makeFiles(tree + QStringLiteral("/s1"), 2);
        makeFiles(tree + QStringLiteral("/s2"), 2);

        std::atomic<bool> cancel{false};
        int calls = 0;
        const bool finished = fs::visitFiles(tree, cancel, {}, [&](const QString &, const fs::Entry &) {
            ++calls;
            // Raised in the very first call, with six files in the tree. The second file of the
            // root is still reported, and neither subfolder is.
            cancel = true;
        });
        QVERIFY(!finished);
        QCOMPARE(calls, 2); // the folder in hand, the root, is finished first
    }

    void skipKeepsFoldersOut()
    {
        const QString tree = fixture(QStringLiteral("skip"));
        makeFiles(tree, 1);
        makeFiles(tree + QStringLiteral("/a"), 2);
        makeFiles(tree + QStringLiteral("/a/b"), 4);
        makeFiles(tree + QStringLiteral("/c/b"), 8);
        const std::atomic<bool> cancel{false};

        // The tree has 1 + 2 + 4 + 8 = 15 files. Leaving out a/b removes 4; leaving out a removes
        // its own 2 and the 4 below, which gives 9. Listed paths are tidied before they are
        // compared, so a slash at the end or a "." inside still matches.
        QCOMPARE(fs::measure(tree, cancel, {}, {tree + QStringLiteral("/a/b/")}).files, qint64(11));
        QCOMPARE(fs::measure(tree, cancel, {}, {tree + QStringLiteral("/a/./b")}).files, qint64(11));
        QCOMPARE(fs::measure(tree, cancel, {}, {tree + QStringLiteral("/a")}).files, qint64(9));
        // The root itself is entered even when it is listed.
        QCOMPARE(fs::measure(tree, cancel, {}, {tree}).files, qint64(15));
        // The slash at the end of the root must not lead to a doubled slash in the paths of its
        // subfolders, or c/b would not be recognised: 15 - 8 = 7.
        QCOMPARE(fs::measure(tree + QLatin1Char('/'), cancel, {}, {tree + QStringLiteral("/c/b")}).files,
                 qint64(7));
    }

    // A folder whose name ends in a backslash is walked into, never into a sibling whose name continues it.
    void nameEndingInABackslashIsAFolderOfItsOwn()
    {
        const QString tree = fixture(QStringLiteral("backslash"));
        const QString folder = tree + QStringLiteral("/q\\");
        // If the backslash were taken for a separator, joining "q\" and "sub" would give "q\sub",
        // the sibling with 5 files, instead of the subfolder with 1.
        makeFiles(folder + QStringLiteral("/sub"), 1);
        makeFiles(tree + QStringLiteral("/q\\sub"), 5);
        const std::atomic<bool> cancel{false};
        QCOMPARE(fs::measure(folder, cancel).files, qint64(1));
        QCOMPARE(visitedPaths(folder), QStringList{folder + QStringLiteral("/sub/f0")});
    }

    void visitFilesWalksTheTree()
    {
        const QString tree = fixture(QStringLiteral("visit"));
        makeFiles(tree, 1);
        makeFiles(tree + QStringLiteral("/keep"), 1);
        makeFiles(tree + QStringLiteral("/skip/deeper"), 1);
        QVERIFY(symlink(tree + QStringLiteral("/f0"), tree + QStringLiteral("/link")));

        QStringList asked;
        // The question comes with the parent's path and the bare name. "deeper" is missing from
        // the list expected below because a skipped folder isn't opened, and so nothing inside it
        // is asked about.
        const QStringList paths = visitedPaths(tree, [&](const QString &folder, const QString &name) {
            asked.append(fs::join(folder, name));
            return name == QLatin1String("skip");
        });
        QCOMPARE(paths, QStringList({tree + QStringLiteral("/f0"), tree + QStringLiteral("/keep/f0")}));
        asked.sort();
        QCOMPARE(asked, QStringList({tree + QStringLiteral("/keep"), tree + QStringLiteral("/skip")}));

        // A file root gives no call; a root that is a link to a folder is walked.
        QVERIFY(visitedPaths(tree + QStringLiteral("/f0")).isEmpty());
        const QString linked = fixture(QStringLiteral("visit-link"));
        QVERIFY(symlink(tree + QStringLiteral("/keep"), linked + QStringLiteral("/home")));
        // The paths start with the root as it was given, through the link, not with the folder it
        // leads to.
        QCOMPARE(visitedPaths(linked + QStringLiteral("/home")), QStringList({linked + QStringLiteral("/home/f0")}));
    }

    void visitFilesTakesTheDeviceOfTheLinkedRoot()
    {
        // /proc is a volume of its own with subfolders; a link to it from the sandbox stands for a home folder that
        // is a link to another volume. The walk only lists it.
        const QString dir = fixture(QStringLiteral("visit-volume"));
        // Without a second volume the test could not fail, so it is skipped rather than passed.
        if (lstatOf(QStringLiteral("/proc/self/task")).st_dev == lstatOf(dir).st_dev)
            QSKIP("/proc is not a volume of its own here");
        const QString link = dir + QStringLiteral("/tasks");
        QVERIFY(symlink(QStringLiteral("/proc/self/task"), link));
        // The folders in there are named by thread id, so the one of the calling thread is sure to
        // exist. Its files are found only if the walk compares devices with the link's target;
        // compared with the link's own device, the subfolder would count as another volume.
        const QString thread = link + QLatin1Char('/') + QString::number(::gettid());
        const QStringList paths = visitedPaths(link, [&](const QString &folder, const QString &) {
            return folder != link; // only the thread folders themselves
        });
        QVERIFY2(paths.contains(thread + QStringLiteral("/status")), qPrintable(paths.join(QLatin1Char(' '))));
    }

    void otherVolumesAreNotEntered()
    {
        // /dev/pts is a volume mounted inside /dev on Linux and holds at least "ptmx". Both walks only list.
        if (::access("/dev/pts/ptmx", F_OK) != 0 || lstatOf(QStringLiteral("/dev/pts")).st_dev ==
                                                        lstatOf(QStringLiteral("/dev")).st_dev)
            QSKIP("no separate /dev/pts volume here");
        const std::atomic<bool> cancel{false};
        // Shows first that the volume has something to count when it is the root itself. Otherwise
        // the equality below would hold even for a walk that enters it.
        QVERIFY(fs::measure(QStringLiteral("/dev/pts"), cancel).files >= 1);
        const qint64 all = fs::measure(QStringLiteral("/dev"), cancel).files;
        const qint64 withoutPts = fs::measure(QStringLiteral("/dev"), cancel, {}, {QStringLiteral("/dev/pts")}).files;
        // Leaving the folder out by hand changes nothing, which means that the walk had not gone
        // into it on its own.
        QCOMPARE(all, withoutPts);
        for (const QString &path : visitedPaths(QStringLiteral("/dev")))
            QVERIFY2(!path.startsWith(QLatin1String("/dev/pts/")), qPrintable(path));
    }

    // False means that access was refused. A missing path and a plain file both give true, so the
    // answer says nothing about whether a folder is there.
    void isReadableFailsOnlyOnPermission()
    {
        const QString dir = fixture(QStringLiteral("readable"));
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/file"), "x"));
        QVERIFY(fs::isReadable(dir));
        QVERIFY(fs::isReadable(dir + QStringLiteral("/missing")));
        QVERIFY(fs::isReadable(dir + QStringLiteral("/file")));

        QVERIFY(QDir().mkdir(dir + QStringLiteral("/open")));
        QVERIFY(QDir().mkdir(dir + QStringLiteral("/closed")));
        // The unprivileged child looks up names inside this folder and needs the right to search
        // it, whatever mode the folder was created with.
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir + QStringLiteral("/closed")).constData(), 0) == 0);
        if (!testenv::isRoot()) {
            QVERIFY(!fs::isReadable(dir + QStringLiteral("/closed")));
            return;
        }
        // Root passes every permission check: probe from a child process that runs as an unprivileged user. The
        // folders above the fixture are closed to that user, so the child works relative to the fixture.
        const pid_t child = ::fork();
        if (child == 0) {
            // The order matters: the folder is entered while still root, as its parents are closed
            // to the other user, and the group is changed before the user, since the right to do
            // so is lost with setuid.
            if (::chdir(QFile::encodeName(dir).constData()) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(10);
            // The child reports through its exit code: 0 for the right answers, 1 for wrong ones
            // and 10 if it could not switch user. It leaves with _exit so that it doesn't run the
            // exit handlers it inherited from the test program.
            const bool ok = fs::isReadable(QStringLiteral("open")) && !fs::isReadable(QStringLiteral("closed"));
            ::_exit(ok ? 0 : 1);
        }
        QVERIFY(child > 0);
        int status = 0;
        QVERIFY(::waitpid(child, &status, 0) == child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 10)
            QSKIP("running as root and unable to switch to an unprivileged user");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void bothUnicodeFormsAreListedMeasuredAndReachable()
    {
        const QString dir = fixture(QStringLiteral("unicode"));
        const QString composed = QStringLiteral("caf\u00e9");
        const QString decomposed = QStringLiteral("cafe\u0301");
        // Confirms that the two spellings are one name in two forms; the test rests on that.
        QCOMPARE(decomposed.normalized(QString::NormalizationForm_C), composed);
        QVERIFY(testenv::writeFile(fs::join(dir, composed), QByteArray(10, 'c')));
        QVERIFY(testenv::writeFile(fs::join(dir, decomposed), QByteArray(9000, 'd')));
        const std::atomic<bool> cancel{false};

#if defined(Q_OS_DARWIN)
        // One name in both forms: reported composed, reached by either.
        QCOMPARE(names(fs::list(dir)), QStringList({composed}));
        QVERIFY(fs::measure(fs::join(dir, decomposed), cancel).files == 1);
#else
        // Names are compared byte for byte here: two files, each listed as stored and reached by its own name.
        QStringList both{composed, decomposed};
        both.sort();
        const QList<fs::Entry> entries = fs::list(dir);
        QCOMPARE(names(entries), both);
        for (const fs::Entry &e : entries) {
            const QString path = fs::join(dir, e.name);
            // The two files differ in length, so a mix-up of the names would show in the size.
            const qint64 length = e.name == composed ? 10 : 9000;
            QCOMPARE(e.size, length);
            QCOMPARE(fs::measure(path, cancel).bytes, allocatedOf(path));
            fs::Entry byStat;
            QVERIFY(fs::stat(path, &byStat));
            QCOMPARE(byStat.inode, e.inode);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.size(), length);
        }
        QCOMPARE(visitedPaths(dir), (QStringList{fs::join(dir, both.at(0)), fs::join(dir, both.at(1))}));
        QCOMPARE(fs::measure(dir, cancel).files, qint64(2));
#endif
    }

    void pathsDecodeAndEncodeLosslessly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QByteArray("/a/b.txt");
        // The last character is a real U+FFFD. It must come back as itself and not be mistaken for
        // a byte that could not be decoded.
        QTest::newRow("valid far from ascii") << QByteArray("/\xe6\x97\xa5/\xf0\x9f\x98\x80\xef\xbf\xbd");
        // A valid character whose second half lies where the escapes do: it is not one of them.
        QTest::newRow("valid pair ending like an escape") << QByteArray("/x\xf0\x90\x82\x80y");
        QTest::newRow("lone bytes") << QByteArray("/film \xff\xfe.mp4");
        // c0 af is a two-byte form of the slash that UTF-8 forbids. It has to stay two bytes of
        // the name and must not turn into a separator.
        QTest::newRow("overlong") << QByteArray("/over\xc0\xaflong");
        // ed a0 80 would be the surrogate U+D800, which UTF-8 may not encode.
        QTest::newRow("encoded surrogate") << QByteArray("/s\xed\xa0\x80");
        // The first two of the three bytes of a character, ending where the path ends.
        QTest::newRow("cut short") << QByteArray("/cut\xe6\x97");
        // A stray continuation byte between two valid characters, which must both be decoded as
        // usual.
        QTest::newRow("escape bytes after a valid run") << QByteArray("/\xc3\xa9\x80\xc3\xa9");
    }
    void pathsDecodeAndEncodeLosslessly()
    {
        QFETCH(QByteArray, bytes);
        const QString text = fs::decodePath(bytes);
        QCOMPARE(fs::encodePath(text), bytes);
        // Valid names are decoded and encoded as Qt does it.
        if (QString::fromUtf8(bytes).toUtf8() == bytes) {
            QCOMPARE(text, QFile::decodeName(bytes));
            QCOMPARE(fs::encodePath(text), QFile::encodeName(text));
        } else {
            // Makes sure that the row needs the layer's own encoding: Qt's would give other bytes
            // and so miss the file.
            QVERIFY(QFile::encodeName(text) != bytes);
        }
    }

    // Names that are not valid UTF-8 are listed, measured and walked like any other, and each path the layer gives
    // reaches its entry through the layer's own encoding.
    void namesThatAreNotUtf8AreKeptLosslessly()
    {
        const QString dir = fixture(QStringLiteral("not-utf8"));
        QVERIFY(writeRawName(dir, "\xff\xfe.bin", QByteArray(50000, 'x')));
        QVERIFY(writeRawName(dir, "over\xc0\xaflong", "x"));
        QVERIFY(writeRawName(dir, "surrogate\xed\xa0\x80", "x"));
        // Made with the raw system call, because a QDir path could not hold the byte 80 as it is.
        QVERIFY(::mkdir((QFile::encodeName(dir) + "/bad\x80").constData(), 0755) == 0);
        QVERIFY(writeRawName(dir, "bad\x80/inside", "x"));
        QVERIFY(QDir().mkdir(dir + QStringLiteral("/ok")));
        QVERIFY(writeRawName(dir + QStringLiteral("/ok"), "x", "x"));
        // Besides wide characters this holds U+FFFD and two code points that are not assigned to
        // characters. They are valid in UTF-8 and must not be treated as broken bytes.
        const QString wide = QStringLiteral("\u65e5\u672c\U0001F600\uFFFD\uFFFE\U0010FFFF");
        QVERIFY(testenv::writeFile(fs::join(dir, wide), "w"));

        QByteArrayList listed;
        for (const fs::Entry &e : fs::list(dir))
            listed.append(fs::encodePath(e.name));
        // Compared as bytes and sorted on both sides, so the check doesn't depend on how the
        // undecodable bytes look as text.
        std::sort(listed.begin(), listed.end());
        QByteArrayList expected{"\xff\xfe.bin", "over\xc0\xaflong", "surrogate\xed\xa0\x80", "bad\x80", "ok",
                                QFile::encodeName(wide)};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(listed, expected);

        const std::atomic<bool> cancel{false};
        const fs::Totals t = fs::measure(dir, cancel);
        // Four files lie in the folder itself, one in the folder with the raw name and one in
        // "ok".
        QCOMPARE(t.files, qint64(6));
        QVERIFY(t.bytes >= 50000);
        const QStringList paths = visitedPaths(dir);
        QCOMPARE(paths.size(), 6);
        for (const QString &path : paths) {
            fs::Entry entry;
            QVERIFY2(fs::stat(path, &entry), fs::encodePath(path).constData());
            // Feeds the path that the walk reported back into the layer; it must lead to the same
            // single file.
            QCOMPARE(fs::measure(path, cancel).files, qint64(1));
        }
        QCOMPARE(fs::measure(fs::join(dir, fs::decodePath("bad\x80")), cancel).files, qint64(1));
    }

    void deepTreesAreWalkedBeyondThePathLimit()
    {
        const QString dir = fixture(QStringLiteral("deep"));
        const QByteArray name(60, 'd');
        // 120 * 61 bytes, counting the slashes, make 7320, more than the 4096 that Linux takes in
        // one path.
        const int depth = 120; // about 7300 bytes of path
        QVERIFY(makeDeepTree(dir, name, depth, QByteArray(3000, 'b')));
        const std::atomic<bool> cancel{false};
        const fs::Totals t = fs::measure(dir, cancel);
        const QStringList paths = visitedPaths(dir);

        // The tree is removed before the results are checked, because a failing check leaves the
        // function and the long paths would stay behind.
        const int top = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
        removeDeepTree(top, name, depth);
        ::close(top);

        QCOMPARE(t.files, qint64(1));
        QVERIFY(t.bytes > 0);
        QCOMPARE(paths.size(), 1);
        QVERIFY(paths.first().endsWith(QLatin1String("/bottom")));
        QVERIFY(paths.first().size() > 7000);
    }

    void aFolderSwappedForALinkDuringTheWalkIsNotFollowed_data()
    {
        QTest::addColumn<int>("threads");
        // measure reports at multiples of 400, so there 1 and 400 both swap at file 400, and 700
        // swaps at 800. visitFiles counts single files and swaps at the exact number.
        QTest::addColumn<int>("swapAt");
        for (int threads : {0, -1}) {
            for (int swapAt : {1, 400, 700, 1200})
                QTest::addRow("threads %d, after %d files", threads, swapAt) << threads << swapAt;
        }
    }
    void aFolderSwappedForALinkDuringTheWalkIsNotFollowed()
    {
        QFETCH(int, threads);
        QFETCH(int, swapAt);
        const QString base = fixture(QStringLiteral("swap"));
        const QString root = base + QStringLiteral("/root");
        const QString outside = base + QStringLiteral("/outside");
        const qint64 total = makeSwapFixture(root, outside);
        // The real files have one byte each and so the same allocation. One file of the outside
        // tree, with its 50000 bytes, would break the equality of bytes and files * each.
        const qint64 each = allocatedOf(root + QStringLiteral("/a/b/f0"));
        const std::atomic<bool> cancel{false};
        fs::setWalkThreads(threads);

        // The swap is made from a callback, between the listing of a folder and of those below it.
        bool swapped = false;
        const fs::Totals t = fs::measure(root, cancel, [&](const QString &, qint64, qint64 files) {
            if (!swapped && files >= swapAt) {
                swapForLink(root, outside);
                swapped = true;
            }
        });
        // The swap may have been missed only when the walk counted fewer files than the row asks
        // for.
        QVERIFY(swapped || swapAt > t.files);
        // Fewer files than the total are allowed, as a folder that can't be reached any more may
        // be left out. Files from elsewhere are not.
        QVERIFY2(t.files <= total && t.bytes == t.files * each,
                 qPrintable(QStringLiteral("%1 files, %2 bytes").arg(t.files).arg(t.bytes)));

        // Undoes the swap, so the second walk starts from the same tree; remove takes away the
        // link, not what it leads to.
        QVERIFY(QFile::remove(root + QStringLiteral("/a")));
        QVERIFY(QDir(root).rename(QStringLiteral("a-moved"), QStringLiteral("a")));
        qint64 seen = 0;
        QStringList strays;
        fs::visitFiles(root, cancel, {}, [&](const QString &path, const fs::Entry &e) {
            if (++seen == swapAt)
                swapForLink(root, outside);
            // Either sign is enough to know an outside file: its name, or a size other than the
            // one byte of the fixture.
            if (e.name.startsWith(QLatin1String("outside")) || e.size != 1)
                strays.append(path);
        });
        fs::setWalkThreads(-1);
        QVERIFY2(strays.isEmpty(), qPrintable(strays.value(0)));
        QVERIFY(seen <= total);
    }

    void aVeryDeepTreeIsWalkedWhole()
    {
        // 4000 levels of 250-byte names: a million bytes of path, far beyond what one call takes.
        const QString dir = fixture(QStringLiteral("very-deep"));
        const QByteArray name(250, 'v');
        const int depth = 4000;
        QVERIFY(makeDeepTree(dir, name, depth, QByteArray(3000, 'b')));
        const std::atomic<bool> cancel{false};
        const fs::Totals t = fs::measure(dir, cancel);
        qint64 visited = 0;
        qsizetype deepest = 0;
        const bool finished = fs::visitFiles(dir, cancel, {}, [&](const QString &path, const fs::Entry &) {
            ++visited;
            deepest = path.size();
        });

        // Cleaned up ahead of the checks, as in the test before, so that a failure doesn't skip
        // it.
        const int top = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
        removeDeepTree(top, name, depth);
        ::close(top);

        QCOMPARE(t.files, qint64(1));
        QVERIFY(t.bytes > 0);
        QVERIFY(finished);
        QCOMPARE(visited, qint64(1));
        // Each level adds 250 bytes of name and a slash, together 1004000. The path of the root
        // and the file's own name come on top, hence greater and not equal.
        QVERIFY(deepest > depth * 251);
    }

    void aWideAndDeepTreeNeedsFewDescriptors()
    {
        // Every level has a subfolder waiting while the walk goes deeper: with a folder held open per level the walk
        // would need 600 descriptors. Allowed 64, it walks the tree whole.
        const QString dir = fixture(QStringLiteral("wide-deep"));
        const int depth = 600;
        QVERIFY(makeBranchingTree(dir, "n", depth));
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        // The usual limit serves as a cross-check: the walk must find the same files whether or
        // not it has to economise on descriptors.
        for (rlim_t allowed : {rlim_t(64), saved.rlim_cur}) {
            for (int threads : {0, -1}) {
                struct rlimit limit = saved;
                // Only the soft limit is changed. The hard one stays, so that the old value can be
                // restored without special rights.
                limit.rlim_cur = allowed;
                QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
                fs::setWalkThreads(threads);
                const std::atomic<bool> cancel{false};
                const qint64 measured = fs::measure(dir, cancel).files;
                const qsizetype visited = visitedPaths(dir).size();
                fs::setWalkThreads(-1);
                // Restored before the results are compared, since a failing comparison would leave
                // the rest of the run with 64 descriptors.
                QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
                QCOMPARE(measured, qint64(depth));
                QCOMPARE(visited, depth);
            }
        }
    }

    void theThreadedWalksSeeWhatTheSingleThreadOnesSee_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"one folder", "hard links", "symbolic links", "sparse file", "unreadable folder",
                                 "unicode names", "large folder", "many subfolders", "wide and deep"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void theThreadedWalksSeeWhatTheSingleThreadOnesSee()
    {
        QFETCH(QString, kind);
        // Both walks read the one tree built here. Two builds would differ in inodes and times,
        // which are part of what is compared.
        const QString root = fixture(QStringLiteral("both/") + kind);
        buildTree(kind, root);
        const Seen alone = seeWith(root, 0);
        // No check comes before the folder is opened up again, or a failure would leave it closed.
        // In the trees without such a folder the chmod fails without effect.
        const Seen threaded = seeWith(root, -1);
        ::chmod(QFile::encodeName(root + QStringLiteral("/closed")).constData(), 0755);

        QVERIFY(alone.finished);
        QVERIFY(alone.totals.files > 0);
        // Progress must have been reported exactly when there were at least 400 files, which keeps
        // the comparison of two empty lists from hiding a missing report.
        QCOMPARE(alone.totals.files >= 400, !alone.progressFiles.isEmpty());
        // Compared field by field first, so that a failure names the figure that differs.
        QCOMPARE(threaded.totals.files, alone.totals.files);
        QCOMPARE(threaded.totals.bytes, alone.totals.bytes);
        QCOMPARE(threaded.totals.newestMs, alone.totals.newestMs);
        QCOMPARE(threaded.progressFiles, alone.progressFiles);
        QCOMPARE(threaded.files, alone.files);
        QCOMPARE(threaded.asked, alone.asked);
        QVERIFY(threaded == alone);
    }

    void aCancelFromAnotherThreadStopsTheWalkSoon()
    {
        const QString tree = fixture(QStringLiteral("cancel-threads"));
        // 200 * 20 = 4000 files, so ten reports would come if nothing stopped the walk.
        const qint64 total = makeWideTree(tree, 200, 20);
        const qint64 each = allocatedOf(tree + QStringLiteral("/g0/h0/f0"));

        // The walk is held in its callback until the other thread has raised the flag: it then stops at the next
        // folder it takes, with the totals reached so far.
        for (int run = 0; run < 3; ++run) {
            std::atomic<bool> cancel{false};
            Canceller canceller(cancel);
            const fs::Totals t = fs::measure(tree, cancel, [&](const QString &, qint64, qint64 files) {
                // This is the first report, and the walk makes no headway in the totals while it
                // is held here. The result is then at least 400 and below 4000.
                if (files == 400)
                    canceller.cancelAndWait();
            });
            QVERIFY2(t.files >= 400 && t.files < total, qPrintable(QString::number(t.files)));
            // Even a total cut short must be consistent: bytes and files cover the same entries.
            QCOMPARE(t.bytes, t.files * each);
        }
        {
            std::atomic<bool> cancel{false};
            Canceller canceller(cancel);
            qint64 calls = 0;
            const bool finished = fs::visitFiles(tree, cancel, {}, [&](const QString &, const fs::Entry &) {
                if (++calls == 1)
                    canceller.cancelAndWait();
            });
            QVERIFY(!finished);
            QVERIFY2(calls < total, qPrintable(QString::number(calls)));
        }
        // A cancel that comes while the calling thread waits for the pool, at any moment.
        for (int delayUs : {0, 200, 1000, 5000}) {
            std::atomic<bool> cancel{false};
            std::thread canceller([&] {
                std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
                cancel = true;
            });
            const fs::Totals t = fs::measure(tree, cancel);
            // Joined before the checks: a failing one would leave the function and destroy a
            // thread that is still joinable, which ends the program.
            canceller.join();
            QVERIFY(t.files <= total);
            QCOMPARE(t.bytes, t.files * each);
        }
        // The pool is left fit for the next walk.
        const std::atomic<bool> never{false};
        // A measure without a cancel finds the whole tree, which shows that no work or flag of the
        // stopped walks was left behind.
        QCOMPARE(fs::measure(tree, never).files, total);
    }

    void callbacksRunOnTheCallingThreadOnly()
    {
        const QString tree = fixture(QStringLiteral("callback-threads"));
        const qint64 total = makeWideTree(tree, 120, 25);
        const std::atomic<bool> cancel{false};
        const std::thread::id caller = std::this_thread::get_id();
        QSet<std::thread::id> progressThreads, skipThreads, fileThreads;
        // nestedFiles adds up one measure for each h folder, started from within skipDir. The
        // files lie in those folders alone, so the sum must equal the total of the outer walk.
        qint64 progressCalls = 0, files = 0, nestedFiles = 0;

        QCOMPARE(fs::measure(tree, cancel,
                             [&](const QString &, qint64, qint64) {
                                 progressThreads.insert(std::this_thread::get_id());
                                 ++progressCalls;
                             })
                     .files,
                 total);
        QVERIFY(fs::visitFiles(
            tree, cancel,
            [&](const QString &folder, const QString &name) {
                skipThreads.insert(std::this_thread::get_id());
                // A walk started inside a callback runs to its end too.
                if (name.startsWith(QLatin1Char('h')))
                    nestedFiles += fs::measure(fs::join(folder, name), cancel).files;
                return false;
            },
            [&](const QString &, const fs::Entry &) {
                fileThreads.insert(std::this_thread::get_id());
                ++files;
            }));

        // 120 * 25 = 3000 files give 7 reports, at 400 to 2800; the remaining 200 give none.
        QCOMPARE(progressCalls, total / 400);
        QCOMPARE(files, total);
        QCOMPARE(nestedFiles, total);
        const QSet<std::thread::id> only{caller};
        QCOMPARE(progressThreads, only);
        QCOMPARE(skipThreads, only);
        QCOMPARE(fileThreads, only);
    }

    void walksOnSeveralThreadsAtOnceShareThePool()
    {
        const QString tree = fixture(QStringLiteral("shared-pool"));
        const qint64 total = makeWideTree(tree, 60, 30);
        const std::atomic<bool> cancel{false};
        // Sized before the threads start and not resized afterwards, so each thread can write its
        // own element without a lock. The -1 would reveal a thread that stored no result.
        std::vector<qint64> measured(6, -1), visited(6, -1);
        std::vector<std::thread> callers;
        for (size_t i = 0; i < measured.size(); ++i) {
            // The index is captured by value because the loop goes on changing it while the
            // threads run; the rest is shared by reference and outlives them through the join
            // below.
            callers.emplace_back([&, i] {
                measured[i] = fs::measure(tree, cancel).files;
                qint64 count = 0;
                fs::visitFiles(tree, cancel, {}, [&](const QString &, const fs::Entry &) { ++count; });
                visited[i] = count;
            });
        }
        for (std::thread &thread : callers)
            thread.join();
        // Compared on the test's own thread after the joins, as a failed QCOMPARE inside a worker
        // would return from that worker's function only.
        for (size_t i = 0; i < measured.size(); ++i) {
            QCOMPARE(measured[i], total);
            QCOMPARE(visited[i], total);
        }
    }
};

DV_TEST_MAIN(TestFs)
#include "tst_fs.moc"
