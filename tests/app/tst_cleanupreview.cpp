/*
 * Drives the real cleanup page with simulated mouse clicks against an in-memory list of scan
 * results, and checks that the page and the application state stay in step. Helper functions build
 * the results and find widgets by object name, so those names are part of what is tested. Each
 * test function gets a fresh state and page, loads results through showReview(), clicks, then
 * compares the state with the rows, the detail pane and the footer. The tests cover the list and
 * header, selection, paging of long categories, and the display of file and application names that
 * contain markup, line breaks or bidirectional text.
 */
#include "support/testenv.h"

#include "app/pages/cleanuppage.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Decimal megabyte in 64 bits. The 200-item paging case adds up to 20,100 MB, which a 32-bit
// integer could not hold.
constexpr qint64 MB = 1000LL * 1000;

// Builds one finding without touching the disk. The name is the text after the last slash, so
// "/h/tmp/a.bin" gives "a.bin"; a name that itself contains a slash has to be set by the caller
// afterwards.
FoundItem item(const QString &path, qint64 bytes, const QString &owner = QString())
{
    FoundItem f;
    f.path = path;
    f.name = path.section(QLatin1Char('/'), -1);
    f.owner = owner;
    f.bytes = bytes;
    f.files = 1;
    f.newestMs = QDateTime::currentMSecsSinceEpoch();
    return f;
}

// Looks up the platform's own definition by id and attaches the given items to it. An id the
// platform does not list leaves the definition default-constructed, so callers pass ids that exist
// there.
CategoryResult category(const char *id, const QList<FoundItem> &items, bool blocked = false)
{
    CategoryResult r;
    for (const CategoryDef &def : categories::forThisPlatform()) {
        if (def.id == QLatin1String(id))
            r.def = def;
    }
    r.items = items;
    r.blocked = blocked;
    // The totals are derived from the items, so they cannot disagree with them: temp comes to 600
    // MB in 3 files, and an empty list gives 0 and 0.
    for (const FoundItem &f : items) {
        r.bytes += f.bytes;
        r.files += f.files;
    }
    return r;
}

// Safe: temp (600 MB in three items), logs (50 MB), browser (blocked, nothing found), thumbs (empty, not listed);
// Review: update (300 MB); Permanent: trash (80 MB).
QList<CategoryResult> fixture()
{
    // The order matters: temp is the first category with bytes, which makes it the one the pane
    // shows at the start. Everything together is 1030 MB, and the two safe categories with content
    // make up 650 MB of it.
    return {
        category("temp", {item("/h/tmp/a.bin", 300 * MB), item("/h/tmp/b.bin", 200 * MB), item("/h/tmp/c", 100 * MB)}),
        category("browser", {}, true),
        category("logs", {item("/h/Library/Logs/x.log", 50 * MB)}),
        category("thumbs", {}),
        category("update", {item("/h/Downloads/setup.dmg", 300 * MB)}),
        category("trash", {item("/h/.Trash/old.zip", 80 * MB)}),
    };
}

// Sizes fall from n MB to 1 MB without ties, and the zero-padded names rise in the same order, so
// sorting by size or by name gives the same sequence. For n = 200 the first is f0000 with 200 MB
// and the last f0199 with 1 MB.
QList<FoundItem> manyItems(int n)
{
    QList<FoundItem> items;
    for (int i = 0; i < n; ++i)
        items.append(item(QStringLiteral("/h/Library/Caches/app/f%1.cache").arg(i, 4, 10, QLatin1Char('0')),
                          (n - i) * MB));
    return items;
}

QWidget *detail(const ui::CleanupPage &page)
{
    return page.findChild<QScrollArea *>(QStringLiteral("detailScroll"))->widget();
}

