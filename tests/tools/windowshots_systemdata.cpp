// The System Data page: a measurement a few rows in, the measured sample rows, and the confirmation of a
// destructive action over them.

#include "tests/tools/windowshots.h"

#include "support/testenv.h"
#include "support/toolguard.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "ui/sidebar.h"
#include "ui/widgets.h"

#include <QDir>

namespace {

constexpr qint64 GB = 1000LL * 1000 * 1000;

// The measurement stands at its fourth row: the snapshot count (the first row) is held up by a slow stand-in for
// tmutil while the page is told of three rows measured and a fourth under way.
void measuring(ui::MainWindow *window, AppState *state)
{
    const QString tools = testenv::freshFolder(QStringLiteral("tools"));
    testenv::writeScript(tools + QStringLiteral("/tmutil"), "sleep 3\n");
    auto *guard = new testenv::ToolGuard(tools);
    QObject::connect(window, &QObject::destroyed, [guard] { delete guard; });
    window->go(ui::Sidebar::SystemData);
    windowshots::settle(200); // the measurement's own first news comes before ours
    emit state->systemDataMeasured(0, 0, false);
    emit state->systemDataMeasured(1, 31 * GB, false);
    emit state->systemDataMeasured(2, 0, true);
    emit state->systemDataProgress(3, 18,
                                   QDir::homePath() + QStringLiteral("/Library/Developer/CoreSimulator/Devices/4A1F"),
                                   2 * GB);
}

void measured(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::SystemData);
}

void confirming(ui::MainWindow *window, AppState *state)
{
    measured(window, state);
    windowshots::settle(100);
    QWidget *row = window->page(ui::Sidebar::SystemData)->findChild<QWidget *>(QStringLiteral("row:snapshots"));
    row->findChild<ui::Button *>(QStringLiteral("action"))->click();
}

} // namespace

DV_WINDOW_VIEW(410, "systemdata-measuring", measuring);
DV_WINDOW_VIEW(420, "systemdata-measured", measured);
DV_WINDOW_VIEW(430, "systemdata-confirm", confirming);
