// The System Data page: its three views, the measuring display, the results with their size texts, groups and
// notes, and every row action from its button to its confirmation, its run and the message it ends with.

#include "app/pages/systemdatapage.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/platform.h"
#include "core/systemdata.h"
#include "core/systemdatascanner.h"
#include "ui/charts.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include "support/testenv.h"
#include "support/toolguard.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

using testenv::freshFolder;
using testenv::HomeGuard;
using testenv::ToolGuard;
using ui::SystemDataPage;

// Full Disk Access, and the system the managed rows belong to, have their names only on macOS.
#ifdef Q_OS_MACOS
const QString kManagedHeading = QStringLiteral("Managed by macOS");
const QString kUnreadable = QStringLiteral("Needs Full Disk Access");
// Serves as the expected value in the checks below: a row that could not be read brings the Full
// Disk Access note only where this is true, so elsewhere the same state must show no note.
constexpr bool kHasFullDiskAccess = true;
#else
const QString kManagedHeading = QStringLiteral("Managed by the system");
const QString kUnreadable = QStringLiteral("Needs administrator");
constexpr bool kHasFullDiskAccess = false;
#endif

// Decimal units, as the product of two small ints that still fits an int. GB is then computed in
// 64 bits, which sums such as 182 * GB need, being far beyond the range of an int.
constexpr qint64 MB = 1000 * 1000;
constexpr qint64 GB = 1000 * MB;

// A fixture home and a folder of fake tools of the test's own; tools absent from it are missing.
struct Fixture
{
    // The order of the members matters. The two folders exist before the guards that are built
    // from their paths, and destruction runs backwards, so the guards go first. The tests declare
    // the fixture ahead of the AppState and the page, which are therefore destroyed while the
    // guards still stand.
    QString home = freshFolder(QStringLiteral("home"));
    QString tools = freshFolder(QStringLiteral("tools"));
    HomeGuard homeGuard{home};
    ToolGuard toolGuard{tools};

    // Reports whether the script could be written, so callers wrap it in QVERIFY and a failed
    // setup is not mistaken for a missing tool.
    bool tool(const QString &name, const QByteArray &body) { return testenv::writeScript(tools + "/" + name, body); }
    bool file(const QString &relative, qint64 bytes)
    {
        // The content is built in memory and its length cast to int, so this suits small files.
        // The largest one used here has 500000 bytes.
        return testenv::writeFile(home + "/" + relative, QByteArray(int(bytes), 'x'));
    }
};

// Finds a row by its object name, at whatever depth it sits in the page. Null means the row is not
// listed, which several tests use as their check.
QWidget *rowWidget(const SystemDataPage &page, const QString &id)
{
    return page.findChild<QWidget *>(QStringLiteral("row:") + id);
}

QLabel *sizeLabel(const SystemDataPage &page, const QString &id)
{
    // Null for an unlisted row as well as for a row without such a label. Callers that dereference
    // the result rely on the row being listed.
    QWidget *row = rowWidget(page, id);
    return row ? row->findChild<QLabel *>(QStringLiteral("size")) : nullptr;
}

ui::Button *actionButton(const SystemDataPage &page, const QString &id)
{
    QWidget *row = rowWidget(page, id);
    return row ? row->findChild<ui::Button *>(QStringLiteral("action")) : nullptr;
}

// An unlisted row, a row without a detail label and an empty label all give an empty string. To
// expect an empty detail, also check that the row is there.
QString detailText(const SystemDataPage &page, const QString &id)
{
    QWidget *row = rowWidget(page, id);
    QLabel *detail = row ? row->findChild<QLabel *>(QStringLiteral("detail")) : nullptr;
    return detail ? detail->text() : QString();
}

// The ids of the listed rows, top to bottom.
QStringList listedIds(const SystemDataPage &page)
{
    // findChildren follows the object tree, not the screen, so the rows are collected first and
    // then put in order by position.
    QList<QWidget *> rows;
    for (QWidget *w : page.findChildren<QWidget *>()) {
        if (w->objectName().startsWith(QLatin1String("row:")))
            rows.append(w);
    }
    // Compares the top edges in window coordinates, since rows may have different parents. The
    // positions mean something only once the page is laid out, so show it before calling this.
    std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) {
        return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
    });
    QStringList ids;
    // mid(4) cuts off the prefix "row:", so "row:vm" gives "vm".
    for (QWidget *w : rows)
        ids.append(w->objectName().mid(4));
    return ids;
}

// Returns the texts in object tree order, not sorted by position as the rows are, and counts
// hidden labels too.
QStringList headings(const SystemDataPage &page)
{
    QStringList texts;
    for (QLabel *l : page.findChildren<QLabel *>()) {
        if (l->property("role").toString() == QLatin1String("h3"))
            texts.append(l->text());
    }
    return texts;
}

QList<ui::Button *> actionButtons(const SystemDataPage &page)
{
    return page.findChildren<ui::Button *>(QStringLiteral("action"));
}

QString busyText(const SystemDataPage &page)
{
    QLabel *busy = page.findChild<QLabel *>(QStringLiteral("busyLabel"));
    return busy ? busy->text() : QString();
}

