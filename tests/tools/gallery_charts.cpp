// The charts' section of the gallery: every chart in its typical states, and the animated ones as a strip of frames
// caught a few moments after their animation (re)starts, which it does whenever the palette changes.

#include "tests/tools/gallery.h"

#include "ui/charts.h"
#include "ui/theme.h"
#include "ui/treemap.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace {

// A live chart followed by pictures of it taken `ms` milliseconds after `restart` ran.
QWidget *frames(QWidget *live, const std::function<void()> &restart, const QList<int> &ms)
{
    // The live widget and its pictures share this holder as their parent, so they go away
    // together, and the connection and timers below end with them.
    auto *holder = new QWidget;
    QHBoxLayout *layout = ui::hbox(12);
    holder->setLayout(layout);
    layout->addWidget(live, 0, Qt::AlignVCenter);
    QList<QLabel *> shots;
    for (qsizetype i = 0; i < ms.size(); ++i) {
        auto *shot = new QLabel;
        // Takes the largest of hint, minimum and current size in each direction, so the label has
        // its final size before there is a picture and the row does not shift when one arrives.
        shot->setFixedSize(live->sizeHint().expandedTo(live->minimumSize()).expandedTo(live->size()));
        layout->addWidget(shot, 0, Qt::AlignVCenter);
        shots << shot;
    }
    layout->addStretch();
    // Everything is captured by value, since this runs from the event loop after frames() has
    // returned, and again on later palette changes.
    const auto run = [live, restart, ms, shots] {
        restart();
        // All delays count from the same restart, not from one another: {50, 200} gives pictures
        // 50 and 200 ms into the animation. The gallery waits 300 ms after switching the palette
        // before it renders the page, so a delay has to stay below that to be in the saved
        // picture.
        for (qsizetype i = 0; i < ms.size(); ++i) {
            QLabel *shot = shots[i];
            QTimer::singleShot(ms[i], shot, [live, shot] { shot->setPixmap(live->grab()); });
        }
    };
    // Pictures do not repaint themselves as live widgets do, so they are taken anew in the new
    // palette.
    QObject::connect(Theme::get(), &Theme::changed, holder, run);
    // The first run waits for the event loop, when the page around the widget has been built.
    QTimer::singleShot(0, holder, run);
    return holder;
}

// Three rings: one easing towards a value and caught on the way, one complete, and one that orbits
// at a fixed value.
QWidget *rings()
{
    auto *easing = new ui::ProgressRing;
    easing->setText(QStringLiteral("3.2 GB"), QStringLiteral("of 8.0 GB"));
    auto *success = new ui::ProgressRing;
    success->success = true;
    success->setText(QStringLiteral("8.0 GB"), QStringLiteral("of 8.0 GB"));
    success->setProgress(1);
    auto *orbit = new ui::ProgressRing;
    // Text and progress are set separately, so 45% and 0.45 have to be changed together.
    orbit->setText(QStringLiteral("45%"), QString());
    orbit->setProgress(0.45);
    orbit->setOrbiting(true);
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(12);
    holder->setLayout(layout);
    layout->addWidget(frames(
        easing,
        [easing] {
            // After an earlier run the value is already 0.8, and setting it again would be no
            // change to animate; going back to 0 gives the next call a distance to cover.
            easing->setProgress(0);
            easing->setProgress(0.8);
        },
        {50, 200}));
    layout->addWidget(gallery::row({success, orbit}));
    return holder;
}

