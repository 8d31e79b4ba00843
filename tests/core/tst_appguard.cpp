/*
 * Checks the app guard from plain text upwards: patterns matched against paths, the owner of a
 * cache folder looked up in hand-made snapshots, then process and open-file listings parsed from
 * literal strings. After that come live snapshots, first with a real child process and then with
 * shell scripts standing in for ps and lsof. The override of the tool folder is state shared by
 * the whole process, so it is reset after each test function. Where lsof can't give an answer, the
 * tests expect the file to count as in use, together with a reason.
 */
#include "core/appguard.h"
#include "core/platform.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <unistd.h>

// Qt Test runs the private slots as tests and pairs each `_data` slot with the test of the same
// name. The helpers sit under plain `private`, which keeps them from being run as tests.
class TestAppGuard : public QObject
{
    Q_OBJECT

private:
    // Writes just enough of a bundle for its identifier to be read from Contents/Info.plist. A
    // failing QVERIFY in here marks the test as failed but returns from this helper alone, so the
    // caller carries on.
    static void writeBundle(const QString &bundle, const QString &identifier)
    {
#ifdef Q_OS_MACOS
        const QByteArray plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                 "<key>CFBundleIdentifier</key><string>" +
                                 identifier.toUtf8() + "</string></dict></plist>\n";
#else
        // Elsewhere the native settings format of a file is INI.
        const QByteArray plist = "[General]\nCFBundleIdentifier=" + identifier.toUtf8() + "\n";
#endif
        QVERIFY(testenv::writeFile(bundle + QStringLiteral("/Contents/Info.plist"), plist));
    }

