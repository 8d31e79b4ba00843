/*
 * Turns the System Data items held by AppState into widgets, and keeps a running measurement's
 * display in step with the scanner. Progress signals end up in showScanProgress(), which draws the
 * step rows, the radar and the times from per-row lists that beginMeasuringView() must have filled
 * first. A finished result is drawn by rebuildResults(), which clears the results box and builds
 * summary, note and groups again from the model. A click on a row's button goes through
 * runAction(), which either emits a signal or passes the item's id to the model. The helpers at
 * the top decide which rows appear, their order, their texts and their shared column width.
 */
#include "app/pages/systemdatapage.h"

#include "app/pages/pagehelpers.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/platform.h"
#include "core/systemdatascanner.h"
#include "ui/charts.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

// The summary's legend: swatch, title and size per entry, 18 px between entries. Where one row is too narrow for every
// whole title, the entries that do not fit go to a second row. Where a row is still too narrow, its longest titles are
// cut first, to one common width; each title label is then exactly as wide as the text it shows, so its size follows
// it at the same distance in every entry and the gaps stay even.
class Legend : public QWidget
{
public:
    Legend()
    {
        // With the horizontal policy Ignored, the fixed widths that cutTitles() gives the labels
        // never count towards the legend's own width. Otherwise a wide legend could not shrink
        // again and the titles would never be cut further.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QVBoxLayout *column = vbox(8);
        setLayout(column);
        // Each row ends in a stretch that keeps its entries to the left. Code that inserts entries
        // relies on that stretch being the last item.
        for (QHBoxLayout *&row : m_rows) {
            row = hbox(18);
            row->addStretch();
            column->addLayout(row);
        }
    }

    void addEntry(const QColor &color, const QString &title, const QString &size)
    {
        auto *entry = new QWidget;
        QHBoxLayout *parts = hbox(7);
        entry->setLayout(parts);
        auto *swatch = new QLabel;
        swatch->setFixedSize(9, 9);
        swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(color.name()));
        parts->addWidget(swatch);
        auto *name = new ElidedLabel(title, "caption");
        name->setElideMode(Qt::ElideMiddle);
        parts->addWidget(name);
        QLabel *bytes = label(size, "num");
        parts->addWidget(bytes);
        m_rows[0]->insertWidget(m_rows[0]->count() - 1, entry); // before the closing stretch
        m_entries.append({entry, name, bytes});
        // New entries all go to the first row, so the count must follow here, or placeRows() would
        // compare against a wrong split.
        m_firstRowCount = int(m_entries.size());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        fitTitles();
    }

    // The fit is put off to the next pass of the event loop because the legend's own polish event
    // can come before its labels have their final fonts. With `this` as the context, the call is
    // dropped if the legend is deleted in the meantime.
    bool event(QEvent *event) override
    {
        // The labels' fonts come from the style sheet once they are polished.
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            QTimer::singleShot(0, this, [this] { fitTitles(); });
        return QWidget::event(event);
    }