// The pointer leads into the state's own list, so a field can be read or changed in place. It
// dangles once that list is replaced, as setMeasured does, so fetch it again after a new
// measurement. Null for an unknown id.
SystemDataItem *row(AppState &state, const QString &id)
{
    for (SystemDataItem &item : state.systemData) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Hands the model a measurement, as the scanner's finished signal would, and lets the page rebuild.
void setMeasured(AppState &state, const QList<SystemDataItem> &items)
{
    // The list and the flag are set before the signal, because directly connected slots run inside
    // the emit and would otherwise read the old values. Processing events afterwards covers work
    // that was posted to the event loop.
    state.systemData = items;
    state.systemDataScanned = true;
    emit state.systemDataChanged();
    QCoreApplication::processEvents();
}

// Every row unmeasured, with `bytes` given to the listed ids.
QList<SystemDataItem> rowsWith(const QList<std::pair<QString, qint64>> &sizes)
{
    // Starts from the full table of rows, so the page gets the same ids as from a real scan. An id
    // that matches no row is passed over silently: a misspelt one leaves that row unmeasured.
    QList<SystemDataItem> items = systemdata::definitions();
    for (SystemDataItem &item : items) {
        for (const auto &size : sizes) {
            if (item.id == size.first)
                item.bytes = size.second;
        }
    }
    return items;
}

// Geometry checks and mouse clicks need an exposed, laid out page. Showing it also starts a
// measurement if none is complete, so tests with prepared results fill the state before they call
// this.
bool showPage(SystemDataPage &page)
{
    page.resize(960, 720);
    page.show();
    return QTest::qWaitForWindowExposed(&page);
}

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestSystemDataPage : public QObject
{
    Q_OBJECT

private slots:
    // Installed once on the application, before the first page is built.
    void initTestCase() { Theme::get()->install(qApp); }
    void introWithoutMeasurement();
    void demoMeasurement();
    void legendGapsAreEvenAtEveryWidth_data();
    void legendGapsAreEvenAtEveryWidth();
    void sizeTextsAndListing_data();
    void sizeTextsAndListing();
    void namesFromTheDiskArePlainText();
    void noActionLabelIsCut();
    void measuringShowsEachRow();
    void measuresAFixtureHome();
    void actions_data();
    void actions();
    void rescanKeepsTheResultsUntilItEnds();
    void actionRunningDisablesEveryButton();
};

void TestSystemDataPage::legendGapsAreEvenAtEveryWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 1200;
    QTest::newRow("the window's minimum") << 724;
    QTest::newRow("narrow") << 560;
}

// Each size follows its title at the same distance and the entries stand the same distance apart, whether the titles
// fit or the longest are cut.
void TestSystemDataPage::legendGapsAreEvenAtEveryWidth()
{
    QFETCH(int, width);
    Fixture fixture;
    AppState state;
    state.loadDemo();
    SystemDataPage page(&state);
    QVERIFY(showPage(page));
    // The page was first laid out at 960, so this also checks that the legend arranges itself anew
    // after a resize. The short wait lets the layout settle before positions are read.
    page.resize(width, 720);
    QTest::qWait(50);
    const auto *card = page.findChild<ui::Card *>(QStringLiteral("summaryCard"));
    QVERIFY(card);
    QList<ui::ElidedLabel *> titles;
    // The card may hold other elided labels, so the legend's titles are picked by their role. The
    // count of three guards the index loop further down.
    for (ui::ElidedLabel *title : card->findChildren<ui::ElidedLabel *>()) {
        if (title->property("role").toString() == QLatin1String("caption"))
            titles.append(title);
    }
    QCOMPARE(titles.size(), 3);
    // Where the card is: the entries may stand in rows of their own.
    const auto at = [card](const QWidget *w) { return QRect(w->mapTo(card, QPoint(0, 0)), w->size()); };
    // Orders by row first, then from left to right. Entries at (x 300, y 10), (x 40, y 34) and (x
    // 40, y 10) come out as x 40 and x 300 of the upper row, then the one at y 34.
    const auto reading = [&at](const QWidget *a, const QWidget *b) {
        return std::pair(at(a).y(), at(a).x()) < std::pair(at(b).y(), at(b).x());
    };
    std::sort(titles.begin(), titles.end(), reading);
    QList<QLabel *> sizes;
    for (QLabel *size : card->findChildren<QLabel *>()) {
        // The card can have other numbers above the legend, so labels starting 10 px or more above
        // the first title are left out. With that title at y 60, a number at y 20 is dropped and
        // one at y 56 is kept. This needs the titles sorted already, so that first() is the
        // topmost.
        if (size->property("role").toString() == QLatin1String("num") && at(size).y() > at(titles.first()).y() - 10)
            sizes.append(size);
    }
    QCOMPARE(sizes.size(), 3);
    // Titles and sizes are sorted separately by the same rule, and the loop pairs them by index:
    // title i belongs to size i.
    std::sort(sizes.begin(), sizes.end(), reading);
    for (int i = 0; i < 3; ++i) {
        // The title is exactly as wide as the text it shows, so the gap to its size is the layout's 7 px.
        const QFontMetrics metrics = titles.at(i)->fontMetrics();
        // Repeats the cut the label makes at its present width. A text that fits comes back
        // unchanged, so one check covers both full and shortened titles. One pixel of slack is
        // allowed: a width of 90 for a text of 89 passes, for a text of 88 it fails.
        const QString shown = metrics.elidedText(titles.at(i)->text(), Qt::ElideMiddle, titles.at(i)->width());
        QVERIFY2(titles.at(i)->width() - metrics.horizontalAdvance(shown) <= 1, qPrintable(shown));
        // QRect::right() is the last pixel inside, x + width - 1, hence the extra 1. A title at x
        // 20 with width 80 ends at 99, and a size at x 107 gives 107 - 99 - 1 = 7.
        QCOMPARE(at(sizes.at(i)).x() - at(titles.at(i)).right() - 1, 7);
        // Entries of one row stand the same distance apart; a row begins at the left.
        if (i > 0 && at(titles.at(i)).y() == at(titles.at(i - 1)).y())
            QCOMPARE(at(titles.at(i)).x() - at(sizes.at(i - 1)).right() - 1, 18 + 9 + 7);
        else if (i > 0)
            QCOMPARE(at(titles.at(i)).x(), at(titles.first()).x());
        // The last pixel of the size lies inside the card, so a narrow page must wrap or shorten
        // the legend instead of letting it run out.
        QVERIFY(at(sizes.at(i)).right() < card->width());
    }
}

