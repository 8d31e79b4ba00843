#pragma once

// Building helpers that more than one page uses. GUI thread only.

#include "core/fmt.h"
#include "ui/accessible.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace ui {

class Radar;

// How the application style sheet draws `label` beyond its role: its size `px` (10, 11, 12, 15, 17 or 26), weight
// 500 and colour `tone` ("text", "text2", "text3" or "ok"); 0 or null keeps what the role gives. The label must not
// have been polished yet (shown or measured).
inline void styleText(QLabel *label, int px, int weight = 0, const char *tone = nullptr)
{
    if (px > 0)
        label->setProperty("textSize", px);
    if (weight > 0)
        label->setProperty("textWeight", weight);
    if (tone)
        label->setProperty("tone", QString::fromLatin1(tone));
}

// The advance of the widest piece of `text` that a line may not be broken inside (a word, or in languages written
// without spaces a character or two), so a label wrapped no narrower than that never cuts a word apart.
inline int widestUnbreakable(const QString &text, const QFontMetrics &metrics)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    int start = 0;
    for (int end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}

// A new widget that holds `content` centred horizontally and no wider than `maxWidth`, near the top: the free height
// goes below it. The new widget owns `content`.
inline QWidget *centeredColumn(QWidget *content, int maxWidth)
{
    auto *holder = new QWidget;
    QVBoxLayout *column = vbox(0, QMargins(32, 24, 32, 24));
    holder->setLayout(column);
    column->addStretch(0);
    QHBoxLayout *row = hbox(0);
    row->addStretch();
    content->setMaximumWidth(maxWidth);
    row->addWidget(content, 1);
    row->addStretch();
    column->addLayout(row);
    column->addStretch(2);
    return holder;
}

// One figure of a running scan: a value ("—" until set) over its caption, both centred. The value label is returned
// through `value`; the caller adds the column to its row with stretch 1. The value is `valuePx` high, the caption
// `captionPx` (0: the size of its role).
inline QVBoxLayout *statColumn(const QString &caption, QLabel **value, int valuePx = 15, int captionPx = 0)
{
    QVBoxLayout *column = vbox(2);
    QLabel *figure = label(QStringLiteral("—"), "num");
    figure->setAlignment(Qt::AlignCenter);
    styleText(figure, valuePx);
    column->addWidget(figure);
    QLabel *text = label(caption, "micro");
    text->setAlignment(Qt::AlignCenter);
    styleText(text, captionPx);
    column->addWidget(text);
    if (value)
        *value = figure;
    return column;
}

// One figure under the radar of a scan card: its caption, where its value label is handed back, and the label's
// object name.
struct ScanFigure
{
    QString caption;
    QLabel **value;
    const char *objectName;
};

// The card a running scan shows on its left, 290 to 340 px wide: a radar, the path being read (plain text, centred,
// clipped to the card rather than widening it, named `pathName`) and a row of figures (statColumn, stretch 1 each),
// stacked in the card's middle. The radar and the path label are handed back through `radar` and `path`; the caller
// adds the card to its layout, which then owns it.
Card *scanRadarCard(Radar **radar, QLabel **path, const char *pathName, std::initializer_list<ScanFigure> figures);

// Shows `path`, a path from the disk that is being read or cleaned, in `label`: with native separators, on one line,
// cut in the middle to `width` pixels and isolated so that it reads folder by folder from the left.
void showPathCut(QLabel *label, const QString &path, int width);

// The card a running scan shows on its right: an upper-case `title` over a column (spacing 0) that the caller fills,
// handed back through `column`. The caller adds the card to its layout, which then owns it.
Card *scanListCard(const QString &title, QVBoxLayout **column);

// The first view of a page that measures only when asked: an accent icon tile (56 px, `icon`), a centred title and
// word-wrapped blurb, and `button`, stacked near the top. The tile is handed back through `tile` for recolouring on
// Theme::changed; the new view owns everything in it.
QWidget *introView(const QString &icon, const QString &title, const QString &blurb, Button *button, IconTile **tile);

// Opens the folder of the cleanup logs in the file manager, created first when it is missing, or tells the user in
// the toast of `widget`'s window that no opener could be started.
void showLogFolder(const QWidget *widget);

// fmt::age for the middle of a sentence ("Scanned today"): only its first letter turns to lower case, so words the
// language writes with a capital keep it ("vor 3 Tagen").
inline QString ageInSentence(const QDateTime &moment)
{
    QString text = fmt::age(moment);
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

// The rectangle a 1 px outline of `w` is drawn on: its own rectangle inset by half a pixel.
inline QRectF outlineRect(const QWidget *w)
{
    return QRectF(0.5, 0.5, w->width() - 1, w->height() - 1);
}

// The base of painted cards and rows that act like one big button: a release of any mouse button inside runs the
// callback, and the widget repaints as the mouse enters and leaves it and on Theme::changed. From the keyboard it is
// a card button (makeCardButton): Return runs the callback, Space ticks the card's check box when it has one
// (`tick`) or else runs the callback, the arrows move to the neighbouring cards. Without a callback it reacts to
// nothing and takes no focus; subclasses paint the hover state only when clickable().
class ClickArea : public QWidget
{
public:
    explicit ClickArea(std::function<void()> onClick)
        : m_onClick(std::move(onClick))
    {
        setAttribute(Qt::WA_Hover);
        connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
        if (m_onClick)
            makeCardButton(this);
    }

    bool clickable() const { return bool(m_onClick); }

    // The check box inside the card that Space ticks; it leaves the Tab stops to the card.
    void setTick(QAbstractButton *tick)
    {
        m_tick = tick;
        if (tick && m_onClick)
            tick->setFocusPolicy(Qt::NoFocus);
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            update();
        return QWidget::event(e);
    }

    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (m_onClick && rect().contains(e->position().toPoint()))
            m_onClick();
    }

    void keyPressEvent(QKeyEvent *e) override
    {
        if (!m_onClick || !cardButtonKey(this, e, m_onClick, m_tick))
            QWidget::keyPressEvent(e);
    }

private:
    std::function<void()> m_onClick;
    QPointer<QAbstractButton> m_tick;
};

} // namespace ui
