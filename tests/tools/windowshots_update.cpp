// The update dialog over the window, in each of its states. The updater is put into each state by hand: no view
// reaches the network.

#include "tests/tools/windowshots.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "core/updater.h"
#include "ui/updatedialog.h"

#include <QCoreApplication>

namespace {

// Fills in the release that the dialog describes. The first four notes are fixed texts, one of
// them with markup characters in it, and any further ones are numbered. The notes are appended to
// what the list already holds, so call this once per updater.
void release(Updater *updater, int notes)
{
    updater->release.version = QStringLiteral("1.4.2");
    updater->release.date = QStringLiteral("2026-03-18");
    updater->release.size = QStringLiteral("48.6 MB");
    const QStringList lines = {QStringLiteral("Smart Scan finds old iOS device backups and simulator runtimes."),
                               QStringLiteral("Space Map opens twice as fast on large home folders."),
                               QStringLiteral("Fixed: the tray menu sometimes showed an outdated free-space figure."),
                               QStringLiteral("<b>Markup</b> in a note shows as typed &amp; stays plain.")};
    // With 200 notes, i = 3 still takes the last fixed text and i = 4 gives "Change note 5"; with
    // 0 the loop never runs and no note is added.
    for (int i = 0; i < notes; ++i)
        updater->release.change.append(i < lines.size() ? lines[i] : QStringLiteral("Change note %1").arg(i + 1));
}

// The dialog as the window opens it for a state that needs no new check.
void requested(ui::MainWindow *window, Updater::State state)
{
    // The state has to stand before the window is asked for its dialog, and callers fill in
    // release, error and byte counts before they come here.
    window->updater()->setState(state);
    window->checkForUpdates();
}

// The dialog on a state that a check would replace.
void opened(ui::MainWindow *window, Updater::State state)
{
    // Builds the dialog directly instead of going through checkForUpdates(), so the state set here
    // is the one it opens on.
    window->updater()->setState(state);
    (new ui::UpdateDialog(window->updater(), window->contentRoot()))->open();
}

void checking(ui::MainWindow *window, AppState *)
{
    opened(window, Updater::Checking);
}

void upToDate(ui::MainWindow *window, AppState *)
{
    opened(window, Updater::UpToDate);
}

void checkFailed(ui::MainWindow *window, AppState *)
{
    // The error text is set first, so it is there when the dialog is built on the Error state.
    window->updater()->error = QStringLiteral("Host download.dustvane.example not found");
    opened(window, Updater::Error);
}

void available(ui::MainWindow *window, AppState *)
{
    release(window->updater(), 4);
    requested(window, Updater::Available);
}

void availableBare(ui::MainWindow *window, AppState *)
{
    // No notes, and below no date or size either: only the version is left for the dialog to show.
    release(window->updater(), 0);
    window->updater()->release.date.clear();
    window->updater()->release.size.clear();
    requested(window, Updater::Available);
}

void availableLong(ui::MainWindow *window, AppState *)
{
    // Four fixed notes and 196 numbered ones, up to "Change note 200", far more than a window 900
    // pixels high can show at once.
    release(window->updater(), 200);
    requested(window, Updater::Available);
}

void downloadFailed(ui::MainWindow *window, AppState *)
{
    // A failed download is shown as Available with an error set, not as the Error state that a
    // failed check uses. The inner message takes the place of %1 in the outer one.
    release(window->updater(), 2);
    window->updater()->error =
        QCoreApplication::translate("Updater", "The update could not be downloaded: %1")
            .arg(QCoreApplication::translate("Updater", "The update does not match the published checksum."));
    requested(window, Updater::Available);
}

void downloading(ui::MainWindow *window, AppState *)
{
    release(window->updater(), 2);
    // 45 of 120 million bytes, so the download stands at 37.5 percent. Both products fit in an
    // int.
    window->updater()->received = 45 * 1000 * 1000;
    window->updater()->total = 120 * 1000 * 1000;
    requested(window, Updater::Downloading);
}

void installing(ui::MainWindow *window, AppState *)
{
    // Shares the Installing state with ready(); the difference is that no readyPackage is set
    // here.
    release(window->updater(), 2);
    requested(window, Updater::Installing);
}

void ready(ui::MainWindow *window, AppState *)
{
    release(window->updater(), 2);
    // A path that does not exist, so the view has no real package behind it.
    window->updater()->readyPackage = QStringLiteral("/nonexistent/dustvane-1.4.2.deb");
    requested(window, Updater::Installing);
}

void readyDuringCleanup(ui::MainWindow *window, AppState *state)
{
    // Only the phase is set, and before the dialog opens, so the dialog meets a cleanup already
    // under way.
    state->setPhase(AppState::Cleaning);
    ready(window, state);
}

} // namespace

// The macro builds its variable's name from the line number, so each registration needs a line of
// its own.
DV_WINDOW_VIEW(600, "update-checking", checking);
DV_WINDOW_VIEW(601, "update-uptodate", upToDate);
DV_WINDOW_VIEW(602, "update-check-failed", checkFailed);
DV_WINDOW_VIEW(603, "update-available", available);
DV_WINDOW_VIEW(604, "update-available-bare", availableBare);
DV_WINDOW_VIEW(605, "update-available-long", availableLong);
DV_WINDOW_VIEW(606, "update-download-failed", downloadFailed);
DV_WINDOW_VIEW(607, "update-downloading", downloading);
DV_WINDOW_VIEW(608, "update-installing", installing);
DV_WINDOW_VIEW(609, "update-ready", ready);
DV_WINDOW_VIEW(610, "update-ready-cleanup", readyDuringCleanup);
