/*
 * Makes painted widgets usable from the keyboard and readable by assistive technology.
 * installAccessibility() sets up both halves: a factory that gives QAccessible an interface for
 * each kind of widget known here, and an application-wide event filter that decides whether the
 * keyboard is in use and places a ring round the focused widget. Widgets describe themselves to
 * both through dynamic properties: a focus shape, a card that acts as a button, a list of choices.
 * The remaining functions move the focus between neighbours, set the tab order from the layouts,
 * and bring the focus back after a rebuild.
 */
#include "ui/accessible.h"

#include "core/categories.h"
#include "core/fmt.h"
#include "ui/charts.h"
#include "ui/pagebits.h"
#include "ui/sidebar.h"
#include "ui/theme.h"
#include "ui/treemap.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>

namespace ui {

namespace {

constexpr qreal kRingGap = 3;   // between the shape and the ring's inner edge
constexpr qreal kRingWidth = 2; // the ring's stroke

// Names of the dynamic properties through which widgets describe themselves. setFocusShape(),
// makeCardButton() and setChoiceList() write them; the focus tracker, the card key handling and
// the accessible interfaces read them. A property that is not set reads as an invalid QVariant,
// which means "not that kind of widget" or "use the default".
const char *const kShapeRect = "dvFocusRect";
const char *const kCardButton = "dvCardButton";
const char *const kChoices = "dvChoices";
const char *const kChoiceRows = "dvChoiceRows";
const char *const kChoice = "dvChoice";
const char *const kShapeRadius = "dvFocusRadius";

// The keys that show that the user is steering with the keyboard. Letters, Space and Return are
// left out, so typing into a field after clicking it does not bring up the ring.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The ring itself: a child of the focused widget's window, above everything in it, transparent for the mouse.
class FocusRing : public QWidget
{
public:
    // The ring lies over the widget it marks, so presses must fall through to that widget, and the
    // ring must not take the focus it is there to show.
    explicit FocusRing(QWidget *window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("dvFocusRing"));
    }

    // The corner radius of the marked shape, not of the ring; refresh() sets it before asking for
    // a repaint.
    qreal radius = 10;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Theme::get()->accent, kRingWidth));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so half the stroke, 1 px, is kept free for it on each
        // side. For a shape radius of 10 the path gets 10 + 3 + 1 = 14 and the stroke's inner edge
        // 13, which keeps the ring's corners concentric with the shape's.
        const qreal inset = kRingWidth / 2;
        const qreal r = radius + kRingGap + inset;
        p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), r, r);
    }
};

// Watches the whole application: keys and presses decide whether the focus is the keyboard's, focus changes and
// the geometry of the focused widget and its parents move the ring.
class FocusTracker : public QObject
{
public:
    explicit FocusTracker(QObject *parent)
        : QObject(parent)
    {
        // One layout change can send many events. Restarting a zero timer folds them into a single
        // refresh() that runs once control is back in the event loop, when the geometry has
        // settled.
        m_refresh.setSingleShot(true);
        m_refresh.setInterval(0);
        connect(&m_refresh, &QTimer::timeout, this, &FocusTracker::refresh);
        // A new theme changes the accent colour but not the ring's place, so a repaint is enough.
        connect(Theme::get(), &Theme::changed, this, [this] {
            if (m_ring)
                m_ring->update();
        });
    }

    // True while the focus counts as the keyboard's; the ring shows only then. keyboardFocusMode()
    // reports it.
    bool keyboard = false;
    // The ring is a child of the window it is drawn in and dies with it, so the pointer has to
    // notice that by itself.
    QPointer<FocusRing> m_ring;

