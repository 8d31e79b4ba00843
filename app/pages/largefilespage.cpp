/*
 * Builds the page that looks for large files and shows them as a filtered table and a treemap,
 * with a footer that acts on the ticked ones. Signals from the state object drive it: progress
 * fills the scan view, and a change of the file list runs syncState. For the results, applyFilter
 * picks from the state's list, hands the rows to the model and the tiles to the treemap, and ends
 * in refreshFooter. Ticks live only in the model's `checked` set; the table and the treemap both
 * change it through toggle, and refreshFooter carries it back to the tiles, the totals and the
 * buttons.
 */
#include "app/pages/largefilespage.h"

#include "app/pages/largefilesdelegate.h"
#include "app/pages/largefilesmodel.h"
#include "app/pages/pagehelpers.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/platform.h"
#include "core/settings.h"
#include "ui/accessible.h"
#include "ui/charts.h"
#include "ui/icons.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/treemap.h"
#include "ui/widgets.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTableView>

#include <algorithm>

namespace ui {

namespace {

// The scan view and the results view both take their left and right margins from here, so their
// contents line up.
int sideMargin()
{
    return Theme::get()->macLook ? 28 : 32;
}

// The size from which the finder takes a file, as the setting gives it.
qint64 thresholdBytes()
{
    // The widening to qint64 comes before the multiplications, so the product is worked out in 64
    // bits. With a setting of 3000 and a unit of 1000 it is 3,000,000,000, more than a 32-bit int
    // holds.
    return qint64(AppSettings::instance()->largeFileMB()) * fmt::unit() * fmt::unit();
}

// The colour of the n-th tile (from 0) of one kind in the treemap: neighbours of a kind differ a little in hue and
// brightness, reds, oranges and yellows shifting less than the other hues; a washed-out colour stays as it is.
QColor tileColor(const QColor &base, int n)
{
    // The hue step repeats after 8 tiles and the brightness step after 3, so the pair repeats only
    // after 24 tiles of a kind.
    const int s = base.hsvSaturation();
    // This also catches pure greys, whose hsvHue() is -1 and would spoil the arithmetic below.
    if (s < 41)
        return base;
    static const int jitters[8] = {0, 16, -12, 30, -24, 8, -20, 24};
    const int jitter = jitters[n % 8];
    const int h = base.hsvHue();
    // The division drops the fraction: a jitter of 16 becomes 5 for a red, and -20 becomes -6.
    const int shift = (h >= 70 && h <= 300) ? jitter : jitter / 3;
    // Adding 360 keeps the left side of % from going negative. Hue 5 with a shift of -8 gives 357;
    // without it the result would be -3, which is no valid hue.
    const int hue = (h + shift + 360) % 360;
    // Tiles get darker by 22, 30 and 38 in turn. A base value of 200 gives 170 for n = 4, and the
    // clamp stops a dark base at 0.
    const int value = std::clamp(base.value() - 22 - 8 * (n % 3), 0, 255);
    // Capping at 235 before adding 20 keeps the saturation within 255: 100 becomes 120, and 250
    // becomes 255.
    return QColor::fromHsv(hue, std::min(s, 235) + 20, value, 255);
}

} // namespace

LargeFilesPage::LargeFilesPage(AppState *state, QWidget *parent)
    : MeasuringPage(parent)
    , m_state(state)
{
    // Has to exist before buildResults runs, which gives it to the table and to the delegate.
    m_model = new LargeFilesModel(this);

    m_header = new PageHeader(QCoreApplication::translate("LargeFilesPage", "Space Map"));
    m_rescanButton = new Button(QCoreApplication::translate("LargeFilesPage", "Rescan"), nullptr,
                                QStringLiteral("refresh"));
    m_header->addAction(m_rescanButton);
    QWidget *intro = buildIntro();
    QWidget *scan = buildScan();
    // buildScan must have run by now because it fills m_radar. C++ leaves the order in which
    // arguments are evaluated open, so calling it inside this list could pass the pointer before
    // it is set.
    setViews(m_header, intro, scan, buildResults(), m_radar);

    connect(m_rescanButton, &QPushButton::clicked, m_state, &AppState::startLargeScan);
    connect(m_findButton, &QPushButton::clicked, m_state, &AppState::startLargeScan);
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_model->toggle(index.data(LargeFilesModel::FileRole).value<LargeFile>().path);
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        revealPath(index.data(LargeFilesModel::FileRole).value<LargeFile>().path);
    });
    // The treemap goes straight to the model, so a tile and its row can't disagree: the model
    // emits selectionChanged, and refreshFooter sends the ticks back to the treemap.
    connect(m_treemap, &Treemap::toggled, m_model, &LargeFilesModel::toggle);
    connect(m_model, &LargeFilesModel::selectionChanged, this, &LargeFilesPage::refreshFooter);
    connect(m_filter, &Segmented::currentChanged, this, &LargeFilesPage::applyFilter);
    connect(m_search, &QLineEdit::textChanged, this, &LargeFilesPage::applyFilter);
    // The month limit comes from the settings, so a change there can alter which files count as
    // unused, the filter's label and the look of the ages.
    connect(AppSettings::instance(), &AppSettings::changed, this, &LargeFilesPage::applyFilter);
    connect(m_revealButton, &QPushButton::clicked, this, &LargeFilesPage::reveal);
    connect(m_trashButton, &QPushButton::clicked, this, &LargeFilesPage::moveToTrash);
    connect(m_state, &AppState::largeFilesChanged, this, &LargeFilesPage::syncState);
    connect(m_state, &AppState::largeProgress, this, &LargeFilesPage::onProgress);
    connect(Theme::get(), &Theme::changed, this, &LargeFilesPage::refreshLook);

    // Both calls use widgets from all the views, so they stay behind the build calls.
    refreshLook();
    syncState();
}

