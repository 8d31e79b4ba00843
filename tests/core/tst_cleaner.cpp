#include "core/cleaner.h"

#include "core/categories.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/platform.h"
#include "core/removal.h"
#include "support/testenv.h"
#include "support/toolguard.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <atomic>
#include <thread>


namespace {

// What every entry below a folder is (links not followed): a folder, a link and its target, or a file and its bytes.
using Tree = QMap<QString, QString>;

// Tests look into this folder to see what was moved, and sandboxTree leaves it out so that a move
// to the Trash shows up simply as an entry that has gone.
QString trashFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

// Keys are paths relative to root with their leading slash, so a file at root + "/home/a" has the
// key "/home/a". Tests cut their own paths with mid(root.size()) to get the same form. A folder in
// leaveOut drops out together with what lies below it.
Tree snapshot(const QString &root, const QStringList &leaveOut = {})
{
    Tree tree;
    // Hidden brings in entries such as .git, and System brings in sockets and links whose target
    // is missing; without them a wrongly removed entry of that sort would go unnoticed. As
    // FollowSymlinks isn't given, the iterator lists a link but doesn't descend into it.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash is added before the prefix test so that leaving out "/x/logs" doesn't also
        // leave out a neighbour such as "/x/logs2".
        const bool left = std::any_of(leaveOut.cbegin(), leaveOut.cend(), [&path](const QString &folder) {
            return path == folder || path.startsWith(folder + QLatin1Char('/'));
        });
        if (left)
            continue;
        const QFileInfo info = it.fileInfo();
        QString what;
        // This test comes before isDir(), which follows links: a link to a folder would otherwise
        // be recorded as a folder, and swapping one for the other wouldn't show in a comparison.
        if (info.isSymLink()) {
            what = QStringLiteral("link to ") + info.symLinkTarget();
        } else if (info.isDir()) {
            what = QStringLiteral("folder");
        } else {
            QFile file(path);
            // Hex keeps arbitrary bytes intact in a QString and legible when a comparison fails.
            what = file.open(QIODevice::ReadOnly) ? QStringLiteral("file ") + QString::fromLatin1(file.readAll().toHex())
                                                  : QStringLiteral("unreadable file");
        }
        tree.insert(path.mid(root.size()), what);
    }
    return tree;
}

// The whole sandbox, less the Trash and the log folder, which a cleanup is meant to change.
Tree sandboxTree()
{
    return snapshot(testenv::root(), {trashFolder(), Cleaner::logDir()});
}

