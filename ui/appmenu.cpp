/*
 * Draws a themed pop-up menu on top of what QMenu already does. The constructor first asks whether
 * the screen can show translucent windows and derives the margin from the answer; window
 * attribute, style sheet, shadow and sub-menu position all follow from that one value, which stays
 * fixed for the menu's life. Painting runs in three layers: the shadow, the base class's card and
 * items, then the trailing texts and chevrons. Shortcuts are cut from the option the base class
 * paints with and drawn in the last layer instead, so they share the look and place of trailing
 * texts.
 */
#include "ui/appmenu.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cmath>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <QLibrary>
#include <xcb/xcb.h>
#include <cstdlib>
#define DV_HAVE_XCB 1
#endif

namespace ui {

namespace {

// Key of the dynamic property that stores the text on the QAction itself, so the menu needs no
// table that would have to follow added and removed actions.
const char *const kTrailingText = "appMenuTrailingText";
// The transparent margin that holds the shadow, and the radius of the card inside it.
const int kMargin = 14;
const int kRadius = 12;

#ifdef DV_HAVE_XCB
// The screen number of the display Qt connected to: ":0.1" is screen 1, ":0" screen 0.
int x11ScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    // The dot is searched for only after the last colon, because a host name may contain dots too:
    // "my.host:0.1" gives 1 and "my.host:0" gives 0. Text that is no number also gives 0.
    const int colon = display.lastIndexOf(':');
    const int dot = display.indexOf('.', colon + 1);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

// Whether a compositing manager owns the screen's "_NET_WM_CM_S<n>" selection. libxcb is already loaded by Qt's
// platform plugin; its functions are looked up at run time, so the program does not link it itself. Anything that
// fails counts as no compositor: the opaque menu is right on every desktop.
bool x11Compositing(xcb_connection_t *connection)
{
    using InternAtom = xcb_intern_atom_cookie_t (*)(xcb_connection_t *, uint8_t, uint16_t, const char *);
    using InternAtomReply = xcb_intern_atom_reply_t *(*)(xcb_connection_t *, xcb_intern_atom_cookie_t,
                                                         xcb_generic_error_t **);
    using SelectionOwner = xcb_get_selection_owner_cookie_t (*)(xcb_connection_t *, xcb_atom_t);
    using SelectionOwnerReply = xcb_get_selection_owner_reply_t *(*)(xcb_connection_t *,
                                                                     xcb_get_selection_owner_cookie_t,
                                                                     xcb_generic_error_t **);
    const QString lib = QStringLiteral("xcb");
    const auto internAtom = reinterpret_cast<InternAtom>(QLibrary::resolve(lib, 1, "xcb_intern_atom"));
    const auto internAtomReply = reinterpret_cast<InternAtomReply>(QLibrary::resolve(lib, 1, "xcb_intern_atom_reply"));
    const auto owner = reinterpret_cast<SelectionOwner>(QLibrary::resolve(lib, 1, "xcb_get_selection_owner"));
    const auto ownerReply =
        reinterpret_cast<SelectionOwnerReply>(QLibrary::resolve(lib, 1, "xcb_get_selection_owner_reply"));
    // A null connection or a single function that was not found ends the check here, before
    // anything is called through a null pointer.
    if (!connection || !internAtom || !internAtomReply || !owner || !ownerReply)
        return false;

    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(x11ScreenNumber());
    // The 0 is "only if exists" switched off: the server creates the atom when nobody has used the
    // name yet, and the owner query below then simply finds no owner. Both queries wait for the
    // server's reply.
    xcb_intern_atom_reply_t *atom =
        internAtomReply(connection, internAtom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t *reply = ownerReply(connection, owner(connection, atom->atom), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    // xcb allocates replies with malloc and leaves them to the caller. `owned` is worked out
    // before they are released, and free() accepts the null of a failed reply.
    std::free(reply);
    std::free(atom);
    return owned;
}
#endif

// The menu's sheet in the current colours; `margin` is the transparent margin around the card.
QString styleSheetFor(int margin)
{
    const Theme *t = Theme::get();
    const auto hex = [](const QColor &c) { return c.name(QColor::HexArgb); };
    // The five colours go in with one call for %1 to %5; each later arg() fills the lowest number
    // still open, so the margin becomes %6 and the radius %7 although %7 stands first in the text.
    // Swapping those two calls would swap the values. The style's own arrow is switched off
    // because paintExtras() draws the chevron.
    return QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: %7px; padding: 6px; "
                          "margin: %6px; }"
                          "QMenu::item { padding: 8px 40px 8px 10px; border: 1px solid transparent; "
                          "border-radius: 7px; background: transparent; }"
                          "QMenu::item:selected { background: %4; color: %2; }"
                          "QMenu::item:disabled { color: %5; }"
                          "QMenu::separator { height: 1px; background: %3; margin: 4px 12px; }"
                          "QMenu::icon { width: 18px; height: 18px; padding-left: 10px; }"
                          "QMenu::right-arrow { image: none; width: 0; }")
        .arg(hex(t->surface), hex(t->text), hex(t->line), hex(t->hover), hex(t->text3))
        .arg(margin)
        .arg(margin > 0 ? kRadius : 0);
}

// Used both for measuring in updateMinimumWidth() and for drawing in paintExtras(); the two must
// use the same font or the reserved width would not fit the text.
QFont smallFont(const QFont &font)
{
    QFont small = font;
    small.setPixelSize(12);
    return small;
}

} // namespace

bool translucentWindows()
{
#ifdef DV_HAVE_XCB
    // The offscreen platform offers the X11 interface too (for its GL), but composes every window itself.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Without the native interface there is no connection to ask, which counts as no
        // compositor.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 && x11Compositing(x11->connection());
    }
#endif
    return true;
}

AppMenu::AppMenu(QWidget *parent)
    : AppMenu(QString(), parent)
{
}

// The margin is settled in the initialiser list because the attribute and the style sheet in the
// body depend on it. All of this happens before the menu is first shown, as a translucent
// background has to be requested before the native window exists.
AppMenu::AppMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , m_margin(translucentWindows() ? kMargin : 0)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, m_margin > 0);
    setFont(Theme::get()->font(13, 400));
    setStyleSheet(styleSheetFor(m_margin));
}

