// The keyboard focus ring on the controls it has to fit: the disk orb's round core, a row of the cleanup list, a
// tile of the treemap, a switch, a select, a sidebar entry, a primary button, a check box, the search field and the
// Space Map table's header and rows, each as the keyboard leaves it.

#include "tests/tools/windowshots.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "ui/select.h"
#include "ui/sidebar.h"
#include "ui/treemap.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace {

// Gives `target` the focus as Tab would, so the ring shows.
void keyboardFocus(ui::MainWindow *window, QWidget *target)
{
    // Qt gives a widget the keyboard focus only in the active window; elsewhere setFocus is just
    // remembered for later.
    QApplication::setActiveWindow(window);
    windowshots::settle(50);
    // findChild returns null when nothing matches. The view is then still shot, only without a
    // ring.
    if (!target)
        return;
    // The reason travels with the focus event, which lets a control tell the keyboard from a
    // click.
    target->setFocus(Qt::TabFocusReason);
    windowshots::settle(50);
}

void orb(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::Overview);
    // Found by object name anywhere below the page, so the name here has to change together with
    // the one the page sets.
    keyboardFocus(window, window->page(ui::Sidebar::Overview)->findChild<QWidget *>(QStringLiteral("orb")));
}

void cleanupRow(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::Cleanup);
    keyboardFocus(window, window->page(ui::Sidebar::Cleanup)->findChild<QWidget *>(QStringLiteral("row-logs")));
}

void primaryButton(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::Cleanup);
    keyboardFocus(window, window->page(ui::Sidebar::Cleanup)->findChild<QWidget *>(QStringLiteral("clean")));
}

void checkBox(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::Cleanup);
    // If several check boxes carry this name, findChild returns just one of them.
    keyboardFocus(window, window->page(ui::Sidebar::Cleanup)->findChild<QWidget *>(QStringLiteral("categoryCheck")));
}

void searchField(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::LargeFiles);
    // Found by type alone, so another line edit added to the page could take the ring instead.
    keyboardFocus(window, window->page(ui::Sidebar::LargeFiles)->findChild<QLineEdit *>());
}

void tableHeader(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::LargeFiles);
    auto *table = window->page(ui::Sidebar::LargeFiles)->findChild<QTableView *>();
    // The header is a widget of its own inside the table and takes the focus separately from the
    // rows.
    keyboardFocus(window, table->horizontalHeader());
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    // sendEvent delivers the key directly and returns once it is handled, so the event can live on
    // the stack. It comes after the focus, as it would from a user.
    QCoreApplication::sendEvent(table->horizontalHeader(), &right);
    windowshots::settle(50);
}

void tableRow(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::LargeFiles);
    auto *table = window->page(ui::Sidebar::LargeFiles)->findChild<QTableView *>();
    keyboardFocus(window, table);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Sent to the table and not to its viewport, since the view itself handles the keys.
    QCoreApplication::sendEvent(table, &down);
    windowshots::settle(50);
}

void treemapTile(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::LargeFiles);
    auto *map = window->page(ui::Sidebar::LargeFiles)->findChild<ui::Treemap *>();
    // The map takes the focus as one widget; the Right key follows once the focus has settled.
    keyboardFocus(window, map);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(map, &right);
    windowshots::settle(50);
}

void settingsSwitch(ui::MainWindow *window, AppState *)
{
    // No sample data is loaded here: shootView has cleared the settings, so the page opens with
    // those of a first start.
    window->go(ui::Sidebar::Settings);
    keyboardFocus(window, window->page(ui::Sidebar::Settings)->findChild<ui::Switch *>());
}

void settingsSelect(ui::MainWindow *window, AppState *)
{
    window->go(ui::Sidebar::Settings);
    keyboardFocus(window, window->page(ui::Sidebar::Settings)->findChild<ui::Select *>());
}

void sidebarEntry(ui::MainWindow *window, AppState *)
{
    window->go(ui::Sidebar::Overview);
    // The entry belongs to the page just opened, so the ring is shown on the current entry. It is
    // reached through the sidebar, as it is not part of any page.
    keyboardFocus(window, window->sidebar()->button(ui::Sidebar::Overview));
}

} // namespace

// The numbers set the shooting order, not the lines: focus-switch (964) comes before focus-search
// (968) although it stands below it. Each macro needs a line of its own, because the line number
// is part of the variable's name.
DV_WINDOW_VIEW(960, "focus-orb", orb);
DV_WINDOW_VIEW(961, "focus-cleanup-row", cleanupRow);
DV_WINDOW_VIEW(962, "focus-primary-button", primaryButton);
DV_WINDOW_VIEW(963, "focus-treemap-tile", treemapTile);
DV_WINDOW_VIEW(967, "focus-check-box", checkBox);
DV_WINDOW_VIEW(969, "focus-table-header", tableHeader);
DV_WINDOW_VIEW(970, "focus-table-row", tableRow);
DV_WINDOW_VIEW(968, "focus-search", searchField);
DV_WINDOW_VIEW(964, "focus-switch", settingsSwitch);
DV_WINDOW_VIEW(965, "focus-select", settingsSelect);
DV_WINDOW_VIEW(966, "focus-sidebar-entry", sidebarEntry);
