/*
 * Builds and paints the small controls the UI is made of, plus helpers for labels, layouts and
 * tooltips. Colours come from the shared Theme object at paint time, so for the hand-painted
 * controls here a repaint on Theme::changed is enough; Button also keeps a coloured icon and a
 * glow, which it rebuilds on that signal. The dynamic properties `role`, `kind` and `buttonSize`
 * hold state that the widget style can read, and Button reads its own back to choose how it
 * paints. Size hints and painting repeat the same paddings, so a number changed in one has to be
 * changed in the other.
 */
#include "ui/widgets.h"

#include "ui/icons.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace ui {

namespace {

QRectF insetRect(const QWidget *w)
{
    return QRectF(0.5, 0.5, w->width() - 1, w->height() - 1);
}

// A style does not look again at a dynamic property once the widget is polished, so a change of
// `role` or `kind` shows only after the widget is unpolished and polished anew.
void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

// Shared by the filled buttons and Segmented, so that normal sized ones line up in a row.
int controlHeight()
{
    return Theme::get()->macLook ? 30 : 34;
}

} // namespace

QString plainToolTip(const QString &text)
{
    // A tooltip is read as rich text when it looks like markup: such a text is escaped and kept on its lines.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

// With a null `role` the property stays unset. The format is AutoText, so text that looks like
// markup is rendered as markup; plainLabel is the variant for text that must appear literally.
QLabel *label(const QString &text, const char *role, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    if (role)
        l->setProperty("role", QString::fromLatin1(role));
    l->setTextFormat(Qt::AutoText);
    return l;
}

QLabel *plainLabel(const QString &text, const char *role, QWidget *parent)
{
    QLabel *l = label(text, role, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *eyebrow(const QString &text, QWidget *parent)
{
    QLabel *l = label(text, "micro", parent);
    l->setFont(Theme::get()->eyebrow(11));
    return l;
}

void setRole(QWidget *w, const char *role)
{
    // A null role becomes an empty string, which drops the look of the earlier role. The property
    // has to be set before the repolish, which reads it.
    w->setProperty("role", role ? QString::fromLatin1(role) : QString());
    repolish(w);
}

QHBoxLayout *hbox(int spacing, const QMargins &m)
{
    auto *l = new QHBoxLayout;
    l->setSpacing(spacing);
    l->setContentsMargins(m);
    return l;
}

QVBoxLayout *vbox(int spacing, const QMargins &m)
{
    auto *l = new QVBoxLayout;
    l->setSpacing(spacing);
    l->setContentsMargins(m);
    return l;
}

// Empties the layout and destroys what was in it, while `l` itself stays usable for new content.
void clearLayout(QLayout *l)
{
    while (QLayoutItem *item = l->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // The widget disappears and leaves its parent at once, but is deleted only from the
            // event loop, so a layout can be cleared from a slot of a widget inside it.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        // For a nested layout the item is the layout itself, so it must be emptied before the
        // delete below; otherwise its widgets would stay behind without a layout.
        if (QLayout *child = item->layout())
            clearLayout(child);
        delete item;
    }
}

// ElidedLabel

ElidedLabel::ElidedLabel(const QString &text, const char *role, QWidget *parent)
    : QLabel(text, parent)
{
    // The text is drawn plainly by paintEvent; measuring it as rich text would give wrong hints.
    setTextFormat(Qt::PlainText);
    if (role)
        setProperty("role", QString::fromLatin1(role));
    // The tooltip gives the full text, as the painted text may be cut.
    setToolTip(plainToolTip(text));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

// Limits below 1 count as 1. With more than one line the height depends on the width, so the size
// policy switches along with hasHeightForWidth, and updateGeometry makes the parent layout ask
// again.
void ElidedLabel::setLineLimit(int lines)
{
    m_lineLimit = std::max(1, lines);
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(m_lineLimit > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(m_lineLimit > 1);
    setSizePolicy(policy);
    updateGeometry();
}

bool ElidedLabel::hasHeightForWidth() const
{
    return m_lineLimit > 1;
}

// Breaks the lines with the same shownLines that paintEvent uses, so the reserved height fits what
// is drawn. The margins are taken off the width first and added to the height after: three lines
// with a spacing of 16 and no margins give 48. At least one line is reserved.
int ElidedLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int lines = int(shownLines(width - m.left() - m.right()).size());
    return std::max(1, lines) * fontMetrics().lineSpacing() + m.top() + m.bottom();
}

// Returns the lines as they are painted. With a limit of 1, or no usable width, that is a single
// elided string. With a limit of 3, the first two lines wrap normally and the third takes all the
// remaining text, elided to the width.
QStringList ElidedLabel::shownLines(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    if (m_lineLimit <= 1 || width <= 0)
        return {metrics.elidedText(text(), m_elideMode, std::max(0, width))};
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before textLength is read, since this is what decides how much
        // text the line holds.
        line.setLineWidth(width);
        if (lines.size() == m_lineLimit - 1) {
            // The last line allowed takes the rest of the text, cut to fit.
            lines.append(metrics.elidedText(text().mid(line.textStart()).trimmed(), m_elideMode, width));
            break;
        }
        lines.append(text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A width of one ellipsis plus 8 pixels lets a layout squeeze the label far below the length
    // of its text; without it the text would force the window to stay wide.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) + 8, QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The text is drawn directly and not through the style, so the palette group for a disabled
    // label or an inactive window is picked by hand.
    const QPalette::ColorGroup group = isEnabled() ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive)
                                                   : QPalette::Disabled;
    p.setPen(palette().brush(group, foregroundRole()).color());
    p.setFont(font());
    const QRect r = contentsRect();
    const QStringList lines = shownLines(r.width());
    if (lines.size() <= 1) {
        // value(0) yields an empty string if there is no line, where at(0) would be out of range.
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, lines.value(0));
        return;
    }
    const int step = fontMetrics().lineSpacing();
    // Centres the lines as one block: two lines of 16 in a height of 40 start 4 pixels below the
    // top.
    const int top = r.top() + (r.height() - int(lines.size()) * step) / 2;
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(r.left(), top + i * step, r.width(), step), Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
}

// Button

Button::Button(const QString &text, const char *kind, const QString &iconName, const char *size, QWidget *parent)
    : QPushButton(text, parent)
    , m_iconName(iconName)
{
    // Kind and size are stored before the refresh calls below, which read them back through kind()
    // and isLarge().
    if (kind)
        setProperty("kind", QString::fromLatin1(kind));
    if (size)
        setProperty("buttonSize", QString::fromLatin1(size));
    setIconSize(QSize(16, 16));
    // Makes Qt send the HoverEnter and HoverLeave events that event() relies on.
    setAttribute(Qt::WA_Hover);
    connect(Theme::get(), &Theme::changed, this, &Button::refreshIcon);
    connect(Theme::get(), &Theme::changed, this, &Button::refreshGlow);
    refreshIcon();
    refreshGlow();
}

QString Button::kind() const
{
    return property("kind").toString();
}

bool Button::isLarge() const
{
    return property("buttonSize").toString() == QLatin1String("lg");
}

// Decides who draws the button: filled kinds are measured and painted here, the others are left to
// QPushButton and the style.
bool Button::isFilled() const
{
    const QString k = kind();
    return k == QLatin1String("primary") || k == QLatin1String("danger");
}

// Used by both sizeHint and paintEvent; a different font in one of them would make the label miss
// its reserved width.
QFont Button::labelFont() const
{
    return Theme::get()->font(isLarge() ? 14 : 13, 600);
}

// The colour is baked into the icon, so this has to run again after a change of theme, kind or
// icon name. Filled buttons paint their icon themselves in paintEvent.
void Button::refreshIcon()
{
    if (m_iconName.isEmpty()) {
        setIcon(QIcon());
        return;
    }
    const Theme *t = Theme::get();
    const QString k = kind();
    QColor c = t->text;
    if (k == QLatin1String("link"))
        c = t->accent;
    else if (k == QLatin1String("ghost"))
        c = t->text2;
    else if (isFilled())
        c = Qt::white;
    setIcon(icons::icon(m_iconName, c, 16));
}

// Only an enabled primary button glows. The effect is created on first need, is owned by the
// button, and is afterwards switched off and on again instead of being replaced.
void Button::refreshGlow()
{
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(graphicsEffect());
    const bool wanted = kind() == QLatin1String("primary") && isEnabled();
    if (!wanted) {
        if (shadow)
            shadow->setEnabled(false);
        return;
    }
    if (!shadow) {
        shadow = new QGraphicsDropShadowEffect(this);
        setGraphicsEffect(shadow);
    }
    shadow->setEnabled(true);
    shadow->setBlurRadius(isLarge() ? 26 : 20);
    shadow->setOffset(0, isLarge() ? 7 : 5);
    shadow->setColor(QColor(99, 102, 241, Theme::get()->dark ? 130 : 60));
}

void Button::setIconName(const QString &name)
{
    m_iconName = name;
    refreshIcon();
}

void Button::setKind(const char *kind)
{
    // The property comes first: the repolish, the icon colour and the glow are all derived from
    // it.
    setProperty("kind", kind ? QString::fromLatin1(kind) : QString());
    repolish(this);
    refreshIcon();
    refreshGlow();
}

bool Button::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    // Filled buttons choose their hover colours in paintEvent, so the repaint is requested here.
    if (isFilled() && (type == QEvent::HoverEnter || type == QEvent::HoverLeave))
        update();
    if (type == QEvent::EnabledChange)
        refreshGlow();
    return QPushButton::event(event);
}

QSize Button::sizeHint() const
{
    if (!isFilled())
        return QPushButton::sizeHint();
    const int tw = QFontMetrics(labelFont()).horizontalAdvance(text());
    // The 24 is the 16 pixel icon plus a gap of 8, as in paintEvent. A large button with an icon
    // and a label 60 wide asks for 60 + 44 + 24 = 128.
    const int w = tw + (isLarge() ? 44 : 32) + (m_iconName.isEmpty() ? 0 : 24);
    return QSize(w, controlHeight() + (isLarge() ? 8 : 0));
}

void Button::paintEvent(QPaintEvent *event)
{
    if (!isFilled()) {
        QPushButton::paintEvent(event);
        return;
    }
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool disabled = !isEnabled();
    // Disabled, pressed and hovered exclude each other here, so the branches below need not rank
    // them.
    const bool down = !disabled && isDown();
    const bool hovered = !disabled && testAttribute(Qt::WA_UnderMouse) && !down;

    const QRectF r = insetRect(this);
    const qreal radius = isLarge() ? 12 : 10;
    QColor textColor = Qt::white;

    if (disabled) {
        p.setPen(QPen(t->line, 1));
        p.setBrush(t->hover);
        p.drawRoundedRect(r, radius, radius);
        textColor = t->text3;
    } else if (kind() == QLatin1String("danger")) {
        p.setPen(Qt::NoPen);
        p.setBrush(hovered ? t->bad.lighter(110) : t->bad);
        p.drawRoundedRect(r, radius, radius);
    } else {
        QLinearGradient g = Theme::gradient(r);
        if (hovered || down) {
            QGradientStops stops = g.stops();
            for (QGradientStop &s : stops)
                s.second = s.second.lighter(hovered ? 108 : 95);
            g.setStops(stops);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, radius, radius);

        // A thin light edge along the top, as high as the corner radius.
        p.save();
        // The clip keeps the outline to the top strip; restore() lifts it before the label is
        // drawn, which would otherwise be cut as well.
        p.setClipRect(QRectF(r.x(), r.y(), r.width(), radius));
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(r.x() + 0.5, r.y() + 0.5, r.width() - 1, r.height() - 1), radius - 0.5,
                          radius - 0.5);
        p.restore();
    }

    const QFont f = labelFont();
    p.setFont(f);
    const qreal tw = QFontMetricsF(f).horizontalAdvance(text());
    const qreal content = m_iconName.isEmpty() ? tw : tw + 24;
    // Centres icon and label as one group. In a button 128 wide with a label of 60, the content is
    // 84 and x is 64 - 42 = 22, so the icon spans 22 to 38 and the label starts at 46.
    qreal x = r.center().x() - content / 2;
    if (!m_iconName.isEmpty()) {
        icons::paint(&p, QRectF(x, r.center().y() - 8, 16, 16), m_iconName, textColor);
        x += 24;
    }
    p.setPen(textColor);
    // The 2 extra pixels keep a rounded text width from clipping the last letter.
    p.drawText(QRectF(x, r.y(), tw + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

// Card

Card::Card(QWidget *parent)
    : QFrame(parent)
{
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Card::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(bordered ? QPen(t->line, 1) : QPen(Qt::NoPen));
    // An invalid `fill` means the theme's card colour, looked up at each paint so that it follows
    // a theme change.
    p.setBrush(fill.isValid() ? fill : t->card);
    p.drawRoundedRect(insetRect(this), 14, 14);
}

// Divider

Divider::Divider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::get()->line);
}

// IconView

IconView::IconView(const QString &icon, Tone tone, int size, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_tone(tone)
{
    setFixedSize(size, size);
    // Clicks pass through to the widget underneath, so an icon does not leave a dead spot on a
    // clickable parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void IconView::setIcon(const QString &icon)
{
    m_icon = icon;
    update();
}

void IconView::setTone(Tone tone)
{
    m_tone = tone;
    update();
}

void IconView::paintEvent(QPaintEvent *)
{
    if (m_icon.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The tone is stored instead of a colour and resolved here, so it follows the theme.
    icons::paint(&p, QRectF(0, 0, width(), height()), m_icon, Theme::get()->tone(m_tone));
}

// IconTile

IconTile::IconTile(const QString &icon, const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_color(color)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void IconTile::set(const QString &icon, const QColor &color)
{
    m_icon = icon;
    m_color = color;
    update();
}

// Paints a faint wash with a slightly stronger edge of the same colour. The painter's pen and
// brush stay changed afterwards, so a caller must set its own before drawing on.
void paintTintedTile(QPainter *p, const QRectF &rect, qreal radius, const QColor &color)
{
    QColor edge = color;
    edge.setAlphaF(0.22);
    QColor wash = color;
    wash.setAlphaF(Theme::get()->dark ? 0.14 : 0.12);
    p->setPen(QPen(edge, 1));
    p->setBrush(wash);
    p->drawRoundedRect(rect, radius, radius);
}

void IconTile::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    if (neutral) {
        p.setPen(QPen(t->line, 1));
        p.setBrush(t->hover);
        p.drawRoundedRect(insetRect(this), 0.3 * w, 0.3 * w);
    } else {
        paintTintedTile(&p, insetRect(this), 0.3 * w, m_color);
    }
    // Sizes scale with the width: a tile of 40 gets a corner radius of 12 and an icon of 21.6,
    // placed 9.2 from the left and top.
    const qreal s = 0.54 * w;
    icons::paint(&p, QRectF((w - s) / 2, (w - s) / 2, s, s), m_icon, neutral ? t->text2 : m_color);
}

// Pill

Pill::Pill(Safety safety, QWidget *parent)
    : QWidget(parent)
    , m_safety(safety)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(Theme::get()->font(11, 600));
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Pill::setSafety(Safety safety)
{
    m_safety = safety;
    // The labels differ in width, so the layout has to ask for the size again, besides the
    // repaint.
    updateGeometry();
    update();
}

QSize Pill::sizeHint() const
{
    // The 27 is the 19 pixels before the text (the dot spans 8 to 14, then a gap of 5) plus 8
    // after it. paintEvent uses the same offsets.
    return QSize(fontMetrics().horizontalAdvance(categories::safetyLabel(m_safety)) + 27, 20);
}

void Pill::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    // The ok colours are the default and apply to any value other than Review and Permanent.
    QColor ink = t->ok;
    QColor wash = t->okSoft;
    if (m_safety == Safety::Review) {
        ink = t->warn;
        wash = t->warnSoft;
    } else if (m_safety == Safety::Permanent) {
        ink = t->bad;
        wash = t->badSoft;
    }
    const QSize hint = sizeHint();
    const qreal W = hint.width();
    const qreal H = hint.height();
    // The pill keeps its hinted size in a taller widget and is centred vertically: a height of 30
    // puts it at y = 5.
    const qreal y = (height() - H) / 2;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawRoundedRect(QRectF(0, y, W, H), 6, 6);
    p.setBrush(ink);
    p.drawEllipse(QRectF(8, y + H / 2 - 3, 6, 6));
    p.setPen(ink);
    p.setFont(font());
    p.drawText(QRectF(19, y, W - 19, H), Qt::AlignLeft | Qt::AlignVCenter, categories::safetyLabel(m_safety));
}

// Switch

Switch::Switch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize Switch::sizeHint() const
{
    return QSize(40, 22);
}

void Switch::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0.5, (height() - 22) / 2.0 + 0.5, 39, 21);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::gradient(track));
    } else {
        p.setPen(QPen(underMouse() ? t->text3 : t->lineStrong, 1));
        p.setBrush(t->track);
    }
    p.drawRoundedRect(track, 10.5, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? QColor(Qt::white) : t->text2);
    // The knob is 15 wide and keeps 3 pixels from either end of the track: it spans 3.5 to 18.5
    // when off and 21.5 to 36.5 when on, in a track from 0.5 to 39.5.
    p.drawEllipse(QRectF(track.x() + (isChecked() ? 21 : 3), track.y() + 3, 15, 15));
}