private:
    struct Entry
    {
        QWidget *widget;
        ElidedLabel *name;
        QLabel *bytes;
    };

    // The extra pixel matches the one cutTitles() adds to a shown text, so a title that fits whole
    // is measured and set to the same width.
    int wantedTitleWidth(const Entry &e) const
    {
        return e.name->fontMetrics().horizontalAdvance(e.name->text()) + 1;
    }

    // The width of entries [first, last) with whole titles and the gaps between them.
    int wholeWidth(int first, int last) const
    {
        // One gap fewer than there are entries: three entries give 36 px. Each entry then adds its
        // 9 px swatch, two inner spacings of 7 px, the size text and the title.
        int sum = 18 * std::max(0, last - first - 1);
        for (int i = first; i < last; ++i)
            sum += 9 + 7 + 7 + m_entries.at(i).bytes->sizeHint().width() + wantedTitleWidth(m_entries.at(i));
        return sum;
    }

    // Fills the first row greedily, then cuts each row on its own. With 300 px and whole entries
    // of 150, 120 and 200 px, two fit (150 + 18 + 120 = 288) and the third moves to the second
    // row. The first row keeps at least one entry even if that one is too wide; cutTitles() then
    // shortens it.
    void fitTitles()
    {
        if (m_entries.isEmpty())
            return;
        const int count = int(m_entries.size());
        int firstRow = 1;
        while (firstRow < count && wholeWidth(0, firstRow + 1) <= width())
            ++firstRow;
        placeRows(firstRow);
        cutTitles(0, firstRow);
        cutTitles(firstRow, count);
    }

    // Entries before `firstRowCount` in the first row, the others in the second, each row in order.
    void placeRows(int firstRowCount)
    {
        // Most resizes leave the split as it is, and the layouts are then not touched.
        if (firstRowCount == m_firstRowCount)
            return;
        m_firstRowCount = firstRowCount;
        // Every entry is taken out of both rows before any is put back, so the second loop can
        // insert them in list order. Removing a widget from a row that does not hold it does
        // nothing.
        for (const Entry &e : std::as_const(m_entries)) {
            for (QHBoxLayout *row : m_rows)
                row->removeWidget(e.widget);
        }
        for (int i = 0; i < m_entries.size(); ++i) {
            QHBoxLayout *row = m_rows[i < firstRowCount ? 0 : 1];
            row->insertWidget(row->count() - 1, m_entries.at(i).widget);
        }
    }

    // Cuts the titles of entries [first, last), one row, to the largest common width for which the row fits.
    void cutTitles(int first, int last)
    {
        if (first >= last)
            return;
        // Everything in the row that cannot shrink: gaps, swatches, inner spacings and size texts.
        // Only the titles share what is left.
        int fixed = 18 * (last - first - 1);
        QList<int> wanted;
        for (int i = first; i < last; ++i) {
            fixed += 9 + 7 + 7 + m_entries.at(i).bytes->sizeHint().width();
            wanted.append(wantedTitleWidth(m_entries.at(i)));
        }
        const int room = std::max(0, width() - fixed);
        QList<int> sorted = wanted;
        std::sort(sorted.begin(), sorted.end());
        // Starting from the longest title means that nothing is cut when the loop ends without
        // finding a tighter cap.
        int cap = sorted.last();
        int used = 0;
        // Goes from the shortest title up and asks whether all remaining titles could be as wide
        // as this one. With wanted widths 40, 90 and 120 and room for 200: 40 × 3 = 120 fits, so
        // 40 is used up; 40 + 90 × 2 = 220 does not, so the cap is (200 - 40) / 2 = 80. The titles
        // become 40, 80 and 80 wide, exactly 200.
        for (int i = 0; i < sorted.size(); ++i) {
            const int left = int(sorted.size()) - i;
            if (used + sorted.at(i) * left > room) {
                cap = std::max(0, (room - used) / left);
                break;
            }
            used += sorted.at(i);
        }
        for (int i = first; i < last; ++i) {
            ElidedLabel *name = m_entries.at(i).name;
            const QFontMetrics metrics = name->fontMetrics();
            const int width = std::min(wanted.at(i - first), cap);
            const QString shown = metrics.elidedText(name->text(), Qt::ElideMiddle, width);
            // The label gets the width of the elided text, not the cap, because eliding usually
            // ends a few pixels short and the size text would then stand off by a varying
            // distance.
            name->setFixedWidth(shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown) + 1);
        }
    }

    QHBoxLayout *m_rows[2] = {};
    QList<Entry> m_entries;
    // How many entries stand in the first row now; placeRows() compares with it to see whether
    // anything has to move.
    int m_firstRowCount = 0;
};

// The id of the row that is treated apart: its size column shows the item's detail instead of
// bytes, and its action depends on the item's count.
const QString kSnapshots = QStringLiteral("snapshots");

int sideMargin()
{
    return Theme::get()->macLook ? 28 : 32;
}

// A row is listed when it has something to show.
bool listed(const SystemDataItem &item)
{
    // A blocked row without bytes stays listed, so the user learns that something could not be
    // read. A row known only by its count stays too.
    return item.bytes > 0 || item.blocked || item.count >= 1;
}

// The sort is stable, so rows of equal size keep the model's order and do not swap places from one
// rebuild to the next.
void sortLargestFirst(QList<SystemDataItem> &items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const SystemDataItem &a, const SystemDataItem &b) { return a.bytes > b.bytes; });
}