void TestSystemDataPage::introWithoutMeasurement()
{
    Fixture fixture;
    AppState state;
    // Building the page without showing it must not start a measurement, so the introduction stays
    // and the scanner rests.
    SystemDataPage page(&state);
    QCOMPARE(page.currentView(), int(SystemDataPage::IntroView));
    QVERIFY(!state.systemDataScanner->isRunning());
}

void TestSystemDataPage::demoMeasurement()
{
    Fixture fixture;
    AppState state;
    // The demo data is loaded before the page exists, so the page has to pick up a finished
    // measurement when it is built, without a change signal.
    state.loadDemo();
    SystemDataPage page(&state);
    QVERIFY(showPage(page));
    QCOMPARE(page.currentView(), int(SystemDataPage::ResultsView));
    QVERIFY(!state.systemDataScanner->isRunning()); // a completed measurement is not repeated on showing

    // Expected sizes go through fmt::bytes as well, so these checks cover the numbers and leave
    // the formatting to its own code.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("totalValue"))->text(), fmt::bytes(182 * GB));
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("reclaimText"))->text().contains(fmt::bytes(138 * GB)));
    QCOMPARE(headings(page), QStringList({"You can reclaim", kManagedHeading}));
    // Each group largest first; every row has something to show.
    QCOMPARE(listedIds(page),
             QStringList({"backups", "simulators", "snapshots", "runtimes", "devicesupport", "docker", "hidden",
                          "usercaches", "messages", "archives", "mail", "appdata", "library", "vm", "assets",
                          "syscaches", "systemdb", "logs"}));

    QCOMPARE(sizeLabel(page, "backups")->text(), fmt::bytes(31200 * MB));
    QCOMPARE(sizeLabel(page, "snapshots")->text(), QStringLiteral("3 snapshots"));
    // This row has a size but was not read completely, so the text states a lower bound. It keeps
    // the role of a number, since "warn" is for rows with nothing measured at all.
    QCOMPARE(sizeLabel(page, "appdata")->text(), "at least " + fmt::bytes(14800 * MB));
    QCOMPARE(sizeLabel(page, "appdata")->property("role").toString(), QStringLiteral("num"));
    QCOMPARE(detailText(page, "simulators"), QStringLiteral("14 devices"));
    // The page puts "Largest: " in front itself. The item's detail holds just the names, as
    // namesFromTheDiskArePlainText shows.
    QCOMPARE(detailText(page, "hidden"), QStringLiteral("Largest: .docker, .gradle, .npm"));
    QCOMPARE(detailText(page, "snapshots"), QString()); // its count stands in the size column
    // Turns the pointer into "there is a note" and compares that with what the platform should
    // show.
    QCOMPARE(bool(page.findChild<ui::Note *>(QStringLiteral("fullDiskAccessNote"))), kHasFullDiskAccess);

    QCOMPARE(actionButton(page, "backups")->text(), QStringLiteral("Review in %1").arg(platform::fileManagerName()));
    QCOMPARE(actionButton(page, "snapshots")->text(), QStringLiteral("Remove snapshots"));
    QCOMPARE(actionButton(page, "devicesupport")->text(), QStringLiteral("Move to Trash"));
    QCOMPARE(actionButton(page, "simulators")->text(), QStringLiteral("Delete unavailable"));
    QCOMPARE(actionButton(page, "usercaches")->text(), QStringLiteral("Clean in Cleanup"));
    QCOMPARE(actionButton(page, "runtimes")->text(), QStringLiteral("Open Xcode"));
    // A row without an action has no button at all, rather than a disabled one.
    QVERIFY(!actionButton(page, "vm"));
    for (ui::Button *b : actionButtons(page))
        QVERIFY(b->isEnabled());
    QCOMPARE(busyText(page), QString());
}

