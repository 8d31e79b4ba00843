#include "ui/select.h"

#include "ui/accessible.h"
#include "ui/appmenu.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

constexpr int kMargin = 14; // transparent room around the card for the shadow, where windows can be translucent
// Counted in rowRect() and again in the height and y position in showPopup(), so all of them have
// to use the same value.
constexpr int kPadding = 4; // between the card's edge and the rows

bool isMacLook()
{
    return Theme::get()->macLook;
}

int rowHeight()
{
    return isMacLook() ? 26 : 34;
}

// Returns 0 for a box without items. The font is a parameter because the field and the popup are
// measured separately.
int widestItem(const QComboBox *box, const QFont &font)
{
    const QFontMetrics fm(font);
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(box->itemText(i)));
    return widest;
}

// East Asian wide characters: CJK ideographs, kana, Hangul, their punctuation and the full-width forms.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The widest item text in `font` without shaping wide characters: each counts one em, as the CJK fonts draw them.
// Shaping them would load a CJK font (several megabytes) only to size a field that may never show one, such as the
// language list with its native names.
int widestItemUnshaped(const QComboBox *box, const QFont &font)
{
    const QFontMetrics fm(font);
    const int em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        QString narrow;
        int wide = 0;
        for (const char32_t c : box->itemText(i).toUcs4()) {
            if (isWide(c))
                ++wide;
            else
                narrow.append(QString::fromUcs4(&c, 1));
        }
        widest = std::max(widest, fm.horizontalAdvance(narrow) + wide * em);
    }
    return widest;
}

// The list that a Select opens: a card of rows over a soft shadow, deleted when closed. Without translucent windows
// the card fills the whole window, opaque with square corners and no shadow.
class SelectPopup : public QWidget
{
public:
    // The highlight starts on the current item, so Enter right after opening picks the same row
    // and changes nothing. Without a current item it is -1 and no row is lit.
    explicit SelectPopup(Select *select)
        : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
        , m_select(select)
        , m_margin(translucentWindows() ? kMargin : 0)
        , m_hovered(select->currentIndex())
    {
        setAttribute(Qt::WA_TranslucentBackground, m_margin > 0);
        // The popup has no parent to free it, so closing is what ends its life.
        setAttribute(Qt::WA_DeleteOnClose);
        // Without tracking, moves arrive only while a button is held, and the highlight would not
        // follow a free pointer.
        setAttribute(Qt::WA_MouseTracking);
        // A parentless window inherits no font from the select, and showPopup() measures the rows
        // with popup->font().
        setFont(select->font());
        // Item texts are copied: the popup must stay safe when the select goes away while it is open.
        for (int i = 0; i < select->count(); ++i)
            m_items.append(select->itemText(i));
        m_current = select->currentIndex();
    }

    void markShown()
    {
        m_shown.start();
        tellHighlight();
    }

    // Screen readers read the popup as a list of its items with the highlighted one focused; they are told again
    // whenever the highlight moves.
    void tellHighlight()
    {
        QList<QRectF> rows;
        for (int i = 0; i < m_items.size(); ++i)
            rows << rowRect(i);
        setChoiceList(this, m_items, rows, m_hovered);
    }
    // The transparent margin around the card: kMargin, or 0 on an opaque window.
    int margin() const { return m_margin; }

    // Rows are stacked without gaps inside margin and padding. With margin 14 and 34 px rows, row
    // 2 starts at y = 18 + 2 * 34 = 86.
    QRectF rowRect(int i) const
    {
        const int h = rowHeight();
        const int inset = m_margin + kPadding;
        return QRectF(inset, inset + i * h, width() - 2 * inset, h);
    }

    // Returns -1 over the padding and the shadow margin. QRectF::contains() includes the edges, so
    // a point on the line between two rows belongs to the upper one.
    int rowAt(const QPointF &pos) const
    {
        for (int i = 0; i < m_items.size(); ++i) {
            if (rowRect(i).contains(pos))
                return i;
        }
        return -1;
    }

