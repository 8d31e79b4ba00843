/*
 * Runs the frame of a frameless window through one event filter that watches the window widget,
 * its native handle, the title bar and the caption buttons. Window events re-attach the handle
 * filter and place or refresh the buttons, mouse events on the handle drive edge resizing, and
 * title-bar presses lead to a move or a zoom. A move takes two stages: the press only arms a wait,
 * and the window system takes over once the pointer has travelled the drag distance. setup() comes
 * first, since it stores the window that the other steps act on.
 */
#include "ui/windowagent.h"

#include "ui/theme.h"
#include "ui/titlebar.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// How far in from each window edge a press resizes the window.
const int kEdge = 5;

bool macLook()
{
    return Theme::get()->macLook;
}

struct Light
{
    QColor fill;
    QColor rim;
    QColor glyph;
};

// Zoom breaks out of the switch to the final return, so the function returns a light for any value
// while the switch still names each kind.
Light lightOf(FrameButton::Kind kind)
{
    switch (kind) {
    case FrameButton::Close:
        return {QColor(0xff, 0x5f, 0x57), QColor(0xe2, 0x46, 0x3f), QColor(0x4d, 0x00, 0x00)};
    case FrameButton::Minimize:
        return {QColor(0xfe, 0xbc, 0x2e), QColor(0xe1, 0xa1, 0x16), QColor(0x99, 0x57, 0x00)};
    case FrameButton::Zoom:
        break;
    }
    return {QColor(0x28, 0xc8, 0x40), QColor(0x14, 0xae, 0x2e), QColor(0x00, 0x65, 0x00)};
}

// `maximized` matters only for Zoom in the win look, where the text names what the next click will
// do; the mac look says "Zoom" in both states.
QString accessibleText(FrameButton::Kind kind, bool maximized)
{
    switch (kind) {
    case FrameButton::Close:
        return QCoreApplication::translate("TitleBar", "Close");
    case FrameButton::Minimize:
        return QCoreApplication::translate("TitleBar", "Minimize");
    case FrameButton::Zoom:
        break;
    }
    if (macLook())
        return QCoreApplication::translate("TitleBar", "Zoom");
    return maximized ? QCoreApplication::translate("TitleBar", "Restore")
                     : QCoreApplication::translate("TitleBar", "Maximize");
}

std::function<bool(QWindow *)> &systemMoveForTests()
{
    static std::function<bool(QWindow *)> start;
    return start;
}

// Waits for the drag that a left press may begin (moveWindowOnDrag). It watches the application's mouse events,
// since the moves may go to any widget of the window that took the press, and deletes itself when the wait ends.
class PendingMove : public QObject
{
public:
    // The native window is the parent, so a wait that is still open goes away together with the
    // window it would move.
    PendingMove(QWindow *handle, const QPointF &pressedAt)
        : QObject(handle)
        , m_handle(handle)
        , m_pressedAt(pressedAt)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            finish();
            return false;
        }
        if (event->type() != QEvent::MouseMove)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Without this check a lost release would leave the wait armed, and a later move with no
        // button held would start dragging the window.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            // The release went elsewhere (another window, a pop-up).
            finish();
            return false;
        }
        // Manhattan distance in global coordinates, so it doesn't matter which widget receives the
        // move. With a drag distance of 10 and a press at (100, 100), (106, 103) gives 9 and keeps
        // waiting, while (106, 104) gives 10 and starts the move.
        if ((mouse->globalPosition() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        // The filter comes off before the move starts, so no further event can start it twice. The
        // object itself lives on until the event loop deletes it, which is why m_handle can still
        // be read below.
        finish();
        if (!m_handle)
            return false;
        const auto &stand = systemMoveForTests();
        // The window system takes the pointer from here: this move is not the widgets' any more.
        return stand ? stand(m_handle) : m_handle->startSystemMove();
    }

private:
    void finish()
    {
        qApp->removeEventFilter(this);
        // Deferred because finish() runs inside this object's own eventFilter; a direct delete
        // would destroy it while that call is still using it.
        deleteLater();
    }

    QPointer<QWindow> m_handle;
    QPointF m_pressedAt;
};

} // namespace