// Sorted by name so that the result can be compared with a fixed list. Without a Trash folder the
// list is empty, which is what a first run starts from.
QStringList trashNames()
{
    return QDir(trashFolder() + QStringLiteral("/files"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Callers hand over paths several folders deep without creating the folders first, so they depend
// on writeFile making the missing ones. The default of 100 bytes gives a file a size above zero,
// so its removal shows in the freed bytes.
bool write(const QString &path, const QByteArray &data = QByteArray(100, 'x'))
{
    return testenv::writeFile(path, data);
}

bool makeLink(const QString &target, const QString &link)
{
    return QFile::link(target, link);
}

// The flag handed to measure stays false, so the measurement isn't cut short and the result can
// serve as an exact expected value.
qint64 bytesOf(const QString &path)
{
    const std::atomic<bool> never{false};
    return fs::measure(path, never).bytes;
}

// Stands in for a scan: the sizes are those at the moment of the call. Call it before the cleanup,
// and before a test swaps the path for something else, because the item keeps describing what was
// there then.
FoundItem itemFor(const QString &path, bool contentsOnly = false)
{
    const std::atomic<bool> never{false};
    const fs::Totals totals = fs::measure(path, never);
    FoundItem item;
    item.path = path;
    item.name = QFileInfo(path).fileName();
    item.contentsOnly = contentsOnly;
    item.bytes = totals.bytes;
    item.files = totals.files;
    item.newestMs = totals.newestMs;
    return item;
}

CategoryResult resultOf(const QString &id, const QString &name, Safety safety, const QList<FoundItem> &items)
{
    CategoryResult result;
    result.def.id = id;
    result.def.name = name;
    result.def.safety = safety;
    // The traits of the category of that id in the real table.
    for (const CategoryDef &def : categories::forThisPlatform()) {
        if (def.id == id) {
            result.def.ownedByApps = def.ownedByApps;
            result.def.environmentRoots = def.environmentRoots;
        }
    }
    result.items = items;
    for (const FoundItem &item : items) {
        result.bytes += item.bytes;
        result.files += item.files;
    }
    return result;
}

// Gives an empty list when the log can't be opened, so a following contains() check fails rather
// than passing by accident.
QStringList readLog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The last line ends in a line break, so split() leaves an empty string behind it. Dropping it
    // makes last() the closing "Freed" line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The log with the time of its title left out and the lines of each category (and the leftovers after the last one)
// sorted: folders are read in the order the file system keeps them.
QStringList comparable(QStringList lines)
{
    if (lines.isEmpty())
        return lines;
    // The pattern is anchored at both ends, so a title of any other form is left as it is and the
    // comparison with the expected title fails.
    static const QRegularExpression title(QStringLiteral("^Dustvane cleanup \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"));
    if (title.match(lines.first()).hasMatch())
        lines.first() = QStringLiteral("Dustvane cleanup <time>");
    const qsizetype end = lines.indexOf(QString(), 4);
    if (end < 0)
        return lines;
    QStringList out = lines.mid(0, 4);
    QStringList segment;
    for (qsizetype i = 4; i < end; ++i) {
        if (lines.at(i).startsWith(QLatin1String("== "))) {
            segment.sort();
            out += segment;
            segment.clear();
            out.append(lines.at(i));
        } else {
            segment.append(lines.at(i));
        }
    }
    // No heading follows the last category, so its lines are still waiting in segment when the
    // loop ends.
    segment.sort();
    out += segment;
    // From the closing blank on, the order is kept and so is tested: one result line per worked
    // item in the order given, then the summary.
    out += lines.mid(end);
    return out;
}

// The log and the report write paths in the platform's own form, so expected paths have to go
// through the same conversion.
QString n(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What one finished cleanup produced: its report and the arguments of each progress signal in the
// order they came.
struct Run
{
    CleanReport report;
    QList<QList<QVariant>> progress;
};

// Runs a cleanup from start to finish and blocks until it reports. On a timeout the Run comes back
// with its default report, and the checks a test makes on the log or the figures then fail. Tests
// that need to act during the run can't use this and hold a Cleaner of their own.
Run clean(const QList<CategoryResult> &results, bool trash, const QStringList &exclusions)
{
    Run run;
    Cleaner cleaner;
    // Both spies are attached before start(), so that the very first progress signal is recorded
    // too.
    QSignalSpy progress(&cleaner, &Cleaner::progress);
    QSignalSpy finished(&cleaner, &Cleaner::finished);
    cleaner.start(results, trash, exclusions);
    if (!finished.wait(120000))
        return run;
    run.report = finished.first().first().value<CleanReport>();
    for (const QList<QVariant> &signal : std::as_const(progress))
        run.progress.append(signal);
    return run;
}

// Makes the entries of a folder impossible to remove or move for this process: as root (who passes every permission
// check) by the folder's immutable flag, otherwise by taking the folder's write permission. allowRemoval undoes it.
bool forbidRemoval(const QString &folder)
{
    if (testenv::isRoot())
        return testenv::run(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    // On Unix, removing or renaming an entry needs write permission on the folder that holds it,
    // not on the file itself. That is why the folder is locked here; 0555 still lets it be listed
    // and entered.
    return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
}

// The error the system gives for a removal that forbidRemoval forbids, as the log writes it.
QString refusal()
{
    return QString::number(testenv::isRoot() ? EPERM : EACCES);
}

// Sets 0755 whatever the mode was before, which suits the plain folders the fixtures use. Callers
// run it from a scope guard, because a folder left locked couldn't be emptied afterwards.
void allowRemoval(const QString &folder)
{
    if (testenv::isRoot())
        testenv::run(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    else
        ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// Raised before each use, so each data row of a test works in a fresh folder fxN. The rows share
// one home, and an earlier row's leftovers would otherwise mix with the next one's fixture.
int g_fixture = 0;

// Sets the cleanup's step hook for the guard's lifetime.
class StepGuard
{
public:
    explicit StepGuard(removal::StepHook hook) { removal::setStepHook(std::move(hook)); }
    ~StepGuard() { removal::setStepHook({}); }
    StepGuard(const StepGuard &) = delete;
    StepGuard &operator=(const StepGuard &) = delete;
};

bool rename(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Where the child of aKilledCleanupLeavesItsLog finds its item and tells its log folder.
constexpr char kKilledItem[] = "DV_KILLED_CLEANUP_ITEM";
constexpr char kKilledLogDirFile[] = "DV_KILLED_CLEANUP_LOGDIR_FILE";

// The column "trash" of a test run once with the Trash and once deleting permanently.
void addTrashOrNotRows()
{
    // The column name must match the one in QFETCH(bool, trash), which looks it up at run time; a
    // mismatch fails when the test runs, not when it is compiled.
    QTest::addColumn<bool>("trash");
    QTest::newRow("to the Trash") << true;
    QTest::newRow("permanently") << false;
}

} // namespace

class TestCleaner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleansOnlyWhatMayGo_data();
    void cleansOnlyWhatMayGo();
    void busyFileIsRetriedAndNeverFollowsASwappedLink_data();
    void busyFileIsRetriedAndNeverFollowsASwappedLink();
    void busyFileThatGoesTakesItsEmptyFolders();
    void trashNeverFollowsAFolderSwappedForALink_data();
    void trashNeverFollowsAFolderSwappedForALink();
    void keepsWhatIsOpenWhateverItsName_data();
    void keepsWhatIsOpenWhateverItsName();
    void neverCleansTheLogFolder_data();
    void neverCleansTheLogFolder();
    void neverReachesAProtectedLocationThroughALink_data();
    void neverReachesAProtectedLocationThroughALink();
    void labelledFolderThatBecameALinkIsLeftAlone_data();
    void labelledFolderThatBecameALinkIsLeftAlone();
    void exclusionsHoldThroughALink_data();
    void exclusionsHoldThroughALink();
    void nameEndingInABackslashKeepsItsExclusions_data();
    void nameEndingInABackslashKeepsItsExclusions();
    void leavesOthersEntriesInASharedFolder();
    void neverCrossesOntoAnotherVolume_data();
    void neverCrossesOntoAnotherVolume();
    void itemOnAnotherVolumeThanTheTrashStays();
    void stopsAtAFixedDepth_data();
    void stopsAtAFixedDepth();
    void stoppedCleanupStillMeasuresToTheEnd();
    void skipsCachesOfRunningApps();
    void removesNothingWhenOpenFilesCantBeChecked_data();
    void removesNothingWhenOpenFilesCantBeChecked();
    void keepsFiveSkippedSamples();
    void startWhileRunningIsIgnored();
    void unwritableLogDoesNotStopTheCleanup();
    void cleanupsInOneSecondKeepTheirOwnLogs();
    void logDirInTestMode();
    void aChildRenamedDuringTheCheckKeepsItsFolder_data();
    void aChildRenamedDuringTheCheckKeepsItsFolder();
    void anEntrySwappedBeforeItsRemovalStays_data();
    void anEntrySwappedBeforeItsRemovalStays();
    void aFolderSwappedOnTheWayToItsRootLeavesTheItem_data();
    void aFolderSwappedOnTheWayToItsRootLeavesTheItem();
    void aRetryActsOnlyOnTheEntryItFoundBusy_data();
    void aRetryActsOnlyOnTheEntryItFoundBusy();
    void aKilledCleanupLeavesItsLog();
    void anOpenFileIsKnownByItsInode_data();
    void aNameThatIsNotUtf8IsCleanedLikeAnyOther_data();
    void aNameThatIsNotUtf8IsCleanedLikeAnyOther();
    void aFolderNotNamedInUtf8IsNotMistakenForItsLookalike_data();
    void aFolderNotNamedInUtf8IsNotMistakenForItsLookalike();
    void anOpenFileIsKnownByItsInode();
    void killedCleanupChild();
};

void TestCleaner::initTestCase()
{
    // The log folder exists from the first cleanup on; made here so the first test's tree doesn't grow by it.
    QVERIFY(QDir().mkpath(Cleaner::logDir()));
}

void TestCleaner::cleansOnlyWhatMayGo_data()
{
    addTrashOrNotRows();
}

// One fixture home with something of every kind: what may go, what must stay, a link out of an item.
void TestCleaner::cleansOnlyWhatMayGo()
{
    QFETCH(bool, trash);
    const QString home = testenv::home();
    const QString f = home + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString tmp = f + QStringLiteral("/tmpcat");
    const QString caches = f + QStringLiteral("/caches");
    const QString documents = home + QStringLiteral("/Documents");

    // These files are what the links inside junkdir point to. They aren't part of any item, so
    // they must outlive the cleanup although the links go.
    QVERIFY(write(f + QStringLiteral("/outside/keep.txt")));
    QVERIFY(write(f + QStringLiteral("/outside/sub/deep.txt")));
    QVERIFY(write(tmp + QStringLiteral("/junk1.bin"), QByteArray(9000, 'j')));
    QVERIFY(write(tmp + QStringLiteral("/junkdir/a.txt")));
    QVERIFY(write(tmp + QStringLiteral("/junkdir/sub/b.txt")));
    QVERIFY(write(tmp + QStringLiteral("/junkdir/.git/config")));
    QVERIFY(makeLink(f + QStringLiteral("/outside"), tmp + QStringLiteral("/junkdir/link")));
    QVERIFY(makeLink(f + QStringLiteral("/outside/keep.txt"), tmp + QStringLiteral("/junkdir/filelink")));
    QVERIFY(write(tmp + QStringLiteral("/held.txt")));
    // The holder folder has one open and one free file: the open one must stay, and the free one
    // beside it must still go.
    QVERIFY(write(tmp + QStringLiteral("/holder/held.log")));
    QVERIFY(write(tmp + QStringLiteral("/holder/other.txt")));
    QVERIFY(write(tmp + QStringLiteral("/cwd/file.txt")));
    QVERIFY(write(tmp + QStringLiteral("/excluded.tmp")));
    QVERIFY(write(caches + QStringLiteral("/Labelled/x.cache")));
    QVERIFY(write(caches + QStringLiteral("/Labelled/y/z.cache")));
    QVERIFY(write(caches + QStringLiteral("/com.1password.helper/vault.db")));
    QVERIFY(write(f + QStringLiteral("/trashcat/old.doc")));
    QVERIFY(write(documents + QStringLiteral("/keep.txt")));

    QProcess heldFile;
    QProcess heldInFolder;
    QProcess workingFolder;
    QVERIFY(testenv::holdOpen(heldFile, tmp + QStringLiteral("/held.txt")));
    QVERIFY(testenv::holdOpen(heldInFolder, tmp + QStringLiteral("/holder/held.log")));
    // This holder is given a folder instead of a file. The folder is expected to stay with its
    // file.txt, although no holder was given that file.
    QVERIFY(testenv::holdOpen(workingFolder, tmp + QStringLiteral("/cwd")));
    // A failing QVERIFY returns from the test at once, so a scope guard is what ends the holders
    // on every way out. It is set up after they have started, and waits so that the files are
    // closed before the next row.
    const auto stopHolders = qScopeGuard([&] {
        for (QProcess *holder : {&heldFile, &heldInFolder, &workingFolder}) {
            holder->kill();
            holder->waitForFinished();
        }
    });

    // Measured now because these parts stay behind and have to be taken off the size of their
    // items when the expected freed bytes are worked out.
    const qint64 gitBytes = bytesOf(tmp + QStringLiteral("/junkdir/.git"));
    const qint64 heldLogBytes = bytesOf(tmp + QStringLiteral("/holder/held.log"));
    const QList<FoundItem> tempItems = {itemFor(tmp + QStringLiteral("/junk1.bin")),
                                        itemFor(tmp + QStringLiteral("/junkdir")),
                                        itemFor(tmp + QStringLiteral("/held.txt")),
                                        itemFor(tmp + QStringLiteral("/holder")),
                                        itemFor(tmp + QStringLiteral("/cwd")),
                                        itemFor(tmp + QStringLiteral("/excluded.tmp"))};
    // contentsOnly is true here: the files in Labelled go but the folder itself stays, so
    // "/caches/Labelled" is missing from the list of gone entries below.
    const QList<FoundItem> cacheItems = {itemFor(caches + QStringLiteral("/Labelled"), true),
                                         itemFor(caches + QStringLiteral("/com.1password.helper"), true)};
    const QList<CategoryResult> results = {
        resultOf(QStringLiteral("temp"), QStringLiteral("Temporary files"), Safety::Safe, tempItems),
        resultOf(QStringLiteral("appcache"), QStringLiteral("App caches"), Safety::Safe, cacheItems),
        resultOf(QStringLiteral("logs"), QStringLiteral("Logs"), Safety::Safe, {itemFor(documents)}),
        resultOf(QStringLiteral("trash"), QStringLiteral("Trash"), Safety::Permanent,
                 {itemFor(f + QStringLiteral("/trashcat/old.doc"))})};
    // The size of everything selected, including what will be skipped. Both the "Selected" line
    // and the progress total use this figure rather than the bytes freed.
    qint64 total = 0;
    for (const CategoryResult &r : results)
        total += r.bytes;

    const Tree before = sandboxTree();
    // Names already in the Trash are noted so that they can be taken off later and only this run's
    // entries are left to compare.
    const QStringList trashBefore = trashNames();
    const Run run = clean(results, trash, {QStringLiteral("**/.git"), QStringLiteral("*.tmp")});
    const CleanReport &report = run.report;
    QVERIFY(!report.logPath.isEmpty());

    // Exactly these entries are gone; everything else in the sandbox is as it was.
    Tree expected = before;
    const QString rel = f.mid(testenv::root().size());
    // junkdir and holder aren't listed, since .git and held.log keep them from becoming empty.
    // Requiring that remove() returns 1 proves the entry existed beforehand, so a misspelt path in
    // this list fails instead of being ignored.
    for (const char *gone : {"/tmpcat/junk1.bin", "/tmpcat/junkdir/a.txt", "/tmpcat/junkdir/sub", "/tmpcat/junkdir/sub/b.txt",
                             "/tmpcat/junkdir/link", "/tmpcat/junkdir/filelink", "/tmpcat/holder/other.txt",
                             "/caches/Labelled/x.cache", "/caches/Labelled/y", "/caches/Labelled/y/z.cache",
                             "/trashcat/old.doc"})
        QVERIFY2(expected.remove(rel + QLatin1String(gone)) == 1, gone);
    const Tree after = sandboxTree();
    // The keys are compared first because a failure then names a missing or extra path; the second
    // comparison also covers file contents and link targets.
    QCOMPARE(after.keys(), expected.keys());
    QCOMPARE(after, expected);

    // What went to the Trash: the link itself, never what it points to; the Trash category is always deleted.
    QStringList trashed = trashNames();
    for (const QString &name : trashBefore)
        trashed.removeOne(name);
    if (trash) {
        // "sub" and "y" arrive whole, so b.txt and z.cache don't appear at this level. old.doc is
        // missing because its category is deleted even in this mode.
        QCOMPARE(trashed, QStringList({"a.txt", "filelink", "junk1.bin", "link", "other.txt", "sub", "x.cache", "y"}));
        QVERIFY(QFileInfo(trashFolder() + QStringLiteral("/files/link")).isSymLink());
        QVERIFY(QFileInfo(trashFolder() + QStringLiteral("/files/sub/b.txt")).isFile());
    } else {
        QVERIFY(trashed.isEmpty());
    }

    const qint64 junk1 = tempItems.at(0).bytes;
    // junkdir is worked but keeps its .git, so it frees its measured size less that folder. The
    // two links are part of the measured size and do go.
    const qint64 junkdir = tempItems.at(1).bytes - gitBytes;
    const qint64 holder = tempItems.at(3).bytes - heldLogBytes;
    const qint64 labelled = cacheItems.at(0).bytes;
    const qint64 oldDoc = results.at(3).bytes;
    const qint64 freed = junk1 + junkdir + holder + labelled + oldDoc;
    QCOMPARE(report.freedBytes, freed);
    // By item: junk1.bin is 1; junkdir gives 4, namely a.txt, b.txt and the two links; holder
    // gives other.txt; Labelled gives x.cache and z.cache; the Trash category gives old.doc. That
    // makes 9. Removed folders aren't counted, removed links are.
    QCOMPARE(report.removedFiles, qint64(1 + 4 + 1 + 2 + 1));
    // The five are held.txt, held.log, cwd, the 1Password folder and Documents. The excluded
    // entries, excluded.tmp and .git, don't count as skipped.
    QCOMPARE(report.skipped, qint64(5));
    QCOMPARE(report.skippedSamples,
             QStringList({n(tmp + "/held.txt"), n(tmp + "/holder/held.log"), n(tmp + "/cwd"),
                          n(caches + "/com.1password.helper"), n(documents)}));
    // A category is listed once it has been worked, even if nothing went: "logs" holds just the
    // protected Documents folder and still appears.
    QCOMPARE(report.cleanedCategoryIds, QStringList({"temp", "appcache", "logs", "trash"}));
    QVERIFY(report.logPath.startsWith(Cleaner::logDir() + QStringLiteral("/cleanup-")));
    QVERIFY(report.logPath.endsWith(QStringLiteral(".log")));
    QVERIFY(!report.needsAdmin);
    QVERIFY(report.runningApps.isEmpty());

    const QString verb = trash ? QStringLiteral("TRASHED  ") : QStringLiteral("DELETED  ");
    // After the blank line, held.txt, cwd and Documents have a result line with 0 bytes although
    // they stayed. excluded.tmp and the 1Password folder have none. The lines inside a category
    // may stand in any order here, as both sides go through comparable().
    const QStringList expectedLog = {
        QStringLiteral("Dustvane cleanup <time>"),
        trash ? QStringLiteral("Mode: move to ") + platform::trashName() : QStringLiteral("Mode: delete permanently"),
        QStringLiteral("Selected: ") + fmt::bytes(total),
        QString(),
        QStringLiteral("== Temporary files (") + fmt::bytes(results.at(0).bytes) + ")",
        "EXCLUDED " + n(tmp + "/excluded.tmp"),
        "EXCLUDED " + n(tmp + "/junkdir/.git"),
        "SKIPPED  " + n(tmp + "/held.txt") + "  (open in an app)",
        "SKIPPED  " + n(tmp + "/holder/held.log") + "  (open in an app)",
        "SKIPPED  " + n(tmp + "/cwd") + "  (open in an app)",
        QStringLiteral("== App caches (") + fmt::bytes(results.at(1).bytes) + ")",
        "SKIPPED  " + n(caches + "/com.1password.helper") + "  (protected app data)",
        QStringLiteral("== Logs (") + fmt::bytes(results.at(2).bytes) + ")",
        "SKIPPED  " + n(documents) + "  (protected location)",
        QStringLiteral("== Trash (") + fmt::bytes(results.at(3).bytes) + ")",
        QString(),
        verb + n(tmp + "/junk1.bin") + "  " + fmt::bytes(junk1),
        verb + n(tmp + "/junkdir") + "  " + fmt::bytes(junkdir),
        verb + n(tmp + "/held.txt") + "  " + fmt::bytes(0),
        verb + n(tmp + "/holder") + "  " + fmt::bytes(holder),
        verb + n(tmp + "/cwd") + "  " + fmt::bytes(0),
        verb + n(caches + "/Labelled") + "  " + fmt::bytes(labelled),
        verb + n(documents) + "  " + fmt::bytes(0),
        "DELETED  " + n(f + "/trashcat/old.doc") + "  " + fmt::bytes(oldDoc),
        "Freed " + fmt::bytes(freed) + ", removed 9 files, skipped 5.",
    };
    QCOMPARE(comparable(readLog(report.logPath)), comparable(expectedLog));

    // Progress: before each item, then once at the end.
    QCOMPARE(run.progress.size(), 6 + 2 + 1 + 1 + 1);
    QCOMPARE(run.progress.first(), QList<QVariant>({qlonglong(0), qlonglong(total), n(tmp + "/junk1.bin")}));
    // The second signal comes before junkdir, so its first value is the size of the one item
    // already done.
    QCOMPARE(run.progress.at(1).at(0).toLongLong(), junk1);
    // The count ends at the full total although several items stayed: an item adds its scanned
    // size whether or not it was freed, so a progress bar reaches its end.
    QCOMPARE(run.progress.last(), QList<QVariant>({qlonglong(total), qlonglong(total), QString()}));
}

void TestCleaner::busyFileIsRetriedAndNeverFollowsASwappedLink_data()
{
    addTrashOrNotRows();
}

// A file that can't be removed is retried three times and then logged as a leftover. While the cleanup waits to
// retry, a folder on the way to it is swapped for a link to a folder outside the item that holds a file of the same
// name: the retries must not reach through the link.
void TestCleaner::busyFileIsRetriedAndNeverFollowsASwappedLink()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString root = f + QStringLiteral("/tmp2");
    const QString item = root + QStringLiteral("/item");
    const QString busy = item + QStringLiteral("/sub/busy.bin");
    QVERIFY(write(busy, "busy"));
    QVERIFY(write(item + QStringLiteral("/.git/HEAD")));
    QVERIFY(write(root + QStringLiteral("/marker.bin")));
    QVERIFY(write(f + QStringLiteral("/decoy/sub/busy.bin"), "decoy"));
    QString unremovable = item + QStringLiteral("/sub");
    if (!forbidRemoval(unremovable))
        QSKIP("no way to make a file unremovable here");
    const auto restore = qScopeGuard([&unremovable] { allowRemoval(unremovable); });

    const QList<CategoryResult> results = {resultOf(QStringLiteral("temp"), QStringLiteral("Temporary files"),
                                                    Safety::Safe,
                                                    {itemFor(item), itemFor(root + QStringLiteral("/marker.bin"))})};
    const Tree before = sandboxTree();
    Cleaner cleaner;
    QSignalSpy finished(&cleaner, &Cleaner::finished);
    QElapsedTimer timer;
    timer.start();
    cleaner.start(results, trash, {QStringLiteral("**/.git")});
    // The marker is the last item: once it is gone the first pass is over and the retries wait.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(root + QStringLiteral("/marker.bin")), 60000);
    QVERIFY(QDir().rename(item, item + QStringLiteral(".real")));
    unremovable = item + QStringLiteral(".real/sub");
    QVERIFY(makeLink(f + QStringLiteral("/decoy"), item));
    QVERIFY(finished.wait(60000));
    QVERIFY(timer.elapsed() >= 2900); // three passes: 500 + 1000 + 1500 ms
    const CleanReport report = finished.first().first().value<CleanReport>();

    // The decoy is untouched; the busy file and the excluded folder stayed, only the marker went.
    Tree expected;
    const QString relItem = item.mid(testenv::root().size());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QString key = it.key();
        if (key == relItem || key.startsWith(relItem + QLatin1Char('/')))
            key.replace(0, relItem.size(), relItem + QStringLiteral(".real"));
        expected.insert(key, it.value());
    }
    expected.insert(relItem, QStringLiteral("link to ") + f + QStringLiteral("/decoy"));
    QCOMPARE(expected.remove(root.mid(testenv::root().size()) + QStringLiteral("/marker.bin")), 1);
    QCOMPARE(sandboxTree(), expected);

    const QStringList log = readLog(report.logPath);
    QVERIFY2(log.contains("BUSY     " + n(busy) + "  (error " + refusal() + ", will retry)"), qPrintable(log.join('\n')));
    QVERIFY2(log.contains("SKIPPED  " + n(busy) + "  (in use or access denied, error " + refusal() + ")"),
             qPrintable(log.join('\n')));
    QVERIFY(log.contains("EXCLUDED " + n(item + "/.git")));
    QCOMPARE(report.skipped, qint64(1));
    QCOMPARE(report.skippedSamples, QStringList{n(busy)});
}

// A busy file that can be removed by the time of a retry goes, and so do the folders it leaves empty, up to but not
// including the item's root.
void TestCleaner::busyFileThatGoesTakesItsEmptyFolders()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString item = f + QStringLiteral("/cache");
    const QString busy = item + QStringLiteral("/a/b/busy.bin");
    QVERIFY(write(busy));
    QVERIFY(write(f + QStringLiteral("/marker.bin")));
    const QString unremovable = item + QStringLiteral("/a/b");
    if (!forbidRemoval(unremovable))
        QSKIP("no way to make a file unremovable here");
    auto restore = qScopeGuard([&unremovable] { allowRemoval(unremovable); });

    const QList<CategoryResult> results = {resultOf(QStringLiteral("dev"), QStringLiteral("Developer caches"),
                                                    Safety::Review,
                                                    {itemFor(item, true), itemFor(f + QStringLiteral("/marker.bin"))})};
    Cleaner cleaner;
    QSignalSpy finished(&cleaner, &Cleaner::finished);
    cleaner.start(results, false, {});
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(f + QStringLiteral("/marker.bin")), 60000);
    allowRemoval(unremovable);
    restore.dismiss();
    QVERIFY(finished.wait(60000));
    const CleanReport report = finished.first().first().value<CleanReport>();

    QVERIFY(!QFileInfo::exists(item + QStringLiteral("/a")));
    QVERIFY(QFileInfo(item).isDir());
    QCOMPARE(report.skipped, qint64(0));
    QCOMPARE(report.freedBytes, results.first().bytes);
    const QStringList log = readLog(report.logPath);
    QVERIFY(log.contains("BUSY     " + n(busy) + "  (error " + refusal() + ", will retry)"));
    QVERIFY(log.contains("DELETED  " + n(item) + "  " + fmt::bytes(results.first().items.first().bytes)));
}

void TestCleaner::trashNeverFollowsAFolderSwappedForALink_data()
{
    QTest::addColumn<int>("goneBeforeSwap"); // entries of the folder already in the Trash when it is swapped
    QTest::newRow("at once") << 1;
    QTest::newRow("early") << 30;
    QTest::newRow("halfway") << 150;
    QTest::newRow("late") << 270;
}

// While the Trash takes a folder entry by entry (it holds an excluded folder, so it can't go whole), another thread
// swaps it for a link to a folder outside the item whose files have the same names. Nothing outside may move.
void TestCleaner::trashNeverFollowsAFolderSwappedForALink()
{
    QFETCH(int, goneBeforeSwap);
    // Enough entries for the swaps to fall among the moves; the rows start swapping after 1, 30,
    // 150 or 270 of them.
    constexpr int files = 300;
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString item = f + QStringLiteral("/tmp/item");
    const QString folder = item + QStringLiteral("/d");
    const QString outside = f + QStringLiteral("/outside");
    QVERIFY(write(folder + QStringLiteral("/.git/HEAD")));
    for (int i = 0; i < files; ++i) {
        QVERIFY(write(folder + QStringLiteral("/file%1").arg(i), "inside"));
        QVERIFY(write(outside + QStringLiteral("/file%1").arg(i), "outside"));
    }
    const Tree outsideBefore = snapshot(outside);

    Cleaner cleaner;
    QSignalSpy finished(&cleaner, &Cleaner::finished);

    // The folder is watched only once the cleanup has its open-file snapshot, which would see the watching. From the
    // moment the given number of entries went, the folder and the link take turns in its place until the end.
    std::atomic<bool> working{false};
    std::atomic<bool> ended{false};
    // A direct connection runs the lambda in the thread that emits the signal, at that moment.
    // Through the event loop the flag would be set later and the swapping would start late. The
    // flags are atomic because the swapper thread reads them at the same time.
    connect(&cleaner, &Cleaner::progress, &cleaner, [&working] { working = true; }, Qt::DirectConnection);
    connect(&cleaner, &Cleaner::finished, &cleaner, [&ended] { ended = true; }, Qt::DirectConnection);
    const QString real = folder + QStringLiteral(".real");
    std::thread swapper([&] {
        while (!working && !ended)
            std::this_thread::yield();
        // Counts the files still there: in the "early" row the wait ends once 270 or fewer of the
        // 300 are left. .git is a folder and so isn't counted.
        while (!ended && QDir(folder).entryList(QDir::Files).size() > files - goneBeforeSwap)
            std::this_thread::yield();
        // One round moves the real folder aside, puts the link in its place, yields, then removes
        // the link and moves the folder back. QFile::remove takes away the link, not its target.
        // If the folder can't be put back the loop ends, since another round would have nothing to
        // rename.
        while (!ended && QDir().rename(folder, real)) {
            makeLink(outside, folder);
            std::this_thread::yield();
            if (!QFile::remove(folder) || !QDir().rename(real, folder))
                break;
        }
    });
    cleaner.start({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(item)})}, true,
                  {QStringLiteral("**/.git")});
    const bool done = finished.wait(120000);
    // Set here as well in case the wait timed out without a finished signal; the swapper would
    // otherwise spin on and join() would never return.
    ended = true;
    swapper.join();
    // Checked after the join, because a failing QVERIFY returns at once and destroying a thread
    // that is still joinable ends the whole program.
    QVERIFY(done);
    // Just the outside folder is checked, since how many of the inside files went depends on
    // timing.
    QVERIFY(snapshot(outside) == outsideBefore);
}