void TestSystemDataPage::sizeTextsAndListing_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("blocked");
    // -1 stands for a row that has no count, 0 for a count that found nothing. The test writes a
    // detail text only from 0 upwards.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text"); // empty: the row is not listed
    // The style of the size text: "num" for a figure, "warn" for a row that could not be read.
    QTest::addColumn<QString>("role");

    QTest::newRow("measured") << "archives" << 3 * GB << false << -1 << fmt::bytes(3 * GB) << "num";
    QTest::newRow("nothing found") << "archives" << qint64(0) << false << -1 << QString() << QString();
    QTest::newRow("unreadable, nothing measured") << "mail" << qint64(0) << true << -1 << kUnreadable
                                                  << "warn";
    // The same row and the same blocked flag as in the case before. The 2 GB measured alone turn
    // the warning into a lower bound.
    QTest::newRow("unreadable, partly measured")
        << "mail" << 2 * GB << true << -1 << "at least " + fmt::bytes(2 * GB) << "num";
    // Snapshots come with a count and no bytes, so a count above zero has to be enough to list the
    // row, and the singular is spelled without an "s".
    QTest::newRow("one snapshot") << "snapshots" << qint64(0) << false << 1 << "1 snapshot"
                                  << "num";
    QTest::newRow("no snapshots") << "snapshots" << qint64(0) << false << 0 << QString() << QString();
    // The single case from the system's group. It makes that group's heading appear, which the
    // test checks.
    QTest::newRow("managed, unreadable") << "logs" << qint64(0) << true << -1 << kUnreadable
                                         << "warn";
}

void TestSystemDataPage::sizeTextsAndListing()
{
    QFETCH(QString, id);
    QFETCH(qint64, bytes);
    QFETCH(bool, blocked);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, role);

    Fixture fixture;
    AppState state;
    SystemDataPage page(&state);
    // Backups get 1 GB in each case, so the results have a listed row even when the row under test
    // is left out.
    QList<SystemDataItem> items = rowsWith({{QStringLiteral("backups"), GB}});
    for (SystemDataItem &item : items) {
        if (item.id == id) {
            item.bytes = bytes;
            item.blocked = blocked;
            item.count = count;
            if (count >= 0)
                item.detail = count == 1 ? QStringLiteral("1 snapshot") : QStringLiteral("%1 snapshots").arg(count);
        }
    }
    // The page already exists and stands at its introduction, so this checks the switch to the
    // results through the change signal. It is not shown, so no real measurement replaces the
    // prepared rows.
    setMeasured(state, items);
    QCOMPARE(page.currentView(), int(SystemDataPage::ResultsView));

    // An empty expected text means that the row must be missing altogether, not listed with an
    // empty size.
    if (text.isEmpty()) {
        QVERIFY(!rowWidget(page, id));
    } else {
        QVERIFY(rowWidget(page, id));
        QCOMPARE(sizeLabel(page, id)->text(), text);
        QCOMPARE(sizeLabel(page, id)->property("role").toString(), role);
    }
    // The note appears exactly when some row could not be read.
    QCOMPARE(bool(page.findChild<ui::Note *>(QStringLiteral("fullDiskAccessNote"))), blocked && kHasFullDiskAccess);
    // A group without listed rows shows no heading: here only "backups" and the row under test can be listed.
    const bool managedListed = !text.isEmpty() && id == QLatin1String("logs");
    // Checked in both directions: the heading must be there with the "logs" row and must be gone
    // in the other cases.
    QCOMPARE(headings(page).contains(kManagedHeading), managedListed);
    // A row listed for its count alone, with no bytes, must still offer a usable action.
    if (id == QLatin1String("snapshots") && !text.isEmpty())
        QVERIFY(actionButton(page, id)->isEnabled());
}

void TestSystemDataPage::namesFromTheDiskArePlainText()
{
    Fixture fixture;
    AppState state;
    SystemDataPage page(&state);
    QList<SystemDataItem> items = rowsWith({{QStringLiteral("hidden"), GB}});
    for (SystemDataItem &item : items) {
        // A folder's name may contain characters that read as markup, here a pair of bold tags.
        if (item.id == QLatin1String("hidden"))
            item.detail = QStringLiteral(".<b>bold</b>, .cache");
    }
    setMeasured(state, items);
    QWidget *hidden = rowWidget(page, QStringLiteral("hidden"));
    QLabel *detail = hidden->findChild<QLabel *>(QStringLiteral("detail"));
    QCOMPARE(detail->text(), QStringLiteral("Largest: .<b>bold</b>, .cache"));
    // text() returns the raw string in whatever format the label draws it, so the comparison above
    // can't notice markup being rendered. With QLabel's default format, Qt would detect the tags
    // and show the name in bold.
    QCOMPARE(detail->textFormat(), Qt::PlainText);
}

void TestSystemDataPage::noActionLabelIsCut()
{
    Fixture fixture;
    AppState state;
    state.loadDemo();
    SystemDataPage page(&state);
    QVERIFY(showPage(page));
    const QList<ui::Button *> buttons = actionButtons(page);
    QVERIFY(!buttons.isEmpty());
    // One button sets the measure for the others, so the column has a common width. The hint of
    // the longest label then must not exceed it, or that label would be cut.
    const int width = buttons.first()->width();
    QVERIFY(width >= 150 && width <= 240);
    for (ui::Button *b : buttons) {
        QCOMPARE(b->width(), width);
        QVERIFY2(b->sizeHint().width() <= width, qPrintable(b->text()));
    }
}

