#pragma once

// The frame of a frameless top-level window. The agent takes the system title bar away and gives back what it did:
// a title-bar widget that moves the window when dragged and zooms it when double-clicked, edges that resize it, and
// one set of drawn caption buttons (close, minimise, zoom) in the area a callback names, laid out as the look has
// them: mac traffic lights from the left (close, minimise, zoom), win buttons from the right (close rightmost). Moving
// and resizing are handed to the window system (QWindow::startSystemMove / startSystemResize). GUI thread only;
// texts are translated in context "TitleBar".

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>

#include <functional>

class QWindow;

namespace ui {

// One drawn caption button: a coloured light in the mac look (its glyph shows while the pointer is over any of the
// three), a 46 x 32 flat button in the win look (the close button turns red under the pointer).
class FrameButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum Kind : int { Close = 0, Minimize = 1, Zoom = 2 };

    FrameButton(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    // Whether the pointer is over one of the buttons of the set (the mac look shows every glyph then).
    void setGroupHovered(bool hovered);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintMac(QPainter &p);
    void paintWin(QPainter &p);

    Kind m_kind;
    bool m_groupHovered = false;
};

class WindowAgent : public QObject
{
    Q_OBJECT

public:
    explicit WindowAgent(QObject *parent = nullptr);

    // Makes `window` (a top-level widget, not yet shown) frameless and creates its caption buttons. False when
    // `window` is null or already set up. Call it before the window gets its children: the new window flags make Qt
    // polish every widget already inside again.
    bool setup(QWidget *window);
    // The widget that moves the window: a left press on it (or on a child that lets the press through) starts a
    // system move, a double click zooms. Null removes it.
    void setTitleBar(QWidget *bar);
    // A widget inside the title bar that keeps its presses: they never start a move.
    void setHitTestVisible(QWidget *w, bool visible = true);
    // Where the caption buttons go, in window coordinates, asked again whenever the window's size changes. The
    // buttons stay hidden until it is given.
    void setSystemButtonAreaCallback(std::function<QRect(const QSize &)> callback);

    QWidget *titleBar() const { return m_titleBar; }
    // The caption button of `kind`, or null before setup.
    FrameButton *button(FrameButton::Kind kind) const;
    // The window edges that a press at `pos` (window coordinates) resizes; none while maximised or full screen.
    Qt::Edges edgesAt(const QPoint &pos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachToHandle();
    void placeButtons();
    void refreshButtons();
    bool filterWindowHandle(QEvent *event);
    bool filterTitleBar(QEvent *event);
    void showResizeCursor(const QPoint &pos);

    QWidget *m_window = nullptr;
    QPointer<QWindow> m_handle;
    QPointer<QWidget> m_titleBar;
    QSet<QWidget *> m_hitTestVisible;
    std::function<QRect(const QSize &)> m_buttonArea;
    QList<FrameButton *> m_buttons;
    bool m_resizeCursor = false;
};

// Zooms `window`: maximised windows become normal again, others are maximised.
void zoomWindow(QWidget *window);

} // namespace ui
