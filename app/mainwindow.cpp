#include "app/mainwindow.h"

#include "app/pages/cleanuppage.h"
#include "app/pages/largefilespage.h"
#include "app/pages/pagehelpers.h"
#include "app/pages/overviewpage.h"
#include "app/pages/settingspage.h"
#include "app/pages/systemdatapage.h"
#include "app/singleinstance.h"

#include "core/appstate.h"
#include "core/cleaner.h"
#include "core/settings.h"
#include "core/systemdata.h"
#include "core/updater.h"
#include "ui/aboutdialog.h"
#include "ui/appmenu.h"
#include "ui/confirmdialogs.h"
#include "ui/icons.h"
#include "ui/mac/macsupport.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/sidebar.h"
#include "ui/theme.h"
#include "ui/updatedialog.h"
#include "ui/widgets.h"
#include "ui/windowagent.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

const char *const kGeometryKey = "ui/windowGeometry";
// The win look's title row, whose right end holds three caption buttons of 46 px.
const int kCaptionRowHeight = 32;
const int kCaptionButtonsWidth = 3 * 46;

// The screen that holds most of `r`, or `fallback` when none holds any of it. Before a window is shown, its geometry
// tells where it will open better than QWidget::screen() does.
QScreen *screenShowing(const QRect &r, QScreen *fallback)
{
    QScreen *best = fallback;
    qint64 bestArea = 0;
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect common = s->geometry().intersected(r);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = s;
            bestArea = area;
        }
    }
    return best;
}

// What a verified update waits for before its hand-over, besides the user: a quit would cut short a cleanup or a
// System Data action.
UpdateDialog::HandOverWait handOverWait(const AppState *state)
{
    if (state->phase == AppState::Cleaning)
        return UpdateDialog::HandOverWait::Cleanup;
    if (state->systemDataBusy)
        return UpdateDialog::HandOverWait::SystemDataAction;
    return UpdateDialog::HandOverWait::None;
}

} // namespace

MainWindow::MainWindow(AppState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setWindowTitle(QStringLiteral("Dustvane"));
    // Frameless before any child exists: a later change of the window's flags would polish every widget inside it
    // again, and the polish of a style-sheet widget resets its contents margins.
    m_agent = new WindowAgent(this);
    m_agent->setup(this);
    setMinimumSize(960, 640);
    resize(1180, 780);
    const bool mac = Theme::get()->macLook;

    QVBoxLayout *windowBox = vbox();
    setLayout(windowBox);
    m_contentRoot = new QWidget;
    QHBoxLayout *rootBox = hbox();
    m_contentRoot->setLayout(rootBox);
    windowBox->addWidget(m_contentRoot, 1);
    m_sidebar = new Sidebar(state, m_contentRoot);
    rootBox->addWidget(m_sidebar, 0);
    // The column right of the sidebar: the page stack, in the win look below a title row that moves the window and
    // holds the caption buttons at its right end, and in the mac look the window's own sidebar toggle.
    auto *contentLayer = new QWidget;
    QVBoxLayout *contentBox = vbox();
    contentLayer->setLayout(contentBox);
    if (!mac) {
        m_captionRow = new QWidget;
        m_captionRow->setFixedHeight(kCaptionRowHeight);
        contentBox->addWidget(m_captionRow);
    }
    m_stack = new QStackedWidget;
    contentBox->addWidget(m_stack);
    rootBox->addWidget(contentLayer, 1);

    // The pages keep their indices (ui::Sidebar::Page) from the start, as light stand-ins that page() replaces by
    // the page itself when it is first needed: only the page on show is built before the first frame.
    const int pageCount = systemdata::supported() ? Sidebar::SystemData + 1 : Sidebar::SystemData;
    for (int i = 0; i < pageCount; ++i)
        m_stack->addWidget(new QWidget);
    m_pages.fill(nullptr, pageCount);

    if (mac)
        buildSidebarToggle(contentLayer);

    m_toast = new Toast(m_contentRoot);

    qApp->installEventFilter(this);
    // Closing the window without a tray item ends the program where no Dock can bring it back.
    QGuiApplication::setQuitOnLastWindowClosed(!macsupport::hasDock());
    macsupport::onDockReopen([this] { reopenFromDock(); });

    connect(m_sidebar, &Sidebar::navigate, this, &MainWindow::go);
    connect(state, &AppState::phaseChanged, this, [this] {
        if (m_state->phase == AppState::Scanning)
            go(Sidebar::Cleanup);
    });
    connect(state, &AppState::toast, this, &MainWindow::showToast);
    connect(m_toast, &Toast::undo, state, &AppState::undoLastTrash);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));

    setupFrameless();
    page(Sidebar::Overview); // the page on show at start
}

