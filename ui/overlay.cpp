#include "ui/overlay.h"

#include "core/platform.h"
#include "ui/accessible.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

bool isMacLook()
{
    return Theme::get()->macLook;
}

// The dialog's card: it keeps presses to itself so they never reach the scrim.
class Panel : public QWidget
{
public:
    explicit Panel(QWidget *parent)
        : QWidget(parent)
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }

    void paintEvent(QPaintEvent *) override
    {
        const Theme *t = Theme::get();
        const qreal r = isMacLook() ? 12 : 8;
        const qreal w = width();
        const qreal h = height();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 6));
        for (int k = 6; k >= 1; --k)
            p.drawRoundedRect(QRectF(-k, 4 - k, w + 2 * k, h + 2 * k), r + k, r + k);
        p.setPen(QPen(t->line, 1));
        p.setBrush(t->surface);
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), r, r);
    }
};

// Activates the layouts of `root` and of all its descendants, the inner ones first so that each outer one measures
// fresh sizes: a layout hears of a change inside a child widget only once the child's own layout is activated, which
// Qt does only for shown widgets, at the next turn of the event loop. True when `root`'s own layout had changed.
bool activateLayouts(QWidget *root)
{
    // findChildren() lists a widget before the widgets inside it: backwards, the inner ones come first.
    const QList<QWidget *> inner = root->findChildren<QWidget *>();
    for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
        if (QLayout *layout = (*it)->layout())
            layout->activate();
    }
    QLayout *own = root->layout();
    return own && own->activate();
}

// The card's scrolling area: it asks for the height its content needs at its width (a plain scroll area asks for a
// capped guess and knows nothing of wrapped text), and can shrink to a few lines when the window is short. It is
// measured anew whenever the content's layout changes. While it scrolls, a hairline can mark the edge where the texts
// are cut off above the buttons.
class ScrollingContent : public QScrollArea
{
public:
    explicit ScrollingContent(QWidget *content)
        : m_edge(new Divider(this))
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setWidget(content);
        // The area starts at the card's rounded top edge: keep the bar's handle clear of the corner.
        verticalScrollBar()->setProperty("inset", QStringLiteral("card"));
        m_edge->hide();
    }

    // Brings the content's layouts up to date and makes the card's layout forget this area's size when they had
    // changed: the content sits in a viewport without a layout, which tells nobody.
    void updateLayouts()
    {
        if (activateLayouts(widget()))
            updateGeometry();
    }

    // Shows the bar while `scrolling`, and then, with `edge`, the hairline and a gap under it that part the cut-off
    // texts from what follows in the card. The card decides, not the area: once shown, a bar narrows the text,
    // which then seems not to fit even where it does, and the bar would stay.
    void setScrolling(bool scrolling, bool edge)
    {
        setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const bool line = scrolling && edge;
        setViewportMargins(0, 0, 0, line ? kEdgeGap : 0);
        m_edge->setVisible(line);
        m_edge->raise();
        placeEdge();
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int w) const override
    {
        const QWidget *content = widget();
        const int h = content->hasHeightForWidth() ? content->heightForWidth(w) : -1;
        return h >= 0 ? h : content->sizeHint().height();
    }

    QSize sizeHint() const override
    {
        const int w = widget()->sizeHint().width();
        return QSize(w, heightForWidth(w));
    }

    QSize minimumSizeHint() const override
    {
        return QSize(widget()->minimumSizeHint().width(),
                     std::min(sizeHint().height(), 4 * fontMetrics().lineSpacing()));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        placeEdge();
    }

    // The scroll area already watches its content. A change of its texts or rows ends in a layout request there,
    // which the card hears of only through this area.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    static constexpr int kEdgeGap = 12;

    void placeEdge() { m_edge->setGeometry(0, height() - kEdgeGap - 1, width(), 1); }

    Divider *m_edge;
};

// True when the widget laid out right after `w` in `box` is a divider, which already marks the edge.
bool dividerFollows(const QBoxLayout *box, QWidget *w)
{
    const int at = box ? box->indexOf(w) : -1;
    QLayoutItem *next = at >= 0 ? box->itemAt(at + 1) : nullptr;
    return next && qobject_cast<Divider *>(next->widget());
}

} // namespace