void zoomWindow(QWidget *window)
{
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

bool moveWindowOnDrag(QWidget *window, const QPointF &pressedAt)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return false;
    // A press that comes while an earlier one still waits (its release was never seen) replaces it.
    static QPointer<PendingMove> waiting;
    // Deleting a null pointer does nothing, and the QPointer is null again once a finished wait
    // has deleted itself. A wait that is finished but not yet deleted may also be deleted here, as
    // Qt then drops its pending deletion.
    delete waiting;
    waiting = new PendingMove(handle, pressedAt);
    // True means only that the wait is armed, not that the window moves: a plain click ends at the
    // release without a move.
    return true;
}

bool setSystemMoveForTests(std::function<bool(QWindow *)> start)
{
    if (!QStandardPaths::isTestModeEnabled())
        return false;
    systemMoveForTests() = std::move(start);
    return true;
}

// FrameButton

FrameButton::FrameButton(Kind kind, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void FrameButton::setGroupHovered(bool hovered)
{
    m_groupHovered = hovered;
    update();
}

QSize FrameButton::sizeHint() const
{
    return macLook() ? QSize(14, 14) : QSize(46, 32);
}

void FrameButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (macLook())
        paintMac(p);
    else
        paintWin(p);
}

void FrameButton::paintMac(QPainter &p)
{
    const Theme *t = Theme::get();
    const QPointF c(width() / 2.0, height() / 2.0);
    const qreal r = 6;
    // Hovering any light colours the whole set even in an inactive window, so that the glyphs
    // never appear on grey lights.
    const bool active = window()->isActiveWindow() || m_groupHovered;
    Light light = lightOf(m_kind);
    // The glyph colour can stay invalid here: an inactive light is by definition not hovered, so
    // painting returns before the glyph is drawn.
    if (!active)
        light = {t->lineStrong, t->lineStrong.darker(115), QColor()};
    else if (isDown())
        light.fill = light.fill.darker(118);
    p.setPen(QPen(light.rim, 0.8));
    p.setBrush(light.fill);
    // The radius leaves room for the rim: 5.6 plus half of the 0.8 pen gives 6, a 12 px light
    // centred in the 14 px button.
    p.drawEllipse(c, r - 0.4, r - 0.4);
    if (!m_groupHovered)
        return;

    p.setPen(QPen(light.glyph, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (m_kind) {
    case Close:
        p.drawLine(c + QPointF(-2.6, -2.6), c + QPointF(2.6, 2.6));
        p.drawLine(c + QPointF(2.6, -2.6), c + QPointF(-2.6, 2.6));
        break;
    case Minimize:
        p.drawLine(c + QPointF(-3.2, 0), c + QPointF(3.2, 0));
        break;
    case Zoom: {
        // Two small corner triangles, pointing out.
        p.setPen(Qt::NoPen);
        p.setBrush(light.glyph);
        // Both triangles have legs of 4. Their long sides lie on x + y = -2 and x + y = 2 around
        // the centre, which leaves a diagonal gap of about 2.8 between them.
        QPainterPath path;
        path.moveTo(c + QPointF(-3.0, -3.0));
        path.lineTo(c + QPointF(1.0, -3.0));
        path.lineTo(c + QPointF(-3.0, 1.0));
        path.closeSubpath();
        path.moveTo(c + QPointF(3.0, 3.0));
        path.lineTo(c + QPointF(-1.0, 3.0));
        path.lineTo(c + QPointF(3.0, -1.0));
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    }
}

// The zoom glyph is read from the window's state at paint time, so a state change shows only after
// a repaint; refreshButtons asks for one on WindowStateChange.
void FrameButton::paintWin(QPainter &p)
{
    CaptionGlyph glyph = CaptionGlyph::Close;
    if (m_kind == Minimize)
        glyph = CaptionGlyph::Minimize;
    else if (m_kind == Zoom)
        glyph = window()->isMaximized() ? CaptionGlyph::Restore : CaptionGlyph::Maximize;
    paintCaptionButton(p, rect(), glyph, underMouse(), isDown());
}

// WindowAgent

WindowAgent::WindowAgent(QObject *parent)
    : QObject(parent)
{
}

bool WindowAgent::setup(QWidget *window)
{
    if (!window || m_window)
        return false;
    m_window = window;
    window->setWindowFlag(Qt::FramelessWindowHint, true);

    // Left to right as the look has them.
    const QList<FrameButton::Kind> order = macLook()
        ? QList<FrameButton::Kind>{FrameButton::Close, FrameButton::Minimize, FrameButton::Zoom}
        : QList<FrameButton::Kind>{FrameButton::Minimize, FrameButton::Zoom, FrameButton::Close};
    for (FrameButton::Kind kind : order) {
        auto *b = new FrameButton(kind, window);
        // Out of sight until the area for the buttons is known.
        b->hide();
        // Brings the button's Enter and Leave to eventFilter, which passes the hover on to the
        // whole set.
        b->installEventFilter(this);
        m_buttons.append(b);
        connect(b, &QAbstractButton::clicked, window, [window, kind] {
            if (kind == FrameButton::Close)
                window->close();
            else if (kind == FrameButton::Minimize)
                window->showMinimized();
            else
                zoomWindow(window);
        });
    }
    refreshButtons();
    window->installEventFilter(this);
    // A window that has no native handle yet is skipped here; its Show or WinIdChange event
    // attaches the filter later.
    attachToHandle();
    return true;
}

void WindowAgent::setTitleBar(QWidget *bar)
{
    // The old bar must lose the filter, or its events would reach the branch in eventFilter that
    // is meant for the caption buttons. Passing the same bar again is harmless, since the filter
    // is removed and then installed once.
    if (m_titleBar)
        m_titleBar->removeEventFilter(this);
    m_titleBar = bar;
    if (bar)
        bar->installEventFilter(this);
}

void WindowAgent::setHitTestVisible(QWidget *w, bool visible)
{
    if (!visible) {
        m_hitTestVisible.remove(w);
        return;
    }
    // The set holds bare pointers, so a destroyed widget has to leave it; otherwise a new widget
    // at the same address would count as listed. The pointer serves only as a key there and is not
    // dereferenced.
    if (!m_hitTestVisible.contains(w))
        connect(w, &QObject::destroyed, this, [this, w] { m_hitTestVisible.remove(w); });
    m_hitTestVisible.insert(w);
}

// May be called before setup(): placeButtons then does nothing, and the window's next show or
// resize places the buttons.
void WindowAgent::setSystemButtonAreaCallback(std::function<QRect(const QSize &)> callback)
{
    m_buttonArea = std::move(callback);
    placeButtons();
}

FrameButton *WindowAgent::button(FrameButton::Kind kind) const
{
    for (FrameButton *b : m_buttons) {
        if (b->kind() == kind)
            return b;
    }
    return nullptr;
}

Qt::Edges WindowAgent::edgesAt(const QPoint &pos) const
{
    Qt::Edges edges;
    if (!m_window || m_window->isMaximized() || m_window->isFullScreen())
        return edges;
    // In a window 800 wide, x from 0 to 4 is the left edge and 795 to 799 the right one. The tests
    // are independent, so a corner such as (2, 3) yields both left and top.
    if (pos.x() < kEdge)
        edges |= Qt::LeftEdge;
    if (pos.x() >= m_window->width() - kEdge)
        edges |= Qt::RightEdge;
    if (pos.y() < kEdge)
        edges |= Qt::TopEdge;
    if (pos.y() >= m_window->height() - kEdge)
        edges |= Qt::BottomEdge;
    return edges;
}

// Qt may create the native window late or replace it, so this runs on several events. The
// comparison with m_handle makes repeated calls cheap and keeps the filter on the current handle
// only.
void WindowAgent::attachToHandle()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle || handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    // Filtering the native window sees every mouse event before the widget under the pointer does, so the edges
    // resize even where a page's widgets reach them.
    handle->installEventFilter(this);
}

void WindowAgent::placeButtons()
{
    if (!m_window || !m_buttonArea)
        return;
    const QRect area = m_buttonArea(m_window->size());
    const int count = int(m_buttons.size());
    if (count == 0)
        return;
    // The buttons keep their own size and share the rest of the area as gaps; the win look's buttons touch.
    const QSize size = m_buttons.first()->sizeHint();
    // Three 14 px buttons in an area 60 wide leave 18, so each gap is 9 and they start at 0, 23
    // and 46. Three 46 px buttons in 138 leave no gap. In an area too narrow the gap stays 0 and
    // the buttons run past its right end.
    const int gap = count > 1 ? std::max(0, (area.width() - count * size.width()) / (count - 1)) : 0;
    int x = area.left();
    for (FrameButton *b : m_buttons) {
        b->setGeometry(QRect(QPoint(x, area.top() + (area.height() - size.height()) / 2), size));
        // Children added to the window after setup() stack above the buttons and could cover them,
        // so each placement raises them again.
        b->raise();
        b->show();
        x += size.width() + gap;
    }
}

void WindowAgent::refreshButtons()
{
    const bool maximized = m_window && m_window->isMaximized();
    for (FrameButton *b : m_buttons) {
        const QString text = accessibleText(b->kind(), maximized);
        b->setAccessibleName(text);
        // The mac look's lights carry no tooltips, as the system's don't.
        b->setToolTip(macLook() ? QString() : text);
        b->update();
    }
}

bool WindowAgent::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
            attachToHandle();
            placeButtons();
            break;
        case QEvent::WinIdChange:
            attachToHandle();
            break;
        case QEvent::WindowStateChange:
        case QEvent::ActivationChange:
        case QEvent::LanguageChange:
            refreshButtons();
            break;
        default:
            break;
        }
        // The window's own events are only observed; returning true would keep them from the
        // widget.
        return false;
    }
    if (watched == m_handle)
        return filterWindowHandle(event);
    if (watched == m_titleBar)
        return filterTitleBar(event);
    // What remains comes from the caption buttons. Crossing straight from one to the next sends
    // Leave and then Enter, so the set ends up hovered.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool hovered = event->type() == QEvent::Enter;
        for (FrameButton *b : m_buttons)
            b->setGroupHovered(hovered);
    }
    return false;
}

