/*
 * Builds the pieces that frame a page: scrolling body, header, footer bar and two kinds of painted
 * text. The header takes mouse presses and double clicks to dragWindowFrom() and zoomWindowFrom(),
 * and what those refuse goes on to QWidget. Colours come from the shared Theme, read while
 * painting or, for the header's compact title, written into its markup. The text widgets call
 * updateGeometry() and update() when their text changes, so layouts measure them again before they
 * are repainted.
 */
#include "ui/pagebits.h"

#include "ui/theme.h"
#include "ui/widgets.h"
#include "ui/windowagent.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextLayout>
#include <QWindow>

#include <cmath>

namespace ui {

namespace {

bool isMacLook()
{
    return Theme::get()->macLook;
}

// The laid-out height of `text` wrapped to `width`; fills `layout` when given so the caller can draw it.
qreal layOut(QTextLayout &layout, qreal width)
{
    // Lines break between words; a word is split only when it is wider than a whole line.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line's height is known only once its width is set, so the width comes first and `y`
        // advances last.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

bool dragWindowFrom(QWidget *w, QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return false;
    return moveWindowOnDrag(w->window(), e->globalPosition());
}

bool zoomWindowFrom(QWidget *w, QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return false;
    zoomWindow(w->window());
    return true;
}

QScrollArea *scrollPage(QVBoxLayout **out)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes through the page's controls, not through the page itself; each control it reaches is scrolled into
    // view.
    area->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget;
    // The same 28 or 32 px as the header's and the footer panel's side margins, so their edges
    // line up; change them together.
    const int side = isMacLook() ? 28 : 32;
    QVBoxLayout *layout = vbox(0, QMargins(side, 4, side, side));
    content->setLayout(layout);
    area->setWidget(content);
    if (out)
        *out = layout;
    return area;
}

// PageHeader

PageHeader::PageHeader(const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    m_row = hbox(16, normalMargins());
    setLayout(m_row);

    QVBoxLayout *text = vbox(3);
    m_eyebrowLabel = eyebrow(QString());
    m_eyebrowLabel->hide();
    m_titleLabel = label(title, "h1");
    m_subtitleLabel = label(subtitle, "sub");
    m_subtitleLabel->setVisible(!subtitle.isEmpty());
    text->addWidget(m_eyebrowLabel);
    text->addWidget(m_titleLabel);
    text->addWidget(m_subtitleLabel);
    // The text column takes all the spare width, which pushes the actions to the right edge.
    m_row->addLayout(text, 1);

    m_actions = hbox(8);
    m_row->addLayout(m_actions, 0);
    m_row->setAlignment(m_actions, Qt::AlignBottom);

    // The compact title carries the caption's colour in its markup: it is built again for the new palette.
    connect(Theme::get(), &Theme::changed, this, [this] {
        refreshTitle();
        update();
    });
}

QMargins PageHeader::normalMargins() const
{
    return isMacLook() ? QMargins(28, 22, 28, 18) : QMargins(32, 20, 32, 18);
}

void PageHeader::setTitle(const QString &title)
{
    // Kept apart from the label, whose text is markup in toolbar mode and can't be read back as
    // the title.
    m_title = title;
    refreshTitle();
}

void PageHeader::setSubtitle(const QString &subtitle)
{
    m_subtitleLabel->setText(subtitle);
    m_subtitleLabel->setVisible(!subtitle.isEmpty());
}

void PageHeader::setEyebrow(const QString &text)
{
    m_eyebrow = text;
    // The label gets the text even while toolbar mode hides it, so leaving that mode only has to
    // show it again.
    m_eyebrowLabel->setText(text);
    if (m_toolbar)
        refreshTitle();
    else
        m_eyebrowLabel->setVisible(!text.isEmpty());
}

void PageHeader::addAction(QWidget *w)
{
    m_actions->addWidget(w);
}

void PageHeader::setToolbar(bool toolbar, int leftInset)
{
    m_toolbar = toolbar;
    if (toolbar) {
        // The caller chooses the left inset; the other margins are the same in both looks.
        m_row->setContentsMargins(leftInset, 0, 28, 6);
        // The compact title: the heading's weight at the toolbar's size.
        m_titleLabel->setProperty("textSize", 15);
        setRole(m_titleLabel, "h1");
        // The actions are aligned to the top of this 42 px line, and their top margin centres a
        // control of the look's usual height: 6 + 30 / 2 = 21 in the mac look, 4 + 34 / 2 = 21 in
        // the other.
        m_titleLabel->setMinimumHeight(42);
        m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_eyebrowLabel->hide();
        m_row->setAlignment(m_actions, Qt::AlignTop);
        m_actions->setContentsMargins(0, isMacLook() ? 6 : 4, 0, 0);
    } else {
        m_row->setContentsMargins(normalMargins());
        // An invalid QVariant removes the dynamic property, so no compact size is left on the
        // label.
        m_titleLabel->setProperty("textSize", QVariant());
        setRole(m_titleLabel, "h1");
        m_titleLabel->setMinimumHeight(0);
        m_eyebrowLabel->setVisible(!m_eyebrow.isEmpty());
        m_row->setAlignment(m_actions, Qt::AlignBottom);
        m_actions->setContentsMargins(0, 0, 0, 0);
    }
    // Comes last because the title's form depends on m_toolbar and replaces what the label held in
    // the other mode.
    refreshTitle();
}

void PageHeader::refreshTitle()
{
    if (!m_toolbar) {
        m_titleLabel->setText(m_title);
        return;
    }
    QString html = Qt::mightBeRichText(m_title) ? m_title : m_title.toHtmlEscaped();
    if (!m_eyebrow.isEmpty()) {
        // One arg() call fills both places in a single pass, so a "%1" inside the eyebrow text
        // stays as typed.
        html += QStringLiteral("&nbsp;&nbsp;<span style=\"color:%1; font-size:12px; font-weight:400;\">%2</span>")
                    .arg(Theme::get()->text3.name(), m_eyebrow.toHtmlEscaped());
    }
    m_titleLabel->setText(html);
}

void PageHeader::paintEvent(QPaintEvent *)
{
    // The header is transparent: the page's backdrop shows through.
}

void PageHeader::mousePressEvent(QMouseEvent *event)
{
    if (!dragWindowFrom(this, event))
        QWidget::mousePressEvent(event);
}

void PageHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!zoomWindowFrom(this, event))
        QWidget::mouseDoubleClickEvent(event);
}