// The pane's item check boxes, top to bottom.
QList<QCheckBox *> itemBoxes(const ui::CleanupPage &page)
{
    QList<QCheckBox *> boxes;
    // The category's own box lives in the same pane and is left out here, so that the count equals
    // the number of item rows.
    for (QCheckBox *box : detail(page)->findChildren<QCheckBox *>()) {
        if (box->objectName() != QLatin1String("categoryCheck"))
            boxes.append(box);
    }
    // findChildren() follows the object tree, not the screen. Sorting by the vertical position
    // within the pane is what lets callers match box i with item i of the category.
    std::sort(boxes.begin(), boxes.end(), [&page](QCheckBox *a, QCheckBox *b) {
        return a->mapTo(detail(page), QPoint()).y() < b->mapTo(detail(page), QPoint()).y();
    });
    return boxes;
}

// Null when the category has no row; the test for left-out categories relies on that.
QWidget *row(const ui::CleanupPage &page, const char *id)
{
    return page.findChild<QWidget *>(QStringLiteral("row-") + QLatin1String(id));
}

// Passes on the null of a missing row, so a loop over all results can skip the categories that are
// not listed.
QCheckBox *rowBox(const ui::CleanupPage &page, const char *id)
{
    QWidget *r = row(page, id);
    return r ? r->findChild<QCheckBox *>() : nullptr;
}

QString footer(const ui::CleanupPage &page)
{
    return page.findChild<QLabel *>(QStringLiteral("selectionLabel"))->text();
}

QPushButton *button(const ui::CleanupPage &page, const char *name)
{
    return page.findChild<QPushButton *>(QString::fromLatin1(name));
}

