#pragma once

// In-window dialogs and the window's transient notice.
//
// Overlay covers its parent (the window's content root), dims it with Theme::scrim and holds one rounded card,
// `panel`, into which a subclass puts its layout and content. It follows the parent's resizes, closes on Escape
// (also from a focused child) and on a press on the scrim (not on the card), and deletes itself when closed. In the
// mac look the card hangs from the top edge and slides down from above; in the win look it sits in the centre and
// rises a little into place. While it is open, Tab and Backtab go round the card's focusable widgets and never reach
// the widgets behind the scrim; closing it gives the focus back to the widget that had it when it opened.
//
// Building a card: give `panel` a vertical box (spacing 0, margins 0), put the title and texts into a content widget
// with a layout of its own (margins included), and the buttons after it. The card takes its size hint's width (or a
// fixed width set on it) and the height its layout needs for that width, so wrapped texts are shown whole. A dialog
// whose texts can outgrow the window hands the content widget to addScrollingContent() instead of adding it itself:
//
//     auto *card = new QVBoxLayout(panel);            // spacing 0, margins 0
//     addScrollingContent(content);                   // title and texts, scrolling when the window is too short
//     card->addWidget(new Divider);                   // whatever follows stays visible under the texts
//     card->addLayout(buttonRow);
//
// The card is then never taller than the window allows (24 px from the bottom edge, and from the top in the win
// look): the texts scroll, and the widgets after them stay in view. While they scroll, a hairline and a 12 px gap
// part them from the buttons, unless a Divider already follows the area.
//
// The card follows its content: whenever the layout of the card or of the scrolling area's content changes while
// the overlay is shown (texts set, rows added, shown or hidden, the fonts of a new theme), the card is sized and
// placed again at the next turn of the event loop. A dialog that changes its texts calls place() to have the new
// size at once.
//
// Toast is the window's notice at the bottom centre: a check mark (an alert mark in the danger colour for a failure),
// the message (shown literally) and, for undoable notices, an "Undo" button. It is never wider than its parent less
// 24 px on each side: a longer message is cut in the middle (file names keep their ends), so "Undo" stays in the
// window. It hides itself 4500 ms after the last show(). GUI thread only.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QTimer;

namespace ui {

class IconView;

class Overlay : public QWidget
{
    Q_OBJECT

public:
    explicit Overlay(QWidget *parent = nullptr);

    // Covers the parent, sizes and places the card, shows, raises and focuses the overlay and animates the card
    // into place; remembers the window's focus widget for close(). Called once by whoever created the dialog, after
    // construction.
    void open();
    // Sizes the card and positions it: the width is the larger of its size hint's and its minimum width, within its
    // maximum width (a fixed width wins), the height the one its layout needs for that width (at least its minimum
    // height), kept inside the window when the card has a scrolling area; centred horizontally, at the top (mac) or
    // centred vertically (win). It first brings the card's layouts up to date, so it measures the card as it is at
    // the call, also right after its texts changed and before it is first shown. While the opening animation runs, it
    // ends at the new place.
    void place();
    // Adds `content` to the card's layout inside a frameless scrolling area (vertical scroll bar only, as needed),
    // which shows it whole when the window is tall enough and shrinks and scrolls when it is not, and is measured
    // again whenever the content's layout changes. The card gets a vertical box (spacing 0, margins 0) first when it
    // has no layout. Returns the area, owned by the card. Call it once, for the part of the card that may scroll;
    // everything added to the card's layout after it keeps its size.
    QScrollArea *addScrollingContent(QWidget *content);
    // Gives the focus back to the widget that had it at open() (when it still exists and can take it), then closes
    // the overlay, which deletes itself.
    void close();

    QWidget *panel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Escape closes. Return and Enter press the focused button of the card, else its default button, as a dialog
    // does; disabled and hidden buttons are never pressed.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Moves the focus to the next (previous) focusable widget of the card, from the last (first) round to the first
    // (last) again; the focus never leaves an open overlay this way.
    bool focusNextPrevChild(bool next) override;

private:
    // The button Return presses, or null.
    QPushButton *returnButton() const;

    QPointer<QPropertyAnimation> m_slide;
    QPointer<QWidget> m_returnFocus;
    QPointer<QScrollArea> m_scroll;
};

class Toast : public QWidget
{
    Q_OBJECT

public:
    explicit Toast(QWidget *parent = nullptr);

    // Shows `text` (replacing a visible notice and restarting its time), with the "Undo" button only when
    // `undoable`, at the bottom centre of the parent.
    void show(const QString &text, bool undoable);
    // Shows `text` as a failure: the alert mark in place of the check mark, no "Undo".
    void showFailure(const QString &text);
    // The "Undo" of the visible notice no longer applies: the button goes, the message stays for the rest of its time.
    void withdrawUndo();
    // The toast of the window that holds `widget` (the first one among the window's descendants), or null when that
    // window has none, as for a page or a dialog shown on its own.
    static Toast *of(const QWidget *widget);
    // Fits the toast to its parent's width (see above) and moves it to the bottom centre, 24 px above the bottom edge,
    // or 10 px above a visible footer bar (ui::FooterBar) it would cover there.
    void place();

    QLabel *label = nullptr;
    QPushButton *undoButton = nullptr;
    QTimer *timer = nullptr;

signals:
    // The "Undo" button was clicked; the toast hid itself just before.
    void undo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void present(const QString &text, bool undoable, bool failure);

    IconView *m_mark = nullptr;
    QString m_text;
};

// Tell the user, in the toast of `widget`'s window and with the failure look, that the desktop's opener could not be
// started: for `target` (a path or a web address), "Couldn't open %1"; for showing the item `path` in the file
// manager, "Couldn't show %1 in %2". Texts in context "Overlay". Nothing is shown where the window has no toast.
void showOpenFailure(const QWidget *widget, const QString &target);
void showRevealFailure(const QWidget *widget, const QString &path);

} // namespace ui