    // Sees the events of the application's objects before their receivers do. It mostly just
    // watches and lets them through; the one event it keeps is a Return or Enter that it has
    // turned into a button press.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (isNavigationKey(key->key()) && !keyboard) {
                keyboard = true;
                schedule();
            }
            if (pressesButton(watched, key))
                return true;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            // A press ends keyboard mode even where the focus does not move, for example on a
            // widget that takes no focus.
            if (keyboard) {
                keyboard = false;
                schedule();
            }
            break;
        case QEvent::FocusIn: {
            // Other reasons, such as a window becoming active or a popup closing, say nothing
            // about the input device and leave the mode as it was. This is why moveFocusAmong()
            // passes TabFocusReason and FocusKeeper OtherFocusReason.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
                keyboard = true;
            else if (reason == Qt::MouseFocusReason)
                keyboard = false;
            schedule();
            break;
        }
        case QEvent::FocusOut:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
        case QEvent::DynamicPropertyChange:
            // These events come from everywhere, so they count only for a ring that is showing,
            // and only from the focused widget or one of its parents, whose moves carry it along.
            // The ring is not among those, so its own move and show events don't start another
            // refresh.
            if (m_ring && m_ring->isVisible() && concernsTarget(watched))
                schedule();
            break;
        default:
            break;
        }
        return false;
    }

    // Works the ring out from scratch each time, from the current focus, mode and geometry, so it
    // does not matter which event led here or how many were folded together. visibleFocusRing()
    // calls it directly.
    void refresh()
    {
        QWidget *target = QApplication::focusWidget();
        if (!keyboard || !target || !target->isVisible() || target->isWindow() || target == m_ring) {
            hideRing();
            return;
        }
        QWidget *window = target->window();
        // The ring has to be in the same window as its target to lie over it, so when the focus
        // moves to another window a new ring replaces the old one.
        if (!m_ring || m_ring->parentWidget() != window) {
            delete m_ring;
            m_ring = new FocusRing(window);
        }
        // The shape is looked for in three steps: the one set with setFocusShape(), then the box
        // and text of a check box, then the whole widget. An empty rectangle in the property
        // therefore sets just the radius, which then applies to the whole widget (a check box
        // brings its own radius).
        QRectF shape = target->property(kShapeRect).toRectF();
        const QVariant radius = target->property(kShapeRadius);
        m_ring->radius = radius.isValid() ? radius.toReal() : 10;
        if (shape.isEmpty())
            shape = checkBoxShape(target, &m_ring->radius);
        if (shape.isEmpty())
            shape = QRectF(target->rect());
        // The gap and the stroke add 3 + 2 = 5 px on each side: a shape of 80 x 30 at (100, 50)
        // gets a ring of 90 x 40 at (95, 45). Fractions are rounded outwards, so the stroke is not
        // cut.
        const qreal grow = kRingGap + kRingWidth;
        const QRectF inWindow(QPointF(target->mapTo(window, QPoint(0, 0))) + shape.topLeft(), shape.size());
        const QRect ring = inWindow.adjusted(-grow, -grow, grow, grow).toAlignedRect();
        const QRect visible = clipOf(target, window).intersected(ring);
        if (visible.isEmpty()) {
            hideRing();
            return;
        }
        m_ring->setGeometry(ring);
        // The ring is a child of the window, so no scroll area cuts it off; the mask does that
        // instead, in the ring's own coordinates. With the ring's top at 45 and the viewport's at
        // 50, the mask starts at y = 5 and the upper stroke disappears under the edge.
        m_ring->setMask(QRegion(visible.translated(-ring.topLeft())));
        // Widgets added to the window after the ring would otherwise be stacked above it.
        m_ring->raise();
        m_ring->show();
        m_ring->update();
    }

private:
    void schedule() { m_refresh.start(); }

    void hideRing()
    {
        if (m_ring)
            m_ring->hide();
    }

    // A check box often stretches across its row: the ring goes round its box and its text only.
    static QRectF checkBoxShape(QWidget *target, qreal *radius)
    {
        auto *box = qobject_cast<QCheckBox *>(target);
        if (!box)
            return QRectF();
        // The style works both rectangles out from this option, so it has to carry the widget's
        // state and its text.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QRect shape = indicator;
        if (!box->text().isEmpty()) {
            const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            // The contents rectangle can run to the end of the row, so the text's own width limits
            // it: for a text of 90 px in contents of 300 the shape takes 94, and in contents of 60
            // it takes 60.
            const int textWidth = box->fontMetrics().horizontalAdvance(box->text());
            shape |= QRect(contents.left(), contents.top(), std::min(textWidth + 4, contents.width()),
                           contents.height());
        }
        *radius = box->text().isEmpty() ? 5 : 6;
        return QRectF(shape & box->rect());
    }

    // The part of the window where the target can be seen: scroll areas cut it at their viewport.
    static QRect clipOf(QWidget *target, QWidget *window)
    {
        // Walks up from the target's parent and cuts the window's rectangle at each viewport on
        // the way, so nested scroll areas all count. A target that is itself a scroll area is not
        // cut by its own viewport, since the walk starts above it.
        QRect clip = window->rect();
        for (QWidget *w = target->parentWidget(); w && w != window; w = w->parentWidget()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget());
            if (area && area->viewport() == w)
                clip &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        }
        return clip;
    }

    // Walks up from the focused widget, which counts as its own first step; without a focus the
    // answer is false.
    bool concernsTarget(QObject *watched) const
    {
        QWidget *target = QApplication::focusWidget();
        for (QObject *o = target; o; o = o->parent()) {
            if (o == watched)
                return true;
        }
        return false;
    }

    // Return and Enter press the focused button as Space does, except where a push button already answers them
    // (a default button of a dialog) and on a check box: Space ticks it, and Return is left to the dialog it may sit
    // in, which presses its default button.
    static bool pressesButton(QObject *watched, QKeyEvent *key)
    {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Enter on the number pad carries the keypad modifier and must still count; with Ctrl, Alt
        // or Shift held the key is left to others.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // The filter can see one key press several times, first for the window and then for
        // widgets. Only the delivery to the focused button itself presses it, so one key gives one
        // click.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || button != QApplication::focusWidget() || !button->isEnabled() || !button->isVisible()
            || qobject_cast<QCheckBox *>(button))
            return false;
        if (auto *push = qobject_cast<QPushButton *>(button); push && (push->autoDefault() || push->isDefault()))
            return false;
        // Shows the button pressed for a moment and then clicks it, as a visible answer to the
        // key. Since the caller swallows the event, the button does not handle the key a second
        // time.
        button->animateClick();
        return true;
    }

    QTimer m_refresh;
};