QWidget *LargeFilesPage::buildIntro()
{
    m_findButton = new Button(QCoreApplication::translate("LargeFilesPage", "Find large files"), "primary",
                              QStringLiteral("search"), "lg");
    const QString blurb =
        QCoreApplication::translate("LargeFilesPage", "Big files in your home folder. You decide what goes.");
    // introView also hands back the tile through m_introTile, which refreshLook needs to colour it
    // anew when the theme changes.
    return introView(QStringLiteral("layers"),
                     QCoreApplication::translate("LargeFilesPage", "Find what's taking up space"), blurb,
                     m_findButton, &m_introTile);
}

QWidget *LargeFilesPage::buildScan()
{
    auto *view = new QWidget;
    const int m = sideMargin();
    QHBoxLayout *row = hbox(18, QMargins(m, 0, m, 28));
    view->setLayout(row);

    // The card fills the radar, path and figure pointers given here; beginMeasuringView,
    // onProgress and clockTicked write to them later.
    row->addWidget(scanRadarCard(&m_radar, &m_pathLabel, "pathLabel",
                                 {{QCoreApplication::translate("CleanupPage", "Items checked"), &m_itemsValue,
                                   "itemsValue"},
                                  {QCoreApplication::translate("LargeFilesPage", "Large files"), &m_foundValue,
                                   "foundValue"},
                                  {QCoreApplication::translate("CleanupPage", "Elapsed"), &m_elapsedValue,
                                   "elapsedValue"}}),
                   0);

    QVBoxLayout *largestColumn = nullptr;
    Card *largestCard =
        scanListCard(QCoreApplication::translate("LargeFilesPage", "Largest so far"), &largestColumn);
    // The rows have a layout of their own so that showLargest can clear them without touching the
    // "looking" label and the stretch below.
    m_largestList = vbox(2);
    largestColumn->addLayout(m_largestList);
    m_lookingLabel = label(QCoreApplication::translate("LargeFilesPage", "Looking for large files…"), "sub");
    m_lookingLabel->setObjectName(QStringLiteral("lookingLabel"));
    m_lookingLabel->setContentsMargins(12, 8, 12, 8);
    largestColumn->addWidget(m_lookingLabel);
    largestColumn->addStretch();
    row->addWidget(largestCard, 1);
    return view;
}

