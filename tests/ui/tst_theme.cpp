/*
 * Drives the shared theme object through setting and scheme changes and checks what the rest of
 * the program sees of it: the change signal, the colours, the fonts, the application palette and
 * the painted backdrop. Theme, SystemScheme and AppSettings are shared by all the tests here, and
 * Qt Test runs the slots in the order they are declared, so a mode or scheme set by one test stays
 * in force for the next. That is why the platform's theme event is tested before
 * setDarkForTesting() is first called, and why tests that depend on a mode set it themselves.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/systemscheme.h"
#include "ui/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QWidget>

// The look is read once per process: this test runs twice, without "DUSTVANE_LOOK" and with it set to "win".
class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot ahead of all others. Later tests read QApplication::palette() and
    // QApplication::font(), so the theme must be installed on the application by then.
    void initTestCase()
    {
        Theme::get()->install(qApp);
    }

    // Runs first, while the platform is still consulted: a theme event that flips nothing must stay silent.
    void themeEventWithoutFlipIsSilent()
    {
        const bool before = SystemScheme::get()->isDark();
        QSignalSpy schemeSpy(SystemScheme::get(), &SystemScheme::changed);
        QSignalSpy themeSpy(Theme::get(), &Theme::changed);
        QWidget window;
        QEvent event(QEvent::ThemeChange);
        // sendEvent() returns only after the event has been handled, so the spies can be read at
        // once, without running an event loop.
        QCoreApplication::sendEvent(&window, &event);
        QCOMPARE(SystemScheme::get()->isDark(), before);
        QCOMPARE(schemeSpy.count(), 0);
        QCOMPARE(themeSpy.count(), 0);
    }

    void lookFromEnvironment_data()
    {
        // The choice is an exact, case-sensitive comparison: only "win" switches the mac look off.
        // A different case, a leading space or an unknown name all fall back to mac.
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("mac");
        // A null string is what qEnvironmentVariable() returns for a variable that is not set.
        QTest::newRow("unset or empty") << QString() << true;
        QTest::newRow("mac") << "mac" << true;
        QTest::newRow("win") << "win" << false;
        QTest::newRow("Win") << "Win" << true;
        QTest::newRow("WIN") << "WIN" << true;
        QTest::newRow("padded") << " win" << true;
        QTest::newRow("other") << "linux" << true;
    }

    void lookFromEnvironment()
    {
        QFETCH(QString, value);
        QFETCH(bool, mac);
        QCOMPARE(Theme::macLookFor(value), mac);
    }

    void lookOfThisProcess()
    {
        // The expectation is worked out from the real environment, so the same line serves both
        // runs: unset expects true, "win" expects false.
        QCOMPARE(Theme::get()->macLook, qEnvironmentVariable("DUSTVANE_LOOK") != QLatin1String("win"));
    }

    // Each row starts from a theme mode and a system scheme, then does one thing and counts changed().
    void changesAreCountedOnce_data()
    {
        // The modes are the enum's numbers: 0 follows the system, 1 is light, 2 is dark.
        // "systemDark" is the scheme before the action, "dark" the appearance expected after it.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("dark");
        QTest::newRow("system: scheme to light") << 0 << true << "scheme light" << 1 << false;
        QTest::newRow("system: scheme to dark") << 0 << false << "scheme dark" << 1 << true;
        QTest::newRow("system: scheme unchanged") << 0 << true << "scheme dark" << 0 << true;
        // A flip of the system scheme emits changed() once even under a fixed mode. Receivers
        // therefore can't take the signal to mean that the dark flag has flipped.
        QTest::newRow("light: scheme to dark repaints light") << 1 << false << "scheme dark" << 1 << false;
        QTest::newRow("dark: scheme to light repaints dark") << 2 << true << "scheme light" << 1 << true;
        QTest::newRow("light to dark") << 1 << true << "mode dark" << 1 << true;
        QTest::newRow("dark to light") << 2 << false << "mode light" << 1 << false;
        // The mode changes but the resolved appearance does not, since fixed dark and a dark
        // system look the same. No signal is expected, unlike "system to light, system dark",
        // where the colours do change.
        QTest::newRow("dark to system, system dark") << 2 << true << "mode system" << 0 << true;
        QTest::newRow("light to system, system light") << 1 << false << "mode system" << 0 << false;
        QTest::newRow("system to light, system dark") << 0 << true << "mode light" << 1 << false;
        QTest::newRow("mode to the same value") << 2 << false << "mode dark" << 0 << true;
        QTest::newRow("language setting") << 2 << false << "language" << 0 << true;
        QTest::newRow("exclusions setting") << 0 << true << "exclusions" << 0 << true;
    }

    void changesAreCountedOnce()
    {
        QFETCH(int, mode);
        QFETCH(bool, systemDark);
        QFETCH(QString, action);
        QFETCH(int, changes);
        QFETCH(bool, dark);
        AppSettings *settings = AppSettings::instance();
        settings->setThemeMode(AppSettings::ThemeMode(mode));
        SystemScheme::get()->setDarkForTesting(systemDark);
        settings->setLanguage(QString());
        settings->setExclusions({QStringLiteral("**/.git")});

        // The spy is created after the setup, because the setters above may emit changed()
        // themselves and would spoil the count.
        QSignalSpy spy(Theme::get(), &Theme::changed);
        if (action == QLatin1String("scheme light"))
            SystemScheme::get()->setDarkForTesting(false);
        else if (action == QLatin1String("scheme dark"))
            SystemScheme::get()->setDarkForTesting(true);
        else if (action == QLatin1String("mode system"))
            settings->setThemeMode(AppSettings::ThemeMode::System);
        else if (action == QLatin1String("mode light"))
            settings->setThemeMode(AppSettings::ThemeMode::Light);
        else if (action == QLatin1String("mode dark"))
            settings->setThemeMode(AppSettings::ThemeMode::Dark);
        else if (action == QLatin1String("language"))
            settings->setLanguage(QStringLiteral("de"));
        else
            settings->setExclusions({QStringLiteral("**/node_modules")});

        QCOMPARE(spy.count(), changes);
        QCOMPARE(Theme::get()->dark, dark);
        // The application palette and the theme's own field must both show the new colour, even in
        // rows that expect no signal.
        const QColor window = QApplication::palette().color(QPalette::Window);
        QCOMPARE(window, dark ? QColor("#0a0d13") : QColor("#f4f6fa"));
        QCOMPARE(Theme::get()->bg, window);
    }

    void palettesFillEveryColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    void palettesFillEveryColour()
    {
        QFETCH(bool, dark);
        AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
        const Theme *t = Theme::get();
        // A default-constructed QColor is invalid, so a colour that a palette forgets to assign
        // fails here. The list is kept by hand: a new Theme colour is checked only once it is
        // added.
        const QList<QColor> all = {t->bg,      t->surface,    t->surface2,   t->hover,     t->press,  t->text,
                                   t->text2,   t->text3,      t->line,       t->lineStrong, t->accent, t->accentHover,
                                   t->accentSoft, t->onAccent, t->ok,        t->okSoft,    t->warn,   t->warnSoft,
                                   t->bad,     t->badSoft,    t->scrim,      t->inverse,   t->onInverse, t->card,
                                   t->cardHover, t->track,    t->glow1,      t->glow2,     t->inset};
        for (const QColor &c : all)
            QVERIFY(c.isValid());
        QCOMPARE(t->inverse, t->text);
        QCOMPARE(t->accent, dark ? QColor("#22d3ee") : QColor("#4f46e5"));
        QCOMPARE(t->onInverse, dark ? t->bg : QColor(Qt::white));
        // The soft accent is the accent itself with a low alpha: #22d3ee is (34, 211, 238), and 31
        // of 255 is about 12 %. In light mode 26 of 255 is about 10 %.
        QCOMPARE(t->accentSoft, dark ? QColor(34, 211, 238, 31) : QColor(79, 70, 229, 26));
        QCOMPARE(t->scrim, dark ? QColor(0, 0, 0, 140) : QColor(15, 23, 42, 71));

        const QPalette palette = QApplication::palette();
        // Widgets that are disabled or in an inactive window take their colours from separate
        // palette groups, so each role must be filled in all three.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(palette.color(group, QPalette::Base), t->surface);
            QCOMPARE(palette.color(group, QPalette::AlternateBase), t->surface2);
            QCOMPARE(palette.color(group, QPalette::Text), t->text);
            QCOMPARE(palette.color(group, QPalette::Highlight), t->accent);
            QCOMPARE(palette.color(group, QPalette::HighlightedText), t->onAccent);
            QCOMPARE(palette.color(group, QPalette::PlaceholderText), t->text3);
            QCOMPARE(palette.color(group, QPalette::ToolTipBase), t->surface);
        }
        // pixelSize() returns -1 for a font sized in points, so this also requires the size to be
        // set in pixels.
        QCOMPARE(QApplication::font().pixelSize(), 13);
    }

    void tones_data()
    {
        QTest::addColumn<int>("tone");
        QTest::addColumn<QColor>("colour");
        // The mode is set here and not in tones(), because the rows copy the theme's colours while
        // they are built. Qt Test calls this function before the first row runs, and tones()
        // leaves the mode alone.
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
        const Theme *t = Theme::get();
        QTest::newRow("text") << 0 << t->text;
        QTest::newRow("text2") << 1 << t->text2;
        QTest::newRow("text3") << 2 << t->text3;
        QTest::newRow("accent") << 3 << t->accent;
        QTest::newRow("onAccent") << 4 << t->onAccent;
        QTest::newRow("ok") << 5 << t->ok;
        QTest::newRow("warn") << 6 << t->warn;
        QTest::newRow("bad") << 7 << t->bad;
        QTest::newRow("white") << 8 << QColor(Qt::white);
        // Values outside the enum, on either side, fall back to the normal text colour.
        QTest::newRow("out of range") << 9 << t->text;
        QTest::newRow("negative") << -1 << t->text;
    }

    void tones()
    {
        QFETCH(int, tone);
        QFETCH(QColor, colour);
        QCOMPARE(Theme::get()->tone(Tone(tone)), colour);
    }

    void fonts()
    {
        const Theme *t = Theme::get();
        const QFont body = t->font(15, 600, true);
        QCOMPARE(body.pixelSize(), 15);
        QCOMPARE(body.weight(), QFont::DemiBold);
        // The third argument must make no difference to this font.
        QCOMPARE(body, t->font(15, 600, false));

        const QFont mono = t->mono(12, 500);
        QCOMPARE(mono.pixelSize(), 12);
        QCOMPARE(mono.weight(), QFont::Medium);
        QCOMPARE(mono.families().size(), 2);
        // The body font comes second in the family list, so Qt can fall back to it for characters
        // the monospaced font lacks.
        QCOMPARE(mono.families().at(1), body.family());
#ifndef Q_OS_MACOS
        // The macOS monospaced families are not looked for elsewhere: the system's fixed font stands.
        QCOMPARE(mono.families().at(0), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
#endif

        // This process runs in English, so the caption font is spaced.
        const QFont eyebrow = t->eyebrow(11);
        QCOMPARE(eyebrow.capitalization(), QFont::AllUppercase);
        QCOMPARE(eyebrow.letterSpacingType(), QFont::AbsoluteSpacing);
        // At 11 pixels the spacing is 0.13 of the size, 1.43. QFont keeps spacing in 64ths of a
        // pixel, so the value read back is slightly off, such as 1.421875, and needs the
        // tolerance.
        QVERIFY(qAbs(eyebrow.letterSpacing() - 1.43) < 0.01);
        QCOMPARE(eyebrow.families(), mono.families());
    }

    void gradientStops()
    {
        const QLinearGradient g = Theme::gradient(QRectF(10, 20, 100, 50));
        QCOMPARE(g.start(), QPointF(10, 20));
        // The gradient runs along the diagonal: the end is the rectangle's origin plus its size,
        // (10 + 100, 20 + 50).
        QCOMPARE(g.finalStop(), QPointF(110, 70));
        const QGradientStops stops = g.stops();
        QCOMPARE(stops.size(), 3);
        QCOMPARE(stops.at(1).first, 0.55);
        QCOMPARE(stops.at(0).second, QColor("#22d3ee"));
        QCOMPARE(stops.at(1).second, QColor("#6366f1"));
        QCOMPARE(stops.at(2).second, QColor("#a855f7"));
    }

    // On 1000 x 700 the glows sit around (120, -70) and (1049, 769) and fade out at 60 % of their radii, so the middle
    // is bare backdrop while the two corners near the centres are tinted.
    void backdropGlows()
    {
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
        const Theme *t = Theme::get();
        QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
        // Black differs from the dark background, so a pixel that paintBackdrop() leaves untouched
        // fails the comparisons with bg.
        image.fill(Qt::black);
        {
            // The inner scope ends the painter before the image is read.
            QPainter p(&image);
            t->paintBackdrop(&p, image.rect());
        }
        QCOMPARE(image.pixelColor(500, 350), t->bg);
        QCOMPARE(image.pixelColor(999, 0), t->bg);
        QVERIFY(image.pixelColor(120, 0) != t->bg);
        // The tint has a direction too: the top left glow raises blue, the bottom right one raises
        // red.
        QVERIFY(image.pixelColor(120, 0).blue() > t->bg.blue());
        QVERIFY(image.pixelColor(999, 699) != t->bg);
        QVERIFY(image.pixelColor(999, 699).red() > t->bg.red());
    }
};

DV_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