void TestSystemDataPage::measuringShowsEachRow()
{
    Fixture fixture;
    // The snapshot count of the first row takes four seconds, so the measurement stands at its first row.
    QVERIFY(fixture.tool("tmutil", "sleep 4\n"));
    AppState state;
    // Connected before the page is shown, because showing starts the measurement and its first
    // signal would otherwise be missed.
    QSignalSpy progress(&state, &AppState::systemDataProgress);
    SystemDataPage page(&state);
    QVERIFY(showPage(page)); // the first showing starts a measurement
    QTRY_VERIFY(progress.count() >= 1); // its first news: the first row started, then it waits on the tool
    QVERIFY(state.systemDataScanner->isRunning());
    QCOMPARE(page.currentView(), int(SystemDataPage::ScanView));

    const QList<ui::ScanStepRow *> steps = page.findChildren<ui::ScanStepRow *>();
    // One step for each row of the table, the same 18 that demoMeasurement lists. The loops and
    // the hand-made signals below rely on this number.
    QCOMPARE(steps.size(), 18);
    // Both helpers read the live widgets on each call, so they show the state after the latest
    // signal.
    auto status = [&steps](int i) { return steps[i]->statusLabel()->text(); };
    auto bar = [&steps](int i) { return steps[i]->bar()->state(); };
    QCOMPARE(bar(0), ui::StepBar::Running);
    QCOMPARE(status(0), QStringLiteral("…"));
    for (int i = 1; i < 18; ++i) {
        QCOMPARE(bar(i), ui::StepBar::Idle);
        QCOMPARE(status(i), QStringLiteral("—"));
    }
    QLabel *remaining = page.findChild<QLabel *>(QStringLiteral("remainingValue"));
    QLabel *elapsed = page.findChild<QLabel *>(QStringLiteral("elapsedValue"));
    QCOMPARE(remaining->text(), QStringLiteral("—"));
    QCOMPARE(elapsed->text(), fmt::clock(0));

    // Rows 1 and 2 measured 1 GB and nothing, row 3 runs with 5 MB so far; row 4's folder could not be read.
    emit state.systemDataMeasured(0, GB, false);
    // These signals are sent by hand while the real scanner still waits for the tool. The tool's
    // four seconds must outlast the checks down to the clock's first tick, which is awaited for
    // 2.5 s at most; otherwise real news would mix with the scripted news.
    emit state.systemDataMeasured(1, 0, false);
    emit state.systemDataProgress(2, 18, QStringLiteral("/x/Library/Developer/Xcode"), 5 * MB);
    QCOMPARE(bar(0), ui::StepBar::Done);
    QCOMPARE(status(0), fmt::bytes(GB));
    QCOMPARE(bar(1), ui::StepBar::Done);
    // A row measured as empty shows the same dash as one that has not started. The bar tells them
    // apart: Done here, Idle there.
    QCOMPARE(status(1), QStringLiteral("—"));
    QCOMPARE(bar(2), ui::StepBar::Running);
    QCOMPARE(status(2), fmt::bytes(5 * MB));
    QCOMPARE(bar(3), ui::StepBar::Idle);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("pathLabel"))->text(),
             QDir::toNativeSeparators(QStringLiteral("/x/Library/Developer/Xcode")));
    // A folder named with a line break keeps the path on one line.
    emit state.systemDataProgress(2, 18, QStringLiteral("/x/Library/Developer/Xc\node"), 5 * MB);
    // The path holds a line break after "Xc", since "\n" in the literal is an escape and only
    // "ode" follows it. One replacement character stands in its place.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("pathLabel"))->text(),
             QDir::toNativeSeparators(QStringLiteral("/x/Library/Developer/Xc")) + QChar(QChar::ReplacementCharacter)
                 + QStringLiteral("ode"));
    // The end of row 3 alone must set row 4 running, with no progress signal for it yet.
    emit state.systemDataMeasured(2, 0, true);
    QCOMPARE(status(2), QStringLiteral("No access")); // not read, so not shown as empty
    QCOMPARE(bar(3), ui::StepBar::Running);
    QCOMPARE(status(3), QStringLiteral("…"));
    // Valid indexes run from 0 to 17, so 18 is the first one past the end.
    emit state.systemDataMeasured(18, GB, false); // outside the table: ignored
    QCOMPARE(bar(3), ui::StepBar::Running);

    // 3.5 of 18 rows measured: an estimate, but only from a second of measuring on; the clock ticks every second.
    if (elapsed->text() == fmt::clock(0))
        QCOMPARE(remaining->text(), QStringLiteral("—"));
    QTRY_COMPARE_WITH_TIMEOUT(elapsed->text(), fmt::clock(1), 2500);
    // Three rows are done and the running one counts half: 3.5 / 18 is 0.194, and 0.806 / 0.194
    // gives 4.14 seconds, shown as 4.
    QCOMPARE(remaining->text(), QStringLiteral("~") + fmt::clock(4)); // (1 - 3.5/18) * 1 s / (3.5/18), truncated

    // From here the real scan goes on once the tool ends, and its finish must bring the results
    // and stop the radar's animation.
    QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 60000);
    QCOMPARE(page.currentView(), int(SystemDataPage::ResultsView));
    QVERIFY(!page.findChild<ui::Radar *>()->isRunning());
}

