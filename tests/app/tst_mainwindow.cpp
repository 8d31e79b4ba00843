// The main window's frame without a system tray (offscreen, on three fixed screens: 1280 x 660 at the origin, a
// small 800 x 600 one right of it and a 1920 x 1080 one below): the pages at their indices, geometry fallback and
// clamping, closing, the quit flag, notify, the Dock reopen handler, the caption buttons, and the mac look's toolbar
// mode. Runs in both looks.

#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "app/pages/cleanuppage.h"
#include "app/pages/overviewpage.h"
#include "app/pages/settingspage.h"
#include "core/appstate.h"
#include "core/settings.h"
#include "ui/mac/macsupport.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/sidebar.h"
#include "ui/theme.h"
#include "ui/windowagent.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

bool macLook()
{
    return Theme::get()->macLook;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::prepareWindowApplication();
        QVERIFY2(screenNamed(QStringLiteral("big")) && screenNamed(QStringLiteral("small")),
                 "the test runs on the offscreen screens of its configuration file");
        QVERIFY(!ui::Tray::available());
    }

    void init()
    {
        QSettings().remove(QStringLiteral("ui/windowGeometry"));
        QSettings().remove(QStringLiteral("ui/sidebarCollapsed"));
    }

    void pagesKeepTheirIndices()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.stack()->count(), 5);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dustvane"));
        QVERIFY(window.trayItem());
        QVERIFY(window.updater());
        for (int page = ui::Sidebar::Overview; page <= ui::Sidebar::SystemData; ++page) {
            window.go(page);
            QCOMPARE(window.stack()->currentIndex(), page);
            QVERIFY(window.sidebar()->button(page)->isChecked());
        }
        // The sidebar's entries lead to the same indices.
        QTest::mouseClick(window.sidebar()->button(ui::Sidebar::LargeFiles), Qt::LeftButton);
        QCOMPARE(window.stack()->currentWidget(), window.page(ui::Sidebar::LargeFiles));
        // A scan, from wherever it starts, shows the Cleanup page.
        state.setPhase(AppState::Scanning);
        QCOMPARE(window.stack()->currentIndex(), int(ui::Sidebar::Cleanup));
        QVERIFY(window.sidebar()->button(ui::Sidebar::Cleanup)->isChecked());
        state.setPhase(AppState::Idle);
    }

    // Only the page on show is built with the window; every other page is built when it is first needed, by the
    // sidebar, a page's request or page(), and stays the same page after that.
    void pagesAreBuiltOnFirstVisit()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(qobject_cast<ui::OverviewPage *>(window.stack()->currentWidget()));
        for (int page = ui::Sidebar::Cleanup; page <= ui::Sidebar::SystemData; ++page)
            QVERIFY(!window.isPageBuilt(page));
        QVERIFY(!window.page(-1));
        QVERIFY(!window.page(window.stack()->count()));

        QTest::mouseClick(window.sidebar()->button(ui::Sidebar::Settings), Qt::LeftButton);
        auto *settings = qobject_cast<ui::SettingsPage *>(window.stack()->currentWidget());
        QVERIFY(settings);
        QCOMPARE(window.stack()->indexOf(settings), int(ui::Sidebar::Settings));
        QVERIFY(!window.isPageBuilt(ui::Sidebar::Cleanup));

        // The Overview's way to the Cleanup page builds it, at its own index, and wires it at once.
        emit qobject_cast<ui::OverviewPage *>(window.page(ui::Sidebar::Overview))->openCleanup(QString());
        auto *cleanup = qobject_cast<ui::CleanupPage *>(window.stack()->currentWidget());
        QVERIFY(cleanup);
        QCOMPARE(window.stack()->indexOf(cleanup), int(ui::Sidebar::Cleanup));
        QVERIFY(window.sidebar()->button(ui::Sidebar::Cleanup)->isChecked());
        emit cleanup->goHome();
        QCOMPARE(window.stack()->currentIndex(), int(ui::Sidebar::Overview));

        window.go(ui::Sidebar::Settings);
        QCOMPARE(window.stack()->currentWidget(), settings);
        QCOMPARE(window.page(ui::Sidebar::Settings), settings);
        QCOMPARE(window.stack()->count(), 5);
    }

    // A page built late, after the sidebar was collapsed and the palette switched, comes up as it would have had it
    // been built with a window that started that way.
    void latePageLooksLikeOneBuiltAtStart()
    {
        const AppSettings::ThemeMode mode = AppSettings::instance()->themeMode();
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        // Scanning pages that were never shown measure on their first show; a finished measurement keeps them
        // still for the pictures, as a fixed volume keeps the disk's figures.
        const auto prepare = [](AppState *state) {
            state->largeScanned = true;
            state->systemDataScanned = true;
            state->volume = {QStringLiteral("Disk"), QStringLiteral("APFS"), QStringLiteral("/"), 500'000'000'000,
                             120'000'000'000, 0};
        };
        // The page area of the window, with what lies over it (the mac look's toggle); the sidebar is left out, as
        // the pointer a test before left over it may light one of its entries.
        // Taken once it holds still: the layouts that the page change asked for and the repaint may come late on a
        // busy machine.
        const auto picture = [](ui::MainWindow *window) {
            const QWidget *stack = window->stack();
            const auto grab = [&] {
                return window->grab(QRect(stack->mapTo(window, QPoint(0, 0)), stack->size())).toImage();
            };
            QTest::qWait(50);
            QImage last = grab();
            for (int tries = 0; tries < 40; ++tries) {
                QTest::qWait(50);
                QImage next = grab();
                if (next == last)
                    break;
                last = std::move(next);
            }
            return last;
        };
        QList<QImage> late;
        {
            AppState state;
            prepare(&state);
            ui::MainWindow window(&state);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setSidebarCollapsed(true);
            AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
            for (int page = ui::Sidebar::Overview; page < window.stack()->count(); ++page) {
                window.go(page);
                late.append(picture(&window));
            }
        }
        AppState state;
        prepare(&state);
        ui::MainWindow window(&state);
        QVERIFY(window.sidebar()->isCollapsed());
        for (int page = ui::Sidebar::Overview; page < window.stack()->count(); ++page)
            QVERIFY(window.page(page));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int page = ui::Sidebar::Overview; page < window.stack()->count(); ++page) {
            window.go(page);
            QVERIFY2(picture(&window) == late.at(page), qPrintable(QStringLiteral("page %1").arg(page)));
        }
        AppSettings::instance()->setThemeMode(mode);
    }

    // The sidebar's caption keeps its own margins in the finished window, so its text lines up with the entries'
    // icons rather than with their highlight.
    void sidebarCaptionLinesUpWithTheIcons()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QLabel *caption = window.sidebar()->caption();
        QCOMPARE(caption->contentsMargins(), QMargins(12, 8, 0, 6));
        const int textLeft = caption->mapTo(window.sidebar(), caption->contentsRect().topLeft()).x();
        QCOMPARE(textLeft, window.sidebar()->button(ui::Sidebar::Overview)->x() + 12);
        QCOMPARE(textLeft, 24);
    }

    // The first start fits the default size into the screen and centres it; a screen below the minimum size gets a
    // window that fits it wholly.
    void geometryFallback_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("big") << "big" << QRect(50, 0, 1180, 660);
        QTest::newRow("small") << "small" << QRect(1280, 0, 800, 600);
    }

    void geometryFallback()
    {
        QFETCH(QString, screen);
        QFETCH(QRect, expected);
        for (const QByteArray &saved : {QByteArray(), QByteArray("not a geometry")}) {
            QSettings().setValue(QStringLiteral("ui/windowGeometry"), saved);
            AppState state;
            ui::MainWindow window(&state);
            window.setScreen(screenNamed(screen));
            window.restoreWindowState();
            QCOMPARE(window.geometry(), expected);
        }
    }

    void geometryIsSavedRestoredAndClamped()
    {
        AppState state;
        QScreen *wide = screenNamed(QStringLiteral("wide"));
        const QRect saved(200, 760, 1000, 700);
        {
            ui::MainWindow window(&state);
            window.setScreen(wide);
            window.setGeometry(saved);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close(); // saves, also when the window only hides
        }
        {
            ui::MainWindow window(&state);
            window.restoreWindowState();
            QCOMPARE(window.geometry(), saved);
            // A window that reaches past the screen's edge is moved back onto it.
            window.setGeometry(1500, 900, 1000, 700);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.screen(), wide);
            window.saveWindowState();
        }
        ui::MainWindow window(&state);
        window.restoreWindowState();
        QVERIFY2(wide->availableGeometry().contains(window.geometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
        QCOMPARE(window.size(), QSize(1000, 700));
    }

    // Without a tray item and without a Dock, closing ends the program: the window really closes.
    void closeWithoutTrayCloses()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.trayItem()->isShown());
        QCOMPARE(window.keepsRunningWhenClosed(), macsupport::hasDock());
        QCOMPARE(QGuiApplication::quitOnLastWindowClosed(), !macsupport::hasDock());
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(QSettings().contains(QStringLiteral("ui/windowGeometry")));
    }

    void quitEventSetsTheFlag()
    {
        // The flag is set on the way in.
        testenv::QuitRequest quit;
        AppState state;
        ui::MainWindow window(&state);
        QVERIFY(!window.isQuitting());
        quit.send();
        QVERIFY(window.isQuitting());
    }

    void notifyUsesTheToastWithoutATray()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.notify(QStringLiteral("<b>Macintosh HD</b> is almost full"));
        QVERIFY(window.toast()->isVisible());
        QCOMPARE(window.toast()->label->text(), QStringLiteral("<b>Macintosh HD</b> is almost full"));
        // Hidden and without a tray item, the message still waits in the toast.
        window.hide();
        window.notify(QStringLiteral("second"));
        QCOMPARE(window.toast()->label->text(), QStringLiteral("second"));
    }

    void dockReopenBringsTheWindowBack()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.restoreWindowState();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect where = window.geometry();
        window.hide();
        QVERIFY(macsupport::reopen());
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), where);
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        QVERIFY(macsupport::reopen());
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void captionButtons()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.restoreWindowState();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        ui::WindowAgent *agent = window.windowAgent();
        ui::FrameButton *close = agent->button(ui::FrameButton::Close);
        ui::FrameButton *minimize = agent->button(ui::FrameButton::Minimize);
        ui::FrameButton *zoom = agent->button(ui::FrameButton::Zoom);
        QVERIFY(close && minimize && zoom);
        for (QWidget *b : {close, minimize, zoom})
            QVERIFY(b->isVisible() && b->parentWidget() == &window);
        if (macLook()) {
            // Close, minimise and zoom from the left, in the sidebar's header row.
            const QRect area(16, 14, 64, 14);
            QVERIFY(area.contains(close->geometry()) && area.contains(zoom->geometry()));
            QVERIFY(close->x() < minimize->x() && minimize->x() < zoom->x());
            QVERIFY(window.sidebar()->header()->geometry().contains(close->geometry()));
            QCOMPARE(window.windowAgent()->titleBar(), window.sidebar()->header());
        } else {
            // Minimise, maximise and close at the top right, in a title row that no page reaches into.
            QCOMPARE(close->geometry().topRight(), QPoint(window.width() - 1, 0));
            QVERIFY(minimize->x() < zoom->x() && zoom->x() < close->x());
            QVERIFY(window.captionRow());
            QCOMPARE(window.windowAgent()->titleBar(), window.captionRow());
            const QRect stack(window.stack()->mapTo(&window, QPoint(0, 0)), window.stack()->size());
            QVERIFY(!stack.intersects(close->geometry()));
            QCOMPARE(zoom->toolTip(), QCoreApplication::translate("TitleBar", "Maximize"));
        }
        QTest::mouseClick(zoom, Qt::LeftButton);
        QTRY_VERIFY(window.isMaximized());
        QVERIFY(!agent->edgesAt(QPoint(1, 1)));
        QTest::mouseClick(zoom, Qt::LeftButton);
        QTRY_VERIFY(!window.isMaximized());
        QCOMPARE(agent->edgesAt(QPoint(1, 1)), Qt::LeftEdge | Qt::TopEdge);
        QCOMPARE(agent->edgesAt(QPoint(window.width() - 1, 300)), Qt::RightEdge);
        QVERIFY(!agent->edgesAt(QPoint(300, 300)));
        QTest::mouseClick(minimize, Qt::LeftButton);
        QTRY_VERIFY(window.isMinimized());
        window.showNormal();
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // In the mac look a collapsed sidebar leaves the window's own toggle and turns every page header into a
    // toolbar; its toggle expands the sidebar again.
    void collapsedSidebarTurnsHeadersIntoToolbars()
    {
        QSettings().setValue(QStringLiteral("ui/sidebarCollapsed"), true);
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Every page has a header; the Cleanup page has one in each of its views.
        for (int i = 0; i < window.stack()->count(); ++i)
            QVERIFY(!window.page(i)->findChildren<ui::PageHeader *>().isEmpty());
        const QList<ui::PageHeader *> headers = window.stack()->findChildren<ui::PageHeader *>();
        if (!macLook()) {
            QVERIFY(!window.sidebarToggle());
            QVERIFY(window.sidebar()->isVisible());
            QCOMPARE(window.sidebar()->width(), 56);
            for (ui::PageHeader *header : headers)
                QVERIFY(!header->isToolbar());
            return;
        }
        QVERIFY(!window.sidebar()->isVisible());
        ui::SidebarToggle *toggle = window.sidebarToggle();
        QVERIFY(toggle->isVisible());
        QCOMPARE(toggle->pos(), QPoint(82, 8));
        for (ui::PageHeader *header : headers)
            QVERIFY(header->isToolbar());

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!window.sidebar()->isCollapsed());
        QVERIFY(!toggle->isVisible());
        for (ui::PageHeader *header : headers)
            QVERIFY(!header->isToolbar());
        QTRY_COMPARE(window.sidebar()->width(), window.sidebar()->expandedWidth());
    }
};

DV_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