// What the size column of a row says. An unreadable row never reads as a size it did not measure.
QString sizeText(const SystemDataItem &item)
{
    if (item.id == kSnapshots)
        return item.detail;
    // Three cases: nothing read and blocked names the missing right; read in full gives the plain
    // size; read in part gives the size as a lower bound, "at least".
    if (item.bytes == 0 && item.blocked) {
#ifdef Q_OS_MACOS
        return QCoreApplication::translate("SystemDataPage", "Needs Full Disk Access");
#else
        // There is no Full Disk Access here: what the user can't read, an administrator can.
        return QCoreApplication::translate("SystemDataPage", "Needs administrator");
#endif
    }
    if (!item.blocked)
        return fmt::bytes(item.bytes);
    return QCoreApplication::translate("SystemDataPage", "at least %1").arg(fmt::bytes(item.bytes));
}

// The width shared by every row's size text and action button: wide enough for the longest size text (up to 170 px)
// and the longest action label (up to 240 px), never below 150 px.
int columnWidth(const QList<SystemDataItem> &items)
{
    const QFontMetrics sizeMetrics(Theme::get()->mono(13, 600));
    // Measured in the weight the button draws its label with, so no label is cut.
    const QFontMetrics actionMetrics(Theme::get()->font(13, 600));
    int sizeW = 110;
    int actionW = 150;
    for (const SystemDataItem &item : items) {
        if (!listed(item))
            continue;
        sizeW = std::max(sizeW, sizeMetrics.horizontalAdvance(sizeText(item)) + 6);
        if (!item.actionLabel().isEmpty())
            actionW = std::max(actionW, actionMetrics.horizontalAdvance(item.actionLabel()) + 40);
    }
    // With a size text of 186 px and an action label needing 190 px, the size counts as 170 and
    // the column becomes 190 px wide. A size text beyond the column wraps in buildRow() rather
    // than being cut.
    return std::min(std::max(std::min(sizeW, 170), actionW), 240);
}

// The confirmation text of a destructive action.
QString confirmationText(const SystemDataItem &item)
{
    switch (item.action) {
    case SystemDataItem::RemoveSnapshots:
        return QCoreApplication::translate(
            "SystemDataPage",
            "macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on "
            "other drives aren't affected. macOS will ask for your administrator password.");
    case SystemDataItem::DeleteUnavailable:
        return QCoreApplication::translate(
            "SystemDataPage",
            "Simulator devices whose iOS runtime is no longer installed will be deleted, with their apps and "
            "data.");
    // Every action without a case of its own gets this text about the Trash and Xcode, so a new
    // destructive action needs its own case above.
    default:
        return QCoreApplication::translate(
                   "SystemDataPage",
                   "%1 will be moved to the Trash. Xcode recreates it when you connect a device again.")
            .arg(fmt::bytes(item.bytes));
    }
}

// Only macOS has the Full Disk Access permission, and its settings pane; elsewhere nothing speaks of it.
#ifdef Q_OS_MACOS
constexpr bool kHasFullDiskAccess = true;
#else
// A constant tested in an ordinary condition, not a preprocessor switch, so the code behind it
// must compile on every platform.
constexpr bool kHasFullDiskAccess = false;
#endif

} // namespace

SystemDataPage::SystemDataPage(AppState *state, QWidget *parent)
    : MeasuringPage(parent)
    , m_state(state)
{
    auto *header = new PageHeader(QCoreApplication::translate("SystemDataPage", "System Data"));
    auto *rescan =
        new Button(QCoreApplication::translate("SystemDataPage", "Rescan"), nullptr, QStringLiteral("refresh"));
    rescan->setObjectName(QStringLiteral("rescanButton"));
    header->addAction(rescan);
    QWidget *intro = buildIntro();
    QWidget *scan = buildScan();
    // buildScan() sets m_radar, and C++ leaves the order in which arguments are evaluated open.
    // The scan view is therefore built in a statement of its own before m_radar is passed here.
    setViews(header, intro, scan, buildResults(), m_radar);

    connect(rescan, &QPushButton::clicked, m_state, &AppState::startSystemDataScan);
    connect(m_state, &AppState::systemDataChanged, this, &SystemDataPage::sync);
    connect(m_state, &AppState::systemDataProgress, this,
            [this](int index, int, const QString &path, qlonglong bytes) { onProgress(index, path, bytes); });
    connect(m_state, &AppState::systemDataMeasured, this, &SystemDataPage::onMeasured);
    connect(Theme::get(), &Theme::changed, this, &SystemDataPage::refreshLook);

    // Comes last because it may show any of the views, and these use members that the build
    // methods set.
    sync();
}

bool SystemDataPage::measured() const
{
    return m_state->systemDataScanned;
}