void MainWindow::completeStart()
{
    if (m_startComplete)
        return;
    m_startComplete = true;
    // Rendering the icon's seven sizes takes a while.
    setWindowIcon(icons::appIcon());
    m_tray = new Tray(this, this, m_state);
    setupUpdates();
    setupMenuBar();
    emit startCompleted();
}

Tray *MainWindow::trayItem()
{
    completeStart();
    return m_tray;
}

Updater *MainWindow::updater()
{
    completeStart();
    return m_updater;
}

QMenuBar *MainWindow::menuBar()
{
    completeStart();
    return m_menuBar.get();
}

MainWindow::~MainWindow()
{
    macsupport::onDockReopen({});
}

void MainWindow::buildSidebarToggle(QWidget *contentLayer)
{
    m_sidebarToggle = new SidebarToggle(contentLayer);
    m_sidebarToggle->setToolTip(QCoreApplication::translate("Sidebar", "Expand sidebar"));
    m_sidebarToggle->resize(m_sidebarToggle->sizeHint());
    m_sidebarToggle->move(82, (42 - m_sidebarToggle->height()) / 2);
    connect(m_sidebarToggle, &QAbstractButton::clicked, this, [this] { m_sidebar->setCollapsed(false, true); });
    m_toolbarInset = m_sidebarToggle->width() + 92;
    placeSidebarToggle(m_sidebar->isCollapsed());
    connect(m_sidebar, &Sidebar::collapsedChanged, this, &MainWindow::placeSidebarToggle);
}

void MainWindow::placeSidebarToggle(bool collapsed)
{
    fitHeadersToSidebar(m_stack);
    m_sidebarToggle->setVisible(collapsed);
    m_sidebarToggle->raise();
}

void MainWindow::fitHeadersToSidebar(QWidget *root)
{
    // While the sidebar is out of sight (mac look), every page header becomes a compact toolbar that leaves room for
    // the caption buttons and the window's own toggle.
    if (!m_sidebarToggle)
        return;
    for (PageHeader *header : root->findChildren<PageHeader *>())
        header->setToolbar(m_sidebar->isCollapsed(), m_toolbarInset);
}

void MainWindow::setupFrameless()
{
    if (Theme::get()->macLook) {
        m_agent->setTitleBar(m_sidebar->header());
        m_agent->setHitTestVisible(m_sidebar->toggleButton());
        m_agent->setSystemButtonAreaCallback([](const QSize &) { return QRect(16, 14, 64, 14); });
    } else {
        m_agent->setTitleBar(m_captionRow);
        m_agent->setSystemButtonAreaCallback([](const QSize &size) {
            return QRect(size.width() - kCaptionButtonsWidth, 0, kCaptionButtonsWidth, kCaptionRowHeight);
        });
    }
}

void MainWindow::go(int index)
{
    page(index);
    m_stack->setCurrentIndex(index);
    m_sidebar->setCurrent(index);
}

void MainWindow::confirmCleanup()
{
    if (refuseSecondCleanup() || m_state->phase != AppState::Results)
        return;
    auto *dialog = new ConfirmCleanDialog(m_state, m_contentRoot);
    connect(dialog, &ConfirmCleanDialog::accepted, m_state, [this] {
        if (!refuseSecondCleanup())
            m_state->clean();
    });
    dialog->open();
}

bool MainWindow::refuseSecondCleanup()
{
    // The model drops a clean request while a cleanup runs: say so rather than let it vanish.
    if (!m_state->cleaner->isRunning())
        return false;
    showToast(QCoreApplication::translate("MainWindow",
                                          "A cleanup is already running. Clean again once its report is shown."),
              false);
    return true;
}

