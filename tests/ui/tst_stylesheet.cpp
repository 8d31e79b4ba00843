/*
 * Applies the application style sheet in both palettes and checks the text of the sheet as well as
 * what widgets look like under it. Some tests read the sheet as a string or collect the warnings
 * Qt gives while parsing it; others show real controls, grab them into images and count or compare
 * pixels. Tests with a "dark" column call setPalette(), which goes through the settings, and then
 * read the expected colours from the theme. The tooltip tests at the end check where the theme's
 * handling puts Qt's own tip label. Theme, sheet and the list of warnings are shared by the whole
 * process.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/theme.h"
#include "ui/tiplabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform reports window features it lacks; those say nothing about the sheet.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("This plugin does not support")))
        g_warnings.append(message);
}

// Goes through the settings as a user's choice would, so it also tests that the theme follows; the
// callers read the new palette from Theme straight afterwards, without waiting.
void setPalette(bool dark)
{
    AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
}

// How many opaque pixels of the widget, as painted, have about the colour `c`. The callers draw text without
// antialiasing, so its pixels have exactly the text colour; translucent lines of the same hue do not count.
int pixelsOf(QWidget *w, const QColor &c)
{
    // grab() paints the widget anew into a pixmap, so a change of state made just before is
    // already in the image and no wait for a paint event is needed.
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The whole condition counts as 0 or 1. Each channel may be off by 6, so a red of 100
            // matches 94 to 106.
            n += p.alpha() == 255 && std::abs(p.red() - c.red()) <= 6 && std::abs(p.green() - c.green()) <= 6
                && std::abs(p.blue() - c.blue()) <= 6;
        }
    }
    return n;
}

} // namespace

// The look is read once per process: this test runs twice, without "DUSTVANE_LOOK" and with it set to "win". Each
// run checks both palettes, so the four combinations are covered.
class TestStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
    }

    void sheetIsComplete_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    void sheetIsComplete()
    {
        QFETCH(bool, dark);
        setPalette(dark);
        QCOMPARE(Theme::get()->dark, dark);
        const QString sheet = Theme::get()->styleSheet();
        // An '@' anywhere in the finished sheet counts as a part that was not filled in. On
        // failure the message quotes 40 characters from the first one on, enough to find the spot.
        QVERIFY2(!sheet.contains(QLatin1Char('@')), qPrintable(sheet.mid(sheet.indexOf(QLatin1Char('@')), 40)));
        // The switch must have reached the application too, not just the string the theme would
        // hand out.
        QCOMPARE(qApp->styleSheet(), sheet);

        // Every glyph the sheet names is embedded and draws.
        const QRegularExpression glyph(QStringLiteral(R"(:/ui/[A-Za-z0-9_.-]+)"));
        QStringList named;
        for (const auto &match : glyph.globalMatch(sheet))
            named.append(match.captured());
        named.removeDuplicates();
        // Duplicates are gone by now, so this counts different files. Four of them are checked by
        // name below (three boxes and an arrow); a new glyph in the sheet needs a new number here.
        QCOMPARE(named.size(), 6);
        for (const QString &path : named) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
            // A file can exist and still not be an SVG that parses, in which case the control
            // would show an empty indicator.
            QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
        }
        const QString box = dark ? QStringLiteral("box-dark") : QStringLiteral("box-light");
        for (const QString &suffix : {QString(), QStringLiteral("-hover"), QStringLiteral("-off")})
            QVERIFY(named.contains(QStringLiteral(":/ui/%1%2.svg").arg(box, suffix)));
        QVERIFY(named.contains(dark ? QStringLiteral(":/ui/arrow-dark.svg") : QStringLiteral(":/ui/arrow-light.svg")));
        // One colour that differs between the palettes, written out as numbers: it shows that the
        // sheet was filled from the right palette without asking the theme itself.
        QVERIFY(sheet.contains(dark ? QStringLiteral("rgba(34,211,238,255)") : QStringLiteral("rgba(79,70,229,255)")));
    }

    // Qt parses the sheet only when it styles a widget: polish one of every styled kind and fail on any warning.
    void sheetParsesWithoutWarnings_data()
    {
        sheetIsComplete_data();
    }

    void sheetParsesWithoutWarnings()
    {
        QFETCH(bool, dark);
        // The list is emptied for each data row, and the handler is in place before the palette
        // changes, so warnings given while the new sheet is being applied are caught as well.
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        setPalette(dark);
        {
            // The extra scope destroys the window and all its children before the old handler
            // comes back, so messages from the teardown are still collected.
            QWidget window;
            auto *layout = new QVBoxLayout(&window);
            for (const char *role : {"h1", "h2", "h3", "strong", "sub", "caption", "micro", "grp", "mono", "num",
                                     "value", "big", "ok", "warn"}) {
                auto *label = new QLabel(QString::fromLatin1(role));
                // Set before the widget is shown: the sheet's property selectors are evaluated
                // when a widget is polished, and a later change would need a new polish to take
                // effect.
                label->setProperty("role", QString::fromLatin1(role));
                layout->addWidget(label);
            }
            // The empty kind is the ordinary button, which disabledTextColours_data() labels
            // "secondary".
            for (const char *kind : {"", "ghost", "link", "primary", "danger"}) {
                auto *button = new QPushButton(QStringLiteral("Button"));
                button->setProperty("kind", QString::fromLatin1(kind));
                layout->addWidget(button);
            }
            auto *check = new QCheckBox(QStringLiteral("Check"));
            // The partly checked state has an indicator of its own; together with the unchecked
            // box below, two states are styled.
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
            layout->addWidget(check);
            layout->addWidget(new QCheckBox(QStringLiteral("Unchecked")));
            auto *combo = new QComboBox;
            combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            layout->addWidget(combo);
            layout->addWidget(new QLineEdit(QStringLiteral("Text")));
            auto *scroll = new QScrollArea;
            scroll->setWidget(new QLabel(QStringLiteral("Inside")));
            layout->addWidget(scroll);
            auto *table = new QTableView;
            // setModel() does not take ownership, so the table is made the model's parent.
            auto *model = new QStandardItemModel(3, 2, table);
            model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
            table->setModel(model);
            table->setSortingEnabled(true);
            layout->addWidget(table);
            auto *menu = new QMenu(&window);
            menu->addAction(QStringLiteral("Open"));
            window.show();
            // popup() returns at once, whereas exec() would block the test in the menu's own event
            // loop.
            menu->popup(QPoint(10, 10));
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Grabbing forces the parts to be styled and painted now, including a scroll bar that
            // need not be visible in the window.
            window.grab();
            menu->grab();
            table->horizontalScrollBar()->grab();
            menu->hide();
        }
        qInstallMessageHandler(previous);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }

    // Disabled buttons of every sheet-drawn kind, disabled check boxes and the disabled items of a plain menu (the
    // tray's status line) write in the faint text colour; enabled ones keep their kind's colour.
    void disabledTextColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("kind");
        // Ten rows, two palettes by five kinds. An empty kind would leave a gap in the row's name,
        // so it is shown as "secondary", while the data keeps the empty string.
        for (bool dark : {false, true}) {
            for (const char *kind : {"", "ghost", "link", "checkbox", "menu item"}) {
                QTest::addRow("%s %s", dark ? "dark" : "light", *kind ? kind : "secondary")
                    << dark << QString::fromLatin1(kind);
            }
        }
    }

    void disabledTextColours()
    {
        QFETCH(bool, dark);
        QFETCH(QString, kind);
        setPalette(dark);
        const Theme *t = Theme::get();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QWidget *control = nullptr;
        // The colour the text must have while enabled; ghost and link buttons replace it below,
        // the other kinds keep it.
        QColor enabledInk = t->text;
        if (kind == QLatin1String("menu item")) {
            // A menu is a window of its own and cannot go into the layout, so this kind has its
            // own path and returns early. The item is disabled while the menu is open, which also
            // shows that the open menu repaints.
            QMenu menu;
            QAction *item = menu.addAction(QStringLiteral("Hidden files"));
            QFont crisp = menu.font();
            crisp.setStyleStrategy(QFont::NoAntialias);
            menu.setFont(crisp);
            menu.popup(QPoint(10, 10));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            // More than 30 pixels stand for written text and not for a stray match. The faint
            // colour must be absent before and the normal one after, so the colours have to change
            // places and not merely mix.
            QVERIFY(pixelsOf(&menu, enabledInk) > 30);
            QCOMPARE(pixelsOf(&menu, t->text3), 0);
            item->setEnabled(false);
            QVERIFY(pixelsOf(&menu, t->text3) > 30);
            QCOMPARE(pixelsOf(&menu, enabledInk), 0);
            return;
        }
        if (kind == QLatin1String("checkbox")) {
            control = new QCheckBox(QStringLiteral("Hidden files"));
        } else {
            control = new QPushButton(QStringLiteral("Hidden files"));
            control->setProperty("kind", kind);
            if (kind == QLatin1String("ghost"))
                enabledInk = t->text2;
            else if (kind == QLatin1String("link"))
                enabledInk = t->accent;
        }
        QFont crisp = control->font();
        crisp.setStyleStrategy(QFont::NoAntialias);
        control->setFont(crisp);
        layout->addWidget(control);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(pixelsOf(control, enabledInk) > 30);
        QCOMPARE(pixelsOf(control, t->text3), 0);
        control->setEnabled(false);
        QVERIFY(pixelsOf(control, t->text3) > 30);
        QCOMPARE(pixelsOf(control, enabledInk), 0);
    }

    // At a device pixel ratio of 2 a rounded border is one even line: no darker dots where the corner arcs meet the
    // straight edges (translucent segments that overlap there would add up).
    void evenBordersAtRatio2_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("enabled");
        for (bool dark : {false, true}) {
            QTest::addRow("%s enabled", dark ? "dark" : "light") << dark << true;
            QTest::addRow("%s disabled", dark ? "dark" : "light") << dark << false;
        }
    }

    void evenBordersAtRatio2()
    {
        QFETCH(bool, dark);
        QFETCH(bool, enabled);
        setPalette(dark);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Secondary"));
        button->setEnabled(enabled);
        layout->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Twice the logical size with a ratio of 2: a button of 100 by 30 is drawn on 200 by 60
        // pixels, whatever the ratio of the screen.
        QPixmap pixmap(button->size() * 2);
        pixmap.setDevicePixelRatio(2);
        pixmap.fill(Theme::get()->bg);
        // Without the DrawWindowBackground flag the window background is not painted, so the
        // pixels around the rounded corners keep the filled colour that ink() measures against.
        button->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage image = pixmap.toImage();
        // How far a pixel is from the backdrop: the border's ink.
        const QColor bg = Theme::get()->bg;
        const auto ink = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) + std::abs(c.blue() - bg.blue());
        };
        // The middle column lies on the straight part of the edge, away from the corner arcs, and
        // gives the reference.
        const int mid = image.width() / 2;
        // The two outer pixel rows at the top and at the bottom, which is one logical pixel on
        // either side at this ratio.
        for (int y : {0, 1, image.height() - 2, image.height() - 1}) {
            const int edge = ink(mid, y);
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(ink(x, y) <= edge + 3, qPrintable(QStringLiteral("(%1, %2): %3 against %4 mid-edge")
                                                               .arg(x).arg(y).arg(ink(x, y)).arg(edge)));
        }
    }

    void lookSizes()
    {
        const bool mac = Theme::get()->macLook;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *h1 = new QLabel(QStringLiteral("Title"));
        h1->setProperty("role", QStringLiteral("h1"));
        auto *caption = new QLabel(QStringLiteral("Caption"));
        caption->setProperty("role", QStringLiteral("caption"));
        auto *value = new QLabel(QStringLiteral("1.2 GB"));
        value->setProperty("role", QStringLiteral("value"));
        auto *plain = new QPushButton(QStringLiteral("Plain"));
        auto *large = new QPushButton(QStringLiteral("Large"));
        QVERIFY(!large->setProperty("size", QStringLiteral("lg"))); // QWidget::size, not a dynamic property
        // This property selects the large size, which is 8 px taller than the plain button in both
        // looks (38 against 30, 42 against 34).
        large->setProperty("buttonSize", QStringLiteral("lg"));
        auto *field = new QLineEdit;
        for (QWidget *w : QList<QWidget *>{h1, caption, value, plain, large, field})
            layout->addWidget(w);
        window.show();
        // Fonts from the sheet arrive with polishing and heights with the layout, so neither can
        // be compared before the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(h1->font().pixelSize(), mac ? 24 : 26);
        QCOMPARE(h1->font().weight(), QFont::DemiBold);
        QCOMPARE(caption->font().pixelSize(), 12);
        QCOMPARE(value->font().pixelSize(), 20);
        // Just the family is compared, so the size and weight passed to mono() play no part.
        QCOMPARE(value->font().family(), Theme::get()->mono(11, 400).family());
        QCOMPARE(plain->height(), mac ? 30 : 34);
        QCOMPARE(large->height(), mac ? 38 : 42);
        QCOMPARE(large->font().pixelSize(), 14);
        QCOMPARE(field->height(), mac ? 28 : 32);
    }

    // Below the pointer the bubble's top sits 22 px under the cursor (label 14 px, plus the 8 px shadow margin), and
    // the label's own move into place is not corrected again.
    void tooltipBelowPointer()
    {
        const QPoint cursor(300, 200);
        QCursor::setPos(cursor);
        QToolTip::showText(cursor, QStringLiteral("Moves the selected files to the Trash"));
        QLabel *tip = nullptr;
        // The assignment is inside the condition, so the label is looked up again on every try and
        // the last result stays in `tip`.
        QTRY_VERIFY((tip = tipLabel()) != nullptr);
        QCOMPARE(tip->margin(), 0);
        QVERIFY(tip->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(tip->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(tip->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        // The label first appears where Qt puts it and is moved afterwards, so this comparison
        // waits. With the pointer at y 200 the label ends at 214, and the bubble inside it starts
        // at 222.
        QTRY_COMPARE(tip->pos().y(), cursor.y() + 14);
        // The property holds the position the label was moved to. If that move were itself taken
        // for a new placement and shifted again, the two would differ.
        QCOMPARE(tip->property("dvPlaced").toPoint(), tip->pos());
        QVERIFY(tip->pos().x() < cursor.x());
        QImage shot = tip->grab().toImage();
        QVERIFY(!shot.isNull());
        QToolTip::hideText();
        // Waits until the label is gone; otherwise the next test could pick up this one and
        // compare its position.
        QTRY_VERIFY(tipLabel() == nullptr);
    }

    // Without room below the pointer Qt puts the tip above it; then only the 8 px shift to the left applies.
    void tooltipAbovePointer()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Four pixels above the lower edge there is no room for a tip below. The horizontal middle
        // keeps the side edges from pushing the tip as well.
        const QPoint cursor(screen.center().x(), screen.bottom() - 4);
        QCursor::setPos(cursor);
        QToolTip::showText(cursor, QStringLiteral("Free space"));
        QLabel *tip = nullptr;
        QTRY_VERIFY((tip = tipLabel()) != nullptr);
        QTRY_COMPARE(tip->property("dvPlaced").toPoint(), tip->pos());
        // The whole label must end above the pointer, so the downward shift of the other case has
        // not been applied here.
        QVERIFY(tip->geometry().bottom() < cursor.y());
        QToolTip::hideText();
        QTRY_VERIFY(tipLabel() == nullptr);
    }
};

DV_TEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