QIcon AppMenu::itemIcon(const QString &name, const QColor &colour)
{
    return icons::icon(name, colour.isValid() ? colour : Theme::get()->text2, 18);
}

QAction *AppMenu::addItem(const QString &icon, const QString &text, const QColor &colour)
{
    return addAction(itemIcon(icon, colour), text);
}

// A dynamic property does not make the menu lay itself out or repaint, so both are asked for here.
// Code that sets the property directly would have to do the same.
void AppMenu::setTrailingText(QAction *action, const QString &text)
{
    action->setProperty(kTrailingText, text);
    updateMinimumWidth();
    update();
}

QString AppMenu::trailingText(const QAction *action)
{
    return action->property(kTrailingText).toString();
}

void AppMenu::updateMinimumWidth()
{
    const QFontMetrics fm(font());
    const QFontMetrics fs(smallFont(font()));
    int widest = 0;
    for (const QAction *action : actions()) {
        const QString trailing = trailingText(action);
        if (trailing.isEmpty())
            continue;
        // An item text of 100 px and a trailing text of 30 px give 100 + 30 + 84 = 214, or 230
        // with a sub-menu, whose chevron shares the right side. With the 42 added below, the menu
        // becomes at least 256 or 272 px wide.
        const int w = fm.horizontalAdvance(action->text()) + fs.horizontalAdvance(trailing) +
                      (action->menu() ? 16 : 0) + 84;
        widest = std::max(widest, w);
    }
    setMinimumWidth(widest > 0 ? widest + 42 : 0);
}

// The base class goes first because the style may install its effect while handling these very
// events. Setting a null effect also deletes the old one.
bool AppMenu::event(QEvent *event)
{
    const bool result = QMenu::event(event);
    // Some platform styles give menus a drop shadow effect of their own; this menu draws its shadow itself.
    if ((event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) &&
        qobject_cast<QGraphicsDropShadowEffect *>(graphicsEffect()))
        setGraphicsEffect(nullptr);
    return result;
}

