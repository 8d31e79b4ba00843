/*
 * Builds a view for each phase of the cleanup, stacks them, and shows the one that matches the
 * phase held in AppState. The constructor builds the views before it connects any signal, because
 * the refresh methods write to widgets that the builders store. After that state signals a change
 * and a method here reads state and updates the widgets, while the Start and Stop buttons just
 * call state. During a scan, stepCount and shownStep record what the step list displays, so
 * frequent progress signals redraw its rows only when something in them has changed.
 */
#include "app/pages/cleanuppage.h"

#include "app/pages/pagehelpers.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/charts.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QStackedWidget>

#include <algorithm>

namespace ui {

// state is used at once by the builders and by syncPhase, so it must point to a live AppState.
CleanupPage::CleanupPage(AppState *state, QWidget *parent)
    : QWidget(parent)
    , state(state)
{
    QVBoxLayout *page = vbox(0);
    setLayout(page);
    views = new QStackedWidget;
    page->addWidget(views);

    emptyView = buildEmpty();
    scanView = buildScan();
    reviewView = buildReview();
    cleaningView = buildCleaning();
    doneView = buildDone();
    for (QWidget *view : {emptyView, scanView, reviewView, cleaningView, doneView})
        views->addWidget(view);

    connect(state, &AppState::phaseChanged, this, &CleanupPage::syncPhase);
    connect(state, &AppState::scanProgressChanged, this, &CleanupPage::refreshScan);
    connect(state, &AppState::resultsChanged, this, &CleanupPage::refreshReview);
    connect(state, &AppState::selectionChanged, this, &CleanupPage::refreshSelection);
    connect(state, &AppState::cleanProgress, this, &CleanupPage::showCleanProgress);
    connect(AppSettings::instance(), &AppSettings::changed, this, &CleanupPage::refreshSelection);
    // The footer's amount is drawn in the palette's text colour.
    connect(Theme::get(), &Theme::changed, this, &CleanupPage::refreshSelection);

    // The signal reports later changes; the phase that holds now has to be applied by hand.
    syncPhase();
}

QWidget *CleanupPage::buildEmpty()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("emptyView"));
    QVBoxLayout *layout = vbox(0);
    view->setLayout(layout);
    layout->addWidget(new PageHeader(QCoreApplication::translate("CleanupPage", "Cleanup"), QString()));

    auto *column = new QWidget;
    QVBoxLayout *content = vbox(8);
    column->setLayout(content);
    // The tile is the context of the connection below, so the handler ends with the tile.
    auto *tile = new IconTile(QStringLiteral("sparkle"), Theme::get()->accent, 56);
    // The accent differs between the dark and the light colours.
    connect(Theme::get(), &Theme::changed, tile, [tile] { tile->set(QStringLiteral("sparkle"), Theme::get()->accent); });
    content->addWidget(tile, 0, Qt::AlignHCenter);
    content->addSpacing(8);
    QLabel *title = label(QCoreApplication::translate("CleanupPage", "Nothing scanned yet"), "h2");
    title->setAlignment(Qt::AlignCenter);
    content->addWidget(title);
    QLabel *text = label(QCoreApplication::translate("CleanupPage", "Find caches, temporary files and leftovers."), "sub");
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    content->addWidget(text);
    content->addSpacing(12);
    auto *start = new Button(QCoreApplication::translate("CleanupPage", "Start Smart Scan"), "primary",
                             QStringLiteral("sparkle"), "lg");
    start->setObjectName(QStringLiteral("startScan"));
    // The click switches no view itself: syncPhase does that when the phase changes.
    connect(start, &QPushButton::clicked, state, &AppState::startScan);
    content->addWidget(start, 0, Qt::AlignHCenter);

    layout->addWidget(centeredColumn(column, 460), 1);
    return view;
}

QWidget *CleanupPage::buildScan()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("scanView"));
    QVBoxLayout *layout = vbox(0);
    view->setLayout(layout);

    auto *header = new PageHeader(QCoreApplication::translate("CleanupPage", "Scanning"), QString());
    header->setEyebrow(QCoreApplication::translate("CleanupPage", "In progress"));
    auto *stop = new Button(QCoreApplication::translate("CleanupPage", "Stop"));
    stop->setObjectName(QStringLiteral("stopScan"));
    connect(stop, &QPushButton::clicked, state, &AppState::cancelScan);
    header->addAction(stop);
    layout->addWidget(header);

    // Read once, when the view is built; a later change of look would not move these margins.
    const int side = Theme::get()->macLook ? 28 : 32;
    QHBoxLayout *cards = hbox(18, QMargins(side, 0, side, 28));
    layout->addLayout(cards, 1);

    cards->addWidget(scanRadarCard(&radar, &pathLabel, "scanPath",
                                   {{QCoreApplication::translate("CleanupPage", "Items checked"), &itemsLabel,
                                     "itemsChecked"},
                                    {QCoreApplication::translate("CleanupPage", "Elapsed"), &elapsedLabel, "elapsed"},
                                    {QCoreApplication::translate("CleanupPage", "Remaining"), &remainingLabel,
                                     "remaining"}}),
                     2);

    auto *right = new Card;
    QVBoxLayout *rightColumn = vbox(0, QMargins(8, 8, 8, 8));
    right->setLayout(rightColumn);
    // Left empty here, since the rows depend on the categories; rebuildScanSteps adds them when a
    // scan is shown.
    stepsLayout = vbox(2);
    rightColumn->addLayout(stepsLayout);
    rightColumn->addStretch();
    cards->addWidget(right, 3);
    return view;
}

