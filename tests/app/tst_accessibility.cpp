// What a screen reader finds on every page of the real window: a walk of the accessibility tree that fails on a
// visible control without a name, on a widget that takes the keyboard focus but tells no role, and on the painted
// controls telling the wrong one.

#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "app/pages/cleanuppage.h"
#include "core/appstate.h"
#include "ui/sidebar.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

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

QString describe(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName()
               : QStringLiteral("item"),
             iface->text(QAccessible::Name))
        .arg(int(iface->role()));
}

void walk(QAccessibleInterface *iface, QStringList *faults, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 40)
        return;
    if (iface->state().invisible)
        return;
    QObject *o = iface->object();
    auto *w = o && o->isWidgetType() ? static_cast<QWidget *>(o) : nullptr;
    if (w && !w->isVisible())
        return;
    const QAccessible::Role role = iface->role();
    const bool enabled = !iface->state().disabled;
    if (isControl(role) && enabled && iface->text(QAccessible::Name).trimmed().isEmpty())
        faults->append(QStringLiteral("no name: ") + describe(iface));
    if (w) {
        const auto expected = paintedRoles().constFind(QString::fromLatin1(w->metaObject()->className()));
        if (expected != paintedRoles().constEnd() && *expected != role)
            faults->append(QStringLiteral("wrong role: ") + describe(iface));
        const bool focusable = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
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

    void everyPageNamesItsControls_data()
    {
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
        QTest::newRow("about") << int(ui::Sidebar::Overview) << false << "about";
        QTest::newRow("toast") << int(ui::Sidebar::LargeFiles) << true << "toast";
    }

    void everyPageNamesItsControls()
    {
        QFETCH(int, page);
        QFETCH(bool, results);
        QFETCH(QString, dialog);
        AppState state;
        if (results)
            state.loadDemo();
        ui::MainWindow window(&state);
        window.resize(1100, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.go(page);
        QVERIFY(window.page(page));
        QCOMPARE(window.stack()->currentIndex(), page);
        // A search typed on the Space Map shows the field's clear button.
        if (auto *search = window.page(page)->findChild<QLineEdit *>(); search && page == ui::Sidebar::LargeFiles)
            search->setText(QStringLiteral("zip"));
        if (dialog == QLatin1String("confirm"))
            emit qobject_cast<ui::CleanupPage *>(window.page(page))->confirmRequested();
        else if (dialog == QLatin1String("about"))
            window.showAbout();
        else if (dialog == QLatin1String("toast"))
            window.showToast(QStringLiteral("2 files moved to the Trash"), true);
        QTest::qWait(400); // dialogs slide in
        QStringList faults;
        walk(QAccessible::queryAccessibleInterface(&window), &faults);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

DV_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
