// Smart Scan measures the roots of all categories side by side. These tests check that what it reports and the order
// it reports in are those of a scan that measures one item after the other, on a home of 800 small cache folders that
// share files through hard links.

#include "core/fs.h"
#include "core/scanner.h"
#include "support/testenv.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QThread>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCaches = 800;

// The figures fs::measure must give for `path`, read here without the layer: allocated bytes and files of every
// entry that is not a folder, a file with several links once, the newest modification time.
FoundItem expectedTotals(const QString &path)
{
    FoundItem totals;
    QSet<QPair<quint64, quint64>> seen;
    const auto count = [&](const std::filesystem::path &file) {
        struct stat st;
        if (::lstat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
            return;
        if (st.st_nlink > 1 && !seen.contains({quint64(st.st_dev), quint64(st.st_ino)}))
            seen.insert({quint64(st.st_dev), quint64(st.st_ino)});
        else if (st.st_nlink > 1)
            return;
        totals.bytes += S_ISREG(st.st_mode) ? qint64(st.st_blocks) * 512 : 0;
        ++totals.files;
        totals.newestMs = qMax(totals.newestMs, qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    };
    const std::filesystem::path root(QFile::encodeName(path).toStdString());
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(root))) {
        count(root);
        return totals;
    }
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root))
        count(entry.path());
    return totals;
}

void link(const QString &from, const QString &to)
{
    QVERIFY2(::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0, qPrintable(to));
}

// Every field of two results, items in order.
void compareResults(const QList<CategoryResult> &actual, const QList<CategoryResult> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype c = 0; c < actual.size(); ++c) {
        const CategoryResult &a = actual.at(c);
        const CategoryResult &e = expected.at(c);
        QCOMPARE(a.def.id, e.def.id);
        QCOMPARE(a.bytes, e.bytes);
        QCOMPARE(a.files, e.files);
        QCOMPARE(a.blocked, e.blocked);
        QCOMPARE(a.items.size(), e.items.size());
        for (qsizetype i = 0; i < a.items.size(); ++i) {
            const FoundItem &x = a.items.at(i);
            const FoundItem &y = e.items.at(i);
            QCOMPARE(x.path, y.path);
            QCOMPARE(x.name, y.name);
            QCOMPARE(x.contentsOnly, y.contentsOnly);
            QCOMPARE(x.owner, y.owner);
            QCOMPARE(x.bytes, y.bytes);
            QCOMPARE(x.files, y.files);
            QCOMPARE(x.newestMs, y.newestMs);
        }
    }
}

CategoryResult category(const QList<CategoryResult> &results, const QString &id)
{
    for (const CategoryResult &result : results) {
        if (result.def.id == id)
            return result;
    }
    return {};
}

// One signal of a scan as a receiver connected directly sees it.
struct Event
{
    QString what; // "started", "category", "progress", "closing", "done", "finished"
    int index = -1;
    qlonglong bytes = -1;
    qlonglong files = -1;
    QThread *thread = nullptr;
};

class Recorder
{
public:
    explicit Recorder(Scanner *scanner)
    {
        QObject::connect(scanner, &Scanner::started, scanner, [this] { add({"started"}); }, Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::categoryStarted, scanner, [this](int i) { add({"category", i}); },
                         Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::progress, scanner,
                         [this](qlonglong bytes, qlonglong files, const QString &path) {
                             add({path.isEmpty() ? "closing" : "progress", -1, bytes, files});
                         }, Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::categoryFinished, scanner,
                         [this](int i, const CategoryResult &) { add({"done", i}); }, Qt::DirectConnection);
        QObject::connect(scanner, &Scanner::finished, scanner,
                         [this](const QList<CategoryResult> &results, bool) { add({"finished", int(results.size())}); },
                         Qt::DirectConnection);
    }

    QList<Event> events()
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }

private:
    void add(Event event)
    {
        event.thread = QThread::currentThread();
        QMutexLocker lock(&m_mutex);
        m_events << event;
    }

    QMutex m_mutex;
    QList<Event> m_events;
};

} // namespace

