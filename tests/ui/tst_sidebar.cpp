// The sidebar: navigation without echoes, the Cleanup badge, the drive card's ring colours, and collapsing and
// expanding in the look of the process (the test runs once per look), with and without the width animation.

#include "support/testenv.h"

#include "core/appstate.h"
#include "core/fmt.h"
#include "ui/i18n.h"
#include "ui/sidebar.h"
#include "ui/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QImage>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QVariantAnimation>

namespace {

// A decimal gigabyte. The 64-bit type matters to its users: 3 * kGB no longer fits into 32 bits.
const qint64 kGB = 1000LL * 1000 * 1000;

// Deletes at once what has been handed to deleteLater(), so that the check after it can rely on
// those objects being gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shown, parentless host for the sidebar, so its width animation runs as it does in the window.
struct Host
{
    // The sidebar keeps the pointer's target in use for as long as the host lives, so callers
    // declare the state before the host; it is then destroyed after it.
    explicit Host(AppState *state)
    {
        auto *layout = new QHBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        sidebar = new ui::Sidebar(state);
        layout->addWidget(sidebar);
        // Takes up the rest of the 900 px, so the sidebar is not stretched and its width is the
        // one it sets itself.
        layout->addStretch();
        widget.resize(900, 640);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    QWidget widget;
    ui::Sidebar *sidebar = nullptr;
};

} // namespace

// Each test builds its own state and sidebar. What they share is the theme, the translations and
// the saved collapsed flag, which is why init() clears that flag.
class SidebarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        i18n::install(qApp);
        Theme::get()->install(qApp);
    }

    // Runs before every test and data row. Without it the flag saved by one test would make the
    // next sidebar start collapsed, and animationIsInterruptedCleanly() expects to start at full
    // width.
    void init() { QSettings().remove(QStringLiteral("ui/sidebarCollapsed")); }

    void entriesAndNavigation()
    {
        AppState state;
        ui::Sidebar sidebar(&state);
        // Relies on the page values being consecutive; each one in the range must have a button.
        for (int page = ui::Sidebar::Overview; page <= ui::Sidebar::SystemData; ++page)
            QVERIFY2(sidebar.button(page), qPrintable(QString::number(page)));
        QVERIFY(sidebar.button(ui::Sidebar::Overview)->isChecked());
        QCOMPARE(sidebar.button(ui::Sidebar::LargeFiles)->toolTip(), sidebar.button(ui::Sidebar::LargeFiles)->text());
        QVERIFY(sidebar.expandedWidth() >= 236 && sidebar.expandedWidth() <= 300);
        // A header exists in the mac look and is null in the win look.
        QCOMPARE(sidebar.header() != nullptr, Theme::get()->macLook);

        QSignalSpy navigate(&sidebar, &ui::Sidebar::navigate);
        sidebar.setCurrent(ui::Sidebar::Settings);
        QVERIFY(sidebar.button(ui::Sidebar::Settings)->isChecked());
        sidebar.setCurrent(9); // no such entry: nothing changes
        QVERIFY(sidebar.button(ui::Sidebar::Settings)->isChecked());
        // Setting the page from code moves the check mark but emits nothing, so a receiver of
        // navigate() can call setCurrent() without starting a loop. Only the clicks below are
        // counted.
        QCOMPARE(navigate.count(), 0);

        // A click on the entry that is already checked still asks for its page.
        QTest::mouseClick(sidebar.button(ui::Sidebar::Settings), Qt::LeftButton);
        QTest::mouseClick(sidebar.button(ui::Sidebar::Cleanup), Qt::LeftButton);
        QCOMPARE(navigate.count(), 2);
        QCOMPARE(navigate.at(0).at(0).toInt(), int(ui::Sidebar::Settings));
        QCOMPARE(navigate.at(1).at(0).toInt(), int(ui::Sidebar::Cleanup));
    }

    // One byte is the smallest amount that shows a badge; zero leaves it empty rather than showing
    // a zero size.
    void badgeFollowsReclaimableBytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("none") << qint64(0);
        QTest::newRow("one byte") << qint64(1);
        QTest::newRow("gigabytes") << 3 * kGB;
    }

    void badgeFollowsReclaimableBytes()
    {
        QFETCH(qint64, bytes);
        AppState state;
        ui::Sidebar sidebar(&state);
        QVERIFY(sidebar.button(ui::Sidebar::Cleanup)->badge().isEmpty());
        CategoryResult result;
        result.bytes = bytes;
        state.results = {result};
        // The results are a plain member, so changing them tells nobody; the sidebar updates its
        // badge on this signal.
        emit state.resultsChanged();
        QCOMPARE(sidebar.button(ui::Sidebar::Cleanup)->badge(), bytes >= 1 ? fmt::bytes(bytes) : QString());
        state.results.clear();
        emit state.resultsChanged();
        QVERIFY(sidebar.button(ui::Sidebar::Cleanup)->badge().isEmpty());
    }

    // The ring turns warn above 85 % and bad above 90 % used; the bounds themselves keep the lower colour.
    void driveRingColours_data()
    {
        QTest::addColumn<qint64>("usedPercent");
        QTest::addColumn<QString>("colour");
        QTest::newRow("85% keeps the gradient") << qint64(85) << "gradient";
        QTest::newRow("86% warns") << qint64(86) << "warn";
        QTest::newRow("90% still warns") << qint64(90) << "warn";
        QTest::newRow("91% is bad") << qint64(91) << "bad";
    }

    void driveRingColours()
    {
        QFETCH(qint64, usedPercent);
        QFETCH(QString, colour);
        AppState state;
        state.volume.name = QStringLiteral("Macintosh HD");
        state.volume.totalBytes = 100 * kGB;
        // With a total of 100 GB one percent is one gigabyte: 86 % used means 14 GB available,
        // which gives the card exactly 86 and no rounding at the bounds.
        state.volume.availableBytes = (100 - usedPercent) * kGB;
        ui::DriveCard card(&state);
        card.resize(200, 64);
        QImage image(card.size(), QImage::Format_ARGB32);
        // Starts fully transparent, so a spot where the card paints nothing keeps alpha 0 and
        // cannot pass for the ring.
        image.fill(Qt::transparent);
        card.render(&image);
        // The ring's centre is (30, 32), its radius 15.5: its 3 o'clock point lies on every arc above a quarter.
        const QColor pixel = image.pixelColor(45, 32);
        const Theme *t = Theme::get();
        // Allows each channel to be off by up to 23, since the edges of the ring are blended with
        // what lies behind them.
        auto near = [&](const QColor &c) {
            return qAbs(pixel.red() - c.red()) < 24 && qAbs(pixel.green() - c.green()) < 24
                && qAbs(pixel.blue() - c.blue()) < 24;
        };
        // The gradient has no single colour to compare with. Its case therefore rules out the
        // warn, bad and track colours and asks for a nearly opaque pixel, so that a missing ring
        // fails too.
        if (colour == QLatin1String("warn"))
            QVERIFY(near(t->warn));
        else if (colour == QLatin1String("bad"))
            QVERIFY(near(t->bad));
        else
            QVERIFY(!near(t->warn) && !near(t->bad) && !near(t->track) && pixel.alpha() > 200);
        QCOMPARE(card.toolTip(), QCoreApplication::translate("Sidebar", "%1 available of %2")
                                     .arg(fmt::bytes(state.volume.availableBytes), fmt::bytes(100 * kGB)));
    }

    void collapseWithoutAnimation()
    {
        AppState state;
        Host host(&state);
        ui::Sidebar *sidebar = host.sidebar;
        QSignalSpy changed(sidebar, &ui::Sidebar::collapsedChanged);

        // Without animation everything is final when the call returns, so the checks below do not
        // wait.
        sidebar->setCollapsed(true, false);
        QVERIFY(sidebar->isCollapsed());
        QVERIFY(!sidebar->animation());
        QCOMPARE(sidebar->width(), sidebar->compactWidth());
        QCOMPARE(QSettings().value(QStringLiteral("ui/sidebarCollapsed")).toBool(), true);
        QVERIFY(sidebar->button(ui::Sidebar::Overview)->isCompact());
        QVERIFY(sidebar->driveCard()->isCompact());
        // Collapsing hides the sidebar altogether in the mac look, while the win look keeps a
        // narrow column. The compact width is set in both.
        QCOMPARE(sidebar->isVisible(), !Theme::get()->macLook);
        // The tooltip names what the next click does, not the present state.
        QCOMPARE(sidebar->toggleButton()->toolTip(), QCoreApplication::translate("Sidebar", "Expand sidebar"));

        // The same state again still saves and reports it.
        sidebar->setCollapsed(true, false);
        QCOMPARE(changed.count(), 2);

        sidebar->setCollapsed(false, false);
        QVERIFY(sidebar->isVisible());
        QCOMPARE(sidebar->width(), sidebar->expandedWidth());
        QVERIFY(!sidebar->button(ui::Sidebar::Overview)->isCompact());
        QCOMPARE(QSettings().value(QStringLiteral("ui/sidebarCollapsed")).toBool(), false);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().at(0).toBool(), false);
    }

    void savedStateOpensCollapsed()
    {
        // Written before the host is built, because the sidebar takes up the saved state as it is
        // created, at once and without an animation.
        QSettings().setValue(QStringLiteral("ui/sidebarCollapsed"), true);
        AppState state;
        Host host(&state);
        QVERIFY(host.sidebar->isCollapsed());
        QVERIFY(!host.sidebar->animation());
        QCOMPARE(host.sidebar->width(), host.sidebar->compactWidth());
        QCOMPARE(host.sidebar->isVisible(), !Theme::get()->macLook);
    }

    // The toggle collapses with an animation that keeps the full layout while it narrows; a second toggle during the
    // run stops and deletes the first animation and widens from where the column was.
    void animationIsInterruptedCleanly()
    {
        AppState state;
        Host host(&state);
        ui::Sidebar *sidebar = host.sidebar;
        const int expanded = sidebar->expandedWidth();
        QCOMPARE(sidebar->width(), expanded);

        QTest::mouseClick(sidebar->toggleButton(), Qt::LeftButton);
        // Guarded, so that the test can see the animation being deleted after the second toggle.
        QPointer<QVariantAnimation> first = sidebar->animation();
        QVERIFY(first);
        // Waits for a width strictly between the two ends, so the second toggle is sure to
        // interrupt a running animation.
        QTRY_VERIFY(sidebar->width() < expanded && sidebar->width() > sidebar->compactWidth());
        QVERIFY(!sidebar->button(ui::Sidebar::Overview)->isCompact());

        sidebar->toggle();
        // The stopped animation may only be queued for deletion, so the queue is emptied before
        // its pointer is checked.
        flushDeletes();
        QVERIFY(!first);
        QVERIFY(sidebar->animation());
        // The collapsed state flips when a run begins, not when it ends; the width follows later.
        QVERIFY(!sidebar->isCollapsed());
        QTRY_COMPARE(sidebar->width(), expanded);
        QTRY_VERIFY(!sidebar->animation());
        flushDeletes();
        // Counts the children as well, because a null animation() alone would not reveal a
        // finished animation still hanging on to the sidebar.
        QCOMPARE(sidebar->findChildren<QVariantAnimation *>().size(), 0);
        QVERIFY(sidebar->isVisible());
        QVERIFY(!sidebar->button(ui::Sidebar::Overview)->isCompact());

        // A full collapse ends in the compact layout.
        sidebar->toggle();
        // A null animation() marks the end of the run; by then width, layout and visibility must
        // be final, so they are checked without waiting.
        QTRY_VERIFY(!sidebar->animation());
        QCOMPARE(sidebar->width(), sidebar->compactWidth());
        QVERIFY(sidebar->button(ui::Sidebar::Overview)->isCompact());
        QCOMPARE(sidebar->isVisible(), !Theme::get()->macLook);
        flushDeletes();
        QCOMPARE(sidebar->findChildren<QVariantAnimation *>().size(), 0);
    }
};

DV_TEST_MAIN(SidebarTest)
#include "tst_sidebar.moc"