QWidget *LargeFilesPage::buildResults()
{
    auto *view = new QWidget;
    // The footer goes into this outer layout and the rest into `inner`, so the side margins apply
    // to the content while the footer keeps the full width.
    QVBoxLayout *outer = vbox();
    view->setLayout(outer);
    auto *inner = new QWidget;
    const int m = sideMargin();
    QVBoxLayout *column = vbox(14, QMargins(m, 0, m, 0));
    inner->setLayout(column);
    outer->addWidget(inner, 1);

    QHBoxLayout *filters = hbox(10);
    m_filter = new Segmented({QCoreApplication::translate("LargeFilesPage", "All"),
                              QCoreApplication::translate("LargeFilesPage", "Unused"),
                              QCoreApplication::translate("LargeFilesPage", "Downloads")});
    filters->addWidget(m_filter);
    filters->addStretch();
    m_search = new QLineEdit;
    m_search->setPlaceholderText(QCoreApplication::translate("LargeFilesPage", "Search files"));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setClearButtonEnabled(true);
    // Qt's clear button comes without a text: a screen reader would find a button without a name.
    for (QAction *clear : m_search->findChildren<QAction *>()) {
        if (clear->text().isEmpty())
            clear->setText(QCoreApplication::translate("LargeFilesPage", "Clear search"));
    }
    m_search->setFixedWidth(240);
    filters->addWidget(m_search);
    column->addLayout(filters);

    m_treemapCard = new Card;
    m_treemapCard->setObjectName(QStringLiteral("treemapCard"));
    QVBoxLayout *mapBox = vbox(0, QMargins(6, 6, 6, 6));
    m_treemapCard->setLayout(mapBox);
    m_treemap = new Treemap;
    mapBox->addWidget(m_treemap);
    column->addWidget(m_treemapCard, 0);

    auto *tableCard = new Card;
    QVBoxLayout *tableBox = vbox(0, QMargins(10, 8, 10, 4));
    tableCard->setLayout(tableBox);
    m_table = new QTableView;
    // The model is set before the connection below, so on a reset the view's own handler runs
    // first and the layout then works on the new rows. The selection model and the column settings
    // further down need it too.
    m_table->setModel(m_model);
    // Laid out at once after a reset, the table paints its new rows once; left to the view's own delayed layout, it
    // paints them a second time when that comes.
    connect(m_model, &QAbstractItemModel::modelReset, m_table, &QTableView::doItemsLayout);
    auto *delegate = new LargeFileDelegate(m_model, m_table);
    m_table->setItemDelegate(delegate);
    // Mouse events of an item view arrive at its viewport, not at the table, so the delegate has
    // to listen there.
    m_table->viewport()->installEventFilter(delegate);
    // Scrolling moves the rows under a pointer that stands still, without any mouse event, so the
    // hovered row is worked out again here.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, delegate, &LargeFileDelegate::updateHover);
    m_table->setShowGrid(false);
    // Ticks replace Qt's selection altogether. The current index still moves, and the keyboard
    // works with that.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab reaches the table (a click leaves the focus where it is), the keyboard moves along the rows (the current
    // row is marked while the keyboard has the table) and Space or Return ticks the current file, as a click does.
    m_table->setFocusPolicy(Qt::TabFocus);
    // With this off, Tab leaves the table instead of stepping from cell to cell.
    m_table->setTabKeyNavigation(false);
    m_table->installEventFilter(this);
    // The mark covers a row, while the current index is a single cell, so the whole viewport is
    // repainted. setModel creates the selection model; setting another model later would leave
    // this connection on the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, m_table->viewport(),
            qOverload<>(&QWidget::update));
    m_table->setMouseTracking(true);
    // From here on a change of the header's sort indicator calls the model's sort(); headerKey
    // relies on it. Qt also sorts once right away.
    m_table->setSortingEnabled(true);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(54);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(LargeFilesModel::NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(LargeFilesModel::CheckColumn, QHeaderView::Fixed);
    header->resizeSection(LargeFilesModel::CheckColumn, 40);
    // The column stays in the model, so the column numbers don't shift, but headerKey must leave
    // it out of its list.
    m_table->setColumnHidden(LargeFilesModel::KindColumn, true);
    header->resizeSection(LargeFilesModel::OpenedColumn, 140);
    header->resizeSection(LargeFilesModel::SizeColumn, 100);
    header->setHighlightSections(false);
    // Has to follow setSortingEnabled, which switches the indicator on. The model already puts an
    // arrow into the title of the sorted column.
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(32);
    // Tab reaches the header, whose columns sort from the keyboard as they do from a click.
    header->setFocusPolicy(Qt::TabFocus);
    header->installEventFilter(this);
    tableBox->addWidget(m_table);
    // A child of the viewport, it floats over the empty table and belongs to no layout;
    // eventFilter gives it its place.
    m_emptyLabel = plainLabel(QString(), "sub", m_table->viewport());
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->hide();
    // Installed only once m_emptyLabel exists, because the filter uses it on every resize of the
    // viewport.
    m_table->viewport()->installEventFilter(this);
    column->addWidget(tableCard, 1);

    auto *footer = new FooterBar;
    m_busySpinner = new Spinner(16);
    m_busySpinner->hide();
    footer->row->addWidget(m_busySpinner, 0, Qt::AlignVCenter);
    m_footerText = label(QString(), "sub");
    m_footerText->setObjectName(QStringLiteral("footerText"));
    m_footerText->setTextFormat(Qt::RichText);
    // In a narrow window (a long language at the minimum size) the figures take a second line and the buttons keep
    // their whole texts.
    m_footerText->setWordWrap(true);
    footer->row->addWidget(m_footerText, 1);
    const QString showIn = QCoreApplication::translate("LargeFilesPage", "Show in %1");
    m_revealButton = new Button(showIn.arg(platform::fileManagerName()), nullptr, QStringLiteral("folder"));
    footer->row->addWidget(m_revealButton);
    m_trashButton = new Button(QCoreApplication::translate("LargeFilesPage", "Move to Trash"), "primary");
    footer->row->addWidget(m_trashButton);
    outer->addWidget(footer, 0);
    return view;
}