void TestCleaner::keepsWhatIsOpenWhateverItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("socket");
    QTest::addColumn<bool>("trash");
    // Each of the four names is tried in both modes, eight rows in all; the mode is added to the
    // row name because two rows with the same name couldn't be told apart in the output.
    for (const bool trash : {true, false}) {
        const char *mode = trash ? ", to the Trash" : ", permanently";
        QTest::addRow("live socket%s", mode) << "live.sock" << true << trash;
        QTest::addRow("tab in the name%s", mode) << "tab\there.txt" << false << trash;
        QTest::addRow("line break in the name%s", mode) << "two\nlines.txt" << false << trash;
        QTest::addRow("backslash in the name%s", mode) << "back\\slash.txt" << false << trash;
    }
}

// lsof spells some open entries otherwise than their paths: a socket's name with its type after it, control
// characters escaped. Such an entry and its folder stay all the same.
void TestCleaner::keepsWhatIsOpenWhateverItsName()
{
    QFETCH(QString, name);
    QFETCH(bool, socket);
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString folder = f + QStringLiteral("/tmp/holder");
    const QString held = folder + QLatin1Char('/') + name;
    QVERIFY(write(folder + QStringLiteral("/other.txt")));
    QLocalServer server;
    QProcess holder;
    if (socket) {
        QVERIFY2(server.listen(held), qPrintable(server.errorString()));
    } else {
        QVERIFY(write(held));
        QVERIFY(testenv::holdOpen(holder, held));
    }
    const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(folder)})}, trash, {});
    QVERIFY(fs::list(folder).size() == 1);
    QVERIFY(QFileInfo::exists(held));
    const QString log = readLog(run.report.logPath).join(QLatin1Char('\n'));
    // The log keeps one line per entry: a line break or tab in the name shows as a mark.
    QVERIFY2(log.contains("\nSKIPPED  " + fmt::oneLine(n(held)) + "  (open in an app)\n"), qPrintable(log));
}

