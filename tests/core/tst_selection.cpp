/*
 * Checks how AppState keeps the selected categories and the single items taken out of them, in
 * memory alone and without a scan. init() gives each test a fresh AppState with the five
 * categories of sample(). The tests then write the selected and unticked sets directly, call the
 * method under test and compare what it leaves in the sets, what it returns or how often
 * selectionChanged came. An item of a selected category is ticked unless its path is in unticked,
 * so a fully ticked category needs no entry there.
 */
#include "core/appstate.h"

#include "support/testenv.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Name and path are the same here, as the tests look at paths. Each item counts 2 files, so that
// file totals differ from item counts.
FoundItem item(const QString &path, qint64 bytes)
{
    FoundItem found;
    found.path = path;
    found.name = path;
    found.bytes = bytes;
    found.files = 2;
    return found;
}

// bytes is taken as given and not summed from the items, which makes a category with bytes but no
// items possible. files follows from the items, at 2 each.
CategoryResult category(const QString &id, Safety safety, qint64 bytes, const QList<FoundItem> &items)
{
    CategoryResult result;
    result.def.id = id;
    result.def.safety = safety;
    result.bytes = bytes;
    result.files = 2 * items.size();
    result.items = items;
    return result;
}

// a: three items; b, c: one item each, not Safe; d: Safe but empty; e: Safe with bytes and no items.
QList<CategoryResult> sample()
{
    // The item sizes of a add up to its 600 bytes, so taking items out can be followed exactly,
    // down to 0 when all three go.
    return {category("a", Safety::Safe, 600, {item("/a1", 100), item("/a2", 200), item("/a3", 300)}),
            category("b", Safety::Review, 50, {item("/b1", 50)}),
            category("c", Safety::Permanent, 70, {item("/c1", 70)}),
            category("d", Safety::Safe, 0, {}),
            category("e", Safety::Safe, 40, {})};
}

QSet<QString> setOf(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

// QSet has no fixed order, so sets are compared as sorted lists.
QStringList sorted(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so no selection is
    // carried over.
    void init();
    void setItemSelected_data();
    void setItemSelected();
    void setSelected_data();
    void setSelected();
    void selectionState_data();
    void selectionState();
    void selectRecommendedTakesSafeCategoriesWithBytes();
    void selectAll();
    void selectedResults_data();
    void selectedResults();
    void needsAdminAndFullDiskAccess();
    void clearUntickedEmitsNothing();

private:
    std::unique_ptr<AppState> m_state;
};

void TestSelection::init()
{
    m_state = std::make_unique<AppState>();
    m_state->results = sample();
}

// selected and unticked are the sets before the call, the After columns those expected from it.
// state is a Qt::CheckState as a number: 0 unchecked, 1 partly checked, 2 checked.
void TestSelection::setItemSelected_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("selectedAfter");
    QTest::addColumn<QStringList>("untickedAfter");
    QTest::addColumn<bool>("signal");
    QTest::addColumn<int>("state");

    // Unticking /a3 would leave a selected category with no ticked item, so the category leaves
    // selected and its paths leave unticked.
    QTest::newRow("untick the last ticked item: category deselected")
        << QStringList{"a"} << QStringList{"/a1", "/a2"} << "a" << "/a3" << false << QStringList{} << QStringList{}
        << true << 0;
    // Selecting the category alone would tick all three items, so the other two have to be entered
    // in unticked.
    QTest::newRow("tick an item of an unselected category: only it ticked")
        << QStringList{} << QStringList{} << "a" << "/a2" << true << QStringList{"a"} << QStringList{"/a1", "/a3"}
        << true << 1;
    // /x is no item of e. With no items there is nothing that could stay ticked, so the category
    // itself is deselected.
    QTest::newRow("untick in a selected category without items: deselected")
        << QStringList{"e"} << QStringList{} << "e" << "/x" << false << QStringList{} << QStringList{} << true << 0;
    QTest::newRow("untick one of three") << QStringList{"a"} << QStringList{} << "a" << "/a2" << false
                                         << QStringList{"a"} << QStringList{"/a2"} << true << 1;
    QTest::newRow("tick again the one unticked item") << QStringList{"a"} << QStringList{"/a1"} << "a" << "/a1" << true
                                                      << QStringList{"a"} << QStringList{} << true << 2;
    QTest::newRow("tick an item already ticked: nothing") << QStringList{"a"} << QStringList{} << "a" << "/a1" << true
                                                          << QStringList{"a"} << QStringList{} << false << 2;
    QTest::newRow("untick in an unselected category: nothing")
        << QStringList{} << QStringList{} << "a" << "/a1" << false << QStringList{} << QStringList{} << false << 0;
    QTest::newRow("unknown category: nothing")
        << QStringList{"a"} << QStringList{} << "zz" << "/a1" << false << QStringList{"a"} << QStringList{} << false << 0;
    QTest::newRow("ids are case-sensitive")
        << QStringList{} << QStringList{} << "A" << "/a1" << true << QStringList{} << QStringList{} << false << 0;
}