class TestScannerThreads : public QObject
{
    Q_OBJECT

private:
    QString H;
    QString T;
    QStringList m_cacheFolders; // every cache folder of the fixture, in the order made

    QList<CategoryResult> scan(const QList<QString> &exclusions = {})
    {
        Scanner scanner;
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start(exclusions);
        if (!finished.wait(120000) && finished.isEmpty())
            return {};
        return finished.first().at(0).value<QList<CategoryResult>>();
    }

    // A scan that measures one item after the other, on the calling threads of the walks alone.
    QList<CategoryResult> sequentialScan(const QList<QString> &exclusions = {})
    {
        fs::setWalkThreads(0);
        const QList<CategoryResult> results = scan(exclusions);
        fs::setWalkThreads(-1);
        return results;
    }

private slots:
    void initTestCase()
    {
        H = QDir::homePath();
        T = QDir::tempPath();
        QCOMPARE(H, testenv::home());
        QVERIFY(fs::walkThreads() > 0);
        // 800 small cache folders: app caches (each a labelled root), temporary folders and log folders (entries
        // of unlabelled roots). Each shares a file with the folder made before it; every seventh holds a second
        // link of one of its own files; some nest a level.
        for (int i = 0; i < kCaches; ++i) {
            const QString folder = i < 700   ? H + QStringLiteral("/Library/Caches/com.example.cache%1").arg(i)
                                   : i < 750 ? T + QStringLiteral("/item%1").arg(i)
                                             : H + QStringLiteral("/Library/Logs/app%1").arg(i);
            const int files = 3 + i % 6;
            for (int k = 0; k < files; ++k) {
                const QString path = folder + (k % 2 ? QStringLiteral("/sub/f%1") : QStringLiteral("/f%1")).arg(k);
                QVERIFY(testenv::writeFile(path, QByteArray(100 * (i % 13 + 1) * (k + 1), 'c')));
            }
            if (i > 0)
                link(m_cacheFolders.last() + QStringLiteral("/f0"), folder + QStringLiteral("/shared"));
            if (i % 7 == 0)
                link(folder + QStringLiteral("/f0"), folder + QStringLiteral("/sub/again"));
            m_cacheFolders << folder;
        }
        // Loose files and an empty folder, which is counted but makes no item; a larger trash, measured in parts.
        QVERIFY(testenv::writeFile(T + "/loose.tmp", QByteArray(5000, 't')));
        QVERIFY(testenv::writeFile(T + "/empty.tmp"));
        QVERIFY(QDir().mkpath(T + "/emptydir"));
        for (int k = 0; k < 3000; ++k)
            QVERIFY(testenv::writeFile(H + QStringLiteral("/.Trash/big/d%1/f%2").arg(k % 30).arg(k), "x"));
    }