// The single place that switches views. Each phase with live figures refreshes its view first, so
// that it does not appear with old contents.
void CleanupPage::syncPhase()
{
    // The radar turns only while a scan runs, also when the scan ends with the page hidden.
    if (state->phase != AppState::Scanning)
        radar->setRunning(false);

    QWidget *view = nullptr;
    switch (state->phase) {
    case AppState::Idle:
        view = emptyView;
        break;
    case AppState::Scanning:
        // No list has a size of -1, so refreshScan must rebuild the rows, and the sizes of an
        // earlier scan go with the old ones.
        stepCount = -1;
        refreshScan();
        view = scanView;
        break;
    case AppState::Results:
        refreshReview();
        view = reviewView;
        break;
    case AppState::Cleaning:
        startCleaning();
        view = cleaningView;
        break;
    case AppState::Done:
        refreshDone();
        view = doneView;
        break;
    }
    // A phase that matches no case leaves the current view in place.
    if (view)
        views->setCurrentWidget(view);
}

// Names the rows step0, step1 and so on by their index in categories; refreshScan finds them by
// these names, so both must use the same pattern.
void CleanupPage::rebuildScanSteps()
{
    clearLayout(stepsLayout);
    for (int i = 0; i < state->categories.size(); ++i) {
        const CategoryDef &def = state->categories.at(i);
        auto *row = new ScanStepRow(def.icon, def.color, def.name);
        row->setObjectName(QStringLiteral("step%1").arg(i));
        stepsLayout->addWidget(row);
    }
    stepCount = int(state->categories.size());
}

void CleanupPage::refreshScan()
{
    const int n = int(state->categories.size());
    if (stepCount != n) {
        rebuildScanSteps();
        // Differs from any index and also from -1, so the new rows get their first state even if
        // no category has started.
        shownStep = -2;
    }
    const int current = state->currentCategory;
    double progress = 0;
    if (n >= 1) {
        // Progress within the same category skips the loop. When the step moves, all rows are set
        // again, so a jump over several categories also leaves the passed ones marked done.
        if (current != shownStep) {
            QWidget *holder = stepsLayout->parentWidget();
            for (int i = 0; i < n; ++i) {
                auto *row = holder->findChild<ScanStepRow *>(QStringLiteral("step%1").arg(i));
                if (!row)
                    continue;
                if (i < current)
                    row->set(StepBar::Done, fmt::bytes(state->sizeOfScanned(i)));
                else if (i == current)
                    row->set(StepBar::Running, QStringLiteral("…"));
                else
                    row->set(StepBar::Idle, QStringLiteral("—"));
            }
            shownStep = current;
        }
        // The running category counts as half done: with 8 categories and index 3 this is 3.5 / 8
        // = 0.4375. A negative index counts as 0, and an index of 8, past the end, is held at 1.
        progress = std::clamp((std::max(current, 0) + 0.5) / n, 0.0, 1.0);
    } else {
        shownStep = current;
    }

    radar->setRunning(state->phase == AppState::Scanning);
    radar->setText(fmt::bytes(state->foundBytes), QCoreApplication::translate("CleanupPage", "found"));
    showPathCut(pathLabel, state->currentPath, 280);

    // elapsed() has no defined result on a timer that was never started, hence the test.
    const qint64 seconds = state->scanTimer.isValid() ? state->scanTimer.elapsed() / 1000 : 0;
    itemsLabel->setText(fmt::count(state->filesChecked));
    elapsedLabel->setText(fmt::clock(seconds));
    // Assumes that the rest goes at the pace so far: 35 s at 0.4375 makes 80 s in all, so 45 s
    // remain. Below the threshold the guess would jump about, and a progress of 0 would divide by
    // zero. With 8 categories the estimate starts at the second one, at 1.5 / 8 = 0.1875.
    if (progress > 0.15) {
        const auto remaining = qint64((1.0 - progress) * (double(seconds) / progress));
        remainingLabel->setText(QStringLiteral("~") + fmt::clock(remaining));
    } else {
        remainingLabel->setText(QStringLiteral("—"));
    }
}

} // namespace ui