void TestSelection::setItemSelected()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, unticked);
    QFETCH(QString, id);
    QFETCH(QString, path);
    QFETCH(bool, on);
    QFETCH(QStringList, selectedAfter);
    QFETCH(QStringList, untickedAfter);
    QFETCH(bool, signal);
    QFETCH(int, state);

    // Assigning the sets emits nothing, and the spy is made afterwards, so it counts just the
    // signals of the call under test.
    m_state->selected = setOf(selected);
    m_state->unticked = setOf(unticked);
    QSignalSpy changed(m_state.get(), &AppState::selectionChanged);
    m_state->setItemSelected(id, path, on);
    QCOMPARE(sorted(m_state->selected), selectedAfter);
    QCOMPARE(sorted(m_state->unticked), untickedAfter);
    // One signal per call that changes something, even when both sets change, and none when
    // nothing does.
    QCOMPARE(changed.size(), signal ? 1 : 0);
    QCOMPARE(m_state->selectionState(id), state);
}

void TestSelection::setSelected_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("selectedAfter");
    QTest::addColumn<QStringList>("untickedAfter");
    QTest::addColumn<bool>("signal");

    QTest::newRow("select a fully selected category: nothing")
        << QStringList{"a"} << QStringList{} << "a" << true << QStringList{"a"} << QStringList{} << false;
    // The category was selected before, so the signal comes from the change in unticked alone.
    QTest::newRow("select a partly selected category: all ticked again")
        << QStringList{"a", "b"} << QStringList{"/a1"} << "a" << true << QStringList{"a", "b"} << QStringList{}
        << true;
    QTest::newRow("select an unselected category")
        << QStringList{} << QStringList{} << "b" << true << QStringList{"b"} << QStringList{} << true;
    // /a2 belongs to the other category, so deselecting b must leave it unticked.
    QTest::newRow("deselect an unselected category: nothing")
        << QStringList{"a"} << QStringList{"/a2"} << "b" << false << QStringList{"a"} << QStringList{"/a2"} << false;
    QTest::newRow("deselect forgets the unticked items")
        << QStringList{"a"} << QStringList{"/a2"} << "a" << false << QStringList{} << QStringList{} << true;
}

void TestSelection::setSelected()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, unticked);
    QFETCH(QString, id);
    QFETCH(bool, on);
    QFETCH(QStringList, selectedAfter);
    QFETCH(QStringList, untickedAfter);
    QFETCH(bool, signal);

    m_state->selected = setOf(selected);
    m_state->unticked = setOf(unticked);
    QSignalSpy changed(m_state.get(), &AppState::selectionChanged);
    m_state->setSelected(id, on);
    QCOMPARE(sorted(m_state->selected), selectedAfter);
    QCOMPARE(sorted(m_state->unticked), untickedAfter);
    QCOMPARE(changed.size(), signal ? 1 : 0);
}

void TestSelection::selectionState_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("state");

    QTest::newRow("not selected") << QStringList{"b"} << QStringList{} << "a" << int(Qt::Unchecked);
    QTest::newRow("selected, nothing unticked") << QStringList{"a"} << QStringList{} << "a" << int(Qt::Checked);
    QTest::newRow("selected, one unticked") << QStringList{"a"} << QStringList{"/a3"} << "a"
                                            << int(Qt::PartiallyChecked);
    // /b1 is no item of a, so it doesn't make a partly checked.
    QTest::newRow("unticked items of another category") << QStringList{"a", "b"} << QStringList{"/b1"} << "a"
                                                        << int(Qt::Checked);
    QTest::newRow("selected without items") << QStringList{"e"} << QStringList{"/a1"} << "e" << int(Qt::Checked);
    // The state rests on the selected set: a selected id without a result still counts as checked.
    QTest::newRow("selected, not among the results") << QStringList{"zz"} << QStringList{} << "zz" << int(Qt::Checked);
}

void TestSelection::selectionState()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, unticked);
    QFETCH(QString, id);
    QFETCH(int, state);
    m_state->selected = setOf(selected);
    m_state->unticked = setOf(unticked);
    QCOMPARE(m_state->selectionState(id), state);
}

void TestSelection::selectRecommendedTakesSafeCategoriesWithBytes()
{
    // This selection must be replaced, not added to: b and c go because of their safety level. d
    // isn't taken as it has 0 bytes, while e is taken although it has no items.
    m_state->selected = {"b", "c"};
    m_state->unticked = {"/b1"};
    QSignalSpy changed(m_state.get(), &AppState::selectionChanged);
    m_state->selectRecommended();
    QCOMPARE(sorted(m_state->selected), QStringList({"a", "e"}));
    QVERIFY(m_state->unticked.isEmpty());
    QCOMPARE(changed.size(), 1);
}

void TestSelection::selectAll()
{
    m_state->unticked = {"/a1"};
    QSignalSpy changed(m_state.get(), &AppState::selectionChanged);
    m_state->selectAll(true);
    // selectAll(true) ignores the safety level but still passes over d with its 0 bytes. It also
    // ticks /a1 again.
    QCOMPARE(sorted(m_state->selected), QStringList({"a", "b", "c", "e"}));
    QVERIFY(m_state->unticked.isEmpty());
    m_state->selectAll(false);
    QVERIFY(m_state->selected.isEmpty());
    // One signal for each of the two calls.
    QCOMPARE(changed.size(), 2);
}