// Null until installAccessibility() has run and again once the application object, which owns the
// tracker, is gone; users of it have to check.
QPointer<FocusTracker> &tracker()
{
    static QPointer<FocusTracker> t;
    return t;
}

// Accessible interfaces ------------------------------------------------------------------------------------------

QString strippedText(const QString &text)
{
    // The ampersand marks a shortcut letter on screen and would only disturb a spoken name:
    // "&Scan" is read as "Scan".
    QString out = text;
    out.remove(QLatin1Char('&'));
    return out;
}

// A painted widget that stands for one control or one text: the role and name it is given, plus its own state.
class PaintedAccessible : public QAccessibleWidget
{
public:
    PaintedAccessible(QWidget *w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    // Three sources in order: a name or description set on the widget wins, then what the subclass
    // reads from the widget's content, then Qt's default.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Description && !widget()->accessibleDescription().isEmpty())
            return widget()->accessibleDescription();
        const QString own = ownText(t);
        if (!own.isNull())
            return own;
        return QAccessibleWidget::text(t);
    }

protected:
    // The widget's own text of kind `t`; a null string leaves it to the default (which reads the tooltip for
    // descriptions).
    virtual QString ownText(QAccessible::Text) const { return QString(); }
};

// The orb: a button named by its pill ("Scan", "Review"), with the free space as its description.
class OrbAccessible : public PaintedAccessible
{
public:
    explicit OrbAccessible(DiskOrb *orb)
        : PaintedAccessible(orb, QAccessible::Button)
    {
        // Objects connected to this signal are reported to assistive technology as controlled by
        // the orb.
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString &name) override
    {
        // The orb's clicked() is called by name through the meta-object, so whatever is connected
        // to it runs as after a real click.
        if (name == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            PaintedAccessible::doAction(name);
    }

protected:
    QString ownText(QAccessible::Text t) const override
    {
        const auto *orb = static_cast<DiskOrb *>(widget());
        // Value and caption form one phrase, such as "120 GB free"; trimming drops the joining
        // space when one of the two is empty.
        const QString figure = QStringList{orb->valueText(), orb->caption()}.join(QLatin1Char(' ')).trimmed();
        if (t == QAccessible::Name)
            return orb->pillText().isEmpty() ? figure : orb->pillText();
        // Without a pill text the figure has already become the name, so it is not repeated as the
        // description.
        if (t == QAccessible::Description)
            return orb->pillText().isEmpty() ? QString(QLatin1String("")) : figure;
        return QString();
    }
};

// A progress bar with the value in percent: the cleanup ring and the gauge.
class ProgressAccessible : public PaintedAccessible, public QAccessibleValueInterface
{
public:
    // Takes functions rather than values, because the interface stays in use while the widget
    // changes and each question must get the current answer.
    ProgressAccessible(QWidget *w, std::function<double()> value, std::function<QString()> name,
                       std::function<QString()> description)
        : PaintedAccessible(w, QAccessible::ProgressBar)
        , m_value(std::move(value))
        , m_name(std::move(name))
        , m_description(std::move(description))
    {
    }

    // The cast is needed: the value interface is a second base class at another address than the
    // object's start, and the caller turns the bare pointer straight back into that type.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return PaintedAccessible::interface_cast(t);
    }

    // The function gives a fraction, which becomes a whole percentage: 0.426 is reported as 43. It
    // is not clamped here, so the widget has to stay between 0 and 1.
    QVariant currentValue() const override { return int(std::lround(m_value() * 100)); }
    // Progress is shown, not set, so a request to change it is ignored.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    QString ownText(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_name();
        case QAccessible::Description:
            return m_description();
        case QAccessible::Value:
            return QStringLiteral("%1%").arg(currentValue().toInt());
        default:
            return QString();
        }
    }

private:
    std::function<double()> m_value;
    std::function<QString()> m_name;
    std::function<QString()> m_description;
};

// A painted text or figure: read as static text (or a chart) whose name is what it shows.
class TextAccessible : public PaintedAccessible
{
public:
    TextAccessible(QWidget *w, QAccessible::Role role, std::function<QString()> name,
                   std::function<QString()> description = {})
        : PaintedAccessible(w, role)
        , m_name(std::move(name))
        , m_description(std::move(description))
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = PaintedAccessible::state();
        s.readOnly = true;
        return s;
    }

protected:
    QString ownText(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_name();
        // Without a description function the null string below leaves the description to the
        // default.
        if (t == QAccessible::Description && m_description)
            return m_description();
        return QString();
    }

private:
    std::function<QString()> m_name;
    std::function<QString()> m_description;
};

