/*
 * Checks the building blocks of a page (header, footer panel, scrolling body, headline, gradient
 * text) for exact sizes, texts and visibility. Theme and settings are process-wide singletons:
 * initTestCase() installs the theme and sets the light palette before the tests run, and the one
 * test that goes dark switches back at its end. Expected numbers that differ between the two looks
 * are picked by the theme's macLook flag, so the same assertions serve both runs. Headers are
 * children of a window on the stack, which deletes them when the test returns.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/pagebits.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

namespace {

// The same point serves as local and global position, and the button is given both as the one that
// caused the event and as the one held down. The events are handed straight to the functions under
// test, so no window has to lie at that point.
QMouseEvent press(QEvent::Type type, Qt::MouseButton button)
{
    return QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), button, button, Qt::NoModifier);
}

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestPageBits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
    }

    // isVisible() is true only if the ancestors are shown as well, so the window is shown first;
    // otherwise the checks for a hidden label would pass whatever the header did. An empty text
    // hides its label, and setting a text brings it back without another show().
    void subtitleVisibility()
    {
        QWidget window;
        auto *header = new ui::PageHeader(QStringLiteral("Space Map"), QString(), &window);
        window.show();
        QVERIFY(!header->subtitleLabel()->isVisible());
        QVERIFY(!header->eyebrowLabel()->isVisible());
        header->setSubtitle(QStringLiteral("Largest files"));
        QVERIFY(header->subtitleLabel()->isVisible());
        header->setSubtitle(QString());
        QVERIFY(!header->subtitleLabel()->isVisible());
        header->setEyebrow(QStringLiteral("Volume"));
        QVERIFY(header->eyebrowLabel()->isVisible());
    }

    // The second column is the title part of the label's text once a caption is joined to it. The
    // joined text is rich text, so a plain "a < b" must be escaped to "a &lt; b", while a title
    // that is markup already goes in unchanged.
    void toolbarTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::newRow("plain") << "Space Map" << "Space Map";
        QTest::newRow("plain with <") << "a < b" << "a &lt; b";
        QTest::newRow("markup") << "<b>Bold</b>" << "<b>Bold</b>";
    }

    void toolbarTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QWidget window;
        auto *header = new ui::PageHeader(title, QStringLiteral("sub"), &window);
        // The angle brackets show that the caption is escaped too: it must come out as
        // &lt;Disk&gt; and not be read as a tag.
        header->setEyebrow(QStringLiteral("<Disk>"));
        window.show();
        header->setToolbar(true, 84);
        QVERIFY(!header->eyebrowLabel()->isVisible());
        QCOMPARE(header->titleLabel()->minimumHeight(), 42);
        QCOMPARE(header->titleLabel()->font().pixelSize(), 15);
        QCOMPARE(header->titleLabel()->font().weight(), QFont::DemiBold);
        // In toolbar mode the separate eyebrow label is hidden and its text follows the title in
        // this span. The comparison is exact, so a change to the spacing, size or weight in the
        // header's markup has to be made here as well.
        const QString span = QStringLiteral("&nbsp;&nbsp;<span style=\"color:%1; font-size:12px; font-weight:400;\">"
                                            "&lt;Disk&gt;</span>")
                                 .arg(Theme::get()->text3.name());
        QCOMPARE(header->titleLabel()->text(), shownTitle + span);
        QCOMPARE(header->layout()->contentsMargins().left(), 84);
        // Leaving toolbar mode must undo everything it set: the title is the raw string again and
        // not the escaped one, the minimum height of 42 drops to 0, and font and left margin
        // return to the values of the look.
        header->setToolbar(false, 0);
        QCOMPARE(header->titleLabel()->text(), title);
        QVERIFY(header->eyebrowLabel()->isVisible());
        QCOMPARE(header->titleLabel()->minimumHeight(), 0);
        QVERIFY(header->titleLabel()->styleSheet().isEmpty());
        QCOMPARE(header->titleLabel()->font().pixelSize(), Theme::get()->macLook ? 24 : 26);
        QCOMPARE(header->titleLabel()->font().weight(), QFont::DemiBold);
        QCOMPARE(header->layout()->contentsMargins().left(), Theme::get()->macLook ? 28 : 32);
    }

    // The caption joined to a compact title takes the new palette's colour at a theme switch.
    void toolbarCaptionFollowsTheme()
    {
        QWidget window;
        auto *header = new ui::PageHeader(QStringLiteral("Cleanup"), QString(), &window);
        header->setEyebrow(QStringLiteral("18 kinds"));
        header->setToolbar(true, 84);
        window.show();
        // The lambda reads the palette at the time of the call, whereas `light` keeps the string
        // from before the switch; comparing the two tells the old colour from the new one.
        const auto caption = [] { return QStringLiteral("color:%1;").arg(Theme::get()->text3.name()); };
        const QString light = caption();
        QVERIFY(header->titleLabel()->text().contains(light));
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
        QVERIFY(Theme::get()->dark);
        // If both palettes had the same caption colour, the next check would pass even for a title
        // that was not rebuilt.
        QVERIFY(caption() != light);
        QVERIFY(header->titleLabel()->text().contains(caption()));
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        QVERIFY(header->titleLabel()->text().contains(light));
    }

    // A left press in a shown window is taken for a drag (the move waits for the pointer to go, see the main
    // window's test); other buttons, and a window that has no window handle yet, are left to the widget.
    void dragTakesOnlyALeftPressInAShownWindow()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMouseEvent left = press(QEvent::MouseButtonPress, Qt::LeftButton);
        QMouseEvent right = press(QEvent::MouseButtonPress, Qt::RightButton);
        QVERIFY(!ui::dragWindowFrom(&window, &right));
        QVERIFY(ui::dragWindowFrom(&window, &left));
        // This widget was never shown and so has no native window; the same left press that was
        // taken above must be refused here.
        QWidget unshown;
        QVERIFY(!ui::dragWindowFrom(&unshown, &left));
    }

    void zoomToggles()
    {
        QWidget window;
        auto *header = new ui::PageHeader(QStringLiteral("Title"), QString(), &window);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMouseEvent right = press(QEvent::MouseButtonDblClick, Qt::RightButton);
        QVERIFY(!ui::zoomWindowFrom(header, &right));
        QVERIFY(!window.isMaximized());
        // From here the double click is sent to the header itself, so the test also covers the
        // header passing its events on to the zoom code, not just the function called directly
        // above.
        QTest::mouseDClick(header, Qt::LeftButton);
        QTRY_VERIFY(window.isMaximized());
        QTest::mouseDClick(header, Qt::RightButton);
        // An unwanted change of the window state could arrive late, so the test gives it 50 ms; a
        // check right after the click might pass too early.
        QTest::qWait(50);
        QVERIFY(window.isMaximized());
        QTest::mouseDClick(header, Qt::LeftButton);
        QTRY_VERIFY(!window.isMaximized());
    }

    void footerPanel()
    {
        ui::FooterBar bar;
        bar.resize(800, 100);
        const int m = Theme::get()->macLook ? 28 : 32;
        // With the mac margin of 28 the panel is (28.5, 12.5, 743, 67), so its right edge is at
        // 771.5, half a pixel inside 800 - 28. The half pixels put a one-pixel outline on whole
        // pixels.
        QCOMPARE(bar.panelRect(), QRectF(m + 0.5, 12.5, 800 - 2 * m - 1, 67));
        QCOMPARE(bar.row->spacing(), 18);
        // The row lies inside the panel: 20 px in from its left side (28 + 20 = 48, or 32 + 20 =
        // 52) and 12 px in from its right (40 or 44). In a bar 100 px high it runs from 24 to 68,
        // which leaves 12 px above and below it in the panel.
        QCOMPARE(bar.row->contentsMargins(),
                 Theme::get()->macLook ? QMargins(48, 24, 40, 32) : QMargins(52, 24, 44, 32));
    }

    void scrollPageLayout()
    {
        QVBoxLayout *layout = nullptr;
        // No parent is passed, so the test owns the area; deleting it also deletes the page widget
        // and the layout returned through the pointer.
        QScopedPointer<QScrollArea> area(ui::scrollPage(&layout));
        QVERIFY(layout);
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(layout->parentWidget(), area->widget());
        QCOMPARE(layout->contentsMargins(), Theme::get()->macLook ? QMargins(28, 4, 28, 28) : QMargins(32, 4, 32, 32));
    }

    void headlineHighlight_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        // "Free up " has 8 characters, so the inserted "12 GB" starts at 8 and is 5 long. A
        // pattern without %1 drops the value and highlights nothing, which reads as start 0 and
        // length 0.
        QTest::newRow("with %1") << "Free up %1 today" << "Free up 12 GB today" << 8 << 5;
        QTest::newRow("without") << "All clean" << "All clean" << 0 << 0;
    }

    void headlineHighlight()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        ui::Headline headline(28);
        headline.set(pattern, QStringLiteral("12 GB"));
        QCOMPARE(headline.text(), text);
        QCOMPARE(headline.highlightStart(), start);
        QCOMPARE(headline.highlightLength(), length);
    }

    void headlineWraps()
    {
        ui::Headline headline(28);
        QString text = QStringLiteral("Free up space");
        // The text is grown until it is at least 900 px wide on one line, in whatever font the
        // machine supplies. It therefore cannot fit the 520 px width hint and must take two lines
        // or more.
        while (QFontMetrics(Theme::get()->font(28, 600, true)).horizontalAdvance(text) < 900)
            text += QStringLiteral(" and more");
        headline.set(text, QString());
        const int line = QFontMetrics(Theme::get()->font(28, 600, true)).height();
        QCOMPARE(headline.sizeHint().width(), 520);
        QVERIFY(headline.sizeHint().height() >= 2 * line - 2);
        QVERIFY(headline.hasHeightForWidth());
        // Very small widths give one and the same height, so a layout that asks for 10 px does not
        // get an absurdly tall answer. At 300 px the text needs at least three lines, hence more
        // height than at 900.
        QCOMPARE(headline.heightForWidth(10), headline.heightForWidth(80));
        QVERIFY(headline.heightForWidth(300) > headline.heightForWidth(900));
    }

    void gradientTextSize()
    {
        const QFont font = Theme::get()->font(32, 700);
        ui::GradientText text(font);
        text.setText(QStringLiteral("12.4 GB"));
        const QFontMetrics fm(font);
        // The hint is the measured text plus 4 px of width. The minimum hint equals it, so a
        // layout that respects minimum hints does not cut the number off.
        QCOMPARE(text.sizeHint(), QSize(fm.horizontalAdvance(QStringLiteral("12.4 GB")) + 4, fm.height()));
        QCOMPARE(text.minimumSizeHint(), text.sizeHint());
    }
};

DV_TEST_MAIN(TestPageBits)
#include "tst_pagebits.moc"