    void measuresEveryCacheFolderAsTheFileLayerWould()
    {
        const QList<CategoryResult> results = scan();
        QHash<QString, FoundItem> items;
        for (const CategoryResult &result : results) {
            for (const FoundItem &item : result.items)
                items.insert(item.path, item);
        }
        for (const QString &folder : m_cacheFolders) {
            QVERIFY2(items.contains(folder), qPrintable(folder));
            FoundItem expected = expectedTotals(folder);
            // An entry of a folder is an item with its own modification time too (a labelled root is not).
            if (!folder.startsWith(H + QStringLiteral("/Library/Caches/"))) {
                struct stat own;
                QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &own), 0);
                expected.newestMs = qMax(expected.newestMs, qint64(own.st_mtim.tv_sec) * 1000 +
                                                                own.st_mtim.tv_nsec / 1000000);
            }
            QCOMPARE(items.value(folder).bytes, expected.bytes);
            QCOMPARE(items.value(folder).files, expected.files);
            QCOMPARE(items.value(folder).newestMs, expected.newestMs);
        }
        QCOMPARE(category(results, "appcache").items.size(), 700);
        // Each entry of the temporary folder is measured on its own, so a file shared by two of them counts twice.
        const CategoryResult temp = category(results, "temp");
        QCOMPARE(temp.items.size(), 51);
        qint64 tempFiles = 0;
        for (const QString &name : QDir(T).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            tempFiles += expectedTotals(T + QLatin1Char('/') + name).files;
        QCOMPARE(temp.files, tempFiles);
        QVERIFY(!items.contains(T + "/emptydir"));
        QCOMPARE(items.value(H + "/.Trash/big").files, 3000);
    }

    // The same results to the byte, items in the same order, however the work fell to the threads.
    void sameResultsAsOneItemAfterTheOther_data()
    {
        QTest::addColumn<QStringList>("exclusions");
        QTest::newRow("all") << QStringList();
        QTest::newRow("excluded") << QStringList{QStringLiteral("**/com.example.cache1*"), QStringLiteral("item7*")};
    }

    void sameResultsAsOneItemAfterTheOther()
    {
        QFETCH(QStringList, exclusions);
        const QList<CategoryResult> sequential = sequentialScan(exclusions);
        QCOMPARE(sequential.size(), 8);
        for (int run = 0; run < 3 && !QTest::currentTestFailed(); ++run)
            compareResults(scan(exclusions), sequential);
    }

    // Signals in table order, all on the scan's task thread, progress figures never going down and each category's
    // throttled figures between the closing ones around them.
    void signalsComeInTableOrderFromOneThread()
    {
        Scanner scanner;
        Recorder recorder(&scanner);
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start({});
        QVERIFY(finished.wait(120000));
        QTRY_VERIFY(!scanner.isRunning());
        const QList<Event> events = recorder.events();

        QStringList order;
        for (const Event &event : events) {
            if (event.what != QLatin1String("progress"))
                order << event.what + (event.index >= 0 ? QStringLiteral(" %1").arg(event.index) : QString());
        }
        QStringList expected{QStringLiteral("started")};
        for (int i = 0; i < 8; ++i)
            expected << QStringLiteral("category %1").arg(i) << QStringLiteral("done %1").arg(i)
                     << QStringLiteral("closing");
        expected << QStringLiteral("finished 8");
        QCOMPARE(order, expected);

        QThread *const task = events.first().thread;
        QVERIFY(task != QThread::currentThread());
        qlonglong bytes = 0;
        qlonglong files = 0;
        for (const Event &event : events) {
            QCOMPARE(event.thread, task);
            if (event.bytes < 0)
                continue;
            QVERIFY2(event.bytes >= bytes && event.files >= files, qPrintable(event.what));
            bytes = event.bytes;
            files = event.files;
        }
    }

    // A cancel from another thread while the measurers are busy ends the scan with the categories completed before.
    void cancelWhileMeasuring()
    {
        Scanner scanner;
        Recorder recorder(&scanner);
        connect(&scanner, &Scanner::categoryStarted, &scanner, [&scanner](int index) {
            if (index == 1)
                scanner.cancel();
        }, Qt::DirectConnection);
        QSignalSpy finished(&scanner, &Scanner::finished);
        scanner.start({});
        QVERIFY(finished.wait(120000));
        QVERIFY(finished.first().at(1).toBool());
        QCOMPARE(finished.first().at(0).value<QList<CategoryResult>>().size(), 1);
        QStringList order;
        for (const Event &event : recorder.events()) {
            if (event.what != QLatin1String("progress"))
                order << event.what + QStringLiteral(" %1").arg(event.index);
        }
        QCOMPARE(order, (QStringList{"started -1", "category 0", "done 0", "closing -1", "category 1", "finished 1"}));
        QTRY_VERIFY(!scanner.isRunning());
    }

    void destroyedWhileMeasuring()
    {
        QSemaphore measuring;
        auto *scanner = new Scanner;
        connect(scanner, &Scanner::categoryStarted, scanner, [&measuring](int index) {
            if (index == 1)
                measuring.release();
        }, Qt::DirectConnection);
        scanner->start({});
        QVERIFY(measuring.tryAcquire(1, 120000));
        delete scanner; // cancels and waits for the task and its measurers
    }
};

DV_TEST_MAIN(TestScannerThreads)
#include "tst_scanner_threads.moc"