void TestCleaner::neverCleansTheLogFolder_data()
{
    addTrashOrNotRows();
}

// Neither the folder that holds the log folder, given as an item, nor the log folder itself (also reached through a
// link) loses a log.
void TestCleaner::neverCleansTheLogFolder()
{
    QFETCH(bool, trash);
    const QString logs = Cleaner::logDir();
    const QString parent = QFileInfo(logs).absolutePath();
    QVERIFY(write(logs + QStringLiteral("/cleanup-20200101-000000.log"), "earlier cleanup\n"));
    // An ordinary file next to the log folder. It has to go, which proves that the parent was
    // really worked and the logs didn't survive just because nothing was done.
    QVERIFY(write(parent + QStringLiteral("/other.junk")));
    const QString link = testenv::home() + QStringLiteral("/fx%1/Linked").arg(++g_fixture);
    QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
    QVERIFY(makeLink(parent, link));
    // Three ways to the same folder: by a path through the link, from the parent whose contents
    // are cleaned, and directly.
    const QList<CategoryResult> results = {resultOf(QStringLiteral("logs"), QStringLiteral("Logs"), Safety::Safe,
                                                    {itemFor(link + QLatin1Char('/') + QFileInfo(logs).fileName()),
                                                     itemFor(parent, true), itemFor(logs, true)})};
    const Run run = clean(results, trash, {});
    QVERIFY(!QFileInfo::exists(parent + QStringLiteral("/other.junk")));
    QFile earlier(logs + QStringLiteral("/cleanup-20200101-000000.log"));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier cleanup\n"));
    // This run's own log lies in the folder being cleaned, so finding its closing "Freed" line
    // shows that it wasn't removed while it was being written.
    const QStringList log = readLog(run.report.logPath);
    QVERIFY(log.size() > 5);
    QVERIFY(log.last().startsWith(QStringLiteral("Freed ")));
    // The log folder is passed over without being counted, so a user isn't told of skipped entries
    // they can do nothing about.
    QCOMPARE(run.report.skipped, qint64(0));
}

void TestCleaner::neverReachesAProtectedLocationThroughALink_data()
{
    // Paths below the home folder: the link, what it points to, and the item below the link.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("linkTo");
    QTest::addColumn<QString>("itemBelow");
    QTest::addColumn<bool>("contentsOnly");
    QTest::addColumn<bool>("trash");
    // The rows use fixed folder names instead of the counter, because the whole path stands in the
    // table. An empty linkTo means the home folder itself, so in the third row
    // "/fxl3/Linked/Music" is the home's own Music folder. In the last row the protected path is
    // the link and its target is an ordinary folder.
    QTest::newRow("labelled folder that is a link to Music") << "/fxl1/Linked" << "/Music" << "" << true << false;
    QTest::newRow("labelled folder that is a link to the home") << "/fxl2/Linked" << "" << "" << true << true;
    QTest::newRow("item in a folder that is a link to the home") << "/fxl3/Linked" << "" << "/Music" << false << false;
    QTest::newRow("item in a folder that is a link to the home, to the Trash")
        << "/fxl4/Linked" << "" << "/Music" << false << true;
    QTest::newRow("labelled Movies folder that is a link") << "/Movies" << "/fxl5/movies" << "" << true << false;
}

// A cache folder (or the folder of an item) may be a link, and a protected folder may be one: a protected location
// stays untouched whichever way it is reached.
void TestCleaner::neverReachesAProtectedLocationThroughALink()
{
    QFETCH(QString, link);
    QFETCH(QString, linkTo);
    QFETCH(QString, itemBelow);
    QFETCH(bool, contentsOnly);
    QFETCH(bool, trash);
    const QString home = testenv::home();
    QVERIFY(write(home + QStringLiteral("/Music/song.mp3")));
    // Besides giving the target something to lose, this creates the folder the link will point to,
    // such as /fxl5/movies.
    QVERIFY(write(home + linkTo + QStringLiteral("/data.bin")));
    QVERIFY(QDir().mkpath(QFileInfo(home + link).absolutePath()));
    QVERIFY(makeLink(home + linkTo, home + link));
    const QString item = home + link + itemBelow;

    const Tree before = sandboxTree();
    const Run run = clean({resultOf("dev", "Developer caches", Safety::Review, {itemFor(item, contentsOnly)})},
                          trash, {});
    QCOMPARE(sandboxTree(), before);
    // The log names the item by the path it was given, not by the location behind the link, so a
    // reader can match the line to the item selected.
    QVERIFY(readLog(run.report.logPath).contains("SKIPPED  " + n(item) + "  (protected location)"));
    QCOMPARE(run.report.skipped, qint64(1));
    QCOMPARE(run.report.freedBytes, qint64(0));
}

