/*
 * Drives the kit's painted widgets through Qt's accessibility interfaces and through synthetic
 * keys and clicks, then checks what a screen reader is told, where the focus lands and where the
 * focus ring lies. Tests that need no focus or key events keep their widgets on the stack; the
 * others hand heap widgets to window(), whose result a QScopedPointer deletes together with its
 * children. Translations, theme and accessibility are installed once, before the first interface
 * is queried. Keyboard mode outlives a single window, so a mouse press after each test ends it and
 * the next one starts without a ring.
 */
#include "support/testenv.h"

#include "core/appstate.h"
#include "ui/accessible.h"
#include "ui/charts.h"
#include "ui/i18n.h"
#include "ui/overlay.h"
#include "ui/select.h"
#include "ui/sidebar.h"
#include "ui/theme.h"
#include "ui/treemap.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The interface belongs to Qt's cache, not to the caller, and lasts as long as its object. A test
// can therefore fetch it once, change the widget and read the new name or state from the same
// pointer.
QAccessibleInterface *of(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Null comes back both for an object without an interface and for an interface that offers no
// actions.
QAccessibleActionInterface *actionsOf(QAccessibleInterface *iface)
{
    return iface ? iface->actionInterface() : nullptr;
}

// The keys "/a", "/b" and "/c" are what setSelected() takes and toggled() reports; the file name
// and the size text are what a reader hears. The sizes fall from 3000 to 1000, so index 0 is the
// largest tile and index 2 the smallest.
QList<ui::Treemap::Item> threeFiles()
{
    return {{QStringLiteral("/a"), QStringLiteral("a.mov"), QStringLiteral("3 GB"), 3000, Qt::red},
            {QStringLiteral("/b"), QStringLiteral("b.iso"), QStringLiteral("2 GB"), 2000, Qt::blue},
            {QStringLiteral("/c"), QStringLiteral("c.zip"), QStringLiteral("1 GB"), 1000, Qt::green}};
}

} // namespace

// What a screen reader finds in the painted widgets of the kit, how the keyboard reaches and works them, and when the
// focus ring shows.
class TestAccessible : public QObject
{
    Q_OBJECT

    // A shown, active top-level window holding `widgets` in a column, so focus and key events reach them.
    static QWidget *window(std::initializer_list<QWidget *> widgets)
    {
        // The caller owns the returned window. Adding the widgets to its layout makes them its
        // children, so they must be on the heap and must not be deleted separately.
        auto *w = new QWidget;
        auto *layout = new QVBoxLayout(w);
        for (QWidget *child : widgets)
            layout->addWidget(child);
        w->resize(600, 500);
        w->show();
        // A widget has the application's focus only while its window is the active one, so every
        // hasFocus() check depends on this step.
        QApplication::setActiveWindow(w);
        // A timeout only prints a warning and the test goes on, so when focus checks fail, look
        // for this message first.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }

    // Tests that expect a ring run this, or processEvents() itself, before reading it, so that
    // whatever a focus change or a scroll has posted is handled by then.
    static void settle() { QCoreApplication::processEvents(); }

private slots:
    void initTestCase()
    {
        i18n::install(qApp);
        Theme::get()->install(qApp);
        // Has to come before the first call of of(): Qt keeps the interface it once made for an
        // object, so a widget queried earlier would go on answering with the stock one.
        ui::installAccessibility();
        ui::installAccessibility(); // a second call changes nothing
    }

    void cleanup()
    {
        // A press anywhere ends keyboard mode for the next test.
        QWidget w;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The widget is not shown and need not be: sendEvent() delivers the press directly,
        // without looking for a window under the pointer, and the press still passes the
        // application's event filters.
        QCoreApplication::sendEvent(&w, &press);
    }

    void orbIsAButtonNamedByItsPill()
    {
        ui::DiskOrb orb;
        // The three texts are the figure, its caption and the pill. With a pill, the pill is the
        // name and the other two, joined by a space, are the description.
        orb.setCenter(QStringLiteral("120 GB"), QStringLiteral("free of 271 GB"), QStringLiteral("Scan"));
        QAccessibleInterface *iface = of(&orb);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Scan"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("120 GB free of 271 GB"));
        QVERIFY(iface->state().focusable);
        QSignalSpy clicked(&orb, &ui::DiskOrb::clicked);
        // The action must end in the same clicked() signal as a mouse click, here on an orb that
        // was not shown at all.
        actionsOf(iface)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);

        // Without a pill the figure itself names it.
        orb.setCenter(QStringLiteral("120 GB"), QStringLiteral("free of 271 GB"), QString());
        // Asked through the interface fetched before the change: the name is worked out when it is
        // asked for, not stored with the interface.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("120 GB free of 271 GB"));
    }

