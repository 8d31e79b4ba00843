// The Space Map page, driven as a user would over a fixture home: the first opening starts a walk, the scanning view
// and its "Largest so far" rows, the filters and the search, the treemap's colours, the footer's sum and buttons, and
// a real walk followed by "Move to Trash" with one visible and one hidden ticked file and an undo.

#include "app/pages/largefilesmodel.h"
#include "app/pages/largefilespage.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/platform.h"
#include "core/settings.h"
#include "ui/charts.h"
#include "ui/i18n.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/treemap.h"
#include "ui/widgets.h"

#include "largefilerecord.h"
#include "support/testenv.h"
#include "support/toolguard.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTextDocumentFragment>

namespace {

using testenv::freshFolder;
using testenv::HomeGuard;
using testenv::largeFile;
using ui::LargeFilesPage;

// The space the file takes on the disk, which can differ from its length; the footer's sums are
// compared with this figure. A failed stat gives 0.
qint64 allocated(const QString &path)
{
    fs::Entry entry;
    return fs::stat(path, &entry) ? entry.allocated : 0;
}

// Above the smallest threshold the settings allow (1 MB), by `extra` blocks more.
QByteArray content(const QString &name, int extra = 0)
{
    // The name in front makes the contents differ between files. The filling is 1,100,000 bytes
    // plus 65,536 for each extra block: extra 4 gives 1,362,144, so the size order of the files
    // can be chosen.
    return name.toUtf8() + QByteArray(1100 * 1000 + extra * 64 * 1024, 'x');
}

// A page over a model in a fixture home; the page is shown at a usual window size.
struct Fixture
{
    // Members are built from top to bottom, and that order matters: the guard takes the home
    // folder before the settings, the state and the page are made, and on the way out the page
    // goes before the state it points to, with the guard after both.
    QString home = freshFolder(QStringLiteral("home"));
    HomeGuard guard{home};
    // The flag itself is not read. It is a member so that configure() runs as its initializer,
    // after the guard and before the state and the page, which then start with these settings.
    bool configured = configure();
    AppState state;
    LargeFilesPage page{&state};

    Fixture() { page.resize(1000, 760); }
    static bool configure()
    {
        // The settings object is shared by all tests in the process, so each fixture sets both
        // values again; otherwise the twelve months from one filter row would carry over into the
        // next test.
        AppSettings::instance()->setLargeFileMB(1);
        AppSettings::instance()->setOldMonths(6);
        return true;
    }
    QString path(const QString &name) const { return home + QLatin1Char('/') + name; }

    // Shows `files` as if a walk had just delivered them.
    void deliver(const QList<LargeFile> &files)
    {
        // Both fields are set before the signal, because directly connected slots run inside the
        // emit and read them there. With largeScanned true, a page shown later goes to the results
        // instead of starting a walk.
        state.largeFiles = files;
        state.largeScanned = true;
        emit state.largeFilesChanged();
    }