bool SystemDataPage::measuring() const
{
    return m_state->systemDataScanner->isRunning();
}

void SystemDataPage::startMeasuring()
{
    m_state->startSystemDataScan();
}

bool SystemDataPage::measuringShown() const
{
    return measuring() && !measured();
}

QWidget *SystemDataPage::buildIntro()
{
    auto *start = new Button(QCoreApplication::translate("SystemDataPage", "Scan System Data"), "primary",
                             QStringLiteral("sparkle"), "lg");
    start->setObjectName(QStringLiteral("scanButton"));
    connect(start, &QPushButton::clicked, m_state, &AppState::startSystemDataScan);
    const QString blurb =
        QCoreApplication::translate("SystemDataPage", "Snapshots, backups, developer files, caches and more.");
    // The tile's address is kept so that refreshLook() can give it the accent colour of a changed
    // theme.
    return introView(QStringLiteral("drive"),
                     QCoreApplication::translate("SystemDataPage", "See what's inside System Data"), blurb, start,
                     &m_introTile);
}

QWidget *SystemDataPage::buildScan()
{
    auto *view = new QWidget;
    const int m = sideMargin();
    QHBoxLayout *row = hbox(18, QMargins(m, 0, m, 28));
    view->setLayout(row);

    // The helper fills in the radar and label pointers that showScanProgress() and onProgress()
    // later use without a null check. The two captions are looked up in the context "CleanupPage";
    // under another context their translations would not be found.
    row->addWidget(scanRadarCard(&m_radar, &m_pathLabel, "pathLabel",
                                 {{QCoreApplication::translate("CleanupPage", "Elapsed"), &m_elapsedValue,
                                   "elapsedValue"},
                                  {QCoreApplication::translate("CleanupPage", "Remaining"), &m_remainingValue,
                                   "remainingValue"}}),
                   0);

    QVBoxLayout *stepsColumn = nullptr;
    Card *stepsCard =
        scanListCard(QCoreApplication::translate("SystemDataPage", "Measuring System Data…"), &stepsColumn);
    m_stepsScroll = new QScrollArea;
    // The Tab key passes over the list; showScanProgress() scrolls it to the current row by
    // itself.
    m_stepsScroll->setFocusPolicy(Qt::NoFocus);
    m_stepsScroll->setFrameShape(QFrame::NoFrame);
    m_stepsScroll->setWidgetResizable(true);
    m_stepsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *steps = new QWidget;
    QVBoxLayout *stepsContent = vbox();
    steps->setLayout(stepsContent);
    m_stepsList = vbox(2);
    stepsContent->addLayout(m_stepsList);
    stepsContent->addStretch();
    m_stepsScroll->setWidget(steps);
    stepsColumn->addWidget(m_stepsScroll, 1);
    row->addWidget(stepsCard, 1);
    return view;
}

QWidget *SystemDataPage::buildResults()
{
    QVBoxLayout *content = nullptr;
    QScrollArea *view = scrollPage(&content);
    // The results have a layout of their own inside the page's content, so rebuildResults() can
    // clear it without removing the stretch that keeps them at the top.
    m_resultsBox = vbox();
    content->addLayout(m_resultsBox);
    content->addStretch();
    return view;
}

void SystemDataPage::showResults()
{
    rebuildResults();
}

void SystemDataPage::clockTicked()
{
    // The negative size leaves rows and radar alone, so a clock tick cannot overwrite the bytes
    // shown for the running row.
    showScanProgress(m_currentIndex, -1);
}

void SystemDataPage::beginMeasuringView()
{
    clearLayout(m_stepsList);
    // The list holds plain pointers to the rows just cleared from the layout, so it must be
    // emptied along with it.
    m_stepRows.clear();
    const QList<SystemDataItem> rows = systemdata::definitions();
    for (const SystemDataItem &item : rows) {
        auto *step = new ScanStepRow(item.icon, item.color, item.title);
        m_stepsList->addWidget(step);
        m_stepRows.append(step);
    }
    // These lists run parallel to m_stepRows, in the order of systemdata::definitions(), which the
    // index of the scanner's signals must follow too. A -1 keeps "not measured yet" apart from a
    // measured size of 0.
    m_itemBytes = QList<qint64>(rows.size(), -1);
    m_itemBlocked = QList<bool>(rows.size(), false);
    m_pathLabel->clear();
    showScanProgress(0, 0);
}