void TestSystemDataPage::measuresAFixtureHome()
{
    Fixture fixture;
    // Two lines of output stand for two snapshots, the count that the size column has to show
    // below.
    QVERIFY(fixture.tool("tmutil",
                         "echo com.apple.TimeMachine.2026-01-01-120000.local\n"
                         "echo com.apple.TimeMachine.2026-01-02-120000.local\n"));
    QVERIFY(fixture.file("Library/Application Support/MobileSync/Backup/dev1/Manifest.db", 400000));
    QVERIFY(fixture.file("Library/Developer/Xcode/iOS DeviceSupport/17.0/Symbols/dyld", 300000));
    QVERIFY(fixture.file("Library/Developer/CoreSimulator/Devices/A/data/app.bin", 200000));
    // Device B is an empty folder. The expected "2 devices" therefore counts folders, whether or
    // not they contain files.
    QVERIFY(QDir().mkpath(fixture.home + "/Library/Developer/CoreSimulator/Devices/B"));
    QVERIFY(fixture.file("Library/Caches/com.example.app/cache.db", 150000));
    // Larger than .cargo with 500000 against 90000 bytes, so the detail of the hidden folders must
    // begin with .npm.
    QVERIFY(fixture.file(".npm/_cacache/index", 500000));
    QVERIFY(fixture.file(".cargo/registry/crate", 90000));
    QVERIFY(fixture.file("Library/Preferences/com.example.plist", 60000));
    const QString attachments = fixture.home + "/Library/Messages/Attachments";
    QVERIFY(fixture.file("Library/Messages/Attachments/photo.heic", 80000));
    // Taking away all permissions comes after the photo is written, because nothing can be created
    // in the folder afterwards.
    QVERIFY(QFile::setPermissions(attachments, QFileDevice::Permissions()));

    AppState state;
    SystemDataPage page(&state);
    QVERIFY(showPage(page));
    QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 60000);
    // Given back before the comparisons below, since a failed QCOMPARE returns from the function
    // at once and would leave a folder that an ordinary user can neither list nor empty.
    QFile::setPermissions(attachments, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(page.currentView(), int(SystemDataPage::ResultsView));

    // Each row with files shows what the scanner measured for it, and nothing else is listed as a size.
    for (const char *id : {"backups", "devicesupport", "simulators", "usercaches", "hidden", "library"}) {
        const SystemDataItem *item = row(state, QLatin1String(id));
        QVERIFY2(item->bytes > 0, id);
        // Checked ahead of the next line, which dereferences the label. The id serves as the
        // message, to tell which row of the loop failed.
        QVERIFY2(sizeLabel(page, QLatin1String(id)), id);
        QCOMPARE(sizeLabel(page, QLatin1String(id))->text(), fmt::bytes(item->bytes));
    }
    // A lower bound only: the measured size may exceed the 400000 bytes written.
    QVERIFY(row(state, "backups")->bytes >= 400000);
    for (const char *id : {"archives", "docker", "mail", "runtimes", "syscaches", "vm", "assets", "systemdb"})
        QVERIFY2(!rowWidget(page, QLatin1String(id)), id);
    QCOMPARE(sizeLabel(page, "snapshots")->text(), QStringLiteral("2 snapshots"));
    QVERIFY(actionButton(page, "snapshots")->isEnabled());
    QCOMPARE(detailText(page, "simulators"), QStringLiteral("2 devices"));
    QVERIFY(detailText(page, "hidden").startsWith(QLatin1String("Largest: .npm")));

    if (testenv::isRoot()) {
        // Root reads every folder: the attachments are measured like any other.
        QVERIFY(row(state, "messages")->bytes > 0);
    } else {
        QCOMPARE(sizeLabel(page, "messages")->text(), kUnreadable);
        QCOMPARE(bool(page.findChild<ui::Note *>(QStringLiteral("fullDiskAccessNote"))), kHasFullDiskAccess);
    }
}