QWidget *orbs()
{
    // The centre text is written by hand to match the numbers: 500 GB less 320 GB used leaves the
    // 180 GB shown, and in the next orb 500 less 475 leaves 25.
    auto *healthy = new ui::DiskOrb;
    healthy->setDisk(500'000'000'000, 320'000'000'000, 40'000'000'000);
    healthy->setCenter(QStringLiteral("180 GB"), QStringLiteral("free of 500 GB"), QStringLiteral("Review"));
    auto *full = new ui::DiskOrb;
    full->setDisk(500'000'000'000, 475'000'000'000, 12'000'000'000);
    full->setCenter(QStringLiteral("25 GB"), QStringLiteral("free of 500 GB"), QStringLiteral("Scan"));
    // Never given a disk, to show how the orb looks before any sizes are known.
    auto *empty = new ui::DiskOrb;
    empty->setCenter(QStringLiteral("—"), QStringLiteral("unknown"), QString());
    // The gauges differ in nothing but their value, a fraction of 1, so whatever sets them apart
    // on screen comes from the gauge itself.
    auto *gauge = new ui::Gauge;
    gauge->setValue(0.62);
    auto *warn = new ui::Gauge;
    warn->setValue(0.85);
    auto *bad = new ui::Gauge;
    bad->setValue(0.96);
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(12);
    holder->setLayout(layout);
    layout->addWidget(gallery::row({healthy, full, empty}));
    layout->addWidget(gallery::row({gauge, warn, bad}));
    return holder;
}

QWidget *radars()
{
    auto *radar = new ui::Radar;
    radar->setText(QStringLiteral("1.4 GB"), QStringLiteral("found"));
    // Never started, so it shows the resting look beside the running one.
    auto *still = new ui::Radar;
    still->setText(QStringLiteral("0 B"), QStringLiteral("found"));
    auto *strip = frames(
        radar,
        [radar] {
            // Stopped first, because the radar is still running from the previous round and would
            // otherwise see no change.
            radar->setRunning(false);
            radar->setRunning(true);
        },
        {90, 240});
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(12);
    holder->setLayout(layout);
    layout->addWidget(strip);
    layout->addWidget(gallery::row({still}));
    return holder;
}

QWidget *steps()
{
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(4);
    holder->setLayout(layout);
    // The texts are UTF-8 literals, some with a dash or an ellipsis, hence fromUtf8() below.
    const struct {
        const char *icon, *color, *name, *status;
        ui::StepBar::State state;
    } rows[] = {{"trash", "#22d3ee", "Temporary files", "1.2 GB", ui::StepBar::Done},
                {"scan", "#a855f7", "App caches", "…", ui::StepBar::Running},
                {"globe", "#f59e0b", "Browser caches with a name long enough to be cut short", "—", ui::StepBar::Idle}};
    for (const auto &r : rows) {
        auto *row = new ui::ScanStepRow(QString::fromUtf8(r.icon), QColor(r.color), QString::fromUtf8(r.name));
        // Caps the row however wide the page is, so the long browser name really has to be cut.
        row->setMaximumWidth(560);
        row->set(r.state, QString::fromUtf8(r.status));
        layout->addWidget(row);
    }
    auto *bar = new ui::StepBar;
    bar->setFixedWidth(160);
    layout->addWidget(frames(
        bar,
        [bar] {
            // Passing through Idle makes Running a new state each time, as with the radar.
            bar->setState(ui::StepBar::Idle);
            bar->setState(ui::StepBar::Running);
        },
        {80, 170, 250}));
    return holder;
}

QWidget *bars()
{
    // The parts add up to 771 of the total of 1000 passed below, leaving 229 unfilled. The edge
    // cases are a part of 1, narrower than a pixel on any bar under 1000 px, a part of 0, and
    // parts without a name.
    const QList<ui::StackBar::Segment> segments{{400, QColor("#6366f1"), false, QStringLiteral("Caches")},
                                                {250, QColor("#22d3ee"), true, QStringLiteral("Logs")},
                                                {1, QColor("#f59e0b"), false, QStringLiteral("One byte")},
                                                {0, QColor("#ef4444"), false, QString()},
                                                {120, QColor("#10b981"), false, QString()}};
    auto *thin = new ui::StackBar(6);
    thin->setSegments(segments, 1000);
    auto *thick = new ui::StackBar(22);
    thick->setSegments(segments, 1000);
    auto *months = new ui::Sparkline;
    months->setValues({0, 3'000'000'000, 1'200'000'000, 0, 800'000'000, 2'600'000'000});
    // All zeros leaves no highest value to scale by, and the single value after it has no
    // neighbour to draw a line to.
    auto *flat = new ui::Sparkline;
    flat->setValues({0, 0, 0, 0, 0, 0});
    auto *single = new ui::Sparkline;
    single->setValues({5});
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(10);
    holder->setLayout(layout);
    layout->addWidget(thin);
    layout->addWidget(thick);
    layout->addWidget(gallery::row({months, flat, single}));
    return holder;
}

QWidget *treemap()
{
    static const char *colors[] = {"#6366f1", "#22d3ee", "#a855f7", "#f59e0b", "#10b981", "#ef4444"};
    QList<ui::Treemap::Item> items;
    // Sizes fall with the square, from 900000 for item 0 to 1000 for item 29, so the map holds
    // both large and tiny tiles. The MB label falls evenly, from 1110 to 37, and is not computed
    // from the size.
    for (int i = 0; i < 30; ++i)
        items << ui::Treemap::Item{QString::number(i), QStringLiteral("A long file name %1.mov").arg(i),
                                   QStringLiteral("%1 MB").arg((30 - i) * 37), qint64(30 - i) * (30 - i) * 1000,
                                   QColor(colors[i % 6])};
    // An item of size 0 has no share of the area, which the layout has to cope with.
    items << ui::Treemap::Item{QStringLiteral("zero"), QStringLiteral("Empty file"), QStringLiteral("0 B"), 0,
                               QColor(Qt::red)};
    auto *map = new ui::Treemap;
    map->setItems(items);
    // Selection goes by the ids given above, the loop numbers as text.
    map->setSelected({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("12")});
    auto *plain = new ui::Treemap;
    // Only items 0 to 6, with nothing selected: few, large tiles.
    plain->setItems(items.mid(0, 7));
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(10);
    holder->setLayout(layout);
    layout->addWidget(map);
    layout->addWidget(plain);
    return holder;
}

QWidget *charts()
{
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(18);
    holder->setLayout(layout);
    // A braced list is evaluated from left to right, so the parts are built in the order they are
    // shown.
    for (QWidget *part : {rings(), orbs(), radars(), steps(), bars(), treemap()})
        layout->addWidget(part);
    return holder;
}

} // namespace

// 30 places the charts after the widget kit's sections, which use 5 to 19.
DV_GALLERY_SECTION(30, "Charts", charts);
