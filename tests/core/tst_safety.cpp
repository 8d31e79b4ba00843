/*
 * Pins down, mostly through tables, which paths the safety namespace protects from being touched
 * and which ones a user's patterns exclude. Each row holds a path and the expected answer; expand
 * turns the shorthand for the home folder into a real path just before the call. Rows often come
 * in pairs, a match beside a near miss, so loosening or tightening a rule shows up as a named
 * failure. A further test matches from many threads at once.
 */
#include "core/safety.h"
#include "support/testenv.h"

#include <QDir>
#include <QThread>
#include <QtConcurrent>

class TestSafety : public QObject
{
    Q_OBJECT

private:
    // "H" at the start of a table path stands for the test's own home folder.
    static QString expand(const QString &path)
    {
        // Looks at the first letter alone, so a table path that really starts with a capital H
        // can't be used here. The rest is appended unchanged: "H/.." becomes the home folder plus
        // "/..", untidied on purpose.
        if (path.startsWith(QLatin1Char('H')))
            return QDir::homePath() + path.mid(1);
        return path;
    }

private slots:
    void isProtected_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        // When in doubt the answer is "protected": an empty or relative path can't be placed, so
        // it counts as protected.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("relative") << "Documents/x" << true;
        QTest::newRow("root") << "/" << true;
        QTest::newRow("top-level Applications") << "/Applications" << true;
        QTest::newRow("top-level Users") << "/Users" << true;
        QTest::newRow("top-level with slash") << "/Users/" << true;
        // A top-level folder is protected itself but its contents need not be: /Applications is,
        // an app inside it isn't, and Utilities is covered with what it holds.
        QTest::newRow("app bundle") << "/Applications/Example.app" << false;
        QTest::newRow("utilities") << "/Applications/Utilities/Terminal.app" << true;
        QTest::newRow("home") << "H" << true;
        QTest::newRow("home with slash") << "H/" << true;
        // The path has to be tidied before it is compared: "H/./Library/../" is just the home
        // folder.
        QTest::newRow("home spelled loosely") << "H/./Library/../" << true;
        QTest::newRow("above home") << "H/.." << true;
        QTest::newRow("Documents") << "H/Documents" << true;
        QTest::newRow("Library") << "H/Library" << true;
        QTest::newRow("AppData/Local") << "H/AppData/Local" << true;
        QTest::newRow("OneDrive") << "H/OneDrive" << true;
        QTest::newRow("inside Documents") << "H/Documents/report.pdf" << false;
        // The standard home folders are protected as folders, while what lies in them stays
        // available.
        QTest::newRow("Library/Caches") << "H/Library/Caches" << false;
        QTest::newRow("inside Movies") << "H/Movies/clip.mov" << false;
        QTest::newRow("other home subfolder") << "H/Projects" << false;
        QTest::newRow("usr/local/bin") << "/usr/local/bin" << true;
        QTest::newRow("private/var/db/x") << "/private/var/db/x" << true;
        // Matching goes by whole path components, so the rule for /private/var/db must not catch
        // its neighbour dbx.
        QTest::newRow("private/var/dbx/file") << "/private/var/dbx/file" << false;
        QTest::newRow("Library/Apple") << "/Library/Apple/x" << true;
        QTest::newRow("Library/Caches system") << "/Library/Caches/x" << false;
        QTest::newRow("case-sensitive") << "/system/x" << false;
        QTest::newRow("System") << "/System/Library/x" << true;
        QTest::newRow("etc") << "/etc/hosts" << true;
    }

    void isProtected()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(safety::isProtected(expand(path)), expected);
    }

    void isExcluded_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("git folder") << "**/.git" << "H/p/.git" << true;
        QTest::newRow("inside git") << "**/.git" << "H/p/.git/objects/ab" << true;
        // A near miss for the row above: ".github" starts with ".git" but is a different
        // component.
        QTest::newRow("github") << "**/.git" << "H/p/.github" << false;
        QTest::newRow("git as a prefix") << "**/.git" << "H/p/.gitignore" << false;
        QTest::newRow("component") << "node_modules" << "H/web/node_modules" << true;
        QTest::newRow("inside component") << "node_modules" << "H/web/node_modules/x/y.js" << true;
        QTest::newRow("longer component") << "node_modules" << "H/web/node_modules_old" << false;
        QTest::newRow("star file") << "*.dmg" << "H/Downloads/app.dmg" << true;
        // A match on a parent folder excludes everything below it, even when the file's own name
        // doesn't fit the pattern.
        QTest::newRow("star folder above") << "*.dmg" << "H/old.dmg/inside/file.txt" << true;
        QTest::newRow("star case") << "*.dmg" << "H/Downloads/app.DMG" << false;
        // The pattern keeps its "~", because expand is applied to the path alone; isExcluded has
        // to resolve it to the home folder.
        QTest::newRow("tilde folder") << "~/Downloads/Installers" << "H/Downloads/Installers" << true;
        QTest::newRow("tilde inside") << "~/Downloads/Installers" << "H/Downloads/Installers/a/b.pkg" << true;
        QTest::newRow("tilde sibling") << "~/Downloads/Installers" << "H/Downloads/Installers2" << false;
        QTest::newRow("tilde case") << "~/Downloads/Installers" << "H/Downloads/installers" << false;
        QTest::newRow("tilde trailing slash") << "~/Downloads/Installers/" << "H/Downloads/Installers/x" << true;
        QTest::newRow("question one") << "report?.txt" << "H/report1.txt" << true;
        QTest::newRow("question two") << "report?.txt" << "H/report12.txt" << false;
        QTest::newRow("question none") << "report?.txt" << "H/report.txt" << false;
        QTest::newRow("relative with slash") << "Downloads/x" << "H/Downloads/x" << false;
        // A single star stops at a slash: it can stand for "a" but not for "a/b". The double star
        // two rows down can.
        QTest::newRow("star stays in component") << "/tmp/*/keep" << "/tmp/a/b/keep" << false;
        QTest::newRow("star within component") << "/tmp/*/keep" << "/tmp/a/keep/file" << true;
        QTest::newRow("double star crosses") << "/tmp/**/keep" << "/tmp/a/b/keep" << true;
        QTest::newRow("dot is literal") << "a.b" << "H/axb" << false;
        QTest::newRow("regex characters literal") << "x+(1)" << "H/x+(1)" << true;
        QTest::newRow("padded pattern") << "  node_modules  " << "H/node_modules" << true;
        // A blank pattern must match nothing; treated as a wildcard, it would exclude every path.
        QTest::newRow("blank pattern") << "   " << "H/anything" << false;
        QTest::newRow("path not normalised") << "**/.git" << "H//p/./.git/" << true;
    }

    void isExcluded()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(safety::isExcluded(expand(path), {pattern}), expected);
    }

    void isExcludedListAndEmpty()
    {
        const QString path = QDir::homePath() + QStringLiteral("/web/node_modules/a.js");
        QVERIFY(!safety::isExcluded(path, {}));
        // An empty pattern in the list is passed over without matching. The next check has its
        // match in second place, so the search must go on after a miss.
        QVERIFY(!safety::isExcluded(path, {QString(), QStringLiteral("*.dmg")}));
        QVERIFY(safety::isExcluded(path, {QStringLiteral("*.dmg"), QStringLiteral("node_modules")}));
    }

    // The cache is shared by worker threads: many threads matching at once must agree with a single thread.
    void isExcludedFromManyThreads()
    {
        const QStringList patterns = {QStringLiteral("**/.git"), QStringLiteral("*.tmp"), QStringLiteral("cache?")};
        QList<int> work(2000);
        std::iota(work.begin(), work.end(), 0);
        // Each result says whether the answer was right, not what it was. For i = 3 the path ends
        // in "/.git" and must be excluded; for i = 4 it ends in "/src" and must not. The patterns
        // can be captured by reference because blockingMapped returns after all the work is done.
        const QList<bool> results = QtConcurrent::blockingMapped(work, [&patterns](int i) {
            const QString path = QStringLiteral("/data/u/p%1/%2").arg(i).arg(i % 3 == 0 ? ".git" : "src");
            return safety::isExcluded(path, patterns) == (i % 3 == 0);
        });
        QVERIFY(!results.contains(false));
    }

    void protectedSummary()
    {
        // The wording is compared exactly. It is a summary and not the full list: the table above
        // also expects /etc and /private/var/db to be protected.
        QCOMPARE(safety::protectedSummary(), QStringLiteral("/System, /usr, /bin, /Library/Apple"));
    }
};

DV_TEST_MAIN(TestSafety)
#include "tst_safety.moc"