// Runs once from the constructor and again on each theme change, for the parts that have theme
// colours baked in.
void LargeFilesPage::refreshLook()
{
    const Theme *t = Theme::get();
    m_introTile->set(QStringLiteral("layers"), t->accent);
    // The old magnifier carries the former colour. Without the removal every theme change would
    // add one more icon to the field. The loop runs over a copy, since removeAction changes the
    // widget's own list.
    const QList<QAction *> actions = m_search->actions();
    for (QAction *action : actions)
        m_search->removeAction(action);
    QAction *icon = m_search->addAction(icons::icon(QStringLiteral("search"), t->text3, 14), QLineEdit::LeadingPosition);
    // The magnifier stands for the field; a screen reader finds it as a button, so it carries the field's name.
    icon->setText(m_search->placeholderText());
    // The footer's rich text contains the theme's text colour, so it has to be written again.
    refreshFooter();
}

// Serves three objects: the viewport for the label's place, the header and the table for the
// keyboard. Only keys handled here return true; everything else goes on to Qt, which keeps the
// arrow keys working in the table.
bool LargeFilesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        m_emptyLabel->setGeometry(m_table->viewport()->rect().adjusted(24, 24, -24, -24));
    if (watched == m_table->horizontalHeader()) {
        if (event->type() == QEvent::KeyPress && headerKey(static_cast<QKeyEvent *>(event)))
            return true;
        // The outline is drawn at fixed coordinates, so a new header width needs it placed again.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::Resize)
            showHeaderColumn();
    }
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tick = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (tick && key->modifiers() == Qt::NoModifier) {
            // Holding the key down ticks once: repeats skip the toggle but are still swallowed by
            // the return below.
            if (const QModelIndex current = m_table->currentIndex(); current.isValid() && !key->isAutoRepeat())
                m_model->toggle(current.data(LargeFilesModel::FileRole).value<LargeFile>().path);
            return true;
        }
    }
    if (watched == m_table && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The table comes in at its first row; the marked row shows or goes with the focus.
        if (event->type() == QEvent::FocusIn && !m_table->currentIndex().isValid() && m_model->rowCount() > 0)
            m_table->setCurrentIndex(m_model->index(0, LargeFilesModel::NameColumn));
        m_table->viewport()->update();
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true for the keys it uses up. Left and Right only move the marked column; Space, Return
// and Enter sort by it.
bool LargeFilesPage::headerKey(QKeyEvent *event)
{
    QHeaderView *header = m_table->horizontalHeader();
    const QList<int> sortable = {LargeFilesModel::NameColumn, LargeFilesModel::OpenedColumn,
                                 LargeFilesModel::SizeColumn};
    // When no column is marked yet, indexOf gives -1 and the maximum turns it into 0, the name
    // column.
    const int at = std::max<int>(0, int(sortable.indexOf(m_headerColumn)));
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The ends don't wrap. From the name column Right goes to the opened column and Left stays
        // put.
        m_headerColumn = sortable.at(std::clamp(at + (event->key() == Qt::Key_Left ? -1 : 1), 0,
                                                int(sortable.size()) - 1));
        showHeaderColumn();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (event->isAutoRepeat())
            return true;
        // As a click: the sorted column turns its order round, another one starts with the largest first.
        const int column = sortable.at(at);
        const Qt::SortOrder order = header->sortIndicatorSection() == column
            ? (header->sortIndicatorOrder() == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder)
            : Qt::DescendingOrder;
        // No direct call to the model is needed: the indicator's change signal makes the table
        // sort, just as after a click.
        header->setSortIndicator(column, order);
        return true;
    }
    default:
        return false;
    }
}