// A QSet has no defined order. Sorting makes it comparable with a list, which means expected lists
// must be written alphabetically.
QStringList sorted(QSet<QString> set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

void clickCentre(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A box is clicked where its indicator is.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace

class TestCleanupReview : public QObject
{
    Q_OBJECT

    AppState *state = nullptr;
    // Created with a pointer to the state above and replaced before each test function and each
    // data row.
    ui::CleanupPage *page = nullptr;

    // Where the view, the footer and the model must agree.
    void verifyAgreement(const char *current)
    {
        // The model's figure is the reference; the footer, the clean button and the boxes are all
        // compared with it.
        const qint64 selected = state->selectedBytes();
        // The ">" before the amount pins down its start: a selection of 50 would otherwise also be
        // found inside a footer that says 650.
        QVERIFY2(footer(*page).contains(QStringLiteral(">%1</b>").arg(fmt::bytes(selected))), qPrintable(footer(*page)));
        QCOMPARE(button(*page, "clean")->text(), QStringLiteral("Clean %1").arg(fmt::bytes(selected)));
        QCOMPARE(button(*page, "clean")->isEnabled(), selected >= 1);
        // selectionState() uses the numbers of Qt::CheckState: 0 unchecked, 1 partly checked, 2
        // checked. Categories without a row are passed over.
        for (const CategoryResult &r : std::as_const(state->results)) {
            if (QCheckBox *box = rowBox(*page, r.def.id.toLatin1().constData()))
                QCOMPARE(int(box->checkState()), state->selectionState(r.def.id));
        }
        // The argument must name the category the pane is showing, because the boxes are matched
        // with this category's items by position alone.
        const CategoryResult *shown = state->result(QString::fromLatin1(current));
        const QList<QCheckBox *> boxes = itemBoxes(*page);
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes.at(i)->isChecked(), state->isItemSelected(shown->def.id, shown->items.at(i).path));
        if (auto *all = detail(*page)->findChild<QCheckBox *>(QStringLiteral("categoryCheck")))
            QCOMPARE(int(all->checkState()), state->selectionState(shown->def.id));
    }

    // Puts the page into the state that follows a scan. The results are assigned directly to the
    // field, so the change signal is emitted by hand, and only after the results, scan time and
    // selection are all in place.
    void showReview(const QList<CategoryResult> &results)
    {
        state->results = results;
        state->lastScan = QDateTime::currentDateTime();
        state->selectRecommended();
        emit state->resultsChanged();
        state->setPhase(AppState::Results);
        // A fixed size keeps the layout repeatable. The paging test also needs a window low enough
        // for 15 rows to overflow the pane.
        page->resize(1000, 760);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }

private slots:
    void initTestCase()
    {
        // Done once, before the first page is built; the fixed light mode keeps the run
        // independent of the desktop's own setting.
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
    }

    void init()
    {
        state = new AppState;
        page = new ui::CleanupPage(state);
    }

    void cleanup()
    {
        // The page goes first because it was given a pointer to the state and must not outlive it.
        delete page;
        delete state;
    }

    void listAndHeader()
    {
        showReview(fixture());
        auto *header = page->findChild<QWidget *>(QStringLiteral("reviewView"))->findChild<ui::PageHeader *>();
        const QString title = header->titleLabel()->text();
        QVERIFY2(title.contains(fmt::bytes(state->totalReclaimable())) && title.contains(QStringLiteral("can be cleaned")),
                 qPrintable(title));
        QCOMPARE(header->eyebrowLabel()->text(), QStringLiteral("Scanned today"));

        // The first category with bytes is current; empty categories are left out unless they were blocked.
        QCOMPARE(detail(*page)->findChild<QLabel *>(QStringLiteral("detailAmount"))->text(), fmt::bytes(600 * MB));
        QVERIFY(!row(*page, "thumbs"));
        QStringList eyebrows;
        for (QLabel *l : page->findChildren<QLabel *>()) {
            // Section headings are recognised by their look: text equal to its own upper case,
            // with a space in it. Text made of digits and capitals can match as well, so the
            // checks below ask whether a heading is contained and do not compare the whole list.
            if (l->text().toUpper() == l->text() && l->text().contains(QLatin1Char(' ')) && l->isVisibleTo(page))
                eyebrows.append(l->text());
        }
        QVERIFY(eyebrows.contains(QStringLiteral("SAFE TO CLEAN")));
        QVERIFY(eyebrows.contains(QStringLiteral("REVIEW BEFORE CLEANING")));
        QVERIFY(eyebrows.contains(QStringLiteral("CANNOT BE UNDONE")));

        // A blocked category that found nothing: no amount, a disabled box and the access text of the look.
        const QString access = Theme::get()->macLook ? QStringLiteral("Needs Full Disk Access")
                                                     : QStringLiteral("Needs administrator");
        QCheckBox *blocked = rowBox(*page, "browser");
        QVERIFY(!blocked->isEnabled());
        QStringList texts;
        for (QLabel *l : row(*page, "browser")->findChildren<QLabel *>())
            texts.append(l->text());
        QVERIFY(texts.contains(access));
        // A blocked category was not measured, so showing zero bytes would wrongly say that it is
        // empty.
        QVERIFY(!texts.contains(fmt::bytes(0)));

        // Its pane says the same, with the note but without a button that could do nothing here.
        clickCentre(row(*page, "browser"));
        QCOMPARE(detail(*page)->findChild<QLabel *>(QStringLiteral("detailAmount"))->text(), QStringLiteral("—"));
        auto *note = detail(*page)->findChild<ui::Note *>(QStringLiteral("accessNote"));
        QVERIFY(note);
        QCOMPARE(note->text(), Theme::get()->macLook ? QStringLiteral("Some folders need Full Disk Access.")
                                                     : QStringLiteral("Some folders need administrator rights."));
        QVERIFY(!note->action());
        // The wrapped text's height is settled by the layout only once events have run, hence the
        // retrying comparison.
        QTRY_COMPARE(note->height(), note->heightForWidth(note->width()));

        // The clean button asks for confirmation and says where the files go.
        QSignalSpy confirm(page, &ui::CleanupPage::confirmRequested);
        clickCentre(button(*page, "clean"));
        // One click gives exactly one request. The page only signals here; the spy is the only
        // receiver this test connects.
        QCOMPARE(confirm.size(), 1);
        AppSettings::instance()->setMoveToTrash(true);
        // The tooltip has to follow the setting at once, without a new scan or another click.
        QCOMPARE(button(*page, "clean")->toolTip(), QStringLiteral("moved to the Trash"));
        AppSettings::instance()->setMoveToTrash(false);
        QCOMPARE(button(*page, "clean")->toolTip(), QStringLiteral("deleted permanently"));
    }

    void tickCategoryThenUntickOneItem()
    {
        showReview(fixture());
        // Clears the recommended selection made by showReview(), so the amounts below count from
        // zero.
        state->selectAll(false);
        verifyAgreement("temp");

        clickBox(rowBox(*page, "temp"));
        QCOMPARE(state->selectionState(QStringLiteral("temp")), int(Qt::Checked));
        QCOMPARE(state->selectedBytes(), 600 * MB);
        verifyAgreement("temp");

        // Unticking one item leaves the category partly selected, 200 MB less.
        const QList<QCheckBox *> boxes = itemBoxes(*page);
        QCOMPARE(boxes.size(), 3);
        // Index 1 is b.bin with 200 MB, so 600 MB drops to 400 MB.
        clickBox(boxes.at(1));
        QCOMPARE(state->selectionState(QStringLiteral("temp")), int(Qt::PartiallyChecked));
        QCOMPARE(rowBox(*page, "temp")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(state->selectedBytes(), 400 * MB);
        QVERIFY(!state->isItemSelected(QStringLiteral("temp"), QStringLiteral("/h/tmp/b.bin")));
        // The pane's boxes were set in place, not rebuilt.
        QCOMPARE(itemBoxes(*page), boxes);
        verifyAgreement("temp");

        // Ticking the category again takes every item back.
        clickBox(rowBox(*page, "temp"));
        QCOMPARE(state->selectedBytes(), 600 * MB);
        // The pointer taken before the click is still used here, which works only because
        // selection changes update the existing boxes.
        QVERIFY(boxes.at(1)->isChecked());
        verifyAgreement("temp");

        // The same through the pane's own box: off, then on.
        auto *all = detail(*page)->findChild<QCheckBox *>(QStringLiteral("categoryCheck"));
        clickBox(all);
        QCOMPARE(state->selectedBytes(), 0);
        verifyAgreement("temp");
        // Index 2 is the 100 MB item, now the only one selected.
        clickBox(boxes.at(2));
        QCOMPARE(state->selectionState(QStringLiteral("temp")), int(Qt::PartiallyChecked));
        QCOMPARE(state->selectedBytes(), 100 * MB);
        verifyAgreement("temp");
        // A click on a partly checked box selects everything instead of clearing it: 100 MB
        // becomes 600 MB, not 0.
        clickBox(all);
        QCOMPARE(state->selectedBytes(), 600 * MB);
        verifyAgreement("temp");
    }

    void selectionActions_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("after");
        // The four fixture categories that hold items. The blocked browser and the empty thumbs
        // have nothing to select and must not appear even after selecting all.
        const QStringList all = {"logs", "temp", "trash", "update"};
        QTest::newRow("recommended from nothing") << QStringList() << "selectRecommended" << QStringList({"logs", "temp"});
        QTest::newRow("recommended from all") << all << "selectRecommended" << QStringList({"logs", "temp"});
        QTest::newRow("select all from nothing") << QStringList() << "selectAll" << all;
        QTest::newRow("select all from some") << QStringList({"update"}) << "selectAll" << all;
        // With everything already selected, the same box clears the selection.
        QTest::newRow("select all from all") << all << "selectAll" << QStringList();
    }

    void selectionActions()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        showReview(fixture());
        state->selectAll(false);
        for (const QString &id : before)
            state->setSelected(id, true);
        auto *box = page->findChild<QCheckBox *>(QStringLiteral("selectAll"));
        // Four is the number of selectable categories in the fixture: none gives unchecked, one to
        // three partly checked, four checked. A category added to the fixture with items changes
        // this limit here and below.
        QCOMPARE(box->checkState(), before.isEmpty() ? Qt::Unchecked : before.size() < 4 ? Qt::PartiallyChecked
                                                                                         : Qt::Checked);
        QWidget *target = page->findChild<QWidget *>(action);
        // The action column is an object name and may belong to a check box or to another widget.
        // A check box is clicked on its indicator, anything else in the middle.
        if (auto *check = qobject_cast<QCheckBox *>(target))
            clickBox(check);
        else
            clickCentre(target);
        QTEST(sorted(state->selected), "after");
        verifyAgreement("temp");
        QFETCH(QStringList, after);
        QCOMPARE(box->checkState(), after.isEmpty() ? Qt::Unchecked : after.size() < 4 ? Qt::PartiallyChecked
                                                                                       : Qt::Checked);
    }

    void paging_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("buttons");
        // The first page has 15 rows and each click adds up to 50: 15, 65, 115, 165, then the
        // remaining 35 make 200. There is one button text fewer than row counts, as the last page
        // has no button.
        QTest::newRow("200 items") << 200 << QList<int>({15, 65, 115, 165, 200})
                                   << QStringList({"Show 50 more", "Show 50 more", "Show 50 more", "Show 35 more"});
        // The two cases at the limit: 16 items leave a single one for the button, 15 fit exactly
        // and need no button.
        QTest::newRow("16 items") << 16 << QList<int>({15, 16}) << QStringList({"Show 1 more"});
        QTest::newRow("15 items") << 15 << QList<int>({15}) << QStringList();
    }

    void paging()
    {
        QFETCH(int, items);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, buttons);
        QList<CategoryResult> results = fixture();
        // Placed first so that it becomes the category on show without a click.
        results.prepend(category("appcache", manyItems(items)));
        showReview(results);
        QScrollBar *scroll = page->findChild<QScrollArea *>(QStringLiteral("detailScroll"))->verticalScrollBar();

        for (int step = 0; step < rows.size(); ++step) {
            QCOMPARE(itemBoxes(*page).size(), rows.at(step));
            QPushButton *more = detail(*page)->findChild<QPushButton *>(QStringLiteral("showMore"));
            // Leaving the loop here also keeps buttons.at(step) within range, since that list is
            // one shorter.
            if (step == rows.size() - 1) {
                QVERIFY(!more);
                break;
            }
            QCOMPARE(more->text(), buttons.at(step));
            // Lets pending layout work run, so that the scroll range reflects the rows now in the
            // pane.
            QTest::qWait(0);
            QVERIFY(scroll->maximum() > 0);
            // From the middle, a jump to either the top or the bottom would be noticed.
            scroll->setValue(scroll->maximum() / 2);
            const int before = scroll->value();
            clickCentre(more);
            QTest::qWait(0);
            QCOMPARE(scroll->value(), before);
        }

        // A change of the selection keeps the paging; so does a visit to another category.
        clickBox(itemBoxes(*page).last());
        QCOMPARE(itemBoxes(*page).size(), rows.last());
        clickCentre(row(*page, "logs"));
        QCOMPARE(itemBoxes(*page).size(), 1);
        clickCentre(row(*page, "appcache"));
        QCOMPARE(itemBoxes(*page).size(), rows.last());

        // New results start every category at 15 rows again.
        emit state->resultsChanged();
        // The results themselves are unchanged, so it is the signal alone that resets the paging:
        // 200 and 16 items both go back to 15 rows.
        QCOMPARE(itemBoxes(*page).size(), std::min(items, 15));
    }

    void namesFromTheDiskArePlainText()
    {
        const QString hostile = QStringLiteral("<b>x</b>");
        const QString path = QStringLiteral("/h/Library/Caches/<i>dir</i>/") + hostile;
        FoundItem found = item(path, 5 * MB, QStringLiteral("<b>Editor</b>"));
        // Set by hand because the closing tag contains a slash: item() would have cut the name
        // down to "b>".
        found.name = hostile;
        showReview({category("appcache", {found})});

        ui::ElidedLabel *name = nullptr;
        for (auto *l : detail(*page)->findChildren<ui::ElidedLabel *>()) {
            if (l->text() == hostile)
                name = l;
        }
        QVERIFY(name);
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(name->toolTip(), ui::plainToolTip(path));
        // Qt shows a tooltip as rich text when it looks like markup, so the path's tags must
        // arrive escaped. A label with the plain text format keeps the raw characters instead.
        QVERIFY(name->toolTip().contains(QStringLiteral("&lt;i&gt;dir&lt;/i&gt;")));

        // The running app's name is escaped in the note, which is rich text.
        auto *note = detail(*page)->findChild<ui::Note *>(QStringLiteral("runningNote"));
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("&lt;b&gt;Editor&lt;/b&gt; is open. Quit it to include its cache."));
        bool running = false;
        for (auto *l : detail(*page)->findChildren<ui::ElidedLabel *>())
            running = running || (l->text() == QStringLiteral("<b>Editor</b> is running") && l->textFormat() == Qt::PlainText);
        QVERIFY(running);
    }

    // A name with a line break, a right-to-left override or right-to-left letters shows on one line, its marks
    // visible, and takes nothing around it along: rows keep their height and the note after a name reads in order.
    void namesFromTheDiskStayOnOneLine()
    {
        const QString broken = QStringLiteral("two\nlines.txt");
        const QString spoofed = QString::fromUtf16(u"invoice\u202Egpj.exe");
        const QString hebrew = QString::fromUtf16(u"\u05E2\u05D5\u05E8\u05DA");
        const QString folder = QStringLiteral("/h/Library/Caches/app\nwith a break");
        FoundItem first = item(folder + QLatin1Char('/') + broken, 7 * MB);
        first.name = broken;
        // The name with the override serves as file name and as owner, so it is checked both in a
        // row and in the note. The third item pairs an ordinary file name, the yardstick for the
        // row height, with a right-to-left owner.
        FoundItem second = item(QStringLiteral("/h/Library/Caches/app/") + spoofed, 6 * MB, spoofed);
        FoundItem plain = item(QStringLiteral("/h/Library/Caches/app/plain.txt"), 5 * MB, hebrew);
        showReview({category("appcache", {first, second, plain})});

        QStringList texts;
        QList<int> heights;
        for (auto *l : detail(*page)->findChildren<ui::ElidedLabel *>()) {
            texts.append(l->text());
            // Applies to each elided label in the pane, folder and owner lines included, and to
            // the tooltips as well as the visible text.
            QVERIFY2(!l->text().contains(QLatin1Char('\n')) && !l->text().contains(QChar(0x202E)),
                     qPrintable(l->text()));
            QVERIFY2(!l->toolTip().contains(QLatin1Char('\n')) && !l->toolTip().contains(QChar(0x202E)),
                     qPrintable(l->toolTip()));
            const QStringList names{fmt::oneLine(broken), fmt::oneLine(spoofed), QStringLiteral("plain.txt")};
            // Only the three file names are measured; folder and owner lines may have a different
            // height.
            if (names.contains(l->text()))
                heights.append(l->sizeHint().height());
        }
        QVERIFY2(texts.contains(fmt::oneLine(broken)), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(fmt::oneLine(spoofed)));
        QVERIFY(texts.contains(fmt::displayPath(fmt::shortPath(folder))));
        QVERIFY(texts.contains(QStringLiteral("%1 is running").arg(fmt::displayName(hebrew))));
        QCOMPARE(heights.size(), 3);
        // All three equal the first, so neither the line break nor the override makes a name
        // taller than "plain.txt".
        QCOMPARE(heights.count(heights.first()), 3);

        // Both owners in the note, each isolated, the override marked.
        auto *note = detail(*page)->findChild<ui::Note *>(QStringLiteral("runningNote"));
        QVERIFY(note);
        // Two different owners give the plural wording. The names are joined and isolated first,
        // then escaped, because the note is rich text.
        QCOMPARE(note->text(), QStringLiteral("%1 are open. Quit them to include their caches.")
                                   .arg(fmt::displayNames({spoofed, hebrew}).toHtmlEscaped()));
        QVERIFY(!note->text().contains(QChar(0x202E)));
        // U+2068 and U+2069 open and close a directional isolate, which keeps the right-to-left
        // name from reordering the words around it.
        QVERIFY(note->text().contains(QChar(0x2068) + hebrew + QChar(0x2069)));
    }
};

DV_TEST_MAIN(TestCleanupReview)
#include "tst_cleanupreview.moc"
