#pragma once

// The first layer of the widget kit: one-call builders for styled labels and boxed layouts, a label that elides its
// text, the one push-button class of the interface, and the custom-painted panels, badges and small controls that sit
// inside pages and dialogs. Colours come from Theme's members, text styles from the style sheet's "role", "kind" and
// "buttonSize" rules; painted widgets repaint on Theme::changed. GUI thread only.
//
// Rich text: QLabel reads a text that looks like markup as rich text (Qt::AutoText). Text that comes from the disk or
// the network (file, folder, volume and app names, feed texts) must not reach such a label as it is: build it with
// plainLabel, or escape it (toHtmlEscaped) for a label that is always rich text (Note). Tooltips are read the same way:
// a tooltip that holds such a text is set through plainToolTip.

#include "core/categories.h"
#include "ui/theme.h"
#include "ui/ticking.h"

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QPushButton>
#include <QRectF>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QPainter;
class QVBoxLayout;

namespace ui {

// A new QLabel with `text`; "role" is set when `role` is not null. The text format is Qt::AutoText, so callers may
// pass markup of their own; outside text goes through plainLabel.
QLabel *label(const QString &text, const char *role = nullptr, QWidget *parent = nullptr);

// The same label showing `text` literally (Qt::PlainText), for names and texts that come from the disk or network.
QLabel *plainLabel(const QString &text, const char *role = nullptr, QWidget *parent = nullptr);

// `text` as a tooltip that shows it literally: unchanged when Qt would read it as plain text, else escaped rich text
// that keeps its line breaks and spaces. For every tooltip holding a name or text from the disk or the network.
QString plainToolTip(const QString &text);

// The small upper-case monospaced caption above sections: role "micro", font Theme::eyebrow(11).
QLabel *eyebrow(const QString &text, QWidget *parent = nullptr);

// Sets "role" (an empty string for null) and re-polishes the widget so the sheet's rule applies at once.
void setRole(QWidget *w, const char *role);

// New parentless box layouts with that spacing and contents margins.
QHBoxLayout *hbox(int spacing = 0, const QMargins &m = QMargins());
QVBoxLayout *vbox(int spacing = 0, const QMargins &m = QMargins());

// Empties the layout: every widget in it is hidden, detached and scheduled for deletion, every nested layout is
// emptied the same way and deleted, and every item is deleted. The layout itself stays.
void clearLayout(QLayout *l);

// A label that can shrink to an ellipsis: it draws its text itself, plainly, cut with "…" to its contents width, at
// the right unless another elide mode is set (names are cut in the middle, so both ends stay). With a line limit
// above one it wraps (between words where it can, else anywhere) onto up to that many lines, as its height for a
// width says, and only the last one is cut. The tooltip keeps the constructor's full text (shown literally).
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text, const char *role = nullptr, QWidget *parent = nullptr);

    void setElideMode(Qt::TextElideMode mode);
    void setLineLimit(int lines);
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The text as drawn in `width`: at most the line limit's lines, the last one cut.
    QStringList shownLines(int width) const;

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    int m_lineLimit = 1;
};

// The push button of the interface. "kind" (unset, "primary", "danger", "ghost", "link") and "buttonSize" (unset or
// "lg") are string properties the style sheet matches; "primary" and "danger" are filled kinds the button paints
// itself (with a coloured glow under an enabled "primary"); the others are drawn by the sheet. An icon name, when set,
// shows a recoloured 16 px icon left of the text.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(const QString &text, const char *kind = nullptr, const QString &iconName = QString(),
                    const char *size = nullptr, QWidget *parent = nullptr);

    bool isLarge() const;
    bool isFilled() const;
    QString iconName() const { return m_iconName; }

    void refreshIcon();
    void refreshGlow();
    void setIconName(const QString &name);
    void setKind(const char *kind);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString kind() const;
    QFont labelFont() const;

    QString m_iconName;
};

// A rounded panel (radius 14) in Theme::card, or in `fill` when that is valid, with a 1 px Theme::line outline when
// `bordered`. Callers assign the two fields and call update().
class Card : public QFrame
{
    Q_OBJECT

public:
    explicit Card(QWidget *parent = nullptr);

