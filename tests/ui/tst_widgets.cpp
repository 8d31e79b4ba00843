/*
 * Checks the ui widgets and helpers by building them in memory and comparing sizes, colours,
 * signals and tooltips with expected values. Slots ending in _data fill a table, and Qt Test then
 * runs the slot of the same name once per row. Expected widths are measured at run time from the
 * theme's or the widget's own font, and heights that differ between looks come in mac/win pairs.
 * The tests share the theme and the settings singleton, so a test that goes dark puts the light
 * palette back at its end.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocument>

namespace {

// Goes through the settings, not the theme, so a call also covers the path by which a changed mode
// reaches widgets that already exist. primaryGlow reads the new colour straight after this
// returns, so that path has to finish without a turn of the event loop.
void setPalette(bool dark)
{
    AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
}

// Expected widths are built from this measurement plus fixed padding, which keeps them valid
// whatever font the machine resolves.
int advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// The expected value for the look this process runs in.
int byLook(int mac, int win)
{
    // Read at call time, so one table row holding both numbers serves either look.
    return Theme::get()->macLook ? mac : win;
}

void flushDeletes()
{
    // deleteLater() waits for control to return to the event loop, which doesn't happen in the
    // middle of a test slot. The null receiver delivers the pending deletions of every object in
    // this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test and its data slot, so the theme is installed
    // before any widget is built or any theme colour is read into a table.
    void initTestCase()
    {
        Theme::get()->install(qApp);
        setPalette(false);
    }

    // extraWidth is what the button adds to its text width. An icon adds 24 in both sizes: 32
    // becomes 56 for a normal button, and 44 becomes 68 for a large one.
    void buttonSizeHint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<int>("macHeight");
        QTest::addColumn<int>("winHeight");
        QTest::newRow("primary with icon") << "primary" << "trash" << false << 56 << 30 << 34;
        QTest::newRow("primary large with icon") << "primary" << "trash" << true << 68 << 38 << 42;
        QTest::newRow("primary") << "primary" << "" << false << 32 << 30 << 34;
        QTest::newRow("danger large") << "danger" << "" << true << 44 << 38 << 42;
        QTest::newRow("danger with icon") << "danger" << "x" << false << 56 << 30 << 34;
    }

    void buttonSizeHint()
    {
        QFETCH(QString, kind);
        QFETCH(QString, icon);
        QFETCH(bool, large);
        QFETCH(int, extraWidth);
        QFETCH(int, macHeight);
        QFETCH(int, winHeight);
        // The constructor takes a char pointer. The named array is declared before the button and
        // so outlives it, which keeps the pointer valid for the button's whole life.
        const QByteArray kindName = kind.toLatin1();
        ui::Button button(QStringLiteral("Clean"), kindName.constData(), icon, large ? "lg" : nullptr);
        QVERIFY(button.isFilled());
        QCOMPARE(button.isLarge(), large);
        // Has to be the font the button draws with, 14 for large and 13 otherwise, or the
        // difference would no longer be the row's padding.
        const int textWidth = advance(Theme::get()->font(large ? 14 : 13, 600), QStringLiteral("Clean"));
        QCOMPARE(button.sizeHint(), QSize(textWidth + extraWidth, byLook(macHeight, winHeight)));
    }

    // Unfilled kinds take the style sheet's shape: the sheet's control heights for the look.
    void sheetButtonHeight_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("macHeight");
        QTest::addColumn<int>("winHeight");
        QTest::newRow("normal") << false << 30 << 34;
        QTest::newRow("large") << true << 38 << 42;
    }

    // A null kind gives an unfilled button. Just the height is compared, as the width is left to
    // the style sheet.
    void sheetButtonHeight()
    {
        QFETCH(bool, large);
        QFETCH(int, macHeight);
        QFETCH(int, winHeight);
        QWidget window;
        auto *button = new ui::Button(QStringLiteral("Review"), nullptr, QString(), large ? "lg" : nullptr, &window);
        // The window owns the button, and showing the window polishes its children, so the style
        // sheet has been applied when the height is read.
        window.show();
        QVERIFY(!button->isFilled());
        QCOMPARE(button->sizeHint().height(), byLook(macHeight, winHeight));
    }

    // Follows one effect object through palette and enabled changes. The pointer is fetched once,
    // so the later checks also prove that the button updates its effect in place instead of
    // replacing it.
    void primaryGlow()
    {
        setPalette(false);
        ui::Button button(QStringLiteral("Clean"), "primary", QStringLiteral("trash"));
        auto *glow = qobject_cast<QGraphicsDropShadowEffect *>(button.graphicsEffect());
        QVERIFY(glow);
        QVERIFY(glow->isEnabled());
        QCOMPARE(glow->color().alpha(), 60);
        QCOMPARE(glow->blurRadius(), 20.0);
        QCOMPARE(glow->offset(), QPointF(0, 5));
        setPalette(true);
        // Same object as before the switch: its alpha must go from 60 to 130 on a live button,
        // with no rebuild.
        QCOMPARE(glow->color().alpha(), 130);
        button.setEnabled(false);
        // Disabling turns the effect off but leaves it attached, so enabling the button again
        // needs no new effect.
        QCOMPARE(button.graphicsEffect(), glow);
        QVERIFY(!glow->isEnabled());
        button.setEnabled(true);
        QVERIFY(glow->isEnabled());
        // The palette is shared by the whole process and would otherwise carry over into the tests
        // that follow.
        setPalette(false);

        ui::Button danger(QStringLiteral("Delete"), "danger");
        // Being filled is not enough for a glow: a danger button is filled too, yet has no effect.
        QVERIFY(!danger.graphicsEffect());
        ui::Button large(QStringLiteral("Clean"), "primary", QString(), "lg");
        auto *largeGlow = qobject_cast<QGraphicsDropShadowEffect *>(large.graphicsEffect());
        QVERIFY(largeGlow);
        QCOMPARE(largeGlow->blurRadius(), 26.0);
        QCOMPARE(largeGlow->offset(), QPointF(0, 7));
    }

    void iconColours_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("colour");
        const Theme *t = Theme::get();
        // Must come before the rows, because the theme colours are copied into the table as it is
        // built. In the dark palette the rows would hold values that the light buttons don't show.
        setPalette(false);
        QTest::newRow("ghost") << "ghost" << t->text2;
        QTest::newRow("link") << "link" << t->accent;
        QTest::newRow("danger") << "danger" << QColor(Qt::white);
        QTest::newRow("secondary") << "" << t->text;
    }

    // Renders the icon and takes the colour of its most opaque pixel. Antialiased edges are partly
    // transparent, and their colour can be rounded, so a solid pixel gives the truest reading.
    void iconColours()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, colour);
        // Set for each row as well, because a failed check leaves its slot at once and could skip
        // another test's return to light.
        setPalette(false);
        const QByteArray kindName = kind.toLatin1();
        ui::Button button(QStringLiteral("Go"), kindName.isEmpty() ? nullptr : kindName.constData(),
                          QStringLiteral("box"));
        const QImage image = button.icon().pixmap(16, 16).toImage();
        // Holds the highest alpha so far, not a brightness. Starting at -1 lets the first pixel
        // count even if it is fully transparent.
        int darkest = -1;
        QColor seen;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > darkest) {
                    darkest = c.alpha();
                    seen = c;
                }
            }
        }
        // Rejects a blank icon, whose best alpha is 0, and an empty image, for which the loops
        // don't run and the value stays -1. Without this the colour check could compare a
        // meaningless pixel.
        QVERIFY(darkest > 200);
        QCOMPARE(seen.rgb() & 0xffffff, colour.rgb() & 0xffffff);
    }

    // What a tooltip from plainToolTip puts on screen is the text itself, whether or not it looks like markup.
    void plainToolTip_data()
    {
        // The rows cover what HTML would alter: tags, an entity that must stay spelled out as
        // &amp;, two spaces in a row and a line break. The comparison row has angle brackets that
        // aren't tags.
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Movie.mov");
        QTest::newRow("empty") << QString();
        QTest::newRow("tags") << QStringLiteral("<u>Q3</u> <b>final</b>.pdf");
        QTest::newRow("entity and lines") << QStringLiteral("<i>a</i> &amp;  b\nsecond line");
        QTest::newRow("comparison") << QStringLiteral("a < b > c");
    }

    void plainToolTip()
    {
        QFETCH(QString, text);
        const QString tip = ui::plainToolTip(text);
        // QToolTip uses this same test to choose between plain and rich display. A tip it takes as
        // plain is shown as it stands, so it must equal the text with no escapes in it.
        if (!Qt::mightBeRichText(tip)) {
            QCOMPARE(tip, text);
            return;
        }
        // A tip taken as rich text is rendered as HTML and read back. Tags left unescaped would
        // vanish here, and collapsed spaces or lines would show up as a difference.
        QTextDocument doc;
        doc.setHtml(tip);
        QCOMPARE(doc.toPlainText(), text);
    }

    void elidedLabel()
    {
        const QString name = QStringLiteral("<b>Report</b> of a very long file name.pdf");
        ui::ElidedLabel label(name, "sub");
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // The label may shrink until little more than the ellipsis fits, so a long name doesn't
        // force its column wide.
        QCOMPARE(label.minimumSizeHint().width(), advance(label.font(), QStringLiteral("…")) + 8);
        QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // The name looks like markup: the tooltip shows it literally.
        QVERIFY(!label.toolTip().contains(QLatin1String("<b>")));
        QVERIFY(label.toolTip().contains(name.toHtmlEscaped()));
        label.setText(QStringLiteral("other"));
        // Changing the text leaves the tooltip from the constructor in place: it still holds the
        // full first name, not "other".
        QVERIFY(label.toolTip().contains(name.toHtmlEscaped()));

        ui::ElidedLabel plain(QStringLiteral("Movie.mov"));
        QCOMPARE(plain.toolTip(), QStringLiteral("Movie.mov"));
    }

    // With a line limit the label wraps between words (or inside a word too long for a line) onto at most that many
    // lines, as its height for a width says; without one it stays a single line.
    void elidedLabelLines_data()
    {
        // In the third row the second word has 22 letters against a width of about 12, so it can't
        // fit on a line by itself. The last row's text needs more than two lines and is held at
        // the limit.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInChars"); // the width, in widths of "n"
        QTest::addColumn<int>("lines");
        QTest::newRow("fits") << "Trash" << 20 << 1;
        QTest::newRow("two words, two lines") << "Protokolle & Absturzberichte" << 16 << 2;
        QTest::newRow("a word longer than a line") << "Alte Installationsprogramme" << 12 << 2;
        QTest::newRow("more than two lines' worth is cut on the second")
            << "one two three four five six seven eight nine ten" << 10 << 2;
    }

    void elidedLabelLines()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInChars);
        QFETCH(int, lines);
        ui::ElidedLabel single(text);
        QVERIFY(!single.hasHeightForWidth());
        ui::ElidedLabel label(text);
        label.setLineLimit(2);
        QVERIFY(label.hasHeightForWidth());
        QVERIFY(label.sizePolicy().hasHeightForWidth());
        // Measuring in widths of "n" keeps the line breaks roughly where the rows expect them,
        // whatever the font size.
        const int width = label.fontMetrics().horizontalAdvance(QLatin1Char('n')) * widthInChars;
        // The height is a whole number of line spacings with no padding, so the comparison also
        // gives the line count.
        QCOMPARE(label.heightForWidth(width), lines * label.fontMetrics().lineSpacing());
    }

    // label leaves the format on AutoText, so markup is interpreted, while plainLabel shows the
    // same string literally. Text that comes from outside, such as a file name, belongs in the
    // latter.
    void labelsAndRoles()
    {
        QWidget window;
        QLabel *l = ui::label(QStringLiteral("<b>x</b>"), "h2", &window);
        QCOMPARE(l->parent(), &window);
        QCOMPARE(l->property("role").toString(), QStringLiteral("h2"));
        QCOMPARE(l->textFormat(), Qt::AutoText);
        QCOMPARE(ui::plainLabel(QStringLiteral("<b>x</b>"), "sub", &window)->textFormat(), Qt::PlainText);
        QLabel *brow = ui::eyebrow(QStringLiteral("Volume"), &window);
        QCOMPARE(brow->property("role").toString(), QStringLiteral("micro"));
        QCOMPARE(brow->font().capitalization(), QFont::AllUppercase);
        // A null role clears the property, which then reads back as an empty string.
        ui::setRole(l, nullptr);
        QCOMPARE(l->property("role").toString(), QString());
    }

    // QPointer turns null when its object dies, which lets the test tell a widget that is hidden
    // and waiting for deletion from one already destroyed.
    void clearLayoutEmptiesEverything()
    {
        QWidget host;
        QVBoxLayout *outer = ui::vbox(4, QMargins(1, 2, 3, 4));
        QCOMPARE(outer->spacing(), 4);
        QCOMPARE(outer->contentsMargins(), QMargins(1, 2, 3, 4));
        host.setLayout(outer);
        QPointer<QWidget> first = new QLabel(QStringLiteral("a"));
        outer->addWidget(first);
        QHBoxLayout *inner = ui::hbox(2);
        QPointer<QLayout> innerGuard = inner;
        QPointer<QWidget> second = new QLabel(QStringLiteral("b"));
        QPointer<QWidget> third = new QLabel(QStringLiteral("c"));
        inner->addWidget(second);
        inner->addStretch();
        inner->addWidget(third);
        outer->addLayout(inner);
        outer->addSpacing(10);
        // Shown first, so that the later isHidden() checks prove that clearLayout hid the widgets.
        host.show();
        QVERIFY(first->isVisible() && third->isVisible());

        // The nested layout is destroyed at once, but the widgets, nested ones included, are
        // hidden, detached and left to deleteLater(). A widget can therefore clear the layout it
        // sits in from its own signal handler.
        ui::clearLayout(outer);
        QCOMPARE(outer->count(), 0);
        QVERIFY(innerGuard.isNull());
        for (const QPointer<QWidget> &w : {first, second, third}) {
            QVERIFY(w);
            QVERIFY(w->isHidden());
            QCOMPARE(w->parent(), nullptr);
        }
        flushDeletes();
        QVERIFY(first.isNull() && second.isNull() && third.isNull());
        // Clearing empties the outer layout but keeps it installed on its host, ready to be filled
        // again.
        QVERIFY(host.layout() == outer);
    }

    // The integers are cast to Safety, so the rows also pin the order of its values to their
    // labels.
    void pillSizeHint_data()
    {
        QTest::addColumn<int>("safety");
        QTest::addColumn<QString>("label");
        QTest::newRow("safe") << 0 << "Safe";
        QTest::newRow("review") << 1 << "Review";
        QTest::newRow("permanent") << 2 << "Permanent";
    }

    void pillSizeHint()
    {
        QFETCH(int, safety);
        QFETCH(QString, label);
        ui::Pill pill{Safety(safety)};
        QCOMPARE(categories::safetyLabel(Safety(safety)), label);
        QCOMPARE(pill.sizeHint(), QSize(advance(Theme::get()->font(11, 600), label) + 27, 20));
        // The width must follow a change on an existing pill, so the size can't be fixed at
        // construction.
        pill.setSafety(Safety::Permanent);
        QCOMPARE(pill.sizeHint().width(), advance(Theme::get()->font(11, 600), QStringLiteral("Permanent")) + 27);
    }

    void switchToggles()
    {
        ui::Switch s;
        QCOMPARE(s.sizeHint(), QSize(40, 22));
        QVERIFY(s.isCheckable());
        QSignalSpy toggled(&s, &QAbstractButton::toggled);
        QSignalSpy clicked(&s, &QAbstractButton::clicked);
        s.resize(s.sizeHint());
        s.show();
        // The centre of the 40 by 22 switch. A click there turns it on and the same click again
        // turns it off, with one toggled signal for each.
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(20, 11));
        QVERIFY(s.isChecked());
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toBool(), true);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(20, 11));
        QVERIFY(!s.isChecked());
        QCOMPARE(toggled.count(), 2);
    }

    void segmentedSizeAndSegments()
    {
        ui::Segmented seg({QStringLiteral("All"), QStringLiteral("Downloads")});
        const QFont f = Theme::get()->font(13, 500);
        const int a = advance(f, QStringLiteral("All"));
        const int b = advance(f, QStringLiteral("Downloads"));
        // 2 at either end plus each text with 24 of padding. With texts 20 and 70 wide that is 4 +
        // 44 + 94 = 142: the segments start at 2 and 46, and the second ends at 140.
        QCOMPARE(seg.sizeHint(), QSize(4 + a + 24 + b + 24, byLook(30, 34)));
        seg.resize(seg.sizeHint());
        const QList<QRectF> rects = seg.segments();
        QCOMPARE(rects.size(), 2);
        QCOMPARE(rects[0], QRectF(2, 2, a + 24, seg.height() - 4));
        QCOMPARE(rects[1], QRectF(2 + a + 24, 2, b + 24, seg.height() - 4));
    }

    void segmentedPress_data()
    {
        QTest::addColumn<int>("initial");
        QTest::addColumn<qreal>("xOffset"); // from the seam between the first and the second segment
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("emissions");
        QTest::newRow("inside the second") << 0 << 10.0 << 1 << 1;
        QTest::newRow("inside the current one") << 0 << -10.0 << 0 << 0;
        QTest::newRow("inside the first, from the third") << 2 << -10.0 << 0 << 1;
        // Both segments hold a point on their shared edge: one press still makes a single change.
        QTest::newRow("seam, from the first") << 0 << 0.0 << 1 << 1;
        // Handling both segments in turn would go from 2 to 0 and then to 1, which is two signals.
        // From the second it would go 1, 0, 1, where no signal is expected. Starting from the
        // first can't reveal this, as selecting 0 there changes nothing.
        QTest::newRow("seam, from the third") << 2 << 0.0 << 1 << 1;
        QTest::newRow("seam, from the second") << 1 << 0.0 << 1 << 0;
    }

    void segmentedPress()
    {
        QFETCH(int, initial);
        QFETCH(qreal, xOffset);
        QFETCH(int, expected);
        QFETCH(int, emissions);
        ui::Segmented seg({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        seg.setCurrent(initial);
        seg.resize(seg.sizeHint());
        seg.show();
        // Created after setCurrent(initial), so the signal from that setup isn't counted.
        QSignalSpy changed(&seg, &ui::Segmented::currentChanged);
        const QPointF seam(seg.segments()[0].right(), seg.height() / 2.0);
        // A press with no release: the selection has to change on the press itself.
        QMouseEvent press(QEvent::MouseButtonPress, seam + QPointF(xOffset, 0), seg.mapToGlobal(seam), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&seg, &press);
        QCOMPARE(seg.current(), expected);
        QCOMPARE(changed.count(), emissions);
        // The first entry exists only if something was emitted, so it is read just for those rows.
        if (emissions)
            QCOMPARE(changed.first().first().toInt(), expected);
    }

    // Selecting the current index or one out of range is ignored without a signal, and renaming an
    // item out of range changes nothing. Index 0 is current from the start, so setCurrent(0) is
    // such a repeat.
    void segmentedSetters()
    {
        ui::Segmented seg({QStringLiteral("One"), QStringLiteral("Two")});
        QSignalSpy changed(&seg, &ui::Segmented::currentChanged);
        seg.setCurrent(0);
        seg.setCurrent(-1);
        seg.setCurrent(2);
        QCOMPARE(changed.count(), 0);
        seg.setCurrent(1);
        QCOMPARE(changed.count(), 1);
        const QSize before = seg.sizeHint();
        seg.setItemText(5, QStringLiteral("A much longer text"));
        seg.setItemText(-1, QStringLiteral("A much longer text"));
        QCOMPARE(seg.sizeHint(), before);
        QCOMPARE(seg.itemText(1), QStringLiteral("Two"));
        // A valid rename widens the size hint but leaves the selection where it was.
        seg.setItemText(1, QStringLiteral("A much longer text"));
        QVERIFY(seg.sizeHint().width() > before.width());
        QCOMPARE(seg.current(), 1);
    }

    // Walks the note across the width at which its action moves from beside the text to another
    // place, then back again. QTRY_VERIFY runs the event loop, so the move may follow the resize
    // with a delay.
    void noteActionPlacement()
    {
        ui::Note note(ui::Note::Kind::Accent, QStringLiteral("info"), QStringLiteral("Some text"));
        QCOMPARE(note.text(), QStringLiteral("Some text"));
        ui::Button *action = note.addAction(QStringLiteral("Review"));
        QCOMPARE(note.action(), action);
        note.show();
        // room = width − 28 (margins) − 24 (two spacings) − action width − 16 must exceed 169.
        const int threshold = 28 + 24 + action->sizeHint().width() + 16 + 169;
        // With an action 80 wide the threshold is 317. At 318 the room is 318 - 28 - 24 - 80 - 16
        // = 170, which exceeds 169; at 317 it is exactly 169 and the action has to move.
        note.resize(threshold + 1, 80);
        QTRY_VERIFY(note.actionBesideText());
        note.resize(threshold, 80);
        QTRY_VERIFY(!note.actionBesideText());
        QVERIFY(action->parentWidget() == &note);
        // Going back matters as well: moving a widget between layouts or parents can leave it
        // hidden, so the action's visibility is checked at the end.
        note.resize(threshold + 60, 80);
        QTRY_VERIFY(note.actionBesideText());
        QVERIFY(action->isVisible());
    }

    // In a tall column a note keeps the height its text needs, with or without an action; the spare height goes to
    // the column's stretch.
    void noteKeepsItsHeightInATallColumn()
    {
        for (const bool withAction : {false, true}) {
            QWidget column;
            QVBoxLayout *layout = ui::vbox(8);
            column.setLayout(layout);
            auto *note = new ui::Note(ui::Note::Kind::Warning, QStringLiteral("alert"),
                                      QStringLiteral("<b>Two files skipped</b> because they were in use."));
            if (withAction)
                note->addAction(QStringLiteral("Retry"));
            layout->addWidget(note);
            // Takes the spare height of the 700 tall column. A note that grew along with it would
            // break both checks below.
            layout->addStretch();
            column.resize(480, 700);
            column.show();
            QVERIFY(QTest::qWaitForWindowExposed(&column));
            // The height is passed as the message because QVERIFY alone would report just the
            // failed condition.
            QVERIFY2(note->height() < 120, qPrintable(QString::number(note->height())));
            QCOMPARE(note->height(), note->heightForWidth(note->width()));
        }
    }

    // Ticking follows visibility: it starts on show, stops on hide and starts again on the next
    // show, so a hidden spinner costs no timer events.
    void spinnerTicksOnlyWhileShown()
    {
        ui::Spinner spinner(20);
        QCOMPARE(spinner.size(), QSize(20, 20));
        QVERIFY(!spinner.isTicking());
        spinner.show();
        QVERIFY(spinner.isTicking());
        QTRY_VERIFY(spinner.angle() != 0);
        spinner.hide();
        QVERIFY(!spinner.isTicking());
        const int kept = spinner.angle();
        // Leaves time for a stray tick to arrive. The angle must not move while hidden.
        QTest::qWait(60);
        QCOMPARE(spinner.angle(), kept);
        spinner.show();
        QVERIFY(spinner.isTicking());
        QTRY_VERIFY(spinner.angle() != kept);
        // The angle moves in steps that keep it a multiple of 8, also after a pause.
        QCOMPARE(spinner.angle() % 8, 0);
    }

    void cardAndTiles()
    {
        ui::Card card;
        // An invalid colour stands for no fill of the card's own.
        QVERIFY(!card.fill.isValid());
        QVERIFY(card.bordered);
        ui::Divider divider;
        QCOMPARE(divider.maximumHeight(), 1);
        ui::IconTile tile(QStringLiteral("trash"), Qt::red, 30);
        QCOMPARE(tile.size(), QSize(30, 30));
        // Clicks pass through the tile to the widget beneath, so a clickable row keeps working
        // under its icon.
        QVERIFY(tile.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!tile.neutral);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included below, after
// the full definition. Without it the class's meta-object code would be missing when linking.
DV_TEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
