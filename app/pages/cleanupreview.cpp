// The Cleanup page's review view: the header, the category list grouped by risk and the selection footer.

#include "app/pages/cleanuppage.h"

#include "app/pages/pagehelpers.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/charts.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace ui {

namespace {

// One row of the category list: highlighted while current, washed while the mouse is over it.
class CategoryRow : public ClickArea
{
public:
    // The highlight is fixed for the row's lifetime. When another category becomes current,
    // focusCategory has the list built again, so there is no setter to keep in step.
    CategoryRow(bool current, std::function<void()> onClick)
        : ClickArea(std::move(onClick))
        , m_current(current)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Theme *t = Theme::get();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The current row is tested first, so the mouse over it does not swap its outline for the
        // hover wash. Rows that are neither return below before any drawing and let the card show
        // through.
        if (m_current) {
            p.setPen(QPen(t->lineStrong, 1));
            p.setBrush(t->dark ? t->cardHover : t->surface);
        } else if (testAttribute(Qt::WA_UnderMouse)) {
            p.setPen(Qt::NoPen);
            p.setBrush(t->hover);
        } else {
            return;
        }
        p.drawRoundedRect(outlineRect(this), 10, 10);
    }

private:
    bool m_current;
};

// A thin bar of a category's share of the largest category.
class ShareBar : public QWidget
{
public:
    // The fill colour is taken once, while the track colour is read at each paint; that is why a
    // theme change needs no more than a repaint.
    ShareBar(double fraction, const QColor &color)
        : m_fraction(std::clamp(fraction, 0.0, 1.0))
        , m_color(color)
    {
        setFixedHeight(3);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::get()->track);
        p.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
        if (m_fraction <= 0)
            return;
        // The fill is at least as wide as the bar is high, so a tiny share still shows as a dot:
        // 0.001 of 200 px would be 0.2 px and is drawn as 3. A share of zero has already returned
        // with the bare track.
        const qreal w = std::max<qreal>(width() * m_fraction, 3);
        p.setBrush(m_color);
        p.drawRoundedRect(QRectF(0, 0, w, height()), 1.5, 1.5);
    }

private:
    double m_fraction;
    QColor m_color;
};

// refreshSelection and toggleSelectAll compare the number of selected categories with this count,
// so both mean the same by "all". A blocked category without bytes has a row in the list but is
// not counted.
int nonEmptyCount(const QList<CategoryResult> &results)
{
    return int(std::count_if(results.cbegin(), results.cend(), [](const CategoryResult &r) { return r.bytes > 0; }));
}

// A card of the view, filled by a scroll area (resizable, frameless, no horizontal bar) that holds `content`; the
// area is also returned through `area` when that is set.
Card *scrollCard(QWidget *content, int minimumWidth, QScrollArea **area = nullptr)
{
    auto *card = new Card;
    card->setMinimumWidth(minimumWidth);
    card->setLayout(vbox(0, QMargins(1, 1, 1, 1)));
    auto *scroll = new QScrollArea;
    // Tab goes through the rows, not through the list itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area takes ownership of `content`, whose layout must be set by now, as both calls in
    // buildReview see to: Qt does not show contents that get their layout after setWidget.
    scroll->setWidget(content);
    card->layout()->addWidget(scroll);
    if (area)
        *area = scroll;
    return card;
}

} // namespace

QString CleanupPage::needsAccessText()
{
#ifdef Q_OS_MACOS
    if (Theme::get()->macLook)
        return QCoreApplication::translate("CleanupPage", "Needs Full Disk Access");
#endif
    // Full Disk Access exists only on macOS; elsewhere what the user can't read, an administrator can.
    return QCoreApplication::translate("CleanupPage", "Needs administrator");
}

