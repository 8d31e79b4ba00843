/*
 * Builds and paints the navigation column and switches it between full width and a collapsed form.
 * The constructor lays out the entries, the drive card and the toggle once, for the look in force
 * at that moment, then applies the saved state through setCollapsed. A click on an entry leaves
 * through the button group as navigate, while a click on the toggle runs toggle, setCollapsed and
 * finally applyCompact, which hands the compact flag to the entries and the card. Figures are
 * pulled from the shared AppState: the card reads the volume whenever it paints, and the Cleanup
 * badge is recomputed on resultsChanged.
 */
#include "ui/sidebar.h"

#include "core/appstate.h"
#include "core/fmt.h"
#include "core/systemdata.h"
#include "ui/accessible.h"
#include "ui/icons.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

const char *const kCollapsedKey = "ui/sidebarCollapsed";

// The text is only marked for translation here; the Sidebar constructor translates it, so a static
// table can hold plain literals.
struct Entry
{
    Sidebar::Page page;
    const char *icon;
    const char *text;
};

// In the order of the group's ids; System Data only where it is supported.
const Entry kEntries[] = {
    {Sidebar::Overview, "sparkle", QT_TRANSLATE_NOOP("Sidebar", "Smart Scan")},
    {Sidebar::Cleanup, "trash", QT_TRANSLATE_NOOP("Sidebar", "Cleanup")},
    {Sidebar::LargeFiles, "layers", QT_TRANSLATE_NOOP("Sidebar", "Space Map")},
    {Sidebar::Settings, "menu-settings", QT_TRANSLATE_NOOP("Sidebar", "Settings")},
    {Sidebar::SystemData, "drive", QT_TRANSLATE_NOOP("Sidebar", "System Data")},
};

bool macLook()
{
    return Theme::get()->macLook;
}

// The top margin of the column: the mac look's header row brings its own room.
int topMargin()
{
    return macLook() ? 0 : 6;
}

// Passing `w` as the receiver ends the connection when the widget dies. The empty qOverload picks
// the update() without arguments among its overloads.
void repaintOnThemeChange(QWidget *w)
{
    QObject::connect(Theme::get(), &Theme::changed, w, qOverload<>(&QWidget::update));
}

} // namespace

// NavButton

NavButton::NavButton(const QString &icon, const QString &text, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setText(text);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    repaintOnThemeChange(this);
}

// A repaint is enough: the badge takes its room from the text, not from sizeHint, so the layout
// need not run again.
void NavButton::setBadge(const QString &badge)
{
    m_badge = badge;
    update();
}

