// The tray item on a real X server with a tray host: it docks, follows "ui/showInTray" (a new item gets a new menu
// and the old menu goes), its menu opens the window, switches pages and starts scans, and the status line shows the
// home volume's free space.

#include "ui/xsession.h"

#include "core/appstate.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/i18n.h"
#include "ui/sidebar.h"
#include "ui/theme.h"
#include "ui/tray.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace {

// The window the tray drives, reduced to what the tray asks of it.
class Host : public QWidget, public ui::TrayHost
{
public:
    void showFromTray() override
    {
        show();
        raise();
    }
    void go(int page) override { pages.append(page); }
    void checkForUpdates() override { ++updateChecks; }

    QList<int> pages;
    int updateChecks = 0;
};

QAction *entry(QMenu *menu, const char *text)
{
    const QString wanted = QCoreApplication::translate("Tray", text);
    for (QAction *a : menu->actions()) {
        if (a->text() == wanted)
            return a;
    }
    return nullptr;
}

// Qt's docked icon: the small top-level widget that the tray host embeds.
QWidget *dockedIcon()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return w;
    }
    return nullptr;
}

} // namespace

class TrayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!xsession::error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no X server for the tray: ") + xsession::error()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        i18n::install(qApp);
        Theme::get()->install(qApp);
        QTRY_VERIFY_WITH_TIMEOUT(ui::Tray::available(), 15000);
    }

    void init() { AppSettings::instance()->setShowInTray(true); }

    void itemDocksAndFollowsTheSetting()
    {
        AppState state;
        Host host;
        ui::Tray tray(&host, &host, &state);
        QVERIFY(tray.isShown());
        QTRY_VERIFY(dockedIcon() && dockedIcon()->isVisible());
        QPointer<QMenu> firstMenu = tray.menu();
        QVERIFY(firstMenu);
        QCOMPARE(tray.item()->contextMenu(), firstMenu.data());

        // Another setting leaves the item alone.
        QSystemTrayIcon *item = tray.item();
        AppSettings::instance()->setOldMonths(AppSettings::instance()->oldMonths() + 1);
        QCOMPARE(tray.item(), item);

        AppSettings::instance()->setShowInTray(false);
        QVERIFY(!tray.item());
        QVERIFY(!tray.isShown());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!firstMenu);
        tray.notify(QStringLiteral("Dustvane"), QStringLiteral("no item, no notice")); // must not fail

        AppSettings::instance()->setShowInTray(true);
        QVERIFY(tray.isShown());
        QVERIFY(tray.menu());
        QCOMPARE(host.findChildren<QMenu *>().size(), 1);
    }

    void clickOnTheIconOpensTheWindow()
    {
        AppState state;
        Host host;
        ui::Tray tray(&host, &host, &state);
        QTRY_VERIFY(dockedIcon() && dockedIcon()->isVisible());
        QVERIFY(!host.isVisible());
        emit tray.item()->activated(QSystemTrayIcon::Context);
        QVERIFY(!host.isVisible());
        QTest::mouseClick(dockedIcon(), Qt::LeftButton);
        QTRY_VERIFY(host.isVisible());
    }

    void menuEntries()
    {
        AppState state;
        Host host;
        ui::Tray tray(&host, &host, &state);
        QMenu *menu = tray.menu();

        entry(menu, "Open Dustvane")->trigger();
        QVERIFY(host.isVisible());
        host.hide();
        entry(menu, "Settings")->trigger();
        QVERIFY(host.isVisible());
        QCOMPARE(host.pages, QList<int>{ui::Sidebar::Settings});
        entry(menu, "Check for Updates")->trigger();
        QCOMPARE(host.updateChecks, 1);

        entry(menu, "Smart Scan")->trigger();
        QCOMPARE(host.pages.last(), int(ui::Sidebar::Overview));
        QCOMPARE(state.phase, AppState::Scanning);
        QTRY_VERIFY_WITH_TIMEOUT(state.phase != AppState::Scanning, 60000);
        QVERIFY(!state.largeScanned);
        entry(menu, "Find Large Files")->trigger();
        QCOMPARE(host.pages.last(), int(ui::Sidebar::LargeFiles));
        // The walk of the small sandbox home may be over at once, its result still queued for this thread: wait for
        // the result, not for the walk.
        QTRY_VERIFY_WITH_TIMEOUT(state.largeScanned, 60000);
    }

    // The status line is filled each time the menu opens, from the volume read at that moment.
    void statusLineShowsFreeSpace()
    {
        AppState state;
        Host host;
        ui::Tray tray(&host, &host, &state);
        QMenu *menu = tray.menu();
        state.volume = platform::VolumeInfo();
        menu->popup(QPoint(40, 40));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(state.volume.totalBytes > 0);
        const QString expected = QCoreApplication::translate("Tray", "%1 · %2 free")
                                     .arg(state.volume.name, fmt::bytes(state.volume.availableBytes))
                                     .replace(QLatin1Char('&'), QLatin1String("&&"));
        const QList<QAction *> actions = menu->actions();
        auto status = std::find_if(actions.begin(), actions.end(), [](QAction *a) {
            return !a->isSeparator() && !a->isEnabled();
        });
        QVERIFY(status != actions.end());
        QCOMPARE((*status)->text(), expected);
        menu->hide();
    }
};

DV_X11_TEST_MAIN(TrayTest, true)
#include "tst_tray.moc"