// FooterBar

FooterBar::FooterBar(QWidget *parent)
    : QWidget(parent)
{
    // Measured from the panel's edges, not the widget's: 48 - 28 = 20 px inside at the left, 40 -
    // 28 = 12 at the right, and 12 above and below. Keep in step with panelRect().
    row = isMacLook() ? hbox(18, QMargins(48, 24, 40, 32)) : hbox(18, QMargins(52, 24, 44, 32));
    setLayout(row);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

QRectF FooterBar::panelRect() const
{
    const int m = isMacLook() ? 28 : 32;
    // The half pixels put the 1 px border on whole pixels. In the mac look a 600 x 100 bar gives x
    // from 28.5 to 571.5 and y from 12.5 to 79.5, leaving more room below for the shadow.
    return QRectF(m + 0.5, 12.5, width() - 2 * m - 1, height() - 33);
}

void FooterBar::paintEvent(QPaintEvent *)
{
    const Theme *t = Theme::get();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = panelRect();

    // Ten faint layers that add up to a soft shadow, densest under the panel.
    p.setPen(Qt::NoPen);
    p.setBrush(t->dark ? QColor(0, 0, 0, 5) : QColor(15, 23, 42, 1));
    // Layer i reaches i px past the panel, so fewer layers overlap further out. The largest ends
    // 12 px below the panel, inside the 20 px left there; a larger count or offset needs more room
    // in panelRect().
    for (int i = 1; i <= 10; ++i)
        p.drawRoundedRect(panel.adjusted(-i, -i, i, i).translated(0, 2), 16 + i, 16 + i);

    QColor fill = t->surface2;
    fill.setAlphaF(0.94);
    p.setBrush(fill);
    p.setPen(QPen(t->dark ? t->lineStrong : t->line, 1));
    p.drawRoundedRect(panel, 16, 16);
}

// GradientText

GradientText::GradientText(const QFont &font, QWidget *parent)
    : QWidget(parent)
    , m_font(font)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void GradientText::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    update();
}

