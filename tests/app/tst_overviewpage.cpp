/*
 * Puts an OverviewPage on a local AppState and drives both by hand: a test writes fields of the
 * state, emits the matching change signal, and reads labels, tiles and the orb back by object
 * name. The state is declared before the page in each test, so the page, which was given a pointer
 * to it, is destroyed first. Tests that click show the page beforehand, and those that can start a
 * real scan wait for the scanner before their locals go away. Theme and settings are shared by the
 * whole process, so the freed total is checked relative to its earlier value.
 */
#include "support/testenv.h"

#include "app/pages/overviewpage.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/charts.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Decimal unit, as the expected texts need: 10 * GB must read "10.0 GB". Products such as 500 *
// GB, 5 * 10^11, don't fit in 32 bits, hence the qint64.
constexpr qint64 GB = 1000LL * 1000 * 1000;

// Builds a finding from the platform's own definition of the id. An id the platform doesn't define
// gets a default definition carrying only that id, so a test can have more categories than the
// platform offers.
CategoryResult result(const char *id, qint64 bytes)
{
    CategoryResult r;
    for (const CategoryDef &def : categories::forThisPlatform()) {
        if (def.id == QLatin1String(id))
            r.def = def;
    }
    // An id still empty after the loop means that no definition matched.
    if (r.def.id.isEmpty())
        r.def.id = QString::fromLatin1(id);
    // The name is replaced in both cases, "temp" becoming "temp name", so no test depends on the
    // platform's wording.
    r.def.name = r.def.id + QStringLiteral(" name");
    r.bytes = bytes;
    return r;
}

// The tiles' category ids in grid order (row by row, left to right).
QStringList tileIds(const ui::OverviewPage &page)
{
    auto *grid = page.findChild<QGridLayout *>(QStringLiteral("tileGrid"));
    QStringList ids;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            // Cells can be vacant: the last row may be partly filled, and a QGridLayout keeps its
            // row and column counts after items are removed.
            QLayoutItem *item = grid->itemAtPosition(row, column);
            // Tiles are named "tile-" plus the category id; dropping five characters turns
            // "tile-update" into "update".
            if (item && item->widget())
                ids.append(item->widget()->objectName().mid(5));
        }
    }
    return ids;
}