    void ringIsAProgressBarWithItsValue()
    {
        ui::ProgressRing ring;
        // 0.424 is 42.4 percent and has to read as 42 on the scale from 0 to 100, in step with the
        // painted "42%".
        ring.setProgress(0.424);
        ring.setText(QStringLiteral("42%"), QStringLiteral("Cleaning"));
        QAccessibleInterface *iface = of(&ring);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        // The caption alone is the name; the percentage reaches the reader through the value
        // interface.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Cleaning"));
        QAccessibleValueInterface *value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 42);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);
    }

    void chartsReadTheirFigures()
    {
        ui::StackBar bar(10);
        // Segments of 100, 0 and 50 out of 150: the one of size zero is left out of the name, so
        // two entries are read, joined by "; ". The flag set on the last one makes no difference
        // to the text.
        bar.setSegments({{100, Qt::red, false, QStringLiteral("Caches · 100 B")},
                         {0, Qt::blue, false, QStringLiteral("Empty · 0 B")},
                         {50, Qt::green, true, QStringLiteral("Logs · 50 B")}},
                        150);
        QCOMPARE(of(&bar)->role(), QAccessible::Chart);
        QCOMPARE(of(&bar)->text(QAccessible::Name), QStringLiteral("Caches · 100 B; Logs · 50 B"));

        ui::Sparkline line;
        line.setValues({0, 2048});
        QCOMPARE(of(&line)->role(), QAccessible::Chart);
        // Only a digit and the separator are looked for, so the wording, the unit and the number
        // format around them can change without breaking the test.
        QVERIFY(of(&line)->text(QAccessible::Name).contains(QStringLiteral("2")));
        QVERIFY(of(&line)->text(QAccessible::Name).contains(QStringLiteral(", ")));

        ui::Radar radar;
        radar.setText(QStringLiteral("38%"), QStringLiteral("Scanning"));
        QCOMPARE(of(&radar)->text(QAccessible::Name), QStringLiteral("38% Scanning"));

        ui::Pill pill(Safety::Permanent);
        QCOMPARE(of(&pill)->role(), QAccessible::StaticText);
        // Compared with the label function and not with a literal, so the check holds in whatever
        // language is installed.
        QCOMPARE(of(&pill)->text(QAccessible::Name), categories::safetyLabel(Safety::Permanent));
    }

    void treemapTilesAreAListOfCheckableItems()
    {
        ui::Treemap map;
        // The map is not shown and no layout sizes it, so it gets its size by hand before the
        // tiles are made.
        map.resize(400, 200);
        map.setItems(threeFiles());
        map.setSelected({QStringLiteral("/b")});
        QAccessibleInterface *iface = of(&map);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->childCount(), 3);
        QAccessibleInterface *second = iface->child(1);
        QVERIFY(second);
        QCOMPARE(iface->child(1), second); // kept, not made again
        // The reverse of child(1): index and child have to agree in both directions for a reader
        // to walk the list.
        QCOMPARE(iface->indexOfChild(second), 1);
        QCOMPARE(second->role(), QAccessible::ListItem);
        QCOMPARE(second->text(QAccessible::Name), QStringLiteral("b.iso"));
        QCOMPARE(second->text(QAccessible::Description), QStringLiteral("2 GB"));
        QVERIFY(second->state().checkable);
        // The checked state comes from the selection, which holds only "/b"; the first tile below
        // is the counter-check.
        QVERIFY(second->state().checked);
        QVERIFY(!iface->child(0)->state().checked);
        QCOMPARE(second->parent(), iface);

        QSignalSpy toggled(&map, &ui::Treemap::toggled);
        actionsOf(iface->child(2))->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(toggled.count(), 1);
        // The signal names the tile by its key, not by its position: child 2 reports "/c".
        QCOMPARE(toggled.first().first().toString(), QStringLiteral("/c"));
    }

    void segmentsAreTabs()
    {
        ui::Segmented seg({QStringLiteral("Light"), QStringLiteral("Dark")});
        QAccessibleInterface *iface = of(&seg);
        QCOMPARE(iface->role(), QAccessible::PageTabList);
        QCOMPARE(iface->childCount(), 2);
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Dark"));
        // The first segment is current from the start. After setCurrent(1) both children are asked
        // again, since the old one must lose the state as well as the new one gain it.
        QVERIFY(iface->child(0)->state().selected);
        seg.setCurrent(1);
        QVERIFY(!iface->child(0)->state().selected);
        QVERIFY(iface->child(1)->state().selected);
    }

    void sidebarButtonsHaveNamesAndState()
    {
        // Declared before the sidebar that receives its address, so it is destroyed after it.
        AppState state;
        ui::Sidebar sidebar(&state);
        ui::NavButton *cleanup = sidebar.button(ui::Sidebar::Cleanup);
        QAccessibleInterface *iface = of(cleanup);
        QCOMPARE(iface->role(), QAccessible::PageTab);
        // The expected text goes through the same translation context as the button, so the test
        // does not depend on the language.
        QCOMPARE(iface->text(QAccessible::Name), QCoreApplication::translate("Sidebar", "Cleanup"));
        QVERIFY(!iface->state().selected);
        sidebar.setCurrent(ui::Sidebar::Cleanup);
        QVERIFY(iface->state().selected);
        // The badge is read as the description, which leaves the button's name unchanged as an
        // entry of the sidebar.
        cleanup->setBadge(QStringLiteral("3 GB"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("3 GB"));

        QAccessibleInterface *toggle = of(sidebar.toggleButton());
        QCOMPARE(toggle->role(), QAccessible::Button);
        QCOMPARE(toggle->text(QAccessible::Name), sidebar.toggleButton()->toolTip());
        // Needed beside the comparison above, which would also hold if tooltip and name were both
        // empty.
        QVERIFY(!toggle->text(QAccessible::Name).isEmpty());
        QVERIFY(sidebar.toggleButton()->focusPolicy() & Qt::TabFocus);

        QAccessibleInterface *card = of(sidebar.driveCard());
        QCOMPARE(card->role(), QAccessible::StaticText);
        QCOMPARE(card->text(QAccessible::Description), sidebar.driveCard()->usageText());
    }

    void switchIsACheckBox()
    {
        ui::Switch sw;
        // The switch has no text here, so the name given for accessibility is all a reader gets.
        sw.setAccessibleName(QStringLiteral("Open at login"));
        QAccessibleInterface *iface = of(&sw);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Open at login"));
        QVERIFY(!iface->state().checked);
        // The action must change the widget itself; the interface's state is then checked
        // separately from isChecked().
        actionsOf(iface)->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(sw.isChecked());
        QVERIFY(iface->state().checked);
    }

    void iconButtonIsNamedByItsTooltip()
    {
        // Made with an icon and an empty text, so the tooltip has to serve as the name.
        ui::Button button(QString(), "ghost", QStringLiteral("search"));
        button.setToolTip(QStringLiteral("Search"));
        QCOMPARE(of(&button)->role(), QAccessible::Button);
        QCOMPARE(of(&button)->text(QAccessible::Name), QStringLiteral("Search"));
        // The ampersand marks the keyboard mnemonic and must not be read out: "&Clean" becomes
        // "Clean".
        ui::Button named(QStringLiteral("&Clean"), "primary");
        QCOMPARE(of(&named)->text(QAccessible::Name), QStringLiteral("Clean"));
    }

    // An open select's popup is a list of its items, the highlighted one selected, following the arrow keys.
    void selectPopupIsAList()
    {
        auto *select = new ui::Select;
        select->addItems({QStringLiteral("Off"), QStringLiteral("Weekly"), QStringLiteral("Monthly")});
        // The popup opens with the current item highlighted, so "Weekly", index 1, is the one that
        // must read as selected.
        select->setCurrentIndex(1);
        QScopedPointer<QWidget> w(window({select}));
        select->showPopup();
        QWidget *popup = select->popup();
        QVERIFY(popup);
        QAccessibleInterface *list = of(popup);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 3);
        QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("Monthly"));
        QVERIFY(list->child(1)->state().selected);
        // A reader needs the item's place on screen to point at it, so an empty rectangle would
        // make the item useless.
        QVERIFY(!list->child(1)->rect().isEmpty());
        // Keys go to the popup, not to the select. Down moves the highlight from 1 to 2, and
        // Return then makes the highlighted "Monthly" the current item.
        QTest::keyClick(popup, Qt::Key_Down);
        QVERIFY(list->child(2)->state().selected);
        QVERIFY(!list->child(1)->state().selected);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(select->currentIndex(), 2);
    }

    // The toast is an alert whose name is its message (the alert itself reaches a screen reader only where the
    // platform has one).
    void toastReadsItsMessage()
    {
        QWidget parent;
        parent.resize(600, 400);
        ui::Toast toast(&parent);
        toast.show(QStringLiteral("Moved 3 items to the Trash"), true);
        QAccessibleInterface *iface = of(&toast);
        QCOMPARE(iface->role(), QAccessible::AlertMessage);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Moved 3 items to the Trash"));
        // A second message replaces the first in the same toast, and the interface fetched earlier
        // must give the new one.
        toast.show(QStringLiteral("Emptied"), false);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Emptied"));
    }

    // Tab shows the ring around the focused widget; a click hides it and a click's focus shows none.
    void ringShowsOnlyForKeyboardFocus()
    {
        auto *first = new ui::Button(QStringLiteral("First"));
        auto *second = new ui::Button(QStringLiteral("Second"));
        QScopedPointer<QWidget> w(window({first, second}));
        // Focus set by code for no keyboard reason must not bring up the ring.
        first->setFocus(Qt::OtherFocusReason);
        settle();
        QVERIFY(!ui::visibleFocusRing());

        QTest::keyClick(first, Qt::Key_Tab);
        settle();
        QVERIFY(second->hasFocus());
        QVERIFY(ui::keyboardFocusMode());
        QWidget *ring = ui::visibleFocusRing();
        QVERIFY(ring);
        // Both rectangles are in the window's coordinates: the button's is mapped there, and the
        // ring's geometry is compared as it is.
        const QRect around(second->mapTo(w.data(), QPoint(0, 0)), second->size());
        QVERIFY(ring->geometry().contains(around));
        // The ring reaches 5 px beyond the button on every side. A button at (10, 40) of 100 x 30
        // gets a ring at (5, 35) of 110 x 40, and shrinking that by 5 gives the button back.
        QCOMPARE(ring->geometry().adjusted(5, 5, -5, -5), around);
        // The ring covers the button's area, so without this attribute it would take the clicks
        // meant for the button.
        QVERIFY(ring->testAttribute(Qt::WA_TransparentForMouseEvents));

        QTest::mouseClick(first, Qt::LeftButton);
        settle();
        QVERIFY(first->hasFocus());
        QVERIFY(!ui::keyboardFocusMode());
        QVERIFY(!ui::visibleFocusRing());

        // Going backwards is keyboard use too. Only the ring's return is checked, not the widget
        // it surrounds.
        QTest::keyClick(first, Qt::Key_Backtab);
        settle();
        QVERIFY(ui::visibleFocusRing());
    }

    // For the mouse nothing changes: a click on the painted controls that Tab reaches leaves the focus where it was.
    void aClickLeavesTheFocus()
    {
        auto *field = new QLineEdit;
        auto *orb = new ui::DiskOrb;
        auto *map = new ui::Treemap;
        auto *seg = new ui::Segmented({QStringLiteral("A"), QStringLiteral("B")});
        map->setFixedWidth(300);
        QScopedPointer<QWidget> w(window({field, orb, map, seg}));
        // Set once the window is shown, so the tiles are laid out in the size the map really has
        // and the click below hits the first one.
        map->setItems(threeFiles());
        field->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(orb, Qt::LeftButton, {}, orb->rect().center());
        QTest::mouseClick(map, Qt::LeftButton, {}, map->rects().at(0).center().toPoint());
        QTest::mouseClick(seg, Qt::LeftButton, {}, seg->segments().at(1).center().toPoint());
        QVERIFY(field->hasFocus());
        // Shows that the click arrived and did its work, so the unchanged focus is not just the
        // result of a missed target.
        QCOMPARE(seg->current(), 1);
        QVERIFY(!ui::visibleFocusRing());
    }

    // In a scrolling page the ring moves with the content and is cut where the page's viewport ends.
    void ringFollowsScrolling()
    {
        auto *area = new QScrollArea;
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *top = new ui::Button(QStringLiteral("Top"));
        column->addWidget(top);
        // Makes the content far taller than the 200 px area, so there is something to scroll and
        // the lower button starts out of view.
        column->addSpacing(600);
        auto *bottom = new ui::Button(QStringLiteral("Bottom"));
        column->addWidget(bottom);
        area->setWidget(content);
        area->setWidgetResizable(true);
        area->setFixedHeight(200);
        QScopedPointer<QWidget> w(window({area}));
        // The Tab reason alone is enough to bring up the ring; no key has to be pressed.
        top->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QWidget *ring = ui::visibleFocusRing();
        QVERIFY(ring);
        const QRect before = ring->geometry();
        area->verticalScrollBar()->setValue(14);
        QCoreApplication::processEvents();
        // Scrolling by 14 px moves the content up by 14, and the ring must follow by exactly that
        // while keeping its size.
        QCOMPARE(ui::visibleFocusRing()->geometry(), before.translated(0, -14));
        // Scrolled half out of view: the ring is cut at the viewport's top edge.
        const QRect viewport(area->viewport()->mapTo(w.data(), QPoint(0, 0)), area->viewport()->size());
        QVERIFY(!viewport.contains(ring->geometry()));
        // The ring's geometry stays whole and sticks out of the viewport; its mask does the
        // cutting. The mask is in the ring's own coordinates, so it is moved by the ring's
        // position before the comparison.
        QVERIFY(viewport.contains(ring->mask().boundingRect().translated(ring->pos())));
        // Tab to a widget out of view scrolls it in, and the ring with it.
        QTest::keyClick(top, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY(bottom->hasFocus());
        ring = ui::visibleFocusRing();
        QVERIFY(ring);
        QVERIFY(viewport.contains(QRect(bottom->mapTo(w.data(), QPoint(0, 0)), bottom->size())));
        // The ring extends equally on all sides, so equal centres mean it surrounds the button at
        // the place it has after scrolling.
        QCOMPARE(ring->geometry().center(), QRect(bottom->mapTo(w.data(), QPoint(0, 0)), bottom->size()).center());
    }

    void returnPressesTheFocusedButton()
    {
        auto *sw = new ui::Switch;
        auto *button = new ui::Button(QStringLiteral("Go"));
        QScopedPointer<QWidget> w(window({sw, button}));
        sw->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sw, Qt::Key_Return);
        // Return may take effect only after the event loop has run, so the check waits. Space acts
        // on the key's release, within keyClick(), and is checked at once.
        QTRY_VERIFY(sw->isChecked());
        QTest::keyClick(sw, Qt::Key_Space);
        QVERIFY(!sw->isChecked());

        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus(Qt::TabFocusReason);
        // The keypad's Enter is a different key code from Return and has to press the button as
        // well.
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(clicked.count(), 1);

        // A check box is ticked by Space only; Return goes on to whatever holds it.
        auto *box = new QCheckBox(QStringLiteral("Tick"));
        w->layout()->addWidget(box);
        // The window is already on screen, and a widget that is not yet visible would not get the
        // focus at once, so the box is shown by hand.
        box->show();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Return);
        // That nothing happens cannot be waited for, so this leaves time for a delayed press, like
        // the one awaited above, to show itself.
        QTest::qWait(150);
        QVERIFY(!box->isChecked());
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
    }

    void orbWorksFromTheKeyboard()
    {
        auto *before = new ui::Button(QStringLiteral("Before"));
        auto *orb = new ui::DiskOrb;
        QScopedPointer<QWidget> w(window({before, orb}));
        QSignalSpy clicked(orb, &ui::DiskOrb::clicked);
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(orb->hasFocus());
        QTest::keyClick(orb, Qt::Key_Space);
        QTest::keyClick(orb, Qt::Key_Return);
        // One click for each key, counted without waiting: the orb answers Space and Return
        // directly.
        QCOMPARE(clicked.count(), 2);
        // The ring goes round the core, not the square widget.
        settle();
        QWidget *ring = ui::visibleFocusRing();
        QVERIFY(ring);
        const QRectF core = orb->coreRect().translated(orb->mapTo(w.data(), QPoint(0, 0)));
        // The core has fractional edges; they go out by 5 px and are then rounded outwards to
        // whole pixels. A left edge at 10.3 becomes 5.3 and then 5, a right edge at 90.6 becomes
        // 95.6 and then 96.
        QCOMPARE(ring->geometry(), core.adjusted(-5, -5, 5, 5).toAlignedRect());
    }

    void arrowsMoveBetweenTreemapTiles()
    {
        auto *before = new ui::Button(QStringLiteral("Before"));
        auto *map = new ui::Treemap;
        map->setFixedWidth(300);
        QScopedPointer<QWidget> w(window({before, map}));
        before->setFocus(Qt::OtherFocusReason);
        map->setItems(threeFiles());
        QSignalSpy toggled(map, &ui::Treemap::toggled);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(map->hasFocus());
        QCOMPARE(map->currentIndex(), 0); // the largest tile first
        // [3000, 2000, 1000] on 300 x 200: the largest is a column at the left, the other two stacked to its right.
        const QList<QRectF> rects = map->rects();
        // The first file has 3000 of 6000, so it fills about the left half. The tolerance of half
        // a pixel allows for rounding in the layout; the arrow steps below rely on this
        // arrangement.
        QVERIFY(rects[1].left() >= rects[0].right() - 0.5);
        QTest::keyClick(map, Qt::Key_Right);
        QCOMPARE(map->currentIndex(), 1);
        QTest::keyClick(map, Qt::Key_Down);
        QCOMPARE(map->currentIndex(), 2);
        QTest::keyClick(map, Qt::Key_Down); // nothing further down
        QCOMPARE(map->currentIndex(), 2);
        // Both right-hand tiles border on the large one, so Left returns to 0 from the lower tile
        // too.
        QTest::keyClick(map, Qt::Key_Left);
        QCOMPARE(map->currentIndex(), 0);
        QTest::keyClick(map, Qt::Key_End);
        QCOMPARE(map->currentIndex(), 2);
        QTest::keyClick(map, Qt::Key_Space);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toString(), QStringLiteral("/c"));

        // The ring follows the current tile.
        settle();
        QWidget *ring = ui::visibleFocusRing();
        QVERIFY(ring);
        // It lies in the gap between the tiles: from the tile's edge out by 2 px.
        const QRectF tile = map->rects()[2].adjusted(2, 2, -2, -2).translated(map->mapTo(w.data(), QPoint(0, 0)));
        // The two adjustments cancel out: the ring ends up on the rectangle that rects() gives for
        // the tile, in window coordinates and rounded outwards.
        QCOMPARE(ring->geometry(), tile.adjusted(-2, -2, 2, 2).toAlignedRect());

        // The current tile keeps its file when the items change.
        QList<ui::Treemap::Item> more = threeFiles();
        // The new largest file pushes "/c" from index 2 to 3. Had the map kept the index, the
        // current tile would now be "/b".
        more.prepend({QStringLiteral("/z"), QStringLiteral("z.img"), QStringLiteral("9 GB"), 9000, Qt::gray});
        map->setItems(more);
        QCOMPARE(map->items().at(map->currentIndex()).key, QStringLiteral("/c"));
    }

    void arrowsSelectSegments()
    {
        auto *seg = new ui::Segmented({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QScopedPointer<QWidget> w(window({seg}));
        seg->setFocus(Qt::TabFocusReason);
        QSignalSpy changed(seg, &ui::Segmented::currentChanged);
        QTest::keyClick(seg, Qt::Key_Right);
        QTest::keyClick(seg, Qt::Key_End);
        QTest::keyClick(seg, Qt::Key_Right); // past the last: nothing
        QTest::keyClick(seg, Qt::Key_Home);
        QCOMPARE(seg->current(), 0);
        // Right goes from 0 to 1, End to 2 and Home back to 0, which makes three changes; the
        // Right at the last segment must not be signalled.
        QCOMPARE(changed.count(), 3);
    }

    // Arrows move the focus along the sidebar without opening a page; Space opens it.
    void arrowsMoveAlongTheSidebar()
    {
        // Declared before the window's pointer, so the sidebar, which holds this address, is
        // deleted first.
        AppState state;
        auto *sidebar = new ui::Sidebar(&state);
        QScopedPointer<QWidget> w(window({sidebar}));
        QSignalSpy navigate(sidebar, &ui::Sidebar::navigate);
        ui::NavButton *overview = sidebar->button(ui::Sidebar::Overview);
        overview->setFocus(Qt::TabFocusReason);
        QTest::keyClick(overview, Qt::Key_Down);
        QVERIFY(sidebar->button(ui::Sidebar::Cleanup)->hasFocus());
        QTest::keyClick(sidebar->button(ui::Sidebar::Cleanup), Qt::Key_Down);
        QVERIFY(sidebar->button(ui::Sidebar::LargeFiles)->hasFocus());
        QTest::keyClick(sidebar->button(ui::Sidebar::LargeFiles), Qt::Key_Up);
        QVERIFY(sidebar->button(ui::Sidebar::Cleanup)->hasFocus());
        QCOMPARE(navigate.count(), 0);
        // The focus has moved to another button, yet the checked one is still that of the open
        // page: focus and selection are separate here.
        QVERIFY(overview->isChecked());
        QTest::keyClick(sidebar->button(ui::Sidebar::Cleanup), Qt::Key_Space);
        QCOMPARE(navigate.count(), 1);
        QCOMPARE(navigate.first().first().toInt(), int(ui::Sidebar::Cleanup));
    }

    // Widgets made in another order than they are laid out are reached by Tab in the layout's order.
    void tabFollowsTheLayout()
    {
        auto *late = new ui::Button(QStringLiteral("Late")); // made first, laid out last
        auto *first = new ui::Button(QStringLiteral("First"));
        auto *inner = new QWidget;
        auto *second = new ui::Button(QStringLiteral("Second"));
        auto *third = new ui::Switch;
        auto *innerBox = new QHBoxLayout(inner);
        innerBox->addWidget(third);
        // Added last but placed first, so the order of insertion also differs from the order on
        // screen.
        innerBox->insertWidget(0, second);
        QScopedPointer<QWidget> w(window({first, inner}));
        w->layout()->addWidget(late);
        QCoreApplication::processEvents();
        // Comes after the last widget has joined the layout, since the order is taken from the
        // layout as it then stands.
        ui::orderTabsByLayout(w.data());
        first->setFocus(Qt::TabFocusReason);
        QList<QWidget *> seen;
        for (int i = 0; i < 4; ++i) {
            // Noted before each Tab, so the starting button is the first entry, and where the
            // fourth Tab leads is not looked at.
            seen << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, (QList<QWidget *>{first, second, third, late}));
    }

    // A rebuilt list gives the focus back to the new widget of the same name, also after two rebuilds in a row.
    void focusSurvivesRebuilds()
    {
        auto *list = new QWidget;
        auto *box = new QVBoxLayout(list);
        const auto rebuild = [box, list] {
            // Must be made before the layout is cleared, while the old row still has the focus. As
            // a local object it lasts to the end of the lambda, when the new rows are in place.
            const ui::FocusKeeper keep(list);
            ui::clearLayout(box);
            for (const char *name : {"first", "second"}) {
                auto *row = new ui::Button(QString::fromLatin1(name));
                // The name is the only link between an old row and its replacement; without it the
                // focus could not be given back.
                row->setObjectName(QString::fromLatin1(name));
                box->addWidget(row);
            }
        };
        rebuild();
        auto *after = new ui::Button(QStringLiteral("After"));
        QScopedPointer<QWidget> w(window({list, after}));
        list->findChild<QWidget *>(QStringLiteral("second"))->setFocus(Qt::TabFocusReason);
        rebuild();
        // No events are handled between the two calls, so the second starts from just what the
        // first left behind.
        rebuild();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("second"));
        // The right name is not enough: the focused widget has to be a row that belongs to the
        // list.
        QVERIFY(QApplication::focusWidget()->parentWidget() == list);
        // Without the focus in it, a rebuild leaves the focus alone.
        after->setFocus(Qt::TabFocusReason);
        rebuild();
        QCOMPARE(QApplication::focusWidget(), after);
    }

    void neighbours_data()
    {
        // Both columns of indexes use -1 for no tile. The grid is 0 and 1 above 2 and 3, with 4 as
        // the wide tile and 5 as the empty rectangle.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // A 2 x 2 grid, then a wide tile under it, then an empty rectangle that is never chosen.
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << 2;
        QTest::newRow("left at the edge") << 0 << int(Qt::Key_Left) << -1;
        // The wide tile spans x from 0 to 150 and tile 3 from 100 to 200: an overlap of 50 px is
        // enough to be reached.
        QTest::newRow("down to the wide tile") << 3 << int(Qt::Key_Down) << 4;
        // Tiles 2 and 3 both lie above. The wide tile's centre is at x = 75, within tile 2 (0 to
        // 100) and outside tile 3 (100 to 200), so 2 is the answer.
        QTest::newRow("up from the wide tile, straight ahead") << 4 << int(Qt::Key_Up) << 2;
        QTest::newRow("home") << 3 << int(Qt::Key_Home) << 0;
        QTest::newRow("end skips the empty one") << 0 << int(Qt::Key_End) << 4;
        // Without a starting tile an arrow has no direction to measure from, so the answer is
        // again no tile.
        QTest::newRow("from nowhere") << -1 << int(Qt::Key_Right) << -1;
    }

    void neighbours()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        const QList<QRectF> rects = {QRectF(0, 0, 100, 100), QRectF(100, 0, 100, 100), QRectF(0, 100, 100, 100),
                                     QRectF(100, 100, 100, 100), QRectF(0, 200, 150, 50), QRectF()};
        // Works on bare rectangles, so the choice of neighbour is tested without a widget, a
        // window or the focus.
        QCOMPARE(ui::neighbourIndex(rects, from, key), to);
    }
};

DV_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
