/*
 * Drives the drop-down select and its popup with real widgets and synthetic input, checking size
 * hints, popup placement, keyboard and mouse choice, and the popup's lifetime. A single host
 * window covering the screen carries the selects, so a test can put a field at a chosen global
 * position. cleanup() runs after each test and data row and removes selects and popups, which
 * keeps one case from leaking into the next. The helpers at the top repeat the popup's geometry (a
 * 14 px shadow margin, rows starting 18 px in), so they must change together with the widget.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/select.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

namespace {

int byLook(int mac, int win)
{
    return Theme::get()->macLook ? mac : win;
}

int rowHeight()
{
    return byLook(26, 34);
}

// Gives 0 for an empty list, which is what the "no items" row of sizeHint() builds on.
int widest(const QFont &font, const QStringList &items)
{
    int w = 0;
    for (const QString &item : items)
        w = std::max(w, QFontMetrics(font).horizontalAdvance(item));
    return w;
}

// Rows start 18 px from the popup's edges, shadow margin included. In the mac look row 1 covers y
// 44 to 69 and its centre is at y 56.
QPoint rowCentre(int row, int popupWidth)
{
    return QRect(18, 18 + row * rowHeight(), popupWidth - 36, rowHeight()).center();
}

// Remembers whether the watched popup was told not to replay the press that closed it.
class CloseProbe : public QObject
{
public:
    bool closed = false;
    bool noReplay = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The attribute is read while the close event is being delivered, since the popup may be
        // gone once the press returns. The cast holds because the filter is installed on a widget.
        if (event->type() == QEvent::Close) {
            closed = true;
            noReplay = static_cast<QWidget *>(watched)->testAttribute(Qt::WA_NoMouseReplay);
        }
        // The event is passed on, so watching does not stop the popup from closing.
        return false;
    }
};

// The order matters: the tests use these as indexes 0 to 2, and popupGeometry() counts on three
// rows.
const QStringList kItems = {QStringLiteral("Weekly"), QStringLiteral("Monthly"), QStringLiteral("Off")};

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestSelect : public QObject
{
    Q_OBJECT

    QWidget *host = nullptr;

    // A select whose top-left corner lies at the global position `pos`, inside a host window that covers the screen.
    ui::Select *makeSelect(const QPoint &pos, int current, int height = 0)
    {
        // The host owns the select and cleanup() deletes it, so callers need not, but
        // deletingTheSelectWhileOpen() may do so earlier. A height of 0 stands for the usual field
        // height of the look. The fixed width of 200 enters into the popup width expected in
        // popupGeometry().
        auto *select = new ui::Select(host);
        select->addItems(kItems);
        select->setCurrentIndex(current);
        select->setFixedSize(200, height ? height : byLook(30, 34));
        select->move(host->mapFromGlobal(pos));
        select->show();
        return select;
    }

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        host = new QWidget;
        host->setGeometry(QGuiApplication::primaryScreen()->geometry());
        host->show();
        // Positions are converted between global and host coordinates later on, so the host must
        // be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    void cleanupTestCase() { delete host; }

    void cleanup()
    {
        // The selects go first, then the other top-level windows are closed, which catches a popup
        // that has outlived its select. The last call carries out pending deleteLater() requests
        // at once, so the next test does not find an old popup among the top-level widgets.
        qDeleteAll(host->findChildren<ui::Select *>());
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != host)
                w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sizeHint_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("macHeight");
        QTest::addColumn<int>("winHeight");
        QTest::newRow("three items") << kItems << 30 << 34;
        QTest::newRow("one long item") << QStringList{QStringLiteral("Follow the system setting")} << 30 << 34;
        QTest::newRow("no items") << QStringList() << 30 << 34;
    }

    void sizeHint()
    {
        QFETCH(QStringList, items);
        QFETCH(int, macHeight);
        QFETCH(int, winHeight);
        ui::Select select;
        select.addItems(items);
        // 46 px are added to the widest item for everything that is not text. With no items the
        // hint is therefore just 46 wide, while the minimum hint stays at 80 whatever the items
        // are.
        QCOMPARE(select.sizeHint(), QSize(widest(select.font(), items) + 46, byLook(macHeight, winHeight)));
        QCOMPARE(select.minimumSizeHint(), QSize(80, byLook(macHeight, winHeight)));
    }

    // Wide East Asian characters are reckoned at one em each, so no CJK font is loaded to size the field; the rest
    // of a text is measured.
    void sizeHintReckonsWideCharacters_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("narrow");
        QTest::addColumn<int>("wide");
        QTest::newRow("Japanese") << QStringLiteral("日本語") << QString() << 3;
        QTest::newRow("Chinese") << QStringLiteral("简体中文") << QString() << 4;
        // The ASCII parentheses stay in the measured part, so three characters count as wide. In
        // the full-width row below, the parentheses are wide themselves and count along with the
        // one ideograph.
        QTest::newRow("Korean in a sentence")
            << QStringLiteral("System default (한국어)") << QStringLiteral("System default ()") << 3;
        QTest::newRow("full-width parentheses") << QStringLiteral("（中）") << QString() << 3;
        QTest::newRow("Latin only") << QStringLiteral("Português (Brasil)") << QStringLiteral("Português (Brasil)")
                                    << 0;
    }

    void sizeHintReckonsWideCharacters()
    {
        QFETCH(QString, item);
        QFETCH(QString, narrow);
        QFETCH(int, wide);
        ui::Select select;
        select.addItem(item);
        const QFont font = select.font();
        // QFontInfo gives the size in pixels even if the font was set in points, where
        // QFont::pixelSize() would return -1. At 13 px, for example, the Japanese row comes to 3 *
        // 13 + 46 = 85.
        QCOMPARE(select.sizeHint().width(),
                 QFontMetrics(font).horizontalAdvance(narrow) + wide * QFontInfo(font).pixelSize() + 46);
    }

    // The current row lies over the field: (466, 332) in the mac look, (486, 314) in the win look.
    void popupGeometry()
    {
        ui::Select *select = makeSelect(QPoint(500, 400), 2);
        // Checks the setup before the subject: if the host did not sit where expected, the popup
        // position below would be wrong for a reason that has nothing to do with the popup.
        QCOMPARE(select->mapToGlobal(QPoint(0, 0)), QPoint(500, 400));
        select->showPopup();
        QWidget *popup = select->popup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        const int m = widest(popup->font(), kItems);
        // The card is as wide as its longest item needs, but not narrower than the field (plus 16
        // in the mac look); 28 is the shadow margin of 14 on both sides. For the position, take
        // the mac look: row 2 starts at 332 + 18 + 2 * 26 = 402 and is 26 high, so its middle,
        // 415, is the middle of the 30 px field at 400.
        const int W = std::max(m + byLook(62, 50), 200 + byLook(16, 0)) + 28;
        const int H = 3 * rowHeight() + 36;
        QCOMPARE(popup->geometry(), QRect(byLook(466, 486), byLook(332, 314), W, H));
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(popup->windowFlags() & Qt::Popup);
    }

    void popupStaysOnScreen_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("current");
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // Each row picks the current item that pushes the popup over the edge: with item 0 the
        // list hangs down below the field, with item 2 it rises above it. In the last row the 200
        // px field itself starts 100 px from the right edge.
        QTest::newRow("near the bottom") << QPoint(300, avail.bottom() - 40) << 0;
        QTest::newRow("near the top") << QPoint(300, avail.top() + 5) << 2;
        QTest::newRow("near the right") << QPoint(avail.right() - 100, 300) << 1;
    }

    void popupStaysOnScreen()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, current);
        ui::Select *select = makeSelect(pos, current);
        select->showPopup();
        QWidget *popup = select->popup();
        QVERIFY(popup);
        const QRect avail = select->screen()->availableGeometry();
        // Takes off the 14 px shadow margin, which leaves the visible card.
        const QRect card = popup->geometry().adjusted(14, 14, -14, -14);
        const QString where = QStringLiteral("popup %1,%2 %3x%4 on %5,%6 %7x%8")
                                  .arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())
                                  .arg(avail.x()).arg(avail.y()).arg(avail.width()).arg(avail.height());
        QVERIFY2(avail.contains(card), qPrintable(where));
        // Only the card is held on the screen: the shadow margin reaches past the edge.
        QVERIFY2(!avail.contains(popup->geometry()), qPrintable(where));
    }

    void noItemsNoPopup()
    {
        ui::Select select(host);
        select.show();
        select.showPopup();
        QVERIFY(!select.popup());
    }

    void keys_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("activations");
        // Down stops at the last item and does not wrap: 0, 1, 2, 2, so space takes index 2.
        QTest::newRow("down past the last, space") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}
                                                   << 2 << 1;
        // Up stays on row 0, and accepting the item that is already current closes the popup
        // without a signal, hence no activations. Escape in the last row likewise drops the moved
        // highlight and leaves the index at 0.
        QTest::newRow("up from the top, return") << 0 << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return} << 0 << 0;
        QTest::newRow("up, enter") << 2 << QList<int>{Qt::Key_Up, Qt::Key_Enter} << 1 << 1;
        QTest::newRow("down, escape") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Escape} << 0 << 0;
    }

    void keys()
    {
        QFETCH(int, current);
        QFETCH(QList<int>, keys);
        QFETCH(int, expected);
        QFETCH(int, activations);
        ui::Select *select = makeSelect(QPoint(300, 250), current);
        QSignalSpy activated(select, &QComboBox::activated);
        QSignalSpy changed(select, &QComboBox::currentIndexChanged);
        select->showPopup();
        QPointer<QWidget> popup = select->popup();
        QVERIFY(popup);
        for (int key : keys)
            QTest::keyClick(popup, Qt::Key(key));
        // The popup may go away only after control returns to the event loop, so its end is waited
        // for. Index and signals are compared after that, when nothing more is due.
        QTRY_VERIFY(!select->popup());
        QCOMPARE(select->currentIndex(), expected);
        QCOMPARE(activated.count(), activations);
        QCOMPARE(changed.count(), activations);
        // Without an activation the spy is empty, and first() on an empty list is not allowed.
        if (activations)
            QCOMPARE(activated.first().first().toInt(), expected);
    }

    void openingReleaseChoosesNothing()
    {
        ui::Select *select = makeSelect(QPoint(300, 250), 0);
        QSignalSpy activated(select, &QComboBox::activated);
        select->showPopup();
        QWidget *popup = select->popup();
        // A release without a press, straight after opening, is what the popup gets when the click
        // that opened it ends over one of its rows. It is aimed at row 1 because choosing the
        // current row 0 would leave no trace in the index.
        QTest::mouseRelease(popup, Qt::LeftButton, {}, rowCentre(1, popup->width()));
        QVERIFY(select->popup());
        QCOMPARE(select->currentIndex(), 0);
        QCOMPARE(activated.count(), 0);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("row"); // −1: on the card beside the rows, −2: on the transparent margin
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("activations");
        QTest::newRow("another item") << 1 << true << 1 << 1;
        QTest::newRow("the current item") << 0 << true << 0 << 0;
        QTest::newRow("the card beside the rows") << -1 << false << 0 << 0;
        QTest::newRow("the shadow margin") << -2 << true << 0 << 0;
    }

    void clicks()
    {
        QFETCH(int, row);
        QFETCH(bool, closes);
        QFETCH(int, expected);
        QFETCH(int, activations);
        ui::Select *select = makeSelect(QPoint(300, 250), 0);
        QSignalSpy activated(select, &QComboBox::activated);
        QSignalSpy changed(select, &QComboBox::currentIndexChanged);
        select->showPopup();
        QWidget *popup = select->popup();
        // The click comes 350 ms after opening, in contrast to the immediate release in
        // openingReleaseChoosesNothing(), and here it has to count.
        QTest::qWait(350);
        // (16, 16) is past the 14 px margin but short of the rows at 18, so it hits the bare card;
        // (5, 5) is still in the margin, where a click counts as one outside the popup.
        const QPoint at = row >= 0 ? rowCentre(row, popup->width()) : row == -1 ? QPoint(16, 16) : QPoint(5, 5);
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
        if (closes)
            QTRY_VERIFY(!select->popup());
        else
            QVERIFY(select->popup() && select->popup()->isVisible());
        QCOMPARE(select->currentIndex(), expected);
        QCOMPARE(activated.count(), activations);
        QCOMPARE(changed.count(), activations);
    }

    // A press on the select's own field while the popup is open closes it, and the platform must not replay that
    // press to the field (which would open the popup again). A press elsewhere is replayed as usual.
    void fieldPressOnlyCloses_data()
    {
        QTest::addColumn<bool>("onField");
        QTest::newRow("on the field") << true;
        QTest::newRow("elsewhere") << false;
    }

    void fieldPressOnlyCloses()
    {
        QFETCH(bool, onField);
        // A tall field: its top part is not under the popup.
        ui::Select *select = makeSelect(QPoint(300, 250), 0, 120);
        select->showPopup();
        QPointer<QWidget> popup = select->popup();
        QVERIFY(popup);
        CloseProbe probe;
        popup->installEventFilter(&probe);
        // The point on the field is 4 px below its top, at y 254. The check after this line
        // confirms that the popup does not cover it, as a press inside the popup would test
        // something else.
        const QPoint global = onField ? select->mapToGlobal(QPoint(20, 4)) : QPoint(40, 40);
        QVERIFY(!popup->geometry().contains(global));
        // An open popup receives the presses made outside it, so the press goes to the popup's
        // window with coordinates beyond its own rectangle.
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, {}, popup->mapFromGlobal(global));
        QVERIFY(probe.closed);
        QCOMPARE(probe.noReplay, onField);
        QTRY_VERIFY(!select->popup());
        // A press replayed to the field would open a new popup a moment later, so the check is
        // repeated after 50 ms.
        QTest::qWait(50);
        QVERIFY(!select->popup());
    }

    void hidePopupCloses()
    {
        ui::Select *select = makeSelect(QPoint(300, 250), 0);
        select->showPopup();
        QPointer<QWidget> popup = select->popup();
        select->hidePopup();
        // The QPointer turns null when the object is destroyed, so this asks for more than a
        // hidden popup: each opening must not leave a widget behind.
        QTRY_VERIFY(popup.isNull());
        QVERIFY(!select->popup());
    }

    void deletingTheSelectWhileOpen()
    {
        ui::Select *select = makeSelect(QPoint(300, 250), 0);
        select->showPopup();
        QPointer<QWidget> popup = select->popup();
        QVERIFY(popup);
        delete select;
        // The popup is not deleted along with the select, so it must cope without it. Painting,
        // moving the highlight and choosing are then tried in turn, since each could reach for the
        // deleted select; the choice must still close and destroy the popup.
        QVERIFY(popup);
        popup->repaint();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Space);
        QTRY_VERIFY(popup.isNull());
    }
};

DV_TEST_MAIN(TestSelect)
#include "tst_select.moc"