void SystemDataPage::showScanProgress(int index, qint64 bytes)
{
    const int n = int(m_stepRows.size());
    if (bytes >= 0) {
        m_currentIndex = index;
        // The radar's total is the running row's bytes so far plus every finished row: 3 GB and 1
        // GB done with 500 MB under way show as 4.5 GB.
        qint64 measured = bytes;
        for (int i = 0; i < n; ++i) {
            const qint64 b = m_itemBytes.value(i, -1);
            if (b < 0) {
                if (i == index)
                    m_stepRows[i]->set(StepBar::Running, bytes == 0 ? QStringLiteral("…") : fmt::bytes(bytes));
                else
                    m_stepRows[i]->set(StepBar::Idle, QStringLiteral("—"));
                continue;
            }
            measured += b;
            // Only a blocked row with no bytes at all reads "No access"; one that was read in part
            // shows the size it reached.
            if (b == 0 && m_itemBlocked.value(i))
                m_stepRows[i]->set(StepBar::Done, QCoreApplication::translate("SystemDataPage", "No access"));
            else
                m_stepRows[i]->set(StepBar::Done, b == 0 ? QStringLiteral("—") : fmt::bytes(b));
        }
        // After the last row onMeasured() passes an index equal to the number of rows. No row is
        // running then, and there is none to scroll to.
        if (index >= 0 && index < n)
            m_stepsScroll->ensureWidgetVisible(m_stepRows[index], 0, 40);
        m_radar->setText(fmt::bytes(measured), QCoreApplication::translate("SystemDataPage", "measured"));
    }

    const qint64 s = elapsedSeconds();
    // The current row counts as half done, and every row weighs the same whatever its size. With
    // 18 rows, index 8 and 20 seconds gone, p = 8.5 / 18 ≈ 0.47 and the remaining time is 0.53 ×
    // 20 / 0.47, about 22 seconds. An estimate first appears at index 3 (3.5 / 18 ≈ 0.19), as
    // index 2 gives only 0.14.
    const double p = n == 0 ? 0.0 : std::clamp((m_currentIndex + 0.5) / n, 0.0, 1.0);
    m_elapsedValue->setText(fmt::clock(s));
    // No estimate from less than a second of measuring: it would promise the end at once.
    if (p > 0.15 && (s > 0 || p >= 1.0))
        m_remainingValue->setText(QStringLiteral("~") + fmt::clock(qint64((1.0 - p) * double(s) / p)));
    else
        m_remainingValue->setText(QStringLiteral("—"));
}

void SystemDataPage::onProgress(int index, const QString &path, qint64 bytes)
{
    // The lower bound of 80 px keeps the path readable while the label has little or no width, as
    // before its first layout.
    showPathCut(m_pathLabel, path, std::max(m_pathLabel->width(), 80));
    showScanProgress(index, bytes);
}

void SystemDataPage::onMeasured(int index, qint64 bytes, bool blocked)
{
    // The lists are empty until beginMeasuringView() has run, so a result that arrives earlier, or
    // for an unknown row, is dropped here instead of indexing out of range.
    if (index < 0 || index >= m_itemBytes.size())
        return;
    m_itemBytes[index] = bytes;
    m_itemBlocked[index] = blocked;
    // Moves on to the next row at once with nothing measured in it, so it reads "…" until its
    // first progress arrives.
    showScanProgress(index + 1, 0);
}

void SystemDataPage::rebuildResults()
{
    clearLayout(m_resultsBox);
    // Either an action or a scan counts as busy. Since a rescan leaves the old result on show,
    // this is what disables the row buttons and adds the spinner meanwhile.
    const bool busy = m_state->systemDataBusy || m_state->systemDataScanner->isRunning();
    addSummary(busy);

    const QList<SystemDataItem> &items = m_state->systemData;
    if (kHasFullDiskAccess
        && std::any_of(items.cbegin(), items.cend(), [](const SystemDataItem &item) { return item.blocked; })) {
        m_resultsBox->addSpacing(14);
        auto *note = new Note(Note::Kind::Accent, QStringLiteral("lock"),
                              QCoreApplication::translate("CleanupPage", "Some folders need Full Disk Access."));
        note->setObjectName(QStringLiteral("fullDiskAccessNote"));
        connect(note->addAction(QCoreApplication::translate("SystemDataPage", "Open System Settings")),
                &QPushButton::clicked, this, [] { platform::openFullDiskAccessSettings(); });
        m_resultsBox->addWidget(note);
    }

    // Computed over all items, not per group, so the size texts and buttons of both cards line up.
    const int width = columnWidth(items);
    QList<SystemDataItem> reclaimable;
    QList<SystemDataItem> managed;
    for (const SystemDataItem &item : items)
        (item.reclaimable ? reclaimable : managed).append(item);
    addGroup(QCoreApplication::translate("SystemDataPage", "You can reclaim"), reclaimable, width, busy);
#ifdef Q_OS_MACOS
    const QString managedTitle = QCoreApplication::translate("SystemDataPage", "Managed by macOS");
#else
    const QString managedTitle = QCoreApplication::translate("SystemDataPage", "Managed by the system");
#endif
    addGroup(managedTitle, managed, width, busy);
    // The buttons are new after each rebuild, so the keyboard order has to be set again to follow
    // what is on screen.
    orderTabsByLayout(this);
}