    QColor fill;
    bool bordered = true;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A 1 px high hairline in Theme::line.
class Divider : public QWidget
{
    Q_OBJECT

public:
    explicit Divider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A square recoloured icon in a theme tone; transparent for the mouse.
class IconView : public QWidget
{
    Q_OBJECT

public:
    IconView(const QString &icon, Tone tone, int size, QWidget *parent = nullptr);

    void setIcon(const QString &icon);
    void setTone(Tone tone);
    QString icon() const { return m_icon; }
    Tone tone() const { return m_tone; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    Tone m_tone;
};

// Fills the rounded rectangle `rect` (corner `radius`) as the tinted tile behind an icon: `color` at 12% (14% in the
// dark palette) with a 1 px edge of `color` at 22%. The painter's pen and brush are left set to those.
void paintTintedTile(QPainter *p, const QRectF &rect, qreal radius, const QColor &color);

// A rounded square tile holding an icon: tinted with `color` (paintTintedTile), or grey when `neutral` is set
// (assign it and call update()). Transparent for the mouse.
class IconTile : public QWidget
{
    Q_OBJECT

public:
    IconTile(const QString &icon, const QColor &color, int size, QWidget *parent = nullptr);

    void set(const QString &icon, const QColor &color);

    bool neutral = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QColor m_color;
};

// The safety badge: a dot and "Safe", "Review" or "Permanent" on a soft wash of the level's colour; 20 px high.
class Pill : public QWidget
{
    Q_OBJECT

public:
    explicit Pill(Safety safety, QWidget *parent = nullptr);

    Safety safety() const { return m_safety; }
    void setSafety(Safety safety);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Safety m_safety;
};

// An on/off switch, 40 × 22: a checkable button (toggled, clicked) whose new state shows at once.
class Switch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Switch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A segmented control: a row of text segments of which exactly one is current (0 at first). A press selects the
// segment under it; on the seam two segments share, the right-hand one wins, so one press makes at most one change.
// With the focus, the arrow keys select the previous or next segment, Home and End the first and the last.
class Segmented : public QWidget
{
    Q_OBJECT

public:
    explicit Segmented(const QList<QString> &items, QWidget *parent = nullptr);

    int current() const { return m_current; }
    int count() const { return int(m_items.size()); }
    QString itemText(int i) const { return m_items.value(i); }

    // Ignored for an index out of range or equal to the current one; otherwise stores, repaints and emits
    // currentChanged(i).
    void setCurrent(int i);
    // Replaces the text of item i (0 <= i < count), re-measures and repaints; other indices are ignored.
    void setItemText(int i, const QString &text);

    QSize sizeHint() const override;
    // One rectangle per item, left to right from x = 2, each (advance + 24) wide and height − 4 high.
    QList<QRectF> segments() const;

signals:
    void currentChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QString> m_items;
    int m_current = 0;
};

// A busy indicator: a quarter arc turning clockwise on a faint ring. It ticks every 16 ms only while shown.
class Spinner : public TickingWidget
{
    Q_OBJECT

public:
    explicit Spinner(int size, QWidget *parent = nullptr);

    int angle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool wantsTicks() const override { return true; }
    void tick() override;

private:
    int m_angle = 0;
};

// A notice box: an icon, a wrapping text (always rich text: escape outside text) and at most one action button,
// which sits beside the text when there is room and under it otherwise.
class Note : public QFrame
{
    Q_OBJECT

public:
    enum class Kind : int { Neutral = 0, Accent = 1, Warning = 2 };

    Note(Kind kind, const QString &icon, const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // Makes the note's action button (a secondary Button with `text`) and returns it; a second call adds another
    // button beside the first and leaves the first where it is.
    Button *addAction(const QString &text);
    Button *action() const { return m_action; }
    // True when the action sits in the row beside the text, false when under it (or when there is none).
    bool actionBesideText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QLabel *m_label = nullptr;
    QHBoxLayout *m_row = nullptr;
    QVBoxLayout *m_textColumn = nullptr;
    QVBoxLayout *m_iconColumn = nullptr;
    QWidget *m_icon = nullptr;
    Button *m_action = nullptr;
};

} // namespace ui
