// The System Data table and its actions. The external tools (tmutil, osascript, xcrun, open) are replaced by fixture
// scripts through the platform's tool-path seam; the home folder is pointed at a fixture folder for each case.

#include "core/fmt.h"
#include "core/fs.h"
#include "core/platform.h"
#include "core/systemdata.h"

#include "support/testenv.h"
#include "support/toolguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using testenv::freshFolder;
using testenv::HomeGuard;
using testenv::ToolGuard;

// The review tests poll through this function while the opener script may still be running, so it
// can be called before the file exists. Decoding to QString lets the result be compared directly
// with expected text built from paths.
QString readText(const QString &path)
{
    return QString::fromUtf8(testenv::readFile(path));
}

// A fresh folder of its own inside the sandbox for each case.
// Reads an AppleScript string literal at the start of `text` and returns its value; *rest gets what follows the
// closing quote. Empty *rest and a false *closed when the literal never ends.
QString readAppleScriptLiteral(const QString &text, QString *rest, bool *closed)
{
    *closed = false;
    // The characters read so far are returned even when the literal stays open, so a caller has to
    // check *closed before it takes the value for the whole literal.
    QString value;
    // Text without an opening quote gives an empty value and a false *closed. The empty literal,
    // two quotes in a row, gives the same value but sets *closed, so the flag tells the two apart.
    if (!text.startsWith(QLatin1Char('"')))
        return value;
    // The scan starts behind the opening quote. For the input "a\"b" & c it appends a, turns the
    // backslash pair into a plain quote, appends b, stops at the next bare quote and leaves " & c"
    // without those quotes, starting with its space, in *rest.
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            // The increment consumes the escaped character as well. Without it the quote of \"
            // would be the next character looked at and would end the literal too early.
            value.append(text.at(++i));
        } else if (c == QLatin1Char('"')) {
            *closed = true;
            *rest = text.mid(i + 1);
            // A quote in the last position leaves *rest empty, which is how a test proves that the
            // literal spans the whole string.
            return value;
        } else {
            value.append(c);
        }
    }
    // Reached when the text runs out before a bare quote, with *closed still false.
    return value;
}

// Builds a row by hand, so perform() can be tried with folders of the sandbox instead of those
// definitions() resolves. The action is a plain int because some cases pass numbers outside the
// enumerators, such as 7 and -1. Fields not set here keep their defaults; a test that needs
// another id or a detail sets it on the returned item.
SystemDataItem itemWithAction(int action, const QList<QString> &paths = {})
{
    SystemDataItem item;
    item.id = QStringLiteral("fixture");
    item.action = action;
    item.paths = paths;
    return item;
}

} // namespace

// Qt Test runs the private slots as separate cases, and a slot ending in _data fills the table for
// the slot of the same name without that ending. Most action cases follow one pattern: write
// fixture files and scripts, put a guard in place, preset the success flag to the opposite of what
// is expected, call systemdata::perform(), then compare the message, the flag and what is left on
// disk. The guards are locals, so they must be declared before the call they are meant to affect.
class TestSystemData : public QObject
{
    Q_OBJECT

private slots:
    // The tests below pick rows by index, such as 6 for hidden and 15 for library, so this case
    // pins the order they rely on.
    void definitionsListTheEighteenRowsInOrder();
    void definitionsResolveAgainstTheCurrentHome();
    void hiddenRowTakesOnlyRealHiddenFolders();
    void libraryRowSkipsTheFoldersOtherRowsCount();
    void widerRowsLeaveOutWhatOtherRowsCount();
    void runtimesAndAssetsWithoutSimulatorRuntimes();
    void actionLabelsAndDestructive_data();
    void actionLabelsAndDestructive();
    void actionsWithoutWork();
    void appleScriptStringCannotBeBrokenOutOf_data();
    void appleScriptStringCannotBeBrokenOutOf();
    void moveToTrashSkipsProtectedEntries();
    void moveToTrashCountsEveryChild();
    void moveToTrashWithNothingToMove();
    void moveToTrashLeavesExcludedAndOpenEntries();
    void moveToTrashLeavesARowFolderThatIsALink();
    void moveToTrashWithoutTheOpenFileCheckMovesNothing();
    void removeSnapshots_data();
    void removeSnapshots();
    void removeSnapshotsCommandSurvivesAnOddToolFolder();
    void removeSnapshotsWithoutTheTools();
    void deleteUnavailable_data();
    void deleteUnavailable();
    void deleteUnavailableWithoutTheTool();
    void localSnapshotsKeepOnlySnapshotLines();
    void reviewOpensTheFirstPath();
    void reviewOfHiddenOpensTheLargestHiddenFolder();
    void reviewThatCannotStart();
    void openXcodeWithoutXcode();
};