void SystemDataPage::addSummary(bool busy)
{
    const QList<SystemDataItem> &items = m_state->systemData;
    qint64 total = 0;
    qint64 reclaim = 0;
    for (const SystemDataItem &item : items) {
        total += item.bytes;
        if (item.reclaimable)
            reclaim += item.bytes;
    }

    auto *card = new Card;
    card->setObjectName(QStringLiteral("summaryCard"));
    card->setToolTip(QCoreApplication::translate(
        "SystemDataPage",
        "<b>Why Storage settings shows a bigger number</b><br>macOS works out System Data as whatever is left on "
        "the disk after Apps, Documents, Photos and its other categories. That remainder also includes things no "
        "app can measure: the Spotlight index, APFS snapshots, purgeable space and root-only system files. Without "
        "Full Disk Access, Dustvane also can't see protected folders, so its total is lower than what macOS "
        "reports."));
    QVBoxLayout *column = vbox(12, QMargins(20, 18, 20, 20));
    card->setLayout(column);

    QHBoxLayout *top = hbox(10);
    QLabel *totalLabel = label(fmt::bytes(total), "value");
    totalLabel->setObjectName(QStringLiteral("totalValue"));
    top->addWidget(totalLabel);
    // The text colour is written into the label's HTML, so a theme change reaches it only through
    // a rebuild.
    QLabel *sub = label(QCoreApplication::translate(
                            "SystemDataPage", "measured in System Data · <b style='color:%1'>%2</b> you can act on")
                            .arg(Theme::get()->text.name(), fmt::bytes(reclaim)),
                        "sub");
    sub->setObjectName(QStringLiteral("reclaimText"));
    sub->setWordWrap(true);
    // The small minimum lets the wrapped text give way in a narrow window instead of holding the
    // whole card wide.
    sub->setMinimumWidth(10);
    top->addWidget(sub, 1, Qt::AlignBottom);
    if (busy) {
        top->addWidget(new Spinner(14));
        QLabel *working = label(m_state->systemDataBusy ? QCoreApplication::translate("SystemDataPage", "Working…")
                                                        : QCoreApplication::translate("SystemDataPage", "Updating…"),
                                "caption");
        working->setObjectName(QStringLiteral("busyLabel"));
        top->addWidget(working);
    }
    column->addLayout(top);

    QList<SystemDataItem> sorted = items;
    // The bar and the legend share this one order, so the legend's entries are the bar's first
    // segments.
    sortLargestFirst(sorted);
    QList<StackBar::Segment> segments;
    for (const SystemDataItem &item : sorted) {
        if (item.bytes >= 1)
            segments.append(
                {item.bytes, item.color, false, QStringLiteral("%1 · %2").arg(item.title, fmt::bytes(item.bytes))});
    }
    auto *bar = new StackBar(22);
    // A total of 0 is passed as 1, so the bar never gets an empty whole to divide among its
    // segments.
    bar->setSegments(segments, std::max<qint64>(total, 1));
    column->addWidget(bar);

    auto *legend = new Legend;
    // The list is in descending order, so the first entry below one byte ends the legend: all
    // after it are empty too. The index is checked before the entry is read, which also covers an
    // empty list.
    for (int i = 0; i < std::min<int>(3, int(sorted.size())) && sorted[i].bytes >= 1; ++i)
        legend->addEntry(sorted[i].color, sorted[i].title, fmt::bytes(sorted[i].bytes));
    column->addWidget(legend);

    m_resultsBox->addWidget(card);
}