void MainWindow::confirmSystemDataAction(const QString &title, const QString &message, const QString &okText,
                                         const QString &itemId)
{
    auto *dialog = new ConfirmDialog(m_contentRoot, title, message, okText, true);
    connect(dialog, &ConfirmDialog::accepted, m_state, [this, itemId] {
        // The model runs one action at a time and refuses others without a word: say so, never drop it unseen.
        if (m_state->systemDataBusy) {
            showToast(QCoreApplication::translate(
                          "MainWindow", "Another System Data action is still running. Try again when it has finished."),
                      false);
            return;
        }
        m_state->runSystemDataAction(itemId);
    });
    dialog->open();
}

QWidget *MainWindow::page(int index)
{
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    if (!m_pages.at(index))
        putPage(index, buildPage(index));
    return m_pages.at(index);
}

bool MainWindow::isPageBuilt(int index) const
{
    return index >= 0 && index < m_pages.size() && m_pages.at(index);
}

QWidget *MainWindow::buildPage(int index)
{
    switch (index) {
    case Sidebar::Overview: {
        auto *overview = new OverviewPage(m_state, m_stack);
        connect(overview, &OverviewPage::openCleanup, this, [this](const QString &focusCategoryId) {
            go(Sidebar::Cleanup);
            static_cast<CleanupPage *>(page(Sidebar::Cleanup))->focusCategory(focusCategoryId);
        });
        return overview;
    }
    case Sidebar::Cleanup: {
        auto *cleanup = new CleanupPage(m_state, m_stack);
        connect(cleanup, &CleanupPage::goHome, this, [this] { go(Sidebar::Overview); });
        connect(cleanup, &CleanupPage::confirmRequested, this, &MainWindow::confirmCleanup);
        return cleanup;
    }
    case Sidebar::LargeFiles:
        return new LargeFilesPage(m_state, m_stack);
    case Sidebar::Settings: {
        auto *settings = new SettingsPage(m_state, m_stack);
        // A language restart hands the single-instance claim to the new process.
        settings->restartSteps.releaseInstance = [] {
            if (SingleInstance *instance = SingleInstance::running())
                instance->release();
        };
        settings->restartSteps.reclaimInstance = [] {
            if (SingleInstance *instance = SingleInstance::running())
                instance->reclaim();
        };
        connect(settings, &SettingsPage::checkForUpdates, this, &MainWindow::checkForUpdates);
        return settings;
    }
    default:
        break;
    }
    auto *systemData = new SystemDataPage(m_state, m_stack);
    connect(systemData, &SystemDataPage::openCleanup, this, [this] { go(Sidebar::Cleanup); });
    connect(systemData, &SystemDataPage::confirmAction, this, &MainWindow::confirmSystemDataAction);
    return systemData;
}

void MainWindow::putPage(int index, QWidget *built)
{
    QWidget *standIn = m_stack->widget(index);
    const bool current = m_stack->currentIndex() == index;
    // In place of its stand-in, which leaves the other pages at their indices and the current one on show.
    m_stack->insertWidget(index, built);
    m_stack->removeWidget(standIn);
    delete standIn;
    if (current)
        m_stack->setCurrentIndex(index);
    m_pages[index] = built;
    // Built late, the page still comes up as the window is now.
    fitHeadersToSidebar(built);
}

void MainWindow::showToast(const QString &text, bool undoable)
{
    m_toast->show(text, undoable);
}

void MainWindow::notify(const QString &text)
{
    if (!(isVisible() && !isMinimized()) && trayItem()->isShown())
        m_tray->notify(QStringLiteral("Dustvane"), text);
    else
        m_toast->show(text, false);
}

void MainWindow::restoreWindowState()
{
    const QByteArray saved = QSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    if (saved.isEmpty() || !restoreGeometry(saved)) {
        const QRect available = screen()->availableGeometry();
        resize(size().boundedTo(available.size()));
        move(available.center() - rect().center());
    }
    keepOnScreen();
}

