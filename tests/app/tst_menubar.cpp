// The main window's menus (offscreen, no tray): every shortcut of the menu bar from every page, the items without
// one, the Edit items acting on the focused field, quitting, the application menu and the window's pop-up menu.
// Runs in both looks.

#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/quitting.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "core/cleaner.h"
#include "core/updater.h"
#include "ui/aboutdialog.h"
#include "ui/appmenu.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/sidebar.h"
#include "ui/updatedialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>


namespace {

// Stands in for the browser and the file manager: records the URLs handed to QDesktopServices.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The item `text` of the menu bar's menu `menu`, or null.
QAction *menuItem(ui::MainWindow &window, const QString &menu, const QString &text)
{
    for (const QAction *entry : window.menuBar()->actions()) {
        if (entry->text() != menu)
            continue;
        for (QAction *item : entry->menu()->actions()) {
            if (item->text() == text)
                return item;
        }
    }
    return nullptr;
}

// The application menus open at the moment (the window's pop-ups), top-level ones first.
QList<ui::AppMenu *> openMenus()
{
    QList<ui::AppMenu *> menus;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<ui::AppMenu *>(w); menu && menu->isVisible())
            menus.append(menu);
    }
    return menus;
}

void closeMenus()
{
    for (ui::AppMenu *menu : openMenus())
        menu->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types `key` where the user's keys go: into the focused widget, else the window.
void press(QWidget *window, const QKeySequence &key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keySequence(focus ? focus : window, key);
}

// Gives the focus to the page's first control that takes it from the keyboard, as a user tabbing into it would.
void focusFirstControl(QWidget *page)
{
    page->setFocus();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool rightClick(QWidget *w, const QPoint &at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &event);
    return event.isAccepted();
}

// What a shortcut is expected to do.
enum class Effect { Page, Scan, LargeScan, Sidebar, FullScreen, Minimize, Close };

} // namespace

Q_DECLARE_METATYPE(Effect)

class MenuBarTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppState> state;
    std::unique_ptr<ui::MainWindow> window;

    void openWindow()
    {
        state = std::make_unique<AppState>();
        window = std::make_unique<ui::MainWindow>(state.get());
        // A feed on a closed local port: update checks end at once, and never leave the machine.
        window->updater()->feed = QUrl(QStringLiteral("https://127.0.0.1:9/upgrade.json"));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Ends a scan the shortcut started, so the next case starts from a quiet model.
    void settle()
    {
        QTRY_VERIFY(!state->scanner->isRunning());
        QTRY_VERIFY(!state->largeFinder->isRunning());
        state->setPhase(AppState::Idle);
    }

private slots:
    void initTestCase()
    {
        testenv::prepareWindowApplication();
        QVERIFY(!ui::Tray::available());
    }

    void init()
    {
        QSettings().remove(QStringLiteral("ui/sidebarCollapsed"));
        openWindow();
    }

    void cleanup()
    {
        closeMenus();
        window.reset();
        state.reset();
    }

    void everyItemIsTheWindowsToo()
    {
        QStringList menus;
        int items = 0;
        for (const QAction *entry : window->menuBar()->actions()) {
            menus << entry->text();
            for (QAction *item : entry->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                ++items;
                QVERIFY2(window->actions().contains(item), qPrintable(item->text()));
                QCOMPARE(item->shortcutContext(), Qt::WindowShortcut);
            }
        }
        QCOMPARE(menus, QStringList({"File", "Edit", "View", "Window", "Help"}));
        QCOMPARE(items, 25);
        QVERIFY(!window->menuBar()->parent());
        QCOMPARE(menuItem(*window, "File", "About Dustvane")->menuRole(), QAction::AboutRole);
        QCOMPARE(menuItem(*window, "File", "Quit Dustvane")->menuRole(), QAction::QuitRole);
        QCOMPARE(menuItem(*window, "File", "Smart Scan")->menuRole(), QAction::NoRole);

        // Menu roles move items only on macOS: elsewhere Quit ends the File menu after a separator.
        QStringList file;
        for (const QAction *item : window->menuBar()->actions().first()->menu()->actions())
            file.append(item->isSeparator() ? QStringLiteral("-") : item->text());
#ifdef Q_OS_MACOS
        QCOMPARE(file, QStringList({"About Dustvane", "Check for Updates…", "Settings…", "Quit Dustvane", "Smart Scan",
                                    "Find Large Files", "-", "Close Window"}));
#else
        QCOMPARE(file, QStringList({"About Dustvane", "Check for Updates…", "Settings…", "Smart Scan",
                                    "Find Large Files", "-", "Close Window", "-", "Quit Dustvane"}));
#endif
    }

    // No two items share a key, and none takes a key of the desktop (the Super key) or one without a modifier that
    // typing needs.
    void shortcutsAreUnique()
    {
        QSet<QKeySequence> seen;
        for (QAction *item : window->actions()) {
            for (const QKeySequence &key : item->shortcuts()) {
                QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
                seen.insert(key);
                const QKeyCombination combination = key[0];
#ifndef Q_OS_MACOS
                QVERIFY2(!(combination.keyboardModifiers() & Qt::MetaModifier), qPrintable(key.toString()));
#endif
                const bool functionKey = combination.key() >= Qt::Key_F1 && combination.key() <= Qt::Key_F35;
                QVERIFY2(functionKey || (combination.keyboardModifiers() & ~Qt::ShiftModifier) ||
                             combination.key() == Qt::Key_Delete || combination.key() == Qt::Key_Insert,
                         qPrintable(key.toString()));
            }
        }
    }

    void shortcutsReachTheirTargets_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<int>("page");
        QTest::newRow("Ctrl+1 Smart Scan page") << QKeySequence("Ctrl+1") << Effect::Page << 0;
        QTest::newRow("Ctrl+2 Cleanup") << QKeySequence("Ctrl+2") << Effect::Page << 1;
        QTest::newRow("Ctrl+3 Space Map") << QKeySequence("Ctrl+3") << Effect::Page << 2;
        QTest::newRow("Ctrl+4 System Data") << QKeySequence("Ctrl+4") << Effect::Page << 4;
        QTest::newRow("Ctrl+, Settings") << QKeySequence("Ctrl+,") << Effect::Page << 3;
        // A scan shows the Cleanup page, whatever page it was started from.
        QTest::newRow("Ctrl+R Smart Scan") << QKeySequence("Ctrl+R") << Effect::Scan << 1;
        QTest::newRow("Ctrl+Shift+L Find Large Files") << QKeySequence("Ctrl+Shift+L") << Effect::LargeScan << 2;
        QTest::newRow("F9 sidebar") << QKeySequence("F9") << Effect::Sidebar << -1;
        QTest::newRow("F11 full screen") << QKeySequence("F11") << Effect::FullScreen << -1;
        QTest::newRow("Ctrl+M Minimize") << QKeySequence("Ctrl+M") << Effect::Minimize << -1;
        QTest::newRow("Ctrl+W Close Window") << QKeySequence("Ctrl+W") << Effect::Close << -1;
    }

    // From every page, with the focus where a user leaves it: on the page's first control, or nowhere in it.
    void shortcutsReachTheirTargets()
    {
        QFETCH(QKeySequence, key);
        QFETCH(Effect, effect);
        QFETCH(int, page);
        for (int from = 0; from < window->stack()->count(); ++from) {
            const QString where = QStringLiteral("from page %1").arg(from);
            window->go(from);
            settle(); // the Space Map page walks the home folder the first time it is shown
            const bool walked = state->largeScanned;
            focusFirstControl(window->stack()->currentWidget());
            const bool collapsed = window->sidebar()->isCollapsed();

            press(window.get(), key);

            switch (effect) {
            case Effect::Page:
                QVERIFY2(window->stack()->currentIndex() == page, qPrintable(where));
                QVERIFY2(window->sidebar()->button(page)->isChecked(), qPrintable(where));
                QCOMPARE(state->phase, AppState::Idle);
                // No page shortcut starts a walk; only the Space Map page's first showing does.
                QVERIFY(!state->largeFinder->isRunning() || (page == ui::Sidebar::LargeFiles && !walked));
                break;
            case Effect::Scan:
                QVERIFY2(state->phase == AppState::Scanning || state->scanner->isRunning() ||
                             state->phase == AppState::Results,
                         qPrintable(where));
                QVERIFY2(window->stack()->currentIndex() == page, qPrintable(where));
                settle();
                break;
            case Effect::LargeScan:
                QVERIFY2(window->stack()->currentIndex() == page, qPrintable(where));
                QTRY_VERIFY2(state->largeFinder->isRunning() || state->largeScanned, qPrintable(where));
                settle();
                break;
            case Effect::Sidebar:
                QVERIFY2(window->sidebar()->isCollapsed() != collapsed, qPrintable(where));
                window->setSidebarCollapsed(false);
                break;
            case Effect::FullScreen:
                QTRY_VERIFY2(window->isFullScreen(), qPrintable(where));
                press(window.get(), key);
                QTRY_VERIFY2(!window->isFullScreen(), qPrintable(where));
                break;
            case Effect::Minimize:
                QTRY_VERIFY2(window->isMinimized(), qPrintable(where));
                window->showNormal();
                break;
            case Effect::Close:
                QTRY_VERIFY2(!window->isVisible(), qPrintable(where));
                window->show();
                break;
            }
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
    }

    void quitItemQuits()
    {
        QVERIFY(quitting::quitsAfter([this] { press(window.get(), QKeySequence("Ctrl+Q")); }));
        QVERIFY(window->isQuitting());
        QVERIFY(!window->isVisible());
        openWindow();
        QVERIFY(quitting::quitsAfter([this] { menuItem(*window, "File", "Quit Dustvane")->trigger(); }));
    }

    // The Edit items act on the focused field; the field's own keys are never taken twice; elsewhere they do nothing.
    void editItemsForwardToTheFocusedField()
    {
        window->go(ui::Sidebar::Settings);
        auto *field = new QLineEdit(window->page(ui::Sidebar::Settings));
        field->show();
        field->setFocus();
        QTest::keyClicks(field, "abc");
        menuItem(*window, "Edit", "Select All")->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("abc"));
        menuItem(*window, "Edit", "Cut")->trigger();
        QCOMPARE(field->text(), QString());
        menuItem(*window, "Edit", "Undo")->trigger();
        QCOMPARE(field->text(), QStringLiteral("abc"));
        menuItem(*window, "Edit", "Redo")->trigger();
        QCOMPARE(field->text(), QString());
        menuItem(*window, "Edit", "Paste")->trigger();
        QCOMPARE(field->text(), QStringLiteral("abc"));

        // The keys themselves: one undo step per press.
        field->clear();
        QTest::keyClicks(field, "ab");
        QTest::keySequence(field, QKeySequence::SelectAll);
        QTest::keyClicks(field, "x");
        QCOMPARE(field->text(), QStringLiteral("x"));
        QTest::keySequence(field, QKeySequence::Undo);
        QCOMPARE(field->text(), QStringLiteral("ab"));

        auto *button = new QPushButton(QStringLiteral("Elsewhere"), window->page(ui::Sidebar::Settings));
        button->show();
        button->setFocus();
        for (const char *text : {"Undo", "Redo", "Cut", "Copy", "Paste", "Select All"})
            menuItem(*window, "Edit", text)->trigger();
        QCOMPARE(field->text(), QStringLiteral("ab"));
    }

    void itemsWithoutShortcuts()
    {
        UrlCatcher browser;
        menuItem(*window, "Help", "Guide")->trigger();
        menuItem(*window, "Help", "FAQ")->trigger();
        QCOMPARE(browser.urls, QList<QUrl>({ui::webPage("/guide/get-started-with-dustvane/"),
                                            ui::webPage("/support-center/")}));

        // The log folder is made when no cleanup has made it yet, and opened in the file manager.
        QVERIFY(QDir(Cleaner::logDir()).removeRecursively());
        menuItem(*window, "Help", "Open Log Folder")->trigger();
        QVERIFY(QFileInfo(Cleaner::logDir()).isDir());
        QCOMPARE(browser.urls.last(), QUrl::fromLocalFile(Cleaner::logDir()));
        QVERIFY(Cleaner::logDir().startsWith(testenv::home()));

        menuItem(*window, "File", "Check for Updates…")->trigger();
        QVERIFY(window->contentRoot()->findChild<ui::UpdateDialog *>(QString(), Qt::FindDirectChildrenOnly));
        qDeleteAll(window->contentRoot()->findChildren<ui::Overlay *>(QString(), Qt::FindDirectChildrenOnly));

        menuItem(*window, "File", "About Dustvane")->trigger();
        auto *about = window->contentRoot()->findChild<ui::AboutDialog *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(about && about->isVisible());
        about->close();

        menuItem(*window, "Window", "Zoom")->trigger();
        QTRY_VERIFY(window->isMaximized());
        menuItem(*window, "Window", "Zoom")->trigger();
        QTRY_VERIFY(!window->isMaximized());
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        menuItem(*window, "Window", "Bring All to Front")->trigger();
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
    }

    // The View menu's two changing items say what they will do when the menu opens.
    void viewItemsNameTheirAction()
    {
        QVERIFY(menuItem(*window, "View", "Hide Sidebar"));
        QVERIFY(menuItem(*window, "View", "Enter Full Screen"));
        window->setSidebarCollapsed(true);
        window->showFullScreen();
        QTRY_VERIFY(window->isFullScreen());
        window->showWindowMenu(window->mapToGlobal(QPoint(40, 40)));
        QVERIFY(menuItem(*window, "View", "Show Sidebar"));
        QVERIFY(menuItem(*window, "View", "Exit Full Screen"));
        closeMenus();
        window->showNormal();
        window->setSidebarCollapsed(false);
    }

    void applicationMenu()
    {
        window->showAppMenu(window->mapToGlobal(QPoint(100, 60)));
        QList<ui::AppMenu *> menus = openMenus();
        QCOMPARE(menus.size(), 1);
        ui::AppMenu *menu = menus.first();
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(texts, QStringList({"Settings", "-", "Check for Updates", "Help", "About Dustvane", "-",
                                     "Quit Dustvane"}));
        QCOMPARE(ui::AppMenu::trailingText(menu->actions().at(4)), QStringLiteral("1.0.0"));
        QMenu *help = menu->actions().at(3)->menu();
        QVERIFY(qobject_cast<ui::AppMenu *>(help));
        QCOMPARE(help->actions().size(), 3);
        // The card's corner, inside the transparent margin, sits just below the point asked for.
        QCOMPARE(menu->pos() + QPoint(menu->shadowMargin(), menu->shadowMargin()),
                 window->mapToGlobal(QPoint(100, 64)));

        const QPointer<ui::AppMenu> gone = menu;
        menu->actions().first()->trigger();
        menu->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QCOMPARE(window->stack()->currentIndex(), int(ui::Sidebar::Settings));

        UrlCatcher browser;
        window->showAppMenu(window->mapToGlobal(QPoint(100, 60)));
        openMenus().first()->actions().at(3)->menu()->actions().at(1)->trigger();
        QCOMPARE(browser.urls, QList<QUrl>{ui::webPage("/support-center/")});
        closeMenus();

        window->showAppMenu(window->mapToGlobal(QPoint(100, 60)));
        openMenus().first()->actions().at(2)->trigger();
        QVERIFY(window->contentRoot()->findChild<ui::UpdateDialog *>(QString(), Qt::FindDirectChildrenOnly));
    }

    // A right click on the window's frame (the sidebar, the win look's title row, a page header) opens the menu
    // bar's menus; one on a page's content leaves the page's own right click alone.
    void rightClickOpensTheWindowMenu()
    {
        QVERIFY(rightClick(window->sidebar(), QPoint(40, window->sidebar()->height() / 2)));
        QList<ui::AppMenu *> menus = openMenus();
        QCOMPARE(menus.size(), 1);
        QStringList titles;
        for (const QAction *entry : menus.first()->actions()) {
            QVERIFY(qobject_cast<ui::AppMenu *>(entry->menu()));
            titles << entry->text();
        }
        QCOMPARE(titles, QStringList({"File", "Edit", "View", "Window", "Help"}));
        // The sub-menus hold the menu bar's own items.
        QVERIFY(menus.first()->actions().at(2)->menu()->actions().contains(menuItem(*window, "View", "Cleanup")));
        closeMenus();

        if (QWidget *row = window->captionRow()) {
            QVERIFY(rightClick(row, QPoint(20, row->height() / 2)));
            QCOMPARE(openMenus().size(), 1);
            closeMenus();
        }

        window->go(ui::Sidebar::Settings);
        auto *header = window->page(ui::Sidebar::Settings)->findChild<ui::PageHeader *>();
        QVERIFY(header && header->isVisible());
        QVERIFY(rightClick(header, QPoint(header->width() / 2, 10)));
        QCOMPARE(openMenus().size(), 1);
        closeMenus();

        auto *content = new QWidget(window->page(ui::Sidebar::Settings));
        content->setGeometry(0, window->page(ui::Sidebar::Settings)->height() - 60, 200, 50);
        content->show();
        QVERIFY(!rightClick(content, QPoint(10, 10)));
        QVERIFY(openMenus().isEmpty());
    }
};

DV_TEST_MAIN(MenuBarTest)
#include "tst_menubar.moc"