// Fixed keeps the entry at the 40 px of its compact hint; Expanding lets it fill the column. The
// hint itself changes with the flag, hence updateGeometry.
void NavButton::setCompact(bool compact)
{
    m_compact = compact;
    setSizePolicy(compact ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

QSize NavButton::sizeHint() const
{
    return QSize(m_compact ? 40 : 200, macLook() ? 34 : 38);
}

void NavButton::keyPressEvent(QKeyEvent *event)
{
    // Arrows only move the focus among the entries; Space or Return then opens the page.
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        if (group()) {
            QList<QWidget *> entries;
            for (QAbstractButton *b : group()->buttons())
                entries << b;
            moveFocusAmong(this, entries, key);
        }
        // Arrow keys stop here even without a group. QAbstractButton's own handling would click
        // the neighbour of a checked button in an exclusive group, and so open a page on a mere
        // focus move.
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void NavButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NavButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void NavButton::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, width(), height());
    const qreal w = width();
    const qreal h = height();

    p.setPen(Qt::NoPen);
    if (isChecked()) {
        p.setBrush(t->dark ? t->cardHover : t->surface);
        p.drawRoundedRect(r, 9, 9);
        // The accent bar leaves 10 px free above and below: 18 px tall in a 38 px entry, 14 px in
        // a 34 px one.
        const QRectF bar(0, 10, 3, h - 20);
        p.setBrush(Theme::gradient(bar));
        p.drawRoundedRect(bar, 1.5, 1.5);
    } else if (m_hovered) {
        p.setBrush(t->hover);
        p.drawRoundedRect(r, 9, 9);
    }
    const QColor ink = isChecked() || m_hovered ? t->text : t->text2;

    if (m_compact) {
        // At the compact width of 40 this gives x = 12, the same offset inside the button as in
        // the full form.
        const QRectF icon(w / 2 - 8, (h - 16) / 2, 16, 16);
        icons::paint(&p, icon, m_icon, ink);
        if (!m_badge.isEmpty()) {
            p.setBrush(t->accent);
            // The outline in the background colour cuts the dot out from the icon it overlaps.
            p.setPen(QPen(t->bg, 1.5));
            p.drawEllipse(QRectF(icon.left() + 13.5, icon.top() - 2.5, 7, 7));
        }
        return;
    }

    icons::paint(&p, QRectF(12, (h - 16) / 2, 16, 16), m_icon, ink);
    // Width the badge takes from the text. With w = 212 and a badge text of 46 px, the pill is 60
    // wide and starts at 144; reserve is 68, so the text gets 96 px and ends at 136, 8 px before
    // the pill.
    qreal reserve = 0;
    if (!m_badge.isEmpty()) {
        const QFont font = t->mono(11, 500);
        const qreal bw = QFontMetricsF(font).horizontalAdvance(m_badge) + 14;
        const QRectF pill(w - 8 - bw, h / 2 - 10, bw, 20);
        QColor fill = t->accent;
        fill.setAlphaF(0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(pill, 6, 6);
        p.setFont(font);
        p.setPen(t->accent);
        p.drawText(pill, Qt::AlignCenter, m_badge);
        reserve = bw + 8;
    }
    const QFont font = t->font(13, 500);
    const QRectF textRect(40, 0, w - 48 - reserve, h);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(text(), Qt::ElideRight, int(textRect.width())));
}

// DriveCard

DriveCard::DriveCard(AppState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setFixedHeight(64);
    connect(state, &AppState::volumeChanged, this, qOverload<>(&QWidget::update));
    repaintOnThemeChange(this);
}

void DriveCard::setCompact(bool compact)
{
    m_compact = compact;
    setFixedHeight(compact ? 44 : 64);
    update();
}

// Only the width has an effect: the fixed height of 64 or 44 overrides the 74 in a layout.
QSize DriveCard::sizeHint() const
{
    return QSize(200, 74);
}

QString DriveCard::volumeName() const
{
    return fmt::displayName(m_state->volume.name);
}

QString DriveCard::usageText() const
{
    const platform::VolumeInfo &volume = m_state->volume;
    // One arg() call with both values replaces the two markers in a single pass, so nothing inside
    // the first value can be taken for a marker.
    return QCoreApplication::translate("Sidebar", "%1 available of %2")
        .arg(fmt::bytes(volume.availableBytes), fmt::bytes(volume.totalBytes));
}

void DriveCard::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    const platform::VolumeInfo &volume = m_state->volume;
    // A volume not yet known, with a total of 0, counts as empty instead of dividing by zero.
    const double used = volume.totalBytes >= 1
        ? double(volume.totalBytes - volume.availableBytes) / double(volume.totalBytes)
        : 0.0;
    // The tooltip is refreshed while painting, so it follows the volume without a connection of
    // its own. The comparison spares a tooltip change event on each paint.
    const QString tip = usageText();
    if (toolTip() != tip)
        setToolTip(tip);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    if (!m_compact) {
        p.setPen(QPen(t->line, 1));
        p.setBrush(t->card);
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 12, 12);
    }

    const qreal d = m_compact ? 26 : 36;
    const qreal pen = m_compact ? 3 : 4;
    const qreal x = m_compact ? (w - 26) / 2 : 12;
    const qreal y = (h - d) / 2;
    // drawEllipse centres the stroke on the outline, so the rectangle shrinks by half the pen plus
    // half a pixel. Full form: d = 36, pen 4, inset 2.5, ring 31, and the stroke spans 35 of the
    // 36 px.
    const qreal inset = pen / 2 + 0.5;
    const QRectF ring(x + inset, y + inset, d - pen - 1, d - pen - 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t->track, pen));
    p.drawEllipse(ring);
    if (used > 0) {
        QBrush brush(Theme::gradient(ring));
        // The higher limit is tested first, since 0.95 passes both. Both are strict: 50 free of
        // 500 gives exactly 0.9 and still paints in the warn colour.
        if (used > 0.9)
            brush = t->bad;
        else if (used > 0.85)
            brush = t->warn;
        p.setPen(QPen(brush, pen, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // 1440 is therefore the top and the negative span runs clockwise: used = 0.25 gives -1440,
        // a quarter ending at three o'clock.
        p.drawArc(ring, 1440, int(-used * 5760));
    }
    if (m_compact)
        return;

    const qreal tx = x + d + 12;
    const QRectF nameRect(tx, y - 1, w - tx - 10, 18);
    const QFont nameFont = t->font(12, 600);
    p.setFont(nameFont);
    p.setPen(t->text);
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(nameFont).elidedText(fmt::displayName(volume.name), Qt::ElideRight,
                                                          int(nameRect.width())));
    const QRectF freeRect(tx, y + 18, w - tx - 10, 18);
    const QFont freeFont = t->mono(11, 400);
    p.setFont(freeFont);
    p.setPen(t->text3);
    const QString freeText = QCoreApplication::translate("Sidebar", "%1 free").arg(fmt::bytes(volume.availableBytes));
    p.drawText(freeRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(freeFont).elidedText(freeText, Qt::ElideRight, int(freeRect.width())));
}

