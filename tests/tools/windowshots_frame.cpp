// The window's frame: every page at its place in the stack (the Overview also scrolled to its end), the Cleanup badge,
// the collapsed sidebar, the toast and the caption buttons under the pointer.

#include "tests/tools/windowshots.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "ui/overlay.h"
#include "ui/sidebar.h"
#include "ui/windowagent.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

template<int Page>
void page(ui::MainWindow *window, AppState *)
{
    window->go(Page);
}

// The Overview scrolled to its end, where the category tiles are: in a small window they lie below the fold.
void overviewEnd(ui::MainWindow *window, AppState *)
{
    window->go(ui::Sidebar::Overview);
    QScrollBar *bar = window->page(ui::Sidebar::Overview)->findChild<QScrollArea *>()->verticalScrollBar();
    windowshots::settle(400);
    bar->setValue(bar->maximum());
}

void withResults(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::Overview);
}

void collapsed(ui::MainWindow *window, AppState *state)
{
    withResults(window, state);
    window->sidebar()->setCollapsed(true, false);
}

void toast(ui::MainWindow *window, AppState *)
{
    window->showToast(QStringLiteral("Setup-2.4.dmg (6.3 MB) moved to the Trash"), true);
}

// An opener that could not be started: the failure look.
void failureToast(ui::MainWindow *window, AppState *)
{
    ui::showRevealFailure(window, QStringLiteral("/home/user/Downloads/Setup-2.4.dmg"));
}

// The pointer over the caption buttons: the mac look's lights show their glyphs.
void captionHover(ui::MainWindow *window, AppState *)
{
    for (auto kind : {ui::FrameButton::Close, ui::FrameButton::Minimize, ui::FrameButton::Zoom})
        window->windowAgent()->button(kind)->setGroupHovered(true);
}

} // namespace

DV_WINDOW_VIEW(0, "overview", page<ui::Sidebar::Overview>);
DV_WINDOW_VIEW(1, "overview-end", overviewEnd);
DV_WINDOW_VIEW(100, "cleanup", page<ui::Sidebar::Cleanup>);
DV_WINDOW_VIEW(200, "spacemap", page<ui::Sidebar::LargeFiles>);
DV_WINDOW_VIEW(300, "settings", page<ui::Sidebar::Settings>);
DV_WINDOW_VIEW(400, "systemdata", page<ui::Sidebar::SystemData>);
DV_WINDOW_VIEW(900, "frame-badge", withResults);
DV_WINDOW_VIEW(910, "frame-collapsed", collapsed);
DV_WINDOW_VIEW(920, "frame-toast", toast);
DV_WINDOW_VIEW(921, "frame-toast-failure", failureToast);
DV_WINDOW_VIEW(930, "frame-caption-hover", captionHover);
