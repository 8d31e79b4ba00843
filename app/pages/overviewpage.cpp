/*
 * Builds the page's widgets once in the constructor and fills them in refresh(), which the model,
 * settings and theme signals connected there call. Whether the model holds scan results decides
 * the headline, the orb's caption, the tiles and which buttons show. The legend and the tiles are
 * torn down and rebuilt on each refresh, while the other widgets stay and get new contents. Clicks
 * go out as openCleanup, and the orb and the rescan button may start a scan just before. The small
 * widget classes at the top read the theme's colours while painting, so a repaint is enough for
 * them when the theme changes.
 */
#include "app/pages/overviewpage.h"

#include "app/pages/pagehelpers.h"
#include "core/appstate.h"
#include "core/categories.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/charts.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <functional>

namespace ui {

namespace {

// A pill around one label, with a green status dot when `dot` is set.
class Chip : public QWidget
{
public:
    Chip(QLabel *content, bool dot)
        : m_dot(dot)
        , m_content(content)
    {
        // With a dot the left margin grows from 11 to 24, which clears the halo that paintEvent()
        // draws from x = 9 to 19.
        QHBoxLayout *row = hbox(7, QMargins(dot ? 24 : 11, 0, 11, 0));
        setLayout(row);
        row->addWidget(content, 1);
        setFixedHeight(28);
        // Maximum makes the size hint the upper limit: the chip never stretches past its text, but
        // it may shrink, and an eliding label then shortens.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
    }

    // Asked again once the label is polished: its font, which the style sheet sets, changes then.
    QSize sizeHint() const override
    {
        const QMargins m = layout()->contentsMargins();
        // Measures the whole text rather than asking the label for its hint. A text 100 pixels
        // wide in a chip with a dot gives 24 + 11 + 100 + 4 = 139.
        const int text = QFontMetrics(m_content->font()).horizontalAdvance(m_content->text());
        return QSize(m.left() + m.right() + text + 4, 28);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Theme *t = Theme::get();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(t->line, 1));
        p.setBrush(t->card);
        p.drawRoundedRect(outlineRect(this), 8, 8);
        if (!m_dot)
            return;
        p.setPen(Qt::NoPen);
        QColor halo = t->ok;
        halo.setAlpha(60);
        p.setBrush(halo);
        // At the fixed height of 28 the halo spans 9 to 19 and the dot 11 to 17 in both
        // directions, so they share the centre (14, 14).
        p.drawEllipse(QRectF(9, height() / 2 - 5, 10, 10));
        p.setBrush(t->ok);
        p.drawEllipse(QRectF(11, height() / 2 - 3, 6, 6));
    }

private:
    bool m_dot;
    QLabel *m_content;
};

// Widgets side by side, left-aligned, that go on to further rows when one row is too narrow for their size hints;
// a widget alone in a row too narrow for it is squeezed there.
class WrapRow : public QWidget
{
public:
    WrapRow(int spacing, int rowSpacing)
        : m_spacing(spacing)
        , m_rows(vbox(rowSpacing))
    {
        setLayout(m_rows);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void add(QWidget *widget)
    {
        m_items.append(widget);
        // No row has the number -1, so the fit() that follows finds a difference and lays the new
        // widget out.
        m_rowOf.append(-1);
        fit();
    }

protected:
    bool event(QEvent *e) override
    {
        // A widget's hint can change (a new text) without resizing the row.
        if (e->type() == QEvent::LayoutRequest)
            fit();
        return QWidget::event(e);
    }

    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        // The row breaks depend on width(), so they are worked out again at each new size.
        fit();
    }

private:
    // Works in two passes: it gives each widget a row number from the size hints, then rebuilds
    // the line layouts only if the numbers changed. With a width of 300, a spacing of 8 and hints
    // of 150, 130 and 100, the first two take 150 + 8 + 130 = 288 and the third would need 396, so
    // the rows are 0, 0 and 1.
    void fit()
    {
        QList<int> rowOf;
        int row = 0;
        int used = 0;
        for (const QWidget *w : std::as_const(m_items)) {
            const int wanted = w->sizeHint().width();
            // The test for used > 0 lets the first widget of a row stay there however wide it is;
            // without it, a too wide first widget would skip row 0.
            if (used > 0 && used + m_spacing + wanted > width()) {
                ++row;
                used = 0;
            }
            used += (used > 0 ? m_spacing : 0) + wanted;
            rowOf.append(row);
        }
        // Rebuilding the layouts can itself cause a LayoutRequest, which leads back here through
        // event(). Returning on unchanged numbers ends that loop.
        if (rowOf == m_rowOf)
            return;
        m_rowOf = rowOf;
        for (QWidget *w : std::as_const(m_items))
            m_rows->removeWidget(w);
        // Deleting a line layout frees its items and its stretch but not the widgets, which are
        // children of this row and are placed again below.
        while (QLayoutItem *item = m_rows->takeAt(0))
            delete item;
        QHBoxLayout *line = nullptr;
        for (int i = 0; i < m_items.size(); ++i) {
            // A new line starts at the first widget and wherever the row number changes. The line
            // before it is closed with a stretch, which keeps its widgets at the left; the last
            // line gets its stretch after the loop.
            if (!line || (i > 0 && rowOf.at(i) != rowOf.at(i - 1))) {
                if (line)
                    line->addStretch();
                line = hbox(m_spacing);
                m_rows->addLayout(line);
            }
            line->addWidget(m_items.at(i));
        }
        if (line)
            line->addStretch();
    }

