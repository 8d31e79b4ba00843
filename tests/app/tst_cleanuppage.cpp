/*
 * Drives the cleanup page through its views and compares what the widgets show with the AppState
 * model behind it. The page takes a pointer to the state and follows its phase changes and
 * progress signals, so a test either starts a real scan or sets fields, calls setPhase and emits
 * the signals by hand. Order matters there: the data goes in before the phase change that makes
 * the page read it. The helpers find widgets by object name, and colours and rings are checked by
 * comparing grabbed pictures with freshly built widgets. Theme and settings are shared by the
 * whole process, so tests that change them set them back at their end.
 */
#include "support/testenv.h"
#include "support/toolguard.h"

#include "app/pages/cleanuppage.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/platform.h"
#include "core/settings.h"
#include "ui/charts.h"
#include "ui/i18n.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// Takes the first QStackedWidget under the page and tells its views apart by object name alone, so
// renaming a view breaks these tests without any change in behaviour.
QString currentView(const ui::CleanupPage &page)
{
    return page.findChild<QStackedWidget *>()->currentWidget()->objectName();
}

QWidget *scanView(const ui::CleanupPage &page)
{
    return page.findChild<QWidget *>(QStringLiteral("scanView"));
}

// Collects the rows from the widget tree and puts them in step order, so that index i can be
// compared with category i.
QList<ui::ScanStepRow *> stepRows(const ui::CleanupPage &page)
{
    QList<ui::ScanStepRow *> rows = scanView(page)->findChildren<ui::ScanStepRow *>();
    // mid(4) drops the "step" prefix and the rest is compared as a number. As text, "step10" would
    // sort before "step2".
    std::sort(rows.begin(), rows.end(), [](ui::ScanStepRow *a, ui::ScanStepRow *b) {
        return a->objectName().mid(4).toInt() < b->objectName().mid(4).toInt();
    });
    return rows;
}