    ui::LargeFilesModel *model() const { return page.findChild<ui::LargeFilesModel *>(); }
    QTableView *table() const { return page.findChild<QTableView *>(); }
    QLineEdit *search() const { return page.findChild<QLineEdit *>(); }
    ui::Segmented *filter() const { return page.findChild<ui::Segmented *>(); }
    ui::Treemap *treemap() const { return page.findChild<ui::Treemap *>(); }
    QLabel *label(const char *name) const { return page.findChild<QLabel *>(QLatin1String(name)); }
    ui::Button *button(const QString &text) const
    {
        // Matches the exact label, so the callers depend on the English texts. A null return means
        // that no button has this text, and the callers use the result without a check.
        for (ui::Button *b : page.findChildren<ui::Button *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    ui::Button *trashButton() const { return button(QStringLiteral("Move to Trash")); }
    ui::Button *revealButton() const { return button(QStringLiteral("Show in %1").arg(platform::fileManagerName())); }

    // The label holds rich text; turning it into plain text lets the tests compare the words
    // without the markup.
    QString footer() const { return QTextDocumentFragment::fromHtml(label("footerText")->text()).toPlainText(); }
    QStringList rows() const
    {
        QStringList names;
        for (const LargeFile &f : model()->files)
            names.append(f.name);
        return names;
    }
    void chooseFilter(int item) const
    {
        // Items count from 0: all files, the unused ones, Downloads. The click goes to the middle
        // of the painted segment, so the control's own hit test is covered as well.
        QTest::mouseClick(filter(), Qt::LeftButton, {}, filter()->segments().at(item).center().toPoint());
    }
    void type(const QString &term) const
    {
        // Cleared first, so the term replaces the earlier one instead of extending it. An empty
        // term therefore just takes the search away.
        search()->clear();
        QTest::keyClicks(search(), term);
    }
    // Clicks the table row of `path`; false when no row shows it.
    bool clickRow(const QString &path) const
    {
        for (int row = 0; row < model()->files.size(); ++row) {
            if (model()->files.at(row).path == path) {
                // visualRect() answers in viewport coordinates, which is why the click goes to the
                // viewport. The row has to be within the visible part of the table; the tests keep
                // to a few rows.
                const QRect cell = table()->visualRect(model()->index(row, ui::LargeFilesModel::NameColumn));
                QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
                return true;
            }
        }
        return false;
    }
};

QString footerText(qint64 selected, qint64 total, int files)
{
    // The four values go into one arg() call, which fills all the places in a single pass, so a
    // percent sign in a value couldn't be taken for another place. Zero takes the plural: "0
    // files".
    return QStringLiteral("%1 selected of %2 · %3 %4")
        .arg(fmt::bytes(selected), fmt::bytes(total), QString::number(files),
             files == 1 ? QStringLiteral("file") : QStringLiteral("files"));
}

} // namespace

class TestLargeFilesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        i18n::install(qApp);
        Theme::get()->install(qApp);
    }

    void theFirstOpeningStartsAWalkAndLaterOnesShowItsResult()
    {
        Fixture f;
        QVERIFY(testenv::writeFile(f.path(QStringLiteral("big.iso")), content(QStringLiteral("big.iso"))));
        // Building the page starts nothing; the walk begins when the page is first shown.
        QCOMPARE(f.page.currentView(), int(LargeFilesPage::IntroView));
        QCOMPARE(f.page.findChild<ui::PageHeader *>()->eyebrowLabel()->text(),
                 QStringLiteral("Home folder · over %1").arg(fmt::bytes(1000 * 1000)));
        {
            testenv::PoolBlocker blocker; // the walk stays queued while the page shows its start
            QVERIFY(blocker.ok());
            f.page.show();
            // The finder counts as running as soon as it is asked to start, even while its work
            // waits in the queue. The page relies on this to show the scanning view at once.
            QVERIFY(f.state.largeFinder->isRunning());
            QCOMPARE(f.page.currentView(), int(LargeFilesPage::ScanView));
            // No progress has arrived yet: the number of items is unknown and shows a dash, while
            // the files found and the time start at zero.
            QCOMPARE(f.label("itemsValue")->text(), QStringLiteral("—"));
            QCOMPARE(f.label("foundValue")->text(), QStringLiteral("0"));
            QCOMPARE(f.label("elapsedValue")->text(), fmt::clock(0));
            QVERIFY(f.page.findChild<ui::Radar *>()->isRunning());
            QVERIFY(f.label("lookingLabel")->isVisibleTo(&f.page));
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.page.currentView(), int(LargeFilesPage::ResultsView), 60000);
        QVERIFY(!f.page.findChild<ui::Radar *>()->isRunning());
        QCOMPARE(f.rows(), QStringList{QStringLiteral("big.iso")});

        QSignalSpy changed(&f.state, &AppState::largeFilesChanged);
        f.page.hide();
        f.page.show();
        // Coming back to the page brings no new delivery: the walk is tied to the lack of a
        // result, not to the page being shown.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.page.currentView(), int(LargeFilesPage::ResultsView));
    }

