/*
 * Paints single-colour drawings and the logo from embedded SVG files. A call to icon() rasterises
 * through paint(), which gets a parsed document from renderer(), which takes the raw text from
 * source() and recolours it. The last two keep function-local caches, so later calls for the same
 * name and colour skip both reading and parsing. The logo takes a separate route: two static
 * renderers, built on first use and drawn without any recolouring.
 */
#include "ui/icons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>
#include <unordered_map>

namespace icons {

namespace {

// The raw SVG text of an icon, read from its resource once; a missing file is remembered as empty.
QByteArray source(const QString &name)
{
    static QHash<QString, QByteArray> sources;
    auto found = sources.constFind(name);
    if (found != sources.constEnd())
        return *found;
    QByteArray bytes;
    QFile file(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    sources.insert(name, bytes);
    return bytes;
}

QSvgRenderer *logoRenderer()
{
    static QSvgRenderer renderer(QStringLiteral(":/logo.svg"));
    return &renderer;
}

QSvgRenderer *smallLogoRenderer()
{
    static QSvgRenderer renderer(QStringLiteral(":/logo-small.svg"));
    return &renderer;
}

} // namespace

QSvgRenderer *renderer(const QString &name, const QColor &color)
{
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    const QString hex = color.name();
    // QColor::name() leaves out alpha, so "check" in red and in half-transparent red both give
    // "check|#ff0000".
    const QString key = name + QLatin1Char('|') + hex;
    auto found = renderers.find(key);
    if (found != renderers.end())
        return found->second.get();

    // This shares the cached bytes until replace() edits them, which detaches it: the cached text
    // keeps its "currentColor" for the next colour.
    QByteArray svg = source(name);
    auto made = std::make_unique<QSvgRenderer>();
    // An empty document is not parsed at all: Qt would warn about it, and an unloaded renderer already draws nothing.
    if (!svg.isEmpty())
        made->load(svg.replace("currentColor", hex.toLatin1()));
    // The map may rehash as it grows, but each renderer is a separate heap object, so pointers
    // handed out earlier stay valid.
    return renderers.emplace(key, std::move(made)).first->second.get();
}

void paint(QPainter *p, const QRectF &rect, const QString &name, const QColor &color)
{
    p->save();
    // The renderer's colour carries no alpha, so it is applied here: a painter at 0.5 and a colour
    // at 0.5 draw at 0.25.
    p->setOpacity(p->opacity() * color.alphaF());
    QSvgRenderer *r = renderer(name, color);
    if (r->isValid())
        r->render(p, rect);
    p->restore();
}

QIcon icon(const QString &name, const QColor &color, int size)
{
    QIcon result;
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        QPixmap pixmap(qRound(size * ratio), qRound(size * ratio));
        // Set before the painter starts, so that it works in logical units: size 16 at ratio 1.5
        // gives 24 device pixels, still painted as a 16 by 16 rectangle.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paint(&p, QRectF(0, 0, size, size), name, color);
        p.end();
        result.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return result;
}

void paintLogo(QPainter *p, const QRectF &rect)
{
    logoRenderer()->render(p, rect);
}

QIcon appIcon()
{
    QIcon result;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF rect(0, 0, side, side);
        if (side < 33)
            smallLogoRenderer()->render(&p, rect);
        else
            paintLogo(&p, rect);
        p.end();
        result.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return result;
}

} // namespace icons