void TestCleaner::labelledFolderThatBecameALinkIsLeftAlone_data()
{
    addTrashOrNotRows();
}

// An app's cache folder, scanned as a folder, is replaced by a link to a projects folder before the cleanup: the scan
// would have measured the link as nothing, so the cleanup leaves it and what it points to alone.
void TestCleaner::labelledFolderThatBecameALinkIsLeftAlone()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString cache = f + QStringLiteral("/Library/Caches/com.example.editor");
    const QString projects = f + QStringLiteral("/projects");
    QVERIFY(write(cache + QStringLiteral("/blob.cache")));
    QVERIFY(write(projects + QStringLiteral("/thesis/chapter1.tex")));
    // Taken while the path is still a real folder, so the item carries the folder's size and file
    // count into a cleanup that meets a link instead. Measuring after the swap would test a
    // different case.
    const FoundItem item = itemFor(cache, true);
    QVERIFY(QDir(cache).removeRecursively());
    QVERIFY(makeLink(projects, cache));

    const Tree before = sandboxTree();
    const Run run = clean({resultOf("appcache", "App caches", Safety::Safe, {item})}, trash, {});
    QCOMPARE(sandboxTree(), before);
    // Neither the link's target nor its name is protected here; the reason logged is the change
    // itself.
    QVERIFY(readLog(run.report.logPath).contains("SKIPPED  " + n(cache) + "  (changed since the scan)"));
    QCOMPARE(run.report.skipped, qint64(1));
    QCOMPARE(run.report.freedBytes, qint64(0));
}

void TestCleaner::exclusionsHoldThroughALink_data()
{
    addTrashOrNotRows();
}

// An excluded folder stays also when an item reaches it through a link: the item lies in a folder that is a link.
void TestCleaner::exclusionsHoldThroughALink()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    QVERIFY(write(f + QStringLiteral("/work/cache/keep/notes.txt")));
    QVERIFY(write(f + QStringLiteral("/work/cache/junk.bin")));
    QVERIFY(makeLink(f + QStringLiteral("/work"), f + QStringLiteral("/Linked")));
    const Tree before = sandboxTree();
    // The item is given as .../Linked/cache while the exclusion names .../work/cache/keep. As text
    // the two paths never match, so the exclusion holds only if the cleanup also compares the real
    // location.
    const Run run = clean({resultOf("dev", "Developer caches", Safety::Review, {itemFor(f + "/Linked/cache")})},
                          trash, {f + QStringLiteral("/work/cache/keep")});
    Tree expected = before;
    // junk.bin is the one entry to go: the cache folder still holds keep, and the link above it
    // isn't part of the item.
    QCOMPARE(expected.remove(f.mid(testenv::root().size()) + QStringLiteral("/work/cache/junk.bin")), 1);
    QCOMPARE(sandboxTree(), expected);
    QVERIFY(readLog(run.report.logPath).contains("EXCLUDED " + n(f + "/Linked/cache/keep")));
}

void TestCleaner::nameEndingInABackslashKeepsItsExclusions_data()
{
    addTrashOrNotRows();
}

// A backslash is an ordinary character of a name here: the folder inside "proj\" is "proj\/.git", which "**/.git"
// keeps.
void TestCleaner::nameEndingInABackslashKeepsItsExclusions()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    // In the C++ source the doubled backslash is one character, so the folder's name is five
    // characters long and ends in a backslash. Treating it as a separator would spoil the path of
    // .git below it and the pattern would miss.
    const QString item = f + QStringLiteral("/proj\\");
    QVERIFY(write(item + QStringLiteral("/.git/config")));
    QVERIFY(write(item + QStringLiteral("/junk.bin")));
    const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(item)})}, trash,
                          {QStringLiteral("**/.git")});
    QVERIFY(QFileInfo::exists(item + QStringLiteral("/.git/config")));
    // Shows that the item was worked; without this check an item skipped as a whole would pass as
    // well.
    QVERIFY(!QFileInfo::exists(item + QStringLiteral("/junk.bin")));
    QVERIFY(readLog(run.report.logPath).contains("EXCLUDED " + n(item + "/.git")));
}

// In a folder shared by all users (the sticky bit) an entry of another user stays, even for a cleanup that could
// remove it, such as one that runs as root.
void TestCleaner::leavesOthersEntriesInASharedFolder()
{
    if (!testenv::isRoot())
        QSKIP("needs root to create an entry owned by another user");
    const QString shared = testenv::home() + QStringLiteral("/fx%1/shared").arg(++g_fixture);
    QVERIFY(write(shared + QStringLiteral("/mine.tmp")));
    QVERIFY(write(shared + QStringLiteral("/theirs.tmp")));
    // Any owner other than the user running the test would do. Both files are created as root, so
    // mine.tmp keeps the cleanup's own user as its owner.
    QCOMPARE(::chown(QFile::encodeName(shared + QStringLiteral("/theirs.tmp")).constData(), 65534, 65534), 0);
    // 01777 is the sticky bit with write permission for everybody, the mode commonly used for
    // /tmp. The sticky bit is what makes the owner matter in this test.
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe,
                                    {itemFor(shared + "/mine.tmp"), itemFor(shared + "/theirs.tmp")})},
                          false, {});
    QVERIFY(!QFileInfo::exists(shared + QStringLiteral("/mine.tmp")));
    QVERIFY(QFileInfo::exists(shared + QStringLiteral("/theirs.tmp")));
    QVERIFY(readLog(run.report.logPath)
                .contains("SKIPPED  " + n(shared + "/theirs.tmp") + "  (owned by another user)"));
}

void TestCleaner::neverCrossesOntoAnotherVolume_data()
{
    addTrashOrNotRows();
}

void TestCleaner::neverCrossesOntoAnotherVolume()
{
    QFETCH(bool, trash);
    if (!testenv::isRoot())
        QSKIP("mounting a volume inside the fixture needs root");
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString item = f + QStringLiteral("/cache");
    const QString mount = item + QStringLiteral("/mnt");
    // A volume can be mounted only on a folder that already exists.
    QVERIFY(QDir().mkpath(mount));
    QVERIFY(write(item + QStringLiteral("/local.bin")));
    if (!testenv::run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "none", mount}))
        QSKIP("can't mount a volume here");
    // Runs on every way out from here, also after a failed check. The next row uses another
    // folder, so a volume left mounted would simply pile up and block removal of the sandbox.
    const auto unmount = qScopeGuard([mount] { testenv::run(QStringLiteral("umount"), {mount}); });
    // Written after the mount so that it lies on the new volume. A file written before would be
    // hidden beneath the mount and the test would check nothing.
    QVERIFY(write(mount + QStringLiteral("/remote.bin")));

    const QList<CategoryResult> results = {
        resultOf(QStringLiteral("dev"), QStringLiteral("Developer caches"), Safety::Review, {itemFor(item, false)})};
    const Run run = clean(results, trash, {});
    QVERIFY(QFileInfo::exists(mount + QStringLiteral("/remote.bin")));
    // The rest of the item on its own volume still goes; the mounted folder is left out and
    // counted as one skipped entry, whatever it holds.
    QVERIFY(!QFileInfo::exists(item + QStringLiteral("/local.bin")));
    QVERIFY(readLog(run.report.logPath).contains("SKIPPED  " + n(mount) + "  (on another volume)"));
    QCOMPARE(run.report.skipped, qint64(1));
}

// The Trash takes only entries of its own volume: moving others would mean copying them by path, which a swapped
// folder could redirect. They stay where they are, logged.
void TestCleaner::itemOnAnotherVolumeThanTheTrashStays()
{
    if (!testenv::isRoot())
        QSKIP("mounting a volume needs root");
    const QString mount = testenv::home() + QStringLiteral("/fx%1/volume").arg(++g_fixture);
    QVERIFY(QDir().mkpath(mount));
    if (!testenv::run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "none", mount}))
        QSKIP("can't mount a volume here");
    const auto unmount = qScopeGuard([mount] { testenv::run(QStringLiteral("umount"), {mount}); });
    QVERIFY(write(mount + QStringLiteral("/junk/a.bin")));
    // The whole item lies on the mounted volume, so here it isn't a boundary inside the item that
    // stops the cleanup but the distance between the item and the Trash.
    const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(mount + "/junk")})}, true, {});
    QVERIFY(QFileInfo::exists(mount + QStringLiteral("/junk/a.bin")));
    QVERIFY(readLog(run.report.logPath).contains("SKIPPED  " + n(mount + "/junk") + "  (Trash on another volume)"));
    QCOMPARE(run.report.skipped, qint64(1));
    // Nothing may be deleted as a substitute for the move: a user who chose the Trash expects to
    // get entries back.
    QCOMPARE(run.report.freedBytes, qint64(0));
}

void TestCleaner::stopsAtAFixedDepth_data()
{
    addTrashOrNotRows();
}

// A tree nested deeper than any real cache loses what lies above the depth limit and keeps the rest.
void TestCleaner::stopsAtAFixedDepth()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString item = f + QStringLiteral("/deep");
    QString folder = item;
    // Builds a chain of 300 nested folders called d. The limit must lie somewhere between the
    // first level, where top.bin has to go, and the last one, where bottom.bin has to stay.
    for (int level = 0; level < 300; ++level)
        folder += QStringLiteral("/d");
    QVERIFY(write(folder + QStringLiteral("/bottom.bin")));
    QVERIFY(write(item + QStringLiteral("/d/top.bin")));
    QVERIFY(write(item + QStringLiteral("/d/.git/HEAD"))); // keeps the Trash from moving the tree whole
    const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(item)})}, trash,
                          {QStringLiteral("**/.git")});
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/bottom.bin")));
    QVERIFY(!QFileInfo::exists(item + QStringLiteral("/d/top.bin")));
    // The part below the limit counts as one skipped entry, not one for each folder left in it.
    QCOMPARE(run.report.skipped, qint64(1));
    const QStringList log = readLog(run.report.logPath);
    const auto nested = std::count_if(log.cbegin(), log.cend(), [](const QString &line) {
        return line.startsWith(QLatin1String("SKIPPED  ")) && line.endsWith(QLatin1String("  (nested too deeply)"));
    });
    QCOMPARE(nested, 1);
}