void MainWindow::keepOnScreen()
{
    const QRect available = screenShowing(geometry(), screen())->availableGeometry();
    // A screen smaller than the minimum size would leave part of the window out of reach.
    setMinimumSize(minimumSize().boundedTo(available.size()));
    QRect g = geometry();
    g.setSize(g.size().boundedTo(available.size()));
    g.moveLeft(std::clamp(g.left(), available.left(), available.right() - g.width() + 1));
    g.moveTop(std::clamp(g.top(), available.top(), available.bottom() - g.height() + 1));
    setGeometry(g);
}

void MainWindow::saveWindowState() const
{
    QSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
}

void MainWindow::showFromTray()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void MainWindow::reopenFromDock()
{
    // A Dock click also brings the program to the front; the second start that stands in for it here must do that
    // itself, so the window is raised even when it was already showing.
    if (isHidden())
        show();
    else if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::hideToTray()
{
    hide();
}

bool MainWindow::keepsRunningWhenClosed() const
{
    // Before the start is complete there is no tray item yet.
    return macsupport::hasDock() || (m_tray && m_tray->isShown());
}

void MainWindow::setSidebarCollapsed(bool collapsed)
{
    m_sidebar->setCollapsed(collapsed, false);
}

void MainWindow::setupUpdates()
{
    m_updater = new Updater(this, Updater::defaultFeed());
    m_updater->holdHandOver = true;
    connect(m_updater, &Updater::quitForUpdate, qApp, &QCoreApplication::quit);
    connect(m_updater, &Updater::stateChanged, this, &MainWindow::followUpdater);
    connect(m_state, &AppState::phaseChanged, this, &MainWindow::followHandOverWait);
    connect(m_state, &AppState::systemDataChanged, this, &MainWindow::followHandOverWait);
    QTimer::singleShot(5000, Qt::CoarseTimer, this, [this] {
        m_autoUpdateCheck = true;
        m_updater->check();
    });
}

void MainWindow::checkForUpdates()
{
    completeStart();
    m_autoUpdateCheck = false;
    // One update dialog is enough: a second one over it would only darken the window twice.
    if (!updateDialog())
        openUpdateDialog();
    const Updater::State state = m_updater->state;
    if (state != Updater::Available && state != Updater::Downloading && state != Updater::Installing)
        m_updater->check();
}

UpdateDialog *MainWindow::openUpdateDialog()
{
    auto *dialog = new UpdateDialog(m_updater, m_contentRoot);
    dialog->setHandOverWait(handOverWait(m_state));
    dialog->open();
    return dialog;
}

UpdateDialog *MainWindow::updateDialog() const
{
    for (UpdateDialog *dialog : m_contentRoot->findChildren<UpdateDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!dialog->isHidden())
            return dialog;
    }
    return nullptr;
}

bool MainWindow::hasOpenDialog() const
{
    const QList<Overlay *> dialogs = m_contentRoot->findChildren<Overlay *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(dialogs.cbegin(), dialogs.cend(), [](const Overlay *dialog) { return !dialog->isHidden(); });
}

void MainWindow::followUpdater()
{
    const Updater::State state = m_updater->state;
    const bool inView = isVisible() && !isMinimized();
    if (m_autoUpdateCheck && state != Updater::Checking) {
        m_autoUpdateCheck = false;
        if (state == Updater::Available && inView && !hasOpenDialog())
            openUpdateDialog();
    }

    const bool ready = state == Updater::Installing && !m_updater->readyPackage.isEmpty();
    const bool justReady = ready && !m_updateReady;
    m_updateReady = ready;
    if (!justReady)
        return;
    // The download has just been verified. The program quits for it at once only in front of the user, who watched
    // the download in the dialog, and with nothing running that the quit would cut short; otherwise the dialog stays
    // or comes back, says what the update waits for and leaves the hand-over to the user's "Install now".
    UpdateDialog *dialog = updateDialog();
    if (dialog && inView && handOverWait(m_state) == UpdateDialog::HandOverWait::None)
        m_updater->handOver();
    else if (!dialog)
        openUpdateDialog();
}