void TestSelection::selectedResults_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<qint64>>("bytes");
    QTest::addColumn<QList<qint64>>("files");
    QTest::addColumn<QStringList>("paths");

    // Selected as c, a but listed as a, c, since the order is that of results. a has three items
    // of 2 files each, hence 6.
    QTest::newRow("whole categories, in result order")
        << QStringList{"c", "a"} << QStringList{} << QStringList{"a", "c"} << QList<qint64>{600, 70}
        << QList<qint64>{6, 2} << QStringList{"/a1", "/a2", "/a3", "/c1"};
    // For a, 600 - 100 - 300 leaves 200 bytes, and 6 - 4 leaves 2 files.
    QTest::newRow("unticked items leave with their bytes and files")
        << QStringList{"a", "b"} << QStringList{"/a1", "/a3"} << QStringList{"a", "b"} << QList<qint64>{200, 50}
        << QList<qint64>{2, 2} << QStringList{"/a2", "/b1"};
    // 100 + 200 + 300 takes away all 600 bytes, so a is dropped from the list instead of being
    // returned empty, though it is still in selected.
    QTest::newRow("a category whose unticked items hold all its bytes is left out")
        << QStringList{"a", "c"} << QStringList{"/a1", "/a2", "/a3"} << QStringList{"c"} << QList<qint64>{70}
        << QList<qint64>{2} << QStringList{"/c1"};
    // e stays with 40 bytes, 0 files and no paths: a category is kept for its bytes, not its
    // items.
    QTest::newRow("a selected category of 0 bytes is left out")
        << QStringList{"d", "e"} << QStringList{} << QStringList{"e"} << QList<qint64>{40} << QList<qint64>{0}
        << QStringList{};
    QTest::newRow("nothing selected") << QStringList{} << QStringList{} << QStringList{} << QList<qint64>{}
                                      << QList<qint64>{} << QStringList{};
}

void TestSelection::selectedResults()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, unticked);
    QFETCH(QStringList, ids);
    QFETCH(QList<qint64>, bytes);
    QFETCH(QList<qint64>, files);
    QFETCH(QStringList, paths);

    m_state->selected = setOf(selected);
    m_state->unticked = setOf(unticked);
    const QList<CategoryResult> list = m_state->selectedResults();
    QStringList gotIds;
    QList<qint64> gotBytes;
    QList<qint64> gotFiles;
    QStringList gotPaths;
    qint64 total = 0;
    for (const CategoryResult &r : list) {
        gotIds.append(r.def.id);
        gotBytes.append(r.bytes);
        gotFiles.append(r.files);
        total += r.bytes;
        for (const FoundItem &i : r.items)
            gotPaths.append(i.path);
    }
    QCOMPARE(gotIds, ids);
    QCOMPARE(gotBytes, bytes);
    QCOMPARE(gotFiles, files);
    QCOMPARE(gotPaths, paths);
    // selectedBytes() must agree with the list for the same selection, so unticked items are
    // missing from both.
    QCOMPARE(m_state->selectedBytes(), total);
}

void TestSelection::needsAdminAndFullDiskAccess()
{
    // In sample(), results[1] is b and results[2] is c.
    m_state->results[1].def.needsAdmin = true;
    m_state->results[2].def.needsFullDiskAccess = true;
    m_state->selected = {"a"};
    QVERIFY(!m_state->selectionNeedsAdmin());
    QVERIFY(!m_state->selectionNeedsFullDiskAccess());
    m_state->selected = {"a", "b", "c"};
    // A process that already runs elevated needs no further rights, so the expected value depends
    // on how the test is run.
    QCOMPARE(m_state->selectionNeedsAdmin(), !platform::isElevated());
    QVERIFY(m_state->selectionNeedsFullDiskAccess());
    // Only what would really be cleaned counts: b with its one item unticked is not.
    m_state->unticked = {"/b1"};
    // b falls to 50 - 50 = 0 bytes and so drops out, as it would from selectedResults().
    QVERIFY(!m_state->selectionNeedsAdmin());
}

void TestSelection::clearUntickedEmitsNothing()
{
    m_state->selected = {"a", "b"};
    m_state->unticked = {"/a1", "/a2", "/b1"};
    QSignalSpy changed(m_state.get(), &AppState::selectionChanged);
    // Takes the paths of a out of unticked and leaves /b1 and selected alone. This turns a from
    // partly to fully checked, but a listener to selectionChanged isn't told.
    m_state->clearUnticked("a");
    QCOMPARE(sorted(m_state->unticked), QStringList{"/b1"});
    QCOMPARE(sorted(m_state->selected), QStringList({"a", "b"}));
    QCOMPARE(changed.size(), 0);
}

DV_TEST_MAIN(TestSelection)
#include "tst_selection.moc"