    void largestSoFarRowsChangeOnlyWithTheirPaths()
    {
        Fixture f;
        const QList<LargeFile> two{largeFile(f.home, QStringLiteral("a.iso"), 9000),
                                   largeFile(f.home, QStringLiteral("b.mov"), 8000)};
        // The state's own signal is emitted by hand, so the page gets exact progress figures with
        // no walk behind them: items seen, the current folder, files found, their bytes and the
        // largest files.
        emit f.state.largeProgress(10, f.home, 2, 17000, two);
        const QList<ui::IconTile *> tiles = f.page.findChildren<ui::IconTile *>();
        QLabel *looking = f.label("lookingLabel");
        // The page is never shown in this test, so isVisible() would be false for any child.
        // isVisibleTo() asks whether the label would appear along with the page.
        QVERIFY(!looking->isVisibleTo(&f.page));
        QList<LargeFile> sameFiles = two;
        sameFiles[0].size = 9500; // the same paths: the rows stay as they are
        emit f.state.largeProgress(20, f.home, 2, 17500, sameFiles);
        QCoreApplication::processEvents();
        // The same pointers mean that the row widgets were kept and not rebuilt, while the
        // counters below did move on.
        QCOMPARE(f.page.findChildren<ui::IconTile *>(), tiles);
        QCOMPARE(f.label("itemsValue")->text(), fmt::count(20));
        QCOMPARE(f.label("foundValue")->text(), fmt::count(2));

        // The same two files in the other order: the list of paths is compared by position, so
        // this counts as a change and the rows are built anew.
        emit f.state.largeProgress(30, f.home, 2, 17000, {two[1], two[0]});
        // Widgets given to deleteLater() remain children until this event is delivered. Without
        // the flush the old tiles would be counted along with the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.page.findChildren<ui::IconTile *>() != tiles);
        QCOMPARE(f.page.findChildren<ui::IconTile *>().size(), tiles.size());
    }

