// The real window for a screen reader and for the keyboard: a walk of the accessibility tree of every page, dialog
// and the toast that fails on a visible control without a name, on a widget that takes the keyboard focus but tells
// no role, and on the painted controls telling the wrong one; and the Space Map reached, ticked and emptied into the
// Trash by key events alone over a fixture home.

#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "app/pages/cleanuppage.h"
#include "app/pages/largefilesmodel.h"
#include "core/appstate.h"
#include "core/platform.h"
#include "core/settings.h"
#include "ui/sidebar.h"
#include "ui/treemap.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>

namespace {

// Picks the roles walk() demands a name for. Containers and displays such as List, Table,
// PageTabList, Chart and ProgressBar fall to the default and may stay nameless; paintedRoles()
// still checks their role.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
        return true;
    default:
        return false;
    }
}

// The role each painted control must tell.
const QHash<QString, QAccessible::Role> &paintedRoles()
{
    // Keys are class names as the meta-object spells them, namespace included, so a subclass is
    // not matched through its base. The map is built once and returned by reference, which lets
    // walk() compare constFind() and constEnd() from two separate calls.
    static const QHash<QString, QAccessible::Role> roles = {
        {QStringLiteral("ui::DiskOrb"), QAccessible::Button},
        {QStringLiteral("ui::ProgressRing"), QAccessible::ProgressBar},
        {QStringLiteral("ui::Treemap"), QAccessible::List},
        {QStringLiteral("ui::Switch"), QAccessible::CheckBox},
        {QStringLiteral("ui::NavButton"), QAccessible::PageTab},
        {QStringLiteral("ui::Segmented"), QAccessible::PageTabList},
        {QStringLiteral("ui::Select"), QAccessible::ComboBox},
        {QStringLiteral("ui::StackBar"), QAccessible::Chart},
        {QStringLiteral("ui::Sparkline"), QAccessible::Chart},
        {QStringLiteral("QTableView"), QAccessible::Table},
        {QStringLiteral("ui::ConfirmCleanDialog"), QAccessible::Dialog},
        {QStringLiteral("ui::AboutDialog"), QAccessible::Dialog},
        {QStringLiteral("ui::Toast"), QAccessible::AlertMessage},
    };
    return roles;
}

// Builds one fault line, such as: QPushButton clean "Clean" (role 43). Parts without a QObject,
// table cells for example, are called "item".
QString describe(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName()
               : QStringLiteral("item"),
             iface->text(QAccessible::Name))
        .arg(int(iface->role()));
}

