// appicons SVG OUTDIR: renders the application icon for installing it. Writes the PNG sizes of the freedesktop
// hicolor icon theme (OUTDIR/hicolor/<n>x<n>/apps/dustvane.png) and the macOS icon file OUTDIR/Dustvane.icns, whose
// entries hold PNG data. Exits 0 when every file was written, else 1 with the reason on stderr. A build-time tool:
// it needs no display.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

// The hicolor sizes desktops look for: panels and menus (16 to 48), launchers and overviews (64 to 512).
constexpr int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

struct IcnsEntry {
    const char *type;
    int pixels;
};

// The PNG entry types of an .icns file with the pixel size each holds; the "@2x" entries of a size share its pixels
// with the next size up.
constexpr IcnsEntry kIcnsEntries[] = {
    {"icp4", 16},  {"icp5", 32},  {"ic11", 32},  {"ic12", 64},  {"ic07", 128},
    {"ic13", 256}, {"ic08", 256}, {"ic14", 512}, {"ic09", 512}, {"ic10", 1024},
};

bool fail(const QString &why)
{
    std::fprintf(stderr, "appicons: %s\n", qPrintable(why));
    return false;
}

QImage render(QSvgRenderer &svg, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, pixels, pixels));
    return image;
}

QByteArray pngData(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

bool writeAll(const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of %1").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// An .icns file: "icns" and the file's length, then entries of a four-letter type, the entry's length (its eight
// header bytes included) and the PNG data; lengths are big-endian.
QByteArray icnsData(QSvgRenderer &svg)
{
    QByteArray entries;
    for (const IcnsEntry &entry : kIcnsEntries) {
        const QByteArray png = pngData(render(svg, entry.pixels));
        entries += QByteArray(entry.type, 4) + bigEndian32(quint32(png.size() + 8)) + png;
    }
    return QByteArrayLiteral("icns") + bigEndian32(quint32(entries.size() + 8)) + entries;
}

bool writeIcons(const QString &svgPath, const QString &outDir)
{
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read the icon %1").arg(svgPath));
    for (const int size : kThemeSizes) {
        const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/dustvane.png").arg(outDir).arg(size);
        if (!writeAll(path, pngData(render(svg, size))))
            return false;
    }
    return writeAll(outDir + QStringLiteral("/Dustvane.icns"), icnsData(svg));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: appicons SVG OUTDIR\n");
        return 2;
    }
    return writeIcons(QFile::decodeName(argv[1]), QFile::decodeName(argv[2])) ? 0 : 1;
}
