#include "support/testenv.h"

#include "core/settings.h"
#include "ui/theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>

// Every colour that draws text which carries information, against every background it is drawn on, in both
// palettes: 4.5:1 for small text, 3:1 for large text (24 px, or 18.7 px bold). Translucent fills are laid over the
// window backdrop, which is not one colour: its two glows make it lighter or darker in places, so every fill is
// checked over the backdrop's lightest and its darkest point where text can sit (below the 40 px title row, at the
// smallest and a large window size). Hover washes under the pointer, disabled text and decoration are not checked.
class TestContrast : public QObject
{
    Q_OBJECT

    static double channel(int v)
    {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }

    static double luminance(const QColor &c)
    {
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    }

    static double ratio(const QColor &a, const QColor &b)
    {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // `top` laid over the opaque `bottom`.
    static QColor over(const QColor &top, const QColor &bottom)
    {
        const double a = top.alphaF();
        const auto mix = [a](int t, int b) { return int(std::lround(a * t + (1 - a) * b)); };
        return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
    }

    static QColor withAlpha(QColor c, double a)
    {
        c.setAlphaF(a);
        return c;
    }

    // The lightest and the darkest colour of the backdrop below the title row.
    static QList<QColor> backdropExtremes()
    {
        QColor lightest;
        QColor darkest;
        for (const QSize size : {QSize(960, 640), QSize(1440, 900)}) {
            QImage image(size, QImage::Format_RGB32);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            Theme::get()->paintBackdrop(&p, image.rect());
            p.end();
            for (int y = 40; y < image.height(); y += 4) {
                for (int x = 0; x < image.width(); x += 4) {
                    const QColor c = image.pixelColor(x, y);
                    if (!lightest.isValid() || luminance(c) > luminance(lightest))
                        lightest = c;
                    if (!darkest.isValid() || luminance(c) < luminance(darkest))
                        darkest = c;
                }
            }
        }
        return {lightest, darkest};
    }

    const char *m_palette = "";

    struct Surface {
        const char *name;
        std::function<QColor(const QColor &backdrop)> colour;
    };

    static QList<Surface> surfaces()
    {
        const Theme *t = Theme::get();
        return {
            {"backdrop", [](const QColor &b) { return b; }},
            {"card", [t](const QColor &b) { return over(t->card, b); }},
            {"surface", [t](const QColor &) { return t->surface; }},
            {"footer panel", [t](const QColor &b) { return over(withAlpha(t->surface2, 0.94), b); }},
            {"inset core", [t](const QColor &) { return t->inset; }},
            {"highlighted row", [t](const QColor &b) { return over(t->cardHover, b); }},
        };
    }

    static Surface accentNote()
    {
        const Theme *t = Theme::get();
        return {"accent note", [t](const QColor &b) { return over(t->accentSoft, b); }};
    }

    static Surface warningNote()
    {
        const Theme *t = Theme::get();
        return {"warning note", [t](const QColor &b) { return over(t->warnSoft, b); }};
    }

    void addRows(const char *text, const QColor &ink, const QList<Surface> &on, double minimum)
    {
        const QList<QColor> backdrops = backdropExtremes();
        for (const Surface &surface : on) {
            for (int i = 0; i < backdrops.size(); ++i) {
                const QColor bg = surface.colour(backdrops[i]);
                QTest::addRow("%s: %s on %s (%s backdrop)", m_palette, text, surface.name, i == 0 ? "lightest" : "darkest")
                    << ink << bg << minimum;
            }
        }
    }

    void addPalette()
    {
        const Theme *t = Theme::get();
        const QList<Surface> plain = surfaces();
        const QList<Surface> notes = plain + QList<Surface>{accentNote(), warningNote()};
        addRows("text", t->text, notes, 4.5);
        addRows("text2", t->text2, notes, 4.5);
        addRows("text3", t->text3, plain, 4.5);
        addRows("accent", t->accent, plain, 4.5);
        addRows("ok", t->ok, plain, 4.5);
        addRows("warn", t->warn, plain + QList<Surface>{warningNote()}, 4.5);
        addRows("bad", t->bad, plain, 4.5);
        // Safety badges: the level's colour on its own wash, on a card.
        const QList<QPair<QColor, QColor>> pills = {{t->ok, t->okSoft}, {t->warn, t->warnSoft}, {t->bad, t->badSoft}};
        for (const auto &pill : pills) {
            const QColor wash = pill.second;
            addRows("badge", pill.first, {{"its wash", [t, wash](const QColor &b) { return over(wash, over(t->card, b)); }}},
                    4.5);
        }
        QTest::addRow("%s: text on accent", m_palette) << t->onAccent << t->accent << 4.5;
        QTest::addRow("%s: toast text", m_palette) << t->onInverse << t->inverse << 4.5;
        // The large figures of the orb (38 px) and the ring (34 px) in the core and on the backdrop.
        addRows("large figure", t->text, plain, 3.0);
    }

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
    }

    void textReadsOnItsBackgrounds_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        // Rows are built per palette: the colours are read while that palette is in use.
        for (const bool dark : {false, true}) {
            AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
            QCOMPARE(Theme::get()->dark, dark);
            m_palette = dark ? "dark" : "light";
            addPalette();
        }
    }

    void textReadsOnItsBackgrounds()
    {
        QFETCH(QColor, ink);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        const double r = ratio(ink, background);
        if (r < minimum)
            QFAIL(qPrintable(QStringLiteral("%1 on %2: %3:1, needs %4:1")
                                 .arg(ink.name(), background.name())
                                 .arg(r, 0, 'f', 2)
                                 .arg(minimum)));
    }
};

DV_TEST_MAIN(TestContrast)
#include "tst_contrast.moc"
