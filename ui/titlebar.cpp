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
// Assets", else none (the glyphs are drawn with lines).
const QString &iconFontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *name : {"Segoe Fluent Icons", "Segoe MDL2 Assets"}) {
            if (installed.contains(QLatin1String(name)))
                return QString::fromLatin1(name);
        }
        return QString();
    }();
    return family;
}

} // namespace

// CaptionButton

CaptionButton::CaptionButton(Kind kind, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    setFixedSize(sizeHint());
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
    const Theme *t = Theme::get();
    QPainter p(this);
    QColor glyph = t->text2;
    if (m_hovered || isDown()) {
        if (m_kind == Close) {
            p.fillRect(rect(), isDown() ? QColor(0xa6, 0x2a, 0x1d) : QColor(0xc4, 0x2b, 0x1c));
            glyph = Qt::white;
        } else {
            p.fillRect(rect(), isDown() ? t->press : t->hover);
            glyph = t->text;
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    if (!iconFontFamily().isEmpty()) {
        paintFontGlyph(p, iconFontFamily());
        return;
    }
    QPen pen(glyph, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    paintLineGlyph(p);
}

void CaptionButton::paintFontGlyph(QPainter &p, const QString &family)
{
    char16_t code = 0xE8BB;
    switch (m_kind) {
    case Menu:
        code = 0xE700;
        break;
    case Minimize:
        code = 0xE921;
        break;
    case Maximize:
        code = window()->isMaximized() ? 0xE923 : 0xE922;
        break;
    case Close:
        break;
    }
    QFont font(family);
    font.setPixelSize(10);
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(code)));
    // Whole pixels keep the glyph's 1 px strokes sharp.
    const QRectF box = path.boundingRect();
    path.translate(std::round((width() - box.width()) / 2 - box.x()),
                   std::round((height() - box.height()) / 2 - box.y()));
    p.drawPath(path);
}

void CaptionButton::paintLineGlyph(QPainter &p)
{
    // Lines run through pixel centres, so the 1 px strokes stay sharp.
    const qreal cx = width() / 2 + 0.5;
    const qreal cy = height() / 2 + 0.5;
    switch (m_kind) {
    case Menu:
        for (qreal y : {cy - 4, cy, cy + 4})
            p.drawLine(QPointF(cx - 6, y), QPointF(cx + 6, y));
        break;
    case Minimize:
        p.drawLine(QPointF(cx - 5, cy), QPointF(cx + 5, cy));
        break;
    case Maximize:
        if (window()->isMaximized()) {
            // The restored window in front, and the edges of the one behind it.
            p.drawRoundedRect(QRectF(cx - 5, cy - 3, 8, 8), 1.5, 1.5);
            p.drawLine(QPointF(cx - 3, cy - 5), QPointF(cx + 5, cy - 5));
            p.drawLine(QPointF(cx + 5, cy - 5), QPointF(cx + 5, cy + 3));
        } else {
            p.drawRoundedRect(QRectF(cx - 5, cy - 5, 10, 10), 1.5, 1.5);
        }
        break;
    case Close:
        p.drawLine(QPointF(cx - 5, cy - 5), QPointF(cx + 5, cy + 5));
        p.drawLine(QPointF(cx + 5, cy - 5), QPointF(cx - 5, cy + 5));
        break;
    }
}

// TitleBar

TitleBar::TitleBar(QWidget *window, QWidget *parent)
    : QWidget(parent)
    , m_window(window)
{
    setFixedHeight(40);
    QHBoxLayout *row = hbox(0, QMargins(14, 0, 0, 0));
    setLayout(row);
    row->addSpacing(32);
    row->addWidget(label(QStringLiteral("Dustvane"), "caption"));
    row->addStretch();
    for (CaptionButton::Kind kind :
         {CaptionButton::Menu, CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close}) {
        m_buttons[kind] = new CaptionButton(kind);
        row->addWidget(m_buttons[kind]);
    }
    CaptionButton *menu = m_buttons[CaptionButton::Menu];
    menu->setToolTip(QCoreApplication::translate("TitleBar", "Menu"));
    connect(menu, &QAbstractButton::clicked, this,
            [this, menu] { emit menuRequested(menu->mapToGlobal(QPoint(0, menu->height()))); });
    connect(m_buttons[CaptionButton::Minimize], &QAbstractButton::clicked, window, &QWidget::showMinimized);
    connect(m_buttons[CaptionButton::Maximize], &QAbstractButton::clicked, window, [window] { zoomWindow(window); });
    connect(m_buttons[CaptionButton::Close], &QAbstractButton::clicked, window, &QWidget::close);
    window->installEventFilter(this);
}

CaptionButton *TitleBar::button(CaptionButton::Kind kind) const
{
    return m_buttons[kind];
}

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
    icons::paintLogo(&p, QRectF(12, (height() - 22) / 2, 22, 22));
}

} // namespace ui
