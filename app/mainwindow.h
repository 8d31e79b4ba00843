#pragma once

// The program's only top-level window: the sidebar beside the page stack (indices = ui::Sidebar::Page), the toast,
// the tray item and the updater, in a frameless frame with drawn caption buttons. It saves and restores its
// geometry, keeps running in the tray when closed while the tray item is shown (and quits when closed without one
// where the platform has no Dock to come back from), comes back on a Dock reopen (here: a second start of the
// program), and offers the two ways of telling the user something, notify and showToast.
//
// It owns the updater: five seconds after its start is complete (completeStart) it checks for updates once by
// itself, silently unless a newer release is found (then the update dialog opens, when the window is in view and no
// other dialog is open). A
// verified update is handed over, and the program quits, only while the user can see the update dialog and no cleanup
// or System Data action runs; otherwise the dialog stays, or comes back, saying what the update waits for, and offers
// to install it once nothing holds it back.
//
// Closing in the win look follows the stored close action: "Ask every time" asks with the close dialog while the
// tray item is shown (and stores the answer when the user ticks "Remember my choice"), "Keep running in the tray"
// keeps the tray rule of the first paragraph, and "Quit Dustvane" quits. The mac look always keeps the tray rule.
//
// The menu bar has no parent window: on macOS it is the application's global menu bar; elsewhere nothing shows it.
// Its actions are the window's own as well, so their shortcuts work wherever the window is active, and a right click
// on the sidebar, the win look's title row or a page header (or the keyboard's menu key there) opens the same menus
// as one pop-up menu.
//
// Built by the entry point with the model, which must outlive it; GUI thread only.

#include "ui/tray.h"

#include <QList>
#include <QWidget>

#include <memory>

class AppState;
class QAction;
class QMenuBar;
class QStackedWidget;
class Updater;

namespace ui {

class Sidebar;
class SidebarToggle;
class Toast;
class UpdateDialog;
class WindowAgent;

class MainWindow : public QWidget, public TrayHost
{
    Q_OBJECT

public:
    explicit MainWindow(AppState *state, QWidget *parent = nullptr);
    // Also forgets the Dock reopen handler, which refers to the window.
    ~MainWindow() override;

    // Shows page `index` (ui::Sidebar::Page), built first when it is not yet, and checks its sidebar entry; every
    // page change goes through here.
    void go(int index) override;
    void showToast(const QString &text, bool undoable);
    // The toast while the window is visible and not minimised, else a system notification through the tray item
    // when it is shown, else the toast (seen when the window is next shown).
    void notify(const QString &text);

    // Geometry from "ui/windowGeometry", or the default size fitted to the screen and centred; either way the
    // window ends up on the available area of its screen. Called before the window is shown.
    void restoreWindowState();
    void saveWindowState() const;

    // From hidden or minimised back to normal, raised and active.
    void showFromTray() override;
    void hideToTray();
    // Whether closing the window leaves the program running: with a Dock, or while the tray item is shown.
    bool keepsRunningWhenClosed() const;
    void setSidebarCollapsed(bool collapsed);
    // The user asks for an update check (Settings page, tray item, menu bar): opens the update dialog (unless one is
    // open) and starts a check, unless a release is already known, downloading or handed over, which the dialog then
    // shows.
    void checkForUpdates() override;

    // The About dialog over the window's content.
    void showAbout();
    // The guide and the support pages of the web site in the browser.
    static void openGuide();
    static void openFaq();
    // Pops up the application menu (Settings, Check for Updates, Help, About, Quit) with its card's top-left corner
    // near `pos` (global). The menu is built anew each time and deletes itself once hidden.
    void showAppMenu(const QPoint &pos);
    // Pops up the menu bar's menus as one menu with a sub-menu each, at `pos` (global). Built anew each time.
    void showWindowMenu(const QPoint &pos);
    // The menu bar: File, Edit, View, Window and Help. Owned by the window; built by completeStart().
    QMenuBar *menuBar();