// Creates the widgets once and leaves the title, the amounts and the rows empty. refreshReview and
// refreshSelection fill them and use these members unchecked, so this has to run before either.
QWidget *CleanupPage::buildReview()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("reviewView"));
    QVBoxLayout *layout = vbox(0);
    view->setLayout(layout);

    reviewHeader = new PageHeader(QString(), QString());
    // The amount and a long language's words would otherwise push the actions out of a narrow window.
    reviewHeader->titleLabel()->setWordWrap(true);
    auto *recommended = new Button(QCoreApplication::translate("CleanupPage", "Select recommended"), "ghost");
    recommended->setObjectName(QStringLiteral("selectRecommended"));
    connect(recommended, &QPushButton::clicked, state, &AppState::selectRecommended);
    reviewHeader->addAction(recommended);
    auto *rescan = new Button(QCoreApplication::translate("CleanupPage", "Rescan"), nullptr, QStringLiteral("refresh"));
    rescan->setObjectName(QStringLiteral("rescan"));
    connect(rescan, &QPushButton::clicked, state, &AppState::startScan);
    reviewHeader->addAction(rescan);
    layout->addWidget(reviewHeader);

    const int side = Theme::get()->macLook ? 28 : 32;
    QHBoxLayout *columns = hbox(14, QMargins(side, 0, side, 0));
    layout->addLayout(columns, 1);

    auto *listContent = new QWidget;
    QVBoxLayout *listColumn = vbox(0, QMargins(8, 8, 8, 8));
    listContent->setLayout(listColumn);
    QHBoxLayout *allRow = hbox(0, QMargins(10, 6, 10, 6));
    selectAllBox = new QCheckBox(QCoreApplication::translate("CleanupPage", "Select all"));
    selectAllBox->setObjectName(QStringLiteral("selectAll"));
    selectAllBox->setTristate(true);
    // Connected to clicked, which setCheckState does not emit, so refreshSelection can set the box
    // without changing the selection. A click also moves a tristate box on by itself, from
    // unchecked to partly checked; toggleSelectAll ignores that state and asks the model.
    connect(selectAllBox, &QCheckBox::clicked, this, &CleanupPage::toggleSelectAll);
    allRow->addWidget(selectAllBox);
    listColumn->addLayout(allRow);
    // A layout of its own inside the column: rebuildCategoryList can empty it without losing the
    // "Select all" row above or the stretch below, which keeps a short list at the top.
    listLayout = vbox(2);
    listColumn->addLayout(listLayout);
    listColumn->addStretch();
    columns->addWidget(scrollCard(listContent, 280), 10);

    auto *detailContent = new QWidget;
    detailLayout = vbox(0, QMargins(22, 22, 22, 22));
    detailContent->setLayout(detailLayout);
    // The columns share the width 10 to 11 while there is room: 1050 px become 500 for the list
    // and 550 for the pane. In a narrow window the minimum widths of 280 and 340 take over.
    columns->addWidget(scrollCard(detailContent, 340, &detailScroll), 11);
    detailScroll->setObjectName(QStringLiteral("detailScroll"));

    auto *footer = new FooterBar;
    selectionLabel = label(QString(), "sub");
    selectionLabel->setObjectName(QStringLiteral("selectionLabel"));
    selectionLabel->setTextFormat(Qt::RichText);
    footer->row->addWidget(selectionLabel);
    stackBar = new StackBar(6);
    footer->row->addWidget(stackBar, 1);
    cleanButton = new Button(QString(), "primary", QString(), "lg");
    cleanButton->setObjectName(QStringLiteral("clean"));
    connect(cleanButton, &QPushButton::clicked, this, &CleanupPage::confirmRequested);
    footer->row->addWidget(cleanButton);
    layout->addWidget(footer);
    return view;
}

// The order matters: the current category is settled first because both rebuilds read it, and
// refreshSelection comes last because it writes into the pane's check boxes. Clearing shownCount
// puts the categories back to their first 15 items.
void CleanupPage::refreshReview()
{
    shownCount.clear();

    const QString amount = QStringLiteral("<span style=\"font-family:'%1'\">%2</span>")
                               .arg(Theme::get()->mono(13).family().toHtmlEscaped(),
                                    fmt::bytes(state->totalReclaimable()));
    reviewHeader->setTitle(QCoreApplication::translate("CleanupPage", "%1 can be cleaned").arg(amount));
    reviewHeader->setEyebrow(
        QCoreApplication::translate("OverviewPage", "Scanned %1").arg(ageInSentence(state->lastScan)));
    reviewHeader->setSubtitle(QString());

    // The current category is kept as long as the results still contain it, even if it has become
    // empty. Otherwise the first one with bytes takes over: with sizes of 0, 0 and 7 MB that is
    // the third. When none has bytes, the id stays empty and no category is current.
    if (!state->result(currentId)) {
        currentId.clear();
        for (const CategoryResult &r : std::as_const(state->results)) {
            if (r.bytes > 0) {
                currentId = r.def.id;
                break;
            }
        }
    }
    rebuildCategoryList();
    rebuildDetail();
    // New widgets join Qt's tab order at its end, so the order is set again once the rows and the
    // pane have been replaced.
    orderTabsByLayout(this);
    refreshSelection();
}

