// The Overview and Cleanup pages before, during and after a Smart Scan: a scan caught halfway, the review of sample
// results made harder (a long name, one partly ticked category, a blocked one, a category of many items paged once),
// its permanent and blocked categories, the review of a real scan of the fixture home, a cleanup caught halfway and
// its reports: the sample one (skipped files, a running app), one with every note (the Trash emptied, a skipped file,
// files that need administrator rights) and one that removed nothing since open files could not be checked.

#include "tests/tools/windowshots.h"

#include "app/mainwindow.h"
#include "app/pages/cleanuppage.h"
#include "core/appstate.h"
#include "ui/sidebar.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

namespace {

ui::CleanupPage *cleanupPage(ui::MainWindow *window)
{
    return qobject_cast<ui::CleanupPage *>(window->page(ui::Sidebar::Cleanup));
}

// Three categories done, the fourth running, as the model holds it while a scan runs.
void halfwayScan(AppState *state)
{
    AppState sample;
    sample.loadDemo();
    state->categories = sample.categories;
    state->progressResults = QList<CategoryResult>(sample.categories.size());
    state->foundBytes = 0;
    for (int i = 0; i < 3; ++i) {
        state->progressResults[i] = sample.results.at(i);
        state->foundBytes += sample.results.at(i).bytes;
    }
    state->currentCategory = 3;
    state->filesChecked = 48213;
    state->currentPath = QDir::homePath() + QStringLiteral("/Library/Logs/DiagnosticReports/Example-2024-05-01.crash");
    state->scanTimer.start();
    state->setPhase(AppState::Scanning);
    emit state->scanProgressChanged();
}

void overviewScanning(ui::MainWindow *window, AppState *state)
{
    halfwayScan(state);
    window->go(ui::Sidebar::Overview);
}

void cleanupScanning(ui::MainWindow *window, AppState *state)
{
    halfwayScan(state);
    window->go(ui::Sidebar::Cleanup);
}

// The sample results with what makes a review hard: a long name, a category of 184 items, one item unticked, and a
// category that found nothing because it may not look.
void hardReview(AppState *state)
{
    state->loadDemo();
    CategoryResult &caches = state->results[1];
    caches.items[0].name = QStringLiteral("com.example.an-application-with-a-really-long-bundle-name.helper");
    for (int i = 0; i < 180; ++i) {
        FoundItem item = caches.items.last();
        item.name = QStringLiteral("com.example.app%1").arg(i);
        item.path = QDir::homePath() + QStringLiteral("/Library/Caches/") + item.name;
        item.bytes = 1000 + i;
        caches.items.append(item);
    }
    CategoryResult &thumbs = state->results[4];
    thumbs.bytes = 0;
    thumbs.items.clear();
    thumbs.blocked = true;
    state->selectRecommended();
    emit state->resultsChanged();
    state->setItemSelected(caches.def.id, caches.items.at(1).path, false);
}

void review(ui::MainWindow *window, AppState *state)
{
    hardReview(state);
    window->go(ui::Sidebar::Cleanup);
    cleanupPage(window)->focusCategory(QStringLiteral("appcache"));
    windowshots::settle(100);
    if (auto *more = cleanupPage(window)->findChild<QPushButton *>(QStringLiteral("showMore")))
        more->click();
}

template<const char *Id>
void reviewOf(ui::MainWindow *window, AppState *state)
{
    hardReview(state);
    window->go(ui::Sidebar::Cleanup);
    cleanupPage(window)->focusCategory(QString::fromLatin1(Id));
}

constexpr char trash[] = "trash";
constexpr char thumbs[] = "thumbs";

void fixtureReview(ui::MainWindow *window, AppState *state)
{
    state->startScan();
    while (state->phase == AppState::Scanning)
        windowshots::settle(50);
    window->go(ui::Sidebar::Cleanup);
}

// The sample selection being cleaned, a good third of the way through a long path.
void cleaning(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::Cleanup);
    state->setPhase(AppState::Cleaning);
    const qint64 total = state->selectedBytes();
    emit state->cleanProgress(total * 37 / 100, total,
                              QDir::toNativeSeparators(QDir::homePath()
                                                       + QStringLiteral("/Library/Caches/com.example.an-application-"
                                                                        "with-a-really-long-bundle-name.helper/"
                                                                        "Cache/Data/f_00a3c9")));
    windowshots::settle(1500);
}

void done(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::Cleanup);
    state->setPhase(AppState::Done);
}

void doneWithEveryNote(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    state->report.cleanedCategoryIds.append(QStringLiteral("trash"));
    state->report.skipped = 1;
    state->report.skippedSamples.removeLast();
    state->report.needsAdmin = true;
    window->go(ui::Sidebar::Cleanup);
    state->setPhase(AppState::Done);
}

// Names from the disk that hold a line break, a right-to-left override and right-to-left letters: one line each,
// the marks visible, the sentences around them in order.
void doneWithHostileNames(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    state->report.skipped = 2;
    state->report.skippedSamples = {QString::fromUtf16(u"/Users/ann/Downloads/invoice\u202Egpj.exe"),
                                    QStringLiteral("/Users/ann/two\nlines")};
    state->report.runningApps = {QString::fromUtf16(u"\u05E2\u05D5\u05E8\u05DA"), QStringLiteral("Line\nBreak")};
    window->go(ui::Sidebar::Cleanup);
    state->setPhase(AppState::Done);
}

// A cleanup that could not check for open files, and so removed nothing.
void doneUnchecked(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    state->report.freedBytes = 0;
    state->report.removedFiles = 0;
    state->report.skipped = 14;
    state->report.runningApps.clear();
    state->report.openCheckFailure =
        QCoreApplication::translate("AppGuard", "Open files could not be checked: lsof did not finish in time");
    state->freeBefore = state->volume.availableBytes;
    window->go(ui::Sidebar::Cleanup);
    state->setPhase(AppState::Done);
}

} // namespace

DV_WINDOW_VIEW(10, "overview-scanning", overviewScanning);
DV_WINDOW_VIEW(110, "cleanup-scanning", cleanupScanning);
DV_WINDOW_VIEW(120, "cleanup-review", review);
DV_WINDOW_VIEW(121, "cleanup-review-permanent", reviewOf<trash>);
DV_WINDOW_VIEW(122, "cleanup-review-blocked", reviewOf<thumbs>);
DV_WINDOW_VIEW(130, "cleanup-review-fixture", fixtureReview);
DV_WINDOW_VIEW(140, "cleanup-cleaning", cleaning);
DV_WINDOW_VIEW(150, "cleanup-done", done);
DV_WINDOW_VIEW(151, "cleanup-done-notes", doneWithEveryNote);
DV_WINDOW_VIEW(152, "cleanup-done-unchecked", doneUnchecked);
DV_WINDOW_VIEW(153, "cleanup-done-names", doneWithHostileNames);
