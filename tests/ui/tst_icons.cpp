/*
 * Tests the icon set, the logos and the tray art by drawing them into transparent images in memory
 * and examining the pixels. The list of names feeds the per-icon tests, which go through painted()
 * and then measure ink, peak alpha or colour. Logos are compared with rendered(), which draws the
 * SVG file without the icons functions. State shared between tests is the list of collected
 * warnings, and the renderers that icons::renderer() hands out again for a repeated request.
 */
#include "support/testenv.h"

#include "ui/icons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

// An icon added to or removed from the resources has to be changed here too, because
// setHoldsExactlyTheNamedIcons compares both sets. The prefix "menu-" also selects the stroke
// width a file must have.
const QStringList iconNames = {
    "alert",     "archive",    "bell",      "box",          "calendar",      "check",       "chev",
    "clock",     "code",       "disc",      "download",     "drive",         "external",    "file",
    "film",      "folder",     "globe",     "history",      "image",         "info",        "layers",
    "lock",      "menu-help",  "menu-info", "menu-power",   "menu-settings", "menu-update", "plus",
    "refresh",   "ruler",      "scan",      "search",       "shield",        "sliders",     "sparkle",
    "trash",     "x",
};

QImage blank(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill, leftover memory would count as ink.
    image.fill(Qt::transparent);
    return image;
}

QImage painted(const QString &name, const QColor &color, int side)
{
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    icons::paint(&p, QRectF(0, 0, side, side), name, color);
    // Ends painting before the image is returned, so no painter is still active on it.
    p.end();
    return image;
}

// Counts pixels with any ink at all: an edge pixel of alpha 1 counts as much as a solid one.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

// The peak shows the opacity of the drawing where a stroke covers a whole pixel; partly covered
// edges stay below it.
int maxAlpha(const QImage &image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = qMax(most, qAlpha(image.pixel(x, y)));
    return most;
}

// Every painted pixel, un-premultiplied, has the RGB of `color`; faint edge pixels may round by the error that
// premultiplication at their alpha allows (twice over: the raster blends in premultiplied form too).
bool onlyColour(const QImage &premultiplied, const QColor &color, QString *why)
{
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            const int a = qAlpha(px);
            // A fully transparent pixel carries no colour to compare, and its alpha would be the
            // divisor below.
            if (a == 0)
                continue;
            // Integer arithmetic: alpha 255 gives 510 / 255 + 2 = 4, alpha 10 gives 53, and alpha
            // 1 gives 512, which lets any colour pass. Solid pixels therefore do the real
            // checking.
            const int slack = 2 * 255 / a + 2;
            if (qAbs(qRed(px) - color.red()) > slack || qAbs(qGreen(px) - color.green()) > slack
                || qAbs(qBlue(px) - color.blue()) > slack) {
                *why = QStringLiteral("pixel (%1, %2) is %3 at alpha %4")
                           .arg(x)
                           .arg(y)
                           .arg(QColor(px).name())
                           .arg(a);
                return false;
            }
        }
    }
    return true;
}

// A file that cannot be opened and an empty file both give an empty array, so the caller needs one
// check only.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The reference for the logo tests. It uses the same image format and antialiasing as the other
// drawings, since the comparisons are exact to the pixel.
QImage rendered(const QString &svgPath, int side)
{
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(svgPath);
    renderer.render(&p, QRectF(0, 0, side, side));
    p.end();
    return image;
}

// At file scope because a Qt message handler is a plain function and can't carry an object of the
// test.
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Keeps warnings and anything more severe; debug and info messages are dropped.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void fileFollowsConvention_data();
    void fileFollowsConvention();
    void setHoldsExactlyTheNamedIcons();
    void paintsOnlyTheColour_data();
    void paintsOnlyTheColour();
    void alphaActsAsOpacity();
    void missingNamePaintsNothing();
    void cacheKeepsOneRendererPerColour();
    void iconHoldsThreeRatios_data();
    void iconHoldsThreeRatios();
    void appIconUsesSmallLogoBelow33();
    void logosAndTrayArt();
};

void TestIcons::fileFollowsConvention_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : iconNames)
        QTest::newRow(qPrintable(name)) << name;
}

