/*
 * Draws a title bar in place of the system's and ties its four caption buttons to the window it is
 * given. The bar lays out the name and the buttons and paints the logo itself; minimise, maximise
 * and close act on the window directly, while the menu button only emits a signal with a screen
 * position. A button keeps just its kind and hover state and works out its glyph at paint time, so
 * a theme or window state change needs no more than a repaint. paintCaptionButton() then draws the
 * glyph from an icon font if one is installed, or else with lines.
 */
#include "ui/titlebar.h"

#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/widgets.h"
#include "ui/windowagent.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui {

namespace {

// The caption glyph font of the platform's own title bars, looked up once: "Segoe Fluent Icons", else "Segoe MDL2
// Assets", else none (the glyphs are drawn with lines). Both come with Windows only: elsewhere the list of installed
// families is not asked for, as that costs the first frame a font-database scan.
const QString &iconFontFamily()
{
    static const QString family = [] {
#ifdef Q_OS_WIN
        const QStringList installed = QFontDatabase::families();
        for (const char *name : {"Segoe Fluent Icons", "Segoe MDL2 Assets"}) {
            if (installed.contains(QLatin1String(name)))
                return QString::fromLatin1(name);
        }
#endif
        return QString();
    }();
    return family;
}

// Fills the glyph's outline as a path, so the caller sets a brush and no pen. Centring goes by the
// ink box, not by the font's metrics: an ink box of 10 by 10 at (0, -10) in a 46 by 40 button is
// moved by (18, 25).
void paintFontGlyph(QPainter &p, const QRect &rect, CaptionGlyph glyph, const QString &family)
{
    // The icon font's code points, in the order of CaptionGlyph.
    static constexpr char16_t codes[] = {0xE700, 0xE921, 0xE922, 0xE923, 0xE8BB};
    QFont font(family);
    font.setPixelSize(10);
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(codes[int(glyph)])));
    // Whole pixels keep the glyph's 1 px strokes sharp.
    const QRectF box = path.boundingRect();
    path.translate(std::round(rect.x() + (rect.width() - box.width()) / 2 - box.x()),
                   std::round(rect.y() + (rect.height() - box.height()) / 2 - box.y()));
    p.drawPath(path);
}

void paintLineGlyph(QPainter &p, const QRect &rect, CaptionGlyph glyph)
{
    // Lines run through pixel centres, so the 1 px strokes stay sharp.
    const qreal cx = rect.x() + rect.width() / 2 + 0.5;
    // The halves are integer divisions, so a 46 by 40 button at the origin has its centre at
    // (23.5, 20.5) and the minimise line runs from 18.5 to 28.5. The pen and an empty brush come
    // from the caller.
    const qreal cy = rect.y() + rect.height() / 2 + 0.5;
    switch (glyph) {
    case CaptionGlyph::Menu:
        for (qreal y : {cy - 4, cy, cy + 4})
            p.drawLine(QPointF(cx - 6, y), QPointF(cx + 6, y));
        break;
    case CaptionGlyph::Minimize:
        p.drawLine(QPointF(cx - 5, cy), QPointF(cx + 5, cy));
        break;
    case CaptionGlyph::Maximize:
        p.drawRoundedRect(QRectF(cx - 5, cy - 5, 10, 10), 1.5, 1.5);
        break;
    case CaptionGlyph::Restore:
        // The restored window in front, and the edges of the one behind it.
        p.drawRoundedRect(QRectF(cx - 5, cy - 3, 8, 8), 1.5, 1.5);
        p.drawLine(QPointF(cx - 3, cy - 5), QPointF(cx + 5, cy - 5));
        p.drawLine(QPointF(cx + 5, cy - 5), QPointF(cx + 5, cy + 3));
        break;
    case CaptionGlyph::Close:
        p.drawLine(QPointF(cx - 5, cy - 5), QPointF(cx + 5, cy + 5));
        p.drawLine(QPointF(cx + 5, cy - 5), QPointF(cx - 5, cy + 5));
        break;
    }
}

} // namespace