QSize GradientText::sizeHint() const
{
    const QFontMetrics fm(m_font);
    return QSize(fm.horizontalAdvance(m_text) + 4, fm.height());
}

QSize GradientText::minimumSizeHint() const
{
    // Equal to the size hint, so a layout doesn't squeeze the line below its text.
    return sizeHint();
}

void GradientText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal a = QFontMetricsF(m_font).horizontalAdvance(m_text);
    // The gradient spans the centred text, not the widget: 120 px of text in 200 px starts at 40
    // and ends at 160.
    const qreal x0 = (width() - a) / 2;
    const QRectF t(x0, 0, a, height());
    QLinearGradient g;
    if (colors.size() >= 2) {
        g = QLinearGradient(QPointF(x0, 0), QPointF(x0 + a, height()));
        // Stops are spread evenly, three colours at 0, 0.5 and 1; with a single colour n - 1 would
        // be a division by zero, hence the check for two.
        const int n = int(colors.size());
        for (int i = 0; i < n; ++i)
            g.setColorAt(qreal(i) / (n - 1), colors[i]);
    } else {
        g = Theme::gradient(t);
    }
    p.setPen(QPen(QBrush(g), 1));
    p.setFont(m_font);
    p.drawText(t, Qt::AlignCenter, m_text);
}

// Headline

Headline::Headline(int px, QWidget *parent)
    : QWidget(parent)
    , m_font(Theme::get()->font(px, 600, true))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void Headline::set(const QString &pattern, const QString &highlight)
{
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    if (at < 0) {
        m_text = pattern;
        m_highlightStart = 0;
        m_highlightLength = 0;
    } else {
        // Joined by hand so the position is known: "Share %1 now" with "files" gives "Share files
        // now", start 6, length 5. A later "%1" stays in the text.
        m_text = pattern.left(at) + highlight + pattern.mid(at + 2);
        m_highlightStart = int(at);
        m_highlightLength = int(highlight.size());
    }
    updateGeometry();
    update();
}

bool Headline::hasHeightForWidth() const
{
    return true;
}

int Headline::heightForWidth(int w) const
{
    QTextLayout layout(m_text, m_font);
    // Rounded up so the last line isn't clipped. The floor of 80 keeps a tiny or zero width from
    // yielding a huge height.
    return int(std::ceil(layOut(layout, qMax(w, 80))));
}

QSize Headline::sizeHint() const
{
    // Text up to 518 px wide asks for one line, with 2 px to spare against rounding; longer text
    // asks for 520 px and the height of its wrapped lines.
    const int w = qMin(QFontMetrics(m_font).horizontalAdvance(m_text), 518) + 2;
    return QSize(w, heightForWidth(w));
}

QSize Headline::minimumSizeHint() const
{
    return QSize(120, QFontMetrics(m_font).lineSpacing());
}

void Headline::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QTextLayout layout(m_text, m_font);
    if (m_highlightLength > 0) {
        QLinearGradient g(QPointF(0, 0), QPointF(1, 1));
        // Coordinates from 0 to 1 are relative to the painted box, so the highlight needn't be
        // measured.
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setColorAt(0, QColor(0x22, 0xd3, 0xee));
        g.setColorAt(0.55, QColor(0x63, 0x66, 0xf1));
        g.setColorAt(1, QColor(0xa8, 0x55, 0xf7));
        QTextLayout::FormatRange range;
        range.start = m_highlightStart;
        range.length = m_highlightLength;
        range.format.setForeground(QBrush(g));
        layout.setFormats({range});
    }
    layOut(layout, width());
    // Colours the text outside the highlight, whose format has its own foreground.
    p.setPen(Theme::get()->text);
    layout.draw(&p, QPointF(0, 0));
}

} // namespace ui
