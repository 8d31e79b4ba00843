// The main window with a real system tray (a private X server with trayer): closing hides to the tray, quitting
// closes for real, notify goes to a system notice while the window is away, the tray's "Open Dustvane" brings the
// window back, and a background start stays hidden, also when the tray appears only after the program.

#include "ui/xsession.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "core/settings.h"
#include "ui/mac/macsupport.h"
#include "ui/overlay.h"
#include "ui/theme.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>

namespace {

// The notice Qt shows for QSystemTrayIcon::showMessage where no notification service runs.
QWidget *balloon()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), "QBalloonTip") == 0 && w->isVisible())
            return w;
    }
    return nullptr;
}

void waitForTray()
{
    QTRY_VERIFY_WITH_TIMEOUT(ui::Tray::available(), 15000);
}

} // namespace

class WindowTrayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!xsession::error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no X server for the tray: ") + xsession::error()));
        testenv::prepareWindowApplication();
        waitForTray();
    }

    void init()
    {
        xsession::startTrayHost();
        waitForTray();
        AppSettings::instance()->setShowInTray(true);
    }

    void closeHidesToTheTrayAndReopenRestoresIt()
    {
        QSettings().remove(QStringLiteral("ui/windowGeometry"));
        AppState state;
        ui::MainWindow window(&state);
        window.restoreWindowState();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.trayItem()->isShown());
        QVERIFY(window.keepsRunningWhenClosed());
        const QRect where = window.geometry();

        QVERIFY(!window.close());
        QVERIFY(window.isHidden());
        QVERIFY(QSettings().contains(QStringLiteral("ui/windowGeometry")));

        // Notices go to the system while the window is away, and to the toast once it is back.
        window.notify(QStringLiteral("Macintosh HD is almost full."));
        QTRY_VERIFY(balloon());
        QVERIFY(!window.toast()->isVisible());

        QVERIFY(macsupport::reopen());
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.geometry(), where);
        window.notify(QStringLiteral("now in the window"));
        QVERIFY(window.toast()->isVisible());
    }

    // The mac look's rule holds whatever close action the win look's setting stores.
    void macLookIgnoresTheCloseAction()
    {
        QVERIFY(Theme::get()->macLook);
        for (auto action : {AppSettings::CloseAction::Ask, AppSettings::CloseAction::Quit}) {
            AppSettings::instance()->setCloseAction(action);
            AppState state;
            ui::MainWindow window(&state);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(!window.close());
            QVERIFY(window.isHidden());
            QVERIFY(!window.contentRoot()->findChild<ui::Overlay *>());
            QVERIFY(!window.isQuitting());
        }
        AppSettings::instance()->setCloseAction(AppSettings::CloseAction::Ask);
    }

    void openFromTheTrayMenu()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
        QVERIFY(window.isHidden());
        QAction *open = window.trayItem()->menu()->actions().first();
        QCOMPARE(open->text(), QCoreApplication::translate("Tray", "Open Dustvane"));
        open->trigger();
        QTRY_VERIFY(window.isVisible());
    }

    // Once the application is quitting, closing closes for real even with the tray item shown.
    void quitClosesForReal()
    {
        testenv::QuitRequest quit;
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        quit.send();
        QVERIFY(window.trayItem()->isShown());
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }

    void backgroundStartStaysHidden()
    {
        AppState state;
        ui::MainWindow window(&state);
        QVERIFY(window.trayItem()->isShown());
        startup::showWindow(&window, true, 600);
        QTest::qWait(900);
        QVERIFY(window.isHidden());
        QVERIFY(!window.isMinimized());
        // A notice of the start-up task arrives as a system notice.
        AppSettings::instance()->setLowSpaceAlerts(true);
        state.volume.name = QStringLiteral("Macintosh HD");
        state.volume.totalBytes = 500'000'000'000;
        state.volume.availableBytes = 1;
        startup::runDeferredTasks(&window, &state, {"dustvane", "--background"});
        QTRY_VERIFY(balloon());
        QVERIFY(!window.toast()->isVisible());
    }

    // At login the panel may come after the program: the background start waits for its tray, and the item
    // appears without a new start.
    void trayThatAppearsLater()
    {
        xsession::stopTrayHost();
        QTRY_VERIFY_WITH_TIMEOUT(!ui::Tray::available(), 10000);
        AppState state;
        ui::MainWindow window(&state);
        QVERIFY(!window.trayItem()->isShown());
        startup::showWindow(&window, true, 8000);
        QTest::qWait(500);
        xsession::startTrayHost();
        QTRY_VERIFY_WITH_TIMEOUT(window.trayItem()->isShown(), 10000);
        QTest::qWait(500);
        QVERIFY(window.isHidden());
    }
};

DV_X11_TEST_MAIN(WindowTrayTest, true)
#include "tst_windowtray.moc"