void MainWindow::followHandOverWait()
{
    const UpdateDialog::HandOverWait wait = handOverWait(m_state);
    for (UpdateDialog *dialog : m_contentRoot->findChildren<UpdateDialog *>(QString(), Qt::FindDirectChildrenOnly))
        dialog->setHandOverWait(wait);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Quit)
        m_quitting = true;
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    Theme::get()->paintBackdrop(&p, rect());
    if (!m_startComplete && !m_startQueued) {
        m_startQueued = true;
        // Queued behind this paint, which puts the first frame on screen before the rest of the start runs.
        QMetaObject::invokeMethod(this, &MainWindow::completeStart, Qt::QueuedConnection);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveWindowState();
    if (!m_quitting && !Theme::get()->macLook) {
        // Asking makes sense only while the tray can keep the program; "Keep running in the tray" is the rule below.
        const AppSettings::CloseAction action = AppSettings::instance()->closeAction();
        if (action == AppSettings::CloseAction::Quit) {
            event->ignore();
            // Not from inside this close: quitting closes the window again.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return;
        }
        if (action == AppSettings::CloseAction::Ask && trayItem()->isShown()) {
            event->ignore();
            askHowToClose();
            return;
        }
    }
    if (!m_quitting && trayItem()->isShown()) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void MainWindow::askHowToClose()
{
    // One question at a time; a dialog that was answered may still wait for its deletion.
    const auto open = m_contentRoot->findChildren<CloseDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (std::any_of(open.cbegin(), open.cend(), [](const CloseDialog *d) { return d->isVisible(); }))
        return;
    if (isMinimized())
        showNormal();
    auto *dialog = new CloseDialog(m_contentRoot);
    connect(dialog, &CloseDialog::chosen, this, [this](bool keepInTray, bool remember) {
        if (remember)
            AppSettings::instance()->setCloseAction(keepInTray ? AppSettings::CloseAction::Tray
                                                               : AppSettings::CloseAction::Quit);
        if (!keepInTray)
            QCoreApplication::quit();
        else if (trayItem()->isShown())
            hide();
        else
            close(); // the tray went away meanwhile: closing follows the rule for a window without one
    });
    dialog->open();
}

// Menus

namespace {

// The translation of a text marked with QT_TRANSLATE_NOOP("MenuBar", ...).
QString menuText(const char *text)
{
    return QCoreApplication::translate("MenuBar", text);
}

// The platform's keys for `key`, or `fallback` where the platform has none: the common binding of Linux desktops.
QList<QKeySequence> keysFor(QKeySequence::StandardKey key, const QKeySequence &fallback)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
}

// Calls the slot `method` (no arguments) of the focused widget, when it has one: the Edit menu acts on text fields.
void forwardToFocus(const char *method)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->metaObject()->indexOfMethod(QByteArray(method).append("()").constData()) >= 0)
        QMetaObject::invokeMethod(focus, method);
}

} // namespace