// SidebarToggle

SidebarToggle::SidebarToggle(QWidget *parent)
    : QAbstractButton(parent)
{
    // The size is fixed once, from the look at construction.
    setFixedSize(sizeHint());
    // Reached by Tab but not taken by a click, so clicking it leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    repaintOnThemeChange(this);
}

QSize SidebarToggle::sizeHint() const
{
    return macLook() ? QSize(30, 26) : QSize(36, 36);
}

void SidebarToggle::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SidebarToggle::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SidebarToggle::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    const bool active = m_hovered || isDown();
    if (active) {
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? t->press : t->hover);
        p.drawRoundedRect(QRectF(0, 0, w, h), 10, 10);
    }
    // In the mac look the glyph keeps its muted colour under the pointer; only the background
    // reacts.
    const QColor glyph = !macLook() && active ? t->text : t->text2;
    p.setPen(QPen(glyph, 1.2));
    p.setBrush(Qt::NoBrush);
    const QPointF topLeft(w / 2 - 6.5, h / 2 - 6.5);
    p.drawRoundedRect(QRectF(topLeft, QSizeF(13, 13)), 2.6, 2.6);
    p.drawLine(QPointF(topLeft.x() + 5.2, topLeft.y()), QPointF(topLeft.x() + 5.2, topLeft.y() + 13));
}

// Sidebar