// The label is used without a null check, so the name must match a QLabel in the scan view
// exactly. An unknown name crashes the test instead of failing it.
QString figure(const ui::CleanupPage &page, const char *name)
{
    return scanView(page)->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// What the rows should show for the model's current step; empty when they do.
QString rowMismatch(const ui::CleanupPage &page, const AppState &state)
{
    const QList<ui::ScanStepRow *> rows = stepRows(page);
    // Equal sizes are settled first, because the loop uses the same index for the rows and the
    // categories.
    if (rows.size() != state.categories.size())
        return QStringLiteral("%1 rows for %2 categories").arg(rows.size()).arg(state.categories.size());
    for (int i = 0; i < rows.size(); ++i) {
        const ui::ScanStepRow *row = rows.at(i);
        const int c = state.currentCategory;
        // With step 3 current, rows 0 to 2 must be Done and show their measured size, row 3
        // Running with an ellipsis, and the later ones Idle with a dash. A current step of -1
        // matches no row and lies below them all, so every row must be Idle.
        const ui::StepBar::State want = i < c ? ui::StepBar::Done : i == c ? ui::StepBar::Running : ui::StepBar::Idle;
        const QString status = i < c ? fmt::bytes(state.sizeOfScanned(i)) : i == c ? QStringLiteral("…")
                                                                                  : QStringLiteral("—");
        if (row->objectName() != QStringLiteral("step%1").arg(i) || row->nameLabel()->text() != state.categories[i].name
            || row->bar()->state() != want || row->statusLabel()->text() != status)
            return QStringLiteral("row %1 (%2) at step %3").arg(i).arg(row->nameLabel()->text()).arg(c);
    }
    return QString();
}

// Runs the event loop in 10 ms slices, so that news from the scanner can arrive, for at most 120
// seconds. It also waits for the scanner to stop running after the phase is reached, so that a
// following startScan or the end of the test does not meet a scan still winding down.
bool waitForPhase(const AppState &state, AppState::Phase phase)
{
    QElapsedTimer timer;
    timer.start();
    while ((state.phase != phase || state.scanner->isRunning()) && timer.elapsed() < 120000)
        QTest::qWait(10);
    return state.phase == phase;
}

// Gives exactly n definitions, whatever the platform's own count. With eight of its own and n =
// 10, entries 0 and 1 are copied with "8" and "9" added to their ids, which keeps the ids
// distinct. The final mid cuts the list for a smaller n, down to an empty list for 0.
QList<CategoryDef> definitions(int n)
{
    QList<CategoryDef> defs = categories::forThisPlatform();
    while (defs.size() < n) {
        CategoryDef extra = defs.at(defs.size() % 8);
        extra.id += QString::number(defs.size());
        defs.append(extra);
    }
    return defs.mid(0, n);
}

// Sets only the definition and the size. A test that needs items adds them itself.
CategoryResult result(const CategoryDef &def, qint64 bytes)
{
    CategoryResult r;
    r.def = def;
    r.bytes = bytes;
    return r;
}

void clickCentre(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A file that cannot be opened reads as empty text, so a caller can poll for a file that another
// process has yet to write.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Both sides of a comparison go through one pixel format, since images in different formats do not
// compare equal.
QImage picture(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the cleaning ring, once its animation has settled, looks like a success ring showing `progress` with the
// two texts.
bool ringShows(ui::ProgressRing *ring, double progress, const QString &top, const QString &bottom)
{
    // The reference ring gets its values and the size of the real one, so the two pictures can
    // match pixel for pixel.
    ui::ProgressRing expected;
    expected.success = true;
    expected.setProgress(progress);
    expected.setText(top, bottom);
    expected.resize(ring->size());
    expected.show();
    QElapsedTimer timer;
    timer.start();
    // Waits for both animations, 5 seconds at most. The real ring is awaited at its own target,
    // not at the expected one, so a ring heading for a wrong value settles and is rejected below
    // without using up the time limit.
    while ((expected.shownProgress() != progress || ring->shownProgress() != ring->progress())
           && timer.elapsed() < 5000)
        QTest::qWait(10);
    return ring->progress() == progress && picture(ring) == picture(&expected);
}

// The freed amount is the difference between the two volume figures DonePage sets: 40001234567 -
// 40000000000 = 1234567.
CleanReport reportFixture()
{
    CleanReport report;
    report.freedBytes = 1234567;
    report.removedFiles = 12;
    report.cleanedCategoryIds = {QStringLiteral("temp")};
    return report;
}

// A page on a model that has just finished a cleanup with `report`.
struct DonePage
{
    // Fills the model first, shows the page and changes the phase last, because the done view
    // takes its texts from the model when Done is entered. The page has to be shown for the notes'
    // isVisible() to be true, as a child of a hidden window never counts as visible.
    explicit DonePage(const CleanReport &report, bool toTrash = true)
    {
        state.categories = categories::forThisPlatform();
        state.report = report;
        state.cleanToTrash = toTrash;
        state.freeBefore = 40000000000LL;
        state.volume.availableBytes = 40001234567LL;
        page.resize(1100, 760);
        page.show();
        state.setPhase(AppState::Done);
    }

    QWidget *done() const { return page.findChild<QWidget *>(QStringLiteral("doneView")); }
    ui::Note *note(const char *name) const { return done()->findChild<ui::Note *>(QString::fromLatin1(name)); }
    QString text(const char *name) const { return done()->findChild<QLabel *>(QString::fromLatin1(name))->text(); }

    // The state is declared before the page, which holds a pointer to it: members are built in
    // this order and destroyed in reverse, so the state outlives the page.
    AppState state;
    ui::CleanupPage page{&state};
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a matching _data
// function runs once for each row of its table, initTestCase runs once before them all, and
// cleanup runs after each row.
class TestCleanupPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        i18n::install(qApp);
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
    }

    // Also runs when a check has ended a test early, so a folder of substitute tools never carries
    // over into the next test or row.
    void cleanup()
    {
        platform::setToolFolderForTests(QString());
    }

    // A real Smart Scan of a small home, driven from the page's own buttons.
    void phasesOfARealSmartScan()
    {
        const QString home = testenv::freshFolder(QStringLiteral("home"));
        testenv::HomeGuard guard(home);
        QVERIFY(testenv::writeFile(home + QStringLiteral("/Library/Logs/app.log"), QByteArray(120000, 'l')));
        QVERIFY(testenv::writeFile(home + QStringLiteral("/Library/Logs/old/crash.ips"), QByteArray(30000, 'c')));
        QVERIFY(testenv::writeFile(home + QStringLiteral("/Downloads/setup.dmg"), QByteArray(60000, 'd')));
        // This file must not be counted: the installer category is compared further down with the
        // allocated size of setup.dmg alone.
        QVERIFY(testenv::writeFile(home + QStringLiteral("/Downloads/notes.txt"), QByteArray(9000, 'n')));

        AppState state;
        ui::CleanupPage page(&state);
        page.resize(1100, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(currentView(page), QStringLiteral("emptyView"));

        // Checked after the page has redrawn for each piece of news.
        QStringList mismatches;
        int checks = 0;
        // Qt calls slots in the order they were connected, so this one runs behind those the page
        // connected while it was built. Mismatches are gathered in a list because a failing
        // QCOMPARE in the lambda would return only from the lambda and let the test carry on.
        connect(&state, &AppState::scanProgressChanged, &page, [&] {
            ++checks;
            const QString m = rowMismatch(page, state);
            if (!m.isEmpty())
                mismatches.append(m);
        });

        // The click is handled before mouseClick returns, so the phase and the view are checked at
        // once, without waiting.
        clickCentre(page.findChild<QPushButton *>(QStringLiteral("startScan")));
        QCOMPARE(state.phase, AppState::Scanning);
        QCOMPARE(currentView(page), QStringLiteral("scanView"));
        auto *radar = scanView(page)->findChild<ui::Radar *>();
        QVERIFY(radar->isRunning());
        QVERIFY(waitForPhase(state, AppState::Results));
        QCOMPARE(currentView(page), QStringLiteral("reviewView"));
        QVERIFY(!radar->isRunning());
        // At least one check more than the eight categories must have run. Without this, a signal
        // that never fired would leave the mismatch list empty and pass the next comparison.
        QVERIFY(checks >= 1 + 8);
        QCOMPARE(mismatches, QStringList());

        // The steps show what the file-system layer measures.
        const std::atomic<bool> noCancel(false);
        fs::Entry dmg;
        QVERIFY(fs::stat(home + QStringLiteral("/Downloads/setup.dmg"), &dmg));
        const QList<ui::ScanStepRow *> rows = stepRows(page);
        QCOMPARE(rows.size(), 8);
        // These are positions in the category list. The ids are compared before the rows at the
        // same positions are read, so a change of order shows up here and not as a puzzling size
        // mismatch.
        const int logs = 3;
        const int installers = 5;
        QCOMPARE(state.categories.at(logs).id, QStringLiteral("logs"));
        QCOMPARE(state.categories.at(installers).id, QStringLiteral("update"));
        QCOMPARE(state.result("logs")->bytes, fs::measure(home + QStringLiteral("/Library/Logs"), noCancel).bytes);
        // Sizes are the space allocated on disk, not the 60000 bytes written, so the expected
        // value comes from fs::stat and not from a constant.
        QCOMPARE(state.result("update")->bytes, dmg.allocated);
        QCOMPARE(rows.at(logs)->statusLabel()->text(), fmt::bytes(state.result("logs")->bytes));
        QCOMPARE(rows.at(installers)->statusLabel()->text(), fmt::bytes(dmg.allocated));
        QCOMPARE(state.foundBytes, state.totalReclaimable());
        QCOMPARE(figure(page, "itemsChecked"), fmt::count(state.filesChecked));

        // A second scan builds its rows afresh instead of adding to them.
        QPointer<ui::ScanStepRow> oldRow = rows.first();
        state.startScan();
        QVERIFY(waitForPhase(state, AppState::Results));
        // Gives the event loop a turn, so that widgets handed to deleteLater are really gone
        // before the pointer is read.
        QTest::qWait(0);
        QVERIFY(oldRow.isNull());
        QCOMPARE(stepRows(page).size(), 8);
        // The lambda is still connected, so this covers the steps of the second scan too.
        QCOMPARE(mismatches, QStringList());
    }

    // Stop, or a scan that ends while the page is hidden: the view follows the phase the model moves to.
    void scanEnds_data()
    {
        QTest::addColumn<bool>("earlierResults");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("view");
        QTest::newRow("stop, nothing before") << false << true << false << "emptyView";
        QTest::newRow("stop, earlier results") << true << true << false << "reviewView";
        QTest::newRow("stopped while hidden") << false << true << true << "emptyView";
        QTest::newRow("finished while hidden") << false << false << true << "reviewView";
    }

    void scanEnds()
    {
        QFETCH(bool, earlierResults);
        QFETCH(bool, stop);
        QFETCH(bool, hidden);
        AppState state;
        if (earlierResults) {
            // The results are in place before the page exists, as if an earlier scan had finished.
            // They decide where Stop leads: back to the review with them, to the empty view
            // without.
            state.results = {result(definitions(1).first(), 4096)};
            state.setPhase(AppState::Results);
        }
        ui::CleanupPage page(&state);
        page.resize(1100, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // A slow process list holds the scan at its start, so Stop certainly comes before the scan could end.
        const QString tools = testenv::freshFolder(QStringLiteral("tools"));
        QVERIFY(testenv::writeScript(tools + QStringLiteral("/ps"), "sleep 1\n"));
        QVERIFY(platform::setToolFolderForTests(tools));
        state.startScan();
        QCOMPARE(currentView(page), QStringLiteral("scanView"));
        if (hidden)
            page.hide();
        // The click is sent to the button itself and not through the window system, so it also
        // arrives in the row where the page is hidden.
        if (stop)
            clickCentre(page.findChild<QPushButton *>(QStringLiteral("stopScan")));
        // Reads as (earlierResults || !stop) ? Results : Idle. Only a scan stopped with nothing
        // before it ends in Idle.
        const AppState::Phase next = earlierResults || !stop ? AppState::Results : AppState::Idle;
        QVERIFY(waitForPhase(state, next));
        page.show();
        QTEST(currentView(page), "view");
        QVERIFY(!scanView(page)->findChild<ui::Radar *>()->isRunning());
        // The stopped scan must leave the single earlier result as it was, neither cleared nor
        // replaced by what it had gathered so far.
        if (earlierResults)
            QCOMPARE(state.results.size(), 1);
    }

    // The scan view's figures for a given step, with the scan timer not started (0 seconds elapsed).
    void scanFigures_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("remaining");
        // The rows fit a share that counts the running step as half done, with an estimate only
        // above 15 %. The first of eight is 0.5 / 8 = 6.25 % and shows a dash, the second is 1.5 /
        // 8 = 18.75 % and shows a time, and step 1 of ten is 1.5 / 10, exactly the limit, so still
        // a dash. The time is 0:00 because no seconds have passed.
        QTest::newRow("no categories") << 0 << -1 << "—";
        QTest::newRow("before the first step") << 8 << -1 << "—";
        QTest::newRow("first of eight") << 8 << 0 << "—";
        QTest::newRow("second of eight") << 8 << 1 << "~0:00";
        QTest::newRow("exactly 15 %") << 10 << 1 << "—";
        QTest::newRow("last step") << 8 << 7 << "~0:00";
    }

    void scanFigures()
    {
        QFETCH(int, categories);
        QFETCH(int, current);
        AppState state;
        ui::CleanupPage page(&state);
        state.categories = definitions(categories);
        // Each category gets a different size, 1000000 bytes for the first and 2000000 for the
        // second, so a row showing its neighbour's size is caught.
        for (int i = 0; i < categories; ++i)
            state.progressResults.append(result(state.categories.at(i), (i + 1) * 1000000LL));
        state.filesChecked = 1234567;
        // Entering Scanning builds the rows from the categories, which therefore come first. No
        // scanner runs here, so the step is set and its signal emitted by hand.
        state.setPhase(AppState::Scanning);
        state.currentCategory = current;
        emit state.scanProgressChanged();

        QCOMPARE(rowMismatch(page, state), QString());
        QCOMPARE(stepRows(page).size(), categories);
        QTEST(figure(page, "remaining"), "remaining");
        QCOMPARE(figure(page, "elapsed"), fmt::clock(0));
        QCOMPARE(figure(page, "itemsChecked"), fmt::count(1234567));
    }

    void enteringScanningRebuildsTheRows()
    {
        AppState state;
        ui::CleanupPage page(&state);
        state.categories = definitions(8);
        state.setPhase(AppState::Scanning);
        QPointer<ui::ScanStepRow> first = stepRows(page).first();
        // Passing through Results makes the next call a real entry into Scanning and not a repeat
        // of the current phase.
        state.setPhase(AppState::Results);
        state.setPhase(AppState::Scanning);
        QTest::qWait(0);
        QVERIFY(first.isNull());
        QCOMPARE(stepRows(page).size(), 8);
    }

    // The empty view's tile takes the accent of the palette in force, which differs between light and dark.
    void emptyViewFollowsThePalette()
    {
        AppState state;
        ui::CleanupPage page(&state);
        auto *tile = page.findChild<QWidget *>(QStringLiteral("emptyView"))->findChild<ui::IconTile *>();
        // Dark comes first because the tests start out in light mode, so both passes are real
        // changes. Ending on Light restores the mode set in initTestCase.
        for (const auto mode : {AppSettings::ThemeMode::Dark, AppSettings::ThemeMode::Light}) {
            AppSettings::instance()->setThemeMode(mode);
            // The reference is built after the switch and takes the new accent directly, while the
            // page's tile was built once, before it, and has to recolour itself.
            ui::IconTile fresh(QStringLiteral("sparkle"), Theme::get()->accent, 56);
            QCOMPARE(tile->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                     fresh.grab().toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }

    // The cleaning view follows the worker's reports: the ring's share and texts, and the path being worked on.
    void cleaningViewFollowsTheProgress()
    {
        AppState state;
        CategoryResult temp = result(definitions(1).first(), 4096);
        FoundItem item;
        item.path = QStringLiteral("/nowhere/junk");
        item.bytes = 4096;
        temp.items = {item};
        state.results = {temp};
        // The 4096 selected bytes are the total the ring must show on entering Cleaning, before
        // any report has come in.
        state.selectAll(true);
        ui::CleanupPage page(&state);
        page.resize(1100, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *ring = page.findChild<ui::ProgressRing *>(QStringLiteral("cleaningRing"));
        auto *path = page.findChild<QLabel *>(QStringLiteral("cleaningPath"));
        QVERIFY(ring->success);

        // Only the phase changes here and the reports below are emitted by hand, so no files are
        // touched.
        state.setPhase(AppState::Cleaning);
        QCOMPARE(currentView(page), QStringLiteral("cleaningView"));
        QVERIFY(ringShows(ring, 0, fmt::bytes(0), QStringLiteral("of %1").arg(fmt::bytes(4096))));

        // The path holds markup, which must appear letter for letter, and 300 equal letters, which
        // make it too wide and force a cut in the middle with both ends kept.
        const QString longPath = QStringLiteral("/Users/x/<b>bold</b>/") + QString(300, QLatin1Char('a'))
                               + QStringLiteral("/end.cache");
        emit state.cleanProgress(300, 1200, longPath);
        // 300 of 1200 is 0.25. The total now comes from the report and replaces the 4096 shown at
        // first.
        QVERIFY(ringShows(ring, 0.25, fmt::bytes(300), QStringLiteral("of %1").arg(fmt::bytes(1200))));
        QCOMPARE(path->textFormat(), Qt::PlainText);
        QVERIFY(path->text().startsWith(QStringLiteral("/Users/x/<b>bold</b>/aaa")));
        QVERIFY(path->text().endsWith(QStringLiteral("/end.cache")));
        QVERIFY(path->text().contains(QStringLiteral("…")));
        QVERIFY(path->fontMetrics().horizontalAdvance(path->text()) <= 640);

        // A report without a total shows an empty ring, and one without a path leaves the last path.
        const QString shown = path->text();
        emit state.cleanProgress(0, 0, QString());
        QVERIFY(ringShows(ring, 0, fmt::bytes(0), QStringLiteral("of %1").arg(fmt::bytes(0))));
        QCOMPARE(path->text(), shown);
    }

    // The line under the amount tells where the files went: by the Trash choice the cleanup ran with, never the one
    // the setting holds afterwards, and not "restore anything" when the Trash itself was emptied.
    void doneSubtitle_data()
    {
        QTest::addColumn<bool>("toTrash");
        QTest::addColumn<QStringList>("cleaned");
        QTest::addColumn<qint64>("freed");
        QTest::addColumn<QString>("subtitle");
        // The rows fix which fact wins. Freeing nothing outranks the rest; with something freed, a
        // list holding only "trash" reads as permanent deletion although toTrash is true, and
        // "trash" beside another category gets the mixed wording.
        QTest::newRow("to the Trash") << true << QStringList{"temp", "logs"} << qint64(5000)
                                      << "Moved to the Trash. You can still restore anything.";
        QTest::newRow("permanently") << false << QStringList{"temp"} << qint64(5000)
                                     << "Items were deleted permanently.";
        QTest::newRow("the Trash among them") << true << QStringList{"temp", "trash"} << qint64(5000)
                                              << "Moved to the Trash. What the Trash held before is gone for good.";
        QTest::newRow("only the Trash") << true << QStringList{"trash"} << qint64(5000)
                                        << "Items were deleted permanently.";
        QTest::newRow("nothing removed") << true << QStringList{"temp"} << qint64(0) << "Nothing was removed.";
    }

    void doneSubtitle()
    {
        QFETCH(bool, toTrash);
        QFETCH(QStringList, cleaned);
        QFETCH(qint64, freed);
        CleanReport report = reportFixture();
        report.cleanedCategoryIds = cleaned;
        report.freedBytes = freed;
        // Keeps the report consistent: no bytes freed goes with no files removed.
        report.removedFiles = freed > 0 ? 3 : 0;
        // The setting says the opposite of what the cleanup ran with.
        AppSettings::instance()->setMoveToTrash(!toTrash);
        DonePage done(report, toTrash);
        QTEST(done.text("doneSubtitle"), "subtitle");
        AppSettings::instance()->setMoveToTrash(true);
    }

    // The notes of the done view, from the report.
    void doneNotes_data()
    {
        QTest::addColumn<qint64>("skipped");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("note");
        // The notes are rich text, so the expected strings carry tags, and names from outside must
        // arrive escaped, as in "Tom &amp;amp; Jerry". An empty note column means that the note
        // must be hidden.
        const QString one = QStringLiteral("<b>1 file skipped</b> because it was in use or protected. Quit the apps "
                                           "using it and rescan to remove it.");
        const QString three = QStringLiteral("<b>3 files skipped</b> because they were in use or protected. Quit the "
                                             "apps using them and rescan to remove them.");
        const QString apps = QStringLiteral("<b>Left caches of running apps alone:</b> Spotify, Tom &amp; Jerry. Quit "
                                            "them and clean again to include them.");
        QTest::newRow("nothing to say") << qint64(0) << QStringList() << QStringList() << QString() << false
                                        << QString();
        QTest::newRow("one skipped") << qint64(1) << QStringList() << QStringList() << QString() << false << one;
        // Two samples are given, and only the first may appear.
        QTest::newRow("three skipped, with samples")
            << qint64(3) << QStringList{"/h/a.log", "/h/b.log"} << QStringList() << QString() << false
            << three + QStringLiteral(" For example: /h/a.log");
        QTest::newRow("a sample is shown literally")
            << qint64(1) << QStringList{"/h/<i>x</i>.log"} << QStringList() << QString() << false
            << one + QStringLiteral(" For example: /h/&lt;i&gt;x&lt;/i&gt;.log");
        // Names from the disk stay on one line and take nothing after them along: an override shows as a mark,
        // right-to-left letters sit in an isolate.
        const QString fsi = QString(QChar(0x2068));
        const QString pdi = QString(QChar(0x2069));
        const QString mark = QString(QChar::ReplacementCharacter);
        // The line break and the override U+202E are each replaced by the same mark, U+FFFD, so
        // the name keeps its length and its reading order.
        QTest::newRow("a sample with a line break and an override")
            << qint64(1) << QStringList{QString::fromUtf16(u"/h/two\nlines/invoice\u202Egpj.exe")} << QStringList()
            << QString() << false
            << one + QStringLiteral(" For example: /h/two") + mark + QStringLiteral("lines/invoice") + mark
                   + QStringLiteral("gpj.exe");
        // Only the Hebrew name is wrapped, between U+2068 and U+2069. The first name has just
        // left-to-right letters once its override is replaced, so it gets the mark and no isolate.
        QTest::newRow("running apps with an override and right-to-left letters")
            << qint64(0) << QStringList()
            << QStringList{QString::fromUtf16(u"Edit\u202Eor"), QString::fromUtf16(u"\u05E2\u05D5\u05E8\u05DA")}
            << QString() << false
            << QStringLiteral("<b>Left caches of running apps alone:</b> Edit") + mark + QStringLiteral("or, ") + fsi
                   + QString::fromUtf16(u"\u05E2\u05D5\u05E8\u05DA") + pdi
                   + QStringLiteral(". Quit them and clean again to include them.");
        QTest::newRow("running apps only") << qint64(0) << QStringList() << QStringList{"Spotify", "Tom & Jerry"}
                                           << QString() << false << apps;
        QTest::newRow("running apps and skipped files")
            << qint64(3) << QStringList() << QStringList{"Spotify", "Tom & Jerry"} << QString() << false
            << apps + QStringLiteral("<br>") + three;
        // A failed check replaces the usual note altogether: neither the count of 5 nor the sample
        // may show, and the failure text gains a full stop.
        QTest::newRow("open files not checked")
            << qint64(5) << QStringList{"/h/a.log"} << QStringList()
            << QStringLiteral("Open files could not be checked: lsof is missing") << false
            << QStringLiteral("<b>Open files could not be checked: lsof is missing.</b> Any file could have been in "
                              "use, so every file was left in place.");
        // The two notes are independent: this row shows the administrator note while the skipped
        // note stays hidden.
        QTest::newRow("administrator rights") << qint64(0) << QStringList() << QStringList() << QString() << true
                                              << QString();
    }

    void doneNotes()
    {
        QFETCH(qint64, skipped);
        QFETCH(QStringList, samples);
        QFETCH(QStringList, apps);
        QFETCH(QString, failure);
        QFETCH(bool, admin);
        QFETCH(QString, note);
        CleanReport report = reportFixture();
        report.skipped = skipped;
        report.skippedSamples = samples;
        report.runningApps = apps;
        report.openCheckFailure = failure;
        report.needsAdmin = admin;
        DonePage done(report);
        QCOMPARE(currentView(done.page), QStringLiteral("doneView"));
        QCOMPARE(done.note("skippedNote")->isVisible(), !note.isEmpty());
        // The text is compared only when a note is expected, so what a hidden note holds is left
        // open.
        if (!note.isEmpty())
            QCOMPARE(done.note("skippedNote")->text(), note);
        QCOMPARE(done.note("adminNote")->isVisible(), admin);
        // Nothing here offers a button that could do nothing: this build never relaunches with more rights.
        QVERIFY(!done.note("adminNote")->action());

        QCOMPARE(done.done()->findChild<ui::GradientText *>(QStringLiteral("freedText"))->text(),
                 fmt::bytes(1234567));
        QCOMPARE(done.text("availableBefore"), fmt::bytes(40000000000LL));
        QCOMPARE(done.text("availableNow"), fmt::bytes(40001234567LL));
    }

    // A long sample is shortened in its middle; "Available now" takes the success colour of the palette in force.
    void doneViewLooks()
    {
        CleanReport report = reportFixture();
        report.skipped = 2;
        const QString sample = QStringLiteral("/Users/x/") + QString(200, QLatin1Char('b')) + QStringLiteral("/z.log");
        report.skippedSamples = {sample};
        DonePage done(report);
        const QString text = done.note("skippedNote")->text();
        // "For example: " is 13 characters long and the sample ends the note, so the rest of the
        // text is the shortened path.
        const QString shown = text.mid(text.indexOf(QStringLiteral("For example: ")) + 13);
        QVERIFY(shown.startsWith(QStringLiteral("/Users/x/bbb")) && shown.endsWith(QStringLiteral("/z.log")));
        QVERIFY(shown.contains(QStringLiteral("…")));
        QVERIFY(done.page.fontMetrics().horizontalAdvance(shown) <= 360);

        auto *now = done.done()->findChild<QLabel *>(QStringLiteral("availableNow"));
        for (const auto mode : {AppSettings::ThemeMode::Dark, AppSettings::ThemeMode::Light}) {
            AppSettings::instance()->setThemeMode(mode);
            // Makes Qt apply the label's pending style now, so the palette and font read below
            // belong to the new mode.
            now->ensurePolished();
            QCOMPARE(now->palette().color(QPalette::WindowText), Theme::get()->ok);
            QCOMPARE(now->font().pixelSize(), 17);
        }
    }

    // "View log" hands the log, or the log folder when the log is gone, to the desktop's opener as one argument,
    // whatever characters its path holds.
    void viewLogOpensTheLog_data()
    {
        QTest::addColumn<bool>("logExists");
        QTest::newRow("the log") << true;
        QTest::newRow("the folder when the log is gone") << false;
    }

    void viewLogOpensTheLog()
    {
        QFETCH(bool, logExists);
        const QString tools = testenv::freshFolder(QStringLiteral("opener"));
        const QString record = tools + QStringLiteral("/arguments");
        // The substitute opener appends each argument it gets on a line of its own. A path split
        // into several arguments would leave several lines and fail the comparison with a single
        // one.
        QVERIFY(testenv::writeScript(tools + QStringLiteral("/xdg-open"),
                                     QByteArray("for a in \"$@\"; do printf '%s\\n' \"$a\" >> '") + record.toUtf8()
                                         + "'; done\n"));
        testenv::ToolGuard guard(tools);
        // The folder and log names hold spaces, semicolons and command substitutions. A shell on
        // the way would split them or run touch, and the last two checks look for the resulting
        // file in the folder and in the working directory.
        const QString folder = testenv::freshFolder(QStringLiteral("logs $(touch pwned); x"));
        CleanReport report = reportFixture();
        report.logPath = folder + QStringLiteral("/cleanup 1; `touch pwned`.log");
        if (logExists)
            QVERIFY(testenv::writeFile(report.logPath, "Dustvane cleanup\n"));
        DonePage done(report);
        clickCentre(done.done()->findChild<QPushButton *>(QStringLiteral("viewLog")));
        // The opener is a separate process, so its record is polled for. With the log gone the
        // expected argument is Cleaner::logDir(), not the folder in the report's path.
        QTRY_COMPARE(fileText(record), (logExists ? report.logPath : Cleaner::logDir()) + QLatin1Char('\n'));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/pwned")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
    }

    // "Done" leaves the report for the results that are left (or nothing) and asks for the overview.
    void doneLeavesTheReport()
    {
        DonePage done(reportFixture());
        QSignalSpy home(&done.page, &ui::CleanupPage::goHome);
        clickCentre(done.done()->findChild<QPushButton *>(QStringLiteral("doneButton")));
        QCOMPARE(home.size(), 1);
        // DonePage never fills state.results, so nothing is left to review and the model goes to
        // Idle.
        QCOMPARE(done.state.phase, AppState::Idle);
        QCOMPARE(currentView(done.page), QStringLiteral("emptyView"));
    }

    void pathIsPlainAndElided()
    {
        AppState state;
        ui::CleanupPage page(&state);
        page.resize(1100, 760);
        page.show();
        state.setPhase(AppState::Scanning);
        state.currentPath = QStringLiteral("/Users/x/<b>bold</b>/") + QString(200, QLatin1Char('a'));
        emit state.scanProgressChanged();
        auto *path = scanView(page)->findChild<QLabel *>(QStringLiteral("scanPath"));
        QCOMPARE(path->textFormat(), Qt::PlainText);
        // A shorter beginning is expected than in the cleaning view, since this label has 280
        // pixels for its path and that one 640.
        QVERIFY(path->text().startsWith(QStringLiteral("/Users/x/<b>bo")));
        QVERIFY(path->text().contains(QStringLiteral("…")));
        QVERIFY(path->fontMetrics().horizontalAdvance(path->text()) <= 280);

        // A phase the page does not know leaves the view as it is.
        state.setPhase(static_cast<AppState::Phase>(7));
        QCOMPARE(currentView(page), QStringLiteral("scanView"));
    }
};

// The .moc include has to follow the class: a Q_OBJECT class defined in a .cpp file needs moc's
// output compiled where the full definition is already known.
DV_TEST_MAIN(TestCleanupPage)
#include "tst_cleanuppage.moc"