void MainWindow::setupMenuBar()
{
    m_menuBar = std::make_unique<QMenuBar>(nullptr);
    // Adds an item to `menu` and to the window: a menu bar without a window is not shown off macOS, and the
    // shortcuts of its items would never fire.
    const auto item = [this](QMenu *menu, const char *text, const QList<QKeySequence> &keys, auto &&slot,
                             QAction::MenuRole role = QAction::NoRole) {
        QAction *action = menu->addAction(menuText(text));
        action->setShortcuts(keys);
        action->setMenuRole(role);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    const auto standard = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    const auto key = [](QKeyCombination combination) { return QList<QKeySequence>{QKeySequence(combination)}; };
    const QList<QKeySequence> none;

    QMenu *file = m_menuBar->addMenu(menuText(QT_TRANSLATE_NOOP("MenuBar", "File")));
    item(file, QT_TRANSLATE_NOOP("MenuBar", "About Dustvane"), none, [this] { showAbout(); }, QAction::AboutRole);
    item(file, QT_TRANSLATE_NOOP("MenuBar", "Check for Updates…"), none, [this] { checkForUpdates(); },
         QAction::ApplicationSpecificRole);
    item(file, QT_TRANSLATE_NOOP("MenuBar", "Settings…"),
         keysFor(QKeySequence::Preferences, QKeySequence(Qt::CTRL | Qt::Key_Comma)),
         [this] { go(Sidebar::Settings); }, QAction::PreferencesRole);
    item(file, QT_TRANSLATE_NOOP("MenuBar", "Quit Dustvane"),
         keysFor(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)), &QCoreApplication::quit, QAction::QuitRole);
    item(file, QT_TRANSLATE_NOOP("MenuBar", "Smart Scan"), key(Qt::CTRL | Qt::Key_R), [this] {
        go(Sidebar::Overview);
        m_state->startScan();
    });
    item(file, QT_TRANSLATE_NOOP("MenuBar", "Find Large Files"), key(Qt::CTRL | Qt::SHIFT | Qt::Key_L), [this] {
        go(Sidebar::LargeFiles);
        m_state->startLargeScan();
    });
    file->addSeparator();
    item(file, QT_TRANSLATE_NOOP("MenuBar", "Close Window"),
         keysFor(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)), [this] { close(); });

    QMenu *edit = m_menuBar->addMenu(menuText(QT_TRANSLATE_NOOP("MenuBar", "Edit")));
    item(edit, QT_TRANSLATE_NOOP("MenuBar", "Undo"), standard(QKeySequence::Undo), [] { forwardToFocus("undo"); });
    item(edit, QT_TRANSLATE_NOOP("MenuBar", "Redo"), standard(QKeySequence::Redo), [] { forwardToFocus("redo"); });
    edit->addSeparator();
    item(edit, QT_TRANSLATE_NOOP("MenuBar", "Cut"), standard(QKeySequence::Cut), [] { forwardToFocus("cut"); });
    item(edit, QT_TRANSLATE_NOOP("MenuBar", "Copy"), standard(QKeySequence::Copy), [] { forwardToFocus("copy"); });
    item(edit, QT_TRANSLATE_NOOP("MenuBar", "Paste"), standard(QKeySequence::Paste),
         [] { forwardToFocus("paste"); });
    item(edit, QT_TRANSLATE_NOOP("MenuBar", "Select All"), standard(QKeySequence::SelectAll),
         [] { forwardToFocus("selectAll"); });

    QMenu *view = m_menuBar->addMenu(menuText(QT_TRANSLATE_NOOP("MenuBar", "View")));
    item(view, QT_TRANSLATE_NOOP("MenuBar", "Smart Scan"), key(Qt::CTRL | Qt::Key_1),
         [this] { go(Sidebar::Overview); });
    item(view, QT_TRANSLATE_NOOP("MenuBar", "Cleanup"), key(Qt::CTRL | Qt::Key_2), [this] { go(Sidebar::Cleanup); });
    item(view, QT_TRANSLATE_NOOP("MenuBar", "Space Map"), key(Qt::CTRL | Qt::Key_3),
         [this] { go(Sidebar::LargeFiles); });
    if (systemdata::supported()) {
        item(view, QT_TRANSLATE_NOOP("MenuBar", "System Data"), key(Qt::CTRL | Qt::Key_4),
             [this] { go(Sidebar::SystemData); });
    }
    view->addSeparator();
#ifdef Q_OS_MACOS
    const QKeySequence sidebarKey(Qt::CTRL | Qt::META | Qt::Key_S);
#else
    // The Super key belongs to the desktop here; F9 shows and hides the side pane in the desktop's own programs.
    const QKeySequence sidebarKey(Qt::Key_F9);
#endif
    // Named by refreshViewMenu.
    m_sidebarAction = item(view, "", {sidebarKey}, [this] { m_sidebar->toggle(); });
    m_fullScreenAction = item(view, "", keysFor(QKeySequence::FullScreen, QKeySequence(Qt::Key_F11)), [this] {
        if (isFullScreen())
            showNormal();
        else
            showFullScreen();
    });
    refreshViewMenu();
    connect(view, &QMenu::aboutToShow, this, &MainWindow::refreshViewMenu);

    QMenu *window = m_menuBar->addMenu(menuText(QT_TRANSLATE_NOOP("MenuBar", "Window")));
    item(window, QT_TRANSLATE_NOOP("MenuBar", "Minimize"), key(Qt::CTRL | Qt::Key_M),
         [this] { showMinimized(); });
    item(window, QT_TRANSLATE_NOOP("MenuBar", "Zoom"), none, [this] { zoomWindow(this); });
    window->addSeparator();
    item(window, QT_TRANSLATE_NOOP("MenuBar", "Bring All to Front"), none, [this] {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });

    QMenu *help = m_menuBar->addMenu(menuText(QT_TRANSLATE_NOOP("MenuBar", "Help")));
    item(help, QT_TRANSLATE_NOOP("MenuBar", "Guide"), none, &MainWindow::openGuide);
    item(help, QT_TRANSLATE_NOOP("MenuBar", "FAQ"), none, &MainWindow::openFaq);
    item(help, QT_TRANSLATE_NOOP("MenuBar", "Open Log Folder"), none, &openLogFolder);
}