// The painted buttons of the kit: named by their text, or by their tooltip when they show only an icon.
class ButtonAccessible : public PaintedAccessible
{
public:
    ButtonAccessible(QAbstractButton *b, QAccessible::Role role)
        : PaintedAccessible(b, role)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = PaintedAccessible::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
            // A checkable button in the role of a tab is reported as selected instead of checked,
            // so that a screen reader does not present it as a check box.
            if (role() == QAccessible::PageTab) {
                s.selectable = true;
                s.selected = button()->isChecked();
                s.checkable = false;
                s.checked = false;
            }
        }
        if (button()->isDown())
            s.pressed = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button offers no press or toggle. Which of the two names is offered follows
        // the state reported above: a tab is pressed even though the button behind it is
        // checkable.
        if (widget()->isEnabled())
            names << (button()->isCheckable() && role() != QAccessible::PageTab ? toggleAction() : pressAction());
        return names + PaintedAccessible::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (!widget()->isEnabled())
            return;
        // Both names lead to the same click(), which flips a checkable button and sends its
        // signals just as the mouse does.
        if (name == pressAction() || name == toggleAction())
            button()->click();
        else
            PaintedAccessible::doAction(name);
    }

protected:
    QString ownText(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString text = strippedText(button()->text());
            return text.isEmpty() ? button()->toolTip() : text;
        }
        if (t == QAccessible::Description) {
            if (auto *nav = qobject_cast<NavButton *>(button()))
                return nav->badge();
        }
        return QString();
    }
};

// One painted part of a widget (a segment, a tile): a leaf of the widget's interface, valid while the widget lives
// and has that many parts.
template <typename Owner>
class PartOf : public QAccessibleInterface
{
public:
    PartOf(Owner *owner, int index)
        : m_owner(owner)
        , m_index(index)
    {
    }

    // The owner is tested first because partCount() reads from it. The index is compared with the
    // current count, so a part whose item has gone becomes invalid and turns valid again if the
    // list grows back.
    bool isValid() const override { return m_owner && m_index < partCount(); }
    // A part has no QObject of its own, so QAccessible cannot find it through one; PartsAccessible
    // registers it by hand and keeps its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // Assistive technology expects screen coordinates in whole pixels. The painted rectangle
        // is rounded outwards: one from x = 10.4 to 30.6 becomes 10 to 31, 21 px wide.
        const QRect local = localRect().toAlignedRect();
        return QRect(m_owner->mapToGlobal(local.topLeft()), local.size());
    }

protected:
    virtual int partCount() const = 0;
    virtual QRectF localRect() const = 0;

    QPointer<Owner> m_owner;
    int m_index;
};

// The segmented control: a tab list whose segments are its tabs.
class SegmentAccessible : public PartOf<Segmented>
{
public:
    using PartOf::PartOf;

    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_owner->itemText(m_index) : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.selected = m_owner->current() == m_index;
        s.focusable = true;
        // The control takes the focus as a whole, so its current segment is the one that reports
        // it.
        s.focused = s.selected && m_owner->hasFocus();
        s.invisible = !m_owner->isVisible();
        return s;
    }

protected:
    int partCount() const override { return m_owner->count(); }
    // value() gives an empty rectangle where the list of segments is shorter than the index; the
    // same holds for tiles and choices below.
    QRectF localRect() const override { return m_owner->segments().value(m_index); }
};

// The treemap: a list of its tiles, each a check box (ticked when the file is selected) named by the file and its
// size.
class TileAccessible : public PartOf<Treemap>, public QAccessibleActionInterface
{
public:
    using PartOf::PartOf;

    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        const Treemap::Item &item = m_owner->items().at(m_index);
        if (t == QAccessible::Name)
            return item.label;
        if (t == QAccessible::Description || t == QAccessible::Value)
            return item.detail;
        return QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.checkable = true;
        s.checked = m_owner->isSelected(m_owner->items().at(m_index).key);
        s.focusable = true;
        s.focused = m_owner->hasFocus() && m_owner->currentIndex() == m_index;
        // A tile without an area on the map still is an item of the list, but is reported as
        // invisible.
        s.invisible = !m_owner->isVisible() || localRect().isEmpty();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        // Sends the treemap's own signal with the tile's key and changes no selection here; the
        // checked state above is read from the treemap again at the next question.
        if (name == toggleAction() && isValid())
            emit m_owner->toggled(m_owner->items().at(m_index).key);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    int partCount() const override { return int(m_owner->items().size()); }
    QRectF localRect() const override { return m_owner->rects().value(m_index); }
};

// One item of a painted list of choices (setChoiceList).
class ChoiceAccessible : public PartOf<QWidget>
{
public:
    using PartOf::PartOf;

    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_owner->property(kChoices).toStringList().value(m_index)
                                                   : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.selected = m_owner->property(kChoice).toInt() == m_index;
        s.focusable = true;
        // The list need not hold the keyboard focus itself, so the highlighted item counts as
        // focused for as long as the list is visible. This matches the focus event that
        // setChoiceList() sends for it.
        s.focused = s.selected && m_owner->isVisible();
        return s;
    }

protected:
    int partCount() const override { return int(m_owner->property(kChoices).toStringList().size()); }
    QRectF localRect() const override { return m_owner->property(kChoiceRows).toList().value(m_index).toRectF(); }
};