// The ids and actions are parallel lists: the entry at index i in both describes row i. Inserting
// a row means changing both lists, the two counts of 18, the reclaimable limit and the indexes
// used in the other definitions tests.
void TestSystemData::definitionsListTheEighteenRowsInOrder()
{
    const QList<SystemDataItem> items = systemdata::definitions();
    const QStringList ids = {"snapshots", "backups", "devicesupport", "simulators", "runtimes", "usercaches",
                             "hidden", "archives", "docker", "mail", "messages", "syscaches", "logs", "vm",
                             "assets", "library", "systemdb", "appdata"};
    // Raw numbers are used on purpose of the comparison, so renumbering an enumerator fails here.
    // They read through the label table further down: 3 at index 0 gives the snapshots row "Remove
    // snapshots", and 6 at index 4 gives the runtimes row "Open Xcode".
    const QList<int> actions = {3, 1, 2, 4, 6, 5, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1};
    // QCOMPARE leaves the function on a mismatch, so the loop below cannot index past the end of a
    // shorter list.
    QCOMPARE(items.size(), 18);
    for (int i = 0; i < 18; ++i) {
        const SystemDataItem &item = items.at(i);
        QCOMPARE(item.id, ids.at(i));
        QCOMPARE(item.action, actions.at(i));
        // Reclaimable rows come first as one block: indexes 0 to 10, snapshots to messages, are
        // reclaimable, and 11 to 17, syscaches to appdata, are not.
        QCOMPARE(item.reclaimable, i < 11);
        QVERIFY2(!item.title.isEmpty() && !item.description.isEmpty(), qPrintable(item.id));
        QVERIFY2(item.color.isValid(), qPrintable(item.id));
        // A definition holds no measurement yet. Sizes and file counts start at 0, while count
        // starts at -1, which keeps "not counted" apart from a real count of zero.
        QCOMPARE(item.bytes, 0);
        QCOMPARE(item.files, 0);
        QCOMPARE(item.count, -1);
        QVERIFY(!item.blocked);
        QVERIFY(item.detail.isEmpty());
    }
    // The snapshots row has no folder to measure, so its path list is empty.
    QCOMPARE(items.first().paths, QList<QString>());
    QCOMPARE(items.at(0).color, QColor(0x0e, 0xa5, 0xe9));
    QCOMPARE(items.at(17).color, QColor(0x33, 0x41, 0x55));
    QVERIFY(systemdata::supported());
}

