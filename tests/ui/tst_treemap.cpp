/*
 * Checks the treemap in two ways. Its static layout() is called as a plain function with tables of
 * sizes and areas, and the rectangles are compared with worked results or held to general rules.
 * The widget itself is given items, resized and sent hand-made mouse events; the tests then read
 * its items, rectangles, hover index, tooltip and toggled signal. Items get the keys k0, k1 and so
 * on in input order, so a test can still tell which one was hit after the widget has put them in
 * its own order. Each widget test makes its own map, so they share only the installed theme.
 */
#include "support/testenv.h"

#include "ui/theme.h"
#include "ui/treemap.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextDocument>

#include <cmath>

using ui::Treemap;

namespace {

// Key, label and detail are all derived from the input position and size: sizes {300, 100} give
// k0, "file0", "300 B" and k1, "file1", "100 B". The index names the place in the input, not the
// place in map.items().
QList<Treemap::Item> itemsOf(const QList<qint64> &sizes)
{
    QList<Treemap::Item> items;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        items << Treemap::Item{QStringLiteral("k%1").arg(i), QStringLiteral("file%1").arg(i),
                               QStringLiteral("%1 B").arg(sizes[i]), sizes[i], QColor(0x63, 0x66, 0xf1)};
    return items;
}

// Delivers the event synchronously, so hover, tooltip and signal counts can be checked on the very
// next line. It also reaches a widget that was never shown, and positions on the outer edge that a
// real pointer could not produce.
void send(QWidget *w, QEvent::Type type, const QPointF &pos, Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, button == Qt::NoButton ? Qt::NoButton : button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The text a tooltip puts on screen: Qt reads a tooltip that looks like markup as rich text.
QString shownText(const QString &tip)
{
    // Follows Qt's own choice for tooltips. Plain text comes back unchanged; text taken for markup
    // is rendered first, so escaped tags come back as the literal name while real tags would
    // vanish from the result.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

// A rectangle of zero width or height passes, since that is how an item without a tile is
// reported. NaN and infinity fail the isfinite tests before any size is compared.
bool sound(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height())
        && r.width() >= 0 && r.height() >= 0;
}

// The tolerance is absolute and covers the two decimals used in the expected tables: 171.43 stands
// for 171.42857, a difference of about 0.0014.
bool near(const QRectF &a, const QRectF &b)
{
    const auto close = [](qreal x, qreal y) { return std::abs(x - y) < 0.01; };
    return close(a.x(), b.x()) && close(a.y(), b.y()) && close(a.width(), b.width()) && close(a.height(), b.height());
}

} // namespace

class TestTreemap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
    }

    void layoutTable_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QList<QRectF>>("expected");
        // 400 x 200 shared by three gives each tile 26666.67 square pixels. Alone in a column a
        // tile is 133.33 x 200, ratio 1.5; two stacked would be 266.67 x 100, ratio 2.67, so every
        // tile gets its own column.
        const qreal third = 400.0 / 3;
        QTest::newRow("three equal: columns") << QList<qint64>{100, 100, 100} << QSizeF(400, 200)
                                              << QList<QRectF>{{0, 0, third, 200}, {third, 0, third, 200},
                                                               {2 * third, 0, third, 200}};
        // One tile alone would be 100 x 200 and two stacked are 200 x 100 each: both have ratio 2.
        // The expected result fixes that an equal ratio adds to the current row instead of
        // starting a new one.
        QTest::newRow("tie joins the row") << QList<qint64>{1, 1} << QSizeF(200, 200)
                                           << QList<QRectF>{{0, 0, 200, 100}, {0, 100, 200, 100}};
        // The sizes add up to 24 on 240000 square pixels, so one unit is 10000. The two sixes fill
        // a column 120000 / 400 = 300 wide. The 300 x 400 left over is wider to fill from the top:
        // 4 and 3 take 70000 / 300 = 233.33 in height, and 2, 2, 1 take the remaining 166.67.
        QTest::newRow("classic sequence")
            << QList<qint64>{6, 6, 4, 3, 2, 2, 1} << QSizeF(600, 400)
            << QList<QRectF>{{0, 0, 300, 200},          {0, 200, 300, 200},         {300, 0, 171.43, 233.33},
                             {471.43, 0, 128.57, 233.33}, {300, 233.33, 120, 166.67}, {420, 233.33, 120, 166.67},
                             {540, 233.33, 60, 166.67}};
        QTest::newRow("one item fills the area") << QList<qint64>{5} << QSizeF(300, 200)
                                                 << QList<QRectF>{{0, 0, 300, 200}};
        QTest::newRow("all zeros: no tiles") << QList<qint64>{0, 0, 0} << QSizeF(400, 200)
                                             << QList<QRectF>{{}, {}, {}};
        // The result keeps one rectangle per input at the same index, so the zero items stay in
        // the list as empty entries and the two real ones share the area as if alone.
        QTest::newRow("zeros among sizes take no room")
            << QList<qint64>{0, 100, 0, 100} << QSizeF(400, 200)
            << QList<QRectF>{{}, {0, 0, 200, 200}, {}, {200, 0, 200, 200}};
        QTest::newRow("negative size: no tile") << QList<qint64>{-5, 10} << QSizeF(300, 200)
                                                << QList<QRectF>{{}, {0, 0, 300, 200}};
        QTest::newRow("no width") << QList<qint64>{10, 5} << QSizeF(0, 200) << QList<QRectF>{{}, {}};
        QTest::newRow("under a pixel wide") << QList<qint64>{10, 5} << QSizeF(0.5, 200) << QList<QRectF>{{}, {}};
        QTest::newRow("no height") << QList<qint64>{10, 5} << QSizeF(300, 0) << QList<QRectF>{{}, {}};
        QTest::newRow("negative size of area") << QList<qint64>{10} << QSizeF(-40, -10) << QList<QRectF>{{}};
        QTest::newRow("nothing") << QList<qint64>{} << QSizeF(300, 200) << QList<QRectF>{};
    }

    void layoutTable()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(QSizeF, area);
        QFETCH(QList<QRectF>, expected);
        const QList<QRectF> rects = Treemap::layout(sizes, QRectF(QPointF(0, 0), area));
        QCOMPARE(rects.size(), expected.size());
        // An expected {} asks only for an empty rectangle; where it lies is left open. Real tiles
        // must match in position and size.
        for (qsizetype i = 0; i < rects.size(); ++i) {
            if (expected[i].isNull())
                QVERIFY2(rects[i].isEmpty(), qPrintable(QStringLiteral("item %1 has a tile").arg(i)));
            else
                QVERIFY2(near(rects[i], expected[i]), qPrintable(QStringLiteral("item %1").arg(i)));
        }
    }

    // Whatever the sizes and the area, every rectangle is finite, not negative, and inside the area.
    void layoutIsAlwaysSound_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QSizeF>("area");
        // Two of these already exceed qint64 when added, so the "maximal sizes" row fails for any
        // layout that sums the sizes as integers.
        const qint64 huge = std::numeric_limits<qint64>::max();
        QTest::newRow("one giant, two crumbs") << QList<qint64>{huge, 1, 1} << QSizeF(300, 200);
        QTest::newRow("maximal sizes") << QList<qint64>(24, huge) << QSizeF(1200, 200);
        QTest::newRow("crumbs on a tiny area") << QList<qint64>{1000000000000, 3, 2, 1} << QSizeF(1, 1);
        QTest::newRow("tall and thin") << QList<qint64>{5, 4, 3, 2, 1} << QSizeF(1, 5000);
        QList<qint64> random;
        // The fixed seed gives the same row on every run. Every fifth size is zero; the others are
        // below 2^30 shifted by at most 29 bits, so each fits in qint64 while the magnitudes
        // differ widely.
        QRandomGenerator gen(7);
        for (int i = 0; i < 24; ++i)
            random << (i % 5 == 0 ? 0 : qint64(gen.bounded(1, 1 << 30)) << gen.bounded(0, 30));
        QTest::newRow("random with zeros") << random << QSizeF(877, 200);
    }

    void layoutIsAlwaysSound()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(QSizeF, area);
        const QRectF bounds(QPointF(0, 0), area);
        const QList<QRectF> rects = Treemap::layout(sizes, bounds);
        QCOMPARE(rects.size(), sizes.size());
        // The bounds are widened by a millionth because adding up fractions may end a hair past
        // the edge. On failure the 17 digits printed are enough to reproduce the exact doubles.
        for (const QRectF &r : rects) {
            QVERIFY(sound(r));
            if (!r.isEmpty())
                QVERIFY2(bounds.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(r),
                         qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x(), 0, 'g', 17).arg(r.y(), 0, 'g', 17)
                                        .arg(r.width(), 0, 'g', 17).arg(r.height(), 0, 'g', 17)));
        }
    }

    // Thirty sizes from 1000 to 30000 arrive in random order. The widget must sort them largest
    // first and cut the list, leaving 30000 at index 0 and 7000 at index 23; the six smallest are
    // dropped.
    void keepsTheLargest24()
    {
        QList<qint64> sizes;
        for (int i = 1; i <= 30; ++i)
            sizes << qint64(i) * 1000;
        std::shuffle(sizes.begin(), sizes.end(), *QRandomGenerator::global());
        Treemap map;
        map.resize(800, 200);
        map.setItems(itemsOf(sizes));
        QCOMPARE(map.items().size(), 24);
        QCOMPARE(map.rects().size(), 24);
        for (int i = 0; i < 24; ++i)
            QCOMPARE(map.items()[i].bytes, qint64(30 - i) * 1000);
    }

    // A press picks the first tile containing the point, the hover the last: on a shared edge they differ.
    void pressAndHoverAtSharedEdge()
    {
        // Two equal items in a square lie one above the other and meet at y = 100.
        // QRectF::contains counts edges as inside, so the point (50, 100) belongs to both tiles.
        Treemap map;
        map.resize(200, 200);
        map.setItems(itemsOf({1, 1}));
        QVERIFY(near(map.rects()[0], QRectF(0, 0, 200, 100)));
        QSignalSpy toggled(&map, &Treemap::toggled);
        send(&map, QEvent::MouseButtonPress, QPointF(50, 100), Qt::LeftButton);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toString(), map.items()[0].key);

        send(&map, QEvent::MouseMove, QPointF(50, 100));
        QCOMPARE(map.hoverIndex(), 1);
        QCOMPARE(map.toolTip(), map.items()[1].label + QStringLiteral(" · ") + map.items()[1].detail);

        // A right press toggles just as a left one does.
        send(&map, QEvent::MouseButtonPress, QPointF(50, 150), Qt::RightButton);
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).at(0).toString(), map.items()[1].key);
    }

    // With sizes {0, 100, 0} the real item sorts to index 0 but keeps its key k1. The three points
    // are the tile's two opposite corners and its centre, so both edges must count as inside and
    // the empty rectangles must never win.
    void emptyItemsAreNeverHit()
    {
        Treemap map;
        map.resize(300, 200);
        map.setItems(itemsOf({0, 100, 0}));
        QSignalSpy toggled(&map, &Treemap::toggled);
        // The empty rectangles of the zero items sit at the origin, on the corner of the real tile.
        for (const QPointF &pos : {QPointF(0, 0), QPointF(150, 100), QPointF(300, 200)}) {
            send(&map, QEvent::MouseButtonPress, pos, Qt::LeftButton);
            send(&map, QEvent::MouseMove, pos);
            QCOMPARE(map.hoverIndex(), 0);
        }
        QCOMPARE(toggled.count(), 3);
        for (const QList<QVariant> &args : toggled)
            QCOMPARE(args.at(0).toString(), QStringLiteral("k1"));

        // Now no item has a tile, so the origin hits nothing: no signal, hover index -1, and the
        // tooltip of the earlier tile is gone.
        map.setItems(itemsOf({0, 0}));
        toggled.clear();
        send(&map, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton);
        send(&map, QEvent::MouseMove, QPointF(0, 0));
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(map.hoverIndex(), -1);
        QVERIFY(map.toolTip().isEmpty());
    }

    // A hover index points into the item list, so it must not outlive that list. Index 0 before
    // and after means different items here, and only the reset makes the next move set the tooltip
    // afresh.
    void newItemsResetHoverAndTooltip()
    {
        Treemap map;
        map.resize(300, 200);
        map.setItems(itemsOf({300, 200, 100}));
        send(&map, QEvent::MouseMove, QPointF(10, 10));
        QCOMPARE(map.hoverIndex(), 0);
        QVERIFY(!map.toolTip().isEmpty());
        map.setItems(itemsOf({50}));
        QCOMPARE(map.hoverIndex(), -1);
        QVERIFY(map.toolTip().isEmpty());
        // The first move over the same place hovers the new tile.
        send(&map, QEvent::MouseMove, QPointF(10, 10));
        QCOMPARE(map.hoverIndex(), 0);
        QCOMPARE(map.toolTip(), QStringLiteral("file0 · 50 B"));
    }

    // File names come from the disk: one that looks like markup shows literally, tags and all.
    void tooltipShowsNamesLiterally()
    {
        // The second item has a harmless name and must keep its tooltip unescaped, so the check
        // there is on the raw text and not on shownText().
        Treemap map;
        map.resize(300, 200);
        QList<Treemap::Item> items = itemsOf({300, 100});
        items[0].label = QStringLiteral("<u>Q3</u> <b>final</b>.pdf");
        map.setItems(items);
        send(&map, QEvent::MouseMove, QPointF(10, 10));
        QCOMPARE(map.hoverIndex(), 0);
        QCOMPARE(shownText(map.toolTip()), QStringLiteral("<u>Q3</u> <b>final</b>.pdf · 300 B"));
        send(&map, QEvent::MouseMove, QPointF(290, 190));
        QCOMPARE(map.hoverIndex(), 1);
        QCOMPARE(map.toolTip(), QStringLiteral("file1 · 100 B"));
    }

    void resizeRelaysAndNarrowWidgetHasNoTiles()
    {
        // The host is shown because Qt holds back resize events of hidden widgets; here each
        // resize must lay out at once.
        QWidget host;
        host.resize(500, 300);
        auto *map = new Treemap(&host);
        host.show();
        map->resize(400, 200);
        map->setItems(itemsOf({100, 100, 100}));
        QVERIFY(near(map->rects()[2], QRectF(800.0 / 3, 0, 400.0 / 3, 200)));
        // At 200 x 200 two tiles stacked are 133.33 x 100, ratio 1.33, better than one at 66.67 x
        // 200, ratio 3. The third would bring back ratio 3, so it gets a column of its own at x =
        // 133.33.
        map->resize(200, 200);
        QVERIFY(near(map->rects()[2], QRectF(400.0 / 3, 0, 200.0 / 3, 200)));
        map->resize(0, 200);
        for (const QRectF &r : map->rects())
            QVERIFY(r.isEmpty() && sound(r));
        QSignalSpy toggled(map, &Treemap::toggled);
        send(map, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton);
        QCOMPARE(toggled.count(), 0);
    }

    // Painting every tile size, selected or not, hovered or not, in both palettes must not trip over anything.
    void paintsAllStates()
    {
        // Each size is half the one before, from 2^24 down to 2, so the tiles range from about
        // half the widget to a small fraction of a pixel. The first tile is selected and hovered
        // at once, and the key "missing" matches no item. grab() paints without the widget being
        // shown.
        Treemap map;
        map.resize(640, 200);
        QList<qint64> sizes;
        for (int i = 0; i < 24; ++i)
            sizes << (qint64(1) << (24 - i));
        map.setItems(itemsOf(sizes));
        map.setSelected({QStringLiteral("k0"), QStringLiteral("k23"), QStringLiteral("missing")});
        send(&map, QEvent::MouseMove, QPointF(5, 5));
        QVERIFY(!map.grab().isNull());
    }
};

DV_TEST_MAIN(TestTreemap)
#include "tst_treemap.moc"