// A widget whose painted parts are its accessible children, made on first use and kept (registered with
// QAccessible, which owns them) until the widget's interface goes.
template <typename Part, typename Owner>
class PartsAccessible : public PaintedAccessible
{
public:
    // `count` is asked on every call, so parts can come and go without the interface being made
    // again. It has to give 0 once the owner is gone.
    PartsAccessible(Owner *owner, QAccessible::Role role, std::function<int()> count)
        : PaintedAccessible(owner, role)
        , m_count(std::move(count))
    {
    }

    // QAccessible keeps registered parts until told otherwise, so without this they would outlive
    // their parent's interface.
    ~PartsAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_parts))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return m_count(); }

    QAccessibleInterface *child(int index) const override
    {
        // Parts made earlier stay stored when the count shrinks but are no longer handed out. A
        // part holds nothing but its owner and index, so if the count grows again the same one
        // serves whatever item is then at that index.
        if (index < 0 || index >= m_count())
            return nullptr;
        if (auto it = m_parts.constFind(index); it != m_parts.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *part = new Part(static_cast<Owner *>(widget()), index);
        // The id is stored instead of the pointer: looking up the id of an interface that has been
        // deleted gives null, where a stored pointer would dangle.
        m_parts.insert(index, QAccessible::registerAccessibleInterface(part));
        return part;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches the parts made so far without making new ones; a child that was never handed
        // out gives -1.
        for (auto it = m_parts.constBegin(); it != m_parts.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Takes screen coordinates, like rect(). It makes the parts it passes on its way, and
        // where two overlap the one with the lower index wins.
        for (int i = 0; i < m_count(); ++i) {
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }

private:
    std::function<int()> m_count;
    mutable QHash<int, QAccessible::Id> m_parts;
};

// What a label shows, as plain text.
QString plainTextOf(const QLabel *l)
{
    // A label left to detect its format has to be judged by its text, as Qt does when showing it:
    // "<b>5 GB</b> free" is read as "5 GB free".
    return l->textFormat() == Qt::PlainText || !Qt::mightBeRichText(l->text())
        ? l->text()
        : QTextDocumentFragment::fromHtml(l->text()).toPlainText();
}

// The visible texts of the labels inside `w`, in the order they were made, as plain text.
QString labelTexts(const QWidget *w)
{
    QStringList parts;
    for (const QLabel *l : w->findChildren<QLabel *>()) {
        // Visibility is judged relative to `w`, so the texts are complete even while `w` itself is
        // hidden, and labels hidden inside it are left out. simplified() turns line breaks into
        // spaces for reading aloud.
        if (l->isVisibleTo(w) && !l->text().isEmpty())
            parts << plainTextOf(l).simplified();
    }
    return parts.join(QLatin1Char(' '));
}

// A card or row that acts as one button.
class CardAccessible : public PaintedAccessible
{
public:
    explicit CardAccessible(QWidget *w)
        : PaintedAccessible(w, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            PaintedAccessible::doAction(name);
            return;
        }
        // A card has no click function, so pressing it means sending it the Return key. The action
        // then takes the same way as the keyboard, through the widget's own key handling.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
    }

protected:
    QString ownText(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? labelTexts(widget()) : QString();
    }
};

// The text of the first heading label inside `w` (role "h1", "h2" or "h3").
QString headingText(const QWidget *w)
{
    // Takes the first match, whether it is visible or not; without a heading the null string lets
    // text() fall back to the default name.
    for (const QLabel *l : w->findChildren<QLabel *>()) {
        const QString role = l->property("role").toString();
        if (role == QLatin1String("h1") || role == QLatin1String("h2") || role == QLatin1String("h3"))
            return plainTextOf(l);
    }
    return QString();
}

// An in-window dialog: named by its heading, described by all its texts.
class DialogAccessible : public PaintedAccessible
{
public:
    explicit DialogAccessible(QWidget *w)
        : PaintedAccessible(w, QAccessible::Dialog)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = PaintedAccessible::state();
        // Tells a screen reader to keep to the dialog and treat what lies behind it as out of
        // reach.
        s.modal = true;
        return s;
    }

protected:
    QString ownText(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return headingText(widget());
        if (t == QAccessible::Description)
            return labelTexts(widget());
        return QString();
    }
};

QString sparklineText(const Sparkline *s)
{
    QStringList parts;
    // The values are byte counts and are read out with their units, in the order in which the
    // sparkline holds them.
    for (qint64 v : s->values())
        parts << fmt::bytes(v);
    return parts.join(QStringLiteral(", "));
}

QString stackBarText(const StackBar *b)
{
    QStringList parts;
    for (const StackBar::Segment &segment : b->segments()) {
        // A segment of no bytes takes no room in the bar, and one without a tip has nothing to
        // read out.
        if (segment.bytes > 0 && !segment.tip.isEmpty())
            parts << segment.tip;
    }
    return parts.join(QStringLiteral("; "));
}