// Paths must be worked out when definitions() is called. The guard therefore comes first; a list
// cached under an earlier home folder would fail these comparisons.
void TestSystemData::definitionsResolveAgainstTheCurrentHome()
{
    const QString home = freshFolder(QStringLiteral("home"));
    HomeGuard guard(home);
    const QList<SystemDataItem> items = systemdata::definitions();
    QCOMPARE(items.at(1).paths, QList<QString>{home + "/Library/Application Support/MobileSync/Backup"});
    // The order of the paths is part of the comparison, and a path is listed whether or not the
    // folder exists: this case creates none of them in the fixture home.
    QCOMPARE(items.at(2).paths, (QList<QString>{home + "/Library/Developer/Xcode/iOS DeviceSupport",
                                                home + "/Library/Developer/Xcode/watchOS DeviceSupport",
                                                home + "/Library/Developer/Xcode/tvOS DeviceSupport",
                                                home + "/Library/Developer/Xcode/visionOS DeviceSupport"}));
    QCOMPARE(items.at(9).paths,
             QList<QString>{home + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads"});
    // The logs row is made of system folders, so these paths stay the same whatever the home
    // folder is.
    QCOMPARE(items.at(12).paths, (QList<QString>{"/private/var/log", "/private/var/db/diagnostics", "/Library/Logs"}));
    QCOMPARE(items.at(17).paths, (QList<QString>{home + "/Library/Containers", home + "/Library/Group Containers",
                                                 home + "/Library/Application Support"}));
}

// Five entries are near misses and one is right. .Trash is hidden but left out by name, visible
// and cache-target have no leading dot, .zshrc is a file, and .cache is a link to a folder. That
// leaves .npm.
void TestSystemData::hiddenRowTakesOnlyRealHiddenFolders()
{
    const QString home = freshFolder(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + "/.Trash"));
    QVERIFY(QDir().mkpath(home + "/.npm"));
    QVERIFY(QDir().mkpath(home + "/visible"));
    QVERIFY(QDir().mkpath(home + "/cache-target"));
    QVERIFY(testenv::writeFile(home + "/.zshrc", "export A=1\n"));
    // The link's target is an ordinary folder in the same home. Following the link would list
    // .cache and count cache-target under a row it does not belong to.
    QVERIFY(QFile::link(home + "/cache-target", home + "/.cache"));
    HomeGuard guard(home);
    // The hidden row reads the home folder's entries, so the fixture has to be complete and the
    // guard in place before this call.
    const SystemDataItem hidden = systemdata::definitions().at(6);
    QCOMPARE(hidden.id, QStringLiteral("hidden"));
    QCOMPARE(hidden.paths, QList<QString>{home + "/.npm"});
}

// The library row measures the whole Library folder and subtracts through its skip list. Dropping
// an entry from that list would make the row count a folder a second time, for example
// Library/Containers, which belongs to appdata.
void TestSystemData::libraryRowSkipsTheFoldersOtherRowsCount()
{
    const QString home = freshFolder(QStringLiteral("home"));
    HomeGuard guard(home);
    const SystemDataItem library = systemdata::definitions().at(15);
    QCOMPARE(library.id, QStringLiteral("library"));
    QCOMPARE(library.paths, QList<QString>{home + "/Library"});
    const QList<QString> expected = {home + "/Library/Caches",           home + "/Library/Application Support",
                                     home + "/Library/Containers",       home + "/Library/Group Containers",
                                     home + "/Library/Messages",         home + "/Library/Developer",
                                     home + "/Library/Mobile Documents", home + "/Library/CloudStorage"};
    // The comparison is by order as well as content, so reordering the skip list in the
    // definitions needs the same change here.
    QCOMPARE(library.skip, expected);
}

// Each byte belongs to one row: a folder another row measures is left out of the wider row that holds it.
void TestSystemData::widerRowsLeaveOutWhatOtherRowsCount()
{
    const QString home = freshFolder(QStringLiteral("home"));
    HomeGuard guard(home);
    const QList<SystemDataItem> items = systemdata::definitions();
    QCOMPARE(items.at(17).id, QStringLiteral("appdata"));
    // appdata holds Containers and Application Support in full, while the backups, docker and mail
    // rows measure folders inside them. Those three folders have to be skipped, or their bytes
    // would appear in two rows.
    QCOMPARE(items.at(17).skip,
             (QList<QString>{home + "/Library/Application Support/MobileSync/Backup",
                             home + "/Library/Containers/com.docker.docker/Data/vms",
                             home + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads"}));
    QCOMPARE(items.at(16).id, QStringLiteral("systemdb"));
    // The diagnostics folder is one of the logs row's paths, so the systemdb row leaves it out.
    QCOMPARE(items.at(16).skip, QList<QString>{"/private/var/db/diagnostics"});
    // The four ids named here are the rows allowed to have a skip list. A new row that skips
    // something has to be added to the condition; assets is exempt because its list depends on the
    // machine and has a case of its own.
    for (const SystemDataItem &item : items) {
        if (item.id != QLatin1String("appdata") && item.id != QLatin1String("systemdb")
            && item.id != QLatin1String("library") && item.id != QLatin1String("assets"))
            QVERIFY2(item.skip.isEmpty(), qPrintable(item.id));
    }
}

// Covers a machine without /System/Library/AssetsV2. The check is made on the real root, which no
// guard redirects, so the case is skipped where that folder exists.
void TestSystemData::runtimesAndAssetsWithoutSimulatorRuntimes()
{
    if (QFileInfo::exists(QStringLiteral("/System/Library/AssetsV2")))
        QSKIP("this machine has a system asset store");
    const QList<SystemDataItem> items = systemdata::definitions();
    QCOMPARE(items.at(4).paths, QList<QString>{"/Library/Developer"});
    // The asset store stays in the path list although it is absent, and with no simulator runtimes
    // found there is nothing to skip in it.
    QCOMPARE(items.at(14).paths, (QList<QString>{"/System/Library/AssetsV2", "/Library/Updates"}));
    QVERIFY(items.at(14).skip.isEmpty());
}

void TestSystemData::actionLabelsAndDestructive_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("destructive");
    QTest::newRow("none") << 0 << QString() << false;
    // The label names the platform's own file manager, so the expected text is built from the same
    // function rather than written out.
    QTest::newRow("review") << 1 << QStringLiteral("Review in %1").arg(platform::fileManagerName()) << false;
    // The rows numbered 2, 3 and 4 are the destructive ones: these actions remove something.
    // Opening a folder, Xcode or the Cleanup view does not count.
    QTest::newRow("trash") << 2 << "Move to Trash" << true;
    QTest::newRow("snapshots") << 3 << "Remove snapshots" << true;
    QTest::newRow("simulators") << 4 << "Delete unavailable" << true;
    QTest::newRow("cleanup") << 5 << "Clean in Cleanup" << false;
    QTest::newRow("xcode") << 6 << "Open Xcode" << false;
    // A number on either side of the known range, 7 or -1, must give an empty label and not be
    // destructive, the same as None.
    QTest::newRow("unknown") << 7 << QString() << false;
    QTest::newRow("negative") << -1 << QString() << false;
}

void TestSystemData::actionLabelsAndDestructive()
{
    QFETCH(int, action);
    QFETCH(QString, label);
    QFETCH(bool, destructive);
    const SystemDataItem item = itemWithAction(action);
    QCOMPARE(item.actionLabel(), label);
    QCOMPARE(item.destructive(), destructive);
}

// An empty message alone does not tell the outcome, so the flag matters here: an unknown action
// and None report failure, while CleanInCleanup reports success with nothing to say. The flag is
// preset to the opposite value each time to prove that perform() writes it.
void TestSystemData::actionsWithoutWork()
{
    bool ok = true;
    // The home folder is passed as a path so that an unknown action has something it could wrongly
    // act on.
    QCOMPARE(systemdata::perform(itemWithAction(7, {testenv::home()}), &ok, {}), QString());
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::None, {testenv::home()}), &ok, {}), QString());
    QVERIFY(!ok);
    ok = false;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::CleanInCleanup), &ok, {}), QString());
    QVERIFY(ok);
}