// The file exists, draws with one stroke in currentColor of the width its family uses, and renders something.
void TestIcons::fileFollowsConvention()
{
    QFETCH(QString, name);
    const QByteArray svg = resource(":/icons/" + name + ".svg");
    QVERIFY2(!svg.isEmpty(), "no file");

    QXmlStreamReader xml(svg);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QString("svg"));
    const QXmlStreamAttributes root = xml.attributes();
    QCOMPARE(root.value("viewBox"), QString("0 0 24 24"));
    QCOMPARE(root.value("fill"), QString("none"));
    QCOMPARE(root.value("stroke"), QString("currentColor"));
    QCOMPARE(root.value("stroke-width"), QString(name.startsWith("menu-") ? "1.7" : "1.6"));
    QCOMPARE(root.value("stroke-linecap"), QString("round"));
    QCOMPARE(root.value("stroke-linejoin"), QString("round"));
    // Reads on to the end because a syntax error shows only when the reader gets to it. An error
    // also makes atEnd() true, so the loop stops on a broken file.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Nothing below the root overrides the look: no fills, colours or widths of its own.
    static const QRegularExpression override(R"((fill|stroke|stroke-width|style|opacity|transform)\s*=)");
    // Starts after the ">" that closes the root tag. The root's own fill and stroke are required
    // above and would otherwise match the pattern.
    const QByteArray body = svg.mid(svg.indexOf('>', svg.indexOf("<svg")) + 1);
    QVERIFY2(!override.match(QString::fromUtf8(body)).hasMatch(), "an element sets its own look");

    QVERIFY(icons::renderer(name, Qt::black)->isValid());
    QVERIFY(opaquePixels(painted(name, Qt::black, 24)) > 20);

    // The drawing keeps its 2 px padding (4 px at 48 px), strokes included.
    const QImage big = painted(name, Qt::black, 48);
    // At 48 px ink may lie in columns and rows 4 to 43; 44 is the first pixel of the far margin.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (x < 4 || y < 4 || x >= 44 || y >= 44)
                QVERIFY2(qAlpha(big.pixel(x, y)) == 0, qPrintable(QString("ink at (%1, %2)").arg(x).arg(y)));
}

void TestIcons::setHoldsExactlyTheNamedIcons()
{
    QStringList files = QDir(":/icons").entryList(QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString &name : iconNames)
        expected << name + ".svg";
    // Sorted like the directory listing, so the order of the names above doesn't matter and a
    // difference means a missing or an extra file.
    expected.sort();
    QCOMPARE(files, expected);
}

void TestIcons::paintsOnlyTheColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    for (const QString &name : iconNames) {
        // Each icon gets two rows, one per colour; the suffix keeps their labels apart.
        QTest::newRow(qPrintable(name + " light text")) << name << QColor("#0f172a");
        QTest::newRow(qPrintable(name + " dark accent")) << name << QColor("#22d3ee");
    }
}

void TestIcons::paintsOnlyTheColour()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    for (int side : {16, 24, 32}) {
        const QImage image = painted(name, color, side);
        QString why;
        QVERIFY2(onlyColour(image, color, &why), qPrintable(QString::number(side) + " px: " + why));
        // At 16 px a 1.6 unit stroke is about 1.07 px wide, so one lying between two pixel rows
        // covers neither fully; hence 190 and not 255.
        QVERIFY(maxAlpha(image) >= 190); // strokes reach near full coverage somewhere at every size
    }
}

void TestIcons::alphaActsAsOpacity()
{
    QColor half("#0f172a");
    half.setAlpha(128);
    const QImage image = painted("trash", half, 24);
    // Full coverage at alpha 128 must stay near 128. Opacity applied twice would give about 64,
    // and strokes blended one by one would reach about 192 where they overlap.
    QVERIFY2(qAbs(maxAlpha(image) - 128) <= 2, qPrintable(QString::number(maxAlpha(image))));
    QString why;
    QVERIFY2(onlyColour(image, QColor("#0f172a"), &why), qPrintable(why));
}