    int m_spacing;
    QVBoxLayout *m_rows;
    QList<QWidget *> m_items;
    QList<int> m_rowOf;
};

// The colour square of a legend entry; an empty brush draws an empty, outlined square.
class Swatch : public QWidget
{
public:
    explicit Swatch(const QBrush &brush)
        : m_brush(brush)
    {
        setFixedSize(8, 8);
        connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Theme *t = Theme::get();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A default QBrush has the style NoBrush, which is how the legend's entry for available
        // space gets the outlined square.
        if (m_brush.style() == Qt::NoBrush) {
            p.setPen(QPen(t->lineStrong, 1));
            p.setBrush(t->track);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(m_brush);
        }
        p.drawRoundedRect(outlineRect(this), 2, 2);
    }

private:
    QBrush m_brush;
};

// A card for one category; clickable (with a hover state) only when it has a callback.
class CategoryTile : public ClickArea
{
public:
    using ClickArea::ClickArea;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Theme *t = Theme::get();
        // Qt keeps the under-mouse attribute up to date, so the tile stores no hover state of its
        // own. The tiles shown before a scan have an empty callback and don't react to the
        // pointer.
        const bool hovered = clickable() && testAttribute(Qt::WA_UnderMouse);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(hovered ? t->lineStrong : t->line, 1));
        p.setBrush(hovered ? t->cardHover : t->card);
        p.drawRoundedRect(outlineRect(this), 14, 14);
    }
};

// One legend entry: the swatch and caption over the figure.
QWidget *legendItem(const QBrush &brush, const QString &caption, const QString &number)
{
    auto *item = new QWidget;
    QVBoxLayout *column = vbox(3);
    item->setLayout(column);
    QHBoxLayout *head = hbox(7);
    auto *text = new ElidedLabel(caption, "caption");
    // A long caption takes a second line rather than being cut, but a word is never broken apart; what still does not
    // fit is cut in the middle, the whole caption in the tooltip.
    text->setLineLimit(2);
    text->setElideMode(Qt::ElideMiddle);
    // Applies the style sheet's font now; the measurements below would otherwise be taken with the
    // font the label had before it was styled.
    text->ensurePolished();
    text->setMinimumWidth(widestUnbreakable(caption, text->fontMetrics()) + 1);
    // The swatch stays beside the first line.
    QVBoxLayout *swatch = vbox(0, QMargins(0, (text->fontMetrics().lineSpacing() - 8) / 2, 0, 0));
    // The margin above centres the 8-pixel square on the caption's first line: a line spacing of
    // 18 gives (18 - 8) / 2 = 5.
    swatch->addWidget(new Swatch(brush));
    swatch->addStretch();
    head->addLayout(swatch);
    head->addWidget(text, 1);
    column->addLayout(head);
    // Beside a caption on two lines, the others stay at the top and the figures in one line.
    column->addStretch();
    QLabel *figure = label(number, "num");
    styleText(figure, 15);
    column->addWidget(figure);
    return item;
}