void MainWindow::refreshViewMenu()
{
    m_sidebarAction->setText(m_sidebar->isCollapsed() ? QCoreApplication::translate("MenuBar", "Show Sidebar")
                                                      : QCoreApplication::translate("MenuBar", "Hide Sidebar"));
    m_fullScreenAction->setText(isFullScreen() ? QCoreApplication::translate("MenuBar", "Exit Full Screen")
                                               : QCoreApplication::translate("MenuBar", "Enter Full Screen"));
}

void MainWindow::showAbout()
{
    (new AboutDialog(m_contentRoot))->open();
}

void MainWindow::openGuide()
{
    QDesktopServices::openUrl(webPage(QStringLiteral("/guide/get-started-with-dustvane/")));
}

void MainWindow::openFaq()
{
    QDesktopServices::openUrl(webPage(QStringLiteral("/support-center/")));
}

void MainWindow::showAppMenu(const QPoint &pos)
{
    auto *menu = new AppMenu(this);
    const auto entry = [this, menu](const char *icon, const char *text, auto &&slot) {
        QAction *action = menu->addItem(QLatin1String(icon), menuText(text));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    entry("menu-settings", QT_TRANSLATE_NOOP("MenuBar", "Settings"), [this] { go(Sidebar::Settings); });
    menu->addSeparator();
    entry("menu-update", QT_TRANSLATE_NOOP("MenuBar", "Check for Updates"), [this] { checkForUpdates(); });
    auto *help = new AppMenu(menuText(QT_TRANSLATE_NOOP("MenuBar", "Help")), menu);
    help->menuAction()->setIcon(AppMenu::itemIcon(QStringLiteral("menu-help")));
    connect(help->addAction(menuText(QT_TRANSLATE_NOOP("MenuBar", "Guide"))), &QAction::triggered, this,
            &MainWindow::openGuide);
    connect(help->addAction(menuText(QT_TRANSLATE_NOOP("MenuBar", "FAQ"))), &QAction::triggered, this,
            &MainWindow::openFaq);
    connect(help->addAction(menuText(QT_TRANSLATE_NOOP("MenuBar", "Open Log Folder"))), &QAction::triggered, this,
            &openLogFolder);
    menu->addMenu(help);
    QAction *about = entry("menu-info", QT_TRANSLATE_NOOP("MenuBar", "About Dustvane"), [this] { showAbout(); });
    menu->setTrailingText(about, QStringLiteral(DUSTVANE_VERSION));
    menu->addSeparator();
    entry("menu-power", QT_TRANSLATE_NOOP("MenuBar", "Quit Dustvane"), &QCoreApplication::quit);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // The card, not the shadow around it, lines up with `pos`.
    const int margin = menu->shadowMargin();
    menu->popup(pos + QPoint(-margin, 4 - margin));
}

void MainWindow::showWindowMenu(const QPoint &pos)
{
    completeStart();
    refreshViewMenu();
    auto *menu = new AppMenu(this);
    for (const QAction *entry : m_menuBar->actions()) {
        auto *sub = new AppMenu(entry->text(), menu);
        sub->addActions(entry->menu()->actions());
        menu->addMenu(sub);
    }
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    const int margin = menu->shadowMargin();
    menu->popup(pos - QPoint(margin, margin));
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The window's own surfaces open its menu; the pages' contents keep their right click.
    const QWidget *target = childAt(mapFromGlobal(event->globalPos()));
    bool frame = false;
    for (const QWidget *w = target; w && w != this && !frame; w = w->parentWidget())
        frame = w == m_sidebar || w == m_captionRow || qobject_cast<const PageHeader *>(w);
    if (!frame) {
        event->ignore();
        return;
    }
    showWindowMenu(event->globalPos());
}

} // namespace ui