void LargeFilesPage::showHeaderColumn()
{
    QHeaderView *header = m_table->horizontalHeader();
    if (m_headerColumn < 0)
        m_headerColumn = LargeFilesModel::NameColumn;
    // The position is relative to the header's viewport, so it takes scrolling into account. A
    // section 100 wide in the header of height 32 gets an outline of 92 by 26.
    const QRectF section(header->sectionViewportPosition(m_headerColumn), 0, header->sectionSize(m_headerColumn),
                         header->height());
    setFocusShape(header, section.adjusted(4, 3, -4, -3), 6);
}

bool LargeFilesPage::measured() const
{
    return m_state->largeScanned;
}

bool LargeFilesPage::measuring() const
{
    return m_state->largeFinder->isRunning();
}

void LargeFilesPage::startMeasuring()
{
    // The same call as behind the two buttons, so a scan starts in one way only.
    m_state->startLargeScan();
}

// Runs at construction and whenever the state reports a change of its large files, which makes it
// the place where the buttons follow the busy flag.
void LargeFilesPage::syncState()
{
    m_header->setSubtitle(QString());
    m_header->setEyebrow(
        QCoreApplication::translate("LargeFilesPage", "Home folder · over %1").arg(fmt::bytes(thresholdBytes())));
    // A walk can't start while files are being moved.
    const bool busy = m_state->largeTrashBusy;
    m_rescanButton->setEnabled(!busy);
    m_findButton->setEnabled(!busy);
    sync();
}

void LargeFilesPage::beginMeasuringView()
{
    m_radar->setText(fmt::bytes(0), QCoreApplication::translate("CleanupPage", "found"));
    m_itemsValue->setText(QStringLiteral("—"));
    m_foundValue->setText(QStringLiteral("0"));
    m_elapsedValue->setText(fmt::clock(0));
    m_pathLabel->clear();
    // Clears the rows of an earlier scan and so brings the "looking" label back.
    showLargest({});
}

void LargeFilesPage::showResults()
{
    applyFilter();
}

void LargeFilesPage::clockTicked()
{
    m_elapsedValue->setText(fmt::clock(elapsedSeconds()));
}

void LargeFilesPage::onProgress(qlonglong checked, const QString &dir, int found, qlonglong foundBytes,
                                const QList<LargeFile> &largest)
{
    m_radar->setText(fmt::bytes(foundBytes), QCoreApplication::translate("CleanupPage", "found"));
    m_itemsValue->setText(fmt::count(checked));
    m_foundValue->setText(fmt::count(found));
    // The cut width never drops below 80, even where the label is narrower: a width of 50 still
    // gives 80.
    showPathCut(m_pathLabel, dir, std::max(80, m_pathLabel->width()));
    showLargest(largest);
}

