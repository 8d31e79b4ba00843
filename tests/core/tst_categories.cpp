/*
 * Checks the table of categories that categories::forThisPlatform() builds from HOME, TMPDIR and
 * the folders on disk. Before each test, init() points both variables at a new numbered fixture;
 * the test then creates the folders it needs and asks for the table last, because the roots are
 * settled during that call. cleanup() points the variables back at the shared test folders. find()
 * picks a category by its id, and labelsByPath() makes a map of its roots where their order
 * doesn't matter. Further tests cover the safety labels and which texts go through a translator.
 */
#include "core/categories.h"

#include "support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTranslator>

#include <unistd.h>

namespace {

// Translates every text of the context "Categories" into a marked form, so a test can tell translated texts from
// texts shown as written.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no text, so texts of other contexts come
        // out as written. Within the context, "Safe" becomes "<Safe>".
        if (qstrcmp(context, "Categories") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator that has loaded no file reports itself as empty. This one makes its texts
    // without a file, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// The result points into the given list, so the list must outlive it and stay unchanged; the tests
// keep the table in a const local for that reason. An unknown id gives a null pointer.
const CategoryDef *find(const QList<CategoryDef> &table, const QString &id)
{
    // The loop variable has to be a reference: the address of a copy would be invalid once the
    // function returns.
    for (const CategoryDef &def : table) {
        if (def.id == id)
            return &def;
    }
    return nullptr;
}

// Root path -> label of one category, for comparisons that don't depend on listing order.
QMap<QString, QString> labelsByPath(const CategoryDef &def)
{
    // Two roots with the same path would fall together into one entry, the later label winning.
    QMap<QString, QString> result;
    for (const CategoryRoot &root : def.roots)
        result.insert(root.path, root.label);
    return result;
}

bool makeDir(const QString &path)
{
    // mkpath() creates missing parents too and succeeds if the folder is already there, so tests
    // can list nested folders in any order.
    return QDir().mkpath(path);
}

} // namespace

class TestCategories : public QObject
{
    Q_OBJECT

    QString m_home;
    // init() sets this path but doesn't create the folder, so a test that wants a root for the
    // temporary files has to make it.
    QString m_temp;
    // Lies below m_home and is not created by init() either; it comes into being with the first
    // cache folder a test makes in it.
    QString m_caches;

private slots:
    // Every test gets a fresh home folder and a temporary folder "T" inside a fixture of its own.
    void init()
    {
        // Static, because the number has to go on from one call to the next. init() also runs for
        // each data row, so a row doesn't see the folders of the row before it.
        static int counter = 0;
        const QString base = testenv::root() + QStringLiteral("/categories/%1").arg(++counter);
        m_home = base + QStringLiteral("/home");
        m_temp = base + QStringLiteral("/var/T");
        m_caches = m_home + QStringLiteral("/Library/Caches");
        QVERIFY(makeDir(m_home));
        qputenv("HOME", QFile::encodeName(m_home));
        qputenv("TMPDIR", QFile::encodeName(m_temp));
    }
    // Runs after a failed test as well, so the variables don't go on pointing at the fixture of a
    // finished test.
    void cleanup()
    {
        qputenv("HOME", QFile::encodeName(testenv::home()));
        qputenv("TMPDIR", QFile::encodeName(testenv::temp()));
    }

