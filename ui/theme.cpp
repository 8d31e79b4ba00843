/*
 * Holds the current colour set and hands it to the whole application. A change of scheme goes
 * through refresh(), which decides dark or light, copies one column of the colour table into the
 * Theme members, builds the palette, font and style sheet from those members and then emits
 * changed(). install() runs it once and connects it to the system scheme and the settings. An
 * event filter on the application reshapes tooltips and reads its colours from the same single
 * Theme object. mono() keeps its family choice between calls, and the style sheet is built with
 * that choice.
 */
#include "ui/theme.h"

#include "core/settings.h"
#include "ui/appmenu.h"
#include "ui/i18n.h"
#include "ui/systemscheme.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>
#include <QStyle>

namespace {

// The transparent margin around a tooltip bubble that holds its shadow, where windows can be translucent.
constexpr int kTipShadow = 8;

// One colour of the theme in both schemes. The pointer to member lets fillColours() assign the
// whole set in one loop, so a new colour member needs a row in the table; without one it stays an
// invalid QColor in both schemes.
struct PaletteEntry
{
    QColor Theme::*member;
    QColor dark;
    QColor light;
};

// Alpha runs from 0 to 255 like the other channels, so 15 is about 6 % opaque and 140 about 55 %.
QColor rgba(int r, int g, int b, int a)
{
    return QColor(r, g, b, a);
}

QColor hex(const char *name)
{
    return QColor(QLatin1String(name));
}

// Built on the first call and kept for the life of the process. In each row the dark value comes
// before the light one. The soft and hover variants are entered by hand, not computed, so a change
// to accent, ok, warn or bad does not carry over to them.
const QList<PaletteEntry> &paletteTable()
{
    static const QList<PaletteEntry> table = {
        {&Theme::bg, hex("#0a0d13"), hex("#f4f6fa")},
        {&Theme::surface, hex("#151a23"), hex("#ffffff")},
        {&Theme::surface2, hex("#1b2130"), hex("#f8fafc")},
        {&Theme::hover, rgba(255, 255, 255, 15), rgba(15, 23, 42, 13)},
        {&Theme::press, rgba(255, 255, 255, 10), rgba(15, 23, 42, 20)},
        {&Theme::text, hex("#e8ecf3"), hex("#0f172a")},
        {&Theme::text2, hex("#9aa4b5"), hex("#526075")},
        {&Theme::text3, hex("#8993a3"), hex("#5e6a7e")},
        {&Theme::line, rgba(255, 255, 255, 20), rgba(15, 23, 42, 20)},
        {&Theme::lineStrong, rgba(255, 255, 255, 36), rgba(15, 23, 42, 36)},
        {&Theme::accent, hex("#22d3ee"), hex("#4f46e5")},
        {&Theme::accentHover, hex("#67e8f9"), hex("#6366f1")},
        {&Theme::accentSoft, rgba(34, 211, 238, 31), rgba(79, 70, 229, 26)},
        {&Theme::onAccent, hex("#04131a"), QColor(Qt::white)},
        {&Theme::ok, hex("#34d399"), hex("#047854")},
        {&Theme::okSoft, rgba(52, 211, 153, 31), rgba(5, 150, 105, 26)},
        {&Theme::warn, hex("#fbbf24"), hex("#a24b08")},
        {&Theme::warnSoft, rgba(251, 191, 36, 31), rgba(245, 158, 11, 31)},
        {&Theme::bad, hex("#f87171"), hex("#cd2121")},
        {&Theme::badSoft, rgba(248, 113, 113, 31), rgba(220, 38, 38, 23)},
        {&Theme::scrim, rgba(0, 0, 0, 140), rgba(15, 23, 42, 71)},
        {&Theme::inverse, hex("#e8ecf3"), hex("#0f172a")},
        {&Theme::onInverse, hex("#0a0d13"), hex("#ffffff")},
        {&Theme::card, rgba(255, 255, 255, 9), rgba(255, 255, 255, 184)},
        {&Theme::cardHover, rgba(255, 255, 255, 18), hex("#ffffff")},
        {&Theme::track, rgba(255, 255, 255, 18), rgba(15, 23, 42, 18)},
        {&Theme::glow1, rgba(34, 211, 238, 33), rgba(34, 211, 238, 41)},
        {&Theme::glow2, rgba(139, 92, 246, 36), rgba(139, 92, 246, 31)},
        {&Theme::inset, hex("#0f131b"), hex("#eef1f6")},
    };
    return table;
}

// Asks the system on each call instead of keeping the name, which is how mono() can tell that the
// interface font has changed.
QString generalFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// A soft radial glow of `colour` around (cx, cy), squeezed to an ellipse of radii rx, ry; it fades out at 60 %.
void paintGlow(QPainter *p, const QColor &colour, qreal cx, qreal cy, qreal rx, qreal ry)
{
    // The caller's transform, pen and brush come back at restore(), so two glows can be painted
    // one after the other in unshifted coordinates.
    p->save();
    p->translate(cx, cy);
    // The glow is drawn as a circle of radius rx and only its y axis is scaled. With rx 900 and ry
    // 500 the factor is about 0.56, so the circle's lower edge at 900 lands at 500. rx must not be
    // 0.
    p->scale(1.0, ry / rx);
    QRadialGradient gradient(QPointF(0, 0), rx);
    // The same colour at alpha 0, so that only the opacity falls towards the edge. For radii of
    // 900 and 500 the stop at 0.6 ends the visible glow 540 px to the side and 300 px up or down.
    QColor clear = colour;
    clear.setAlpha(0);
    gradient.setColorAt(0.0, colour);
    gradient.setColorAt(0.6, clear);
    gradient.setColorAt(1.0, clear);
    p->setPen(Qt::NoPen);
    p->setBrush(gradient);
    p->drawEllipse(QRectF(-rx, -rx, 2 * rx, 2 * rx));
    p->restore();
}

// The application style sheet; every "@" token is replaced by styleSheet(). Tokens that are prefixes of others are
// replaced after them ("@text" after "@text2"), so the template may use both. The disabled rules follow the button
// kinds' rules: they weigh the same, and of equal rules the later one wins.
const char *const sheetTemplate = R"css(
* { color: @text; }
QToolTip { background: transparent; color: @text; border: none; margin: @tipShadowpx; padding: 5px 10px; }
QToolTip[dvOpaque="true"] { margin: 0px; }
QLabel { background: transparent; }
QLabel[role="h1"] { font-family: "@display"; font-size: @h1px; font-weight: 600; }
QLabel[role="h2"] { font-size: 18px; font-weight: 600; }
QLabel[role="h3"] { font-size: 14px; font-weight: 600; }
QLabel[role="strong"] { font-size: 13px; font-weight: 600; }
QLabel[role="sub"] { font-size: 13px; color: @text2; }
QLabel[role="caption"] { font-size: 12px; color: @text2; }
QLabel[role="micro"] { font-size: 11px; color: @text3; }
QLabel[role="grp"] { font-size: 11px; font-weight: 600; color: @text3; }
QLabel[role="mono"] { font-family: "@mono"; font-size: 11px; color: @text3; }
QLabel[role="num"] { font-family: "@mono"; font-size: 13px; font-weight: 600; }
QLabel[role="value"] { font-family: "@mono"; font-size: 20px; font-weight: 600; }
QLabel[role="big"] { font-family: "@mono"; font-size: 48px; font-weight: 600; }
QLabel[role="ok"] { font-size: 13px; font-weight: 600; color: @ok; }
QLabel[role="warn"] { font-size: 13px; font-weight: 500; color: @warn; }
QLabel[textSize="10"] { font-size: 10px; }
QLabel[textSize="11"] { font-size: 11px; }
QLabel[textSize="12"] { font-size: 12px; }
QLabel[textSize="15"] { font-size: 15px; }
QLabel[textSize="17"] { font-size: 17px; }
QLabel[textSize="26"] { font-size: 26px; }
QLabel[textWeight="500"] { font-weight: 500; }
QLabel[tone="text"] { color: @text; }
QLabel[tone="text2"] { color: @text2; }
QLabel[tone="text3"] { color: @text3; }
QLabel[tone="ok"] { color: @ok; }
QLabel[tone="onInverse"] { color: @onInverse; }
QPushButton { background: @card2; border: 1px solid @lineStrong; border-radius: @rbpx; padding: 0 16px;
  min-height: @hpx; max-height: @hpx; font-weight: 600; }
QPushButton:hover { background: @cardHover; }
QPushButton:pressed { background: @press; }
QPushButton[kind="ghost"] { background: transparent; border: 1px solid transparent; color: @text2; }
QPushButton[kind="ghost"]:hover { background: @hover; color: @text; }
QPushButton[kind="link"] { background: transparent; border: none; color: @accent; padding: 0; min-height: 0;
  font-weight: 500; }
QPushButton[kind="link"]:hover { color: @accentHover; }
QPushButton:disabled { color: @text3; background: transparent; border-color: @line; }
QPushButton[kind="ghost"]:disabled { border-color: transparent; }
QPushButton[kind="inverse"], QPushButton[kind="inverse"]:hover, QPushButton[kind="inverse"]:pressed,
QPushButton[kind="inverse"]:disabled { background: transparent; color: @onInverse; border: 1px solid @inverseEdge;
  min-height: 26px; max-height: 26px; padding: 0 12px; }
QPushButton[buttonSize="lg"] { min-height: @lgpx; max-height: @lgpx; padding: 0 22px; font-size: 14px; border-radius: 12px; }
QPushButton[buttonSize="icon"] { padding: 0; min-height: 24px; max-height: 24px; }
QCheckBox { spacing: 10px; background: transparent; }
QCheckBox:disabled { color: @text3; }
QCheckBox::indicator { width: 16px; height: 16px; border-radius: 5px; border: none; background: transparent; }
QCheckBox::indicator:unchecked { image: url(:/ui/@box.svg); }
QCheckBox::indicator:unchecked:hover { image: url(:/ui/@box-hover.svg); }
QCheckBox::indicator:unchecked:disabled { image: url(:/ui/@box-off.svg); }
QCheckBox::indicator:checked, QCheckBox::indicator:indeterminate {
  background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #22d3ee, stop: 0.55 #6366f1, stop: 1 #a855f7); }
QCheckBox::indicator:checked { image: url(:/ui/check.svg); }
QCheckBox::indicator:indeterminate { image: url(:/ui/dash.svg); }
QComboBox { background: @card2; border: 1px solid @lineStrong; border-radius: @rbpx; padding: 0 26px 0 10px;
  min-height: @fieldpx; }
QComboBox:hover { background: @cardHover; }
QComboBox::drop-down { border: none; width: 24px; }
QComboBox::down-arrow { image: url(:/ui/@arrow.svg); width: 12px; height: 12px; }
QComboBox QAbstractItemView { background: @surface; border: 1px solid @lineStrong; outline: 0; padding: 4px;
  selection-background-color: @accentSoft; selection-color: @text; }
QLineEdit { background: @card; border: 1px solid @line; border-radius: @rbpx; padding: 0 10px; min-height: @fieldpx;
  selection-background-color: @accent; selection-color: @onAccent; }
QLineEdit:hover { border: 1px solid @lineStrong; }
QLineEdit:focus { border: 1px solid @accent; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget, QScrollArea > QWidget > QWidget, QStackedWidget { background: transparent; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: @lineStrong; border-radius: 3px; min-height: 32px; }
QScrollBar::handle:vertical:hover { background: @text3; }
QScrollBar[inset="card"]:vertical { margin: 12px 2px 2px 2px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }
QScrollBar::handle:horizontal { background: @lineStrong; border-radius: 3px; min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QTableView { background: transparent; border: none; outline: 0; selection-background-color: transparent; }
QHeaderView { background: transparent; border: none; }
QHeaderView::section { background: transparent; color: @text3; border: none; border-bottom: 1px solid @line;
  padding: 0 12px 8px 12px; font-family: "@mono"; font-size: 11px; font-weight: 500; }
QHeaderView::section:hover { color: @text; }
QHeaderView::up-arrow, QHeaderView::down-arrow { width: 0; height: 0; }
QProgressBar { background: @track; border: 0; border-radius: 3px; }
QProgressBar::chunk { background: @accent; border-radius: 3px; }
QWidget#buttonRow { background: transparent; }
QMenu { background: @surface; border: 1px solid @lineStrong; padding: 4px; border-radius: 8px; }
QMenu::item { padding: 6px 16px; border-radius: 5px; }
QMenu::item:selected { background: @accentSoft; }
QMenu::item:disabled { color: @text3; }
)css";

// Qt style sheets take the alpha in rgba() as an integer from 0 to 255, so the channel goes in
// unchanged: the dark card colour becomes "rgba(255,255,255,9)".
QString cssColour(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// `c` laid over the opaque `backdrop`, as one opaque colour. The sheet draws a rounded border as separate edge and
// corner strokes that overlap where they meet; a translucent colour would come out darker there (dots at a device
// pixel ratio of 2), an opaque one stays even.
QColor blendedOver(const QColor &c, const QColor &backdrop)
{
    // For example, the dark lineStrong, white at alpha 36, over #0a0d13 has a = 0.141: red is 36 +
    // 0.859 * 10, rounded to 45, and green and blue come to 47 and 52. The alpha of `backdrop` is
    // ignored.
    const qreal a = c.alphaF();
    const auto mix = [a](int top, int bottom) { return qRound(a * top + (1 - a) * bottom); };
    return QColor(mix(c.red(), backdrop.red()), mix(c.green(), backdrop.green()), mix(c.blue(), backdrop.blue()));
}

// Qt applies min-height and max-height to the contents box, inside the 1 px border the controls draw; the value is
// the control's outer height less those two pixels, so buttons and fields are as high as the look says.
QString contentHeight(int outer)
{
    // An outer height of 34 gives "32px". The tokens that use this end in "px" themselves, so the
    // unit has to be part of the value.
    return QStringLiteral("%1px").arg(outer - 2);
}

// Turns Qt's tooltips into soft-shadowed bubbles: the label becomes a frameless translucent window, the sheet's
// transparent margin leaves room for a shadow painted here, and the label is moved so that the bubble (not the
// margin) sits where Qt put the tooltip. Where windows cannot be translucent (translucentWindows()) the label stays
// opaque, loses the margin (its "dvOpaque" property selects that in the sheet) and is painted as a plain rectangle
// with the border. Keeps nothing but the "dvOpaque" and "dvPlaced" properties on each tooltip label.
class TipStyler : public QObject
{
public:
    using QObject::QObject;

    // Installed on the application, this sees the events of all its objects on the GUI thread, so
    // the cheap test of the event type comes before the cast and the class name check. QTipLabel
    // is private to Qt and can only be recognised by name. The result is false throughout, so the
    // label still handles the event itself; for a paint event that means the bubble is drawn first
    // and the label's text lands on top of it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Paint && type != QEvent::Move && type != QEvent::Show && type != QEvent::Polish)
            return false;
        auto *label = qobject_cast<QLabel *>(watched);
        if (!label || !label->inherits("QTipLabel"))
            return false;
        switch (type) {
        case QEvent::Polish:
            polish(label);
            break;
        case QEvent::Show:
            dropMargin(label);
            break;
        case QEvent::Move:
            place(label);
            break;
        default:
            paintBubble(label);
            break;
        }
        return false;
    }

private:
    // Decides once per polish whether the tooltip is translucent and records it in the widget
    // attribute, which shadowMargin() reads later.
    static void polish(QLabel *label)
    {
        const bool translucent = ui::translucentWindows();
        label->setAttribute(Qt::WA_TranslucentBackground, translucent);
        // A property selector in the sheet is matched when the style polishes the widget, so
        // setting the property alone would leave the old margin in place. The test of the property
        // keeps a later Polish event from repeating the work.
        if (!translucent && !label->property("dvOpaque").toBool()) {
            label->setProperty("dvOpaque", true);
            label->style()->unpolish(label);
            label->style()->polish(label);
        }
        // setWindowFlags() hides a widget that is showing, so it is called only while one of the
        // two flags is missing. The system's own drop shadow is turned off because the bubble
        // brings its own shadow or border.
        const Qt::WindowFlags wanted = Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
        if ((label->windowFlags() & wanted) != wanted)
            label->setWindowFlags(label->windowFlags() | wanted);
    }

    // The transparent margin around the bubble that holds its shadow.
    static int shadowMargin(const QLabel *label)
    {
        // Reading the attribute instead of asking translucentWindows() again keeps placing and
        // painting in step with what polish() chose.
        return label->testAttribute(Qt::WA_TranslucentBackground) ? kTipShadow : 0;
    }

    // Removes the label's own QLabel margin, so that the spacing around the text comes from the
    // sheet's margin and padding alone. The size was computed with the old margin and has to be
    // taken anew, here with one pixel of extra width. A label whose margin is already 0 keeps its
    // size.
    static void dropMargin(QLabel *label)
    {
        if (label->margin() == 0)
            return;
        label->setMargin(0);
        label->resize(label->sizeHint() + QSize(1, 0));
    }

    // Qt put the label below the pointer (or above it, when there was no room below): move it left by the margin,
    // and below the pointer to just under the cursor, so the bubble's top lies 22 px under it.
    static void place(QLabel *label)
    {
        // The move() below can bring a further Move event back here. The position stored in
        // "dvPlaced" identifies it as our own, and it is left alone; without this the label would
        // be shifted again by its own move.
        const QVariant placed = label->property("dvPlaced");
        if (placed.isValid() && placed.toPoint() == label->pos())
            return;
        const int cursorY = QCursor::pos().y();
        const QRect geometry = label->geometry();
        // The label's vertical centre tells which side of the pointer Qt chose. Above it, only x
        // changes. Below it, with the cursor at y = 100 and a margin of 8, the window goes to 114
        // and the bubble inside it starts at 122; with no margin the window itself goes to 122.
        const int centre = (geometry.top() + geometry.bottom()) / 2;
        const int margin = shadowMargin(label);
        const QPoint target = centre < cursorY ? QPoint(label->x() - margin, label->y())
                                               : QPoint(label->x() - margin, cursorY + 22 - margin);
        // Must be stored before move(), since the Move event can arrive while move() is still
        // running.
        label->setProperty("dvPlaced", target);
        label->move(target);
    }

    // Runs ahead of the label's own painting and fills the background that the sheet leaves
    // transparent. The painter is a local object, so it has ended before the label opens its own.
    static void paintBubble(QLabel *label)
    {
        const Theme *theme = Theme::get();
        QPainter p(label);
        if (shadowMargin(label) == 0) {
            p.fillRect(label->rect(), theme->surface);
            p.setPen(QPen(theme->line, 1));
            // A 1 px outline drawn by drawRect() extends one pixel past the given width and
            // height, so the rectangle is shrunk to keep the right and bottom edges inside the
            // label.
            p.drawRect(label->rect().adjusted(0, 0, -1, -1));
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const int w = label->width();
        const int h = label->height();
        // The peak strength of the shadow; dark surfaces get a stronger one.
        const int base = theme->dark ? 40 : 18;
        // Stacks rounded rectangles from the largest to the smallest, so their faint alphas add up
        // towards the bubble. At i = 8 the fade is 0 and nothing shows; at i = 1 it is 0.875,
        // which squared and times 40 gives alpha 30. Taking 10 - i for y against 8 - i for x drops
        // the shadow by 2 px. The 8 and 16 here are kTipShadow and twice kTipShadow, so they have
        // to change together with it.
        for (int i = 8; i >= 1; --i) {
            const double fade = 1.0 - i / 8.0;
            p.setBrush(QColor(0, 0, 0, int(base * fade * fade)));
            p.drawRoundedRect(QRectF(8 - i, 10 - i, w - 16 + 2 * i, h - 16 + 2 * i), 7 + i, 7 + i);
        }
        p.setBrush(theme->surface);
        p.setPen(QPen(theme->line, 1));
        // The half pixel puts the 1 px border on pixel centres, and 17 is twice 8.5, which leaves
        // the same gap on the opposite sides.
        p.drawRoundedRect(QRectF(8.5, 8.5, w - 17, h - 17), 7, 7);
    }
};

// Chinese is matched by prefix, so regional variants such as "zh_CN" count too, while Japanese and
// Korean must be exactly "ja" and "ko".
bool languageIsCjk()
{
    const QString lang = i18n::effectiveLanguage();
    return lang.startsWith(QLatin1String("zh")) || lang == QLatin1String("ja") || lang == QLatin1String("ko");
}

} // namespace

Theme *Theme::get()
{
    // Created on the first call. The constructor connects to the font database signal only if the
    // application object already exists by then, so the first call belongs after its creation.
    static Theme theme;
    return &theme;
}

bool Theme::macLookFor(const QString &value)
{
    return value != QLatin1String("win");
}

Theme::Theme()
    : macLook(macLookFor(qEnvironmentVariable("DUSTVANE_LOOK")))
{
    // Fonts added or removed can bring a preferred monospaced family, or take it away.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { m_mono.families.clear(); });
}

// `application` must not be null, as it is used at once. It is stored before refresh() runs,
// because wantsDark() follows the system scheme, and refresh() touches the application, only when
// it is set.
void Theme::install(QApplication *application)
{
    app = application;
    app->installEventFilter(new TipStyler(this));
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    connect(SystemScheme::get(), &SystemScheme::changed, this, &Theme::refresh);
    // Applying a style sheet restyles all widgets, so a settings change that leaves the scheme as
    // it was stops here. For example, going from Dark to System on a dark desktop does nothing.
    connect(AppSettings::instance(), &AppSettings::changed, this, [this] {
        if (wantsDark() != dark)
            refresh();
    });
    refresh();
}

// Following the system counts as light until install() has stored the application. Every mode
// other than Dark and System is light.
bool Theme::wantsDark() const
{
    switch (AppSettings::instance()->themeMode()) {
    case AppSettings::ThemeMode::Dark:
        return true;
    case AppSettings::ThemeMode::System:
        return app != nullptr && SystemScheme::get()->isDark();
    default:
        return false;
    }
}

void Theme::refresh()
{
    // The order matters: fillColours() reads `dark`, the palette and sheet read the colours, and
    // receivers of changed() expect all of it to be in place when they repaint.
    dark = wantsDark();
    fillColours();
    if (app)
        applyToApplication();
    emit changed();
}

void Theme::fillColours()
{
    for (const PaletteEntry &entry : paletteTable())
        this->*entry.member = dark ? entry.dark : entry.light;
}

void Theme::applyToApplication()
{
    QPalette palette;
    const QList<QPair<QPalette::ColorRole, QColor>> roles = {
        {QPalette::Window, bg},          {QPalette::Base, surface},         {QPalette::AlternateBase, surface2},
        {QPalette::WindowText, text},    {QPalette::Text, text},            {QPalette::ButtonText, text},
        {QPalette::Button, surface},     {QPalette::Highlight, accent},     {QPalette::HighlightedText, onAccent},
        {QPalette::PlaceholderText, text3}, {QPalette::ToolTipBase, surface}, {QPalette::ToolTipText, text},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, accent},
#endif
    };
    // setColor() without a colour group sets the active, inactive and disabled groups alike, so
    // the palette makes no difference for disabled widgets; their look comes from the sheet's
    // :disabled rules.
    for (const auto &role : roles)
        palette.setColor(role.first, role.second);
    QApplication::setPalette(palette);
    // The base font for widgets whose rule in the sheet names no size or family of its own.
    QApplication::setFont(font(13, 400));
    app->setStyleSheet(styleSheet());
}

QString Theme::styleSheet() const
{
    // The template already puts quotes around "@mono", so the value closes and reopens them in the
    // middle: with Menlo as the fixed family, the rule reads font-family: "Menlo", "<general
    // family>".
    const QString monoFamilies = mono(11, 400).family() + QStringLiteral("\", \"") + generalFamily();
    // The resting fill of push buttons and combo boxes. It exists only as a token here, not as a
    // Theme member, so custom painting cannot read it.
    const QColor card2 = dark ? QColor(255, 255, 255, 15) : QColor(Qt::white);
    // The text colour of the inverse fill at alpha 80, about 31 %, as the outline of buttons that
    // sit on that fill. Unlike the two line colours it stays translucent.
    QColor inverseEdge = onInverse;
    inverseEdge.setAlpha(80);
    // Keep longer tokens ahead of their prefixes when adding one. If "@line" came before
    // "@lineStrong", the latter would turn into "rgba(...)Strong" and Qt could not read the rule.
    // "@onAccent" is free of this, as "@accent" does not occur in it with its "@".
    const QList<QPair<QLatin1String, QString>> tokens = {
        {QLatin1String("@accentHover"), cssColour(accentHover)},
        {QLatin1String("@accentSoft"), cssColour(accentSoft)},
        {QLatin1String("@accent"), cssColour(accent)},
        {QLatin1String("@onAccent"), cssColour(onAccent)},
        {QLatin1String("@surface2"), cssColour(surface2)},
        {QLatin1String("@surface"), cssColour(surface)},
        {QLatin1String("@cardHover"), cssColour(cardHover)},
        {QLatin1String("@card2"), cssColour(card2)},
        {QLatin1String("@card"), cssColour(card)},
        {QLatin1String("@lineStrong"), cssColour(blendedOver(lineStrong, bg))},
        {QLatin1String("@line"), cssColour(blendedOver(line, bg))},
        {QLatin1String("@press"), cssColour(press)},
        {QLatin1String("@hover"), cssColour(hover)},
        {QLatin1String("@text2"), cssColour(text2)},
        {QLatin1String("@text3"), cssColour(text3)},
        {QLatin1String("@text"), cssColour(text)},
        {QLatin1String("@ok"), cssColour(ok)},
        {QLatin1String("@warn"), cssColour(warn)},
        {QLatin1String("@bad"), cssColour(bad)},
        {QLatin1String("@display"), generalFamily()},
        {QLatin1String("@mono"), monoFamilies},
        {QLatin1String("@arrow"), dark ? QStringLiteral("arrow-dark") : QStringLiteral("arrow-light")},
        {QLatin1String("@box"), dark ? QStringLiteral("box-dark") : QStringLiteral("box-light")},
        {QLatin1String("@h1px"), macLook ? QStringLiteral("24px") : QStringLiteral("26px")},
        {QLatin1String("@rbpx"), QStringLiteral("10px")},
        {QLatin1String("@hpx"), contentHeight(macLook ? 30 : 34)},
        {QLatin1String("@lgpx"), contentHeight(macLook ? 38 : 42)},
        {QLatin1String("@fieldpx"), contentHeight(macLook ? 28 : 32)},
        {QLatin1String("@tipShadowpx"), QStringLiteral("%1px").arg(kTipShadow)},
        {QLatin1String("@track"), cssColour(track)},
        {QLatin1String("@onInverse"), cssColour(onInverse)},
        {QLatin1String("@inverseEdge"), cssColour(inverseEdge)},
    };
    QString sheet = QString::fromLatin1(sheetTemplate);
    // Each pass replaces a token everywhere, also inside a longer name: in the dark scheme
    // "@box-hover.svg" becomes "box-dark-hover.svg", so every box image has to exist under both
    // the dark and the light name.
    for (const auto &token : tokens)
        sheet.replace(token.first, token.second);
    return sheet;
}

// The switch has no default label, so a compiler can warn when a new Tone is not handled. White is
// the one tone that is the same in both schemes.
QColor Theme::tone(Tone which) const
{
    switch (which) {
    case Tone::Text:
        return text;
    case Tone::Text2:
        return text2;
    case Tone::Text3:
        return text3;
    case Tone::Accent:
        return accent;
    case Tone::OnAccent:
        return onAccent;
    case Tone::Ok:
        return ok;
    case Tone::Warn:
        return warn;
    case Tone::Bad:
        return bad;
    case Tone::White:
        return QColor(Qt::white);
    }
    return text;
}

QFont Theme::font(int px, int weight, bool) const
{
    QFont f;
    f.setFamily(generalFamily());
    // `px` has to be above 0, as Qt refuses other pixel sizes and leaves the font at its former
    // size.
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont Theme::mono(int px, int weight) const
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString fixed = f.family();
    const QString general = generalFamily();
    // Chooses again on the first call, after the font database signal has emptied the list, and
    // when either system family differs from the one the list was made for. Only the list is kept;
    // size and weight are applied fresh to each font. The cache is written from a const method
    // without a lock, which relies on use from the GUI thread alone.
    if (m_mono.families.isEmpty() || fixed != m_mono.fixedFamily || general != m_mono.generalFamily) {
        QString family = fixed;
#ifdef Q_OS_MACOS
        // Both come with macOS only; asking for them elsewhere would only cost the start a font-database scan.
        if (QFontDatabase::hasFamily(QStringLiteral("SF Mono")))
            family = QStringLiteral("SF Mono");
        else if (QFontDatabase::hasFamily(QStringLiteral("Menlo")))
            family = QStringLiteral("Menlo");
#endif
        // The preferred family comes first and the interface family second, so characters missing
        // from the first are taken from the second.
        m_mono = {fixed, general, {family, general}};
    }
    f.setFamilies(m_mono.families);
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont Theme::eyebrow(int px) const
{
    // Evaluated on the first call, so the interface language must be settled before then; a later
    // change of language has no effect on the spacing.
    static const bool cjk = languageIsCjk();
    QFont f = mono(px, 500);
    // Changes only how the text is drawn; the string in the widget keeps its case. At 11 px the
    // extra spacing is 1.43 px.
    f.setCapitalization(QFont::AllUppercase);
    if (!cjk)
        f.setLetterSpacing(QFont::AbsoluteSpacing, px * 0.13);
    return f;
}

// Independent of the scheme. The sheet repeats these colours and stops for checked boxes, so both
// places have to change together.
QLinearGradient Theme::gradient(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, hex("#22d3ee"));
    g.setColorAt(0.55, hex("#6366f1"));
    g.setColorAt(1.0, hex("#a855f7"));
    return g;
}

// The opaque fill goes first and the glows blend over it. For a rectangle of 1000 by 700 at the
// origin, the first glow is centred at (120, -70) and the second near (1049, 769). Their radii are
// fixed in pixels and do not grow with the window. Nothing here clips to `r`, so the glows can
// reach beyond it.
void Theme::paintBackdrop(QPainter *p, const QRect &r) const
{
    const qreal w = r.width();
    const qreal h = r.height();
    p->fillRect(r, bg);
    paintGlow(p, glow1, r.left() + 0.12 * w, r.top() - 0.1 * h, 900, 500);
    paintGlow(p, glow2, r.right() + 0.05 * w, r.bottom() + 0.1 * h, 800, 600);
}