// QAccessible calls this with the object's class name and then with those of its base classes
// until it gets an interface. A subclass is therefore served by the branch of its base: the About
// dialog, for one, arrives here as "ui::Overlay". Null passes the object on to Qt's own
// interfaces.
QAccessibleInterface *kitFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    // The properties are tested before the class names because a card or a choice list may be a
    // widget of any class. QAccessible keeps the interface it gets, so a widget must be marked
    // before it is first asked for one.
    if (w->property(kCardButton).toBool())
        return new CardAccessible(w);
    if (w->property(kChoices).isValid()) {
        // The functions given to the interfaces hold guarded pointers, here and in the branches
        // below, because a question may still arrive when the widget is already going; they then
        // answer with zero or an empty text.
        QPointer<QWidget> p(w);
        return new PartsAccessible<ChoiceAccessible, QWidget>(
            w, QAccessible::List, [p] { return p ? int(p->property(kChoices).toStringList().size()) : 0; });
    }
    if (className == QLatin1String("ui::DiskOrb"))
        return new OrbAccessible(static_cast<DiskOrb *>(w));
    if (className == QLatin1String("ui::ProgressRing")) {
        // The lower text names the ring and the upper one describes it; the percentage comes from
        // the progress itself.
        auto *ring = static_cast<ProgressRing *>(w);
        QPointer<ProgressRing> p(ring);
        return new ProgressAccessible(
            w, [p] { return p ? p->progress() : 0.0; }, [p] { return p ? p->bottomText() : QString(); },
            [p] { return p ? p->topText() : QString(); });
    }
    if (className == QLatin1String("ui::Gauge")) {
        QPointer<Gauge> p(static_cast<Gauge *>(w));
        return new ProgressAccessible(
            w, [p] { return p ? p->value() : 0.0; },
            [] { return QCoreApplication::translate("Gauge", "used"); }, [] { return QString(); });
    }
    if (className == QLatin1String("ui::Radar")) {
        QPointer<Radar> p(static_cast<Radar *>(w));
        return new TextAccessible(w, QAccessible::Animation, [p] {
            return p ? QStringList{p->topText(), p->bottomText()}.join(QLatin1Char(' ')).trimmed() : QString();
        });
    }
    if (className == QLatin1String("ui::StackBar")) {
        QPointer<StackBar> p(static_cast<StackBar *>(w));
        return new TextAccessible(
            w, QAccessible::Chart, [p] { return p ? stackBarText(p) : QString(); });
    }
    if (className == QLatin1String("ui::Sparkline")) {
        QPointer<Sparkline> p(static_cast<Sparkline *>(w));
        return new TextAccessible(
            w, QAccessible::Chart, [p] { return p ? sparklineText(p) : QString(); });
    }
    if (className == QLatin1String("ui::Pill")) {
        QPointer<Pill> p(static_cast<Pill *>(w));
        return new TextAccessible(w, QAccessible::StaticText,
                                  [p] { return p ? categories::safetyLabel(p->safety()) : QString(); });
    }
    if (className == QLatin1String("ui::GradientText")) {
        QPointer<GradientText> p(static_cast<GradientText *>(w));
        return new TextAccessible(w, QAccessible::StaticText, [p] { return p ? p->text() : QString(); });
    }
    if (className == QLatin1String("ui::Headline")) {
        QPointer<Headline> p(static_cast<Headline *>(w));
        return new TextAccessible(w, QAccessible::StaticText, [p] { return p ? p->text() : QString(); });
    }
    if (className == QLatin1String("ui::DriveCard")) {
        QPointer<DriveCard> p(static_cast<DriveCard *>(w));
        return new TextAccessible(w, QAccessible::StaticText, [p] { return p ? p->volumeName() : QString(); },
                                  [p] { return p ? p->usageText() : QString(); });
    }
    if (className == QLatin1String("ui::Overlay"))
        return new DialogAccessible(w);
    if (className == QLatin1String("ui::Toast")) {
        // A toast is read by its accessible name, which announce() can set just before it sends
        // the alert.
        QPointer<QWidget> p(w);
        return new TextAccessible(w, QAccessible::AlertMessage,
                                  [p] { return p ? p->accessibleName() : QString(); });
    }
    if (className == QLatin1String("ui::NavButton"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(w), QAccessible::PageTab);
    if (className == QLatin1String("ui::Switch"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(w), QAccessible::CheckBox);
    if (className == QLatin1String("ui::SidebarToggle") || className == QLatin1String("ui::Button"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(w), QAccessible::Button);
    if (className == QLatin1String("ui::Segmented")) {
        QPointer<Segmented> p(static_cast<Segmented *>(w));
        return new PartsAccessible<SegmentAccessible, Segmented>(static_cast<Segmented *>(w),
                                                                 QAccessible::PageTabList,
                                                                 [p] { return p ? p->count() : 0; });
    }
    if (className == QLatin1String("ui::Treemap")) {
        QPointer<Treemap> p(static_cast<Treemap *>(w));
        return new PartsAccessible<TileAccessible, Treemap>(static_cast<Treemap *>(w), QAccessible::List,
                                                            [p] { return p ? int(p->items().size()) : 0; });
    }
    return nullptr;
}

// The centre of `r` and the distance from `from` to it along and across the direction of `key`, or false when it
// does not lie in that direction.
bool distanceInDirection(const QRectF &from, const QRectF &r, int key, qreal *along, qreal *across)
{
    // Measured between centres, with y growing downwards. A rectangle counts if it lies wholly
    // beyond the edge, give or take half a pixel for rounding, or if its centre is further along
    // than across. From (0, 0) sized 10 x 10, Right reaches one of the same size at (20, 5), with
    // 20 along and 5 across, and also an overlapping one at (6, 2), since 6 is more than 2.
    const QPointF d = r.center() - from.center();
    switch (key) {
    case Qt::Key_Left:
        *along = -d.x();
        *across = std::abs(d.y());
        return r.right() <= from.left() + 0.5 || (d.x() < 0 && *along > *across);
    case Qt::Key_Right:
        *along = d.x();
        *across = std::abs(d.y());
        return r.left() >= from.right() - 0.5 || (d.x() > 0 && *along > *across);
    case Qt::Key_Up:
        *along = -d.y();
        *across = std::abs(d.x());
        return r.bottom() <= from.top() + 0.5 || (d.y() < 0 && *along > *across);
    case Qt::Key_Down:
        *along = d.y();
        *across = std::abs(d.x());
        return r.top() >= from.bottom() - 0.5 || (d.y() > 0 && *along > *across);
    default:
        return false;
    }
}

} // namespace

void installAccessibility()
{
    // A second call does nothing, and neither does a call before the application object exists,
    // since the tracker needs it as parent and as the source of events.
    if (tracker() || !qApp)
        return;
    QAccessible::installFactory(kitFactory);
    tracker() = new FocusTracker(qApp);
    qApp->installEventFilter(tracker());
}

void setFocusShape(QWidget *w, const QRectF &rect, qreal radius)
{
    // `rect` is in the widget's own coordinates. Setting a property sends a change event, so a
    // ring already round this widget follows without a further call.
    w->setProperty(kShapeRadius, radius);
    w->setProperty(kShapeRect, rect);
}

bool keyboardFocusMode()
{
    return tracker() && tracker()->keyboard;
}

QWidget *visibleFocusRing()
{
    if (!tracker())
        return nullptr;
    // A refresh may still be waiting on the timer; doing it now makes the answer fit the present
    // focus instead of the last turn of the event loop.
    tracker()->refresh();
    FocusRing *ring = tracker()->m_ring;
    return ring && ring->isVisible() ? ring : nullptr;
}

int neighbourIndex(const QList<QRectF> &rects, int from, int key)
{
    // Empty rectangles stand for items that are not shown and are neither a start nor a goal.
    const auto usable = [&rects](int i) { return i >= 0 && i < rects.size() && !rects[i].isEmpty(); };
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        // Home takes the first usable rectangle and End the last: of five, End starts with index 4
        // and works down. Neither needs a valid `from`.
        for (int k = 0; k < rects.size(); ++k) {
            const int i = key == Qt::Key_Home ? k : int(rects.size()) - 1 - k;
            if (usable(i))
                return i;
        }
        return -1;
    }
    if (!usable(from))
        return -1;
    int best = -1;
    qreal bestScore = std::numeric_limits<qreal>::max();
    for (int i = 0; i < rects.size(); ++i) {
        qreal along = 0;
        qreal across = 0;
        if (i == from || !usable(i) || !distanceInDirection(rects[from], rects[i], key, &along, &across))
            continue;
        // Straight ahead beats a nearer neighbour off to the side.
        const qreal score = along + 2 * across;
        // Straight ahead at 100 scores 100, while a neighbour 60 along and 30 across scores 60 +
        // 60 = 120 and loses. The strict comparison gives a tie to the lower index.
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

bool moveFocusAmong(QWidget *from, const QList<QWidget *> &group, int key)
{
    QWidget *window = from->window();
    QList<QWidget *> members;
    QList<QRectF> rects;
    int current = -1;
    for (QWidget *w : group) {
        // `from` stays in whatever its state, because the search needs its rectangle to start
        // from; the others must be able to take the focus now.
        if (!w || (w != from && (!w->isVisibleTo(window) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)))
            continue;
        if (w == from)
            current = int(members.size());
        members << w;
        // Window coordinates make members under different parents comparable.
        rects << QRectF(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    // If `from` is not in the group, `current` is still -1: the arrows then find nothing, while
    // Home and End still work.
    const int next = neighbourIndex(rects, current, key);
    if (next < 0 || next == current)
        return false;
    QWidget *target = members[next];
    // Scrolls the nearest scroll area around the target, with 8 px to spare above and below, and
    // leaves any outer ones as they are.
    for (QWidget *p = target->parentWidget(); p; p = p->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(p)) {
            area->ensureWidgetVisible(target, 0, 8);
            break;
        }
    }
    // This reason makes the tracker treat the focus as the keyboard's, so the ring appears on the
    // new widget.
    target->setFocus(Qt::TabFocusReason);
    return true;
}

void makeCardButton(QWidget *w)
{
    w->setProperty(kCardButton, true);
    // Tab reaches the card, but a click does not give it the focus.
    w->setFocusPolicy(Qt::TabFocus);
}

bool cardButtonKey(QWidget *w, QKeyEvent *event, const std::function<void()> &activate, QAbstractButton *tick)
{
    const int key = event->key();
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding the key down activates once; the repeats are swallowed, so they don't reach a
        // parent either.
        if (!event->isAutoRepeat() && activate)
            activate();
        return true;
    case Qt::Key_Space:
        if (event->isAutoRepeat())
            return true;
        // With a tick box Space belongs to the box alone: if it is disabled, the key is used up
        // and the card is not activated in its place.
        if (tick) {
            if (tick->isEnabled())
                tick->click();
        } else if (activate) {
            activate();
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The neighbours are the direct children of the same parent that were marked by
        // makeCardButton(), the card itself among them.
        QList<QWidget *> cards;
        if (QWidget *parent = w->parentWidget()) {
            for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (sibling->property(kCardButton).toBool())
                    cards << sibling;
            }
        }
        moveFocusAmong(w, cards, key);
        // Used up even when there is no card in that direction; otherwise the arrow could go on to
        // a scroll area around the cards and scroll it.
        return true;
    }
    default:
        return false;
    }
}

void setChoiceList(QWidget *w, const QStringList &items, const QList<QRectF> &rows, int highlighted)
{
    QVariantList rects;
    for (const QRectF &r : rows)
        rects << r;
    // Rows and items belong together by index, and the rows are in the widget's coordinates. All
    // three properties must be in place before the event below, because a screen reader answers it
    // by asking for the highlighted item.
    w->setProperty(kChoiceRows, rects);
    w->setProperty(kChoices, items);
    w->setProperty(kChoice, highlighted);
    // A negative index means that nothing is highlighted, and a hidden list has nothing to
    // announce.
    if (highlighted >= 0 && w->isVisible()) {
        QAccessibleEvent event(w, QAccessible::Focus);
        event.setChild(highlighted);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

void collectTabStops(QWidget *w, QList<QWidget *> *stops);

void collectLayoutTabStops(QLayout *layout, QList<QWidget *> *stops)
{
    // Follows the order of the layout's items, which can differ from the order in which the
    // widgets were made. Spacers are neither widget nor layout and drop out.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget())
            collectTabStops(w, stops);
        else if (QLayout *inner = item->layout())
            collectLayoutTabStops(inner, stops);
    }
}

void collectTabStops(QWidget *w, QList<QWidget *> *stops)
{
    // A bit test, so widgets that take the focus by Tab and by click count too. The widget goes in
    // before its contents, which puts a container ahead of what it holds.
    if (w->focusPolicy() & Qt::TabFocus)
        stops->append(w);
    // The contents of a scroll area are not in a layout of its own, so they are fetched directly.
    if (auto *area = qobject_cast<QScrollArea *>(w)) {
        if (area->widget())
            collectTabStops(area->widget(), stops);
        return;
    }
    if (qobject_cast<QAbstractScrollArea *>(w))
        return; // a table or list keeps its own parts
    // Hidden pages are collected as well, so the order already holds when one of them is shown.
    if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
        for (int i = 0; i < stack->count(); ++i)
            collectTabStops(stack->widget(i), stops);
        return;
    }
    if (w->layout())
        collectLayoutTabStops(w->layout(), stops);
}

} // namespace