// A cleanup told to stop (the program quits) still measures every worked item to the end: an item whose contents
// partly stayed is never reported as wholly freed.
void TestCleaner::stoppedCleanupStillMeasuresToTheEnd()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString item = f + QStringLiteral("/cache");
    QVERIFY(write(item + QStringLiteral("/stays/busy.bin"), QByteArray(20000, 'b')));
    QVERIFY(write(item + QStringLiteral("/goes.bin"), QByteArray(20000, 'g')));
    QVERIFY(write(f + QStringLiteral("/marker.bin")));
    const QString unremovable = item + QStringLiteral("/stays");
    if (!forbidRemoval(unremovable))
        QSKIP("no way to make a file unremovable here");
    const auto restore = qScopeGuard([&unremovable] { allowRemoval(unremovable); });
    const qint64 stays = bytesOf(item + QStringLiteral("/stays"));
    const QList<CategoryResult> results = {resultOf(QStringLiteral("dev"), QStringLiteral("Developer caches"),
                                                    Safety::Review,
                                                    {itemFor(item, true), itemFor(f + QStringLiteral("/marker.bin"))})};

    CleanReport report;
    bool reported = false;
    {
        Cleaner cleaner;
        connect(&cleaner, &Cleaner::finished, this, [&](const CleanReport &r) { report = r; reported = true; },
                Qt::DirectConnection);
        cleaner.start(results, false, {});
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(f + QStringLiteral("/marker.bin")), 60000);
    } // the destructor raises the stop flag and waits for the run
    QVERIFY(reported);
    QCOMPARE(report.freedBytes, results.first().bytes - stays);
    QVERIFY(readLog(report.logPath).contains("SKIPPED  " + n(item + "/stays/busy.bin")
                                                 + "  (in use or access denied, error " + refusal() + ")"));
}

// With a browser running, its caches stay: one line each, the browser named once in the report, nothing counted as
// skipped. Caches of apps that don't run are cleaned.
void TestCleaner::skipsCachesOfRunningApps()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString tools = f + QStringLiteral("/tools");
    // The fake ps reports one running program, Chrome, whatever arguments it is given. The fake
    // lsof succeeds and prints nothing, meaning no open files, so the caches can be kept for no
    // reason but the running app.
    QVERIFY(write(tools + QStringLiteral("/ps"), "#!/bin/sh\necho /opt/google/chrome/chrome\n"));
    QVERIFY(write(tools + QStringLiteral("/lsof"), "#!/bin/sh\nexit 0\n"));
    // Tools are run as programs, so the files need the execute permission.
    for (const char *tool : {"/ps", "/lsof"})
        QVERIFY(QFile::setPermissions(tools + QLatin1String(tool), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(platform::setToolFolderForTests(tools));
    // The tool folder is a setting of the whole process; without the guard, later tests would go
    // on using these fake tools.
    const auto restore = qScopeGuard([] { platform::setToolFolderForTests(QString()); });

    const QString chrome = f + QStringLiteral("/Caches/Google/Chrome");
    // A second cache of the same browser in another place, to show that the report names the app
    // once while the log has a line for both folders.
    const QString chromeAgain = f + QStringLiteral("/Profile2/Google/Chrome");
    const QString other = f + QStringLiteral("/Caches/Other");
    QVERIFY(write(chrome + QStringLiteral("/data_0")));
    QVERIFY(write(chromeAgain + QStringLiteral("/data_1")));
    QVERIFY(write(other + QStringLiteral("/blob")));
    const Tree before = sandboxTree();
    const Run run = clean({resultOf("browser", "Browser caches", Safety::Safe, {itemFor(chrome, true), itemFor(chromeAgain, true)}),
                           resultOf("appcache", "App caches", Safety::Safe, {itemFor(other, true)})},
                          false, {});
    Tree expected = before;
    QCOMPARE(expected.remove(other.mid(testenv::root().size()) + QStringLiteral("/blob")), 1);
    QCOMPARE(sandboxTree(), expected);
    QCOMPARE(run.report.runningApps, QStringList{"Google Chrome"});
    QCOMPARE(run.report.skipped, qint64(0));
    // The browser category is listed although none of its files went, the same rule as for a
    // category whose items were skipped.
    QCOMPARE(run.report.cleanedCategoryIds, QStringList({"browser", "appcache"}));
    const QStringList log = readLog(run.report.logPath);
    QVERIFY(log.contains("SKIPPED  " + n(chrome) + "  (Google Chrome is running)"));
    QVERIFY(log.contains("SKIPPED  " + n(chromeAgain) + "  (Google Chrome is running)"));
    QVERIFY(log.contains("DELETED  " + n(other) + "  " + fmt::bytes(run.report.freedBytes)));
}

void TestCleaner::removesNothingWhenOpenFilesCantBeChecked_data()
{
    QTest::addColumn<QByteArray>("lsof"); // the fake tool's script; empty: there is no lsof
    QTest::addColumn<QString>("why");
    QTest::newRow("lsof missing") << QByteArray() << "Open files could not be checked: lsof is missing";
    // The script prints a line before it fails, so some output isn't enough to count as an answer:
    // the exit code decides.
    QTest::newRow("lsof failing") << QByteArray("echo n/nothing; exit 2\n")
                                  << "Open files could not be checked: lsof failed with exit code 2";
}

// Without the open-file check any file may be open in an app: nothing is removed, the log says why once, and the
// report carries the reason.
void TestCleaner::removesNothingWhenOpenFilesCantBeChecked()
{
    QFETCH(QByteArray, lsof);
    QFETCH(QString, why);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString tools = f + QStringLiteral("/tools");
    // ps works in both rows, so the missing answer about open files is the single cause of what
    // follows.
    QVERIFY(testenv::writeScript(tools + QStringLiteral("/ps"), "exit 0\n"));
    if (!lsof.isEmpty())
        QVERIFY(testenv::writeScript(tools + QStringLiteral("/lsof"), lsof));
    const testenv::ToolGuard guard(tools);
    QVERIFY(write(f + QStringLiteral("/tmp/report.docx")));
    QVERIFY(write(f + QStringLiteral("/Caches/Editor/state.db")));
    const Tree before = sandboxTree();
    const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(f + "/tmp/report.docx")}),
                           resultOf("appcache", "App caches", Safety::Safe, {itemFor(f + "/Caches/Editor", true)})},
                          true, {});
    QCOMPARE(sandboxTree(), before);
    QCOMPARE(run.report.openCheckFailure, why);
    // Both items are skipped as wholes, one count each, although the cause is the same; the cause
    // itself stands in openCheckFailure and once in the log.
    QCOMPARE(run.report.skipped, qint64(2));
    QCOMPARE(run.report.freedBytes, qint64(0));
    const QStringList log = readLog(run.report.logPath);
    QCOMPARE(log.count(why), 1);
    QVERIFY(log.contains("SKIPPED  " + n(f + "/tmp/report.docx") + "  (open files unknown)"));
    QVERIFY(log.contains("SKIPPED  " + n(f + "/Caches/Editor") + "  (open files unknown)"));
}

void TestCleaner::keepsFiveSkippedSamples()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    QList<FoundItem> items;
    QStringList paths;
    // Six items, one more than the samples kept, so that the count and the list of samples must
    // differ. The names make them protected app data, which keeps them from being removed.
    for (int i = 1; i <= 6; ++i) {
        const QString path = f + QStringLiteral("/Caches/com.bitwarden.helper%1").arg(i);
        QVERIFY(write(path + QStringLiteral("/vault")));
        items.append(itemFor(path, true));
        paths.append(n(path));
    }
    const Tree before = sandboxTree();
    const Run run = clean({resultOf("appcache", "App caches", Safety::Safe, items)}, true, {});
    QCOMPARE(sandboxTree(), before);
    QCOMPARE(run.report.skipped, qint64(6));
    // The first five in the order of the items are kept; the sixth is counted but not named.
    QCOMPARE(run.report.skippedSamples, paths.mid(0, 5));
    QCOMPARE(run.report.freedBytes, qint64(0));
    const QStringList log = readLog(run.report.logPath);
    QCOMPARE(log.last(), QStringLiteral("Freed ") + fmt::bytes(0) + QStringLiteral(", removed 0 files, skipped 6."));
}

void TestCleaner::startWhileRunningIsIgnored()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    QVERIFY(write(f + QStringLiteral("/first.bin")));
    QVERIFY(write(f + QStringLiteral("/second.bin")));
    Cleaner cleaner;
    QSignalSpy finished(&cleaner, &Cleaner::finished);
    cleaner.start({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(f + "/first.bin")})}, false, {});
    // start() has to mark the cleanup as running before it returns. Otherwise the second start()
    // below could slip in before the first run is noticed.
    QVERIFY(cleaner.isRunning());
    cleaner.start({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(f + "/second.bin")})}, false, {});
    QVERIFY(finished.wait(60000));
    // Polled rather than checked once, since the running state may end a little after the finished
    // signal.
    QTRY_VERIFY(!cleaner.isRunning());
    // Leaves time for a second cleanup, had one been queued, to report or remove second.bin before
    // the checks that it didn't.
    QTest::qWait(200);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!QFileInfo::exists(f + QStringLiteral("/first.bin")));
    QVERIFY(QFileInfo::exists(f + QStringLiteral("/second.bin")));
}

