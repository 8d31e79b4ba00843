// The kit's pop-ups (the application menu, the Select list, the tooltip bubble) on a real X server (a private Xvfb):
// without a compositing manager their windows are opaque and have no shadow margin, so no black frame shows around
// them; once a compositor owns the screen, they are translucent again with their soft shadows.

#include "ui/xsession.h"

#include "core/settings.h"
#include "ui/appmenu.h"
#include "ui/select.h"
#include "ui/theme.h"
#include "ui/tiplabel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLibrary>
#include <QScreen>
#include <QToolTip>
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

// What the X server shows of the top-level window `w`.
QImage shownOnScreen(QWidget *w)
{
    return w->screen()->grabWindow(w->winId()).toImage();
}

// The first pixel in the rows `rows` of `shown` that lies closer to black than to `surface` (the palette is the dark
// one, whose surfaces lie close to black), as text; empty when there is none.
QString blackPixel(const QImage &shown, const QList<int> &rows, const QColor &surface)
{
    const QColor black(Qt::black);
    for (int y : rows) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (distance(pixel, surface) >= distance(pixel, black))
                return QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y);
        }
    }
    return QString();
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
        // What the X server shows: the menu's own border at its edge and its surface inside, no black frame; nor
        // in the margin a translucent menu would have.
        const QImage shown = shownOnScreen(&menu);
        QVERIFY(!shown.isNull());
        const QColor surface = Theme::get()->surface;
        const QString black = blackPixel(shown, {0, 6, shown.height() - 7, shown.height() - 1}, surface);
        QVERIFY2(black.isEmpty(), qPrintable(black));
        QVERIFY(distance(shown.pixelColor(8, shown.height() / 2), surface) <= 2);
        menu.hide();
    }

    // The Select's list: its card fills the whole window, where the card of a translucent list would sit.
    void selectOpaqueWithoutCompositor()
    {
        QVERIFY(!ui::translucentWindows());
        QWidget host;
        host.setGeometry(100, 100, 500, 400);
        auto *select = new ui::Select(&host);
        select->addItems({QStringLiteral("Weekly"), QStringLiteral("Monthly"), QStringLiteral("Off")});
        select->setGeometry(150, 100, 200, 34);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        select->showPopup();
        QWidget *popup = select->popup();
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QVERIFY(!popup->testAttribute(Qt::WA_TranslucentBackground));
        const bool mac = Theme::get()->macLook;
        QCOMPARE(popup->x(), select->mapToGlobal(QPoint(0, 0)).x() - (mac ? 20 : 0));
        QTRY_COMPARE(popup->windowOpacity(), 1.0);
        QTest::qWait(100);
        const QImage shown = shownOnScreen(popup);
        const QColor fill = mac ? Theme::get()->surface : Theme::get()->surface2;
        const QString black = blackPixel(shown, {0, 1, shown.height() - 2, shown.height() - 1}, fill);
        QVERIFY2(black.isEmpty(), qPrintable(black));
        select->hidePopup();
    }

    // The tooltip: a plain rectangle with the border, no shadow margin, still just under the pointer.
    void tooltipOpaqueWithoutCompositor()
    {
        const QPoint cursor(300, 300);
        QCursor::setPos(cursor);
        QToolTip::showText(cursor, QStringLiteral("Moves the selected files to the Trash"));
        QLabel *tip = nullptr;
        QTRY_VERIFY((tip = tipLabel()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        QVERIFY(!tip->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(tip->contentsMargins(), QMargins(10, 5, 10, 5)); // the padding alone
        QTRY_COMPARE(tip->pos().y(), cursor.y() + 22);
        QTest::qWait(100);
        const QImage shown = shownOnScreen(tip);
        const QString black = blackPixel(shown, {0, 1, shown.height() - 2, shown.height() - 1}, Theme::get()->surface);
        QVERIFY2(black.isEmpty(), qPrintable(black));
        QToolTip::hideText();
        QTRY_VERIFY(tipLabel() == nullptr);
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

        ui::Select select;
        select.addItems({QStringLiteral("Weekly"), QStringLiteral("Monthly")});
        select.showPopup();
        QVERIFY(select.popup());
        QVERIFY(select.popup()->testAttribute(Qt::WA_TranslucentBackground));
        select.hidePopup();

        QToolTip::showText(QPoint(300, 300), QStringLiteral("Free space"));
        QLabel *tip = nullptr;
        QTRY_VERIFY((tip = tipLabel()) != nullptr);
        QVERIFY(tip->testAttribute(Qt::WA_TranslucentBackground));
        QToolTip::hideText();
    }
};

DV_X11_TEST_MAIN(MenuShadowTest, false)
#include "tst_menushadow.moc"
