#pragma once

// The program's menu-bar (system tray) item. It exists while a system tray is available and "ui/showInTray" is on,
// follows every settings change, and carries a small menu: open the window, Smart Scan, find large files, the home
// volume's free space, Settings, check for updates and quit. It also shows the system notifications of the program.
//
// Where the tray appears only after the program (a panel that starts later at login), the tray looks for it again
// every second while the setting is on and no item is shown, so the item is never missing until the next start.
// GUI thread only; texts are translated in context "Tray".

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

class AppState;
class QAction;
class QTimer;
class QWidget;

namespace ui {

// What the tray item asks of the window it belongs to.
class TrayHost
{
public:
    // Brings the window back (from hidden or minimised) and to the front.
    virtual void showFromTray() = 0;
    // Shows the page with this index (ui::Sidebar::Page).
    virtual void go(int page) = 0;
    // Opens the update check.
    virtual void checkForUpdates() = 0;

protected:
    ~TrayHost() = default;
};

class Tray : public QObject
{
    Q_OBJECT

public:
    // A child of `window`, whose widget parents the menu and which `host` (the same window) drives. `state` is not
    // owned. Syncs at once.
    Tray(QWidget *window, TrayHost *host, AppState *state);

    // Brings the item in line with the setting and the tray's availability: creates it (with a new menu, deleting
    // the previous one), removes it, or leaves it as it is.
    void sync();

    static bool available();
    // The item exists, is visible, and a system tray is there to show it.
    bool isShown() const;
    // A system notification through the item (6 seconds); nothing without an item.
    void notify(const QString &title, const QString &message);

    // The item and its menu while they exist, else null.
    QSystemTrayIcon *item() const { return m_icon; }
    QMenu *menu() const { return m_menu; }

private:
    void removeItem();
    void createItem();
    QMenu *buildMenu();
    void activated(QSystemTrayIcon::ActivationReason reason);
    void refreshIcon();
    void watchForTray();

    QWidget *m_window;
    TrayHost *m_host;
    AppState *m_state;
    QSystemTrayIcon *m_icon = nullptr;
    QPointer<QMenu> m_menu;
    QTimer *m_watch = nullptr;
};

} // namespace ui
