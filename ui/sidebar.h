#pragma once

// The left column of the main window: a "Clean" caption, the navigation entries of the pages, a card with the home
// volume's usage and the Settings entry. It tells the window which page the user picked (navigate), shows the bytes
// the last Smart Scan can reclaim as a badge on Cleanup, and collapses with a short width animation, to a column of
// icons in the win look or out of sight in the mac look; the collapsed state is kept in "ui/sidebarCollapsed" (a
// QSettings of its own, so writing it emits no AppSettings::changed). Its empty area moves the frameless window when
// dragged and zooms it when double-clicked. All four classes paint themselves from Theme and repaint on
// Theme::changed. GUI thread only. Texts are translated in context "Sidebar".

#include <QAbstractButton>
#include <QString>
#include <QWidget>

class AppState;
class QBoxLayout;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QVariantAnimation;
class QVBoxLayout;

namespace ui {

// One navigation entry: icon, text, an optional badge (a pill, or a dot when compact) and a compact icon-only mode.
class NavButton : public QAbstractButton
{
    Q_OBJECT

public:
    NavButton(const QString &icon, const QString &text, QWidget *parent = nullptr);

    // An empty badge shows none.
    void setBadge(const QString &badge);
    QString badge() const { return m_badge; }
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_icon;
    QString m_badge;
    bool m_hovered = false;
    bool m_compact = false;
};

// The home volume's card: a usage ring (warn above 85 %, bad above 90 %), the volume's name and its free space; in
// compact mode only a smaller ring. The tooltip tells available and total bytes.
class DriveCard : public QWidget
{
    Q_OBJECT

public:
    // Reads `state`'s volume on every paint; `state` is not owned and must outlive the card.
    DriveCard(AppState *state, QWidget *parent = nullptr);

    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

    QSize sizeHint() const override;

    QString volumeName() const;
    // "%1 available of %2": the card's tooltip and its description for screen readers.
    QString usageText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppState *m_state;
    bool m_compact = false;
};

// The small "sidebar" glyph button that collapses or expands the column. Tab reaches it; a click does not take the
// focus.
class SidebarToggle : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SidebarToggle(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hovered = false;
};

class Sidebar : public QWidget
{
    Q_OBJECT

public:
    // The navigation ids of the entries; the main window's page stack uses the same numbers as indices.
    enum Page : int { Overview = 0, Cleanup = 1, LargeFiles = 2, Settings = 3, SystemData = 4 };

    // Builds the column and applies the saved collapsed state without animation. `state` is not owned and must
    // outlive the sidebar. The System Data entry exists only where systemdata::supported().
    Sidebar(AppState *state, QWidget *parent = nullptr);

    // Checks the entry of `page` without emitting navigate; nothing happens for a page without an entry.
    void setCurrent(int page);
    // Stores and saves the state, emits collapsedChanged (also when it did not change) and narrows or widens the
    // column, animated (170 ms) when `animate` and the column is visible. A call during an animation stops and
    // deletes the running one and starts from the current width.
    void setCollapsed(bool collapsed, bool animate);
    // setCollapsed with the other state, animated.
    void toggle();
    // Sets the Cleanup badge from AppState::totalReclaimable (none below 1 byte).
    void refreshBadge();

    bool isCollapsed() const { return m_collapsed; }
    int expandedWidth() const { return m_expandedWidth; }
    // The collapsed width: 0 in the mac look (the column is then hidden), 56 in the win look.
    int compactWidth() const;

    // The mac look's 40 px top row that holds the toggle and serves as the window's title bar; null in the win look.
    QWidget *header() const { return m_header; }
    // The "Clean" caption above the entries.
    QLabel *caption() const { return m_caption; }
    SidebarToggle *toggleButton() const { return m_toggle; }
    // The entry of `page`, or null when there is none.
    NavButton *button(int page) const;
    DriveCard *driveCard() const { return m_driveCard; }
    // The width animation in flight, or null.
    QVariantAnimation *animation() const { return m_animation; }

signals:
    // The user clicked the entry of `page` (also the one already checked). Checking from code emits nothing.
    void navigate(int page);
    void collapsedChanged(bool collapsed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyCompact(bool compact);
    void finishCollapse(bool collapsed);

    AppState *m_state;
    QButtonGroup *m_group = nullptr;
    NavButton *m_cleanupButton = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_caption = nullptr;
    SidebarToggle *m_toggle = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QBoxLayout *m_bottomRow = nullptr;
    DriveCard *m_driveCard = nullptr;
    QVariantAnimation *m_animation = nullptr;
    bool m_collapsed = false;
    int m_expandedWidth = 236;
};

} // namespace ui