void TestSystemDataPage::actions_data()
{
    QTest::addColumn<QString>("id");
    // A flat list read in pairs. An empty one leaves the tools folder without scripts, which is
    // how the "missing" cases come about.
    QTest::addColumn<QStringList>("tools"); // name, body, name, body…
    QTest::addColumn<QString>("title"); // of the confirmation; empty: the action runs at once
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("toast"); // the message it ends with; empty: none

    // Writes its first argument into a file beside the script itself, from where the test reads
    // which folder was to be opened.
    const QString opener = QStringLiteral("echo \"$1\" > \"$(dirname \"$0\")/opened\"\n");
    // Prints the fake list of snapshots, or nothing once the file is gone. The osascript of the
    // successful case deletes that file, so a second look finds none of the two left: "Removed 2
    // of 2".
    const QString snapshots = QStringLiteral("cat \"$(dirname \"$0\")/snapshots\" 2>/dev/null\n");
    const QString removeText = QStringLiteral(
        "macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on other drives "
        "aren't affected. macOS will ask for your administrator password.");
    const QString deleteText = QStringLiteral(
        "Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and data.");

    QTest::newRow("review") << "backups" << QStringList{"xdg-open", opener} << QString() << QString() << QString();
    QTest::newRow("review, opener missing")
        << "backups" << QStringList() << QString() << QString()
        << "Couldn't open %home/Library/Application Support/MobileSync/Backup";
    QTest::newRow("open Xcode, not installed")
        << "runtimes" << QStringList() << QString() << QString() << "Xcode isn't installed";
    // The 3 MB are the size handed to the model, not that of the files on disk, which have 1000
    // bytes each. The 2 items in the message are the version folders 17.0 and 10.0.
    const QString trashText =
        fmt::bytes(3 * MB) + " will be moved to the Trash. Xcode recreates it when you connect a device again.";
    QTest::newRow("move to Trash") << "devicesupport" << QStringList{"lsof", "exit 0\n"} << "Move to Trash?"
                                   << trashText << "Moved 2 items to the Trash";
    // The same click without lsof: since it can't be told whether the files are in use, neither
    // folder is moved and the message gives the reason.
    QTest::newRow("move to Trash, open files unknown")
        << "devicesupport" << QStringList() << "Move to Trash?" << trashText
        << "Moved 0 items to the Trash, 2 couldn't be moved · Open files could not be checked: lsof is missing";
    QTest::newRow("remove snapshots") << "snapshots"
                                      << QStringList{"tmutil", snapshots, "osascript",
                                                     "rm \"$(dirname \"$0\")/snapshots\"\n"}
                                      << "Remove snapshots?" << removeText << "Removed 2 of 2 snapshots";
    // The script fails without deleting the list, so the snapshots remain and the message must not
    // claim any removal.
    QTest::newRow("remove snapshots, password refused")
        << "snapshots" << QStringList{"tmutil", snapshots, "osascript", "echo 'User canceled.'\nexit 1\n"}
        << "Remove snapshots?" << removeText << "Snapshots were not removed";
    QTest::newRow("remove snapshots, osascript missing")
        << "snapshots" << QStringList{"tmutil", snapshots} << "Remove snapshots?" << removeText
        << "Snapshots were not removed";
    // The tool's own output becomes the end of the message. In the next case there is no tool and
    // so no output, and the message stops after the colon.
    QTest::newRow("delete unavailable, xcrun fails")
        << "simulators" << QStringList{"xcrun", "echo 'xcrun: error: unable to find utility \"simctl\"'\nexit 72\n"}
        << "Delete unavailable?" << deleteText
        << "Simulator cleanup failed: xcrun: error: unable to find utility \"simctl\"";
    QTest::newRow("delete unavailable, xcrun missing")
        << "simulators" << QStringList() << "Delete unavailable?" << deleteText << "Simulator cleanup failed: ";
}

