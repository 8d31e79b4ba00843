/*
 * Runs the platform layer against real files and processes under a test root and checks what ends
 * up on disk. Desktop tools are replaced by small shell scripts that record their arguments, so
 * opening and revealing paths can be checked without a desktop. The trash tests move entries into
 * the data folder's Trash, compare the entry with its record, and undo the move. The autostart
 * tests write and remove a login entry and read it back. The tests share one Trash, one autostart
 * folder and the process's current folder, so those that damage shared state put it back through
 * scope guards.
 */
#include "support/testenv.h"

#include "core/fs.h"
#include "core/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets the enum travel in a QVariant, which the Tool column and QFETCH in toolPaths need. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(platform::Tool)

namespace {

// A fake tool that writes each argument on a line of its own into "<tool>.args" next to itself.
bool writeFakeTool(const QString &folder, const QString &name)
{
    // The script finds its output file through $0, so the record lands beside whichever copy was
    // started. Quoting "$@" keeps an argument with spaces whole: "a b" and "c" give two lines, not
    // three.
    const QString script = folder + QLatin1Char('/') + name;
    // The arguments go to a .tmp file that is renamed once complete. A test polling for the .args
    // file therefore sees either no file or the full list, never half of one.
    const QByteArray body = "#!/bin/sh\n"
                            "out=\"$0.args\"\n"
                            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
                            "mv \"$out.tmp\" \"$out\"\n";
    return testenv::writeFile(script, body)
           && QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A file that isn't there yet gives an empty list, which lets callers poll while the tool is still
// starting. A tool started without arguments gives an empty list too, so the two cases look alike
// here.
QStringList recordedArguments(const QString &tool)
{
    QFile file(tool + QStringLiteral(".args"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The script ends each argument with a newline, so "a\nb\n" splits into "a", "b" and "". Just
    // that one tail piece is dropped: a last argument that was itself empty stays in the list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The location is asked for on each call instead of being cached. The trash under test lies below
// it, entries in Trash/files and their records in Trash/info.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. QVERIFY and QCOMPARE return from the slot on
// failure, so anything that must be undone hangs on a scope guard.
class TestPlatform : public QObject
{
    Q_OBJECT

    QString m_tools;
    // The current folder of the whole process once initTestCase has run. The trash tests look here
    // for a stray "files" folder.
    QString m_work;

private slots:
    // Runs once before the tests; a failed check here keeps them all from running.
    void initTestCase()
    {
        // The scripts carry the same names as the baseName column of toolPaths_data, whose test
        // expects an executable for each row. A tool added there needs its script here.
        m_tools = testenv::root() + QStringLiteral("/tools");
        for (const char *name : {"ps", "lsof", "tmutil", "osascript", "xcrun", "open", "xdg-open"})
            QVERIFY(writeFakeTool(m_tools, QString::fromLatin1(name)));
        // A working folder of our own: if an item ever lands in "./files", it lands here and the test sees it.
        m_work = testenv::root() + QStringLiteral("/work");
        QVERIFY(QDir().mkpath(m_work));
        QVERIFY(QDir::setCurrent(m_work));
    }

    // Runs after each test and each data row, failed ones included. Without it a row that stopped
    // early would leave the fake folder set, and the next row's check of the real path would fail.
    void cleanup()
    {
        platform::setToolFolderForTests(QString());
    }

    void names()
    {
        QCOMPARE(platform::trashName(), QStringLiteral("Trash"));
#if defined(Q_OS_MACOS)
        QCOMPARE(platform::fileManagerName(), QStringLiteral("Finder"));
#else
        QCOMPARE(platform::fileManagerName(), QStringLiteral("Files"));
#endif
    }

    // The two figures start at odd non-zero values, so the test notices a call that reports false
    // but still writes to its outputs. Elevation is expected to be false even when the tests run
    // as root, as some further down need.
    void platformOnlyOperationsReportFalse()
    {
        qint64 bytes = 17;
        qint64 items = 4;
        QVERIFY(!platform::queryRecycleBin(&bytes, &items));
        QCOMPARE(bytes, qint64(17));
        QCOMPARE(items, qint64(4));
        QVERIFY(!platform::emptyRecycleBin());
        QVERIFY(!platform::isElevated());
        QVERIFY(!platform::relaunchElevated());
    }

    void volumeFiguresAreSane()
    {
        const platform::VolumeInfo v = platform::systemVolume();
        QVERIFY(!v.name.isEmpty());
#ifndef Q_OS_MACOS
        // Only macOS calls its disk "Macintosh HD": elsewhere the volume's own label, or a generic name.
        const QString label = QStorageInfo(QDir::homePath()).name();
        QCOMPARE(v.name, label.isEmpty() ? QStringLiteral("Startup disk") : label);
#endif
        QVERIFY(!v.rootPath.isEmpty());
        // The home folder has to lie on the reported volume: a root of "/" or "/home" both pass
        // for "/home/me".
        QVERIFY2(QDir::homePath().startsWith(v.rootPath), qPrintable(v.rootPath));
        QVERIFY(!v.fileSystemType.isEmpty());
        // The type is compared with its own upper-case form, so "EXT4" passes and "ext4" doesn't,
        // whatever file system the machine uses.
        QCOMPARE(v.fileSystemType, v.fileSystemType.toUpper());
        QVERIFY(v.totalBytes > 0);
        // Zero is allowed here, unlike for the total: a full volume is still a valid one.
        QVERIFY(v.availableBytes >= 0);
        QVERIFY(v.availableBytes <= v.totalBytes);
        QCOMPARE(v.purgeableBytes, qint64(0));
        // A VolumeInfo nobody has filled in must start with empty text and zero sizes, not with
        // whatever was in memory.
        const platform::VolumeInfo empty;
        QVERIFY(empty.name.isEmpty() && empty.totalBytes == 0 && empty.availableBytes == 0);
    }

    void toolPaths_data()
    {
        QTest::addColumn<platform::Tool>("tool");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("baseName");
        // The expected path follows what is installed: /usr/sbin if lsof is there, otherwise
        // /usr/bin, even when it is in neither place.
        const QString lsof = QFileInfo::exists(QStringLiteral("/usr/sbin/lsof")) ? QStringLiteral("/usr/sbin/lsof")
                                                                                 : QStringLiteral("/usr/bin/lsof");
        QTest::newRow("ps") << platform::Tool::Ps << "/bin/ps"
                            << "ps";
        QTest::newRow("lsof") << platform::Tool::Lsof << lsof << "lsof";
        QTest::newRow("tmutil") << platform::Tool::Tmutil << "/usr/bin/tmutil"
                                << "tmutil";
        QTest::newRow("osascript") << platform::Tool::Osascript << "/usr/bin/osascript"
                                   << "osascript";
        QTest::newRow("xcrun") << platform::Tool::Xcrun << "/usr/bin/xcrun"
                               << "xcrun";
        QTest::newRow("open") << platform::Tool::Open << "/usr/bin/open"
                              << "open";
        // The one row whose real path is a bare command name without a folder.
        QTest::newRow("xdg-open") << platform::Tool::XdgOpen << "xdg-open"
                                  << "xdg-open";
    }
    void toolPaths()
    {
        QFETCH(platform::Tool, tool);
        QFETCH(QString, path);
        QFETCH(QString, baseName);
        QCOMPARE(platform::toolPath(tool), path);
        // The folder is handed over with a slash at its end, yet the expected path has one slash
        // before the name: the setter or the lookup has to absorb the extra one.
        QVERIFY(platform::setToolFolderForTests(m_tools + QStringLiteral("/")));
        QCOMPARE(platform::toolPath(tool), m_tools + QLatin1Char('/') + baseName);
        QVERIFY(QFileInfo(platform::toolPath(tool)).isExecutable());
        // An empty folder name takes the override off again, and the next check proves that the
        // real path is back.
        QVERIFY(platform::setToolFolderForTests(QString()));
        QCOMPARE(platform::toolPath(tool), path);
    }

    void toolFolderNeedsTestMode()
    {
        // Test mode applies to the whole process and also moves the standard paths, so it stays
        // off for one call. The result is kept in a variable and checked after test mode is back
        // on, because a failing QVERIFY returns at once and would leave the later tests working on
        // the real user's folders.
        QStandardPaths::setTestModeEnabled(false);
        const bool accepted = platform::setToolFolderForTests(m_tools);
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!accepted);
        // Returning false isn't enough: the refused folder must not have been stored either.
        QCOMPARE(platform::toolPath(platform::Tool::Ps), QStringLiteral("/bin/ps"));
    }

#ifndef Q_OS_MACOS
    void openPathHandsThePathOverAsOneArgument()
    {
        QVERIFY(platform::setToolFolderForTests(m_tools));
        const QString tool = platform::toolPath(platform::Tool::XdgOpen);
        // A record left by an earlier test with the same tool would satisfy the poll below before
        // this call's tool had run.
        QFile::remove(tool + QStringLiteral(".args"));
        const QString path = testenv::home() + QStringLiteral("/Mes documents/été 2024");
        QVERIFY(platform::openPath(path));
        // openPath may return before the script has written its record, so the comparison is
        // repeated for up to 30 seconds. The path has spaces and accents: split at its spaces it
        // would show up as several lines.
        QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(tool), QStringList{path}, 30000);
    }

    // A relative name that begins with a dash would be read as an option by the tool. With "./" in
    // front, "-rf" still names the same file but can't be taken for one.
    void openPathKeepsADashFromBeingAnOption()
    {
        QVERIFY(platform::setToolFolderForTests(m_tools));
        const QString tool = platform::toolPath(platform::Tool::XdgOpen);
        QFile::remove(tool + QStringLiteral(".args"));
        QVERIFY(platform::openPath(QStringLiteral("-rf")));
        QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(tool), QStringList{QStringLiteral("./-rf")}, 30000);
    }

    // revealInFileManager gives no result to check, so the recorded argument is the evidence: the
    // folder, without the movie's name. Neither of the two is created by this test.
    void revealOpensTheEnclosingFolder()
    {
        QVERIFY(platform::setToolFolderForTests(m_tools));
        const QString tool = platform::toolPath(platform::Tool::XdgOpen);
        QFile::remove(tool + QStringLiteral(".args"));
        const QString folder = testenv::home() + QStringLiteral("/Big files");
        platform::revealInFileManager(folder + QStringLiteral("/movie 1.mov"));
        QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(tool), QStringList{folder}, 30000);
    }

    void openApplicationStartsNothingHere()
    {
        QVERIFY(platform::setToolFolderForTests(m_tools));
        const QString tool = platform::toolPath(platform::Tool::Open);
        QFile::remove(tool + QStringLiteral(".args"));
        QVERIFY(!platform::openApplication(QStringLiteral("com.apple.dt.Xcode")));
        // That nothing happens can't be polled for, so a tool started by mistake gets 200 ms to
        // leave its record before the check.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(tool + QStringLiteral(".args")));
    }
#endif

    void openPathReportsAMissingCommand()
    {
        // An existing but empty tool folder makes the lookup lead to a command that isn't there,
        // on any machine, whatever is installed on it.
        const QString empty = testenv::root() + QStringLiteral("/no-tools");
        QVERIFY(QDir().mkpath(empty));
        QVERIFY(platform::setToolFolderForTests(empty));
        QVERIFY(!platform::openPath(testenv::home()));
    }

    void moveToTrash_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "file";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
    }
    // One round trip for each kind of entry: move, look at the entry and its record, restore, look
    // again. The link row also shows that the link itself travels, since keep.bin keeps its place
    // and content.
    void moveToTrash()
    {
        QFETCH(QString, kind);
        // Without the data folder Qt 6.4 would move the item into ./files and still report success.
        QVERIFY(QDir(dataFolder()).removeRecursively());
        QVERIFY(!QFileInfo::exists(dataFolder()));

        const QString target = testenv::home() + QStringLiteral("/keep.bin");
        QVERIFY(testenv::writeFile(target, "target"));
        const QString path = testenv::home() + QStringLiteral("/Löschen ") + kind;
        if (kind == QLatin1String("file")) {
            QVERIFY(testenv::writeFile(path, "payload"));
        } else if (kind == QLatin1String("folder")) {
            // The folder is never made explicitly; this relies on writeFile creating the missing
            // parent.
            QVERIFY(testenv::writeFile(path + QStringLiteral("/inner.txt"), "payload"));
        } else {
            QVERIFY(QFile::link(target, path));
        }

        QString inTrash;
        QCOMPARE(platform::Trash().move(path, &inTrash), platform::Trash::Outcome::Moved);
        // exists() follows links and would be false for a link whose target is gone, so isSymLink
        // is asked as well. The same pair is used after the restore.
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/files")));
        QVERIFY2(inTrash.startsWith(dataFolder() + QStringLiteral("/Trash/files/")), qPrintable(inTrash));
        if (kind == QLatin1String("file"))
            QCOMPARE(testenv::readFile(inTrash), QByteArray("payload"));
        else if (kind == QLatin1String("folder"))
            QCOMPARE(testenv::readFile(inTrash + QStringLiteral("/inner.txt")), QByteArray("payload"));
        else
            QVERIFY(QFileInfo(inTrash).isSymLink());
        QCOMPARE(testenv::readFile(target), QByteArray("target"));
        // The record takes its name from the entry's name in the trash, not from the original one,
        // because the two can differ: "a.txt-0001" belongs to "a.txt-0001.trashinfo".
        const QString record =
            dataFolder() + QStringLiteral("/Trash/info/") + QFileInfo(inTrash).fileName() + QStringLiteral(".trashinfo");
        QVERIFY(QFileInfo::exists(record));

        // Restoring has to clear both halves. A record left behind would point at an entry that is
        // no longer in the trash.
        QVERIFY(platform::restoreFromTrash(inTrash, path));
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(inTrash) && !QFileInfo(inTrash).isSymLink());
        QVERIFY(!QFileInfo::exists(record));
        if (kind == QLatin1String("file"))
            QCOMPARE(testenv::readFile(path), QByteArray("payload"));
        else if (kind == QLatin1String("folder"))
            QCOMPARE(testenv::readFile(path + QStringLiteral("/inner.txt")), QByteArray("payload"));
        else
            QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QVERIFY(QDir(path).removeRecursively() || QFile::remove(path));
    }

    void moveToTrashOfAMissingPathFails()
    {
        QString inTrash = QStringLiteral("untouched");
        // A path that doesn't exist has an outcome of its own, apart from Failed, and the output
        // string must keep the value it had before the call.
        QCOMPARE(platform::Trash().move(testenv::home() + QStringLiteral("/not-there"), &inTrash),
                 platform::Trash::Outcome::Gone);
        QCOMPARE(inTrash, QStringLiteral("untouched"));
        QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/files")));
    }

    void openAtLoginWritesAndRemovesTheAutostartEntry_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("exec");
        // The exec column holds the bytes expected after "Exec=", without the --background that
        // the test adds.
        QTest::newRow("plain") << QStringLiteral("/usr/bin/dustvane") << QByteArray(R"("/usr/bin/dustvane")");
        // Two layers of escaping apply. Inside the quoted argument a quote becomes \", and then
        // the backslash is doubled because the line is a desktop entry string, which gives \\" in
        // the file.
        QTest::newRow("space and quote") << QStringLiteral(R"(/opt/My "App"/dustvane)")
                                         << QByteArray(R"("/opt/My \\"App\\"/dustvane")");
        QTest::newRow("shell characters") << QStringLiteral("/opt/$HOME/`id`;x/dustvane")
                                          << QByteArray(R"("/opt/\\$HOME/\\`id\\`;x/dustvane")");
        // The backslash goes through both layers: one becomes two for the quoting, and two become
        // four for the string. A percent sign is doubled because %f on its own would be a field
        // code, replaced by a file name at launch.
        QTest::newRow("backslash and percent") << QStringLiteral(R"(/opt/a\b%f/dustvane)")
                                               << QByteArray(R"("/opt/a\\\\b%%f/dustvane")");
        QTest::newRow("not ASCII") << QStringLiteral("/opt/Déjà vu/dustvane")
                                   << QStringLiteral(R"("/opt/Déjà vu/dustvane")").toUtf8();
    }

    void openAtLoginWritesAndRemovesTheAutostartEntry()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, exec);
        const QString entry = platform::loginItemPath();
        QCOMPARE(entry, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                            + QStringLiteral("/autostart/dustvane.desktop"));
        // Checked before the first write: if the path ever left the test root, the steps below
        // would change the autostart entry of whoever runs the tests.
        QVERIFY(entry.startsWith(testenv::root() + QLatin1Char('/')));

        QVERIFY(platform::setOpenAtLogin(true, program));
        // Apart from the header, which must come first, lines are looked up by content, so the
        // order of the keys is free.
        const QList<QByteArray> lines = testenv::readFile(entry).split('\n');
        QCOMPARE(lines.value(0), QByteArray("[Desktop Entry]"));
        QVERIFY(lines.contains("Type=Application"));
        QVERIFY(lines.contains("Name=Dustvane"));
        QVERIFY2(lines.contains("Exec=" + exec + " --background"), testenv::readFile(entry).constData());
        // Turning it on again rewrites the same entry.
        QVERIFY(platform::setOpenAtLogin(true, program));
        QCOMPARE(testenv::readFile(entry).split('\n'), lines);

        QVERIFY(platform::setOpenAtLogin(false, program));
        QVERIFY(!QFileInfo::exists(entry));
        // Turning it off when there is no entry counts as success, since the wanted state is
        // already reached.
        QVERIFY(platform::setOpenAtLogin(false, program));
    }

    void openAtLoginReportsWhatItCannotDo()
    {
        const QString entry = platform::loginItemPath();
        const QString folder = QFileInfo(entry).absolutePath();
        // The entry may be a folder and the autostart folder may be a file when the test stops, so
        // the guard has a step for each shape. The tests after this one need the place usable
        // again.
        const auto restore = qScopeGuard([&] {
            QDir(entry).removeRecursively();
            QFile::remove(folder);
            QDir(folder).removeRecursively();
        });
        // Nothing an entry can't carry, nor a relative program, is ever written.
        QVERIFY(!platform::setOpenAtLogin(true, QStringLiteral("/opt/two\nlines/dustvane")));
        QVERIFY(!platform::setOpenAtLogin(true, QStringLiteral("bin/dustvane")));
        QVERIFY(!QFileInfo::exists(entry));

        // The autostart folder is a file: nothing can be written (whoever runs the test, root included).
        QDir(folder).removeRecursively();
        QVERIFY(testenv::writeFile(folder, "not a folder"));
        QVERIFY(!platform::setOpenAtLogin(true, QStringLiteral("/usr/bin/dustvane")));
        QVERIFY(platform::setOpenAtLogin(false, QStringLiteral("/usr/bin/dustvane"))); // nothing there to remove
        QVERIFY(QFile::remove(folder));

        // The entry is a folder with contents: it can't be removed, and that is reported.
        QVERIFY(testenv::writeFile(entry + QStringLiteral("/inside"), "x"));
        QVERIFY(!platform::setOpenAtLogin(false, QStringLiteral("/usr/bin/dustvane")));
        QVERIFY(QFileInfo(entry).isDir());
    }

    // An entry that is a link is replaced, or removed, as a link: what it points to is never written or removed.
    void openAtLoginNeverWritesThroughALink_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("to a file") << false;
        QTest::newRow("to nothing") << true;
    }
    void openAtLoginNeverWritesThroughALink()
    {
        QFETCH(bool, dangling);
        const QString entry = platform::loginItemPath();
        const QString target = testenv::home() + QStringLiteral("/.ssh/authorized_keys");
        const auto restore = qScopeGuard([&] {
            QFile::remove(entry);
            QFile::remove(target);
        });
        // The test before this one removes the autostart folder, and a link can't be made in a
        // folder that doesn't exist.
        QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
        QFile::remove(target);
        if (!dangling)
            QVERIFY(testenv::writeFile(target, "ssh-ed25519 AAAA key\n"));
        QVERIFY(QFile::link(target, entry));

        QVERIFY(platform::setOpenAtLogin(true, QStringLiteral("/usr/bin/dustvane")));
        QVERIFY(!QFileInfo(entry).isSymLink());
        QVERIFY(testenv::readFile(entry).startsWith("[Desktop Entry]\n"));
        // In the dangling row the target must still be missing: writing through the link would
        // have created it.
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling)
            QCOMPARE(testenv::readFile(target), QByteArray("ssh-ed25519 AAAA key\n"));
        // Hidden and system entries are listed too, so a temporary file left beside the entry
        // would be noticed. A dangling link counts as a system entry for QDir.
        QCOMPARE(QDir(QFileInfo(entry).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                  | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("dustvane.desktop")});

        // Off removes the link, not what it points to.
        QVERIFY(QFile::remove(entry));
        // Turning it on replaced the first link with a regular file, so a new link is needed to
        // test turning it off.
        QVERIFY(QFile::link(target, entry));
        QVERIFY(platform::setOpenAtLogin(false, QStringLiteral("/usr/bin/dustvane")));
        QVERIFY(!QFileInfo(entry).isSymLink() && !QFileInfo::exists(entry));
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling)
            QCOMPARE(testenv::readFile(target), QByteArray("ssh-ed25519 AAAA key\n"));
    }

    // Every move writes its record: where the entry came from, percent-encoded, and when it went. A name the trash
    // holds already gets a number.
    void trashRecordsEveryMoveUnderAFreeName()
    {
        const QString folder = testenv::freshFolder(QStringLiteral("records"));
        const QString path = folder + QStringLiteral("/Bericht 100%.txt");
        QStringList names;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(testenv::writeFile(path, "x"));
            QString inTrash;
            // A new Trash for each round, so the second one has to learn from the disk that the
            // name is taken.
            platform::Trash trash;
            QCOMPARE(trash.move(path, &inTrash), platform::Trash::Outcome::Moved);
            names.append(QFileInfo(inTrash).fileName());
            const QString record = testenv::readFile(dataFolder() + QStringLiteral("/Trash/info/") + names.last()
                                           + QStringLiteral(".trashinfo"));
            const QStringList lines = record.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines.at(0), QStringLiteral("[Trash Info]"));
            // Slashes stay as they are and the other special bytes are encoded: "Bericht 100%.txt"
            // appears as "Bericht%20100%25.txt".
            QCOMPARE(lines.at(1),
                     QStringLiteral("Path=") + QString::fromLatin1(QFile::encodeName(path).toPercentEncoding("/")));
            QVERIFY(QRegularExpression(QStringLiteral("^DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                        .match(lines.at(2))
                        .hasMatch());
        }
        QVERIFY(names.at(0).startsWith(QStringLiteral("Bericht 100%.txt")));
        // The number follows the whole name, extension included: "Bericht 100%.txt-0001".
        QCOMPARE(names.at(1), names.at(0) + QStringLiteral("-0001"));
        // The first entry's record outlives the second move under its name.
        for (const QString &name : std::as_const(names))
            QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo")));
    }

    // An entry of the same name in the trash without a record (put there by another program) is never replaced.
    void anEntryWithoutARecordKeepsItsName()
    {
        // Opening a Trash first has it set up its own folders before writeFile puts an entry into
        // one of them.
        QVERIFY(platform::Trash().isOpen());
        // The process id keeps the name apart from those of other runs. No record is written for
        // it, so a free name in info says nothing about files: both sides have to be considered.
        const QString name = QStringLiteral("unrecorded-%1.txt").arg(QCoreApplication::applicationPid());
        const QString there = dataFolder() + QStringLiteral("/Trash/files/") + name;
        QVERIFY(testenv::writeFile(there, "was there"));
        const QString path = testenv::freshFolder(QStringLiteral("unrecorded")) + QLatin1Char('/') + name;
        QVERIFY(testenv::writeFile(path, "newcomer"));
        QString inTrash;
        QCOMPARE(platform::Trash().move(path, &inTrash), platform::Trash::Outcome::Moved);
        QCOMPARE(inTrash, there + QStringLiteral("-0001"));
        QCOMPARE(testenv::readFile(there), QByteArray("was there"));
        QCOMPARE(testenv::readFile(inTrash), QByteArray("newcomer"));
    }

    void namesTooLongForTheirRecordAreShortened_data()
    {
        QTest::addColumn<QByteArray>("name");
        // 242 + 4 bytes make a name of 246. With the 10 bytes of ".trashinfo" the record would
        // need 256, one more than the 255 a file name can have on common file systems.
        QTest::newRow("246 bytes") << QByteArray(242, 'n') + ".bin";
        QTest::newRow("255 bytes") << QByteArray(251, 'n') + ".bin";
        // 127 two-byte characters: the name may only be cut between them.
        QTest::newRow("255 bytes of two-byte characters") << QString(127, QChar(0xe9)).toUtf8() + "x";
    }
    // A name whose record would pass the longest name a folder takes goes under a shorter name, unique as any other;
    // the record keeps the whole original path, and undoing the move gives the real name back.
    void namesTooLongForTheirRecordAreShortened()
    {
        QFETCH(QByteArray, name);
        const QString folder = testenv::freshFolder(QStringLiteral("long"));
        const QString path = folder + QLatin1Char('/') + QFile::decodeName(name);
        QStringList inTrash;
        // The original name is the same both times, so both rounds shorten to the same stem and
        // still have to end up under different names. The contents "0" and "1" tell the two
        // entries apart later.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(testenv::writeFile(path, QByteArray::number(i)));
            QString moved;
            QCOMPARE(platform::Trash().move(path, &moved), platform::Trash::Outcome::Moved);
            inTrash.append(moved);
            const QByteArray trashName = QFile::encodeName(QFileInfo(moved).fileName());
            QVERIFY2(trashName.size() + 10 <= 255, trashName.constData());
            // Decoding a name cut inside a character gives a replacement character, which doesn't
            // encode back to the same bytes.
            QVERIFY(QString::fromUtf8(trashName).toUtf8() == trashName);
            const QString record = testenv::readFile(dataFolder() + QStringLiteral("/Trash/info/")
                                                     + QFile::decodeName(trashName) + QStringLiteral(".trashinfo"));
            QVERIFY(record.contains(QStringLiteral("Path=") + QString::fromLatin1(QFile::encodeName(path).toPercentEncoding("/"))));
        }
        QVERIFY(inTrash.at(0) != inTrash.at(1));
        // Both moves recorded the same original path, and the path is free again by now. Reading
        // "0" shows that the first entry came back, not the second.
        QVERIFY(platform::restoreFromTrash(inTrash.at(0), path));
        QCOMPARE(testenv::readFile(path), QByteArray("0"));
        QVERIFY(!QFileInfo::exists(inTrash.at(0)));
    }

    // A long name that is not UTF-8 is shortened too, by bytes: every byte of it may look like the middle of a
    // character, and the name in the Trash is still a name of its own.
    void aLongNameThatIsNotUtf8IsShortenedToo()
    {
        const QString folder = testenv::freshFolder(QStringLiteral("longraw"));
        // 0x80 is a continuation byte in UTF-8. A search backwards for the start of a character
        // finds none in this name, so shortening must not end with an empty result. 250 + 10 bytes
        // is past the limit of 255.
        const QByteArray name(250, '\x80');
        const QByteArray native = fs::encodePath(folder) + '/' + name;
        // The system call puts the raw bytes on disk without a detour through QString. O_EXCL
        // makes a leftover file fail the test instead of being reused.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0 && ::write(fd, "raw", 3) == 3);
        ::close(fd);
        const QString path = fs::decodePath(native);
        QString moved;
        QCOMPARE(platform::Trash().move(path, &moved), platform::Trash::Outcome::Moved);
        struct stat st;
        QCOMPARE(::lstat(native.constData(), &st), -1);
        const QByteArray trashName = fs::encodePath(QFileInfo(moved).fileName());
        QVERIFY(!trashName.isEmpty() && trashName.size() + 10 <= 255);
        QVERIFY(platform::restoreFromTrash(moved, path));
        QCOMPARE(::lstat(native.constData(), &st), 0);
    }

    void aTrashFolderOthersMayChangeIsUnavailable_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("otherOwner");
        // Three folders with two changes each give six rows, because a folder below Trash can be
        // changed while the one above it is in order.
        for (const char *folder : {"", "/files", "/info"}) {
            QTest::addRow("Trash%s writable by others", folder) << QString::fromLatin1(folder) << false;
            QTest::addRow("Trash%s of another user", folder) << QString::fromLatin1(folder) << true;
        }
    }
    // A trash folder of another user, or one anyone may write into, never receives the user's files.
    void aTrashFolderOthersMayChangeIsUnavailable()
    {
        QFETCH(QString, folder);
        QFETCH(bool, otherOwner);
        if (otherOwner && !testenv::isRoot())
            QSKIP("only root can give a folder to another user");
        QVERIFY(platform::Trash().isOpen());
        const QString changed = dataFolder() + QStringLiteral("/Trash") + folder;
        const QByteArray native = QFile::encodeName(changed);
        // Set up before the change, so that a failed check can't leave the shared Trash unusable
        // for the tests that follow.
        const auto restore = qScopeGuard([&] {
            ::chmod(native.constData(), 0700);
            if (::chown(native.constData(), ::geteuid(), ::getegid()) != 0)
                qWarning("cannot give the trash folder back");
        });
        if (otherOwner)
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        else
            QCOMPARE(::chmod(native.constData(), 0777), 0);
        const QString path = testenv::freshFolder(QStringLiteral("foreign")) + QStringLiteral("/mine.txt");
        QVERIFY(testenv::writeFile(path, "mine"));
        const QStringList before = QDir(dataFolder() + QStringLiteral("/Trash/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Created after the change, so the folders are judged in their altered state. The listing
        // taken before shows afterwards that nothing was added.
        platform::Trash trash;
        QVERIFY(!trash.isOpen());
        QCOMPARE(trash.move(path), platform::Trash::Outcome::Unavailable);
        QCOMPARE(testenv::readFile(path), QByteArray("mine"));
        QCOMPARE(QDir(dataFolder() + QStringLiteral("/Trash/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // A files folder moved away during a batch takes nothing more, so no record points at a place that is gone.
    void aTrashMovedAwayDuringABatchTakesNothingMore()
    {
        const QString folder = testenv::freshFolder(QStringLiteral("batch"));
        QVERIFY(testenv::writeFile(folder + QStringLiteral("/one.txt"), "1"));
        QVERIFY(testenv::writeFile(folder + QStringLiteral("/two.txt"), "2"));
        const QString files = dataFolder() + QStringLiteral("/Trash/files");
        // This one object is used for both moves: the folder changes while the Trash is already
        // open.
        platform::Trash trash;
        QString first;
        QCOMPARE(trash.move(folder + QStringLiteral("/one.txt"), &first), platform::Trash::Outcome::Moved);
        QVERIFY(QDir().rename(files, files + QStringLiteral("-away")));
        const auto restore = qScopeGuard([&] {
            QDir(files).removeRecursively();
            QDir().rename(files + QStringLiteral("-away"), files);
        });
        // A new folder under the old name means that checking for existence isn't enough; it has
        // to be recognised as a different folder from the one opened.
        QVERIFY(QDir().mkpath(files));
        QCOMPARE(trash.move(folder + QStringLiteral("/two.txt")), platform::Trash::Outcome::Unavailable);
        QCOMPARE(testenv::readFile(folder + QStringLiteral("/two.txt")), QByteArray("2"));
        QVERIFY(!QFileInfo::exists(dataFolder() + QStringLiteral("/Trash/info/two.txt.trashinfo")));
    }

    void restoreNeverGoesThroughAReplacedFolder_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("the folder is now a link") << true;
        QTest::newRow("the folder is gone") << false;
    }
    // The folder a file came from is replaced by a link to another folder, or is gone: the undo puts nothing there.
    void restoreNeverGoesThroughAReplacedFolder()
    {
        QFETCH(bool, link);
        const QString base = testenv::freshFolder(QStringLiteral("restore"));
        const QString folder = base + QStringLiteral("/came-from");
        const QString elsewhere = base + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(testenv::writeFile(folder + QStringLiteral("/file.txt"), "x"));
        QString inTrash;
        QCOMPARE(platform::Trash().move(folder + QStringLiteral("/file.txt"), &inTrash), platform::Trash::Outcome::Moved);
        QVERIFY(QDir().rename(folder, base + QStringLiteral("/moved")));
        if (link)
            QVERIFY(QFile::link(elsewhere, folder));
        // In both rows the restore has to refuse. The checks below look at each place the file
        // could have gone by mistake, and at the trash, where it must still be.
        QVERIFY(!platform::restoreFromTrash(inTrash, folder + QStringLiteral("/file.txt")));
        QVERIFY(QDir(elsewhere).isEmpty());
        QVERIFY(QDir(base + QStringLiteral("/moved")).isEmpty());
        QCOMPARE(testenv::readFile(inTrash), QByteArray("x"));
    }

    // A move the system refuses leaves the entry where it is and no record behind: as root (who passes every
    // permission check) the folder is made immutable, otherwise it loses its write permission.
    void refusedMoveLeavesNoRecord()
    {
        const QString folder = testenv::freshFolder(QStringLiteral("refused"));
        QVERIFY(testenv::writeFile(folder + QStringLiteral("/stuck.bin"), "x"));
        const QStringList recordsBefore = QDir(dataFolder() + QStringLiteral("/Trash/info")).entryList(QDir::Files);
        const QByteArray native = QFile::encodeName(folder);
        if (testenv::isRoot())
            QVERIFY(testenv::run(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}));
        else
            QCOMPARE(::chmod(native.constData(), 0555), 0);
        // Runs on an early return too: a folder left immutable or read-only couldn't be emptied
        // afterwards.
        const auto unlock = qScopeGuard([folder, native] {
            if (testenv::isRoot())
                testenv::run(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
            else
                ::chmod(native.constData(), 0755);
        });

        platform::Trash trash;
        QCOMPARE(trash.move(folder + QStringLiteral("/stuck.bin")), platform::Trash::Outcome::Failed);
        // The reason has to survive whatever the move does after the refusal, such as taking its
        // record back. An immutable folder gives EPERM, a missing write permission EACCES.
        QCOMPARE(errno, testenv::isRoot() ? EPERM : EACCES);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/stuck.bin")));
        QCOMPARE(QDir(dataFolder() + QStringLiteral("/Trash/info")).entryList(QDir::Files), recordsBefore);
    }

    // A move onto another volume leaves the entry where it is and no record behind.
    void moveOntoAnotherVolumeLeavesNoRecord()
    {
        if (!testenv::isRoot())
            QSKIP("needs root: a volume of its own");
        const QString mount = testenv::freshFolder(QStringLiteral("mnt"));
        // Being root may not be enough to mount, in a container for example, so a refused mount
        // skips the test instead of failing it.
        if (!testenv::run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "none", mount}))
            QSKIP("can't mount a volume here");
        const auto unmount = qScopeGuard([mount] { testenv::run(QStringLiteral("umount"), {mount}); });
        QVERIFY(testenv::writeFile(mount + QStringLiteral("/far.bin"), "x"));
        const QStringList recordsBefore = QDir(dataFolder() + QStringLiteral("/Trash/info")).entryList(QDir::Files);
        platform::Trash trash;
        // A rename can't cross file systems. The move reports this as an outcome of its own and
        // doesn't fall back to copying the file.
        QCOMPARE(trash.move(mount + QStringLiteral("/far.bin")), platform::Trash::Outcome::OtherVolume);
        QVERIFY(QFileInfo::exists(mount + QStringLiteral("/far.bin")));
        QCOMPARE(QDir(dataFolder() + QStringLiteral("/Trash/info")).entryList(QDir::Files), recordsBefore);
    }

    // A trash folder that is a link is never used.
    void trashThatIsALinkIsUnavailable()
    {
        const QString trash = dataFolder() + QStringLiteral("/Trash");
        const QString elsewhere = testenv::freshFolder(QStringLiteral("elsewhere"));
        // This discards all that earlier tests left in the trash. Once the guard has removed the
        // link, the next Trash starts from nothing.
        QVERIFY(QDir(trash).removeRecursively());
        QVERIFY(QFile::link(elsewhere, trash));
        const auto restore = qScopeGuard([trash] { QFile::remove(trash); });
        const QString path = testenv::freshFolder(QStringLiteral("linked")) + QStringLiteral("/x.bin");
        QVERIFY(testenv::writeFile(path, "x"));
        platform::Trash linked;
        QVERIFY(!linked.isOpen());
        QCOMPARE(linked.move(path), platform::Trash::Outcome::Unavailable);
        QVERIFY(QFileInfo::exists(path));
        // The folder behind the link must be untouched: not even empty files and info folders may
        // have been created through it.
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    void restoreNeverReplacesAnything()
    {
        const QString path = testenv::home() + QStringLiteral("/twice.txt");
        QVERIFY(testenv::writeFile(path, "old"));
        QString inTrash;
        QCOMPARE(platform::Trash().move(path, &inTrash), platform::Trash::Outcome::Moved);
        QVERIFY(testenv::writeFile(path, "new"));
        // The original place is taken by a newer file, so the undo is refused and both contents
        // remain, "new" at the path and "old" in the trash.
        QVERIFY(!platform::restoreFromTrash(inTrash, path));
        QCOMPARE(testenv::readFile(path), QByteArray("new"));
        QCOMPARE(testenv::readFile(inTrash), QByteArray("old"));
        // An entry that isn't in the trash can't be restored, and the attempt must not leave an
        // empty file at the destination.
        QVERIFY(!platform::restoreFromTrash(inTrash + QStringLiteral(".gone"), path + QStringLiteral(".x")));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".x")));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code is included after
// it, where the whole class is known.
DV_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
