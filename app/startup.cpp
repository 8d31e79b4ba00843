/*
 * Takes the start from the settings made before the application object to the tasks that follow a
 * complete window. The global thread pool is held to one thread at first and widened by
 * finishStart, which also sets the timer for the notices and a due scan. Nothing is kept here
 * between calls: the steps share the thread pool and AppSettings, and their timers and connections
 * hang on the window and end with it.
 */
#include "app/startup.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "core/categories.h"
#include "core/cleaner.h"
#include "core/fmt.h"
#include "core/largefilefinder.h"
#include "core/platform.h"
#include "core/scanner.h"
#include "core/settings.h"
#include "ui/tray.h"

#include <QApplication>
#include <QThreadPool>
#include <QTimer>

namespace startup {

void prepareApplication()
{
    // Qt reads this policy when the application object is made, so a later call has no effect.
    // PassThrough keeps a fractional factor such as 1.5 instead of rounding it to 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void configureApplication(QApplication *app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Dustvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Dustvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DUSTVANE_VERSION));
    app->setStyle(QStringLiteral("Fusion"));
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void reserveWorkerThreads(int cores)
{
    // With 4 cores the limit is 4 + 6 = 10 threads; a count of 0 or less is taken as one core.
    QThreadPool::globalInstance()->setMaxThreadCount(std::max(cores, 1) + kLongTasks);
}

void registerTypes()
{
    qRegisterMetaType<CategoryResult>();
    qRegisterMetaType<QList<CategoryResult>>();
    qRegisterMetaType<QList<CategoryDef>>();
    qRegisterMetaType<CleanReport>();
    qRegisterMetaType<QList<LargeFile>>();
}

bool wantsBackground(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--background"), Qt::CaseSensitive);
}

bool wantsUpdatedNotice(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--updated"), Qt::CaseSensitive);
}

void showWindow(ui::MainWindow *window, bool background, int trayWaitMs)
{
    if (!background) {
        window->show();
        return;
    }
    ui::Tray *tray = window->trayItem();
    if (tray->isShown())
        return;
    if (!AppSettings::instance()->showInTray() || trayWaitMs <= 0) {
        window->showMinimized();
        return;
    }
    // The tray item looks for a tray by itself; here the window only waits for it, hidden, a few seconds at most.
    auto *wait = new QTimer(window);
    wait->setInterval(250);
    // The default 5000 ms gives 20 ticks of 250 ms; a wait under 250 ms still gets one.
    const int ticks = std::max(1, trayWaitMs / 250);
    QObject::connect(wait, &QTimer::timeout, window, [window, tray, wait, ticks, count = 0]() mutable {
        // A window shown by other means during the wait ends it too, so it is not minimised later.
        if (tray->isShown() || window->isVisible()) {
            wait->deleteLater();
        } else if (++count >= ticks) {
            wait->deleteLater();
            window->showMinimized();
        }
    });
    wait->start();
}

bool lowOnSpace(const platform::VolumeInfo &volume)
{
    // The tenth is a whole-number division: of 1005 bytes it is 100, so 99 available is low and
    // 100 is not. A total of 0 never counts as low.
    return volume.totalBytes >= 1 && volume.availableBytes < volume.totalBytes / 10;
}

void runDeferredTasks(ui::MainWindow *window, AppState *state, const QStringList &arguments)
{
    if (AppSettings::instance()->lowSpaceAlerts() && lowOnSpace(state->volume)) {
        window->notify(QCoreApplication::translate("Main", "%1 is almost full. Run Smart Scan to free up space.")
                           .arg(fmt::displayName(state->volume.name)));
    }
    if (wantsUpdatedNotice(arguments)) {
        window->showToast(QCoreApplication::translate("Main", "Dustvane was updated to version %1.")
                              .arg(QStringLiteral(DUSTVANE_VERSION)),
                          false);
    }
    if (AppSettings::instance()->scheduledScanDue())
        state->startScan();
}

void scheduleDeferredTasks(ui::MainWindow *window, AppState *state, const QStringList &arguments)
{
    // The window is the timer's context, but `state` is a bare pointer, so it must still exist
    // when the timer fires.
    QTimer::singleShot(400, Qt::PreciseTimer, window,
                       [window, state, arguments] { runDeferredTasks(window, state, arguments); });
}

void finishStart(ui::MainWindow *window, AppState *state, const QStringList &arguments)
{
    const auto finish = [window, state, arguments] {
        reserveWorkerThreads();
        scheduleDeferredTasks(window, state, arguments);
    };
    // A window already complete is served directly, since a connection made after its signal would
    // wait for one that has passed.
    if (window->isStartComplete())
        finish();
    else
        QObject::connect(window, &ui::MainWindow::startCompleted, window, finish, Qt::SingleShotConnection);
}

} // namespace startup