// Segmented

Segmented::Segmented(const QList<QString> &items, QWidget *parent)
    : QWidget(parent)
    , m_items(items)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The control takes the focus by Tab, not by a mouse press.
    setFocusPolicy(Qt::TabFocus);
    setFont(Theme::get()->font(13, 500));
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

// An index out of range or already current is ignored without a signal. The key and mouse handlers
// depend on this and pass their result unchecked. A change made from code emits currentChanged
// just like one made by the user.
void Segmented::setCurrent(int i)
{
    if (i < 0 || i >= count() || i == m_current)
        return;
    m_current = i;
    update();
    // The focus stays on the widget while the active segment moves inside it, so assistive tools
    // are told of the newly focused child; without the focus there is nothing to announce.
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(i);
        QAccessible::updateAccessibility(&event);
    }
    emit currentChanged(i);
}

void Segmented::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // There is no wrap-around: at the first segment this asks for -1, which setCurrent drops.
        setCurrent(m_current - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrent(m_current + 1);
        return;
    case Qt::Key_Home:
        setCurrent(0);
        return;
    case Qt::Key_End:
        setCurrent(count() - 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Segmented::setItemText(int i, const QString &text)
{
    if (i < 0 || i >= count())
        return;
    m_items[i] = text;
    updateGeometry();
    update();
}

QSize Segmented::sizeHint() const
{
    // The 4 is a border of 2 on both sides, and each item adds 24 of padding, matching segments().
    // Texts of 30 and 50 give 4 + 54 + 74 = 132.
    int w = 4;
    for (const QString &item : m_items)
        w += fontMetrics().horizontalAdvance(item) + 24;
    return QSize(w, controlHeight());
}

// Gives the areas used for both painting and hit testing, so a press lands on the segment that is
// seen. Texts of 30 and 50 give areas from 2 to 56 and from 56 to 130.
QList<QRectF> Segmented::segments() const
{
    QList<QRectF> out;
    qreal x = 2;
    for (const QString &item : m_items) {
        const qreal w = fontMetrics().horizontalAdvance(item) + 24;
        out.append(QRectF(x, 2, w, height() - 4));
        x += w;
    }
    return out;
}

void Segmented::mousePressEvent(QMouseEvent *event)
{
    // Neighbouring segments share an edge: take the last one that holds the point, so a press on the seam makes
    // a single change.
    const QList<QRectF> rects = segments();
    // Stays -1 for a press on the outer border, and setCurrent then leaves the selection as it is.
    int hit = -1;
    for (int i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(event->position()))
            hit = i;
    }
    setCurrent(hit);
}

void Segmented::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t->line, 1));
    p.setBrush(t->card);
    p.drawRoundedRect(insetRect(this), 10, 10);
    p.setFont(font());
    const QList<QRectF> rects = segments();
    for (int i = 0; i < rects.size(); ++i) {
        const bool current = i == m_current;
        if (current) {
            p.setPen(QPen(t->line, 1));
            p.setBrush(t->dark ? t->cardHover : t->surface);
            p.drawRoundedRect(rects[i].adjusted(1, 1, -1, -1), 7, 7);
        }
        p.setPen(current ? t->text : t->text2);
        p.drawText(rects[i], Qt::AlignCenter, m_items[i]);
    }
}