    // Starts a shell that holds `path` open until it is killed; returns once the file is open.
    static bool holdOpen(QProcess *child, const QString &path)
    {
        // The path travels as `$1` (the "sh" before it fills `$0`), so the shell never parses its
        // characters. The last exec turns the shell into sleep under the same process id, with
        // descriptor 3 still open; without it, killing the child would leave a separate sleep
        // holding the file.
        child->start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("exec 3<\"$1\"; echo ready; exec sleep 120"),
                      QStringLiteral("sh"), path});
        if (!child->waitForReadyRead(30000))
            return false;
        // The echo comes after the redirection, so "ready" proves that the file is open. A shell
        // that can't open it exits without printing the word.
        return child->readAllStandardOutput().startsWith("ready");
    }

    // A folder of fake tools; each script is written with the given body and made executable.
    static QString toolFolder(const QString &name, const QHash<QString, QByteArray> &scripts)
    {
        // Each test passes its own name, so a script written for one test isn't found by another.
        // With no scripts the folder stays empty, which is how a missing tool is simulated.
        const QString folder = testenv::root() + QStringLiteral("/tools-") + name;
        QDir().mkpath(folder);
        for (auto it = scripts.cbegin(); it != scripts.cend(); ++it) {
            const QString path = folder + QLatin1Char('/') + it.key();
            if (!testenv::writeFile(path, "#!/bin/sh\n" + it.value()))
                return {};
            // Without the execute bit the script could not be started, and the test would see a
            // tool that fails to run instead of the scripted answer.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return folder;
    }

private slots:
    // Runs after each test and each data row, also after a failure. Without it, the tests that
    // need the real ps and lsof could pick up a fake left by an earlier one.
    void cleanup()
    {
        platform::setToolFolderForTests(QString());
    }

    void patternList()
    {
        // The size is compared first, so a list that became too short fails there and not in an
        // out-of-range `at()`. The fixed positions catch insertions and reordering: an entry added
        // at 10 would move `*keeper*security*` from 14 to 15. A deliberate change of the list
        // needs these numbers updated.
        const QStringList &patterns = appguard::protectedPatterns();
        QCOMPARE(patterns.size(), 74);
        QCOMPARE(patterns.first(), QStringLiteral("com.agilebits*"));
        QCOMPARE(patterns.at(14), QStringLiteral("*keeper*security*"));
        QCOMPARE(patterns.at(15), QStringLiteral("*inputmethod*"));
        QCOMPARE(patterns.at(21), QStringLiteral("com.crowdstrike*"));
        QCOMPARE(patterns.at(61), QStringLiteral("com.wireguard*"));
        QCOMPARE(patterns.last(), QStringLiteral("*globalprotect*"));
    }

    // Most hits have a near miss beside them, to show how far a pattern reaches.
    // `*keeper*security*` takes com.KeeperSecurity.app, as case is ignored and a star may match
    // nothing, but not zookeeper. Names without a star must match whole: Rime is protected,
    // Rimeworld is not.
    void isProtectedAppData_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        const QString caches = QStringLiteral("/Users/u/Library/Caches/");
        QTest::newRow("1password") << caches + "com.1password.1password" << true;
        QTest::newRow("bitwarden") << caches + "Bitwarden" << true;
        QTest::newRow("sogou") << caches + "SogouInput.ime" << true;
        QTest::newRow("safari") << caches + "com.apple.Safari" << false;
        // The match is on a folder above the file: `com.agilebits*` fits the cache folder, and
        // everything beneath it counts as protected.
        QTest::newRow("inside guarded") << caches + "com.agilebits.onepassword7/db/x.sqlite" << true;
        QTest::newRow("rime") << caches + "Rime" << true;
        QTest::newRow("rimeworld") << caches + "Rimeworld" << false;
        QTest::newRow("palo alto") << "/Library/Application Support/Palo Alto Networks/x" << true;
        QTest::newRow("palo alto longer") << "/Library/Palo Alto Networks Inc" << false;
        QTest::newRow("keeper security") << caches + "com.KeeperSecurity.app" << true;
        QTest::newRow("keeper alone") << caches + "zookeeper" << false;
        QTest::newRow("eset exact") << caches + "ESET" << true;
        QTest::newRow("eset prefix") << caches + "esetx" << false;
        QTest::newRow("tailscale anywhere") << caches + "io.tailscale.ipn.macos" << true;
        QTest::newRow("cisco exact only") << caches + "cisco2" << false;
        QTest::newRow("plain cache") << caches + "com.spotify.client" << false;
    }

    void isProtectedAppData()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(appguard::isProtectedAppData(path), expected);
    }

    // An owner is reported only while it runs, known by bundle identifier or by process name. The
    // empty owner in a row means that nobody running claims the path.
    void runningOwner_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("bundleIds");
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<QString>("owner");
        const QString caches = QStringLiteral("/Users/u/Library/Caches/");
        QTest::newRow("chrome by bundle") << caches + "Google/Chrome/Default" << QStringList{"com.google.chrome"}
                                          << QStringList{} << "Google Chrome";
        QTest::newRow("chrome by process") << caches + "Google/Chrome/Default" << QStringList{}
                                           << QStringList{"chrome"} << "Google Chrome";
        QTest::newRow("chrome closed") << caches + "Google/Chrome/Default" << QStringList{}
                                       << QStringList{"firefox"} << "";
        // Chrome runs by both measures here, yet the path has no owner: the Google folder alone
        // isn't enough, it takes Google/Chrome.
        QTest::newRow("google other") << caches + "Google/Other" << QStringList{"com.google.chrome"}
                                      << QStringList{"chrome"} << "";
        QTest::newRow("google last component") << caches + "Google" << QStringList{} << QStringList{"chrome"} << "";
        QTest::newRow("edge folder") << caches + "com.microsoft.edgemac" << QStringList{} << QStringList{"msedge"}
                                     << "Microsoft Edge";
        QTest::newRow("case ignored") << caches + "Com.Apple.Safari/fsCachedData" << QStringList{}
                                      << QStringList{"safari"} << "Safari";
        QTest::newRow("spotify bundle") << caches + "com.spotify.client/Data" << QStringList{"com.spotify.client"}
                                        << QStringList{} << "Spotify App";
        QTest::newRow("spotify closed") << caches + "com.spotify.client/Data" << QStringList{} << QStringList{}
                                        << "";
        // No display name is known for this identifier, so the identifier itself is returned.
        QTest::newRow("bundle without name") << caches + "com.example.tool" << QStringList{"com.example.tool"}
                                             << QStringList{} << "com.example.tool";
        // A folder name with a single dot isn't taken for a bundle identifier, even when the
        // running set holds that very string.
        QTest::newRow("one dot is no bundle") << caches + "example.tool" << QStringList{"example.tool"}
                                              << QStringList{} << "";
        // Both the Firefox folder and the inner com.example.tool have a running owner; the
        // component nearest the root decides.
        QTest::newRow("outermost wins") << caches + "Firefox/Profiles/x/com.example.tool"
                                        << QStringList{"com.example.tool"} << QStringList{"firefox"} << "Firefox";
    }

    void runningOwner()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, bundleIds);
        QFETCH(QStringList, processes);
        QFETCH(QString, owner);
        appguard::RunningApps apps;
        apps.bundleIds = QSet<QString>(bundleIds.begin(), bundleIds.end());
        apps.processNames = QSet<QString>(processes.begin(), processes.end());
        // Added for every row, also where Spotify isn't running. The "spotify closed" row thereby
        // shows that a known name alone doesn't make an application count as running.
        apps.appNames.insert(QStringLiteral("com.spotify.client"), QStringLiteral("Spotify App"));
        QCOMPARE(appguard::runningOwner(path, apps), owner);
    }

    void parseProcessNames()
    {
        // Each line is trimmed, cut to its last path component and lowercased, and an .exe ending
        // is dropped: "Tool.EXE" gives "tool", "/usr/bin/Python3" gives "python3". Blank lines add
        // nothing, and "-esr" stays part of the name.
        const appguard::RunningApps apps = appguard::parseProcessList(
            QStringLiteral("systemd\n  chrome  \nTool.EXE\n/usr/bin/Python3\n\n   \nfirefox-esr\n"));
        QCOMPARE(apps.processNames, (QSet<QString>{"systemd", "chrome", "tool", "python3", "firefox-esr"}));
        QVERIFY(apps.bundleIds.isEmpty());
        QVERIFY(apps.appNames.isEmpty());
    }

    // Bundles are found by the .app folders in a process path, in any case, and identified from
    // the Info.plist on disk, so they have to be written before parsing.
    void parseProcessBundles()
    {
        const QString apps = testenv::root() + QStringLiteral("/Applications");
        writeBundle(apps + "/Example.app", QStringLiteral("com.Example.Editor"));
        writeBundle(apps + "/Outer.APP", QStringLiteral("com.example.outer"));
        writeBundle(apps + "/Outer.APP/Contents/Helpers/Inner.app", QStringLiteral("com.example.inner"));
        writeBundle(apps + "/Copy.app", QStringLiteral("com.example.editor"));
        // The order matters: Example and Copy share an identifier once lowercased, and the name
        // met first is kept. The Inner line yields two bundles, the nested one and the Outer.APP
        // around it. NoPlist has no Info.plist, so it adds a process name but no bundle.
        const QString list = apps + "/Example.app/Contents/MacOS/Example\n" + apps +
                             "/Outer.APP/Contents/Helpers/Inner.app/Contents/MacOS/Inner\n" + apps +
                             "/Copy.app/Contents/MacOS/Copy\n" + apps + "/NoPlist.app/Contents/MacOS/NoPlist\n";
        const appguard::RunningApps running = appguard::parseProcessList(list);
        QCOMPARE(running.bundleIds,
                 (QSet<QString>{"com.example.editor", "com.example.outer", "com.example.inner"}));
        QCOMPARE(running.appNames.value("com.example.editor"), QStringLiteral("Example"));
        QCOMPARE(running.appNames.value("com.example.outer"), QStringLiteral("Outer"));
        QCOMPARE(running.appNames.value("com.example.inner"), QStringLiteral("Inner"));
        QCOMPARE(running.processNames, (QSet<QString>{"example", "inner", "copy", "noplist"}));
    }

    void parseOpenFiles()
    {
        // Only names starting with a slash are kept, so "type=STREAM" and "relative/file" drop
        // out, and "foo" is an f line, not a name. The doubled slash in sub//b.txt is cleaned to
        // one.
        const appguard::OpenFiles open = appguard::parseOpenFiles(
            QStringLiteral("p123\nfcwd\nn/Users/u/doc.txt\nf4\nn/Users/u/sub//b.txt\nntype=STREAM\nfoo\nn/top\n"
                           "p9\nnrelative/file\n"));
        QCOMPARE(open.files, (QSet<QString>{"/Users/u/doc.txt", "/Users/u/sub/b.txt", "/top"}));
        // Every folder above an open file is recorded except the root. That is why /top adds none
        // and `containsUnder("/")` is false although files are open.
        QCOMPARE(open.dirs, (QSet<QString>{"/Users/u", "/Users", "/Users/u/sub"}));
        // Lookups clean their argument too, so "/./" and a trailing slash make no difference. An
        // open file's folder isn't itself an open file.
        QVERIFY(open.contains(QStringLiteral("/Users/u/./doc.txt")));
        QVERIFY(open.containsUnder(QStringLiteral("/Users/u/")));
        QVERIFY(!open.containsUnder(QStringLiteral("/")));
        QVERIFY(!open.contains(QStringLiteral("/Users/u")));
    }

    // lsof's own spelling of a name is turned back into the path; every file it gives a device and inode for is
    // known by them too.
    void parseOpenFilesUndoesLsofsSpelling()
    {
        // The doubled backslashes are C++ escapes; the parser sees `\t`, `\\`, `\n` and `\x01` as
        // two or more characters and decodes them, while `\xzz` is no hex number and stays as it
        // is. The " type=STREAM" ending is cut from the unix socket but kept for the regular file,
        // where it belongs to the name.
        const appguard::OpenFiles open = appguard::parseOpenFiles(QStringLiteral(
            "p42\nf3\ntunix\ni95505\nn/run/u/agent.sock type=STREAM\nTST=LISTEN\n"
            "f4\ntREG\nD0xfe00\ni5374209\nn/home/u/tab\\there.txt\n"
            "f5\ntREG\nD0x801\ni77\nn/home/u/back\\\\slash\\nnew \\x01\\xzz.txt\n"
            "f6\ntREG\nD0xfe00\nn/home/u/no-inode.txt\n"
            "f7\ntREG\nn/home/u/plain type=STREAM\n"));
        QCOMPARE(open.files, (QSet<QString>{"/run/u/agent.sock", "/home/u/tab\there.txt",
                                            "/home/u/back\\slash\nnew \x01\\xzz.txt", "/home/u/no-inode.txt",
                                            "/home/u/plain type=STREAM"}));
        QVERIFY(open.containsUnder(QStringLiteral("/run/u")));
        // An id needs both fields from the same descriptor, the device in hex and the inode in
        // decimal. f3 has no device and f6 no inode, so neither gives one, and f6 doesn't inherit
        // the 77 of f5.
        QCOMPARE(open.ids, (QSet<QPair<quint64, quint64>>{{0xfe00, 5374209}, {0x801, 77}}));
        QVERIFY(open.containsFile(0xfe00, 5374209));
        // 95505 belongs to the socket, which came before the device 0xfe00 and must not be joined
        // with it.
        QVERIFY(!open.containsFile(0xfe00, 95505));
    }

    // A real child process holding a file (with a non-ASCII name) open, then gone.
    void openFileOfChild()
    {
        const QString path = testenv::temp() + QStringLiteral("/held/café.db");
        QVERIFY(testenv::writeFile(path, "data"));
        QProcess child;
        // If a later check fails and returns early, the QProcess destructor still kills the child.
        QVERIFY(holdOpen(&child, path));
        QVERIFY(appguard::openFiles().contains(path));
        QVERIFY(appguard::openFiles().containsUnder(testenv::temp() + QStringLiteral("/held")));
        QVERIFY(appguard::isFileInUse(path));
        child.kill();
        // The descriptor is surely closed only once the child has ended, so the snapshots below
        // must not be taken before this wait.
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(!appguard::openFiles().contains(path));
        QVERIFY(!appguard::isFileInUse(path));
    }

    void runningAppsSeesThisProcess()
    {
        // The name is that of this test's executable, so renaming the target breaks the check. Its
        // 13 characters fit the 15 that Linux keeps of a process name.
        QVERIFY(appguard::runningApps().processNames.contains(QStringLiteral("core_appguard")));
    }

    void missingToolsGiveEmptySnapshots()
    {
        const QString path = testenv::temp() + QStringLiteral("/anything.txt");
        // Nothing holds this file open, so the "in use" answer below can come only from the
        // missing lsof.
        QVERIFY(testenv::writeFile(path, "x"));
        QVERIFY(platform::setToolFolderForTests(toolFolder(QStringLiteral("none"), {})));
        const appguard::RunningApps apps = appguard::runningApps();
        QVERIFY(apps.processNames.isEmpty());
        QVERIFY(apps.bundleIds.isEmpty());
        // Without lsof nothing is known to be closed.
        const appguard::OpenFiles open = appguard::openFiles();
        QVERIFY(open.files.isEmpty());
        QVERIFY(open.dirs.isEmpty());
        const QString missing = QStringLiteral("Open files could not be checked: lsof is missing");
        QCOMPARE(open.failure, missing);
        QString why;
        QVERIFY(appguard::isFileInUse(path, &why));
        QCOMPARE(why, missing);
    }

    // lsof gets its arguments and a UTF-8 locale.
    void lsofInvocation()
    {
        // The fake reports its locale and its arguments as file names, which come back through the
        // normal parser as paths: `-n -P` turns into /args/-n/-P. It exits with 3 only when `-t`
        // comes first, as in the single-file query, so the full listing succeeds with the same
        // script.
        const QByteArray fake = "echo \"n/locale/$LC_ALL\"\nprintf 'n/args'\nfor a; do printf '/%s' \"$a\"; done\n"
                                "echo\ncase \"$1\" in -t) exit 3;; esac\n";
        QVERIFY(platform::setToolFolderForTests(toolFolder(QStringLiteral("lsof"), {{"lsof", fake}})));
        const appguard::OpenFiles open = appguard::openFiles();
        QVERIFY(open.contains(QStringLiteral("/locale/C.UTF-8")));
        QVERIFY2(open.contains(QStringLiteral("/args/-n/-P/-w/-F/ftDin/-u/%1").arg(::getuid())),
                 qPrintable(QStringList(open.files.values()).join(' ')));
        QVERIFY(open.failure.isEmpty());
        // Exit code 1 is lsof's "nothing holds it"; any other failure can't tell.
        QString why;
        QVERIFY(appguard::isFileInUse(QStringLiteral("/x"), &why));
        QCOMPARE(why, QStringLiteral("Open files could not be checked: lsof failed with exit code 3"));
    }

    // Exit code 1 is read differently by the two calls: for a single file it means free, with no
    // reason given, while for the full listing it is a failure.
    void lsofSayingNothingHoldsIt()
    {
        QVERIFY(platform::setToolFolderForTests(toolFolder(QStringLiteral("free"), {{"lsof", "exit 1\n"}})));
        QString why;
        QVERIFY(!appguard::isFileInUse(QStringLiteral("/x"), &why));
        QVERIFY(why.isEmpty());
        QCOMPARE(appguard::openFiles().failure,
                 QStringLiteral("Open files could not be checked: lsof failed with exit code 1"));
    }

    void hangingToolCountsAsInUse()
    {
        // The script sleeps for twice the limit checked below, so the test can pass only if the
        // wait for lsof is cut off.
        QVERIFY(platform::setToolFolderForTests(toolFolder(QStringLiteral("hang"), {{"lsof", "exec sleep 120\n"}})));
        QElapsedTimer timer;
        timer.start();
        QString why;
        QVERIFY(appguard::isFileInUse(QStringLiteral("/x"), &why));
        QCOMPARE(why, QStringLiteral("Open files could not be checked: lsof did not finish in time"));
        QVERIFY(timer.elapsed() < 60000);
    }

    void fakeProcessList()
    {
        // The fake answers only to `-axo comm=`; called in another way it prints nothing and the
        // comparison fails. The parsed snapshot then goes to `runningOwner`, which covers the way
        // from ps output to an owner's name.
        QVERIFY(platform::setToolFolderForTests(
            toolFolder(QStringLiteral("ps"), {{"ps", "[ \"$1 $2\" = \"-axo comm=\" ] && printf 'chrome\\nslack\\n'\n"}})));
        const appguard::RunningApps apps = appguard::runningApps();
        QCOMPARE(apps.processNames, (QSet<QString>{"chrome", "slack"}));
        QCOMPARE(appguard::runningOwner(QStringLiteral("/u/Library/Caches/Google/Chrome/x"), apps),
                 QStringLiteral("Google Chrome"));
    }

    void protectedSummary()
    {
        QCOMPARE(appguard::protectedSummary(),
                 QStringLiteral("Password managers, input methods, security and device-management agents, VPNs"));
    }
};

DV_TEST_MAIN(TestAppGuard)
#include "tst_appguard.moc"