// A missing label comes back as a marker such as "<missing scanLabel>", so the failed comparison
// names it instead of crashing on a null pointer.
QString text(const ui::OverviewPage &page, const char *name)
{
    auto *l = page.findChild<QLabel *>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

QStringList legendCaptions(const ui::OverviewPage &page)
{
    QStringList captions;
    auto *legend = page.findChild<QHBoxLayout *>(QStringLiteral("legend"));
    // The entries, in order, inside the widget that wraps them onto rows.
    for (int i = 0; i < legend->count(); ++i) {
        // Spacers and nested layouts have no widget and are passed over.
        if (QWidget *entries = legend->itemAt(i)->widget()) {
            for (const ui::ElidedLabel *caption : entries->findChildren<ui::ElidedLabel *>())
                captions.append(caption->text());
        }
    }
    return captions;
}

void clickCentre(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Waits for two things that end separately: the worker, and the phase, which changes only once the
// worker's queued news is handled; qWait runs the event loop for that. It gives up after 120 s.
// The result speaks for the worker alone, so withAScanRunning checks the phase itself afterwards.
bool waitForIdleScanner(AppState &state)
{
    QElapsedTimer timer;
    timer.start();
    while ((state.scanner->isRunning() || state.phase == AppState::Scanning) && timer.elapsed() < 120000)
        QTest::qWait(20);
    return !state.scanner->isRunning();
}

} // namespace

// QtTest runs the private slots in the order they are declared, and one with a "_data" partner
// once per row. State and page are new for each run; only the singletons carry over.
class TestOverviewPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The theme is installed before any page is built, and the mode is fixed so that the
        // desktop's own setting doesn't matter.
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
    }

    void beforeAnyScan()
    {
        AppState state;
        // An invalid date stands for "never scanned". It is cleared before the page is built, as
        // no signal follows that would make the page read it again.
        state.lastScan = QDateTime();
        ui::OverviewPage page(&state);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // isVisible is false for any child of a page that isn't shown, so these checks mean
        // something only after the exposure above.
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("rescan"))->isVisible());
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("seeAll"))->isVisible());
        QCOMPARE(text(page, "tilesTitle"), QStringLiteral("What Smart Scan looks at"));
        QStringList all;
        for (const CategoryDef &def : categories::forThisPlatform())
            all.append(def.id);
        // Before a scan each category of the platform has a tile, in the platform's order, without
        // the sorting and the limit of eight that apply to results.
        QCOMPARE(tileIds(page), all);
        // The hyphen in the pattern keeps "tilesTitle" out. The last label of a tile is its size,
        // here a dash because nothing was measured.
        for (QWidget *tile : page.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^tile-")))) {
            QCOMPARE(tile->findChildren<QLabel *>().last()->text(), QStringLiteral("—"));
        }
        QCOMPARE(text(page, "scanLabel"), QStringLiteral("Never scanned"));
        QCOMPARE(text(page, "lastScanValue"), QStringLiteral("—"));
        QCOMPARE(text(page, "lastScanCaption"), QStringLiteral("Never scanned"));
        QVERIFY(!legendCaptions(page).contains(QStringLiteral("Reclaimable")));

        // A tile before any scan is no button.
        QSignalSpy open(&page, &ui::OverviewPage::openCleanup);
        clickCentre(page.findChild<QWidget *>(QStringLiteral("tile-logs")));
        QCOMPARE(open.size(), 0);
        QCOMPARE(state.phase, AppState::Idle);
    }

    // The first two rows pin the headline on both sides of its limit: 10 GB free of 100 is "almost
    // full", 15 GB is not. A purgeable amount of zero leaves its part of the label out, and the
    // last row is a volume with no figures yet.
    void headlineAndVolume_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("purgeable");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("volume");
        QTest::newRow("90% full") << 100 * GB << 10 * GB << qint64(0) << "Your startup disk is almost full"
                                  << "10.0 GB available of 100 GB";
        QTest::newRow("85% full") << 100 * GB << 15 * GB << qint64(0) << "Keep your disk in shape"
                                  << "15.0 GB available of 100 GB";
        QTest::newRow("purgeable") << 100 * GB << 40 * GB << 3 * GB << "Keep your disk in shape"
                                   << "40.0 GB available of 100 GB · 3.0 GB purgeable";
        QTest::newRow("unmeasured") << qint64(0) << qint64(0) << qint64(0) << "Keep your disk in shape"
                                    << "0 KB available of 0 KB";
    }

    void headlineAndVolume()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, available);
        QFETCH(qint64, purgeable);
        AppState state;
        ui::OverviewPage page(&state);
        // The fields are plain data, so writing them tells the page nothing; it follows when
        // volumeChanged is emitted.
        state.volume.totalBytes = total;
        state.volume.availableBytes = available;
        state.volume.purgeableBytes = purgeable;
        emit state.volumeChanged();
        QTEST(page.findChild<ui::Headline *>(QStringLiteral("headline"))->text(), "headline");
        QTEST(text(page, "volumeLabel"), "volume");
        // The orb's total is at least 1: the unmeasured row expects 1, the others the volume's
        // size itself.
        QCOMPARE(page.findChild<ui::DiskOrb *>(QStringLiteral("orb"))->total(), qMax<qint64>(total, 1));
    }

    void afterAScanTheTilesAreTheLargestFindings()
    {
        AppState state;
        ui::OverviewPage page(&state);
        state.volume.totalBytes = 500 * GB;
        state.volume.availableBytes = 100 * GB;
        // Ten findings out of order, with sizes that all differ so the sorted order is
        // unambiguous. "logs" drops out as empty, which leaves nine; the limit of eight then drops
        // "browser", the smallest at 1 GB.
        state.results = {result("temp", 5 * GB),  result("appcache", 9 * GB), result("browser", 1 * GB),
                         result("logs", 0),       result("thumbs", 7 * GB),   result("update", 2 * GB),
                         result("dev", 8 * GB),   result("trash", 3 * GB),    result("extra1", 4 * GB),
                         result("extra2", 6 * GB)};
        // Set before the signal, because the scan labels checked below are refreshed by it too.
        state.lastScan = QDateTime::currentDateTime();
        emit state.resultsChanged();

        // Empty categories are left out; the eight largest, largest first, fill two rows of four.
        QCOMPARE(tileIds(page), QStringList({"appcache", "dev", "thumbs", "extra2", "temp", "extra1", "trash",
                                             "update"}));
        auto *grid = page.findChild<QGridLayout *>(QStringLiteral("tileGrid"));
        // Positions count from zero, so this is the last cell of the second row, the eighth tile.
        QCOMPARE(grid->itemAtPosition(1, 3)->widget()->objectName(), QStringLiteral("tile-update"));
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("tile-dev"))->findChildren<QLabel *>().last()->text(),
                 fmt::bytes(8 * GB));
        QCOMPARE(text(page, "tilesTitle"), QStringLiteral("Top recommendations"));

        // Headline, highlighted part and orb are all held to this one figure from the state.
        const qint64 reclaimable = state.totalReclaimable();
        auto *headline = page.findChild<ui::Headline *>(QStringLiteral("headline"));
        QCOMPARE(headline->text(), QStringLiteral("%1 ready to clean").arg(fmt::bytes(reclaimable)));
        // The highlight must cover the size exactly and none of " ready to clean".
        QCOMPARE(headline->text().mid(headline->highlightStart(), headline->highlightLength()),
                 fmt::bytes(reclaimable));
        QCOMPARE(legendCaptions(page),
                 QStringList({"Apps, documents & system", "Reclaimable", "Available"}));
        QCOMPARE(page.findChild<ui::DiskOrb *>(QStringLiteral("orb"))->cleanable(), reclaimable);
        QCOMPARE(text(page, "scanLabel"), QStringLiteral("Scanned today"));
        QCOMPARE(text(page, "lastScanValue"), QStringLiteral("Today"));
        QCOMPARE(text(page, "lastScanCaption"), QStringLiteral("Last scan"));
    }

    void resultsThatAreAllEmptyShowNoTiles()
    {
        AppState state;
        ui::OverviewPage page(&state);
        // Findings that are all zero count as a finished scan: the page takes the title and
        // headline of results, but has no tile and no "Reclaimable" entry to show.
        state.results = {result("temp", 0), result("logs", 0)};
        emit state.resultsChanged();
        QVERIFY(tileIds(page).isEmpty());
        QCOMPARE(text(page, "tilesTitle"), QStringLiteral("Top recommendations"));
        QCOMPARE(page.findChild<ui::Headline *>(QStringLiteral("headline"))->text(),
                 QStringLiteral("%1 ready to clean").arg(fmt::bytes(0)));
        QVERIFY(!legendCaptions(page).contains(QStringLiteral("Reclaimable")));
    }

    void statCardsFollowTheSettings_data()
    {
        QTest::addColumn<int>("schedule");
        QTest::addColumn<QString>("shown");
        QTest::newRow("off") << 0 << "Off";
        QTest::newRow("weekly") << 1 << "Weekly";
        QTest::newRow("monthly") << 2 << "Monthly";
        // A schedule the program doesn't know is the default one, as the Settings page and the scan take it.
        QTest::newRow("unknown") << 5 << "Weekly";
    }

    void statCardsFollowTheSettings()
    {
        QFETCH(int, schedule);
        AppState state;
        ui::OverviewPage page(&state);
        // Storing -1 first makes the next line a real change even when the same schedule was left
        // from before, so the card can't pass by simply standing still.
        AppSettings::instance()->put("auto/schedule", -1);
        AppSettings::instance()->put("auto/schedule", schedule);
        QTEST(text(page, "scheduleValue"), "shown");

        // The rows share one store and each adds another 1234567 bytes, so the expected value
        // starts from what is there. An empty history counts as 0.
        const qint64 before = AppSettings::instance()->freedHistory(1).value(0);
        AppSettings::instance()->addFreed(1234567);
        QCOMPARE(text(page, "freedValue"), fmt::bytes(before + 1234567));
    }

    // What each of the page's buttons asks for, and whether it starts a scan first.
    void openCleanupFromEachButton_data()
    {
        // The orb depends on results: without any it starts a scan, with some it only opens the
        // Cleanup page. The focus is the tile's category id, and empty when the button singles out
        // no category.
        QTest::addColumn<bool>("withResults");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("scans");
        QTest::addColumn<QString>("focus");
        QTest::newRow("orb before a scan") << false << "orb" << true << "";
        QTest::newRow("orb after a scan") << true << "orb" << false << "";
        QTest::newRow("rescan") << true << "rescan" << true << "";
        QTest::newRow("see all") << true << "seeAll" << false << "";
        QTest::newRow("tile") << true << "tile-update" << false << "update";
    }

    void openCleanupFromEachButton()
    {
        QFETCH(bool, withResults);
        QFETCH(QString, button);
        QFETCH(bool, scans);
        AppState state;
        ui::OverviewPage page(&state);
        if (withResults) {
            state.results = {result("temp", 3 * GB), result("update", 2 * GB)};
            emit state.resultsChanged();
        }
        page.resize(1100, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QSignalSpy open(&page, &ui::OverviewPage::openCleanup);
        // Both spies start after the page is shown, so they count only what the click causes.
        QSignalSpy phase(&state, &AppState::phaseChanged);
        auto *target = page.findChild<QWidget *>(button);
        QVERIFY(target && target->isVisible());
        clickCentre(target);
        QCOMPARE(open.size(), 1);
        QTEST(open.at(0).at(0).toString(), "focus");
        QCOMPARE(phase.size() > 0, scans);
        QCOMPARE(state.phase == AppState::Scanning, scans);
        // A scan started by the click must end before the local page and state are destroyed. Rows
        // without a scan pass straight through.
        QVERIFY(waitForIdleScanner(state));
    }

    void withAScanRunning()
    {
        AppState state;
        ui::OverviewPage page(&state);
        state.results = {result("temp", 3 * GB), result("update", 2 * GB)};
        emit state.resultsChanged();
        page.resize(1100, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // The worker's news arrives queued: until the event loop runs again, the page is seen mid-scan.
        QSignalSpy open(&page, &ui::OverviewPage::openCleanup);
        clickCentre(page.findChild<QWidget *>(QStringLiteral("rescan")));
        QCOMPARE(state.phase, AppState::Scanning);
        QCOMPARE(open.size(), 1);

        // The last results stay on the page until the new ones arrive.
        QCOMPARE(tileIds(page), QStringList({"temp", "update"}));
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("rescan"))->isVisible());

        // Another request while the scan runs only shows the Cleanup page again.
        QSignalSpy phase(&state, &AppState::phaseChanged);
        clickCentre(page.findChild<QWidget *>(QStringLiteral("orb")));
        QCOMPARE(open.size(), 2);
        // The spy is newer than the rescan click, so a phase change counted here would mean that
        // the orb had started a second scan.
        QCOMPARE(phase.size(), 0);

        QVERIFY(waitForIdleScanner(state));
        QCOMPARE(state.phase, AppState::Results);
        // The sandbox's home holds no installers: the tiles are now what the new scan found.
        QStringList found;
        // Empty findings are left out here as the page leaves them out of its tiles.
        for (const CategoryResult &r : std::as_const(state.results)) {
            if (r.bytes > 0)
                found.append(r.def.id);
        }
        QVERIFY(!found.contains(QStringLiteral("update")));
        QCOMPARE(QSet<QString>(tileIds(page).cbegin(), tileIds(page).cend()),
                 QSet<QString>(found.cbegin(), found.cend()));
        QCOMPARE(text(page, "lastScanCaption"), QStringLiteral("Last scan"));
    }
};

// The include below is needed because a class with Q_OBJECT is defined in a .cpp file; without it
// the class's meta-object code would be missing.
DV_TEST_MAIN(TestOverviewPage)
#include "tst_overviewpage.moc"