void TestIcons::missingNamePaintsNothing()
{
    // Empties the shared list, so that only messages from the two drawings below count.
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    const QImage image = painted("no-such-icon", Qt::black, 24);
    // The second drawing checks that a name already found missing is still handled quietly.
    const QImage again = painted("no-such-icon", Qt::black, 24);
    // Restored before the checks: a failing check leaves the function at once and would leave the
    // collecting handler installed.
    qInstallMessageHandler(previous);
    QCOMPARE(opaquePixels(image), 0);
    QCOMPARE(opaquePixels(again), 0);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestIcons::cacheKeepsOneRendererPerColour()
{
    QSvgRenderer *dark = icons::renderer("folder", QColor("#0f172a"));
    QCOMPARE(icons::renderer("folder", QColor("#0f172a")), dark);
    QColor translucent("#0f172a");
    translucent.setAlpha(40);
    // Alpha plays no part in choosing the renderer: a colour at alpha 40 shares the one of its
    // opaque form, so fading an icon needs no further renderer.
    QCOMPARE(icons::renderer("folder", translucent), dark);
    QSvgRenderer *light = icons::renderer("folder", QColor("#e8ecf3"));
    QVERIFY(light != dark);
    QCOMPARE(icons::renderer("folder", QColor("#e8ecf3")), light);
}

void TestIcons::iconHoldsThreeRatios_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("18") << 18;
    QTest::newRow("14") << 14;
}

void TestIcons::iconHoldsThreeRatios()
{
    QFETCH(int, size);
    const QIcon icon = icons::icon("check", Qt::white, size);
    QList<QSize> expected;
    // Size 18 gives 18, 27 and 36 pixels. The order counts, since the lists are compared element
    // by element.
    for (qreal ratio : {1.0, 1.5, 2.0})
        expected << QSize(qRound(size * ratio), qRound(size * ratio));
    QCOMPARE(icon.availableSizes(), expected);
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        // The size is in logical pixels: 18 at ratio 1.5 must come back as 27 device pixels that
        // report the ratio 1.5, not as a scaled neighbour.
        const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), QSize(qRound(size * ratio), qRound(size * ratio)));
        QString why;
        QVERIFY2(onlyColour(pixmap.toImage(), Qt::white, &why), qPrintable(why));
        QVERIFY(opaquePixels(pixmap.toImage()) > size);
    }
}

void TestIcons::appIconUsesSmallLogoBelow33()
{
    const QIcon icon = icons::appIcon();
    const QList<QSize> sizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), sizes);
    // Brings the pixmap to the format of blank(), because images of different formats don't
    // compare equal.
    auto pixmapOf = [&](int side) { return icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    QCOMPARE(pixmapOf(32), rendered(":/logo-small.svg", 32));
    // Shows that the two logos differ at this size; otherwise the match above could not tell which
    // file was used.
    QVERIFY(pixmapOf(32) != rendered(":/logo.svg", 32));
    QCOMPARE(pixmapOf(48), rendered(":/logo.svg", 48));
    QVERIFY(pixmapOf(48) != rendered(":/logo-small.svg", 48));

    QImage viaPaintLogo = blank(64);
    QPainter p(&viaPaintLogo);
    p.setRenderHint(QPainter::Antialiasing);
    icons::paintLogo(&p, QRectF(0, 0, 64, 64));
    p.end();
    // Ties paintLogo() to the icon: at 64 px both must produce identical pixels.
    QCOMPARE(pixmapOf(64), viaPaintLogo);
}

// The logos fill their rounded square; the menu-bar art is pure black on transparent, as a template image must be.
void TestIcons::logosAndTrayArt()
{
    for (const QString &path : {QString(":/logo.svg"), QString(":/logo-small.svg")}) {
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        // With a 64 unit view box drawn at 64 px, one unit is one pixel, so the points probed
        // below are also positions in the artwork.
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 64, 64));
        const QImage image = rendered(path, 64);
        QCOMPARE(qAlpha(image.pixel(32, 2)), 255);  // inside the square, near its top edge
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);     // the rounded corner stays clear
    }
    QSvgRenderer tray(QStringLiteral(":/tray-mac.svg"));
    QVERIFY(tray.isValid());
    QCOMPARE(tray.viewBoxF(), QRectF(0, 0, 22, 22));
    for (int side : {22, 44}) {
        const QImage image = rendered(":/tray-mac.svg", side);
        // More than a tenth of the area must hold ink: over 48 of 484 pixels at 22 px, over 193 of
        // 1936 at 44 px. An empty drawing would pass the colour check below.
        QVERIFY(opaquePixels(image) > side * side / 10);
        QString why;
        QVERIFY2(onlyColour(image, Qt::black, &why), qPrintable(why));
    }
}

DV_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