bool WindowAgent::filterWindowHandle(QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mouse->position().toPoint();
    if (event->type() == QEvent::MouseMove) {
        // With a button held, the cursor is left alone, so a drag inside a page that touches an
        // edge doesn't change it.
        if (mouse->buttons() == Qt::NoButton)
            showResizeCursor(pos);
        return false;
    }
    const Qt::Edges edges = edgesAt(pos);
    // Because the native window sees the press first, an edge takes precedence over the title bar:
    // a left press in its top 5 px resizes instead of moving.
    if (mouse->button() != Qt::LeftButton || !edges)
        return false;
    // Consumed only when the window system really resizes; otherwise the press goes on to the widget below.
    return m_handle->startSystemResize(edges);
}

void WindowAgent::showResizeCursor(const QPoint &pos)
{
    const Qt::Edges edges = edgesAt(pos);
    if (!edges) {
        // m_resizeCursor records that the agent set the cursor, so ordinary moves away from the
        // edges leave the widgets' cursors untouched.
        if (m_resizeCursor) {
            // Back to the cursor of whatever lies under the pointer.
            QWidget *under = m_window->childAt(pos);
            m_handle->setCursor(under ? under->cursor() : m_window->cursor());
            m_resizeCursor = false;
        }
        return;
    }
    // Corners are tested before single edges, since a corner also contains a top or bottom edge
    // and would otherwise get the vertical cursor. What passes all the tests is left or right
    // alone, which keeps this default.
    Qt::CursorShape shape = Qt::SizeHorCursor;
    if ((edges & Qt::TopEdge && edges & Qt::LeftEdge) || (edges & Qt::BottomEdge && edges & Qt::RightEdge))
        shape = Qt::SizeFDiagCursor;
    else if ((edges & Qt::TopEdge && edges & Qt::RightEdge) || (edges & Qt::BottomEdge && edges & Qt::LeftEdge))
        shape = Qt::SizeBDiagCursor;
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        shape = Qt::SizeVerCursor;
    m_handle->setCursor(shape);
    m_resizeCursor = true;
}

bool WindowAgent::filterTitleBar(QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Walks from the deepest child under the pointer up to the bar, so listing a container also
    // covers everything inside it.
    for (QWidget *w = m_titleBar->childAt(mouse->position().toPoint()); w && w != m_titleBar; w = w->parentWidget()) {
        if (m_hitTestVisible.contains(w))
            return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        zoomWindow(m_window);
        return true;
    }
    // Global coordinates, to match what PendingMove compares. The press is consumed once the wait
    // is armed; without a native handle it goes on to the bar.
    return moveWindowOnDrag(m_window, mouse->globalPosition());
}

} // namespace ui