// Expected literals are written with C++ escapes on top of the AppleScript ones. In the "escaped
// quote" row the text is two characters, a backslash and a quote; the literal is six: the opening
// quote, two backslashes, a backslash with a quote, and the closing quote.
void TestSystemData::appleScriptStringCannotBeBrokenOutOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "/usr/bin/tmutil thinlocalsnapshots / 999999999999999 4"
                           << "\"/usr/bin/tmutil thinlocalsnapshots / 999999999999999 4\"";
    QTest::newRow("quote") << "a\"b" << "\"a\\\"b\"";
    QTest::newRow("backslash") << "a\\b" << "\"a\\\\b\"";
    QTest::newRow("escaped quote") << "\\\"" << "\"\\\\\\\"\"";
    // The trailing backslash has to be doubled, or it would escape the closing quote and leave the
    // literal open.
    QTest::newRow("trailing backslash") << "x\\" << "\"x\\\\\"";
    // The text starts with a quote, so without escaping the literal would be empty and the
    // remainder would be read as script. Escaped, it is plain text from end to end.
    QTest::newRow("injection") << "\" & (do shell script \"rm -rf ~\") & \""
                               << "\"\\\" & (do shell script \\\"rm -rf ~\\\") & \\\"\"";
}

// Two checks complement each other. The exact comparison pins the format, and reading the literal
// back proves that it decodes to the same text, is closed, and ends with its last character.
void TestSystemData::appleScriptStringCannotBeBrokenOutOf()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    const QString quoted = systemdata::appleScriptString(text);
    QCOMPARE(quoted, literal);
    // The placeholder is not empty, so the final check on rest passes only if the reader reached a
    // closing quote and wrote to it.
    QString rest = QStringLiteral("not read");
    bool closed = false;
    QCOMPARE(readAppleScriptLiteral(quoted, &rest, &closed), text);
    QVERIFY(closed);
    QVERIFY2(rest.isEmpty(), "the literal ended before its last character");
}

// Home is a child of the row's folder, so moving the children one by one reaches it. It must be
// refused without stopping the rest: junk.bin still goes, and the one refusal is enough to turn
// the flag false.
void TestSystemData::moveToTrashSkipsProtectedEntries()
{
    // The row's folder holds the home folder itself (protected) and one ordinary file.
    const QString folder = freshFolder(QStringLiteral("trash"));
    const QString home = folder + "/home";
    QVERIFY(QDir().mkpath(home));
    QVERIFY(testenv::writeFile(folder + "/junk.bin", QByteArray(5000, 'x')));
    // The guard is what makes this folder the home folder, and so protected; without it the folder
    // would be an ordinary child.
    HomeGuard guard(home);
    bool ok = true;
    const QString message = systemdata::perform(itemWithAction(SystemDataItem::MoveToTrash, {folder}), &ok, {});
    QCOMPARE(message, QStringLiteral("Moved 1 item to the Trash, 1 couldn't be moved"));
    QVERIFY(!ok);
    QVERIFY(!QFileInfo::exists(folder + "/junk.bin"));
    QVERIFY(QFileInfo(home).isDir());
    // The row's own folder is kept. The action empties it and does not move the folder itself.
    QVERIFY(QFileInfo(folder).isDir());
}

// The number in the message is that of direct children, not of files below them: 16.0, 17.0 and
// latest in the first folder and 9.0 in the second make 4. The missing path in between adds
// nothing to either count and does not make the action fail.
void TestSystemData::moveToTrashCountsEveryChild()
{
    const QString first = freshFolder(QStringLiteral("support"));
    const QString second = freshFolder(QStringLiteral("support"));
    QVERIFY(testenv::writeFile(first + "/16.0/symbols/a.dylib", "a"));
    QVERIFY(testenv::writeFile(first + "/17.0", "b"));
    // The link sits beside its target and counts as an entry of its own, whether or not 17.0 has
    // already been moved when its turn comes.
    QVERIFY(QFile::link(first + "/17.0", first + "/latest"));
    QVERIFY(testenv::writeFile(second + "/9.0/c", "c"));
    const QString missing = first + "-missing";
    bool ok = false;
    const QString message =
        systemdata::perform(itemWithAction(SystemDataItem::MoveToTrash, {first, missing, second}), &ok, {});
    QCOMPARE(message, QStringLiteral("Moved 4 items to the Trash"));
    QVERIFY(ok);
    QVERIFY(fs::list(first).isEmpty());
    QVERIFY(fs::list(second).isEmpty());
    QVERIFY(QFileInfo(first).isDir());
    QVERIFY(QFileInfo(second).isDir());
}

