// The application menu on a real X server (a private Xvfb): without a compositing manager its window is opaque and
// has no shadow margin, so no black frame shows around it; once a compositor owns the screen, the menu is
// translucent again with its soft shadow.

#include "ui/xsession.h"

#include "core/settings.h"
#include "ui/appmenu.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Makes `window` the owner of the screen's compositing-manager selection, as a compositor does when it starts.
bool claimCompositorSelection(QWidget *window)
{
    using InternAtom = xcb_intern_atom_cookie_t (*)(xcb_connection_t *, uint8_t, uint16_t, const char *);
    using InternAtomReply = xcb_intern_atom_reply_t *(*)(xcb_connection_t *, xcb_intern_atom_cookie_t,
                                                         xcb_generic_error_t **);
    using SetOwner = xcb_void_cookie_t (*)(xcb_connection_t *, xcb_window_t, xcb_atom_t, xcb_timestamp_t);
    using Flush = int (*)(xcb_connection_t *);
    const QString lib = QStringLiteral("xcb");
    const auto internAtom = reinterpret_cast<InternAtom>(QLibrary::resolve(lib, 1, "xcb_intern_atom"));
    const auto internAtomReply = reinterpret_cast<InternAtomReply>(QLibrary::resolve(lib, 1, "xcb_intern_atom_reply"));
    const auto setOwner = reinterpret_cast<SetOwner>(QLibrary::resolve(lib, 1, "xcb_set_selection_owner"));
    const auto flush = reinterpret_cast<Flush>(QLibrary::resolve(lib, 1, "xcb_flush"));
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !internAtom || !internAtomReply || !setOwner || !flush)
        return false;
    xcb_connection_t *connection = x11->connection();
    const QByteArray name = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom =
        internAtomReply(connection, internAtom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    setOwner(connection, xcb_window_t(window->winId()), atom->atom, XCB_CURRENT_TIME);
    flush(connection);
    std::free(atom);
    return true;
}

// The largest difference of one colour channel.
int distance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

class MenuShadowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!xsession::error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no X server: ") + xsession::error()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
    }

    void opaqueWithoutCompositor()
    {
        QVERIFY(!ui::translucentWindows());
        ui::AppMenu menu;
        QCOMPARE(menu.shadowMargin(), 0);
        QVERIFY(!menu.testAttribute(Qt::WA_TranslucentBackground));
        menu.addItem(QStringLiteral("menu-settings"), QStringLiteral("Settings"));
        menu.addItem(QStringLiteral("menu-power"), QStringLiteral("Quit Dustvane"));
        menu.popup(QPoint(200, 200));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::qWait(100);
        // What the X server shows: the menu's own border at its edge and its surface inside, no black frame.
        const QImage shown = menu.screen()->grabWindow(menu.winId()).toImage();
        QVERIFY(!shown.isNull());
        // The palette is the dark one, whose surface lies close to black: every pixel of the outer frame and the
        // margin a translucent menu would have lies closer to the surface than to black.
        const QColor surface = Theme::get()->surface;
        const QColor black(Qt::black);
        for (int x = 0; x < shown.width(); ++x) {
            for (int y : {0, 6, shown.height() - 7, shown.height() - 1}) {
                const QColor pixel = shown.pixelColor(x, y);
                QVERIFY2(distance(pixel, surface) < distance(pixel, black), qPrintable(pixel.name()));
            }
        }
        QVERIFY(distance(shown.pixelColor(8, shown.height() / 2), surface) <= 2);
        menu.hide();
    }

    void translucentOnceACompositorRuns()
    {
        QWidget owner;
        owner.winId();
        QVERIFY(claimCompositorSelection(&owner));
        QTRY_VERIFY(ui::translucentWindows());
        ui::AppMenu menu;
        QCOMPARE(menu.shadowMargin(), 14);
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
    }
};

DV_X11_TEST_MAIN(MenuShadowTest, false)
#include "tst_menushadow.moc"