// Goes depth first and collects faults instead of stopping at the first, so one run reports them
// all. Each early return also skips everything below that element.
void walk(QAccessibleInterface *iface, QStringList *faults, int depth = 0)
{
    // A child can come back null or no longer valid. The depth limit ends the walk if the tree is
    // very deep or loops back on itself.
    if (!iface || !iface->isValid() || depth > 40)
        return;
    // Hidden branches go unchecked, so a page counts only while it is shown; that is why the data
    // table has a row for each page.
    if (iface->state().invisible)
        return;
    QObject *o = iface->object();
    // Stays null for items and for objects that are no widgets; the role and focus rules below
    // then do not apply, only the naming rule does.
    auto *w = o && o->isWidgetType() ? static_cast<QWidget *>(o) : nullptr;
    if (w && !w->isVisible())
        return;
    const QAccessible::Role role = iface->role();
    const bool enabled = !iface->state().disabled;
    // A name of blanks alone counts as missing. Disabled controls are let off.
    if (isControl(role) && enabled && iface->text(QAccessible::Name).trimmed().isEmpty())
        faults->append(QStringLiteral("no name: ") + describe(iface));
    if (w) {
        const auto expected = paintedRoles().constFind(QString::fromLatin1(w->metaObject()->className()));
        if (expected != paintedRoles().constEnd() && *expected != role)
            faults->append(QStringLiteral("wrong role: ") + describe(iface));
        // Tests the Tab bit: Qt::StrongFocus (11) contains Qt::TabFocus (1) and counts,
        // Qt::ClickFocus (2) does not.
        const bool focusable = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
        // Client is what a plain QWidget reports by default, so a focusable custom widget that
        // sets no role of its own ends up here.
        if (focusable && (role == QAccessible::Client || role == QAccessible::NoRole || role == QAccessible::Pane))
            faults->append(QStringLiteral("focusable without a role: ") + describe(iface));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), faults, depth + 1);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::prepareWindowApplication(); }

    // Drives one window from the sidebar to the Trash. Each step relies on the focus, sort order
    // and ticks left by the one before, so the steps cannot be reordered freely.
    void spaceMapTickAndMoveByKeys()
    {
        const QString home = testenv::freshFolder(QStringLiteral("home"));
        // Declared before the state and the window, so it is destroyed after both.
        testenv::HomeGuard guard(home);
        // The settings object is shared by the whole process; the old value is put back at the
        // end.
        const int threshold = AppSettings::instance()->largeFileMB();
        AppSettings::instance()->setLargeFileMB(1);
        const QString big = home + QStringLiteral("/big.iso");
        const QString small = home + QStringLiteral("/small.mov");
        const QString kept = home + QStringLiteral("/kept.zip");
        // The three sizes differ, which fixes the order by size as big, kept, small. Even the
        // smallest, 1,100,000 bytes, is above 1 MB counted either as 1,000,000 or as 1,048,576.
        QVERIFY(testenv::writeFile(big, QByteArray(1800 * 1000, 'b')));
        QVERIFY(testenv::writeFile(small, QByteArray(1100 * 1000, 's')));
        QVERIFY(testenv::writeFile(kept, QByteArray(1400 * 1000, 'k')));
        AppState state;
        ui::MainWindow window(&state);
        window.resize(1100, 760);
        window.show();
        // Without an active window QApplication::focusWidget() is null, and press() would have no
        // target for its keys.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // A key at the focused widget; the event loop then runs, as it does between two keys of a user.
        const auto press = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
        };
        // Sends no key when the target already has the focus, and gives up after 60 Tabs, so an
        // unreachable control yields false instead of an endless loop.
        const auto tabTo = [&press](QWidget *target) {
            for (int i = 0; i < 60 && !target->hasFocus(); ++i)
                press(Qt::Key_Tab);
            return target->hasFocus();
        };

        // The sidebar is one Tab stop; the arrows go down its entries and Space opens one.
        ui::NavButton *overview = window.sidebar()->button(ui::Sidebar::Overview);
        QVERIFY(tabTo(overview));
        // The arrows move only the focus, here two entries down; the page changes with the Space
        // that follows.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QVERIFY(window.sidebar()->button(ui::Sidebar::LargeFiles)->hasFocus());
        press(Qt::Key_Space);
        QCOMPARE(window.stack()->currentIndex(), int(ui::Sidebar::LargeFiles));
        QWidget *page = window.page(ui::Sidebar::LargeFiles);
        auto *model = page->findChild<ui::LargeFilesModel *>();
        // No step here asks for a search: the model has to fill by itself once the page is open,
        // with exactly the three fixture files.
        QTRY_COMPARE_WITH_TIMEOUT(model->files.size(), qsizetype(3), 60000);

        auto *table = page->findChild<QTableView *>();
        QVERIFY(tabTo(table));
        QCOMPARE(table->currentIndex().row(), 0); // the largest first
        // From row 0 (big) two steps down pass row 1 (kept) and reach row 2 (small), which Space
        // then ticks.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        QCOMPARE(model->files.at(2).path, small);
        // Ticks are held by path, not by row, so they can outlast the sorting below.
        QVERIFY(model->checked.contains(small));
        // A screen reader hears the tick and the file.
        const QModelIndex row = model->index(2, ui::LargeFilesModel::CheckColumn);
        QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Selected"));
        // Only the start is compared; what follows the file name is left open.
        QVERIFY(row.siblingAtColumn(ui::LargeFilesModel::NameColumn)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("small.mov, ")));

        // The header sorts as a click on it does: Space on a column sorts by it, again turns the order round.
        QHeaderView *header = table->horizontalHeader();
        QVERIFY(tabTo(header));
        press(Qt::Key_Space);
        QCOMPARE(model->sortColumn, int(ui::LargeFilesModel::NameColumn));
        // The first Space sorts the names downwards: small.mov, kept.zip, big.iso. The second
        // turns this round and puts big.iso first.
        QCOMPARE(model->files.first().path, small);
        press(Qt::Key_Space);
        QCOMPARE(model->files.first().path, big);
        // Two sections to the right of the name lies the size, whose first sort puts the largest
        // file on top.
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        QCOMPARE(model->sortColumn, int(ui::LargeFilesModel::SizeColumn));
        QCOMPARE(model->files.first().path, big);
        QVERIFY(model->checked.contains(small));

        auto *map = page->findChild<ui::Treemap *>();
        QVERIFY(tabTo(map));
        // The map's current tile is already the largest file, with no arrow key pressed. Space on
        // it ticks the same model the table uses.
        QCOMPARE(map->items().at(map->currentIndex()).key, big);
        press(Qt::Key_Space);
        QVERIFY(model->checked.contains(big));

        // Found by its translated text, with the platform's name for the Trash filled in. It stays
        // null when no button matches, hence the check before it is used.
        ui::Button *trash = nullptr;
        for (ui::Button *b : page->findChildren<ui::Button *>()) {
            if (b->text() == QCoreApplication::translate("LargeFilesPage", "Move to %1").arg(platform::trashName()))
                trash = b;
        }
        QVERIFY(trash && trash->isEnabled());
        QVERIFY(tabTo(trash));
        press(Qt::Key_Return);
        // Waits for the busy flag as well as for the file: once the whole move has ended, the
        // other two files can be checked without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(big) && !state.largeTrashBusy, 60000);
        QVERIFY(!QFileInfo::exists(small));
        // This file was never ticked, so it shows that the move took the ticked files and not the
        // whole list.
        QVERIFY(QFileInfo::exists(kept));
        AppSettings::instance()->setLargeFileMB(threshold);
    }

    void everyPageNamesItsControls_data()
    {
        // QFETCH looks the columns up by these names and types, so both functions must change
        // together.
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("results");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Smart Scan") << int(ui::Sidebar::Overview) << false << QString();
        QTest::newRow("Cleanup") << int(ui::Sidebar::Cleanup) << false << QString();
        QTest::newRow("Space Map") << int(ui::Sidebar::LargeFiles) << false << QString();
        QTest::newRow("Settings") << int(ui::Sidebar::Settings) << false << QString();
        QTest::newRow("System Data") << int(ui::Sidebar::SystemData) << false << QString();
        // With the sample results every page shows its lists, rows and tiles.
        QTest::newRow("Smart Scan, results") << int(ui::Sidebar::Overview) << true << QString();
        QTest::newRow("Cleanup, review") << int(ui::Sidebar::Cleanup) << true << QString();
        QTest::newRow("Space Map, results") << int(ui::Sidebar::LargeFiles) << true << QString();
        QTest::newRow("System Data, measured") << int(ui::Sidebar::SystemData) << true << QString();
        // The dialogs and the toast lie over the page, in the same window.
        QTest::newRow("confirm clean") << int(ui::Sidebar::Cleanup) << true << "confirm";
        // QTest stores a plain literal as a QString, which matches the column's type.
        QTest::newRow("about") << int(ui::Sidebar::Overview) << false << "about";
        QTest::newRow("toast") << int(ui::Sidebar::LargeFiles) << true << "toast";
    }

    void everyPageNamesItsControls()
    {
        QFETCH(int, page);
        QFETCH(bool, results);
        QFETCH(QString, dialog);
        // The window keeps a pointer to the state, so the state is declared first and destroyed
        // last.
        AppState state;
        if (results)
            state.loadDemo();
        ui::MainWindow window(&state);
        window.resize(1100, 760);
        window.show();
        // walk() passes over invisible widgets, so a window not yet shown would give an empty
        // fault list and pass without checking anything.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.go(page);
        QVERIFY(window.page(page));
        // Makes sure the walk sees the page this row names and not the one shown before.
        QCOMPARE(window.stack()->currentIndex(), page);
        // A search typed on the Space Map shows the field's clear button.
        if (auto *search = window.page(page)->findChild<QLineEdit *>(); search && page == ui::Sidebar::LargeFiles)
            search->setText(QStringLiteral("zip"));
        // The cast gives null on another page, so "confirm" may only be paired with the Cleanup
        // page. An empty text matches no branch and leaves the page bare.
        if (dialog == QLatin1String("confirm"))
            emit qobject_cast<ui::CleanupPage *>(window.page(page))->confirmRequested();
        else if (dialog == QLatin1String("about"))
            window.showAbout();
        else if (dialog == QLatin1String("toast"))
            window.showToast(QStringLiteral("2 files moved to the Trash"), true);
        QTest::qWait(400); // dialogs slide in
        QStringList faults;
        walk(QAccessible::queryAccessibleInterface(&window), &faults);
        // Controls alike in class, object name, text and role give the same line, for example in
        // repeated rows; one of each is enough.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

DV_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
