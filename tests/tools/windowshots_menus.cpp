// The window's menus and the About and close dialogs.

#include "tests/tools/windowshots.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "ui/aboutdialog.h"
#include "ui/appmenu.h"
#include "ui/sidebar.h"
#include "ui/theme.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

// The window's open pop-up menu, or null.
ui::AppMenu *openMenu(ui::MainWindow *window)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *menu = qobject_cast<ui::AppMenu *>(w);
        if (menu && menu->isVisible() && menu->parent() == window)
            return menu;
    }
    return nullptr;
}

// Opens a menu with `open` and the sub-menu of its item `entry`, and again after every palette change: a menu keeps
// the colours it was built with.
void showMenu(ui::MainWindow *window, const std::function<void()> &open, int entry)
{
    const auto show = [window, open, entry] {
        if (ui::AppMenu *old = openMenu(window))
            old->hide();
        open();
        if (ui::AppMenu *menu = openMenu(window))
            menu->setActiveAction(menu->actions().at(entry));
    };
    show();
    QObject::connect(Theme::get(), &Theme::changed, window, [window, show] { QTimer::singleShot(0, window, show); });
}

// A right click on the sidebar, with the View menu open.
void windowMenu(ui::MainWindow *window, AppState *)
{
    showMenu(window, [window] { window->showWindowMenu(window->sidebar()->mapToGlobal(QPoint(70, 150))); }, 2);
}

// The application menu with its Help menu open.
void appMenu(ui::MainWindow *window, AppState *)
{
    showMenu(window, [window] { window->showAppMenu(window->sidebar()->mapToGlobal(QPoint(20, 48))); }, 3);
}

void about(ui::MainWindow *window, AppState *)
{
    window->showAbout();
}

void closeDialog(ui::MainWindow *window, AppState *)
{
    (new ui::CloseDialog(window->contentRoot()))->open();
}

} // namespace

DV_WINDOW_VIEW(940, "menu-window", windowMenu);
DV_WINDOW_VIEW(941, "menu-app", appMenu);
DV_WINDOW_VIEW(950, "dialog-about", about);
DV_WINDOW_VIEW(951, "dialog-close", closeDialog);