void LargeFilesPage::showLargest(const QList<LargeFile> &list)
{
    QStringList paths;
    paths.reserve(list.size());
    for (const LargeFile &file : list)
        paths.append(file.path);
    // Progress may bring the same list again and again; rebuilding the rows each time would be
    // wasted work. Only the paths and their order are compared.
    if (paths == m_shownLargest)
        return;
    m_shownLargest = paths;
    clearLayout(m_largestList);
    for (const LargeFile &file : list) {
        auto *rowWidget = new QWidget;
        QHBoxLayout *row = hbox(14, QMargins(12, 8, 14, 8));
        rowWidget->setLayout(row);
        const KindStyle style = kindStyle(file.kind);
        row->addWidget(new IconTile(style.icon, style.color, 30));
        QVBoxLayout *text = vbox(1);
        auto *name = new ElidedLabel(fmt::displayName(file.name));
        styleText(name, 0, 500);
        auto *folder = new ElidedLabel(fmt::displayPath(fmt::shortPath(file.folder)), "mono");
        styleText(folder, 10);
        text->addWidget(name);
        text->addWidget(folder);
        row->addLayout(text, 1);
        QLabel *size = label(fmt::bytes(file.size), "num");
        size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(size);
        m_largestList->addWidget(rowWidget);
    }
    m_lookingLabel->setVisible(list.isEmpty());
}

// Runs for every change of filter, search text or settings and when results are shown. It always
// starts from the state's full list, so loosening a filter brings files back, and they return with
// their ticks because the model keeps `checked`.
void LargeFilesPage::applyFilter()
{
    const int months = AppSettings::instance()->oldMonths();
    const QString unused = QCoreApplication::translate("LargeFilesPage", "Unused %n+ month(s)", nullptr, months);
    if (m_filter->itemText(UnusedFilter) != unused)
        m_filter->setItemText(UnusedFilter, unused);
    // The rows may stay as they are, and then the model repaints nothing: the ages' look changes here.
    if (m_model->oldMonths != months) {
        // Set before setFiles below, so rows painted after a reset already use the new limit.
        m_model->oldMonths = months;
        m_table->viewport()->update();
    }
    const QString term = m_search->text().trimmed();
    // QDir::homePath() has forward slashes on every platform; the comparison with file.folder
    // below is plain text, so the separators must be the native ones.
    const QString downloads = QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Downloads"));
    const int filter = m_filter->current();

    // Many files share a folder: each folder's searched text is worked out once.
    QHash<QString, QString> searched;
    const auto folderHolds = [&searched, &term](const QString &folder) {
        auto it = searched.find(folder);
        if (it == searched.end())
            it = searched.insert(folder, searchedFolder(folder));
        return it->contains(term, Qt::CaseInsensitive);
    };
    QList<LargeFile> kept;
    for (const LargeFile &file : std::as_const(m_state->largeFiles)) {
        // The limit itself counts as unused: with 6 months a file at 5 is left out and one at 6 is
        // kept.
        if (filter == UnusedFilter && fmt::monthsSince(file.lastOpened) < months)
            continue;
        if (filter == DownloadsFilter && !file.folder.startsWith(downloads, Qt::CaseInsensitive))
            continue;
        // An empty term lets every file through. The folder is looked at only when the name
        // doesn't match, so "old" also finds a file whose folder shows as "Downloads/Old".
        if (!term.isEmpty() && !file.name.contains(term, Qt::CaseInsensitive) && !folderHolds(file.folder))
            continue;
        kept.append(file);
    }
    // The model sorts its own rows and leaves `kept` as it is. The tiles below follow the state's
    // order, so sorting the table doesn't change their colours.
    m_model->setFiles(kept);

    QList<Treemap::Item> tiles;
    tiles.reserve(kept.size());
    QHash<QString, int> perKind;
    for (const LargeFile &file : std::as_const(kept)) {
        // A kind not met before starts at 0, so its first tile gets n = 0, the next one 1, and so
        // on for each kind separately.
        const int n = perKind[file.kind]++;
        const QColor color = tileColor(kindStyle(file.kind).color, n);
        tiles.append({file.path, fmt::displayName(file.name), fmt::bytes(file.size), file.size, color});
    }
    m_treemap->setItems(tiles);
    m_treemapCard->setVisible(!kept.isEmpty());
    if (kept.isEmpty()) {
        // Tells an empty scan result from files that exist but are hidden by the filter or the
        // search.
        m_emptyLabel->setText(
            m_state->largeFiles.isEmpty()
                ? QCoreApplication::translate("LargeFilesPage", "No files over %1 in your home folder.")
                      .arg(fmt::bytes(thresholdBytes()))
                : QCoreApplication::translate("LargeFilesPage", "No files match."));
    }
    m_emptyLabel->setVisible(kept.isEmpty());
    // Called directly because setFiles doesn't emit selectionChanged, and the new tiles, the
    // totals and the buttons need the current ticks.
    refreshFooter();
}