// Pressed wins over hovered. The close button has its own red fills with a white glyph in both
// schemes, while the others take their colours from the theme. The painter's pen, brush and
// antialiasing hint are left changed.
void paintCaptionButton(QPainter &p, const QRect &rect, CaptionGlyph glyph, bool hovered, bool pressed)
{
    const Theme *t = Theme::get();
    QColor colour = t->text2;
    if (hovered || pressed) {
        if (glyph == CaptionGlyph::Close) {
            p.fillRect(rect, pressed ? QColor(0xa6, 0x2a, 0x1d) : QColor(0xc4, 0x2b, 0x1c));
            colour = Qt::white;
        } else {
            p.fillRect(rect, pressed ? t->press : t->hover);
            colour = t->text;
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    if (!iconFontFamily().isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        paintFontGlyph(p, rect, glyph, iconFontFamily());
        return;
    }
    QPen pen(colour, 1);
    // A cosmetic pen keeps its width even if the painter is scaled.
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    paintLineGlyph(p, rect, glyph);
}

// CaptionButton

CaptionButton::CaptionButton(Kind kind, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    setFixedSize(sizeHint());
    // A click on a caption button leaves the keyboard focus where it was, and Tab passes the
    // buttons by.
    setFocusPolicy(Qt::NoFocus);
    connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize CaptionButton::sizeHint() const
{
    return QSize(46, 40);
}

void CaptionButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CaptionButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    CaptionGlyph glyph = CaptionGlyph::Close;
    switch (m_kind) {
    case Menu:
        glyph = CaptionGlyph::Menu;
        break;
    case Minimize:
        glyph = CaptionGlyph::Minimize;
        break;
    case Maximize:
        // Read from the window on each paint, so there is no copy of the state to go stale; the
        // title bar's event filter asks for the repaint.
        glyph = window()->isMaximized() ? CaptionGlyph::Restore : CaptionGlyph::Maximize;
        break;
    case Close:
        break;
    }
    QPainter p(this);
    paintCaptionButton(p, rect(), glyph, m_hovered, isDown());
}

// TitleBar

TitleBar::TitleBar(QWidget *window, QWidget *parent)
    : QWidget(parent)
    , m_window(window)
{
    setFixedHeight(40);
    QHBoxLayout *row = hbox(0, QMargins(14, 0, 0, 0));
    setLayout(row);
    // Room for the logo that paintEvent() draws: it covers x from 12 to 34, and the 14 px margin
    // plus these 32 px start the name at 46.
    row->addSpacing(32);
    row->addWidget(label(QStringLiteral("Dustvane"), "caption"));
    row->addStretch();
    for (CaptionButton::Kind kind :
         {CaptionButton::Menu, CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close}) {
        // Created without a parent; the layout is already set on the bar, so addWidget() makes the
        // bar the owner. The array is indexed by kind, and the loop's order is the order on
        // screen.
        m_buttons[kind] = new CaptionButton(kind);
        row->addWidget(m_buttons[kind]);
    }
    CaptionButton *menu = m_buttons[CaptionButton::Menu];
    menu->setToolTip(QCoreApplication::translate("TitleBar", "Menu"));
    // The point is the button's lower left corner in screen coordinates, so a menu opened there
    // hangs below the button.
    connect(menu, &QAbstractButton::clicked, this,
            [this, menu] { emit menuRequested(menu->mapToGlobal(QPoint(0, menu->height()))); });
    connect(m_buttons[CaptionButton::Minimize], &QAbstractButton::clicked, window, &QWidget::showMinimized);
    connect(m_buttons[CaptionButton::Maximize], &QAbstractButton::clicked, window, [window] { zoomWindow(window); });
    connect(m_buttons[CaptionButton::Close], &QAbstractButton::clicked, window, &QWidget::close);
    // Comes after the buttons are created, because the filter uses the maximise button. `window`
    // must not be null.
    window->installEventFilter(this);
}

CaptionButton *TitleBar::button(CaptionButton::Kind kind) const
{
    return m_buttons[kind];
}

// The window can also be maximised or restored without this button, so its glyph follows the
// window's event and not the click. The event is passed on, not consumed.
bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange)
        m_buttons[CaptionButton::Maximize]->update();
    return QWidget::eventFilter(watched, event);
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The logo is 22 px square and centred vertically: in the 40 px bar it starts at y = 9.
    icons::paintLogo(&p, QRectF(12, (height() - 22) / 2, 22, 22));
}

} // namespace ui