    AppState *state() const { return m_state; }
    Sidebar *sidebar() const { return m_sidebar; }
    // The page stack. It holds a page for every index from the start, but a page that has never been needed yet is
    // a plain stand-in widget: reach the pages through page().
    QStackedWidget *stack() const { return m_stack; }
    // The page at `index` (ui::Sidebar::Page), or null when there is none. A page is built, wired to the window and
    // put in the stack the first time it is asked for (only the Overview is built with the window); built late, it
    // reads the model and the settings as they are then and takes the window's present state (the look, the theme,
    // the collapsed sidebar's toolbar headers).
    QWidget *page(int index);
    // Whether page() has built the page at `index` yet.
    bool isPageBuilt(int index) const;
    // The parent of every dialog overlay and of the toast.
    QWidget *contentRoot() const { return m_contentRoot; }
    Toast *toast() const { return m_toast; }
    // Built by completeStart(), which these run first when it has not run yet.
    Tray *trayItem();
    Updater *updater();
    WindowAgent *windowAgent() const { return m_agent; }
    // The win look's title row above the pages (drag to move, caption buttons at its right); null in the mac look.
    QWidget *captionRow() const { return m_captionRow; }
    // The mac look's second sidebar toggle, shown while the sidebar is collapsed; null in the win look.
    SidebarToggle *sidebarToggle() const { return m_sidebarToggle; }
    // The application has been asked to quit: closing the window closes it for real from then on.
    bool isQuitting() const { return m_quitting; }

    // The rest of the start, which the first frame does not show: the window icon, the tray item, the updater with
    // its automatic check five seconds later, and the menu bar with the window's shortcuts. It runs once, by itself
    // right after the window's first frame, or earlier when something needs a part of it (trayItem(), updater(),
    // menuBar(), a close); it ends by emitting startCompleted().
    void completeStart();
    bool isStartComplete() const { return m_startComplete; }

signals:
    void startCompleted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Asks before cleaning the selection under review; confirming starts the cleanup of exactly what the dialog
    // showed (the dialog closes itself when that goes stale).
    void confirmCleanup();
    // While a cleanup runs, tells the user that another can't start yet and returns true.
    bool refuseSecondCleanup();
    // Asks before a destructive System Data action; confirming runs the action of the row `itemId`.
    void confirmSystemDataAction(const QString &title, const QString &message, const QString &okText,
                                 const QString &itemId);
    // A new page for `index`, its signals connected to the window.
    QWidget *buildPage(int index);
    // Puts `built` in the stack at `index`, in place of the stand-in there.
    void putPage(int index, QWidget *built);
    void buildSidebarToggle(QWidget *contentLayer);
    void placeSidebarToggle(bool collapsed);
    // The page headers under `root` as toolbars while the mac look's sidebar is collapsed, as headers otherwise.
    void fitHeadersToSidebar(QWidget *root);
    // Hands the frame agent, set up at construction, its title bar and the place of its caption buttons.
    void setupFrameless();
    void reopenFromDock();
    void keepOnScreen();
    void setupMenuBar();
    // The View menu's two items that name what they will do: show or hide the sidebar, enter or leave full screen.
    void refreshViewMenu();
    // The close dialog, answered by hiding to the tray or quitting.
    void askHowToClose();
    void setupUpdates();
    UpdateDialog *openUpdateDialog();
    // The update dialog open in the window, or null.
    UpdateDialog *updateDialog() const;
    bool hasOpenDialog() const;
    void followUpdater();
    void followHandOverWait();

    AppState *m_state;
    Sidebar *m_sidebar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QList<QWidget *> m_pages; // by index; null until built
    QWidget *m_contentRoot = nullptr;
    QWidget *m_captionRow = nullptr;
    Toast *m_toast = nullptr;
    Updater *m_updater = nullptr;
    Tray *m_tray = nullptr;
    WindowAgent *m_agent = nullptr;
    SidebarToggle *m_sidebarToggle = nullptr;
    int m_toolbarInset = 0;
    bool m_quitting = false;
    bool m_startComplete = false;
    bool m_startQueued = false; // the first paint has queued completeStart()
    std::unique_ptr<QMenuBar> m_menuBar;
    QAction *m_sidebarAction = nullptr;
    QAction *m_fullScreenAction = nullptr;
    bool m_autoUpdateCheck = false; // the automatic check runs: its result is shown only when it finds a release
    bool m_updateReady = false;     // the updater held a verified package at its last change
};

} // namespace ui