// One stat card: a value over a caption (both returned for filling), and a trailing widget when there is one. A
// caption longer than the card's share of the row wraps, so the three cards stay equally wide.
Card *statCard(QLabel **value, QLabel **caption, QWidget *trailing)
{
    auto *card = new Card;
    QHBoxLayout *row = hbox(14, QMargins(18, 15, 18, 15));
    card->setLayout(row);
    QVBoxLayout *texts = vbox(2);
    *value = label(QString(), "value");
    *caption = label(QString(), "micro");
    styleText(*caption, 12);
    (*caption)->setWordWrap(true);
    // The card owns both labels through its layout; the caller's pointers serve only to name and
    // fill them.
    texts->addWidget(*value);
    texts->addWidget(*caption);
    row->addLayout(texts, 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    return card;
}

// Any value other than Off and Weekly reads as monthly, so a value added to the enumeration would
// show as that until it gets a case here.
QString scheduleText(AppSettings::Schedule schedule)
{
    switch (schedule) {
    case AppSettings::Schedule::Off:
        return QCoreApplication::translate("OverviewPage", "Off");
    case AppSettings::Schedule::Weekly:
        return QCoreApplication::translate("OverviewPage", "Weekly");
    default:
        return QCoreApplication::translate("OverviewPage", "Monthly");
    }
}

} // namespace

OverviewPage::OverviewPage(AppState *state, QWidget *parent)
    : QWidget(parent)
    , state(state)
{
    QVBoxLayout *page = vbox(0);
    setLayout(page);

    auto *header = new PageHeader(QCoreApplication::translate("OverviewPage", "Smart Scan"), QString());
    header->setEyebrow(QCoreApplication::translate("OverviewPage", "Overview"));
    rescanButton = new Button(QCoreApplication::translate("OverviewPage", "Rescan"), nullptr, QStringLiteral("refresh"));
    rescanButton->setObjectName(QStringLiteral("rescan"));
    header->addAction(rescanButton);
    page->addWidget(header);

    // scrollPage() sets this to the column inside the scroll area; everything below the header
    // goes there, so the header stays in place while the rest scrolls.
    QVBoxLayout *content = nullptr;
    page->addWidget(scrollPage(&content), 1);
    content->addWidget(buildHero());
    content->addSpacing(14);
    content->addWidget(buildStats());

    QHBoxLayout *titleRow = hbox(0);
    tilesTitle = label(QString(), "h3");
    tilesTitle->setObjectName(QStringLiteral("tilesTitle"));
    tilesTitle->setContentsMargins(0, 26, 0, 12);
    titleRow->addWidget(tilesTitle);
    titleRow->addStretch();
    // The box repeats the title's margins of 26 above and 12 below, so the button lines up with
    // the title's text.
    QVBoxLayout *seeAllBox = vbox(0, QMargins(0, 26, 0, 12));
    seeAllButton = new Button(QCoreApplication::translate("OverviewPage", "See all"), "link");
    seeAllButton->setObjectName(QStringLiteral("seeAll"));
    seeAllBox->addWidget(seeAllButton);
    titleRow->addLayout(seeAllBox);
    content->addLayout(titleRow);

    tileGrid = new QGridLayout;
    tileGrid->setObjectName(QStringLiteral("tileGrid"));
    tileGrid->setSpacing(10);
    tileGrid->setContentsMargins(QMargins());
    for (int column = 0; column < 4; ++column)
        tileGrid->setColumnStretch(column, 1);
    content->addLayout(tileGrid);
    content->addStretch();

    // These signals all lead to the same full refresh, so it doesn't matter in which order they
    // arrive or how many come in a row.
    connect(state, &AppState::resultsChanged, this, &OverviewPage::refresh);
    connect(state, &AppState::volumeChanged, this, &OverviewPage::refresh);
    connect(state, &AppState::phaseChanged, this, &OverviewPage::refresh);
    connect(AppSettings::instance(), &AppSettings::changed, this, &OverviewPage::refresh);
    connect(Theme::get(), &Theme::changed, this, &OverviewPage::refresh);
    // The orb exists only once buildHero() has run, so this connection must come after it.
    connect(orb, &DiskOrb::clicked, this, &OverviewPage::primaryAction);
    // Starts a scan even when there are results, unlike primaryAction(). Inside the constructor
    // the parameter hides the member of the same name, and the lambda captures only the page,
    // hence the explicit this.
    connect(rescanButton, &QPushButton::clicked, this, [this] {
        this->state->startScan();
        emit openCleanup(QString());
    });
    connect(seeAllButton, &QPushButton::clicked, this, [this] { emit openCleanup(QString()); });

    // Comes last because it writes to every widget built above, and the labels among them are
    // still empty.
    refresh();
}