// No paths, an empty folder and a missing folder all end the same way: success with a message, not
// a failure. The flag is reset to false between the calls so the second result is not left over
// from the first.
void TestSystemData::moveToTrashWithNothingToMove()
{
    bool ok = false;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::MoveToTrash), &ok, {}),
             QStringLiteral("Nothing to move"));
    QVERIFY(ok);
    ok = false;
    const QString empty = freshFolder(QStringLiteral("empty"));
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::MoveToTrash, {empty, empty + "/missing"}), &ok, {}),
             QStringLiteral("Nothing to move"));
    QVERIFY(ok);
}

void TestSystemData::moveToTrashLeavesExcludedAndOpenEntries()
{
    const QString folder = freshFolder(QStringLiteral("rules"));
    QVERIFY(testenv::writeFile(folder + "/16.0/symbols.dylib", "a"));
    QVERIFY(testenv::writeFile(folder + "/keep.bin", "b"));
    QVERIFY(testenv::writeFile(folder + "/17.0/.git/HEAD", "c"));
    QVERIFY(testenv::writeFile(folder + "/18.0/held.txt", "d"));
    QProcess holder;
    // The holder process keeps the file open from outside. It has to outlive the perform() call,
    // which is why it is a local of the whole case.
    QVERIFY(testenv::holdOpen(holder, folder + "/18.0/held.txt"));
    bool ok = true;
    const QString message = systemdata::perform(itemWithAction(SystemDataItem::MoveToTrash, {folder}), &ok,
                                                {QStringLiteral("keep.bin"), QStringLiteral("**/.git")});
    // Each reason appears once, even though two entries, keep.bin and 17.0, were left because of
    // the exclusions.
    QCOMPARE(message, QStringLiteral("Moved 1 item to the Trash, 3 couldn't be moved · Items matching your exclusions "
                                     "were left alone · Items open in an app were left alone"));
    QVERIFY(!ok);
    QCOMPARE(fs::list(folder).size(), 3);
    QVERIFY(!QFileInfo::exists(folder + "/16.0"));
    QVERIFY(QFileInfo::exists(folder + "/17.0/.git/HEAD"));
    QVERIFY(QFileInfo::exists(folder + "/18.0/held.txt"));
}

// A row folder that is a link leads elsewhere than the row names: it stays, with what it leads to, and the message
// says why.
void TestSystemData::moveToTrashLeavesARowFolderThatIsALink()
{
    const QString home = freshFolder(QStringLiteral("home"));
    // Documents is protected as part of the current home folder, so the guard has to be set for
    // the second link to get its own message.
    HomeGuard guard(home);
    QVERIFY(testenv::writeFile(home + "/projects/thesis.tex", "a"));
    QVERIFY(testenv::writeFile(home + "/Documents/letter.txt", "b"));
    QVERIFY(testenv::writeFile(home + "/support/15.0/symbols", "c"));
    // Both links carry names like those of the device support row but lead to a user's files.
    // Emptying the row by listing through a link would move thesis.tex or letter.txt to the Trash.
    QVERIFY(QFile::link(home + "/projects", home + "/iOS DeviceSupport"));
    QVERIFY(QFile::link(home + "/Documents", home + "/tvOS DeviceSupport"));
    bool ok = true;
    const QString message = systemdata::perform(
        itemWithAction(SystemDataItem::MoveToTrash,
                       {home + "/iOS DeviceSupport", home + "/tvOS DeviceSupport", home + "/support"}),
        &ok, {});
    // Each refused folder counts as one item that couldn't be moved and is named in full, because
    // the reasons differ: one target is merely another folder, the other is protected. The real
    // folder support is still emptied.
    QCOMPARE(message, QStringLiteral("Moved 1 item to the Trash, 2 couldn't be moved · %1 leads to another folder and "
                                     "was left alone · %2 leads to a protected location and was left alone")
                          .arg(home + "/iOS DeviceSupport", home + "/tvOS DeviceSupport"));
    QVERIFY(!ok);
    QVERIFY(QFileInfo::exists(home + "/projects/thesis.tex"));
    QVERIFY(QFileInfo::exists(home + "/Documents/letter.txt"));
    QVERIFY(fs::list(home + "/support").isEmpty());
}

void TestSystemData::moveToTrashWithoutTheOpenFileCheckMovesNothing()
{
    const QString folder = freshFolder(QStringLiteral("unchecked"));
    QVERIFY(testenv::writeFile(folder + "/16.0/symbols.dylib", "a"));
    // Pointing the tool path at an empty folder takes lsof away. Not knowing whether a file is
    // open counts as a reason to leave it, so the message reports 0 moved and the fixture file has
    // to survive.
    ToolGuard tools(freshFolder(QStringLiteral("no-tools")));
    bool ok = true;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::MoveToTrash, {folder}), &ok, {}),
             QStringLiteral("Moved 0 items to the Trash, 1 couldn't be moved · Open files could not be checked: lsof "
                            "is missing"));
    QVERIFY(!ok);
    QVERIFY(QFileInfo::exists(folder + "/16.0/symbols.dylib"));
}

