#pragma once

// The steps of the program's start that main takes, kept here so that tests and benchmarks start the window exactly
// as the program does: the application's settings before and after it exists, the value types of the workers'
// queued signals, how the command line decides whether the window shows, and the deferred start-up task (low-space
// notice, the notice after an update, a due scheduled scan). GUI thread. Texts are translated in context "Main".

#include <QStringList>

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
// Names ("Dustvane", which place the settings), version and widget style.
void configureApplication(QApplication *app);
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

} // namespace startup