void orderTabsByLayout(QWidget *root)
{
    QList<QWidget *> stops;
    collectTabStops(root, &stops);
    // Links each stop to the one before it. Going from front to back matters, since each call
    // places its second widget after a first one that already has its place; with fewer than two
    // stops nothing happens.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

FocusKeeper::FocusKeeper(QWidget *container)
    : m_container(container)
{
    // Remembers the name rather than the widget, because a rebuild deletes the widget and makes
    // another of the same name. A focused widget without an object name, or the container itself
    // having the focus, leaves nothing to restore.
    QWidget *focus = QApplication::focusWidget();
    if (container && focus && container->isAncestorOf(focus))
        m_name = focus->objectName();
}

FocusKeeper::~FocusKeeper()
{
    if (m_name.isEmpty())
        return;
    // The container must still exist here, and the name should be unique in it, as the first match
    // is taken.
    QWidget *again = m_container->findChild<QWidget *>(m_name);
    // Hidden on purpose: the focus stays where Qt put it.
    if (!again || (again->testAttribute(Qt::WA_WState_ExplicitShowHide) && again->isHidden()))
        return;
    // A widget just added to a shown layout would be shown a moment later (Qt queues it); shown now, it takes the
    // focus at once, so a second rebuild right after finds the focus in the container again.
    if (!again->isVisible() && again->parentWidget() && again->parentWidget()->isVisible())
        again->show();
    // The neutral focus reason leaves the tracker's mode alone, so the ring comes back only if it
    // was in use before.
    if (again->isVisible())
        again->setFocus(Qt::OtherFocusReason);
}

void announce(QWidget *w, const QString &text)
{
    // The name is set first, because a screen reader that receives the alert asks the widget for
    // it.
    w->setAccessibleName(text);
    QAccessibleEvent event(w, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