void SystemDataPage::addGroup(const QString &title, QList<SystemDataItem> items, int columnWidth, bool busy)
{
    // `items` is a copy, so filtering and sorting it leaves the caller's list as it was. Filtering
    // comes first, so a group with nothing to list gets no heading either.
    items.removeIf([](const SystemDataItem &item) { return !listed(item); });
    if (items.isEmpty())
        return;
    sortLargestFirst(items);

    QLabel *heading = label(title, "h3");
    heading->setContentsMargins(0, 26, 0, 10);
    m_resultsBox->addWidget(heading);
    auto *card = new Card;
    QVBoxLayout *rows = vbox();
    card->setLayout(rows);
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            rows->addWidget(new Divider);
        rows->addWidget(buildRow(items[i], columnWidth, busy));
    }
    m_resultsBox->addWidget(card);
}

QWidget *SystemDataPage::buildRow(const SystemDataItem &item, int columnWidth, bool busy)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("row:") + item.id);
    QHBoxLayout *line = hbox(16, QMargins(18, 14, 18, 14));
    row->setLayout(line);
    line->addWidget(new IconTile(item.icon, item.color, 28), 0, Qt::AlignVCenter);

    QVBoxLayout *text = vbox(2);
    QLabel *title = label(item.title, "strong");
    title->setWordWrap(true);
    title->setToolTip(item.description);
    text->addWidget(title);
    // The snapshots row already shows its detail in the size column, so it is left out here.
    if (!item.detail.isEmpty() && item.id != kSnapshots) {
        // The hidden row's detail names folders of the home folder: shown literally.
        const QString detail = item.id == QLatin1String("hidden")
            ? QCoreApplication::translate("SystemDataPage", "Largest: %1")
                  .arg(fmt::displayNames(item.detail.split(QStringLiteral(", "))))
            : item.detail;
        QLabel *detailLabel = plainLabel(detail, "micro");
        detailLabel->setObjectName(QStringLiteral("detail"));
        detailLabel->setWordWrap(true);
        text->addWidget(detailLabel);
    }
    line->addLayout(text, 1);

    auto *side = new QWidget;
    side->setFixedWidth(columnWidth);
    QVBoxLayout *sideColumn = vbox(8);
    side->setLayout(sideColumn);
    QLabel *size = label(sizeText(item), item.blocked && item.bytes == 0 ? "warn" : "num");
    // The size text of the snapshots row is the item's detail, so it is shown literally and never
    // read as markup.
    size->setTextFormat(Qt::PlainText);
    size->setObjectName(QStringLiteral("size"));
    size->setWordWrap(true);
    size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sideColumn->addWidget(size);
    if (!item.actionLabel().isEmpty()) {
        auto *action = new Button(item.actionLabel());
        action->setObjectName(QStringLiteral("action"));
        action->setFixedWidth(columnWidth);
        // Only the snapshots action also needs a count of at least 1; other actions stay available
        // on a row without bytes.
        action->setEnabled(!busy && (item.id != kSnapshots || item.count >= 1));
        // The item is captured by value because the list that `item` refers to is gone once
        // addGroup() returns, long before a click.
        connect(action, &QPushButton::clicked, this, [this, item] { runAction(item); });
        sideColumn->addWidget(action);
    }
    line->addWidget(side, 0, Qt::AlignVCenter);
    return row;
}

void SystemDataPage::runAction(const SystemDataItem &item)
{
    // Tested before destructive(), so this action always goes to the Cleanup page without a
    // confirmation.
    if (item.action == SystemDataItem::CleanInCleanup) {
        emit openCleanup();
    } else if (item.destructive()) {
        // The question mark goes through the translation: languages set it apart or on both sides.
        emit confirmAction(QCoreApplication::translate("SystemDataPage", "%1?").arg(item.actionLabel()),
                           confirmationText(item), item.actionLabel(), item.id);
    } else {
        m_state->runSystemDataAction(item.id);
    }
}

void SystemDataPage::refreshLook()
{
    m_introTile->set(QStringLiteral("drive"), Theme::get()->accent);
    // The result takes its colours and fonts while being built, so the visible one is built again.
    // In the other views this can wait, as showResults() builds it from the theme of that moment.
    if (currentView() == ResultsView)
        rebuildResults();
}

} // namespace ui
