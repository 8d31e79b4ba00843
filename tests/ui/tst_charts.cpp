/*
 * Checks the chart widgets by driving their setters and sending synthetic mouse, help and leave
 * events, then reading back state, layout rectangles or grabbed pixels. Animation tests attach a
 * timer-counting event filter to a widget, so they can tell a second timer or a leftover tick from
 * normal easing. Clamping, layout and colour rules run as data tables, where a `_data` slot
 * supplies the rows for the slot of the same name. Theme and settings are process-wide singletons
 * shared by the tests, so the order in which the palette is switched and put back matters.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/charts.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QSignalSpy>
#include <QToolTip>

#include <cmath>

using ui::StackBar;

namespace {

// Counts the timer events a widget receives and the distinct timers they come from.
class TimerSpy : public QObject
{
public:
    // Only the target's own events pass through the filter, not those of its children. Tests
    // declare the spy after the widget, so it is destroyed first.
    explicit TimerSpy(QObject *target) { target->installEventFilter(this); }
    int ticks = 0;
    // A set keeps each id once, so its size is the number of timers seen. Tests clear it before a
    // restart, because a restarted timer may get a new id.
    QSet<int> timers;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            ++ticks;
            timers.insert(static_cast<QTimerEvent *>(event)->timerId());
        }
        // False passes the event on to the widget. Returning true would swallow the ticks and
        // freeze the animation being watched.
        return false;
    }
};

// No tick arrives within a generous pause.
bool staysQuiet(TimerSpy &spy)
{
    // The first 50 ms let ticks that are already due drain; only the following 150 ms are
    // measured. The counter is compared, not reset, so a test can still read its running total.
    QTest::qWait(50);
    const int before = spy.ticks;
    QTest::qWait(150);
    return spy.ticks == before;
}

// Sends a release with no press before it, so a widget tested this way has to decide on a click
// from the release alone. Delivery is synchronous: signals raised by the handler have been counted
// when this returns.
void release(QWidget *w, const QPointF &pos, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

bool near(const QRectF &a, const QRectF &b)
{
    // An absolute tolerance also works for coordinates that are exactly 0, where a relative
    // comparison would allow almost no deviation.
    const auto close = [](qreal x, qreal y) { return std::abs(x - y) < 0.001; };
    return close(a.x(), b.x()) && close(a.y(), b.y()) && close(a.width(), b.width()) && close(a.height(), b.height());
}

// Only the byte count matters to the layout tests, so the colour is arbitrary and the tip is
// empty.
StackBar::Segment seg(qint64 bytes)
{
    return StackBar::Segment{bytes, QColor(Qt::red), false, QString()};
}

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the other slots, so every widget here is created with the theme already
        // installed on the application.
        Theme::get()->install(qApp);
    }

    void ringClampsProgress_data()
    {
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("target");
        QTest::newRow("above one") << 1.5 << 1.0;
        QTest::newRow("below zero") << -1.0 << 0.0;
        QTest::newRow("inside") << 0.25 << 0.25;
    }

    void ringClampsProgress()
    {
        QFETCH(double, input);
        QFETCH(double, target);
        ui::ProgressRing ring;
        ring.setProgress(input);
        // progress() reports the clamped target immediately, even though this ring is never shown
        // and so has not eased towards it.
        QCOMPARE(ring.progress(), target);
    }

    // Upwards the ring eases by 15% of the gap per tick, snaps onto the target and stops its timer.
    void ringEasesUpAndSettles()
    {
        ui::ProgressRing ring;
        ring.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ring));
        // The spy goes in before setProgress() so that the very first tick is counted; the exact
        // total checked below depends on it.
        TimerSpy spy(&ring);
        ring.setProgress(1);
        QVERIFY(ring.isAnimating());
        // Rising progress changes nothing on screen until the first tick, so the shown value is
        // still the old one here.
        QCOMPARE(ring.shownProgress(), 0.0);
        QTRY_VERIFY(ring.shownProgress() > 0);
        QVERIFY(ring.shownProgress() < 1);
        // After 42 ticks the gap left is about 0.00109, after 43 about 0.00092. The tick count
        // below therefore pins both the easing rate and the point where the ring snaps to its
        // target.
        QTRY_VERIFY_WITH_TIMEOUT(!ring.isAnimating(), 10000);
        QCOMPARE(ring.shownProgress(), 1.0);
        QCOMPARE(spy.timers.size(), 1);
        // 0.85^n below 0.001/0.85 takes 43 ticks.
        QCOMPARE(spy.ticks, 43);
        QVERIFY(staysQuiet(spy));
    }

    void ringDropsAtOnce()
    {
        ui::ProgressRing ring;
        ring.show();
        ring.setProgress(0.6);
        QTRY_VERIFY_WITH_TIMEOUT(!ring.isAnimating(), 10000);
        QCOMPARE(ring.shownProgress(), 0.6);
        // No waiting on the way down: from 0.6 to 0.2 the shown value must change inside the
        // setter, without a timer being left running.
        ring.setProgress(0.2);
        QCOMPARE(ring.shownProgress(), 0.2);
        QVERIFY(!ring.isAnimating());
    }

    // A hidden ring does not tick; shown again it goes on easing; the orbit keeps the timer alive until turned off.
    void ringTicksOnlyWhileVisible()
    {
        QWidget window;
        auto *ring = new ui::ProgressRing(&window);
        window.show();
        ring->setProgress(0.5);
        QVERIFY(ring->isAnimating());
        // The ring is a child and is never hidden itself; hiding its window must be enough to stop
        // the timer.
        window.hide();
        QVERIFY(!ring->isAnimating());
        const double frozen = ring->shownProgress();
        QTest::qWait(100);
        QCOMPARE(ring->shownProgress(), frozen);
        window.show();
        QVERIFY(ring->isAnimating());
        QTRY_COMPARE_WITH_TIMEOUT(ring->shownProgress(), 0.5, 10000);

        // The ring already rests on 0.5, so easing gives it no reason to tick. Still animating
        // after 100 ms can only come from the orbit.
        ring->setOrbiting(true);
        QTest::qWait(100);
        QVERIFY(ring->isAnimating());
        ring->setOrbiting(false);
        QTRY_VERIFY(!ring->isAnimating());
    }

    void orbClampsDisk_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("cleanable");
        QTest::addColumn<qint64>("total2");
        QTest::addColumn<qint64>("used2");
        QTest::addColumn<qint64>("cleanable2");
        // Total is raised to at least 1 first, then the others are limited by it: 0 becomes 1, so
        // used 5 becomes 1 and cleanable 7 becomes 1.
        QTest::newRow("nothing known") << qint64(0) << qint64(5) << qint64(7) << qint64(1) << qint64(1) << qint64(1);
        QTest::newRow("total one") << qint64(1) << qint64(0) << qint64(0) << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("negative") << qint64(-10) << qint64(-5) << qint64(-1) << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("used over total") << qint64(100) << qint64(150) << qint64(20) << qint64(100) << qint64(100)
                                         << qint64(20);
        // Cleanable is limited by used, not by total: 60 would fit into 100 but is cut to 40.
        QTest::newRow("cleanable over used") << qint64(100) << qint64(40) << qint64(60) << qint64(100) << qint64(40)
                                             << qint64(40);
        QTest::newRow("in range") << qint64(100) << qint64(40) << qint64(10) << qint64(100) << qint64(40)
                                  << qint64(10);
    }

    void orbClampsDisk()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, used);
        QFETCH(qint64, cleanable);
        ui::DiskOrb orb;
        orb.setDisk(total, used, cleanable);
        // QTEST compares with the data column of the given name, so these strings must match the
        // names in the `_data` slot.
        QTEST(orb.total(), "total2");
        QTEST(orb.used(), "used2");
        QTEST(orb.cleanable(), "cleanable2");
    }

    void orbClicksInsideTheCore()
    {
        ui::DiskOrb orb;
        // The centre is 52 + 88 = 140 on both axes and the radius is 88. A release at x = 228 lies
        // on the edge and counts; one at 228.1 does not.
        QCOMPARE(orb.coreRect(), QRectF(52, 52, 176, 176));
        QSignalSpy clicked(&orb, &ui::DiskOrb::clicked);
        release(&orb, QPointF(140 + 88, 140), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        release(&orb, QPointF(140 + 88.1, 140), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The dead centre is used so that only the wrong button can be the reason for ignoring the
        // release. The signal count is cumulative and stays at 1.
        release(&orb, QPointF(140, 140), Qt::RightButton);
        QCOMPARE(clicked.count(), 1);

        // The point is 80 px above the centre, inside the 88 px radius. No enter event precedes
        // it, so hover has to follow from the move position.
        QMouseEvent move(QEvent::MouseMove, QPointF(140, 60), orb.mapToGlobal(QPointF(140, 60)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&orb, &move);
        QVERIFY(orb.isHovered());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&orb, &leave);
        QVERIFY(!orb.isHovered());
    }

    // The orb keeps what it draws whatever the disk, per palette and hover state: a hover, a palette switch and the
    // way back all show what a new orb shows in that state.
    void orbArtFollowsPaletteAndHover()
    {
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        // Gives both orbs identical contents, so any pixel difference between them comes from
        // state and not from data.
        const auto orbOf = [](ui::DiskOrb *orb) {
            orb->setDisk(500, 300, 50);
            orb->setCenter(QStringLiteral("200 GB"), QStringLiteral("Free"), QStringLiteral("Review"));
            return orb;
        };
        ui::DiskOrb orb;
        const QImage light = orbOf(&orb)->grab().toImage();
        QMouseEvent move(QEvent::MouseMove, QPointF(140, 60), orb.mapToGlobal(QPointF(140, 60)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&orb, &move);
        QVERIFY(orb.grab().toImage() != light);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&orb, &leave);
        QCOMPARE(orb.grab().toImage(), light);

        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
        // Created only after the switch to dark, this orb cannot hold anything drawn for the light
        // palette, which makes it the reference for the reused one.
        ui::DiskOrb fresh;
        const QImage dark = orb.grab().toImage();
        QVERIFY(dark != light);
        QCOMPARE(dark, orbOf(&fresh)->grab().toImage());
        // Checks the way back and also leaves the shared setting on light for the tests that
        // follow.
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        QCOMPARE(orb.grab().toImage(), light);
    }

    void gaugeClamps()
    {
        ui::Gauge gauge;
        gauge.setValue(2);
        QCOMPARE(gauge.value(), 1.0);
        gauge.setValue(-0.5);
        QCOMPARE(gauge.value(), 0.0);
    }

    // Starting twice runs one timer; stopping silences it and keeps the angle for the next start.
    void radarRunsOneTimer()
    {
        ui::Radar radar;
        radar.show();
        TimerSpy spy(&radar);
        radar.setRunning(true);
        radar.setRunning(true);
        QTRY_VERIFY(spy.ticks >= 5);
        QCOMPARE(spy.timers.size(), 1);
        radar.setRunning(false);
        QVERIFY(staysQuiet(spy));
        const double angle = radar.angle();
        QVERIFY(angle > 0);
        // The ids from the first run are dropped; otherwise a new id after the restart would look
        // like a second timer.
        spy.timers.clear();
        radar.setRunning(true);
        radar.setRunning(true);
        QTRY_VERIFY(radar.angle() > angle + 10);
        QCOMPARE(spy.timers.size(), 1);
        // Hiding pauses the ticks but not the request to run: isRunning() reports what was asked
        // for, not whether a timer is active.
        radar.hide();
        QVERIFY(staysQuiet(spy));
        QVERIFY(radar.isRunning());
    }

    void stepBarStates()
    {
        ui::StepBar bar;
        bar.resize(100, 4);
        bar.show();
        TimerSpy spy(&bar);
        bar.setState(ui::StepBar::Running);
        bar.setState(ui::StepBar::Running);
        QTRY_VERIFY(spy.ticks >= 5);
        QCOMPARE(spy.timers.size(), 1);
        bar.setState(ui::StepBar::Done);
        QVERIFY(staysQuiet(spy));
        const double phase = bar.phase();
        QVERIFY(phase > 0);
        // Neither finishing nor going idle resets the phase, so a later run continues from where
        // the sweep stopped.
        bar.setState(ui::StepBar::Idle);
        QCOMPARE(bar.phase(), phase);
        QVERIFY(staysQuiet(spy));
        spy.timers.clear();
        bar.setState(ui::StepBar::Running);
        QTRY_VERIFY(bar.phase() > phase + 0.05);
        QCOMPARE(spy.timers.size(), 1);
    }

    void stepRowFollowsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("statusColor");
        QTest::addColumn<QString>("nameColor");
        QTest::addColumn<bool>("highlighted");
        // The colours are read when the table is built, so the palette must not change between
        // here and the last row.
        const Theme *t = Theme::get();
        QTest::newRow("idle") << int(ui::StepBar::Idle) << t->text3.name() << t->text2.name() << false;
        QTest::newRow("running") << int(ui::StepBar::Running) << t->text3.name() << t->text.name() << true;
        QTest::newRow("done") << int(ui::StepBar::Done) << t->text.name() << t->text.name() << false;
    }

    void stepRowFollowsState()
    {
        QFETCH(int, state);
        QFETCH(QString, statusColor);
        QFETCH(QString, nameColor);
        QFETCH(bool, highlighted);
        ui::ScanStepRow row(QStringLiteral("trash"), QColor(Qt::cyan), QStringLiteral("Trash"));
        QCOMPARE(row.statusLabel()->text(), QStringLiteral("\u2014"));
        // Every row passes through Running first, so the idle and done cases also prove that the
        // running look is undone.
        row.set(ui::StepBar::Running, QStringLiteral("\u2026"));
        row.set(ui::StepBar::State(state), QStringLiteral("1.2 GB"));
        QCOMPARE(row.bar()->state(), ui::StepBar::State(state));
        QCOMPARE(row.statusLabel()->text(), QStringLiteral("1.2 GB"));
        // The row is never shown, so polishing is forced here to have its styling applied before
        // palettes and fonts are read.
        row.ensurePolished();
        QCOMPARE(row.statusLabel()->palette().color(QPalette::WindowText).name(), statusColor);
        QCOMPARE(row.nameLabel()->palette().color(QPalette::WindowText).name(), nameColor);
        QCOMPARE(row.nameLabel()->font().weight(), QFont::Medium);
        QCOMPARE(row.isHighlighted(), highlighted);
    }

    // The colours follow a palette change mid-scan.
    void stepRowFollowsPalette()
    {
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        ui::ScanStepRow row(QStringLiteral("trash"), QColor(Qt::cyan), QStringLiteral("Trash"));
        row.set(ui::StepBar::Done, QStringLiteral("1.2 GB"));
        row.ensurePolished();
        const QColor light = row.statusLabel()->palette().color(QPalette::WindowText);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
        QVERIFY(Theme::get()->dark);
        // set() is not called again after the switch; the row has to recolour itself when the
        // theme changes.
        QCOMPARE(row.statusLabel()->palette().color(QPalette::WindowText), Theme::get()->text);
        QVERIFY(row.statusLabel()->palette().color(QPalette::WindowText) != light);
        QCOMPARE(row.nameLabel()->palette().color(QPalette::WindowText), Theme::get()->text);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
    }

    void stackLayout_data()
    {
        QTest::addColumn<QList<qint64>>("bytes");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QList<QRectF>>("expected");
        // 50 of 100 bytes on 200 px gives 100 px; after the 2 px gap the next segment starts at
        // 102 and is 50 px wide.
        QTest::newRow("proportional, 2 px gaps") << QList<qint64>{50, 25} << qint64(100) << QSizeF(200, 22)
                                                 << QList<QRectF>{{0, 0, 100, 22}, {102, 0, 50, 22}};
        // One byte would be 1 px and is widened to 2, so the next segment starts at 4. Its width
        // is not reduced in return, and the row ends at 1004, beyond the 1000 px bar.
        QTest::newRow("one byte is 2 px wide") << QList<qint64>{1, 1000} << qint64(1000) << QSizeF(1000, 22)
                                               << QList<QRectF>{{0, 0, 2, 22}, {4, 0, 1000, 22}};
        // Zero and negative counts keep a rectangle of width 0, so results still line up with the
        // input by index. Both sit at 12, where the next real segment starts too.
        QTest::newRow("empty segment leaves no gap")
            << QList<qint64>{10, 0, -3, 10} << qint64(100) << QSizeF(100, 22)
            << QList<QRectF>{{0, 0, 10, 22}, {12, 0, 0, 22}, {12, 0, 0, 22}, {12, 0, 10, 22}};
        QTest::newRow("10 px high: 1 px gaps") << QList<qint64>{10, 10} << qint64(100) << QSizeF(100, 10)
                                               << QList<QRectF>{{0, 0, 10, 10}, {11, 0, 10, 10}};
        QTest::newRow("11 px high: 2 px gaps") << QList<qint64>{10, 10} << qint64(100) << QSizeF(100, 11)
                                               << QList<QRectF>{{0, 0, 10, 11}, {12, 0, 10, 11}};
        // A total of 0 is treated as 1, so a single byte fills the whole 50 px.
        QTest::newRow("total 0 scales by a byte") << QList<qint64>{1} << qint64(0) << QSizeF(50, 6)
                                                  << QList<QRectF>{{0, 0, 50, 6}};
        // The layout does not clip: the second segment starts at 51, already outside the 50 px
        // bar.
        QTest::newRow("past the right edge") << QList<qint64>{100, 100} << qint64(100) << QSizeF(50, 6)
                                             << QList<QRectF>{{0, 0, 50, 6}, {51, 0, 50, 6}};
    }

    void stackLayout()
    {
        QFETCH(QList<qint64>, bytes);
        QFETCH(qint64, total);
        QFETCH(QSizeF, size);
        QFETCH(QList<QRectF>, expected);
        QList<StackBar::Segment> segments;
        for (qint64 b : bytes)
            segments << seg(b);
        StackBar bar(int(size.height()));
        bar.resize(size.toSize());
        bar.setSegments(segments, total);
        const QList<QRectF> rects = bar.layoutSegments();
        // A size mismatch ends the test here, which keeps the indexing in the loop below within
        // both lists.
        QCOMPARE(rects.size(), expected.size());
        for (qsizetype i = 0; i < rects.size(); ++i)
            QVERIFY2(near(rects[i], expected[i]), qPrintable(QStringLiteral("segment %1").arg(i)));
    }

    // Segment tips may hold names from the disk: one that looks like markup is shown literally; no tip hides it.
    void stackTooltips()
    {
        StackBar bar(10);
        bar.resize(200, 10);
        const QString name = QStringLiteral("<i>Caches</i> of <b>Mail</b>");
        QList<StackBar::Segment> segments{seg(50), seg(50)};
        segments[0].tip = name;
        bar.setSegments(segments, 100);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The bar must report the event as handled in both cases, with or without a tip. A failed
        // check inside the lambda returns only from the lambda.
        const auto help = [&bar](int x) {
            QHelpEvent event(QEvent::ToolTip, QPoint(x, 5), bar.mapToGlobal(QPoint(x, 5)));
            QVERIFY(QCoreApplication::sendEvent(&bar, &event));
        };
        // With two equal halves on 200 px, x = 20 falls in the segment with the tip and x = 180 in
        // the one without.
        help(20);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), ui::plainToolTip(name));
        QVERIFY(!QToolTip::text().contains(QLatin1String("<b>")));
        help(180);
        // QToolTip hides with a short delay, so this has to poll.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void stackRadius_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("6") << 6.0 << 3.0;
        QTest::newRow("10") << 10.0 << 5.0;
        // Up to 10 px the radius is half the height; above that it is a fixed 8, not 5.5 for a
        // height of 11. The gap width changes at the same height.
        QTest::newRow("11") << 11.0 << 8.0;
        QTest::newRow("22") << 22.0 << 8.0;
    }

    void stackRadius()
    {
        QFETCH(qreal, height);
        QTEST(StackBar::radiusFor(height), "radius");
    }

    void sparklinePoints_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::newRow("none") << QList<qint64>{} << QList<QPointF>{};
        // A single value is its own maximum, so it lands at the top, y = 3, and at the left edge;
        // there is no second point to spread towards.
        QTest::newRow("one value") << QList<qint64>{500} << QList<QPointF>{{2, 3}};
        QTest::newRow("all zero: flat on the baseline")
            << QList<qint64>{0, 0, 0} << QList<QPointF>{{2, 29}, {46, 29}, {90, 29}};
        // Five steps span x from 2 to 90, 17.6 px each. Heights scale by the largest value between
        // y = 29 and y = 3: 50 of 100 gives 29 - 13 = 16, and 25 gives 22.5.
        QTest::newRow("six months") << QList<qint64>{0, 100, 50, 0, 25, 100}
                                    << QList<QPointF>{{2, 29}, {19.6, 3}, {37.2, 16}, {54.8, 29}, {72.4, 22.5},
                                                      {90, 3}};
    }

    void sparklinePoints()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(QList<QPointF>, expected);
        const QList<QPointF> pts = ui::Sparkline::points(values, QSizeF(92, 32));
        QCOMPARE(pts.size(), expected.size());
        for (qsizetype i = 0; i < pts.size(); ++i) {
            QVERIFY2(std::abs(pts[i].x() - expected[i].x()) < 1e-9 && std::abs(pts[i].y() - expected[i].y()) < 1e-9,
                     qPrintable(QStringLiteral("point %1").arg(i)));
        }
    }
};

// The test class uses Q_OBJECT inside a source file, so its generated moc code has to be included
// here, after the class definition.
DV_TEST_MAIN(TestCharts)
#include "tst_charts.moc"