Sidebar::Sidebar(AppState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    // The widgets below are created without a parent. They get one when their layout is installed
    // on a widget or added to a layout that is, so each must end up in a layout.
    m_group = new QButtonGroup(this);
    m_layout = vbox(3, QMargins(12, topMargin(), 12, 14));
    setLayout(m_layout);

    m_toggle = new SidebarToggle;
    if (macLook()) {
        m_header = new QWidget;
        m_header->setFixedHeight(40);
        QHBoxLayout *row = hbox(0, QMargins(0, 6, 0, 0));
        m_header->setLayout(row);
        row->addStretch();
        row->addWidget(m_toggle, 0, Qt::AlignVCenter);
        m_layout->addWidget(m_header);
    }

    m_caption = eyebrow(QCoreApplication::translate("Sidebar", "Clean"));
    m_caption->setContentsMargins(12, 8, 0, 6);
    m_layout->addWidget(m_caption);

    NavButton *settings = nullptr;
    for (const Entry &entry : kEntries) {
        if (entry.page == SystemData && !systemdata::supported())
            continue;
        auto *button =
            new NavButton(QString::fromLatin1(entry.icon), QCoreApplication::translate("Sidebar", entry.text));
        // The page number becomes the group id, which is what idClicked later passes to navigate
        // and what button() looks up.
        m_group->addButton(button, entry.page);
        // Settings joins the group in table order but is held back here, to be placed below the
        // drive card.
        if (entry.page == Settings)
            settings = button;
        else
            m_layout->addWidget(button);
    }
    m_group->setExclusive(true);
    m_group->button(Overview)->setChecked(true);
    m_cleanupButton = static_cast<NavButton *>(m_group->button(Cleanup));

    m_layout->addStretch();
    // The stretch can shrink to nothing in a low window; this gap stays.
    m_layout->addSpacing(8);
    m_driveCard = new DriveCard(state);
    m_layout->addWidget(m_driveCard);
    m_layout->addSpacing(6);

    if (macLook()) {
        m_layout->addWidget(settings);
    } else {
        m_bottomRow = new QBoxLayout(QBoxLayout::LeftToRight);
        m_bottomRow->setSpacing(2);
        m_bottomRow->addWidget(settings, 1);
        m_bottomRow->addWidget(m_toggle, 0, Qt::AlignVCenter);
        m_layout->addLayout(m_bottomRow);
    }

    // Measured at weight 600, heavier than the 500 the entries paint with. Of the 100 px added, 72
    // are column margins and text insets. A widest text of 90 gives 190, raised to 236; 180 gives
    // 280; 220 gives 320, cut to 300, and longer texts are elided.
    const QFontMetrics metrics(Theme::get()->font(13, 600));
    int widest = 0;
    for (QAbstractButton *button : m_group->buttons()) {
        widest = std::max(widest, metrics.horizontalAdvance(button->text()));
        button->setToolTip(button->text());
    }
    m_expandedWidth = std::clamp(widest + 100, 236, 300);

    connect(m_toggle, &QAbstractButton::clicked, this, &Sidebar::toggle);
    // Must follow the building of the layouts and m_expandedWidth, which it uses. collapsedChanged
    // fires here before an owner can connect, so the owner has to read isCollapsed() for the
    // initial state.
    setCollapsed(QSettings().value(QLatin1String(kCollapsedKey), false).toBool(), false);

    connect(m_group, &QButtonGroup::idClicked, this, &Sidebar::navigate);
    connect(state, &AppState::resultsChanged, this, &Sidebar::refreshBadge);
    repaintOnThemeChange(this);
}

void Sidebar::setCurrent(int page)
{
    if (QAbstractButton *b = m_group->button(page))
        b->setChecked(true);
}

// The cast holds because the constructor puts nothing but NavButtons into the group; a null result
// passes through unchanged.
NavButton *Sidebar::button(int page) const
{
    return static_cast<NavButton *>(m_group->button(page));
}

int Sidebar::compactWidth() const
{
    return macLook() ? 0 : 56;
}

// m_collapsed already holds the new state while the width is still moving, so a second click in
// mid-animation turns it back.
void Sidebar::toggle()
{
    setCollapsed(!m_collapsed, true);
}

void Sidebar::refreshBadge()
{
    const qint64 bytes = m_state->totalReclaimable();
    m_cleanupButton->setBadge(bytes >= 1 ? fmt::bytes(bytes) : QString());
}

