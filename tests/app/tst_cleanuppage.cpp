#include "support/testenv.h"

#include "app/pages/cleanuppage.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/platform.h"
#include "core/settings.h"
#include "ui/charts.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

QString currentView(const ui::CleanupPage &page)
{
    return page.findChild<QStackedWidget *>()->currentWidget()->objectName();
}

QWidget *scanView(const ui::CleanupPage &page)
{
    return page.findChild<QWidget *>(QStringLiteral("scanView"));
}

QList<ui::ScanStepRow *> stepRows(const ui::CleanupPage &page)
{
    QList<ui::ScanStepRow *> rows = scanView(page)->findChildren<ui::ScanStepRow *>();
    std::sort(rows.begin(), rows.end(), [](ui::ScanStepRow *a, ui::ScanStepRow *b) {
        return a->objectName().mid(4).toInt() < b->objectName().mid(4).toInt();
    });
    return rows;
}

QString figure(const ui::CleanupPage &page, const char *name)
{
    return scanView(page)->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// What the rows should show for the model's current step; empty when they do.
QString rowMismatch(const ui::CleanupPage &page, const AppState &state)
{
    const QList<ui::ScanStepRow *> rows = stepRows(page);
    if (rows.size() != state.categories.size())
        return QStringLiteral("%1 rows for %2 categories").arg(rows.size()).arg(state.categories.size());
    for (int i = 0; i < rows.size(); ++i) {
        const ui::ScanStepRow *row = rows.at(i);
        const int c = state.currentCategory;
        const ui::StepBar::State want = i < c ? ui::StepBar::Done : i == c ? ui::StepBar::Running : ui::StepBar::Idle;
        const QString status = i < c ? fmt::bytes(state.sizeOfScanned(i)) : i == c ? QStringLiteral("…")
                                                                                  : QStringLiteral("—");
        if (row->objectName() != QStringLiteral("step%1").arg(i) || row->nameLabel()->text() != state.categories[i].name
            || row->bar()->state() != want || row->statusLabel()->text() != status)
            return QStringLiteral("row %1 (%2) at step %3").arg(i).arg(row->nameLabel()->text()).arg(c);
    }
    return QString();
}

bool waitForPhase(const AppState &state, AppState::Phase phase)
{
    QElapsedTimer timer;
    timer.start();
    while ((state.phase != phase || state.scanner->isRunning()) && timer.elapsed() < 120000)
        QTest::qWait(10);
    return state.phase == phase;
}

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

} // namespace

class TestCleanupPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
    }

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
        connect(&state, &AppState::scanProgressChanged, &page, [&] {
            ++checks;
            const QString m = rowMismatch(page, state);
            if (!m.isEmpty())
                mismatches.append(m);
        });

        clickCentre(page.findChild<QPushButton *>(QStringLiteral("startScan")));
        QCOMPARE(state.phase, AppState::Scanning);
        QCOMPARE(currentView(page), QStringLiteral("scanView"));
        auto *radar = scanView(page)->findChild<ui::Radar *>();
        QVERIFY(radar->isRunning());
        QVERIFY(waitForPhase(state, AppState::Results));
        QCOMPARE(currentView(page), QStringLiteral("reviewView"));
        QVERIFY(!radar->isRunning());
        QVERIFY(checks >= 1 + 8);
        QCOMPARE(mismatches, QStringList());

        // The steps show what the file-system layer measures.
        const std::atomic<bool> noCancel(false);
        fs::Entry dmg;
        QVERIFY(fs::stat(home + QStringLiteral("/Downloads/setup.dmg"), &dmg));
        const QList<ui::ScanStepRow *> rows = stepRows(page);
        QCOMPARE(rows.size(), 8);
        const int logs = 3;
        const int installers = 5;
        QCOMPARE(state.categories.at(logs).id, QStringLiteral("logs"));
        QCOMPARE(state.categories.at(installers).id, QStringLiteral("update"));
        QCOMPARE(state.result("logs")->bytes, fs::measure(home + QStringLiteral("/Library/Logs"), noCancel).bytes);
        QCOMPARE(state.result("update")->bytes, dmg.allocated);
        QCOMPARE(rows.at(logs)->statusLabel()->text(), fmt::bytes(state.result("logs")->bytes));
        QCOMPARE(rows.at(installers)->statusLabel()->text(), fmt::bytes(dmg.allocated));
        QCOMPARE(state.foundBytes, state.totalReclaimable());
        QCOMPARE(figure(page, "itemsChecked"), fmt::count(state.filesChecked));

        // A second scan builds its rows afresh instead of adding to them.
        QPointer<ui::ScanStepRow> oldRow = rows.first();
        state.startScan();
        QVERIFY(waitForPhase(state, AppState::Results));
        QTest::qWait(0);
        QVERIFY(oldRow.isNull());
        QCOMPARE(stepRows(page).size(), 8);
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
        if (stop)
            clickCentre(page.findChild<QPushButton *>(QStringLiteral("stopScan")));
        const AppState::Phase next = earlierResults || !stop ? AppState::Results : AppState::Idle;
        QVERIFY(waitForPhase(state, next));
        page.show();
        QTEST(currentView(page), "view");
        QVERIFY(!scanView(page)->findChild<ui::Radar *>()->isRunning());
        if (earlierResults)
            QCOMPARE(state.results.size(), 1);
    }

    // The scan view's figures for a given step, with the scan timer not started (0 seconds elapsed).
    void scanFigures_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("remaining");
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
        for (int i = 0; i < categories; ++i)
            state.progressResults.append(result(state.categories.at(i), (i + 1) * 1000000LL));
        state.filesChecked = 1234567;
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
        for (const auto mode : {AppSettings::ThemeMode::Dark, AppSettings::ThemeMode::Light}) {
            AppSettings::instance()->setThemeMode(mode);
            ui::IconTile fresh(QStringLiteral("sparkle"), Theme::get()->accent, 56);
            QCOMPARE(tile->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                     fresh.grab().toImage().convertToFormat(QImage::Format_ARGB32));
        }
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
        QVERIFY(path->text().startsWith(QStringLiteral("/Users/x/<b>bo")));
        QVERIFY(path->text().contains(QStringLiteral("…")));
        QVERIFY(path->fontMetrics().horizontalAdvance(path->text()) <= 280);

        // A phase the page does not know leaves the view as it is.
        state.setPhase(static_cast<AppState::Phase>(7));
        QCOMPARE(currentView(page), QStringLiteral("scanView"));
    }
};

DV_TEST_MAIN(TestCleanupPage)
#include "tst_cleanuppage.moc"