void TestCleaner::unwritableLogDoesNotStopTheCleanup()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    QVERIFY(write(f + QStringLiteral("/junk.bin")));
    const QString logs = Cleaner::logDir();
    // The lock that keeps entries from being removed also keeps new ones from being created, which
    // is what makes the log unwritable here.
    if (!forbidRemoval(logs))
        QSKIP("no way to close the log folder here");
    const auto restore = qScopeGuard([&logs] { allowRemoval(logs); });
    const QStringList logsBefore = QDir(logs).entryList(QDir::Files);
    // This both hides the warning and demands it: Qt Test fails the test if no matching message
    // comes. It has to be set before the cleanup runs.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cleanup log .* can't be written")));
    const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe, {itemFor(f + "/junk.bin")})}, false, {});
    QVERIFY(!QFileInfo::exists(f + QStringLiteral("/junk.bin")));
    // No new log may have appeared, which shows that the lock worked and the cleanup really ran
    // without one.
    QCOMPARE(QDir(logs).entryList(QDir::Files), logsBefore);
    QVERIFY(run.report.freedBytes > 0);
    QCOMPARE(run.report.cleanedCategoryIds, QStringList{"temp"});
}

void TestCleaner::cleanupsInOneSecondKeepTheirOwnLogs()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    QStringList paths;
    // Three small cleanups in a row normally fall within one second, where the time in the name
    // can't tell them apart. Should they cross into the next second, the checks still hold.
    for (int i = 0; i < 3; ++i) {
        const QString junk = f + QStringLiteral("/%1.bin").arg(i);
        QVERIFY(write(junk));
        const FoundItem item = itemFor(junk);
        const Run run = clean({resultOf("temp", "Temporary files", Safety::Safe, {item})}, false, {});
        // Read straight after each run, to tie the log path in that report to the file which lists
        // that run's junk.
        QVERIFY(readLog(run.report.logPath).contains("DELETED  " + n(junk) + "  " + fmt::bytes(item.bytes)));
        paths.append(run.report.logPath);
    }
    paths.removeDuplicates();
    // Three paths left after dropping duplicates means that no run wrote into the log of another.
    QCOMPARE(paths.size(), 3);
    // The optional group is the number added when a name is already taken, so both
    // "cleanup-20200101-000000.log" and "cleanup-20200101-000000-2.log" would match.
    for (const QString &path : std::as_const(paths))
        QVERIFY(QRegularExpression(QStringLiteral("/cleanup-\\d{8}-\\d{6}(-\\d+)?\\.log$")).match(path).hasMatch());
}

void TestCleaner::logDirInTestMode()
{
    QCOMPARE(Cleaner::logDir(),
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dustvane/logs"));
    // The other tests write, lock and clean this folder, so it has to lie in the sandbox and not
    // among the real user's data.
    QVERIFY(Cleaner::logDir().startsWith(testenv::root()));
}

void TestCleaner::aChildRenamedDuringTheCheckKeepsItsFolder_data()
{
    QTest::addColumn<bool>("trash");
    QTest::addColumn<bool>("withLink");
    QTest::newRow("to the Trash, renamed") << true << false;
    QTest::newRow("to the Trash, renamed and a link put in its place") << true << true;
    QTest::newRow("permanently, renamed") << false << false;
}

// Right after the folder is listed to find out whether something inside must stay, its excluded ".git" is renamed
// (and a link may take its name), and at the next step it is given its name back. The folder may hold something to
// keep: ".git" stays where it is, in both modes, and only the rest goes.
void TestCleaner::aChildRenamedDuringTheCheckKeepsItsFolder()
{
    QFETCH(bool, trash);
    QFETCH(bool, withLink);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString project = f + QStringLiteral("/cache/project");
    QVERIFY(write(project + QStringLiteral("/.git/HEAD"), "ref"));
    QVERIFY(write(project + QStringLiteral("/junk.bin")));
    QVERIFY(write(f + QStringLiteral("/elsewhere/file.txt")));
    const QStringList trashBefore = trashNames();

    int steps = 0;
    const StepGuard guard([&](removal::Step, const QString &) {
        ++steps;
        if (steps == 1) {
            QVERIFY(rename(project + QStringLiteral("/.git"), project + QStringLiteral("/.git-away")));
            if (withLink)
                QVERIFY(makeLink(f + QStringLiteral("/elsewhere"), project + QStringLiteral("/.git")));
        } else if (steps == 2) {
            if (withLink)
                QVERIFY(QFile::remove(project + QStringLiteral("/.git")));
            QVERIFY(rename(project + QStringLiteral("/.git-away"), project + QStringLiteral("/.git")));
        }
    });
    const Run run = clean({resultOf("dev", "Developer caches", Safety::Review, {itemFor(project)})}, trash,
                          {QStringLiteral("**/.git")});
    // Deleting, the folder is not checked first and may end with ".git" still away.
    QVERIFY(steps >= 2 || !trash);
    if (steps == 1)
        QVERIFY(rename(project + QStringLiteral("/.git-away"), project + QStringLiteral("/.git")));
    QCOMPARE(testenv::readFile(project + QStringLiteral("/.git/HEAD")), QByteArray("ref"));
    QVERIFY(!QFileInfo::exists(project + QStringLiteral("/junk.bin")));
    QVERIFY(QFileInfo::exists(f + QStringLiteral("/elsewhere/file.txt")));
    QStringList added = trashNames();
    for (const QString &name : trashBefore)
        added.removeOne(name);
    QCOMPARE(added.size(), trash ? 1 : 0);
    if (trash)
        QVERIFY(added.first().startsWith(QLatin1String("junk")));
    QVERIFY(!run.report.logPath.isEmpty());
}

void TestCleaner::anEntrySwappedBeforeItsRemovalStays_data()
{
    addTrashOrNotRows();
}

// Between the examination of a file and its removal another file takes its name: the new one stays, and the log says
// why.
void TestCleaner::anEntrySwappedBeforeItsRemovalStays()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString file = f + QStringLiteral("/cache/old.log");
    QVERIFY(write(file, "examined"));
    const QStringList trashBefore = trashNames();
    const StepGuard guard([&](removal::Step step, const QString &path) {
        if (step == removal::Step::Examined && path == file) {
            QVERIFY(rename(file, file + QStringLiteral(".moved")));
            QVERIFY(write(file, "newcomer"));
        }
    });
    const Run run = clean({resultOf("logs", "Logs", Safety::Safe, {itemFor(file)})}, trash, {});
    QCOMPARE(testenv::readFile(file), QByteArray("newcomer"));
    QCOMPARE(testenv::readFile(file + QStringLiteral(".moved")), QByteArray("examined"));
    QCOMPARE(trashNames(), trashBefore);
    const QStringList log = readLog(run.report.logPath);
    QVERIFY2(log.contains("SKIPPED  " + n(file) + "  (changed while cleaning)"), qPrintable(log.join('\n')));
}

void TestCleaner::aFolderSwappedOnTheWayToItsRootLeavesTheItem_data()
{
    QTest::addColumn<bool>("trash");
    QTest::addColumn<bool>("contentsOnly");
    for (const bool trash : {true, false}) {
        const char *mode = trash ? "to the Trash" : "permanently";
        QTest::addRow("%s, a folder emptied", mode) << trash << true;
        QTest::addRow("%s, a file removed from its folder", mode) << trash << false;
    }
}

// Once the item's root is resolved, and before it is opened, a folder on its way becomes a link to a folder of the
// same shape elsewhere: nothing there is removed, the item stays, and the log says why.
void TestCleaner::aFolderSwappedOnTheWayToItsRootLeavesTheItem()
{
    QFETCH(bool, trash);
    QFETCH(bool, contentsOnly);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString way = f + QStringLiteral("/way");
    const QString root = way + QStringLiteral("/cache");
    const QString item = contentsOnly ? root : root + QStringLiteral("/old.bin");
    QVERIFY(write(root + QStringLiteral("/old.bin"), "scanned"));
    const QString elsewhere = f + QStringLiteral("/elsewhere");
    QVERIFY(write(elsewhere + QStringLiteral("/cache/old.bin"), "elsewhere"));
    const QStringList trashBefore = trashNames();
    bool swapped = false;
    const StepGuard guard([&](removal::Step step, const QString &path) {
        if (step == removal::Step::Resolved && path == root && !swapped)
            swapped = rename(way, way + QStringLiteral(".real")) && makeLink(elsewhere, way);
    });
    const Run run = clean({resultOf("logs", "Logs", Safety::Safe, {itemFor(item, contentsOnly)})}, trash, {});
    QVERIFY(swapped);
    QCOMPARE(testenv::readFile(elsewhere + QStringLiteral("/cache/old.bin")), QByteArray("elsewhere"));
    QCOMPARE(testenv::readFile(way + QStringLiteral(".real/cache/old.bin")), QByteArray("scanned"));
    QCOMPARE(trashNames(), trashBefore);
    const QStringList log = readLog(run.report.logPath);
    QVERIFY2(log.contains("SKIPPED  " + n(item) + "  (changed while cleaning)"), qPrintable(log.join('\n')));
}

void TestCleaner::aRetryActsOnlyOnTheEntryItFoundBusy_data()
{
    QTest::addColumn<bool>("trash");
    QTest::addColumn<bool>("folder");
    for (const bool trash : {true, false}) {
        const char *mode = trash ? "to the Trash" : "permanently";
        QTest::addRow("%s, a folder holding .git in its place", mode) << trash << true;
        QTest::addRow("%s, another file in its place", mode) << trash << false;
    }
}