void Sidebar::setCollapsed(bool collapsed, bool animate)
{
    m_collapsed = collapsed;
    // Only a real change is written: rewriting the value the store holds (or, absent, its default) would cost a
    // file write, and at start it would rewrite a store that a newer version of the program wrote.
    QSettings settings;
    const QString key = QLatin1String(kCollapsedKey);
    if (settings.value(key, false).toBool() != collapsed)
        settings.setValue(key, collapsed);
    // Listeners see the new isCollapsed() but still the old width, as the resizing comes later.
    emit collapsedChanged(collapsed);
    m_toggle->setToolTip(collapsed ? QCoreApplication::translate("Sidebar", "Expand sidebar")
                                   : QCoreApplication::translate("Sidebar", "Collapse sidebar"));

    int target = compactWidth();
    if (!collapsed) {
        // Expanding restores the full content first and then widens; collapsing keeps it until
        // finishCollapse, once the width has arrived. The show() must precede the isVisible() test
        // below, or opening from hidden would not animate.
        applyCompact(false);
        // Only inside a window: show() would make a sidebar without a parent a window of its own.
        if (macLook() && parentWidget())
            show();
        target = m_expandedWidth;
    }

    // stop() emits no finished(), so an interrupted animation is deleted here or it would stay a child for good.
    if (QVariantAnimation *running = std::exchange(m_animation, nullptr)) {
        running->stop();
        running->deleteLater();
    }
    if (!animate || !isVisible()) {
        setFixedWidth(target);
        finishCollapse(collapsed);
        return;
    }
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(width());
    m_animation->setEndValue(target);
    m_animation->setDuration(170);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setFixedWidth(value.toInt()); });
    QVariantAnimation *animation = m_animation;
    connect(animation, &QVariantAnimation::finished, this, [this, animation, collapsed] {
        finishCollapse(collapsed);
        // Deletion is deferred because the animation is still emitting finished. Clearing
        // m_animation keeps a later setCollapsed from stopping an object about to go.
        animation->deleteLater();
        m_animation = nullptr;
    });
    m_animation->start();
}

// After expanding, applyCompact(false) has already run and is merely repeated.
void Sidebar::finishCollapse(bool collapsed)
{
    applyCompact(collapsed);
    if (collapsed && macLook())
        hide();
}

void Sidebar::applyCompact(bool compact)
{
    for (QAbstractButton *b : m_group->buttons()) {
        static_cast<NavButton *>(b)->setCompact(compact);
        // In the win look this leaves Settings alone, since it sits in m_bottomRow and not
        // directly in m_layout.
        m_layout->setAlignment(b, compact ? Qt::AlignHCenter : Qt::Alignment());
    }
    m_driveCard->setCompact(compact);
    m_caption->setVisible(!compact);
    // With 8 px on each side the 56 px column leaves exactly the 40 px of a compact entry.
    const int side = compact ? 8 : 12;
    m_layout->setContentsMargins(side, topMargin(), side, 14);
    // Null in the mac look. Side by side, Settings (40) and the toggle (36) would not fit into 40
    // px, so the compact row turns into a stack.
    if (m_bottomRow) {
        m_bottomRow->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        m_bottomRow->setStretchFactor(m_group->button(Settings), compact ? 0 : 1);
        m_bottomRow->setAlignment(m_toggle, compact ? Qt::AlignHCenter : Qt::AlignVCenter);
    }
}

// The dividing line sits in the right margin, where no child covers it.
void Sidebar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRect(width() - 1, 0, 1, height()), Theme::get()->line);
}

// Presses on the drive card arrive here too, as a plain QWidget ignores them and Qt passes them to
// the parent. When dragWindowFrom returns false, the base class passes the press further up in the
// same way.
void Sidebar::mousePressEvent(QMouseEvent *event)
{
    if (!dragWindowFrom(this, event))
        QWidget::mousePressEvent(event);
}

void Sidebar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!zoomWindowFrom(this, event))
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace ui