// The selection is left alone, so the footer needs no refresh. currentId changes before the
// rebuilds, as the rows take their highlight from it.
void CleanupPage::focusCategory(const QString &id)
{
    if (id.isEmpty() || id == currentId)
        return;
    currentId = id;
    rebuildCategoryList();
    rebuildDetail();
    orderTabsByLayout(this);
    // Another category's items start at their top.
    detailScroll->verticalScrollBar()->setValue(0);
}

void CleanupPage::rebuildCategoryList()
{
    // Has to exist before the old rows go; being a local, it is destroyed after the last new row
    // is in place.
    const FocusKeeper keep(listLayout->parentWidget());
    clearLayout(listLayout);
    // Starting at 1 keeps the division for the share bars valid when no category has bytes. The
    // maximum is taken over all risk groups, so bars can be compared across them: 4 GB and 1 GB
    // give 1.0 and 0.25.
    qint64 scale = 1;
    for (const CategoryResult &r : std::as_const(state->results))
        scale = std::max(scale, r.bytes);

    struct Group
    {
        Safety safety;
        const char *title;
    };
    // The titles are stored untranslated and translated when a heading is added, so the static
    // table does not freeze the language of its first use.
    static const Group groups[] = {
        {Safety::Safe, QT_TRANSLATE_NOOP("CleanupPage", "SAFE TO CLEAN")},
        {Safety::Review, QT_TRANSLATE_NOOP("CleanupPage", "REVIEW BEFORE CLEANING")},
        {Safety::Permanent, QT_TRANSLATE_NOOP("CleanupPage", "CANNOT BE UNDONE")},
    };
    // The results are walked once per group, which keeps the model's order within a group. The
    // title is added with the group's first row, so a group without rows leaves no heading.
    for (const Group &group : groups) {
        bool titled = false;
        for (const CategoryResult &r : std::as_const(state->results)) {
            if (r.def.safety != group.safety || (r.bytes <= 0 && !r.blocked))
                continue;
            if (!titled) {
                QLabel *title = eyebrow(QCoreApplication::translate("CleanupPage", group.title));
                title->setContentsMargins(12, 14, 12, 6);
                listLayout->addWidget(title);
                titled = true;
            }
            // Copied because the handlers below run later, when the results that `r` refers to may
            // have been replaced.
            const QString id = r.def.id;
            // Three kinds of row pass the filter above: bytes without a block, bytes in spite of
            // one, and a block with nothing found. The first two show a bar and an amount; the
            // last has the access note instead of both.
            const bool emptyAndBlocked = r.bytes == 0 && r.blocked;
            auto *row = new CategoryRow(id == currentId, [this, id] { focusCategory(id); });
            row->setObjectName(QStringLiteral("row-") + id);
            QHBoxLayout *line = hbox(12, QMargins(12, 10, 12, 10));
            row->setLayout(line);

            auto *check = new QCheckBox;
            // The handler works from the state at building time, since Qt has already advanced the
            // box when clicked arrives. Unchecked and partly checked both lead to selecting the
            // whole category, checked to deselecting it.
            const auto built = Qt::CheckState(state->selectionState(id));
            check->setTristate(true);
            check->setCheckState(built);
            check->setEnabled(r.bytes > 0);
            connect(check, &QCheckBox::clicked, this, [this, id, built] { state->setSelected(id, built != Qt::Checked); });
            check->setAccessibleName(r.def.name);
            row->setTick(check);
            line->addWidget(check);
            line->addWidget(new IconTile(r.def.icon, r.def.color, 30));

            QVBoxLayout *texts = vbox(7);
            auto *name = new ElidedLabel(r.def.name);
            styleText(name, 0, 500);
            // A long language's name takes a second line before it is cut, and then in the middle.
            name->setLineLimit(2);
            name->setElideMode(Qt::ElideMiddle);
            texts->addWidget(name);
            if (emptyAndBlocked) {
                QHBoxLayout *access = hbox(5);
                auto *note = new ElidedLabel(needsAccessText(), "warn");
                styleText(note, 12);
                note->setLineLimit(2);
                note->setElideMode(Qt::ElideMiddle);
                access->addWidget(new IconView(QStringLiteral("lock"), Tone::Warn, 13));
                access->addWidget(note, 1);
                texts->addLayout(access);
            } else {
                texts->addWidget(new ShareBar(double(r.bytes) / double(scale), r.def.color));
            }
            line->addLayout(texts, 1);

            if (!emptyAndBlocked) {
                QLabel *amount = label(fmt::bytes(r.bytes), "num");
                // The Fixed policy gives the label the width of its text but not less than 56 px,
                // so the bars beside short amounts end at the same place.
                amount->setMinimumWidth(56);
                amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
                amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                line->addWidget(amount);
            }
            listLayout->addWidget(row);
        }
    }
}