// Spinner

Spinner::Spinner(int size, QWidget *parent)
    : TickingWidget(parent)
{
    setFixedSize(size, size);
}

void Spinner::tick()
{
    // Eight degrees a tick make a full turn in 45 ticks; the modulo keeps the angle from 0 to 359.
    m_angle = (m_angle + 8) % 360;
    update();
}

void Spinner::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 2 wide and reaches 1 pixel outside the path, so an inset of 1.5 keeps the ring
    // within the widget.
    const QRectF q(1.5, 1.5, width() - 3, height() - 3);
    p.setPen(QPen(t->lineStrong, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(q);
    p.setPen(QPen(t->accent, 2, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, anticlockwise: 1440 is a quarter circle, and the
    // minus sign makes it turn clockwise. An angle of 8 starts at -128.
    p.drawArc(q, -m_angle * 16, 1440);
}

// Note

Note::Note(Kind kind, const QString &icon, const QString &text, QWidget *parent)
    : QFrame(parent)
    , m_kind(kind)
{
    m_row = hbox(12, QMargins(14, 12, 14, 12));
    setLayout(m_row);

    // The icon keeps to the top by its alignment: a stretch under it would make the note take a share of spare
    // height wherever it sits in a column.
    m_iconColumn = vbox(0, QMargins(0, 1, 0, 0));
    const Tone tone = kind == Kind::Accent ? Tone::Accent : kind == Kind::Warning ? Tone::Warn : Tone::Text3;
    m_icon = new IconView(icon, tone, 16);
    m_iconColumn->addWidget(m_icon, 0, Qt::AlignTop);
    m_row->addLayout(m_iconColumn, 0);

    m_label = label(text, "sub");
    m_label->setWordWrap(true);
    // The text is read as markup whatever it looks like, so a caller has to escape anything meant
    // literally.
    m_label->setTextFormat(Qt::RichText);

    m_textColumn = vbox(10);
    m_textColumn->addWidget(m_label);
    m_row->addLayout(m_textColumn, 1);

    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Note::setText(const QString &text)
{
    m_label->setText(text);
}

QString Note::text() const
{
    return m_label->text();
}

// The note owns the returned button; the caller connects its clicks. `m_action` holds the latest
// button, and that is the one resizeEvent moves.
Button *Note::addAction(const QString &text)
{
    // The icon moves to the middle beside the action; a second action leaves it there.
    if (!m_action)
        m_iconColumn->setAlignment(m_icon, Qt::AlignVCenter);
    m_action = new Button(text);
    m_row->addWidget(m_action, 0, Qt::AlignVCenter);
    return m_action;
}

bool Note::actionBesideText() const
{
    // indexOf looks only at the row's direct items, so it is negative once the button has moved
    // into the text column.
    return m_action && m_row->indexOf(m_action) >= 0;
}

void Note::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (!m_action)
        return;
    const QMargins m = m_row->contentsMargins();
    // The width left for the text if the button stood in the row, worked out the same way wherever
    // it is now, so the choice does not flip back and forth. With margins of 14, a spacing of 12
    // and a button of 100, room is the width less 168: at 338 it is 170 and the button goes beside
    // the text, at 337 it goes below.
    const int room = width() - (m.left() + m.right()) - 2 * m_row->spacing() - m_action->sizeHint().width() - 16;
    const bool inRow = m_row->indexOf(m_action) >= 0;
    if (room > 169 && !inRow) {
        // The button is taken out of one layout before it enters the other, so that it is not
        // managed by both.
        m_textColumn->removeWidget(m_action);
        m_row->addWidget(m_action, 0, Qt::AlignVCenter);
    } else if (room <= 169 && inRow) {
        m_row->removeWidget(m_action);
        m_textColumn->addWidget(m_action, 0, Qt::AlignLeft);
    }
}

void Note::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::Neutral) {
        p.setPen(QPen(t->line, 1));
        p.setBrush(t->card);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(m_kind == Kind::Accent ? t->accentSoft : t->warnSoft);
    }
    p.drawRoundedRect(insetRect(this), 12, 12);
}

} // namespace ui