    // The safety column holds the number behind the enum value: 0 is safe, 1 review and 2
    // permanent. The location is text to be shown, so "$TMPDIR" stays as it is and is not replaced
    // by the folder.
    void tableHasEveryCategoryInOrder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("safety");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("fullDiskAccess");
        QTest::newRow("temp") << "temp" << "Temporary files" << "clock" << "#64748b" << 0 << "$TMPDIR" << false;
        QTest::newRow("appcache") << "appcache" << "App caches" << "box" << "#6366f1" << 0 << "~/Library/Caches"
                                  << false;
        QTest::newRow("browser") << "browser" << "Browser caches" << "globe" << "#0ea5e9" << 0
                                 << "Safari, Chrome, Edge, Brave, Firefox" << true;
        QTest::newRow("logs") << "logs" << "Logs & crash reports" << "file" << "#78716c" << 0
                              << "~/Library/Logs, DiagnosticReports" << false;
        QTest::newRow("thumbs") << "thumbs" << "QuickLook cache" << "image" << "#ec4899" << 0
                                << "com.apple.QuickLook.thumbnailcache" << false;
        QTest::newRow("update") << "update" << "Old installers" << "download" << "#f59e0b" << 1
                                << ".dmg and .pkg in Downloads" << false;
        QTest::newRow("dev") << "dev" << "Developer caches" << "code" << "#8b5cf6" << 1
                             << "Xcode, simulators, Homebrew, npm, pip" << false;
        QTest::newRow("trash") << "trash" << "Trash" << "trash" << "#ef4444" << 2 << "~/.Trash" << true;
    }
    void tableHasEveryCategoryInOrder()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, color);
        QFETCH(int, safety);
        QFETCH(QString, location);
        QFETCH(bool, fullDiskAccess);

        // No folder exists, not even the temporary one: every category stays, with no roots.
        const QList<CategoryDef> table = categories::forThisPlatform();
        // The order is written out apart from the data rows. Each row looks at the place its id
        // should have, 7 for "trash" for example, so a category that has moved fails the
        // comparison of ids.
        const QStringList order = {"temp", "appcache", "browser", "logs", "thumbs", "update", "dev", "trash"};
        // Comes before at(), which must not be given an index past the end of a shorter table.
        QCOMPARE(table.size(), order.size());
        const CategoryDef &def = table.at(order.indexOf(id));
        QCOMPARE(def.id, id);
        QCOMPARE(def.name, name);
        QCOMPARE(def.icon, icon);
        QCOMPARE(def.color, QColor::fromString(color));
        // Needed besides the comparison: two colours that both failed to parse would be equal to
        // each other.
        QVERIFY(def.color.isValid());
        QCOMPARE(static_cast<int>(def.safety), safety);
        QCOMPARE(def.location, location);
        QCOMPARE(def.needsFullDiskAccess, fullDiskAccess);
        QVERIFY(!def.needsAdmin);
        QVERIFY(!def.recycleBin);
        QVERIFY(!def.description.isEmpty());
        QVERIFY(def.roots.isEmpty());
        // The caches of apps are left alone while their app runs; the temporary folder comes from the environment.
        QCOMPARE(def.ownedByApps, id == QLatin1String("appcache") || id == QLatin1String("browser"));
        QCOMPARE(def.environmentRoots, id == QLatin1String("temp"));
    }

    void fixedRootsWhereFoldersExist()
    {
        const QString library = m_home + QStringLiteral("/Library");
        const QStringList folders = {
            m_temp,
            m_caches + QStringLiteral("/com.apple.Safari"),
            m_caches + QStringLiteral("/Google/Chrome"),
            m_caches + QStringLiteral("/com.microsoft.edgemac"),
            m_caches + QStringLiteral("/BraveSoftware"),
            library + QStringLiteral("/Logs"),
            m_temp + QStringLiteral("/../C/com.apple.QuickLook.thumbnailcache"),
            m_home + QStringLiteral("/Downloads"),
            library + QStringLiteral("/Developer/Xcode/DerivedData"),
            library + QStringLiteral("/Developer/CoreSimulator/Caches"),
            m_caches + QStringLiteral("/Homebrew"),
            m_home + QStringLiteral("/.npm/_cacache"),
            m_caches + QStringLiteral("/pip"),
            m_caches + QStringLiteral("/Yarn"),
            m_caches + QStringLiteral("/go-build"),
            m_home + QStringLiteral("/.gradle/caches"),
            m_home + QStringLiteral("/.Trash"),
        };
        for (const QString &folder : folders)
            QVERIFY(makeDir(folder));
        // macOS hands out TMPDIR with a slash at the end. The root is expected without it, as the
        // comparison for "temp" shows.
        qputenv("TMPDIR", QFile::encodeName(m_temp + QStringLiteral("/")));

        const QList<CategoryDef> table = categories::forThisPlatform();
        // Writes each root as path|label|patterns, so one comparison covers all three and the
        // order of the roots as well. A root with neither label nor patterns ends in "||". The id
        // must be one the table has, since the result of find() is used at once.
        const auto roots = [&](const char *id) {
            QStringList described;
            for (const CategoryRoot &root : find(table, QLatin1String(id))->roots)
                described.append(root.path + QLatin1Char('|') + root.label + QLatin1Char('|') +
                                 root.patterns.join(QLatin1Char(',')));
            return described;
        };
        // The thumbnail cache lies beside the temporary folder, not in it: ".../var/T/.." is
        // folded to ".../var", and the expected root is
        // ".../var/C/com.apple.QuickLook.thumbnailcache".
        const QString base = QDir::cleanPath(m_temp + QStringLiteral("/.."));
        QCOMPARE(roots("temp"), QStringList({m_temp + "||"}));
        // The caches folder has eight entries by now, but each belongs to the browser or the
        // developer category or is one of the system's. None is offered a second time as an app
        // cache.
        QCOMPARE(roots("appcache"), QStringList());
        QCOMPARE(roots("browser"), QStringList({m_caches + "/com.apple.Safari|Safari|",
                                               m_caches + "/Google/Chrome|Google Chrome|",
                                               m_caches + "/com.microsoft.edgemac|Microsoft Edge|",
                                               m_caches + "/BraveSoftware|Brave|"}));
        QCOMPARE(roots("logs"), QStringList({library + "/Logs||"}));
        QCOMPARE(roots("thumbs"), QStringList({base + "/C/com.apple.QuickLook.thumbnailcache|QuickLook thumbnails|"}));
        // The one root in this test with patterns: only installers in Downloads belong to the
        // category, not whatever else lies there.
        QCOMPARE(roots("update"), QStringList({m_home + "/Downloads||*.dmg,*.pkg,*.mpkg"}));
        QCOMPARE(roots("dev"), QStringList({library + "/Developer/Xcode/DerivedData|Xcode DerivedData|",
                                           library + "/Developer/CoreSimulator/Caches|Simulator caches|",
                                           m_caches + "/Homebrew|Homebrew downloads|",
                                           m_home + "/.npm/_cacache|npm cache|",
                                           m_caches + "/pip|pip cache|",
                                           m_caches + "/Yarn|Yarn cache|",
                                           m_caches + "/go-build|Go build cache|",
                                           m_home + "/.gradle/caches|Gradle caches|"}));
        QCOMPARE(roots("trash"), QStringList({m_home + "/.Trash||"}));
    }

    // A fixed root may be reached through a link. The app caches, which are found by listing a
    // folder, are stricter: there a link is left out.
    void aLinkToAFolderIsARoot()
    {
        const QString elsewhere = testenv::root() + QStringLiteral("/categories-logs-elsewhere");
        QVERIFY(makeDir(elsewhere));
        QVERIFY(makeDir(m_home + QStringLiteral("/Library")));
        QVERIFY(QFile::link(elsewhere, m_home + QStringLiteral("/Library/Logs")));
        const QList<CategoryDef> table = categories::forThisPlatform();
        QCOMPARE(find(table, QStringLiteral("logs"))->roots.size(), 1);
    }

    void appCacheRootsAndLabels_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("label"); // null: no root
        // With two dots or more the label is the part after the last one, so "com.spotify.client"
        // gives "client". With a single dot the whole name stays, and so it does when nothing
        // follows the last dot, as in "com.example.".
        QTest::newRow("reverse domain") << "com.spotify.client" << "client";
        QTest::newRow("one dot") << "org.videolan" << "org.videolan";
        // Also shows that folders whose names begin with a dot are listed.
        QTest::newRow("hidden, three dots") << ".hidden.cache.x" << "x";
        QTest::newRow("plain") << "Dropbox" << "Dropbox";
        QTest::newRow("ends in a dot") << "com.example." << "com.example.";
        QTest::newRow("leading dot only") << ".a" << ".a";
        // Differs from the system's prefix only in its first letter, and that is enough to make it
        // an app's folder with the label "tool".
        QTest::newRow("prefix is case-sensitive") << "Com.apple.tool" << "tool";
        QTest::newRow("system") << "com.apple.Music" << QString();
        QTest::newRow("owned by browser") << "Google" << QString();
        QTest::newRow("owned by dev") << "go-build" << QString();
        QTest::newRow("CloudKit") << "CloudKit" << QString();
        // The counterpart of the "Google" row: only the exact spelling is left to the browser
        // category.
        QTest::newRow("owned names are case-sensitive") << "google" << "google";
    }
    void appCacheRootsAndLabels()
    {
        QFETCH(QString, folder);
        QFETCH(QString, label);
        QVERIFY(makeDir(m_caches + QLatin1Char('/') + folder));
        const QList<CategoryDef> table = categories::forThisPlatform();
        const CategoryDef *appcache = find(table, QStringLiteral("appcache"));
        QVERIFY(appcache);
        // The rows that expect no root carry a null string, so isNull() is the right question; an
        // empty label would still mean that a root is expected.
        if (label.isNull()) {
            QVERIFY(appcache->roots.isEmpty());
            return;
        }
        QCOMPARE(appcache->roots.size(), 1);
        QCOMPARE(appcache->roots.first().path, m_caches + QLatin1Char('/') + folder);
        QCOMPARE(appcache->roots.first().label, label);
        QVERIFY(appcache->roots.first().patterns.isEmpty());
    }

    void appCacheRootsAreRealFoldersOnly()
    {
        const QString target = testenv::root() + QStringLiteral("/categories-link-target");
        QVERIFY(makeDir(target));
        QVERIFY(makeDir(m_caches + QStringLiteral("/com.example.one")));
        QVERIFY(makeDir(m_caches + QStringLiteral("/Slack")));
        // The link leads to a real folder outside the caches. As a root it would draw that other
        // place into the category, so it must be missing from the table, just like the plain file
        // below.
        QVERIFY(QFile::link(target, m_caches + QStringLiteral("/com.example.linked")));
        QVERIFY(testenv::writeFile(m_caches + QStringLiteral("/com.example.file"), "x"));

        const QList<CategoryDef> table = categories::forThisPlatform();
        // The map has to match as a whole, so an extra root for the link or the file would fail
        // the test as surely as a missing folder.
        const QMap<QString, QString> expected = {{m_caches + QStringLiteral("/com.example.one"), QStringLiteral("one")},
                                                 {m_caches + QStringLiteral("/Slack"), QStringLiteral("Slack")}};
        QCOMPARE(labelsByPath(*find(table, QStringLiteral("appcache"))), expected);
    }

    void firefoxProfilesWithACache()
    {
        const QString profiles = m_caches + QStringLiteral("/Firefox/Profiles");
        QVERIFY(makeDir(profiles + QStringLiteral("/a.default/cache2")));
        QVERIFY(makeDir(profiles + QStringLiteral("/b.dev/cache2")));
        // A profile without a cache2 folder has nothing to offer and gives no root.
        QVERIFY(makeDir(profiles + QStringLiteral("/c.nocache")));

        const QList<CategoryDef> table = categories::forThisPlatform();
        // The profile's folder name goes into the label, as several profiles can have a cache at
        // the same time. The root is the cache2 folder and not the profile around it.
        const QMap<QString, QString> expected = {
            {profiles + QStringLiteral("/a.default/cache2"), QStringLiteral("Firefox \u00b7 a.default")},
            {profiles + QStringLiteral("/b.dev/cache2"), QStringLiteral("Firefox \u00b7 b.dev")}};
        QCOMPARE(labelsByPath(*find(table, QStringLiteral("browser"))), expected);
        // The Firefox folder lies directly in the caches folder, yet it must not turn up there as
        // an app cache too.
        QVERIFY(find(table, QStringLiteral("appcache"))->roots.isEmpty());
    }

    // Nothing but the new folder changes between the two calls, so a table kept from the first one
    // would still show no root. last() is the Trash, the final category in the table's order.
    void tableIsReadAgainOnEveryCall()
    {
        QVERIFY(categories::forThisPlatform().last().roots.isEmpty());
        QVERIFY(makeDir(m_home + QStringLiteral("/.Trash")));
        QCOMPARE(categories::forThisPlatform().last().roots.size(), 1);
    }

    void safetyLabels_data()
    {
        QTest::addColumn<int>("safety");
        QTest::addColumn<QString>("label");
        QTest::newRow("safe") << 0 << "Safe";
        QTest::newRow("review") << 1 << "Review";
        QTest::newRow("permanent") << 2 << "Permanent";
        // Numbers on either side of the three known values get an empty label.
        QTest::newRow("other") << 3 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void safetyLabels()
    {
        QFETCH(int, safety);
        QFETCH(QString, label);
        QCOMPARE(categories::safetyLabel(static_cast<Safety>(safety)), label);
    }

    void translatedTextsFollowTheLanguage()
    {
        QVERIFY(makeDir(m_temp + QStringLiteral("/../C/com.apple.QuickLook.thumbnailcache")));
        // Made before the Xcode folder although its root is expected second: the order of the
        // roots comes from the table, not from the disk.
        QVERIFY(makeDir(m_home + QStringLiteral("/Library/Developer/CoreSimulator/Caches")));
        QVERIFY(makeDir(m_home + QStringLiteral("/Library/Developer/Xcode/DerivedData")));
        QVERIFY(makeDir(m_caches + QStringLiteral("/com.apple.Safari")));
        MarkingTranslator translator;
        // The translator is in place only for the two calls below. The texts are translated while
        // the table is built, so they keep their marks after it has been removed.
        QCoreApplication::installTranslator(&translator);
        const QList<CategoryDef> table = categories::forThisPlatform();
        const QString safe = categories::safetyLabel(Safety::Safe);
        QCoreApplication::removeTranslator(&translator);

        for (const CategoryDef &def : table) {
            QVERIFY2(def.name.startsWith(QLatin1Char('<')), qPrintable(def.name));
            QVERIFY2(def.description.startsWith(QLatin1Char('<')), qPrintable(def.description));
            // Locations are paths, file types and product names, which read the same in each
            // language, so they must come out unmarked.
            QVERIFY2(!def.location.startsWith(QLatin1Char('<')), qPrintable(def.location));
        }
        QCOMPARE(safe, QStringLiteral("<Safe>"));
        QCOMPARE(find(table, QStringLiteral("thumbs"))->roots.first().label, QStringLiteral("<QuickLook thumbnails>"));
        const CategoryDef *dev = find(table, QStringLiteral("dev"));
        // Checked before the roots are read by index. Product names such as "Xcode DerivedData"
        // and "Safari" stay as they are, while a describing label such as "Simulator caches" is
        // translated.
        QCOMPARE(dev->roots.size(), 2);
        QCOMPARE(dev->roots.at(0).label, QStringLiteral("Xcode DerivedData"));
        QCOMPARE(dev->roots.at(1).label, QStringLiteral("<Simulator caches>"));
        QCOMPARE(find(table, QStringLiteral("browser"))->roots.first().label, QStringLiteral("Safari"));
    }
};

DV_TEST_MAIN(TestCategories)
#include "tst_categories.moc"
