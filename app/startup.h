#pragma once

// The steps of the program's start that main takes, kept here so that tests and benchmarks start the window exactly
// as the program does: the application's settings before and after it exists, the value types of the workers'
// queued signals, how the command line decides whether the window shows, and the deferred start-up task (low-space
// notice, the notice after an update, a due scheduled scan). GUI thread. Texts are translated in context "Main".

#include <QStringList>
#include <QThread>

class AppState;
class QApplication;

namespace platform {
struct VolumeInfo;
}

namespace ui {
class MainWindow;
}

namespace startup {

// Before the QApplication exists: the scale-factor rounding policy.
void prepareApplication();
// Names ("Dustvane", which place the settings), version and widget style. Until finishStart gives the workers
// their reserve, the global pool keeps to one thread: the raster engine hands large fills of the first frame to it,
// and starting a thread for every core would cost that frame more than it saves.
void configureApplication(QApplication *app);

// The model's workers each hold a thread of the global pool for as long as their task runs: a Smart Scan, a cleanup,
// a Space Map walk, a move to the Trash, a System Data measure and a System Data action, six at most at once.
constexpr int kLongTasks = 6;
// Gives the global pool that many threads beyond the machine's `cores`. Qt runs short work of the GUI thread on
// the same pool and waits for it (converting a large image, for one): with every thread held by a worker, a machine
// with few cores would freeze the window until a worker ends.
void reserveWorkerThreads(int cores = QThread::idealThreadCount());
// The value types the workers send through queued signals.
void registerTypes();

// "--background" / "--updated" among the arguments, exactly (case-sensitive).
bool wantsBackground(const QStringList &arguments);
bool wantsUpdatedNotice(const QStringList &arguments);

// Shows the window as the command line asks. Without "--background" it is shown. With it, it stays hidden while the
// tray item is shown; when the tray is wanted but not there yet (a panel that starts after the program), the window
// waits hidden for up to `trayWaitMs` for the item to appear; without a tray item it is shown minimised.
void showWindow(ui::MainWindow *window, bool background, int trayWaitMs = 5000);

// Less than a tenth of a measurable volume is free.
bool lowOnSpace(const platform::VolumeInfo &volume);

// The deferred start-up task: the low-space notice (when alerts are on), the notice after an update ("--updated")
// and a due scheduled Smart Scan, each on its own.
void runDeferredTasks(ui::MainWindow *window, AppState *state, const QStringList &arguments);
// Runs the deferred task 400 ms from now, unless the window is gone by then.
void scheduleDeferredTasks(ui::MainWindow *window, AppState *state, const QStringList &arguments);
// Once the window's start is complete (after its first frame, or at once when it started hidden): gives the workers
// their reserve of threads and schedules the deferred task.
void finishStart(ui::MainWindow *window, AppState *state, const QStringList &arguments);

} // namespace startup