void CleanupPage::refreshSelection()
{
    if (state->phase != AppState::Results)
        return;
    const Theme *t = Theme::get();
    const qint64 selected = state->selectedBytes();
    const QList<CategoryResult> chosen = state->selectedResults();

    QList<StackBar::Segment> segments;
    for (const CategoryResult &r : chosen)
        segments.append({r.bytes, r.def.color, false, r.def.name});
    // The total is everything reclaimable, not the selected sum, so the segments are set against
    // what could be cleaned. The floor of 1 avoids a total of zero when nothing can be.
    stackBar->setSegments(segments, std::max<qint64>(state->totalReclaimable(), 1));

    cleanButton->setToolTip(AppSettings::instance()->moveToTrash()
                                ? QCoreApplication::translate("CleanupPage", "moved to the Trash")
                                : QCoreApplication::translate("CleanupPage", "deleted permanently"));

    // Inserted after "color:", so it has to begin with the colour value; the font declarations
    // follow in the same style attribute.
    const QString style = t->text.name(QColor::HexRgb)
                          + QStringLiteral("; font-family:'%1'; font-size:15px").arg(t->mono(13).family().toHtmlEscaped());
    const QString admin =
        state->selectionNeedsAdmin() ? QCoreApplication::translate("CleanupPage", " · some need admin") : QString();
    selectionLabel->setText(
        QCoreApplication::translate("CleanupPage", "<b style='color:%1'>%2</b> selected%3")
            .arg(style, fmt::bytes(selected), admin));

    cleanButton->setText(QCoreApplication::translate("CleanupPage", "Clean %1").arg(fmt::bytes(selected)));
    cleanButton->setEnabled(selected >= 1);

    {
        const QSignalBlocker block(selectAllBox);
        const int k = int(chosen.size());
        const int m = nonEmptyCount(state->results);
        // Zero is tested first, so an empty result list shows an unchecked box although 0 of 0
        // would pass for all. 2 of 5 gives partly checked, 5 of 5 checked.
        selectAllBox->setCheckState(k == 0 ? Qt::Unchecked : m > k ? Qt::PartiallyChecked : Qt::Checked);
    }

    // The rows are replaced and not just set, because their click handlers hold the selection
    // state they were built with.
    rebuildCategoryList();
    orderTabsByLayout(this);

    // Signals are blocked so that setting a box does not come back as a change by the user. A null
    // pointer stands for a box already destroyed. The paths are looked up under currentId, so the
    // entries must belong to it: after a change of currentId, rebuildDetail has to run before
    // this.
    for (const auto &[check, path] : std::as_const(itemChecks)) {
        if (!check)
            continue;
        const QSignalBlocker block(check.data());
        check->setChecked(state->isItemSelected(currentId, path));
    }
    if (categoryCheck) {
        const QSignalBlocker block(categoryCheck.data());
        categoryCheck->setCheckState(Qt::CheckState(state->selectionState(currentId)));
    }
}

void CleanupPage::toggleSelectAll()
{
    // Counts from the model decide, as the click has already moved the box. 3 of 5 passes true and
    // 5 of 5 false, so a partial selection is completed before it can be cleared.
    state->selectAll(int(state->selectedResults().size()) < nonEmptyCount(state->results));
}

} // namespace ui