// Creates the widgets of the hero card and keeps pointers to those that refresh() fills. The
// stretches above and below the text column centre it beside the orb.
QWidget *OverviewPage::buildHero()
{
    auto *card = new Card;
    card->setObjectName(QStringLiteral("hero"));
    QHBoxLayout *row = hbox(30, QMargins(22, 22, 32, 22));
    card->setLayout(row);
    orb = new DiskOrb;
    orb->setObjectName(QStringLiteral("orb"));
    row->addWidget(orb, 0, Qt::AlignVCenter);

    QVBoxLayout *text = vbox(0);
    text->addStretch();
    text->addWidget(eyebrow(QCoreApplication::translate("OverviewPage", "Disk health")));
    text->addSpacing(8);
    headline = new Headline(30);
    headline->setObjectName(QStringLiteral("headline"));
    text->addWidget(headline);
    text->addSpacing(10);
    volumeLabel = label(QString(), "sub");
    volumeLabel->setObjectName(QStringLiteral("volumeLabel"));
    // Long languages would otherwise widen the card past a narrow window.
    volumeLabel->setWordWrap(true);
    text->addWidget(volumeLabel);
    text->addSpacing(22);
    // Stays empty here; refresh() puts a single WrapRow in it and replaces that each time.
    legendRow = hbox(26);
    legendRow->setObjectName(QStringLiteral("legend"));
    text->addLayout(legendRow);
    text->addSpacing(22);
    auto *chips = new WrapRow(8, 8);
    chips->add(
        new Chip(new ElidedLabel(QCoreApplication::translate("OverviewPage", "System files protected"), "caption"), true));
    scanLabel = new ElidedLabel(QString(), "mono");
    scanLabel->setObjectName(QStringLiteral("scanLabel"));
    styleText(scanLabel, 12);
    // The chip's layout makes the chip the label's parent, and refresh() relies on that when it
    // reaches the chip through parentWidget().
    chips->add(new Chip(scanLabel, false));
    text->addWidget(chips);
    text->addStretch();
    row->addLayout(text, 1);
    return card;
}

QWidget *OverviewPage::buildStats()
{
    auto *stats = new QWidget;
    QHBoxLayout *row = hbox(14);
    stats->setLayout(row);

    QLabel *freedCaption = nullptr;
    sparkline = new Sparkline;
    // statCard() creates the two labels and sets the pointers, so their texts and names can be set
    // only after this call. Captions that never change are set here; the one for the last scan
    // depends on the model and is left to refresh().
    row->addWidget(statCard(&freedValue, &freedCaption, sparkline), 1);
    freedCaption->setText(QCoreApplication::translate("OverviewPage", "Freed this month"));
    freedValue->setObjectName(QStringLiteral("freedValue"));

    row->addWidget(statCard(&lastScanValue, &lastScanCaption, new IconView(QStringLiteral("history"), Tone::Accent, 26)),
                   1);

    QLabel *scheduleCaption = nullptr;
    row->addWidget(statCard(&scheduleValue, &scheduleCaption,
                            new IconTile(QStringLiteral("calendar"), QColor(QStringLiteral("#a855f7")), 30)),
                   1);
    scheduleCaption->setText(QCoreApplication::translate("OverviewPage", "Scheduled scan"));
    lastScanValue->setObjectName(QStringLiteral("lastScanValue"));
    lastScanCaption->setObjectName(QStringLiteral("lastScanCaption"));
    scheduleValue->setObjectName(QStringLiteral("scheduleValue"));
    return stats;
}