void TestSystemDataPage::actions()
{
    QFETCH(QString, id);
    QFETCH(QStringList, tools);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, toast);

    Fixture fixture;
    for (int i = 0; i + 1 < tools.size(); i += 2)
        QVERIFY(fixture.tool(tools[i], tools[i + 1].toUtf8()));
    // Written for each case, though only the tmutil and osascript scripts of the snapshot cases
    // use it.
    QVERIFY(testenv::writeFile(fixture.tools + "/snapshots",
                               "com.apple.TimeMachine.2026-01-01-120000.local\n"
                               "com.apple.TimeMachine.2026-01-02-120000.local\n"));
    QVERIFY(fixture.file("Library/Developer/Xcode/iOS DeviceSupport/17.0/Symbols/dyld", 1000));
    QVERIFY(fixture.file("Library/Developer/Xcode/watchOS DeviceSupport/10.0/Symbols/dyld", 1000));
    // The data function runs before this fixture exists and can't know its home, so the path is
    // filled in here.
    toast.replace(QLatin1String("%home"), fixture.home);

    AppState state;
    SystemDataPage page(&state);
    QList<SystemDataItem> items = rowsWith({{QStringLiteral("backups"), GB},
                                            {QStringLiteral("devicesupport"), 3 * MB},
                                            {QStringLiteral("simulators"), 2 * GB},
                                            {QStringLiteral("runtimes"), GB}});
    for (SystemDataItem &item : items) {
        // This row is listed for its count, the others for their bytes. Together they give each
        // case a button to click.
        if (item.id == QLatin1String("snapshots")) {
            item.count = 2;
            item.detail = QStringLiteral("2 snapshots");
        }
    }
    // Comes before the page is shown, as showing it without a finished measurement would start a
    // real one over these rows.
    setMeasured(state, items);
    QVERIFY(showPage(page));

    // The spies are in place before the click, because an action without a confirmation ends
    // inside it.
    QSignalSpy confirm(&page, &SystemDataPage::confirmAction);
    QSignalSpy cleanup(&page, &SystemDataPage::openCleanup);
    QSignalSpy toasts(&state, &AppState::toast);
    ui::Button *button = actionButton(page, id);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cleanup.count(), 0);

    if (title.isEmpty()) {
        QCOMPARE(confirm.count(), 0); // runs at once, on the GUI thread
    } else {
        QCOMPARE(confirm.count(), 1);
        QVERIFY(!state.systemDataBusy); // nothing runs before it is confirmed
        const QList<QVariant> args = confirm.takeFirst();
        QCOMPARE(args.at(0).toString(), title);
        QCOMPARE(args.at(1).toString(), message);
        // The confirming button repeats the title without its question mark: "Move to Trash?"
        // becomes "Move to Trash".
        QCOMPARE(args.at(2).toString(), title.chopped(1));
        QCOMPARE(args.at(3).toString(), id);
        state.runSystemDataAction(args.at(3).toString()); // what confirming does
        // The flag must be set before the call returns. Otherwise the wait on the next line could
        // succeed before the action has begun.
        QVERIFY(state.systemDataBusy);
        QTRY_VERIFY_WITH_TIMEOUT(!state.systemDataBusy, 60000);
    }

    if (toast.isEmpty()) {
        QCOMPARE(toasts.count(), 0);
    } else {
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().at(0).toString(), toast);
    }
    if (id == QLatin1String("backups") && toast.isEmpty()) {
        QFile opened(fixture.tools + "/opened");
        // Waits for content and not just for the file, because the shell creates it before echo
        // writes the line.
        QTRY_VERIFY_WITH_TIMEOUT(opened.size() > 0, 10000); // the opener is started detached
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(opened.readAll()).trimmed(),
                 fixture.home + "/Library/Application Support/MobileSync/Backup");
    }
    if (id == QLatin1String("devicesupport") && toast.startsWith(QLatin1String("Moved 2"))) {
        // The two version folders went to the sandbox's trash; the support folders themselves stay.
        QVERIFY(QDir(fixture.home + "/Library/Developer/Xcode/iOS DeviceSupport").isEmpty());
        // The folder itself still has to exist for the action to be right, with only its version
        // folder moved out. The trash then holds that folder under its own name.
        QVERIFY(QDir(fixture.home + "/Library/Developer/Xcode/watchOS DeviceSupport").isEmpty());
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
        QVERIFY(QFileInfo::exists(trash + "/17.0"));
        QVERIFY(QFileInfo::exists(trash + "/10.0"));
    }
    // A finished pool action measures again; the results come back with every button usable.
    QTRY_VERIFY_WITH_TIMEOUT(!state.systemDataScanner->isRunning(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(busyText(page), QString());
}

void TestSystemDataPage::rescanKeepsTheResultsUntilItEnds()
{
    Fixture fixture;
    // Holds the new measurement for about a second, long enough to look at the page while it runs.
    QVERIFY(fixture.tool("tmutil", "sleep 1\n"));
    AppState state;
    state.loadDemo();
    SystemDataPage page(&state);
    QVERIFY(showPage(page));
    QTest::mouseClick(page.findChild<ui::Button *>(QStringLiteral("rescanButton")), Qt::LeftButton);
    QVERIFY(state.systemDataScanner->isRunning());
    // Unlike the first measurement, which switches to the scan view, a repeated one leaves the
    // results in place and reports itself in the busy label.
    QCOMPARE(page.currentView(), int(SystemDataPage::ResultsView));
    QCOMPARE(busyText(page), QStringLiteral("Updating…"));
    QVERIFY(page.findChild<ui::Spinner *>());
    QVERIFY(rowWidget(page, "backups")); // the last results stay on screen
    for (ui::Button *b : actionButtons(page))
        QVERIFY(!b->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(!state.systemDataScanner->isRunning(), 60000);
    // Lets the page take in the end of the scan before the new rows are read.
    QCoreApplication::processEvents();
    QCOMPARE(page.currentView(), int(SystemDataPage::ResultsView));
    QCOMPARE(busyText(page), QString());
    QVERIFY(!rowWidget(page, "backups")); // the fixture home has no backups
}

void TestSystemDataPage::actionRunningDisablesEveryButton()
{
    Fixture fixture;
    // Keeps the action running for two seconds, the time in which the checks on the disabled
    // buttons must be done.
    QVERIFY(fixture.tool("xcrun", "sleep 2\n"));
    // Its file appears with the first call, so a missing file means that nothing was opened.
    QVERIFY(fixture.tool("xdg-open", "echo opened >> \"$(dirname \"$0\")/opened\"\n"));
    AppState state;
    // Done before the page is built, so the page begins with the results and showing it starts no
    // measurement that would disable the buttons by itself.
    setMeasured(state, rowsWith({{QStringLiteral("backups"), GB},
                                 {QStringLiteral("devicesupport"), 3 * MB},
                                 {QStringLiteral("simulators"), 2 * GB}}));
    SystemDataPage page(&state);
    QVERIFY(showPage(page));
    QSignalSpy confirm(&page, &SystemDataPage::confirmAction);
    QTest::mouseClick(actionButton(page, "simulators"), Qt::LeftButton);
    QCOMPARE(confirm.count(), 1);
    // Stands in for the user's confirmation, since the page only asks by signal and does not run
    // the action itself.
    state.runSystemDataAction(QStringLiteral("simulators"));
    QVERIFY(state.systemDataBusy);

    QCOMPARE(busyText(page), QStringLiteral("Working…"));
    const QList<ui::Button *> buttons = actionButtons(page);
    QVERIFY(!buttons.isEmpty());
    for (ui::Button *b : buttons)
        QVERIFY(!b->isEnabled());
    // A click on a disabled button asks for nothing and opens nothing.
    QTest::mouseClick(actionButton(page, "devicesupport"), Qt::LeftButton);
    QTest::mouseClick(actionButton(page, "backups"), Qt::LeftButton);
    // Still the one request from the first click, so the click on the disabled button added none.
    QCOMPARE(confirm.count(), 1);
    QVERIFY(!QFileInfo::exists(fixture.tools + "/opened"));

    // Waits for the action and then for the measurement that follows it, so that no work is left
    // running when the state and the fixture are destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(!state.systemDataBusy, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!state.systemDataScanner->isRunning(), 60000);
}

// Supplies the program's main function for this class. The moc file included below is needed
// because a class with Q_OBJECT is defined in a source file instead of a header.
DV_TEST_MAIN(TestSystemDataPage)
#include "tst_systemdatapage.moc"