// Each row gives the snapshot list before and after the removal, the exit code of osascript, and
// whether osascript may be run at all. With three names before and one after, the message has to
// say 2 of 3.
void TestSystemData::removeSnapshots_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("prompted");
    // Three names among five lines: the heading and the blank line do not count, and the second
    // name ends in a carriage return as well as a line feed, which must not hide it.
    const QByteArray three = "Snapshots for disk /:\n"
                             "com.apple.TimeMachine.2026-12-18-090000.local\n"
                             "com.apple.TimeMachine.2026-12-18-100000.local\r\n"
                             "\n"
                             "com.apple.TimeMachine.2026-12-18-110000.local\n";
    const QByteArray one = "Snapshots for disk /:\ncom.apple.TimeMachine.2026-12-18-110000.local\n";
    QTest::newRow("two of three") << three << one << 0 << "Removed 2 of 3 snapshots" << true << true;
    QTest::newRow("none left") << one << QByteArray() << 0 << "Removed 1 of 1 snapshots" << true << true;
    // A non-zero exit stands for a refused prompt. The list stays as it was, and the message is a
    // plain failure rather than "Removed 0 of 3".
    QTest::newRow("password refused") << three << three << 1 << "Snapshots were not removed" << false << true;
    // With nothing to remove there must be no password prompt, so prompted is false while the
    // result is still a success.
    QTest::newRow("no snapshots") << QByteArray("Snapshots for disk /:\n") << QByteArray() << 0
                                  << "There are no local snapshots to remove" << true << false;
    // The match is on the start of the line and on case: a leading space or a lower-case
    // "timemachine" does not make a snapshot name.
    QTest::newRow("only look-alikes") << QByteArray(" com.apple.TimeMachine.indented\ncom.apple.timemachine.x\n")
                                      << QByteArray() << 0 << "There are no local snapshots to remove" << true
                                      << false;
}

void TestSystemData::removeSnapshots()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, ok);
    QFETCH(bool, prompted);

    // tmutil prints the snapshot list it finds beside it; osascript records its arguments and, when it "succeeds",
    // leaves the list it was told to leave.
    const QString tools = freshFolder(QStringLiteral("tools"));
    QVERIFY(testenv::writeFile(tools + "/list", before));
    QVERIFY(testenv::writeFile(tools + "/list-after", after));
    QVERIFY(testenv::writeScript(tools + "/tmutil", "d=$(dirname \"$0\")\n"
                                           "[ \"$1 $2\" = \"listlocalsnapshots /\" ] && cat \"$d/list\"\n"
                                           "exit 0\n"));
    // The script replaces the list only for exit code 0, so a second listing by tmutil shows the
    // effect. It does not run the command it is given; the recorded arguments stand for it.
    QVERIFY(testenv::writeScript(tools + "/osascript",
                        "d=$(dirname \"$0\")\n"
                        "printf '%s\\n' \"$@\" > \"$d/osascript-args\"\n"
                        + QByteArray(exitCode == 0 ? "cp \"$d/list-after\" \"$d/list\"\n" : "")
                        + "exit " + QByteArray::number(exitCode) + "\n"));
    ToolGuard guard(tools);

    // Starting from the opposite value proves that perform() sets the flag in each row.
    bool success = !ok;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::RemoveSnapshots), &success, {}), message);
    QCOMPARE(success, ok);
    // The arguments file exists exactly when osascript was started, so its presence tells whether
    // the user would have been prompted.
    QCOMPARE(QFileInfo::exists(tools + "/osascript-args"), prompted);
    if (prompted) {
        // The tool folder is inserted here without quoting, so this comparison needs a sandbox
        // path that neither the shell nor AppleScript has to escape. The next case covers a path
        // that needs both.
        const QString expected = "-e\ndo shell script \"" + tools
                                 + "/tmutil thinlocalsnapshots / 999999999999999 4\" with administrator privileges\n";
        QCOMPARE(readText(tools + "/osascript-args"), expected);
    }
}