    // Every choice by mouse or keyboard ends here. A row out of range, such as -1 when nothing is
    // highlighted, or a select that is gone, only closes the popup.
    void choose(int row)
    {
        if (row >= 0 && row < m_items.size() && m_select) {
            // Compared before setCurrentIndex() overwrites the old index. Choosing the current row
            // again therefore emits no activated(), and slots that do get the signal already see
            // the new index.
            const bool changed = m_select->currentIndex() != row;
            m_select->setCurrentIndex(row);
            if (changed)
                emit m_select->activated(row);
        }
        close();
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // rect() is the whole window, shadow margin included, so a press on the shadow does not
        // close here; its release does.
        if (rect().contains(event->position().toPoint())) {
            event->accept();
            return;
        }
        // A press outside closes the popup. On platforms that replay that press to the widget under it, a press on
        // the select's own field would open the popup again at once: it only closes.
        if (m_select && m_select->isVisible()
            && m_select->rect().contains(m_select->mapFromGlobal(event->globalPosition().toPoint())))
            setAttribute(Qt::WA_NoMouseReplay);
        close();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const int row = rowAt(event->position());
        if (row >= 0 && row != m_hovered) {
            m_hovered = row;
            update();
            tellHighlight();
        }
    }

    // Rows are chosen on release, so holding the button on the field, dragging to a row and
    // letting go also works once 300 ms have passed. A release on the padding inside the card does
    // nothing; one beyond the card closes.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release of the click that opened the popup arrives here first.
        if (!m_shown.isValid() || m_shown.elapsed() < 300)
            return;
        const int row = rowAt(event->position());
        if (row >= 0)
            choose(row);
        else if (!cardRect().contains(event->position()))
            close();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Escape:
            close();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            choose(m_hovered);
            return;
        case Qt::Key_Up:
            m_hovered = std::max(0, m_hovered - 1);
            update();
            tellHighlight();
            return;
        case Qt::Key_Down:
            m_hovered = std::min(int(m_items.size()) - 1, m_hovered + 1);
            update();
            tellHighlight();
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent *) override
    {
        const Theme *t = Theme::get();
        const bool mac = isMacLook();
        const qreal W = width();
        const qreal H = height();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);

        // One layer a pixel of the margin, outermost first, each the card grown by i and moved 4 px down.
        const int base = t->dark ? 46 : 26;
        const int m = m_margin;
        p.setPen(Qt::NoPen);
        for (int i = m; i >= 1; --i) {
            const qreal f = 1.0 - qreal(i) / m;
            p.setBrush(QColor(0, 0, 0, int(base * f * f)));
            p.drawRoundedRect(QRectF(m - i, m + 4 - i, W - 2 * m + 2 * i, H - 2 * m + 2 * i), 8 + i, 8 + i);
        }

        const QColor fill = !mac && t->dark ? t->surface2 : t->surface;
        // An opaque window shows every pixel, so the edge pixels under the translucent border get the fill first.
        if (m == 0)
            p.fillRect(rect(), fill);
        p.setPen(QPen(mac ? t->lineStrong : t->line, 1));
        p.setBrush(fill);
        const qreal radius = m > 0 ? 8 : 0;
        p.drawRoundedRect(cardRect().adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

        const int inset = mac ? 24 : 12;
        const QFontMetrics fm(font());
        for (int i = 0; i < m_items.size(); ++i) {
            const QRectF row = rowRect(i);
            const bool hovered = i == m_hovered;
            const bool current = i == m_current;
            QColor ink = t->text;
            if (mac) {
                if (hovered) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(t->accent);
                    p.drawRoundedRect(row, 5, 5);
                    // The accent's own text colour: white reads on the light palette's indigo, not on the dark cyan.
                    ink = t->onAccent;
                }
                if (current)
                    icons::paint(&p, QRectF(row.x() + 7, row.center().y() - 6, 12, 12), QStringLiteral("check"), ink);
            } else {
                if (hovered || current) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(hovered ? t->hover : t->press);
                    p.drawRoundedRect(row, 4, 4);
                }
                if (current) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(t->accent);
                    p.drawRoundedRect(QRectF(row.x(), row.center().y() - 8, 3, 16), 1.5, 1.5);
                }
            }
            const qreal textWidth = row.width() - 10 - inset;
            p.setPen(ink);
            p.drawText(QRectF(row.x() + inset, row.y(), textWidth, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(m_items[i], Qt::ElideRight, int(textWidth)));
        }
    }

    // The field looks different while the popup is open. update() only schedules the repaint, so
    // it runs after the window is hidden.
    void closeEvent(QCloseEvent *event) override
    {
        if (m_select)
            m_select->update();
        QWidget::closeEvent(event);
    }

