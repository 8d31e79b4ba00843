/*
 * Tests the application's popup menu for its window flags, width rules, icons, shortcut text and
 * painted pixels. Each test builds its own menu, but the theme and settings singletons are shared,
 * so the theme is installed once up front and light mode is restored after each test. Width tests
 * recompute the expected size with font metrics from advance(). Pixel tests size the unshown menu
 * to its hint, draw it through render() and read single pixels.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/appmenu.h"
#include "ui/theme.h"

#include <QAction>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

void setDark(bool dark)
{
    AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
}

// A px of 0 keeps the font's own size. The font is changed on a copy, so the menu's font stays as
// it was.
int advance(const QFont &font, int px, const QString &text)
{
    QFont f = font;
    if (px > 0)
        f.setPixelSize(px);
    return QFontMetrics(f).horizontalAdvance(text);
}

// The menu as it shows on screen, transparent where it draws nothing.
QImage render(QWidget *menu)
{
    QImage image(menu->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined memory, so without this fill the alpha checks on the margin
    // would read garbage.
    image.fill(Qt::transparent);
    menu->render(&image);
    return image;
}

} // namespace

class TestAppMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
        setDark(false);
    }

    // Runs after each data row too, and also when a check has failed, so the dark row of the
    // shadow test can't leak into the next test.
    void cleanup() { setDark(false); }

    void translucentWithShadowMargin()
    {
        // The offscreen platform composes like any desktop with a compositor.
        QVERIFY(ui::translucentWindows());
        ui::AppMenu menu;
        QCOMPARE(menu.shadowMargin(), 14);
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(menu.font().pixelSize(), 13);
        QVERIFY(menu.styleSheet().contains(Theme::get()->surface.name(QColor::HexArgb)));
    }

    void minimumWidthFollowsTrailingTexts()
    {
        ui::AppMenu menu;
        QAction *plain = menu.addItem(QStringLiteral("menu-settings"), QStringLiteral("Settings"));
        menu.updateMinimumWidth();
        // Without any trailing text the menu sets no minimum and keeps its natural width.
        QCOMPARE(menu.minimumWidth(), 0);

        QAction *about = menu.addItem(QStringLiteral("menu-info"), QStringLiteral("About Dustvane"));
        menu.setTrailingText(about, QStringLiteral("1.0.0"));
        QCOMPARE(ui::AppMenu::trailingText(about), QStringLiteral("1.0.0"));
        QVERIFY(ui::AppMenu::trailingText(plain).isEmpty());
        // Trailing text is measured at 12 px, while the label uses the menu's own 13 px font.
        const int version = advance(menu.font(), 12, QStringLiteral("1.0.0"));
        const int plainWidth = advance(menu.font(), 0, about->text()) + version + 84 + 42;
        // No updateMinimumWidth() call comes before this check, so setTrailingText() has to
        // refresh the minimum itself.
        QCOMPARE(menu.minimumWidth(), plainWidth);

        // An item with a sub-menu leaves room for its chevron.
        auto *help = new ui::AppMenu(QStringLiteral("Help"), &menu);
        menu.addMenu(help);
        menu.setTrailingText(help->menuAction(), QStringLiteral("1.0.0"));
        const int withChevron = advance(menu.font(), 0, QStringLiteral("Help")) + version + 16 + 84 + 42;
        // The widest row decides. If the About row needs 260 and the Help row 210, the minimum is
        // 260, so the chevron's extra 16 px show only when Help is the wider row.
        QCOMPARE(menu.minimumWidth(), std::max(plainWidth, withChevron));

        // An empty text takes the row out of the calculation. Once both are cleared, the minimum
        // must fall back to 0 and not keep the old width.
        menu.setTrailingText(about, QString());
        menu.setTrailingText(help->menuAction(), QString());
        QCOMPARE(menu.minimumWidth(), 0);
    }

    void itemIconDefaultsToSecondTextColour()
    {
        const QImage mine = ui::AppMenu::itemIcon(QStringLiteral("menu-power")).pixmap(18).toImage();
        const QImage text2 =
            ui::AppMenu::itemIcon(QStringLiteral("menu-power"), Theme::get()->text2).pixmap(18).toImage();
        const QImage accent =
            ui::AppMenu::itemIcon(QStringLiteral("menu-power"), Theme::get()->accent).pixmap(18).toImage();
        QCOMPARE(mine.size(), QSize(18, 18));
        QCOMPARE(mine, text2);
        // Guards the comparison above: if the colour argument were ignored, all three images would
        // be equal and that comparison would still pass.
        QVERIFY(mine != accent);
    }

    // Shortcuts are drawn by the menu, dimmed like trailing texts, in the room the base class keeps for them.
    void shortcutsAreTrailingTexts()
    {
        // initStyleOption() is protected in QMenu, so a local subclass exposes the text that the
        // style would receive.
        struct Menu : ui::AppMenu
        {
            QString styleText(const QAction *action) const
            {
                QStyleOptionMenuItem option;
                initStyleOption(&option, action);
                return option.text;
            }
        } menu;
        QAction *plain = menu.addItem(QStringLiteral("menu-settings"), QStringLiteral("Settings"));
        QAction *keyed = menu.addAction(QStringLiteral("Cleanup"));
        menu.resize(menu.sizeHint());
        const int withoutShortcut = menu.sizeHint().width();
        keyed->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
        // QMenu normally appends a tab and the shortcut to this text. The bare label shows that
        // the style won't draw the shortcut a second time.
        QCOMPARE(menu.styleText(keyed), QStringLiteral("Cleanup"));
        QCOMPARE(menu.styleText(plain), QStringLiteral("Settings"));
        QVERIFY(menu.sizeHint().width() > withoutShortcut);

        // The shortcut shows at the item's right end, in the faint text colour.
        menu.resize(menu.sizeHint());
        const QImage image = render(&menu);
        const QRect item = menu.actionGeometry(keyed);
        // The strip where the shortcut is expected. With item.right() at 200 and a text 40 px wide
        // it starts at 146 and ends at 185, 14 px before the edge plus the inclusive right().
        const QRect end(item.right() - 14 - advance(menu.font(), 12, QStringLiteral("Ctrl+2")), item.top(),
                        advance(menu.font(), 12, QStringLiteral("Ctrl+2")), item.height());
        // Each pixel that differs from the surface adds one, antialiased edges included. Building
        // a QColor from an RGB value drops the alpha, so only the colour counts.
        int inked = 0;
        for (int x = end.left(); x <= end.right(); ++x) {
            for (int y = end.top(); y <= end.bottom(); ++y)
                inked += QColor(image.pixel(x, y)) != Theme::get()->surface;
        }
        QVERIFY(inked > 20);
    }

    void platformShadowEffectIsDropped()
    {
        ui::AppMenu menu;
        // The widget owns the effect once it is set. The QPointer turns null on deletion, which
        // tells a deleted effect from one that was merely detached.
        QPointer<QGraphicsDropShadowEffect> effect = new QGraphicsDropShadowEffect;
        menu.setGraphicsEffect(effect);
        QEvent polish(QEvent::Polish);
        QCoreApplication::sendEvent(&menu, &polish);
        QVERIFY(!menu.graphicsEffect());
        QVERIFY(effect.isNull());
    }

    // The margin holds only the soft shadow: clear at the outside, faint near the card, never a dark frame.
    void shadowStaysFaint_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void shadowStaysFaint()
    {
        QFETCH(bool, dark);
        // Set before the menu is built, so that the menu starts out in the palette under test.
        setDark(dark);
        ui::AppMenu menu;
        menu.addItem(QStringLiteral("menu-settings"), QStringLiteral("Settings"));
        menu.addSeparator();
        menu.addItem(QStringLiteral("menu-power"), QStringLiteral("Quit Dustvane"));
        menu.resize(menu.sizeHint());
        const QImage image = render(&menu);
        const int m = menu.shadowMargin();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, 0)), 0);
        int darkest = 0;
        // Walks up from the bottom edge in the middle column. With a margin of 14 it reads 13 rows
        // and leaves out the one next to the card.
        for (int y = 0; y < m - 1; ++y)
            darkest = std::max(darkest, qAlpha(image.pixel(image.width() / 2, image.height() - 1 - y)));
        QVERIFY(darkest > 0);
        // Twelve layers of at most 10 (dark) or 4 (light) alpha each.
        QVERIFY2(darkest <= (dark ? 60 : 25), qPrintable(QString::number(darkest)));
        // Inside the card the surface colour is opaque.
        QCOMPARE(QColor(image.pixel(image.width() / 2, m + 3)), Theme::get()->surface);
    }

    void subMenuOverlapsParentMargin()
    {
        ui::AppMenu menu;
        menu.addItem(QStringLiteral("menu-settings"), QStringLiteral("Settings"));
        auto *help = new ui::AppMenu(QStringLiteral("Help"), &menu);
        help->addAction(QStringLiteral("Guide"));
        menu.addMenu(help);
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Asks for the spot right at the parent's edge, so the parent must be exposed first for
        // its position and width to be final. With the parent at x 100 and 200 wide, the request
        // is 300 and the sub-menu lands at 286, while y stays as asked.
        help->popup(QPoint(menu.x() + menu.width(), 120));
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->x(), menu.x() + menu.width() - 14);
        QCOMPARE(help->y(), 120);
        help->hide();
        menu.hide();
    }
};

DV_TEST_MAIN(TestAppMenu)
#include "tst_appmenu.moc"