// While the retries wait, the busy file is replaced: by a folder that holds an excluded ".git", or by another file.
// The retry finds something else than the entry it found busy and leaves it where it is.
void TestCleaner::aRetryActsOnlyOnTheEntryItFoundBusy()
{
    QFETCH(bool, trash);
    QFETCH(bool, folder);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString item = f + QStringLiteral("/cache");
    const QString busy = item + QStringLiteral("/a/busy.bin");
    QVERIFY(write(busy));
    QVERIFY(write(f + QStringLiteral("/marker.bin")));
    const QString unremovable = item + QStringLiteral("/a");
    if (!forbidRemoval(unremovable))
        QSKIP("no way to make a file unremovable here");
    auto restore = qScopeGuard([&unremovable] { allowRemoval(unremovable); });
    const QStringList trashBefore = trashNames();

    const QList<CategoryResult> results = {resultOf(QStringLiteral("dev"), QStringLiteral("Developer caches"),
                                                    Safety::Review,
                                                    {itemFor(item, true), itemFor(f + QStringLiteral("/marker.bin"))})};
    Cleaner cleaner;
    QSignalSpy finished(&cleaner, &Cleaner::finished);
    cleaner.start(results, trash, {QStringLiteral("**/.git")});
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(f + QStringLiteral("/marker.bin")), 60000);
    allowRemoval(unremovable);
    restore.dismiss();
    QVERIFY(QFile::remove(busy));
    if (folder)
        QVERIFY(write(busy + QStringLiteral("/.git/HEAD"), "ref"));
    else
        QVERIFY(write(busy, "newcomer"));
    QVERIFY(finished.wait(60000));
    const CleanReport report = finished.first().first().value<CleanReport>();

    if (folder)
        QCOMPARE(testenv::readFile(busy + QStringLiteral("/.git/HEAD")), QByteArray("ref"));
    else
        QCOMPARE(testenv::readFile(busy), QByteArray("newcomer"));
    QCOMPARE(trashNames().size(), trashBefore.size() + (trash ? 1 : 0));
    const QStringList log = readLog(report.logPath);
    QVERIFY2(log.contains("SKIPPED  " + n(busy) + "  (changed while cleaning)"), qPrintable(log.join('\n')));
}

void TestCleaner::anOpenFileIsKnownByItsInode_data()
{
    addTrashOrNotRows();
}

// lsof reports a file open under a name that is not its path (another link to it, a name lsof spells otherwise): the
// file is known by its device and inode and stays, in both modes.
void TestCleaner::anOpenFileIsKnownByItsInode()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString held = f + QStringLiteral("/cache/held.bin");
    QVERIFY(write(held, "held"));
    QVERIFY(write(f + QStringLiteral("/cache/free.bin")));
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(held).constData(), &st), 0);
    const QString tools = f + QStringLiteral("/tools");
    QByteArray record = "p1\nf3\ntREG\nD0x" + QByteArray::number(quint64(st.st_dev), 16) + "\ni"
                              + QByteArray::number(quint64(st.st_ino)) + "\nn" + QFile::encodeName(f) + "/other-name\n";
    QVERIFY(testenv::writeScript(tools + QStringLiteral("/lsof"), "printf '" + record.replace("\n", "\\n") + "'\n"));
    const testenv::ToolGuard fakeTools(tools);
    const Run run = clean({resultOf("dev", "Developer caches", Safety::Review, {itemFor(f + "/cache", true)})}, trash, {});
    QCOMPARE(testenv::readFile(held), QByteArray("held"));
    QVERIFY(!QFileInfo::exists(f + QStringLiteral("/cache/free.bin")));
    const QStringList log = readLog(run.report.logPath);
    QVERIFY2(log.contains("SKIPPED  " + n(held) + "  (open in an app)"), qPrintable(log.join('\n')));
}

void TestCleaner::aNameThatIsNotUtf8IsCleanedLikeAnyOther_data()
{
    addTrashOrNotRows();
}

// Entries whose names are not valid UTF-8 go like any other, and a folder so named is emptied and removed too; an
// excluded one stays.
void TestCleaner::aNameThatIsNotUtf8IsCleanedLikeAnyOther()
{
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString cache = f + QStringLiteral("/cache");
    QVERIFY(write(cache + QStringLiteral("/keep.txt")));
    const QByteArray native = QFile::encodeName(cache);
    for (const QByteArray &name : {QByteArray("log \xff\xfe.txt"), QByteArray("x\x80.keep")}) {
        const int fd = ::open((native + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0 && ::write(fd, "data", 4) == 4);
        ::close(fd);
    }
    QCOMPARE(::mkdir((native + "/dir\xc0").constData(), 0755), 0);
    const int inside = ::open((native + "/dir\xc0/inside").constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(inside >= 0);
    ::close(inside);
    // Qt's folder listing leaves such names out: the Trash is counted by the engine's own.
    const qsizetype trashBefore = fs::list(trashFolder() + QStringLiteral("/files")).size();
    const Run run = clean({resultOf("dev", "Developer caches", Safety::Review, {itemFor(cache, true)})}, trash,
                          {QStringLiteral("*.keep"), QStringLiteral("keep.txt")});
    QByteArrayList left;
    for (const fs::Entry &e : fs::list(cache))
        left.append(fs::encodePath(e.name));
    std::sort(left.begin(), left.end());
    QCOMPARE(left, (QByteArrayList{"keep.txt", "x\x80.keep"}));
    // The log names them with replacement marks.
    QVERIFY(readLog(run.report.logPath).contains("EXCLUDED " + n(cache + QStringLiteral("/x\uFFFD.keep"))));
    QCOMPARE(fs::list(trashFolder() + QStringLiteral("/files")).size(), trashBefore + (trash ? 2 : 0));
}

void TestCleaner::aFolderNotNamedInUtf8IsNotMistakenForItsLookalike_data()
{
    QTest::addColumn<bool>("toHome");
    QTest::addColumn<bool>("trash");
    QTest::newRow("lookalike leads elsewhere, to the Trash") << false << true;
    QTest::newRow("lookalike leads elsewhere, permanently") << false << false;
    QTest::newRow("folder is a link to the home, to the Trash") << true << true;
    QTest::newRow("folder is a link to the home, permanently") << true << false;
}

// An item lies in a folder whose name is not valid UTF-8 ("d" 0xff). Written as UTF-8 that name would read "d\uFFFD",
// which someone else may have made a link to the user's documents: the cleanup removes the item it was given and
// nothing of the same name there. And when the folder is itself a link to the home, the protected folder below it
// stays.
void TestCleaner::aFolderNotNamedInUtf8IsNotMistakenForItsLookalike()
{
    QFETCH(bool, toHome);
    QFETCH(bool, trash);
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString docs = f + QStringLiteral("/docs");
    QVERIFY(write(docs + QStringLiteral("/Music")));
    QVERIFY(write(testenv::home() + QStringLiteral("/Music/song.mp3")));
    const QByteArray native = QFile::encodeName(f);
    const QByteArray folder = native + "/d\xff";
    if (toHome) {
        QCOMPARE(::symlink(QFile::encodeName(testenv::home()).constData(), folder.constData()), 0);
    } else {
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        const int fd = ::open((folder + "/Music").constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0 && ::write(fd, "junk", 4) == 4);
        ::close(fd);
    }
    QCOMPARE(::symlink(QFile::encodeName(docs).constData(), (native + "/d\xef\xbf\xbd").constData()), 0);
    const QString item = fs::decodePath(folder + "/Music");

    const Tree before = sandboxTree();
    const Run run = clean({resultOf("dev", "Developer caches", Safety::Review, {itemFor(item)})}, trash, {});
    QCOMPARE(testenv::readFile(docs + QStringLiteral("/Music")), QByteArray(100, 'x'));
    if (toHome) {
        QCOMPARE(sandboxTree(), before);
        QVERIFY(readLog(run.report.logPath).contains("SKIPPED  " + n(fs::displayPath(item)) + "  (protected location)"));
    } else {
        struct stat st;
        QCOMPARE(::lstat((folder + "/Music").constData(), &st), -1);
    }
}

// A delete-mode cleanup killed part way: the log on the disk holds its title, mode and category lines, although the
// run never ended. The cleanup runs in a child process (killedCleanupChild), which kills itself at its tenth file.
void TestCleaner::aKilledCleanupLeavesItsLog()
{
    const QString f = testenv::home() + QStringLiteral("/fx%1").arg(++g_fixture);
    const QString item = f + QStringLiteral("/cache");
    for (int i = 0; i < 40; ++i)
        QVERIFY(write(item + QStringLiteral("/f%1.bin").arg(i)));
    const QString logDirFile = f + QStringLiteral("/logdir.txt");

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kKilledItem), item);
    env.insert(QString::fromLatin1(kKilledLogDirFile), logDirFile);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("killedCleanupChild")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QString logDir = QString::fromUtf8(testenv::readFile(logDirFile));
    QVERIFY(!logDir.isEmpty());
    const QStringList logs = QDir(logDir).entryList({QStringLiteral("cleanup-*.log")}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    const QStringList log = readLog(logDir + QLatin1Char('/') + logs.first());
    QVERIFY2(log.size() >= 5, qPrintable(log.join('\n')));
    QVERIFY(log.at(0).startsWith(QLatin1String("Dustvane cleanup ")));
    QCOMPARE(log.at(1), QStringLiteral("Mode: delete permanently"));
    QVERIFY(log.at(2).startsWith(QLatin1String("Selected: ")));
    QVERIFY(log.contains(QStringLiteral("== Developer caches (") + fmt::bytes(bytesOf(item)) + QLatin1Char(')'))
            || log.filter(QStringLiteral("== Developer caches (")).size() == 1);
    // Nine files went before the kill.
    QCOMPARE(fs::list(item).size(), 31);
}

// The child of aKilledCleanupLeavesItsLog; does nothing when run as a test of its own.
void TestCleaner::killedCleanupChild()
{
    const QString item = qEnvironmentVariable(kKilledItem);
    if (item.isEmpty())
        return;
    QVERIFY(testenv::writeFile(qEnvironmentVariable(kKilledLogDirFile), Cleaner::logDir().toUtf8()));
    int examined = 0;
    const StepGuard guard([&](removal::Step step, const QString &) {
        if (step == removal::Step::Examined && ++examined == 10)
            ::raise(SIGKILL);
    });
    clean({resultOf("dev", "Developer caches", Safety::Review, {itemFor(item, true)})}, false, {});
    QFAIL("the cleanup was not killed");
}

// The class with Q_OBJECT is declared in a source file instead of a header, so the code that moc
// generates has to be included after it, at the end of this file.
DV_TEST_MAIN(TestCleaner)
#include "tst_cleaner.moc"