// Reads the figures first, then writes the hero, the stat cards and the tiles. It can run any
// number of times, because the parts it builds anew are cleared beforehand.
void OverviewPage::refresh()
{
    const qint64 total = state->volume.totalBytes;
    const qint64 available = state->volume.availableBytes;
    const qint64 purgeable = state->volume.purgeableBytes;
    const qint64 reclaimable = state->totalReclaimable();
    // The presence of results decides this, not the time of the last scan. The two are read
    // separately, so the page can show the age of a scan and still offer to start one.
    const bool scanned = !state->results.isEmpty();
    // A total of 0 gives 0.0 instead of a division by zero. With 500 GB in total and 60 GB
    // available the share is 440 / 500 = 0.88, which is above the limit of 0.85 used below.
    const double used = total >= 1 ? double(total - available) / double(total) : 0.0;

    orb->setDisk(total, total - available, reclaimable);
    orb->setCenter(fmt::bytes(available),
                   QCoreApplication::translate("OverviewPage", "free of %1").arg(fmt::bytes(total)),
                   scanned ? QCoreApplication::translate("OverviewPage", "Review")
                           : QCoreApplication::translate("OverviewPage", "Scan"));

    // Results take precedence: after a scan the headline names the reclaimable amount even when
    // the disk is almost full.
    if (scanned)
        headline->set(QCoreApplication::translate("OverviewPage", "%1 ready to clean"), fmt::bytes(reclaimable));
    else if (used > 0.85)
        headline->set(QCoreApplication::translate("OverviewPage", "Your startup disk is almost full"), QString());
    else
        headline->set(QCoreApplication::translate("OverviewPage", "Keep your disk in shape"), QString());

    QString volumeText =
        QCoreApplication::translate("Sidebar", "%1 available of %2").arg(fmt::bytes(available), fmt::bytes(total));
    // The purgeable amount appears only in this line; no other figure on the page adds or
    // subtracts it.
    if (purgeable > 0)
        volumeText += QStringLiteral(" · ")
                      + QCoreApplication::translate("OverviewPage", "%1 purgeable").arg(fmt::bytes(purgeable));
    volumeLabel->setText(volumeText);

    // Without this, each refresh would add another legend beside the old one.
    clearLayout(legendRow);
    // Where the hero is too narrow for every whole caption in one row, the legend goes on in a second.
    auto *legend = new WrapRow(26, 12);
    // The gradient runs between opposite corners of the swatch in the widget's own pixels, so its
    // end point has to follow the fixed size of Swatch.
    QLinearGradient appsBrush(0, 0, 8, 8);
    appsBrush.setColorAt(0, QColor(QStringLiteral("#6366f1")));
    appsBrush.setColorAt(1, QColor(QStringLiteral("#a855f7")));
    // Reclaimable bytes are taken out of the used space so that the entries add up to the total:
    // 500 GB with 100 available and 30 reclaimable shows 370, 30 and 100.
    legend->add(legendItem(appsBrush, QCoreApplication::translate("OverviewPage", "Apps, documents & system"),
                                    fmt::bytes(total - available - reclaimable)));
    if (reclaimable > 0)
        legend->add(legendItem(QColor(QStringLiteral("#22d3ee")),
                                        QCoreApplication::translate("OverviewPage", "Reclaimable"),
                                        fmt::bytes(reclaimable)));
    legend->add(
        legendItem(QBrush(), QCoreApplication::translate("OverviewPage", "Available"), fmt::bytes(available)));
    legendRow->addWidget(legend);

    const QString scanText = state->lastScan.isValid()
                                 ? QCoreApplication::translate("OverviewPage", "Scanned %1")
                                       .arg(ageInSentence(state->lastScan))
                                 : QCoreApplication::translate("OverviewPage", "Never scanned");
    scanLabel->setText(scanText);
    // The chip may shorten the text; its tooltip tells it whole.
    scanLabel->setToolTip(plainToolTip(scanText));
    // The chip sizes itself to its label's text.
    scanLabel->parentWidget()->updateGeometry();

    // Before there are results the orb offers the scan, so a second button for it stays hidden.
    rescanButton->setVisible(scanned);

    const QList<qint64> freed = AppSettings::instance()->freedHistory(6);
    // The last value of the history is shown as this month's. The check for an empty list is
    // needed because last() requires at least one element.
    freedValue->setText(fmt::bytes(freed.isEmpty() ? 0 : freed.last()));
    sparkline->setValues(freed);

    if (state->lastScan.isValid()) {
        lastScanValue->setText(fmt::age(state->lastScan));
        lastScanCaption->setText(QCoreApplication::translate("OverviewPage", "Last scan"));
    } else {
        lastScanValue->setText(QStringLiteral("—"));
        lastScanCaption->setText(QCoreApplication::translate("OverviewPage", "Never scanned"));
    }
    scheduleValue->setText(scheduleText(AppSettings::instance()->schedule()));

    // The new tiles take the same cells from the top left, so the old ones have to go first.
    clearLayout(tileGrid);
    struct Entry
    {
        CategoryDef def;
        qint64 bytes;
    };
    QList<Entry> entries;
    if (scanned) {
        // Sorts a copy, so the model's own list keeps its order.
        QList<CategoryResult> largest = state->results;
        std::sort(largest.begin(), largest.end(),
                  [](const CategoryResult &a, const CategoryResult &b) { return a.bytes > b.bytes; });
        for (const CategoryResult &r : std::as_const(largest)) {
            // Categories with nothing found get no tile, and the limit of eight fills at most two
            // rows of four. If every result has 0 bytes, the grid stays empty.
            if (r.bytes > 0 && entries.size() < 8)
                entries.append({r.def, r.bytes});
        }
        tilesTitle->setText(QCoreApplication::translate("OverviewPage", "Top recommendations"));
    } else {
        // The 0 is only a filler: without results the tile shows a dash in place of a size. This
        // list is not limited to eight.
        for (const CategoryDef &def : categories::forThisPlatform())
            entries.append({def, 0});
        tilesTitle->setText(QCoreApplication::translate("OverviewPage", "What Smart Scan looks at"));
    }
    seeAllButton->setVisible(scanned);

    for (int i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        std::function<void()> onClick;
        if (scanned) {
            // The id is copied into the callback because the entries are local to this call and
            // are gone when a click arrives.
            const QString id = entry.def.id;
            onClick = [this, id] { emit openCleanup(id); };
        }
        auto *tile = new CategoryTile(std::move(onClick));
        tile->setObjectName(QStringLiteral("tile-") + entry.def.id);
        tile->setToolTip(plainToolTip(entry.def.description));
        tile->setMinimumHeight(98);
        // The 14 equals the corner radius that CategoryTile paints with.
        setFocusShape(tile, QRectF(), 14);
        // Ignoring the width hint keeps a long caption from widening its column, so the equal
        // column stretches set in the constructor decide the widths.
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QVBoxLayout *column = vbox(10, QMargins(14, 14, 14, 13));
        tile->setLayout(column);
        column->addWidget(new IconTile(entry.def.icon, entry.def.color, 30));
        column->addStretch();
        QVBoxLayout *texts = vbox(2);
        // A long caption (German, for one) takes a second line before it is cut.
        auto *caption = new ElidedLabel(entry.def.name, "strong");
        caption->setLineLimit(2);
        texts->addWidget(caption);
        texts->addWidget(label(scanned ? fmt::bytes(entry.bytes) : QStringLiteral("—"), "mono"));
        column->addLayout(texts);
        // Fills row by row: the entry with index 5 goes to row 5 / 4 = 1, column 5 % 4 = 1.
        tileGrid->addWidget(tile, i / 4, i % 4);
    }
    // Needed at each refresh, since the tiles have just been created anew, after the page's
    // lasting widgets.
    orderTabsByLayout(this);
}

void OverviewPage::primaryAction()
{
    // With results the orb only opens the Cleanup page, so a click on it doesn't replace them with
    // a new scan.
    if (state->results.isEmpty())
        state->startScan();
    emit openCleanup(QString());
}

} // namespace ui
