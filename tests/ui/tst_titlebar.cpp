/*
 * Clicks and hovers over the title bar's buttons and checks what happens to the window that
 * carries it: minimised, maximised, restored, closed or asked for its menu. The slots share one
 * pointer to the window, which init() fills with a new, exposed window before each test and
 * cleanup() empties again, so no window state leaks between tests. Glyphs and hover fills are
 * judged by rendering a button into an image and comparing pixels.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/theme.h"
#include "ui/titlebar.h"

#include <QBoxLayout>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace {

// A frameless window with the title bar along its top, as a win-look window would carry it.
class Window : public QWidget
{
public:
    Window()
    {
        setWindowFlag(Qt::FramelessWindowHint);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        bar = new ui::TitleBar(this);
        column->addWidget(bar);
        column->addStretch();
        resize(640, 400);
    }

    ui::TitleBar *bar;
    // Counts close events, so a test can tell a real close() from a window that was merely hidden.
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

QImage shot(QWidget *w)
{
    // grab() renders the widget itself instead of copying the screen, so other windows on top of
    // it don't affect the image.
    return w->grab().toImage();
}

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> window;

    ui::CaptionButton *button(ui::CaptionButton::Kind kind) { return window->bar->button(kind); }

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
    }

    void init()
    {
        window = std::make_unique<Window>();
        window->show();
        // Mouse events and window state changes need a window that is really on screen, so a test
        // doesn't start before that.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void layout()
    {
        QCOMPARE(window->bar->height(), 40);
        // Running right edge of the next button. QRect::right() is x + width - 1, hence the + 1
        // below: in a bar 640 wide, close covers 594 to 639 and maximise must end where x = 594
        // begins.
        int x = window->bar->width();
        // Close at the right edge, then maximise, minimise and menu towards the left, each 46 x 40.
        for (auto kind : {ui::CaptionButton::Close, ui::CaptionButton::Maximize, ui::CaptionButton::Minimize,
                          ui::CaptionButton::Menu}) {
            ui::CaptionButton *b = button(kind);
            QCOMPARE(b->kind(), kind);
            QCOMPARE(b->size(), QSize(46, 40));
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->geometry().right() + 1, x);
            x = b->x();
        }
        QCOMPARE(button(ui::CaptionButton::Menu)->toolTip(), QStringLiteral("Menu"));
    }

    void minimizes()
    {
        QTest::mouseClick(button(ui::CaptionButton::Minimize), Qt::LeftButton);
        // The window system may apply state changes later, so they are polled for.
        QTRY_VERIFY(window->isMinimized());
    }

    void zoomsAndRestores()
    {
        ui::CaptionButton *zoom = button(ui::CaptionButton::Maximize);
        // Taken before the pointer reaches the button, so it holds the glyph without a hover fill.
        const QImage normalGlyph = shot(zoom);
        QTest::mouseClick(zoom, Qt::LeftButton);
        QTRY_VERIFY(window->isMaximized());
        // The glyph turns into the restore glyph (the pointer has left the button, so no hover fill).
        QTest::mouseMove(window.get(), QPoint(200, 200));
        QTRY_VERIFY(!zoom->isHovered());
        QVERIFY(shot(zoom) != normalGlyph);
        QTest::mouseClick(zoom, Qt::LeftButton);
        QTRY_VERIFY(!window->isMaximized());
        QTest::mouseMove(window.get(), QPoint(200, 200));
        QTRY_COMPARE(shot(zoom), normalGlyph);
    }

    void closes()
    {
        QTest::mouseClick(button(ui::CaptionButton::Close), Qt::LeftButton);
        QCOMPARE(window->closes, 1);
        QVERIFY(!window->isVisible());
    }

    void menuRequestedBelowMenuButton()
    {
        QSignalSpy requested(window->bar, &ui::TitleBar::menuRequested);
        ui::CaptionButton *menu = button(ui::CaptionButton::Menu);
        QTest::mouseClick(menu, Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
        // The menu is requested at the button's bottom left corner, in screen coordinates.
        QCOMPARE(requested.first().at(0).toPoint(), menu->mapToGlobal(QPoint(0, menu->height())));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized() && !window->isMaximized());
    }

    void hoverFillsCloseRed()
    {
        ui::CaptionButton *close = button(ui::CaptionButton::Close);
        QTest::mouseMove(close, QPoint(3, 3));
        QTRY_VERIFY(close->isHovered());
        // Pixel (2, 2) lies in the corner, where the fill shows and not the glyph.
        QCOMPARE(QColor(shot(close).pixel(2, 2)), QColor(0xc4, 0x2b, 0x1c));
        ui::CaptionButton *minimize = button(ui::CaptionButton::Minimize);
        // Sampled before the pointer moves over, as the reference for the hover fill.
        const QRgb plain = shot(minimize).pixel(2, 2);
        QTest::mouseMove(minimize, QPoint(3, 3));
        QTRY_VERIFY(minimize->isHovered());
        QTRY_VERIFY(!close->isHovered());
        QVERIFY(shot(minimize).pixel(2, 2) != plain);
        QVERIFY(QColor(shot(close).pixel(2, 2)) != QColor(0xc4, 0x2b, 0x1c));
    }
};

DV_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