void TestSystemData::removeSnapshotsCommandSurvivesAnOddToolFolder()
{
    // A tool folder whose name holds quotes, a backslash and shell characters: the AppleScript literal must still
    // hold exactly the command, and the shell must still run exactly the tool with its four arguments.
    const QString tools = freshFolder(QStringLiteral("odd \"q\" \\b 'x' $(touch pwned) ;"));
    QVERIFY(testenv::writeFile(tools + "/list", "com.apple.TimeMachine.1\n"));
    QVERIFY(testenv::writeScript(tools + "/tmutil", "d=$(dirname \"$0\")\n"
                                           "[ \"$1\" = listlocalsnapshots ] && cat \"$d/list\"\n"
                                           "[ \"$1\" = thinlocalsnapshots ] && printf '%s\\n' \"$@\" > \"$d/thin-args\"\n"
                                           "exit 0\n"));
    // The second argument is recorded because the first is -e. printf without a line break keeps
    // the text exact, so rest can be compared to the last character further down.
    QVERIFY(testenv::writeScript(tools + "/osascript", "d=$(dirname \"$0\")\nprintf '%s' \"$2\" > \"$d/osascript-script\"\n"));
    ToolGuard guard(tools);

    bool ok = false;
    // The fake osascript ends with 0 but changes nothing, so the lists before and after are equal.
    // Success follows from the tool's exit here, not from the number removed.
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::RemoveSnapshots), &ok, {}),
             QStringLiteral("Removed 0 of 1 snapshots"));
    QVERIFY(ok);

    const QString script = readText(tools + "/osascript-script");
    const QString prefix = QStringLiteral("do shell script ");
    QVERIFY2(script.startsWith(prefix), qPrintable(script));
    QString rest;
    bool closed = false;
    // Decoding the literal removes the AppleScript layer and yields the command as the shell would
    // receive it. What follows the closing quote must be the privileges clause and nothing more.
    const QString command = readAppleScriptLiteral(script.mid(prefix.size()), &rest, &closed);
    QVERIFY(closed);
    QCOMPARE(rest, QStringLiteral(" with administrator privileges"));

    // Run the command as the administrator shell would.
    QVERIFY(testenv::run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}));
    // One argument per line shows that the shell split the command into four words and found the
    // tool under its odd folder name.
    QCOMPARE(readText(tools + "/thin-args"), QStringLiteral("thinlocalsnapshots\n/\n999999999999999\n4\n"));
    // Had the shell expanded the $(touch pwned) in the folder name, it would have left a file by
    // that name; both likely folders are looked at.
    QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/pwned"));
    QVERIFY(!QFileInfo::exists(tools + "/pwned"));
}

// No tool folder is set here, so the case is about a machine that lacks tmutil and is skipped on
// others. A missing tool reads as an empty snapshot list, and the action ends as a success before
// any prompt.
void TestSystemData::removeSnapshotsWithoutTheTools()
{
    if (QFileInfo::exists(QStringLiteral("/usr/bin/tmutil")))
        QSKIP("this machine has tmutil");
    bool ok = false;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::RemoveSnapshots), &ok, {}),
             QStringLiteral("There are no local snapshots to remove"));
    QVERIFY(ok);
    QVERIFY(systemdata::localSnapshots().isEmpty());
}

// The count in the message comes from the device folders that disappear, not from the tool's
// output: the row "one" prints "done" and is still reported as 1 device, in the singular.
void TestSystemData::deleteUnavailable_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ok");
    QTest::newRow("two") << 2 << QByteArray() << 0 << "Deleted 2 unavailable simulator devices" << true;
    QTest::newRow("one") << 1 << QByteArray("done\n") << 0 << "Deleted 1 unavailable simulator device" << true;
    QTest::newRow("nothing") << 0 << QByteArray() << 0 << "No unavailable simulator devices — nothing to delete"
                             << true;
    // From output of several lines the message takes the error line and leaves out the usage line
    // and the trailing blank ones.
    QTest::newRow("failed") << 0 << QByteArray("Usage: simctl delete\nerror: CoreSimulator is out of date\n\n") << 72
                            << "Simulator cleanup failed: error: CoreSimulator is out of date" << false;
    // A non-zero exit outweighs the removal: one device is gone, yet the result is reported as a
    // failure.
    QTest::newRow("failed after removing") << 1 << QByteArray("boom") << 1 << "Simulator cleanup failed: boom"
                                           << false;
}

void TestSystemData::deleteUnavailable()
{
    QFETCH(int, removed);
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, ok);

    const QString devices = freshFolder(QStringLiteral("Devices"));
    for (const char *name : {"A1", "B2", "C3"})
        QVERIFY(QDir().mkpath(devices + "/" + name));
    QVERIFY(testenv::writeFile(devices + "/device_set.plist", "plist"));
    const QString tools = freshFolder(QStringLiteral("tools"));
    // The script first notes its arguments, one per line, then acts out the row: it removes
    // folders, prints the output and exits with the given code.
    QByteArray body = "d=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/xcrun-args\"\n";
    // Two names can be removed, so a row's removed value may be at most 2; B2 stays in every row.
    const QStringList victims = {"A1", "C3"};
    for (int i = 0; i < removed; ++i)
        body += "rm -rf '" + QFile::encodeName(devices + "/" + victims.at(i)) + "'\n";
    // The output is placed between single quotes in the script, so a row's text must not contain
    // one. Line breaks in it are fine, and %s prints it without reading it as a format.
    body += "printf '%s' '" + output + "'\nexit " + QByteArray::number(exitCode) + "\n";
    QVERIFY(testenv::writeScript(tools + "/xcrun", body));
    ToolGuard guard(tools);

    bool success = !ok;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::DeleteUnavailable, {devices}), &success, {}), message);
    QCOMPARE(success, ok);
    QCOMPARE(readText(tools + "/xcrun-args"), QStringLiteral("simctl\ndelete\nunavailable\n"));
}

