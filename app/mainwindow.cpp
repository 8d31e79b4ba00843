#include "app/mainwindow.h"

#include "app/pages/settingspage.h"
#include "app/singleinstance.h"

#include "core/appstate.h"
#include "core/systemdata.h"
#include "core/updater.h"
#include "ui/icons.h"
#include "ui/mac/macsupport.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/sidebar.h"
#include "ui/theme.h"
#include "ui/widgets.h"
#include "ui/windowagent.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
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

// Holds the index of a page that is not built yet, so that the indices never move.
QWidget *placeholderPage(const QString &title)
{
    auto *page = new QWidget;
    QVBoxLayout *layout = vbox();
    page->setLayout(layout);
    layout->addWidget(new PageHeader(title));
    layout->addStretch();
    return page;
}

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

} // namespace

MainWindow::MainWindow(AppState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setWindowTitle(QStringLiteral("Dustvane"));
    // Rendering the icon's seven sizes takes a while; the window's first frame doesn't wait for it.
    QTimer::singleShot(0, this, [this] { setWindowIcon(icons::appIcon()); });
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

    // The pages, one block each, in the order of their indices (ui::Sidebar::Page). A page that is not built yet
    // keeps its index with a placeholder.

    // Overview (the "Smart Scan" entry)
    m_stack->addWidget(placeholderPage(QCoreApplication::translate("Sidebar", "Smart Scan")));

    // Cleanup
    m_stack->addWidget(placeholderPage(QCoreApplication::translate("Sidebar", "Cleanup")));

    // Space Map
    m_stack->addWidget(placeholderPage(QCoreApplication::translate("Sidebar", "Space Map")));

    // Settings
    auto *settingsPage = new SettingsPage(state, m_stack);
    // A language restart hands the single-instance claim to the new process.
    settingsPage->restartSteps.releaseInstance = [] {
        if (SingleInstance *instance = SingleInstance::running())
            instance->release();
    };
    settingsPage->restartSteps.reclaimInstance = [] {
        if (SingleInstance *instance = SingleInstance::running())
            instance->reclaim();
    };
    connect(settingsPage, &SettingsPage::checkForUpdates, this, &MainWindow::checkForUpdates);
    m_stack->addWidget(settingsPage);

    // System Data
    if (systemdata::supported())
        m_stack->addWidget(placeholderPage(QCoreApplication::translate("Sidebar", "System Data")));

    if (mac)
        buildSidebarToggle(contentLayer);

    m_toast = new Toast(m_contentRoot);
    m_tray = new Tray(this, this, state);

    qApp->installEventFilter(this);
    // Closing the window without a tray item ends the program where no Dock can bring it back.
    QGuiApplication::setQuitOnLastWindowClosed(!macsupport::hasDock());
    macsupport::onDockReopen([this] { reopenFromDock(); });

    m_updater = new Updater(this, Updater::defaultFeed());

    connect(m_sidebar, &Sidebar::navigate, this, &MainWindow::go);
    connect(state, &AppState::phaseChanged, this, [this] {
        if (m_state->phase == AppState::Scanning)
            go(Sidebar::Cleanup);
    });
    connect(state, &AppState::toast, this, &MainWindow::showToast);
    connect(m_toast, &Toast::undo, state, &AppState::undoLastTrash);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));

    setupFrameless();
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
    // While the sidebar is out of sight, every page header becomes a compact toolbar that leaves room for the
    // caption buttons and this toggle.
    for (PageHeader *header : m_stack->findChildren<PageHeader *>())
        header->setToolbar(collapsed, m_toolbarInset);
    m_sidebarToggle->setVisible(collapsed);
    m_sidebarToggle->raise();
}

void MainWindow::setupFrameless()
{
    m_agent = new WindowAgent(this);
    m_agent->setup(this);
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

void MainWindow::go(int page)
{
    m_stack->setCurrentIndex(page);
    m_sidebar->setCurrent(page);
}

QWidget *MainWindow::page(int index) const
{
    return m_stack->widget(index);
}

void MainWindow::showToast(const QString &text, bool undoable)
{
    m_toast->show(text, undoable);
}

void MainWindow::notify(const QString &text)
{
    if (!(isVisible() && !isMinimized()) && m_tray->isShown())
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
    return macsupport::hasDock() || m_tray->isShown();
}

void MainWindow::setSidebarCollapsed(bool collapsed)
{
    m_sidebar->setCollapsed(collapsed, false);
}

void MainWindow::checkForUpdates()
{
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
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveWindowState();
    if (!m_quitting && m_tray->isShown()) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace ui