// Overlay

Overlay::Overlay(QWidget *parent)
    : QWidget(parent)
    , panel(new Panel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    if (parent)
        parent->installEventFilter(this);
    panel->installEventFilter(this);
    hide();
}

void Overlay::open()
{
    if (QWidget *p = parentWidget())
        setGeometry(0, 0, p->width(), p->height());
    if (QWidget *p = parentWidget())
        m_returnFocus = p->window()->focusWidget();
    panel->adjustSize();
    place();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);

    const QPoint end = panel->pos();
    const QPoint start(end.x(), isMacLook() ? -panel->height() : end.y() + 12);
    auto *slide = new QPropertyAnimation(panel, "pos", this);
    slide->setDuration(180);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setStartValue(start);
    slide->setEndValue(end);
    m_slide = slide;
    panel->move(start);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

QScrollArea *Overlay::addScrollingContent(QWidget *content)
{
    auto *box = qobject_cast<QBoxLayout *>(panel->layout());
    if (!box) {
        box = vbox();
        panel->setLayout(box);
    }
    auto *area = new ScrollingContent(content);
    // A Tab stop only while there is something to scroll (then the arrow keys scroll it); otherwise Tab goes
    // straight to the card's controls.
    area->setFocusPolicy(Qt::NoFocus);
    connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area,
            [area](int, int max) { area->setFocusPolicy(max > 0 ? Qt::StrongFocus : Qt::NoFocus); });
    box->addWidget(area);
    m_scroll = area;
    return area;
}

void Overlay::place()
{
    // Margin the card keeps from the window's bottom edge (and the top edge, where it is centred) when it must shrink.
    constexpr int windowGap = 24;
    auto *area = static_cast<ScrollingContent *>(m_scroll.data());
    // A dialog may call this right after changing its texts, before the layouts have heard of it.
    if (area)
        area->updateLayouts();
    activateLayouts(panel);
    const QSize hint = panel->sizeHint();
    const QSize minimum = panel->minimumSize();
    // A fixed width caps the hint: the height must be measured at the width the card really gets.
    const int w = std::min(std::max(hint.width(), minimum.width()), panel->maximumWidth());
    // Wrapped texts need more height at the card's width than the size hint, measured at another width, says.
    const int needed = panel->hasHeightForWidth() ? panel->heightForWidth(w) : hint.height();
    int h = std::max(needed, minimum.height());
    if (area) {
        const int room = height() - (isMacLook() ? windowGap : 2 * windowGap);
        h = std::max(std::min(h, room), panel->minimumSizeHint().height());
        area->setScrolling(h < needed, !dividerFollows(qobject_cast<QBoxLayout *>(panel->layout()), area));
    }
    panel->resize(w, h);
    const int x = (width() - panel->width()) / 2;
    const int y = isMacLook() ? 0 : (height() - panel->height()) / 2;
    const QPoint target(x, y);
    if (m_slide && m_slide->state() == QAbstractAnimation::Running) {
        // Re-aim the running slide: it keeps its progress and ends where the card now belongs; in the mac look it
        // still starts wholly above the top edge when the card has grown.
        m_slide->setStartValue(QPoint(target.x(), isMacLook() ? -panel->height() : target.y() + 12));
        m_slide->setEndValue(target);
        return;
    }
    panel->move(target);
}

void Overlay::close()
{
    // Handing the focus over before hiding keeps Qt from passing it to whatever comes next in the window's chain.
    QWidget *back = m_returnFocus;
    if (back && back->isVisible() && back->isEnabled() && !isAncestorOf(back))
        back->setFocus(Qt::OtherFocusReason);
    QWidget::close();
}

bool Overlay::focusNextPrevChild(bool next)
{
    // Qt also asks a hiding widget that holds the focus to pass it on: then the window's order applies.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    QList<QWidget *> stops;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops << w;
    }
    if (stops.isEmpty()) {
        setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    const qsizetype count = stops.size();
    const qsizetype at = stops.indexOf(window()->focusWidget());
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Overlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        place();
    }
    // The card's layout changed (texts, rows or fonts, also in the scrolling area): the card takes its new size.
    if (watched == panel && event->type() == QEvent::LayoutRequest && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void Overlay::mousePressEvent(QMouseEvent *event)
{
    if (!panel->geometry().contains(event->position().toPoint()))
        close();
}

void Overlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QPushButton *button = returnButton()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QPushButton *Overlay::returnButton() const
{
    // A push button outside a QDialog takes Return only when it is the default one: the others pass it up to here.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (focused && panel->isAncestorOf(focused) && focused->isEnabled())
        return focused;
    const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && button->isEnabled() && button->isVisibleTo(panel))
            return button;
    }
    return nullptr;
}

void Overlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::get()->scrim);
}

// Toast

Toast::Toast(QWidget *parent)
    : QWidget(parent)
{
    QHBoxLayout *row = hbox(12, QMargins(14, 8, 8, 8));
    setLayout(row);
    m_mark = new IconView(QStringLiteral("check"), Tone::Ok, 16);
    row->addWidget(m_mark);
    // Messages carry file and app names: never read them as markup.
    label = plainLabel(QString());
    label->setProperty("tone", QStringLiteral("onInverse"));
    row->addWidget(label);
    undoButton = new QPushButton(QCoreApplication::translate("Overlay", "Undo"));
    undoButton->setProperty("kind", QStringLiteral("inverse"));
    row->addWidget(undoButton);

    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QWidget::hide);
    connect(undoButton, &QPushButton::clicked, this, [this] {
        hide();
        emit undo();
    });
    // A notice that stays visible across a palette change is painted again on the new fill.
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
    if (parent)
        parent->installEventFilter(this);
    hide();
}

void Toast::show(const QString &text, bool undoable)
{
    present(text, undoable, false);
}

void Toast::showFailure(const QString &text)
{
    present(text, false, true);
}

void Toast::withdrawUndo()
{
    if (!undoButton->isVisible())
        return;
    undoButton->hide();
    place();
}

Toast *Toast::of(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    return window ? window->findChild<Toast *>() : nullptr;
}

void Toast::present(const QString &text, bool undoable, bool failure)
{
    m_text = text;
    m_mark->setIcon(failure ? QStringLiteral("alert") : QStringLiteral("check"));
    m_mark->setTone(failure ? Tone::Bad : Tone::Ok);
    undoButton->setVisible(undoable);
    place();
    QWidget::show();
    raise();
    timer->start(4500);
    // A notice that appears by itself is read out, the interface's language being that of the text.
    announce(this, text);
}

void Toast::place()
{
    constexpr int sideMargin = 24;
    label->setText(m_text);
    adjustSize();
    QWidget *p = parentWidget();
    if (!p)
        return;
    const int excess = width() - (p->width() - 2 * sideMargin);
    if (excess > 0) {
        const QFontMetrics metrics = label->fontMetrics();
        const int room = std::max(0, metrics.horizontalAdvance(m_text) - excess);
        label->setText(metrics.elidedText(m_text, Qt::ElideMiddle, room));
        adjustSize();
    }
    // Only a window narrower than the toast's icon and button leaves it wider than its parent: keep "Undo" in view.
    const int x = std::min((p->width() - width()) / 2, p->width() - width());
    int y = p->height() - height() - 24;
    // A page's footer bar carries the figures the notice is about (what is selected, what is left): stand above it.
    for (const FooterBar *footer : p->findChildren<FooterBar *>()) {
        if (!footer->isVisible())
            continue;
        const QRect bar(footer->mapTo(p, footer->panelRect().topLeft().toPoint()), footer->panelRect().size().toSize());
        if (bar.intersects(QRect(x, y, width(), height())))
            y = bar.top() - height() - 10;
    }
    move(x, y);
}

bool Toast::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void Toast::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::get()->inverse);
    p.drawRoundedRect(QRectF(rect()), 14, 14);
}

void showOpenFailure(const QWidget *widget, const QString &target)
{
    if (Toast *toast = Toast::of(widget))
        toast->showFailure(QCoreApplication::translate("Overlay", "Couldn't open %1").arg(target));
}

void showRevealFailure(const QWidget *widget, const QString &path)
{
    if (Toast *toast = Toast::of(widget))
        toast->showFailure(QCoreApplication::translate("Overlay", "Couldn't show %1 in %2")
                               .arg(path, platform::fileManagerName()));
}

} // namespace ui
