// Renders a contact sheet of the icon set for looking at it: every icon at 16, 24 and 32 px on the light and the dark
// backdrop, the logos and the menu-bar art; a 4x magnified copy of the 16 px renders for checking the pixel grid; and
// every icon at 64 px inside its 2 px padding.
// Usage: iconsheet [out.png]  (default: $DV_ICON_SHEET, else iconsheet.png in the working folder). The magnified sheet
// and the large sheets are written beside it with "-zoom" and "-large" before the extension.

#include "ui/icons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

struct Backdrop {
    QColor bg, fg, accent;
};

const Backdrop light{QColor("#f4f6fa"), QColor("#0f172a"), QColor("#4f46e5")};
const Backdrop dark{QColor("#0a0d13"), QColor("#e8ecf3"), QColor("#22d3ee")};
const int sizes[] = {16, 24, 32};

QStringList iconNames()
{
    QStringList names;
    for (const QString &file : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        names << QFileInfo(file).completeBaseName();
    return names;
}

void drawCell(QPainter &p, const QRect &cell, const QString &name, const Backdrop &b)
{
    p.fillRect(cell, b.bg);
    int x = cell.left() + 10;
    for (int side : sizes) {
        icons::paint(&p, QRectF(x, cell.top() + 8 + (32 - side) / 2, side, side), name, b.fg);
        x += side + 10;
    }
    icons::paint(&p, QRectF(x, cell.top() + 8 + 8, 16, 16), name, b.accent);
}

QImage sheet(const QStringList &names)
{
    const int columns = 8, cellW = 150, cellH = 48, labelH = 16;
    const int rows = (names.size() + columns - 1) / columns;
    const int blockH = labelH + 2 * cellH;
    QImage image(columns * cellW, rows * blockH + 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        const int cx = (i % columns) * cellW, cy = (i / columns) * blockH;
        p.setPen(Qt::black);
        p.drawText(QRect(cx + 6, cy, cellW, labelH), Qt::AlignVCenter, names[i]);
        drawCell(p, QRect(cx, cy + labelH, cellW, cellH), names[i], light);
        drawCell(p, QRect(cx, cy + labelH + cellH, cellW, cellH), names[i], dark);
    }

    // The logos, the application icon's small sizes and the menu-bar art on both backdrops.
    const int top = rows * blockH + 10;
    p.fillRect(QRect(0, top, image.width() / 2, 140), light.bg);
    p.fillRect(QRect(image.width() / 2, top, image.width() / 2, 140), dark.bg);
    const QIcon app = icons::appIcon();
    for (int half = 0; half < 2; ++half) {
        int x = half * image.width() / 2 + 12;
        icons::paintLogo(&p, QRectF(x, top + 6, 128, 128));
        x += 140;
        for (int side : {64, 48, 32, 24, 16}) {
            p.drawPixmap(x, top + 70 - side / 2, app.pixmap(QSize(side, side), 1.0));
            x += side + 12;
        }
        QSvgRenderer tray(QStringLiteral(":/tray-mac.svg"));
        for (int side : {22, 44}) {
            QImage art(side, side, QImage::Format_ARGB32_Premultiplied);
            art.fill(Qt::transparent);
            QPainter ap(&art);
            ap.setRenderHint(QPainter::Antialiasing);
            tray.render(&ap, QRectF(0, 0, side, side));
            if (half == 1) { // what a panel that does not tint template art would need: the art in the panel's text colour
                ap.setCompositionMode(QPainter::CompositionMode_SourceIn);
                ap.fillRect(art.rect(), dark.fg);
            }
            ap.end();
            p.drawImage(x, top + 70 - side / 2, art);
            x += side + 12;
        }
    }
    p.end();
    return image;
}

QImage zoomed(const QStringList &names)
{
    const int columns = 10, scale = 4, side = 16, pad = 4;
    const int rows = (names.size() + columns - 1) / columns;
    QImage small(columns * (side + pad), 2 * rows * (side + pad), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::white);
    QPainter p(&small);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < names.size(); ++i) {
        for (int half = 0; half < 2; ++half) {
            const Backdrop &b = half == 0 ? light : dark;
            const int x = (i % columns) * (side + pad), y = ((i / columns) * 2 + half) * (side + pad);
            p.fillRect(QRect(x, y, side + pad, side + pad), b.bg);
            icons::paint(&p, QRectF(x + pad / 2, y + pad / 2, side, side), names[i], b.fg);
        }
    }
    p.end();
    return small.scaled(small.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Every icon at 64 px, for judging the drawings themselves.
QImage large(const QStringList &names)
{
    const int columns = 10, side = 64, pad = 16;
    const int rows = (names.size() + columns - 1) / columns;
    QImage image(columns * (side + pad), rows * (side + pad), QImage::Format_ARGB32_Premultiplied);
    image.fill(light.bg);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < names.size(); ++i) {
        const QRectF box((i % columns) * (side + pad) + pad / 2, (i / columns) * (side + pad) + pad / 2, side, side);
        p.setPen(QColor(0, 0, 0, 24));
        p.drawRect(box.adjusted(side / 12.0, side / 12.0, -side / 12.0, -side / 12.0)); // the 2 px padding
        icons::paint(&p, box, names[i], light.fg);
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("DV_ICON_SHEET");
    if (out.isEmpty())
        out = QStringLiteral("iconsheet.png");
    const QStringList names = iconNames();
    const QFileInfo info(out);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString zoomOut = stem + QStringLiteral("-zoom.png");
    if (!sheet(names).save(out) || !zoomed(names).save(zoomOut) || !large(names).save(stem + QStringLiteral("-large.png"))) {
        std::fprintf(stderr, "iconsheet: could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%d icons: %s, %s\n", int(names.size()), qPrintable(out), qPrintable(zoomOut));
    return 0;
}