// With no xcrun to run there is no output to quote, so the text after the colon is empty. The case
// is skipped where the real tool exists, because it would be run.
void TestSystemData::deleteUnavailableWithoutTheTool()
{
    if (QFileInfo::exists(QStringLiteral("/usr/bin/xcrun")))
        QSKIP("this machine has xcrun");
    bool ok = true;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::DeleteUnavailable, {testenv::home()}), &ok, {}),
             QStringLiteral("Simulator cleanup failed: "));
    QVERIFY(!ok);
}

// Four lines test the filter: the heading and the name behind an x are dropped, trailing spaces
// are cut from the first name, and the last name counts although no line break follows it.
void TestSystemData::localSnapshotsKeepOnlySnapshotLines()
{
    const QString tools = freshFolder(QStringLiteral("tools"));
    QVERIFY(testenv::writeScript(tools + "/tmutil", "printf 'Snapshots for disk /:\\ncom.apple.TimeMachine.a  \\n"
                                           "xcom.apple.TimeMachine.b\\ncom.apple.TimeMachine.c'\n"));
    ToolGuard guard(tools);
    QCOMPARE(systemdata::localSnapshots(),
             (QList<QString>{"com.apple.TimeMachine.a", "com.apple.TimeMachine.c"}));
}

// The open command of this platform is replaced by a script that records the folder it was asked to open.
QString recordingOpener()
{
    // The script writes to a temporary name and renames it when done, so a test that polls for
    // "opened" does not read a half-written file. It is installed under the macOS and the Linux
    // command name, which lets the same tests run on both.
    const QString tools = freshFolder(QStringLiteral("tools"));
    const QByteArray body = "d=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/opened.tmp\"\n"
                            "mv \"$d/opened.tmp\" \"$d/opened\"\n";
    testenv::writeScript(tools + "/open", body);
    testenv::writeScript(tools + "/xdg-open", body);
    return tools;
}

// Two paths are given and the first has to win. perform() can return before the opener has
// finished, so the recorded path is polled for up to 20 seconds instead of being read once.
void TestSystemData::reviewOpensTheFirstPath()
{
    const QString tools = recordingOpener();
    ToolGuard guard(tools);
    const QString backups = freshFolder(QStringLiteral("Backup"));
    bool ok = false;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::ReviewInFinder, {backups, testenv::home()}), &ok, {}),
             QString());
    QVERIFY(ok);
    QTRY_COMPARE_WITH_TIMEOUT(readText(tools + "/opened"), backups + "\n", 20000);
}

void TestSystemData::reviewOfHiddenOpensTheLargestHiddenFolder()
{
    const QString home = freshFolder(QStringLiteral("home"));
    const QString tools = recordingOpener();
    ToolGuard toolGuard(tools);
    HomeGuard homeGuard(home);
    // The paths list .cache first, while the detail text set below starts with .npm. Only the
    // detail gives the expected result, so this shows that the hidden row opens the first name in
    // its detail, resolved against the home folder, and not its first path.
    SystemDataItem hidden = itemWithAction(SystemDataItem::ReviewInFinder, {home + "/.cache", home + "/.npm"});
    hidden.id = QStringLiteral("hidden");
    hidden.detail = QStringLiteral(".npm, .cache, .nvm");
    bool ok = false;
    QCOMPARE(systemdata::perform(hidden, &ok, {}), QString());
    QVERIFY(ok);
    QTRY_COMPARE_WITH_TIMEOUT(readText(tools + "/opened"), home + "/.npm\n", 20000);
}

// An empty tool folder leaves no open command to start, so the failure is known at once and there
// is nothing to poll for.
void TestSystemData::reviewThatCannotStart()
{
    const QString tools = freshFolder(QStringLiteral("tools")); // no open command in it
    ToolGuard guard(tools);
    bool ok = true;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::ReviewInFinder, {"/Library/Logs"}), &ok, {}),
             QStringLiteral("Couldn't open /Library/Logs"));
    QVERIFY(!ok);
    // The message is a toast: a path with a line break or an override stays on one line and in order.
    const QString hostile = QString::fromUtf16(u"/srv/two\nlines/\u202Egol");
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::ReviewInFinder, {hostile}), &ok, {}),
             QStringLiteral("Couldn't open %1").arg(fmt::oneLine(hostile)));
    QVERIFY(!fmt::oneLine(hostile).contains(QLatin1Char('\n')));
}

// On platforms other than macOS the action has no Xcode to find and must fail with a message.
// Where Xcode could be present the case is skipped, so it does not open it.
void TestSystemData::openXcodeWithoutXcode()
{
#ifdef Q_OS_MACOS
    QSKIP("Xcode may be installed here");
#endif
    bool ok = true;
    QCOMPARE(systemdata::perform(itemWithAction(SystemDataItem::OpenXcode), &ok, {}),
             QStringLiteral("Xcode isn't installed"));
    QVERIFY(!ok);
}

DV_TEST_MAIN(TestSystemData)
#include "tst_systemdata.moc"