    void filtersAndSearch_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("oldMonths");
        QTest::addColumn<QStringList>("expected"); // largest first
        const QStringList all{"movie.mp4", "setup.pkg", "deep.zip", "sibling.iso", "notes.db", "almost.bak",
                              "outside.iso", "board.stl"};
        QTest::newRow("all") << 0 << "" << 6 << all;
        QTest::newRow("a blank term filters nothing") << 0 << "   " << 6 << all;
        QTest::newRow("an upper-case term finds a lower-case name") << 0 << "MOVIE" << 6 << QStringList{"movie.mp4"};
        QTest::newRow("the term in the folder path, any case") << 0 << "pROJECTS" << 6
                                                               << QStringList{"notes.db", "almost.bak"};
        // The sandbox home lies in a folder named "fixtures": only what the rows show below the home is searched.
        QTest::newRow("a part of the home folder's own path") << 0 << "FIXTURES" << 6 << QStringList{"board.stl"};
        // deep.zip lies under "downloads" in lower case and sibling.iso under "Downloads-old", and
        // both pass. outside.iso is in a folder named Downloads too, but not below the home
        // folder, so it stays out.
        QTest::newRow("Downloads and below in any case, and a sibling that begins so")
            << 2 << "" << 6 << QStringList{"setup.pkg", "deep.zip", "sibling.iso"};
        QTest::newRow("Downloads and a term") << 2 << "deep" << 6 << QStringList{"deep.zip"};
        // notes.db was opened six months ago to the day and passes; almost.bak is one day newer
        // and fails. The files made without a date don't count as unused.
        QTest::newRow("unused: six months exactly passes, a day less doesn't")
            << 1 << "" << 6 << QStringList{"setup.pkg", "notes.db"};
        QTest::newRow("unused after twelve months") << 1 << "" << 12 << QStringList{"setup.pkg"};
        QTest::newRow("unused and a term that matches none of them") << 1 << "movie" << 6 << QStringList{};
    }

    void filtersAndSearch()
    {
        QFETCH(int, filter);
        QFETCH(QString, term);
        QFETCH(int, oldMonths);
        QFETCH(QStringList, expected);
        Fixture f;
        const QString h = f.home;
        const QDate today = QDate::currentDate();
        // The time is noon whatever the hour of the run. In the morning, a file from noon six
        // months ago is some hours short of six months, and it must still pass: the limit goes by
        // whole days. addMonths() shortens the day where a month is too short, so 31 August less
        // six months is the last day of February.
        const auto monthsAgo = [&today](int months, int plusDays = 0) {
            return QDateTime(today.addMonths(-months).addDays(plusDays), QTime(12, 0));
        };
        f.deliver({largeFile(h + "/Videos", "movie.mp4", 9000, monthsAgo(2)),
                   largeFile(h + "/Downloads", "setup.pkg", 8000, monthsAgo(13)),
                   largeFile(h + "/downloads/old/deeper", "deep.zip", 7000),
                   largeFile(h + "/Downloads-old", "sibling.iso", 6000),
                   largeFile(h + "/Projects/Report", "notes.db", 5000, monthsAgo(6)),
                   largeFile(h + "/Projects", "almost.bak", 4000, monthsAgo(6, 1)),
                   largeFile("/srv/Downloads", "outside.iso", 3000),
                   largeFile(h + "/Work/Fixtures", "board.stl", 2000)});
        f.page.show();
        QCOMPARE(f.page.currentView(), int(LargeFilesPage::ResultsView));
        // Changed while the page is open: the chip's text and the model have to follow the setting
        // without a new walk.
        AppSettings::instance()->setOldMonths(oldMonths);
        QCOMPARE(f.filter()->itemText(1), QStringLiteral("Unused %1+ months").arg(oldMonths));
        QCOMPARE(f.model()->oldMonths, oldMonths);
        f.chooseFilter(filter);
        QCOMPARE(f.filter()->current(), filter);
        f.type(term);
        QCOMPARE(f.rows(), expected);
        QCOMPARE(f.label("emptyLabel")->isVisibleTo(&f.page), expected.isEmpty());
        if (expected.isEmpty())
            QCOMPARE(f.label("emptyLabel")->text(), QStringLiteral("No files match."));
        // The treemap is fed from the same filtered list as the table, so its tiles must match the
        // rows in number; with no rows its card is hidden.
        QCOMPARE(f.treemap()->items().size(), expected.size());
        QCOMPARE(f.page.findChild<ui::Card *>(QStringLiteral("treemapCard"))->isVisibleTo(&f.page),
                 !expected.isEmpty());
        const QString count =
            expected.size() == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(expected.size());
        QVERIFY(f.footer().endsWith(QStringLiteral(" · ") + count));
    }

    void tilesOfOneKindDifferInHueAndValue()
    {
        Fixture f;
        f.deliver({largeFile(f.home, "one.iso", 9000), largeFile(f.home, "clip.mov", 8500),
                   largeFile(f.home, "two.iso", 8000), largeFile(f.home, "three.dmg", 7000),
                   largeFile(f.home, "four.img", 6000)});
        QHash<QString, QColor> colours;
        for (const ui::Treemap::Item &item : f.treemap()->items())
            colours.insert(item.label, item.color);
        const auto hsv = [&colours](const char *name) {
            const QColor c = colours.value(QLatin1String(name));
            return QList<int>{c.hsvHue(), c.hsvSaturation(), c.value()};
        };
        // The disk images are numbered by size within their kind, so clip.mov between them doesn't
        // count. From the first hue, 238, the others lie at +16, -12 and +30. The values step 219,
        // 211, 203 and return to 219, which leaves the first and fourth apart by hue alone.
        QCOMPARE(hsv("one.iso"), (QList<int>{238, 170, 219}));
        QCOMPARE(hsv("two.iso"), (QList<int>{254, 170, 211}));
        QCOMPARE(hsv("three.dmg"), (QList<int>{226, 170, 203}));
        QCOMPARE(hsv("four.img"), (QList<int>{268, 170, 219}));
        // The first file of a kind keeps its kind's hue.
        QCOMPARE(colours.value("clip.mov").hsvHue(), ui::kindStyle("Video").color.hsvHue());
    }

    void theFooterCountsTheVisibleTickedFiles()
    {
        Fixture f;
        f.deliver({largeFile(f.home + "/Downloads", "a.iso", 9000), largeFile(f.home, "b.mov", 5000)});
        f.page.show();
        QCOMPARE(f.footer(), footerText(0, 14000, 2));
        QVERIFY(!f.trashButton()->isEnabled());
        QVERIFY(!f.revealButton()->isEnabled());

        QVERIFY(f.clickRow(f.home + "/b.mov"));
        QCOMPARE(f.footer(), footerText(5000, 14000, 2));
        QVERIFY(f.trashButton()->isEnabled());
        QVERIFY(f.revealButton()->isEnabled());

        f.chooseFilter(2); // hides the ticked file
        // Only a.iso is left, so the total drops to its 9000 bytes. b.mov is still ticked but not
        // visible, so it adds nothing to the sum and the buttons have no file to act on.
        QCOMPARE(f.footer(), footerText(0, 9000, 1));
        QVERIFY(!f.trashButton()->isEnabled());
        QVERIFY(!f.revealButton()->isEnabled());

        f.chooseFilter(0);
        QVERIFY(f.model()->index(1, 0).data(ui::LargeFilesModel::CheckedRole).toBool());
        QCOMPARE(f.footer(), footerText(5000, 14000, 2));

        // A press on a tile ticks too.
        const QList<QRectF> rects = f.treemap()->rects();
        // Tile 0 belongs to the largest file, a.iso: its 9000 bytes join the 5000 already ticked.
        QTest::mouseClick(f.treemap(), Qt::LeftButton, {}, rects.at(0).center().toPoint());
        QCOMPARE(f.footer(), footerText(14000, 14000, 2));
    }

    // Sample results are never moved: the file stays on the disk, and ticked, so the footer still counts it.
    void aRefusedMoveOfSampleResultsKeepsTheFilesTicked()
    {
        Fixture f;
        const QString path = f.path(QStringLiteral("sample.iso"));
        // The file has 4096 bytes while its record says 9000, so the footer's figure below can
        // only come from the record.
        QVERIFY(testenv::writeFile(path, QByteArray(4096, 's')));
        f.state.demoResults = true;
        f.deliver({largeFile(f.home, "sample.iso", 9000)});
        f.page.show();
        QVERIFY(f.clickRow(path));
        QCOMPARE(f.footer(), footerText(9000, 9000, 1));

        QTest::mouseClick(f.trashButton(), Qt::LeftButton);
        // Checked straight after the click: the move is refused within the call, with no busy
        // phase.
        QVERIFY(!f.state.largeTrashBusy);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(f.model()->index(0, 0).data(ui::LargeFilesModel::CheckedRole).toBool());
        QCOMPARE(f.footer(), footerText(9000, 9000, 1));
        QVERIFY(f.trashButton()->isEnabled());
    }

    void anEmptyResultShowsAnEmptyTable()
    {
        Fixture f;
        // An empty delivery is still a finished walk, so the page shows results and doesn't scan
        // again.
        f.deliver({});
        f.page.show();
        QCOMPARE(f.page.currentView(), int(LargeFilesPage::ResultsView));
        QCOMPARE(f.model()->rowCount(), 0);
        QVERIFY(!f.page.findChild<ui::Card *>(QStringLiteral("treemapCard"))->isVisibleTo(&f.page));
        QCOMPARE(f.footer(), footerText(0, 0, 0));
        QVERIFY(!f.trashButton()->isEnabled());
        QVERIFY(!f.revealButton()->isEnabled());
        QLabel *empty = f.label("emptyLabel");
        QVERIFY(empty->isVisibleTo(&f.page));
        // With nothing found at all the text names the size limit; "No files match." is kept for
        // filters that leave no row.
        QCOMPARE(empty->text(), QStringLiteral("No files over %1 in your home folder.").arg(fmt::bytes(1000 * 1000)));
    }

    void showInFinderRevealsTheFirstVisibleTickedRow()
    {
        Fixture f;
        const QString tools = freshFolder(QStringLiteral("tools"));
        const QString record_ = tools + QStringLiteral("/opened");
        // The script appends its first argument as a line to the record, which tells the test what
        // was asked to open. arg() replaces only %1 and leaves the shell's %s alone.
        QVERIFY(testenv::writeScript(tools + QStringLiteral("/xdg-open"),
                                     QStringLiteral("printf '%s\\n' \"$1\" >> '%1'\n").arg(record_).toUtf8()));
        testenv::ToolGuard guard(tools);
        f.deliver({largeFile(f.home + "/Elsewhere", "hidden.iso", 9000),
                   largeFile(f.home + "/Keep/B", "second.mov", 5000),
                   largeFile(f.home + "/Keep/A", "first.zip", 7000)});
        f.page.show();
        // Ticked in an order that differs from the rows: going by the first tick would reveal
        // Elsewhere, or Keep/B once the hidden file is left out.
        QVERIFY(f.clickRow(f.home + "/Elsewhere/hidden.iso"));
        QVERIFY(f.clickRow(f.home + "/Keep/B/second.mov"));
        QVERIFY(f.clickRow(f.home + "/Keep/A/first.zip"));
        f.type(QStringLiteral("keep")); // hides hidden.iso; first.zip is the larger of the two left
        QCOMPARE(f.rows(), (QStringList{"first.zip", "second.mov"}));
        QTest::mouseClick(f.revealButton(), Qt::LeftButton);
        // The script runs as a process of its own, so its output is waited for. A new QFileInfo on
        // each try reads the size afresh instead of a cached one.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(record_).size() > 0, 10000);
        QFile opened(record_);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        // The folder that holds the file is opened, not the file itself.
        QCOMPARE(opened.readAll(), (f.home + "/Keep/A\n").toUtf8());
    }

    void aRealWalkThenMoveAVisibleFileLeavesTheHiddenOneAndUndoBringsItBack()
    {
        Fixture f;
        const QString visible = f.path(QStringLiteral("Videos/visible.mov"));
        const QString hidden = f.path(QStringLiteral("hidden.iso"));
        const QString other = f.path(QStringLiteral("other.zip"));
        QVERIFY(testenv::writeFile(visible, content(QStringLiteral("visible"))));
        QVERIFY(testenv::writeFile(hidden, content(QStringLiteral("hidden"), 4)));
        QVERIFY(testenv::writeFile(other, content(QStringLiteral("other"), 2)));
        // Read before the move: afterwards nothing is left at the path of `visible`, and
        // allocated() would return 0 for it.
        const qint64 v = allocated(visible), h = allocated(hidden), o = allocated(other);
        f.page.show();
        QTRY_COMPARE_WITH_TIMEOUT(f.page.currentView(), int(LargeFilesPage::ResultsView), 60000);
        QCOMPARE(f.rows().size(), 3);
        QCOMPARE(f.footer(), footerText(0, v + h + o, 3));

        QVERIFY(f.clickRow(visible));
        QVERIFY(f.clickRow(hidden));
        QCOMPARE(f.footer(), footerText(v + h, v + h + o, 3));
        f.type(QStringLiteral("VIDEOS"));
        QCOMPARE(f.rows(), QStringList{QStringLiteral("visible.mov")});
        QCOMPARE(f.footer(), footerText(v, v, 1));

        QSignalSpy toast(&f.state, &AppState::toast);
        QTest::mouseClick(f.trashButton(), Qt::LeftButton);
        // The move runs off the GUI thread; the page says so and accepts nothing that would race with it.
        QVERIFY(f.state.largeTrashBusy);
        QVERIFY(f.page.findChild<ui::Spinner *>()->isVisibleTo(&f.page));
        QCOMPARE(f.footer(), QStringLiteral("Moving files to the Trash…"));
        QVERIFY(!f.trashButton()->isEnabled());
        QVERIFY(!f.button(QStringLiteral("Rescan"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state.largeTrashBusy, 60000);

        QVERIFY(!QFileInfo::exists(visible));
        QVERIFY(QFileInfo::exists(hidden));
        QVERIFY(QFileInfo::exists(other));
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.first().at(0).toString(), QStringLiteral("1 file (%1) moved to the Trash").arg(fmt::bytes(v)));
        QVERIFY(toast.first().at(1).toBool());
        QVERIFY(!f.page.findChild<ui::Spinner *>()->isVisibleTo(&f.page));
        QVERIFY(f.button(QStringLiteral("Rescan"))->isEnabled());
        // The search for "VIDEOS" is still in place and its only match has gone, so the footer
        // counts no files although two remain in the model's full result.
        QCOMPARE(f.rows(), QStringList());
        QCOMPARE(f.footer(), footerText(0, 0, 0));
        f.type(QString());
        QCOMPARE(f.rows(), (QStringList{"hidden.iso", "other.zip"}));
        QVERIFY(f.model()->checked.contains(hidden));
        // A moved path is taken out of the ticks, while the hidden file keeps its own and counts
        // again once the search is cleared.
        QVERIFY(!f.model()->checked.contains(visible));
        QCOMPARE(f.footer(), footerText(h, h + o, 2));

        f.state.undoLastTrash();
        // The file is back as soon as the call returns; only the list has to wait for the new
        // walk.
        QVERIFY(QFileInfo::exists(visible));
        // The undo starts a new walk, which lists the file again.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state.largeFinder->isRunning() && f.rows().size() == 3, 60000);
        QCOMPARE(f.page.currentView(), int(LargeFilesPage::ResultsView));
        QVERIFY(f.model()->checked.contains(hidden));
        // The restored file adds to the total but comes back without its tick, so only `hidden` is
        // selected.
        QCOMPARE(f.footer(), footerText(h, v + h + o, 3));
    }
};

DV_TEST_MAIN(TestLargeFilesPage)
#include "tst_largefilespage.moc"