private:
    QRectF cardRect() const { return QRectF(m_margin, m_margin, width() - 2 * m_margin, height() - 2 * m_margin); }

    // Becomes null by itself when the select is deleted, so each use tests it first.
    QPointer<Select> m_select;
    const int m_margin;
    int m_hovered;
    QElapsedTimer m_shown;
    QStringList m_items;
    // Fixed at opening: the mark does not follow index changes made while the list is open.
    int m_current = -1;
};

} // namespace

Select::Select(QWidget *parent)
    : QComboBox(parent)
{
    // Makes Qt send the hover events that event() turns into repaints.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize Select::sizeHint() const
{
    return QSize(widestItemUnshaped(this, font()) + 46, isMacLook() ? 30 : 34);
}

QSize Select::minimumSizeHint() const
{
    return QSize(80, isMacLook() ? 30 : 34);
}

bool Select::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QComboBox::event(event);
}

void Select::showPopup()
{
    const int n = count();
    if (n == 0)
        return;
    const bool mac = isMacLook();
    auto *popup = new SelectPopup(this);
    const int h = rowHeight();
    const int margin = popup->margin();

    const int widest = widestItem(this, popup->font());
    const int W = std::max(widest + (mac ? 62 : 50), width() + (mac ? 16 : 0)) + 2 * margin;
    const int H = n * h + 2 * kPadding + 2 * margin;

    const QPoint g = mapToGlobal(QPoint(0, 0));
    const int c = std::max(currentIndex(), 0);
    int x = g.x() - (mac ? 20 : 0) - margin;
    int y = g.y() + (height() + (mac ? 8 : 0) - 34) / 2 - kPadding - margin - h * c;

    // The card must lie on the screen; its transparent margin may hang over the edge. When the popup is larger
    // than the screen its top-left edge wins.
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        const QRect avail = s->availableGeometry();
        x = std::max(std::min(x, avail.right() - W + margin), avail.left() - margin);
        y = std::max(std::min(y, avail.bottom() - H + margin), avail.top() - margin);
    }
    popup->setGeometry(x, y, W, H);

    popup->markShown();
    m_popup = popup;
    popup->setWindowOpacity(0.0);
    popup->show();
    popup->tellHighlight();

    auto *fade = new QPropertyAnimation(popup, "windowOpacity", popup);
    fade->setDuration(110);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void Select::hidePopup()
{
    if (m_popup)
        m_popup->close();
}

void Select::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    const bool mac = isMacLook();
    // Visibility is tested as well because a closed popup is deleted only later, and the pointer
    // is still set until then.
    const bool open = m_popup && m_popup->isVisible();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel less in height than in width leaves room at the bottom for the shadow, which is
    // the same shape moved down by 1 px.
    const QRectF r(0.5, 0.5, width() - 1, height() - 2);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, t->dark ? 40 : 14));
    p.drawRoundedRect(r.translated(0, 1), 10, 10);

    p.setPen(QPen(!mac && hasFocus() ? t->accent : t->lineStrong, 1));
    p.setBrush((isEnabled() && underMouse()) || open ? t->surface2 : t->surface);
    p.drawRoundedRect(r, 10, 10);

    p.setPen(isEnabled() ? t->text : t->text3);
    p.setFont(font());
    // Keeps the text clear of the arrows at the right; longer text is elided.
    const qreal textWidth = r.width() - 44;
    p.drawText(QRectF(r.x() + 10, r.y(), textWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(currentText(), Qt::ElideRight, int(textWidth)));

    if (mac) {
        const QRectF box(r.x() + r.width() - 20, r.y() + r.height() / 2 - 8, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? t->accent : t->lineStrong);
        p.drawRoundedRect(box, 4, 4);
        const QPointF c = box.center();
        p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF up[] = {{c.x() - 3, c.y() - 1.5}, {c.x(), c.y() - 4.5}, {c.x() + 3, c.y() - 1.5}};
        const QPointF down[] = {{c.x() - 3, c.y() + 1.5}, {c.x(), c.y() + 4.5}, {c.x() + 3, c.y() + 1.5}};
        p.drawPolyline(up, 3);
        p.drawPolyline(down, 3);
    } else {
        p.setPen(QPen(t->text2, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF v(r.x() + r.width() - 17, r.y() + r.height() / 2 + (open ? 0.5 : 0));
        const QPointF chevron[] = {{v.x() - 4.5, v.y() - 2}, {v.x(), v.y() + 2.5}, {v.x() + 4.5, v.y() - 2}};
        p.drawPolyline(chevron, 3);
    }
}

} // namespace ui