void AppMenu::showEvent(QShowEvent *event)
{
    QMenu::showEvent(event);
    // A sub-menu overlaps its parent's transparent margin, so the two cards sit as close as plain menus do.
    auto *parentMenu = qobject_cast<AppMenu *>(parent());
    // A sub-menu that opened to the left moves right and one that opened to the right moves left,
    // by one margin: with a margin of 14, x = 300 becomes 286. The parent menu is found through
    // parent(), so a sub-menu must be constructed with it as parent; addMenu() alone does not set
    // that.
    if (m_margin > 0 && parentMenu && parentMenu->isVisible())
        move(x() < parentMenu->x() ? x() + m_margin : x() - m_margin, y());
}

void AppMenu::paintEvent(QPaintEvent *event)
{
    if (m_margin > 0) {
        // This painter lives in its own block so that it has ended before QMenu::paintEvent()
        // opens another on the same widget; only one may be active at a time.
        QPainter shadow(this);
        paintShadow(shadow);
    }
    QMenu::paintEvent(event);
    QPainter p(this);
    paintExtras(p);
}

void AppMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // The width for the shortcut stays reserved; only its text goes.
    if (const qsizetype tab = option->text.indexOf(u'\t'); tab >= 0)
        option->text.truncate(tab);
}

QString AppMenu::shortcutText(const QAction *action) const
{
    QStyleOptionMenuItem option;
    // Calls the base version by name. The override in this class has already cut off the part
    // after the tab, so going through it would give an empty text every time.
    QMenu::initStyleOption(&option, action);
    const qsizetype tab = option.text.indexOf(u'\t');
    return tab >= 0 ? option.text.mid(tab + 1) : QString();
}

void AppMenu::paintShadow(QPainter &p) const
{
    // Layers from the outermost in, darker towards the card, reaching 2 px further down than up.
    const QRect card = rect().adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const qreal peak = Theme::get()->dark ? 12 : 5;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The layers overlap, so their alphas add up towards the card. In the dark theme k = 12 gives
    // 0 and k = 1 gives 12 * (11/12)² = 10 after rounding; in the light theme k = 1 gives 4. The
    // lowest edge lies 12 + 2 = 14 px below the card, exactly kMargin: a smaller margin would cut
    // the shadow off.
    for (int k = 12; k >= 1; --k) {
        const qreal fade = 1.0 - k / 12.0;
        p.setBrush(QColor(0, 0, 0, int(std::lround(peak * fade * fade))));
        p.drawRoundedRect(QRectF(card.x() - k, card.y() + 2 - k, card.width() + 2 * k, card.height() + 2 * k),
                          kRadius + k, kRadius + k);
    }
}

void AppMenu::paintExtras(QPainter &p) const
{
    const Theme *t = Theme::get();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(smallFont(font()));
    for (QAction *action : actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect g = actionGeometry(action);
        const bool sub = action->menu() != nullptr;
        // A trailing text takes precedence over the shortcut, since both would occupy the same
        // place.
        QString trailing = trailingText(action);
        if (trailing.isEmpty())
            trailing = shortcutText(action);
        if (!trailing.isEmpty()) {
            // The text ends 14 px before the item's edge, or 30 px with a sub-menu, which keeps it
            // clear of the chevron whose tip is at 14 px.
            const QRect logical = g.adjusted(0, 0, sub ? -30 : -14, 0);
            p.setPen(t->text3);
            p.drawText(QStyle::visualRect(layoutDirection(), g, logical), Qt::AlignRight | Qt::AlignVCenter,
                       trailing);
        }
        if (sub) {
            p.setPen(QPen(t->text3, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const qreal x = g.right() - 14;
            const qreal cy = (g.top() + g.bottom()) / 2 + 0.5;
            const QPointF chevron[] = {{x - 3.5, cy - 4}, {x, cy}, {x - 3.5, cy + 4}};
            p.drawPolyline(chevron, 3);
        }
    }
}

} // namespace ui
