#pragma once

// Keyboard and screen-reader access to the painted widgets of the kit.
//
// installAccessibility() installs, once per process, the accessible interfaces that tell a screen reader what the
// painted widgets are (the orb is a button, the progress ring a progress bar, the treemap a list of tiles, a chart
// its figures as text) and the keyboard focus ring: a 2 px ring in the accent colour around the widget that has the
// focus, shown only while the focus is moved by the keyboard (Tab, Shift+Tab, arrows, shortcuts) and hidden from the
// first mouse press on, so the look for mouse users never changes. The painted controls made reachable here take
// the focus from Tab only, never from a click, for the same reason. It also lets Return and Enter press the focused
// button (not a check box, which Space ticks), as Space does. GUI thread only.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace ui {

// Installs the interface factory and the focus ring on the application. Repeated calls do nothing.
void installAccessibility();

// The part of `w` the focus ring goes around (in `w`'s coordinates) and its corner radius. Without a shape the ring
// goes around the whole widget with radius 10. A widget whose focus moves among painted parts (treemap tiles, the
// orb's core) sets the shape of the current part; the ring follows at once.
void setFocusShape(QWidget *w, const QRectF &rect, qreal radius);

// True while focus moves come from the keyboard, so that the ring shows.
bool keyboardFocusMode();

// The ring widget while it is shown, else null (for tests and pictures).
QWidget *visibleFocusRing();

// The index in `rects` that an arrow key (Qt::Key_Left, _Right, _Up, _Down) or Home / End moves to from `from`:
// the nearest rectangle lying in that direction, the first or the last; -1 when there is none. Empty rectangles
// are never chosen.
int neighbourIndex(const QList<QRectF> &rects, int from, int key);

// Moves the keyboard focus from `from` to its neighbour among the visible, enabled members of `group` in the
// direction of `key` (see neighbourIndex), scrolling it into view. True when the focus moved.
bool moveFocusAmong(QWidget *from, const QList<QWidget *> &group, int key);

// Makes the painted card or row `w` one button for the keyboard and screen readers: Tab reaches it (a click does not
// move the focus, so nothing changes for the mouse), and a screen reader finds a button named by its accessible name
// or else by the texts of the labels inside it.
void makeCardButton(QWidget *w);

// The keys of a card button (call from its keyPressEvent): Return and Enter run `activate`; Space clicks `tick`
// when there is one (the card's check box), else runs `activate`; the arrows move the focus among the card buttons
// that share its parent. True when the key was used.
bool cardButtonKey(QWidget *w, QKeyEvent *event, const std::function<void()> &activate, QAbstractButton *tick);

// Makes the painted list `w` (a popup of choices) a list of `items` for screen readers, each item at its rectangle in
// `rows` (in `w`'s coordinates), the `highlighted` one (-1: none) selected and focused. Call it before `w` is first
// shown (Qt makes a widget's interface when it shows it), and again whenever the highlight moves: a screen reader is
// told of the highlighted item each time while `w` is visible.
void setChoiceList(QWidget *w, const QStringList &items, const QList<QRectF> &rows, int highlighted);

// Puts the Tab stops inside `root` in reading order: the order of the widgets in its layouts, depth first (a scroll
// area's content and a stack's pages included), whatever order they were made in. Call it after rebuilding part of
// a page, whose new widgets Qt would otherwise put last.
void orderTabsByLayout(QWidget *root);

// Keeps the keyboard focus across a rebuild of `container`'s content: when the focus is inside it on a widget with
// an object name, the keeper gives the focus, once the rebuild is done (at its destruction), to the new widget of
// that name inside `container` (showing it at once if its layout has yet to), so the keyboard stays where it was,
// also through several rebuilds in a row. Make it before the content is cleared.
class FocusKeeper
{
public:
    explicit FocusKeeper(QWidget *container);
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper &) = delete;
    FocusKeeper &operator=(const FocusKeeper &) = delete;

private:
    QWidget *m_container;
    QString m_name;
};

// Tells a screen reader that `w` says `text` now (an alert, for notices that appear by themselves); `text` becomes
// `w`'s accessible name.
void announce(QWidget *w, const QString &text);

} // namespace ui
