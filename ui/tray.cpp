/*
 * Keeps at most one tray item, with its menu, in step with the setting and with whether a tray
 * exists. sync() decides whether to create, replace or remove the item; the constructor, each
 * settings change and the one-second timer lead to it, and it ends by starting or stopping that
 * timer. Clicks on the item and the menu's page entries act through the TrayHost, and the two scan
 * entries then start their scan on the AppState.
 */
#include "ui/tray.h"

#include "core/appstate.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/icons.h"
#include "ui/mac/macsupport.h"
#include "ui/sidebar.h"
#include "ui/systemscheme.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

const char *const kTrayArt = ":/tray-mac.svg";

// The menu-bar art is black, for macOS to tint. Other panels get it drawn in a colour that stands out on a panel of
// the system's scheme.
QIcon panelIcon()
{
#if defined(Q_OS_MACOS)
    QIcon icon{QString::fromLatin1(kTrayArt)};
    icon.setIsMask(true);
    return icon;
#else
    const QColor ink = SystemScheme::get()->isDark() ? QColor(0xf5, 0xf5, 0xf7) : QColor(0x1d, 0x1d, 0x1f);
    QSvgRenderer art{QString::fromLatin1(kTrayArt)};
    QIcon icon;
    for (int size : {16, 22, 24, 32, 44}) {
        QPixmap pixmap(size, size);
        // A new pixmap has undefined content. It must start transparent, because the tint below
        // follows whatever alpha it finds.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        art.render(&p, QRectF(0, 0, size, size));
        // SourceIn keeps the alpha already drawn and replaces the colour: a half-covered edge
        // pixel becomes half-covered ink, and the empty ground stays clear.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pixmap.rect(), ink);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
#endif
}

// A menu entry's text shown literally: "&" would otherwise mark a mnemonic.
QString literal(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

Tray::Tray(QWidget *window, TrayHost *host, AppState *state)
    : QObject(window)
    , m_window(window)
    , m_host(host)
    , m_state(state)
{
    m_watch = new QTimer(this);
    m_watch->setInterval(1000);
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (available())
            sync();
    });
    connect(AppSettings::instance(), &AppSettings::changed, this, &Tray::sync);
    connect(SystemScheme::get(), &SystemScheme::changed, this, &Tray::refreshIcon);
    sync();
}

bool Tray::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool Tray::isShown() const
{
    // isVisible() only tells that the item was asked to show, so the tray itself is checked too.
    return m_icon && m_icon->isVisible() && available();
}

void Tray::sync()
{
    const bool want = AppSettings::instance()->showInTray();
    if (!available()) {
        // When the tray is gone, the item is deleted here; the timer that watchForTray() then
        // starts makes a new one once a tray is back.
        if (m_icon && m_icon->isVisible())
            removeItem();
    } else if (m_icon && m_icon->isVisible() != want) {
        // An item that is hidden while it should show is replaced by a new one.
        removeItem();
        if (want)
            createItem();
    } else if (!m_icon && want) {
        createItem();
    }
    watchForTray();
}

void Tray::watchForTray()
{
    const bool waiting = AppSettings::instance()->showInTray() && !isShown();
    // start() on a running timer would begin its second anew, so frequent settings changes could
    // keep putting off the next look.
    if (waiting && !m_watch->isActive())
        m_watch->start();
    else if (!waiting)
        m_watch->stop();
}

void Tray::removeItem()
{
    // The item goes before its menu, which it still points to. m_icon is a plain pointer and must
    // be cleared by hand; m_menu clears itself when the menu is destroyed.
    delete m_icon;
    m_icon = nullptr;
    // The menu may be the sender of what led here; it goes once control is back in the event loop.
    if (m_menu)
        m_menu->deleteLater();
}

// Overwrites m_icon, so no item may exist: sync() calls it only when there is none or right after
// removeItem().
void Tray::createItem()
{
    m_icon = new QSystemTrayIcon(panelIcon(), this);
    m_icon->setToolTip(QStringLiteral("Dustvane"));
    // The item does not take ownership of its menu, which is why removeItem() deletes the two
    // separately.
    m_icon->setContextMenu(buildMenu());
    connect(m_icon, &QSystemTrayIcon::activated, this, &Tray::activated);
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, [this] { m_host->showFromTray(); });
    m_icon->show();
    macsupport::guardStatusItemMenu();
}

QMenu *Tray::buildMenu()
{
    // A QMenu needs a widget as parent and the Tray is none, so the window takes that part.
    m_menu = new QMenu(m_window);
    QMenu *menu = m_menu;
    TrayHost *host = m_host;
    AppState *state = m_state;

    connect(menu->addAction(QCoreApplication::translate("Tray", "Open Dustvane")), &QAction::triggered, this,
            [host] { host->showFromTray(); });
    menu->addSeparator();
    connect(menu->addAction(QCoreApplication::translate("Tray", "Smart Scan")), &QAction::triggered, this,
            [host, state] {
                host->showFromTray();
                host->go(Sidebar::Overview);
                state->startScan();
            });
    connect(menu->addAction(QCoreApplication::translate("Tray", "Find Large Files")), &QAction::triggered, this,
            [host, state] {
                host->showFromTray();
                host->go(Sidebar::LargeFiles);
                state->startLargeScan();
            });
    menu->addSeparator();
    QAction *status = menu->addAction(QString());
    status->setEnabled(false);
    // The entry is created empty and gets its text on each opening, after refreshVolume(), so the
    // figure is not one from when the menu was built.
    connect(menu, &QMenu::aboutToShow, this, [state, status] {
        state->refreshVolume();
        // Both values go into one arg() call, so a "%2" inside a volume name is not taken for a
        // placeholder. A volume "R&D" is passed on as "R&&D" and shows as "R&D".
        status->setText(literal(QCoreApplication::translate("Tray", "%1 · %2 free")
                                    .arg(fmt::displayName(state->volume.name),
                                         fmt::bytes(state->volume.availableBytes))));
    });
    menu->addSeparator();
    connect(menu->addAction(QCoreApplication::translate("Tray", "Settings")), &QAction::triggered, this, [host] {
        host->showFromTray();
        host->go(Sidebar::Settings);
    });
    connect(menu->addAction(QCoreApplication::translate("Tray", "Check for Updates")), &QAction::triggered, this,
            [host] {
                host->showFromTray();
                host->checkForUpdates();
            });
    menu->addSeparator();
    connect(menu->addAction(QCoreApplication::translate("Tray", "Quit Dustvane")), &QAction::triggered, this,
            &QCoreApplication::quit);
    return menu;
}

void Tray::activated(QSystemTrayIcon::ActivationReason reason)
{
    // The other reasons do nothing here; a context click is left to the menu.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        m_host->showFromTray();
}

void Tray::refreshIcon()
{
    if (m_icon)
        m_icon->setIcon(panelIcon());
}

void Tray::notify(const QString &title, const QString &message)
{
    if (m_icon)
        m_icon->showMessage(title, message, icons::appIcon(), 6000);
}

} // namespace ui
