// The Space Map page's views: the introduction, a walk under way with its largest files so far, the result with two
// files ticked, and the same while the ticked files are being moved to the Trash.

#include "tests/tools/windowshots.h"

#include "app/mainwindow.h"
#include "app/pages/largefilesmodel.h"
#include "core/appstate.h"
#include "support/testenv.h"
#include "ui/sidebar.h"

#include <QDir>

namespace {

QList<LargeFile> sampleFiles()
{
    AppState sample;
    sample.loadDemo();
    return sample.largeFiles;
}

void intro(ui::MainWindow *window, AppState *state)
{
    // The first showing of the page starts a walk unless one can't start, as while files are being moved.
    state->largeTrashBusy = true;
    window->go(ui::Sidebar::LargeFiles);
    state->largeTrashBusy = false;
    emit state->largeFilesChanged();
}

void scanning(ui::MainWindow *window, AppState *state)
{
    // The fixture home is walked in a moment: the page is kept from hearing that the walk ended, so it stays in the
    // walk's view, and is told of a walk through a larger home.
    QObject::disconnect(state->largeFinder, &LargeFileFinder::finished, state, nullptr);
    {
        testenv::PoolBlocker blocker; // the walk is still queued when the page looks at it
        window->go(ui::Sidebar::LargeFiles);
    }
    const QList<LargeFile> largest = sampleFiles().mid(0, 6);
    qint64 bytes = 0;
    for (const LargeFile &file : largest)
        bytes += file.size;
    emit state->largeProgress(
        412087, QDir::homePath() + QStringLiteral("/Library/Developer/Xcode/DerivedData/App-abcdef/Build/Products"),
        int(largest.size()), bytes, largest);
}

void results(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    window->go(ui::Sidebar::LargeFiles);
    auto *model = window->page(ui::Sidebar::LargeFiles)->findChild<ui::LargeFilesModel *>();
    model->toggle(state->largeFiles.at(1).path);
    model->toggle(state->largeFiles.at(3).path);
}

// Files whose names hold a line break, a right-to-left override and right-to-left letters.
void hostileNames(ui::MainWindow *window, AppState *state)
{
    state->loadDemo();
    state->largeFiles[0].name = QStringLiteral("two\nlines.mov");
    state->largeFiles[1].name = QString::fromUtf16(u"invoice\u202Egpj.exe");
    state->largeFiles[2].name = QString::fromUtf16(u"\u05E1\u05E8\u05D8 (1).mp4");
    state->largeFiles[2].folder += QStringLiteral("/line\nbreak");
    emit state->largeFilesChanged();
    window->go(ui::Sidebar::LargeFiles);
}

void moving(ui::MainWindow *window, AppState *state)
{
    results(window, state);
    state->largeTrashBusy = true;
    emit state->largeFilesChanged();
}

} // namespace

DV_WINDOW_VIEW(210, "spacemap-intro", intro);
DV_WINDOW_VIEW(220, "spacemap-scan", scanning);
DV_WINDOW_VIEW(230, "spacemap-results", results);
DV_WINDOW_VIEW(240, "spacemap-moving", moving);
DV_WINDOW_VIEW(250, "spacemap-names", hostileNames);
