#pragma once

// The themed pop-up menu of the application: a frameless QMenu with rounded corners, 18 px recoloured icons, an
// optional right-aligned trailing text per item (a version number, say) and a chevron of its own for sub-menus. An
// item's shortcut is drawn the same way as a trailing text, dimmed at the right.
//
// Where windows can be translucent (a compositing window manager, Wayland, macOS, Windows, the offscreen platform)
// the menu draws a soft shadow of its own in a transparent 14 px margin around the card. On an X11 desktop without a
// compositor the transparent pixels would show as a black frame, so there the menu has no margin and no shadow, and
// square corners on an opaque window. The colours are read when the menu is built: build a new menu each time one is
// shown (connect aboutToHide to deleteLater). GUI thread only; the actions are ordinary QActions.

#include <QColor>
#include <QIcon>
#include <QMenu>
#include <QString>

class QAction;
class QStyleOptionMenuItem;

namespace ui {

// Whether top-level windows can show translucent pixels: false only on X11 while no compositing manager owns the
// screen's selection (there a transparent pixel shows black). Asks the X server at every call.
bool translucentWindows();

class AppMenu : public QMenu
{
    Q_OBJECT

public:
    explicit AppMenu(QWidget *parent = nullptr);
    // For sub-menus: add it to its parent menu with addMenu().
    explicit AppMenu(const QString &title, QWidget *parent = nullptr);

    // The icon `name` at 18 px in `colour`; an invalid colour gives Theme::text2.
    static QIcon itemIcon(const QString &name, const QColor &colour = QColor());
    // Adds an action with the itemIcon of `icon` and `colour` and `text`; the menu owns it.
    QAction *addItem(const QString &icon, const QString &text, const QColor &colour = QColor());
    // Sets the text drawn right-aligned in the item of `action` (empty: none), widens the menu to fit and repaints.
    void setTrailingText(QAction *action, const QString &text);
    // The action's trailing text, or an empty string.
    static QString trailingText(const QAction *action);
    // Makes the menu at least as wide as its widest item with a trailing text needs; 0 when no item has one (the
    // style decides then).
    void updateMinimumWidth();

    // The transparent margin around the card that holds the shadow: 14 px, or 0 without translucent windows.
    int shadowMargin() const { return m_margin; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The base class's option without the shortcut, which paintEvent draws itself.
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    void paintShadow(QPainter &p) const;
    void paintExtras(QPainter &p) const;
    // The shortcut text the base class would show in the item, or an empty string.
    QString shortcutText(const QAction *action) const;

    int m_margin = 0;
};

} // namespace ui