// Ticked files that the filter hides are left out, so reveal and moveToTrash act only on rows in
// the table. The paths come in display order.
QStringList LargeFilesPage::visibleTicked() const
{
    QStringList paths;
    for (const LargeFile &file : std::as_const(m_model->files)) {
        if (m_model->checked.contains(file.path))
            paths.append(file.path);
    }
    return paths;
}

// Works everything out from the rows now in the model. With rows of 3, 2 and 1 GB and the second
// one ticked, it shows 2 GB selected of 6 GB and 3 files.
void LargeFilesPage::refreshFooter()
{
    qint64 total = 0;
    qint64 selected = 0;
    QSet<QString> shown;
    for (const LargeFile &file : std::as_const(m_model->files)) {
        total += file.size;
        if (m_model->checked.contains(file.path)) {
            selected += file.size;
            shown.insert(file.path);
        }
    }
    m_treemap->setSelected(shown);

    const Theme *t = Theme::get();
    const bool busy = m_state->largeTrashBusy;
    m_busySpinner->setVisible(busy);
    if (busy) {
        // The label is set to rich text, so a plain translation has to be escaped first.
        m_footerText->setText(
            QCoreApplication::translate("LargeFilesPage", "Moving files to the Trash…").toHtmlEscaped());
    } else {
        const QString style = t->text.name() + QStringLiteral("; font-family:'%1'; font-size:15px")
                                                   .arg(t->mono(13, 400).family());
        // %n counts all rows shown, not the ticked ones. The three values go in with one arg()
        // call, which doesn't search inserted text for further placeholders.
        m_footerText->setText(QCoreApplication::translate("LargeFilesPage",
                                                          "<b style='color:%1'>%2</b> selected of %3 · %n file(s)",
                                                          nullptr, int(m_model->files.size()))
                                  .arg(style, fmt::bytes(selected), fmt::bytes(total)));
    }
    // Showing a file stays possible while a move runs; starting another move doesn't.
    m_revealButton->setEnabled(!shown.isEmpty());
    m_trashButton->setEnabled(!shown.isEmpty() && !busy);
}

void LargeFilesPage::reveal()
{
    const QStringList paths = visibleTicked();
    // Several files may be ticked, but only the first in display order is shown.
    if (!paths.isEmpty())
        revealPath(paths.first());
}

void LargeFilesPage::revealPath(const QString &path)
{
    if (!platform::revealInFileManager(path))
        showRevealFailure(this, QDir::toNativeSeparators(path));
}

void LargeFilesPage::moveToTrash()
{
    if (m_state->largeTrashBusy)
        return;
    // The list is taken before untick, since afterwards the same call would give nothing.
    const QStringList paths = visibleTicked();
    if (paths.isEmpty())
        return;
    // The rows stay until the move ends, and must not look ticked meanwhile.
    m_model->untick(paths);
    m_state->trashLargeFiles(paths);
    // A refused move (sample results) started nothing: the files stay ticked.
    if (!m_state->largeTrashBusy) {
        // toggle flips the state, so this restores the ticks only because untick has just cleared
        // every one of these paths.
        for (const QString &path : paths)
            m_model->toggle(path);
    }
}

} // namespace ui
