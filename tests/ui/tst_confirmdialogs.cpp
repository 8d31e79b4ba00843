// The two confirmation dialogs: what they say for each selection and setting, how their buttons sit in each look,
// and that only the confirm button emits accepted().

#include "support/testenv.h"

#include "core/appstate.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/confirmdialogs.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>

namespace {

// The look is read from the theme, so one set of tests serves both runs and branches only where
// the layouts differ.
bool macLook()
{
    return Theme::get()->macLook;
}

// Objects passed to deleteLater() are normally freed once control returns to the event loop, which
// doesn't happen inside a test function. Sending these events by hand, with a null receiver for
// all objects, makes a closed dialog disappear at once.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks the label up by object name at any depth. The result is used unchecked, so the name must
// exist in the dialog.
QString text(const ui::Overlay *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

// Returns null when no button has this name. The callers use the result directly, so renaming a
// button in the dialogs means renaming it here.
ui::Button *button(const ui::Overlay *dialog, const char *name)
{
    return dialog->findChild<ui::Button *>(QLatin1String(name));
}

// A button's rectangle in the dialog card's coordinates.
QRect inCard(const ui::Overlay *dialog, const QWidget *w)
{
    // mapTo() requires the panel to be an ancestor of the widget. Call this only after open(),
    // when the layout has placed the buttons.
    return QRect(w->mapTo(dialog->panel, QPoint()), w->size());
}

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestConfirmDialogs : public QObject
{
    Q_OBJECT

    QWidget *host = nullptr;
    // Shared by all tests and loaded once with the demo data. Its selection carries over from test
    // to test, so a test that depends on it calls select() first.
    AppState *state = nullptr;

    // Selects exactly the demo categories with these ids.
    void select(const QStringList &ids)
    {
        // Clears what an earlier test left selected, as the loop below only adds.
        state->selectAll(false);
        for (const QString &id : ids)
            state->setSelected(id, true);
    }

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        state = new AppState;
        state->loadDemo();
        host = new QWidget;
        host->resize(900, 700);
        host->show();
        // The dialogs are laid over this window, so it must be on screen before the first one
        // opens.
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    void cleanup()
    {
        // Removes dialogs that a test left open, also after a failed check. Only direct children
        // are taken, since a nested overlay would be deleted with its parent and then a second
        // time.
        qDeleteAll(host->findChildren<ui::Overlay *>(QString(), Qt::FindDirectChildrenOnly));
        flushDeletes();
        // The scrolling test shrinks the window and the summary test changes the setting. Both are
        // put back here so that the order of tests doesn't matter.
        host->resize(900, 700);
        AppSettings::instance()->setMoveToTrash(true);
    }

    void cleanupTestCase()
    {
        // The window goes first because dialogs it still owns hold a pointer to the state.
        delete host;
        delete state;
    }

    void cleanSummary_data()
    {
        QTest::addColumn<bool>("toTrash");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("kind");

        // The wording depends on two things: whether files go to the Trash, and whether the Trash
        // itself is selected. The plain button appears only when everything can be restored.
        QTest::newRow("to the Trash, safe categories")
            << true << QStringList{"temp", "browser"}
            << "Everything will be moved to the Trash, so you can restore it later."
            << "Clean"
            << "primary";
        QTest::newRow("to the Trash, the Trash selected")
            << true << QStringList{"temp", "trash"}
            << "Emptying the Trash can't be undone. Everything else goes to the Trash."
            << "Clean and delete"
            << "danger";
        QTest::newRow("permanent delete, safe categories")
            << false << QStringList{"temp"} << "Permanent delete is on. These files can't be recovered."
            << "Clean and delete"
            << "danger";
        // With permanent delete on, selecting the Trash changes nothing: text and button equal
        // those of the row above.
        QTest::newRow("permanent delete, the Trash selected")
            << false << QStringList{"trash", "browser", "temp"}
            << "Permanent delete is on. These files can't be recovered."
            << "Clean and delete"
            << "danger";
    }

    void cleanSummary()
    {
        QFETCH(bool, toTrash);
        QFETCH(QStringList, ids);
        QFETCH(QString, message);
        QFETCH(QString, confirm);
        QFETCH(QString, kind);

        // Setting and selection must be in place before the dialog is built, because it doesn't
        // follow later changes.
        AppSettings::instance()->setMoveToTrash(toTrash);
        select(ids);
        const QList<CategoryResult> selected = state->selectedResults();
        // Catches an id that the demo data doesn't know, before it could show up as a puzzling
        // mismatch in the summary.
        QCOMPARE(selected.size(), ids.size());

        auto *dialog = new ui::ConfirmCleanDialog(state, host);
        dialog->open();
        QCOMPARE(text(dialog, "title"), "Clean " + fmt::bytes(state->selectedBytes()) + "?");
        QCOMPARE(text(dialog, "text"), message);
        QCOMPARE(button(dialog, "confirmButton")->text(), confirm);
        QCOMPARE(button(dialog, "confirmButton")->property("kind").toString(), kind);

        // One line per selected category, in the selection's order, with a hairline between two lines.
        QWidget *summary = dialog->findChild<QWidget *>(QStringLiteral("summary"));
        QVERIFY(summary);
        // Names and sizes are both plain labels. The role property "strong" marks the sizes and
        // tells the two apart.
        QList<QLabel *> names;
        QList<QLabel *> sizes;
        for (QLabel *l : summary->findChildren<QLabel *>()) {
            (l->property("role").toString() == QLatin1String("strong") ? sizes : names).append(l);
        }
        // findChildren() follows the object tree and not the screen, so the labels are sorted from
        // top to bottom before they are compared with the selection.
        auto byY = [](QLabel *a, QLabel *b) { return a->y() < b->y(); };
        std::sort(names.begin(), names.end(), byY);
        std::sort(sizes.begin(), sizes.end(), byY);
        QCOMPARE(names.size(), selected.size());
        for (int i = 0; i < selected.size(); ++i) {
            QCOMPARE(names[i]->text(), selected[i].def.name);
            QCOMPARE(sizes[i]->text(), fmt::bytes(selected[i].bytes));
        }
        // Lines stand only between rows: three categories give two, and a single category gives
        // none.
        QCOMPARE(summary->findChildren<ui::Divider *>().size(), selected.size() - 1);

        // What the dialog shows was read when it opened.
        AppSettings::instance()->setMoveToTrash(!toTrash);
        // Changing the setting under an open dialog must not change what the user is about to
        // confirm.
        QCOMPARE(button(dialog, "confirmButton")->text(), confirm);
    }

    void genericTexts_data()
    {
        QTest::addColumn<bool>("danger");
        QTest::addColumn<QString>("kind");
        QTest::newRow("danger") << true << "danger";
        QTest::newRow("primary") << false << "primary";
    }

    void genericTexts()
    {
        QFETCH(bool, danger);
        QFETCH(QString, kind);
        auto *dialog = new ui::ConfirmDialog(host, QStringLiteral("Move <b>“Old”</b> to Trash?"),
                                             QStringLiteral("12.7 GB will be moved to the Trash."),
                                             QStringLiteral("Move to Trash"), danger);
        dialog->open();
        // Shown literally: the caller's texts may hold names from the disk.
        QCOMPARE(text(dialog, "title"), QStringLiteral("Move <b>“Old”</b> to Trash?"));
        // With Qt's automatic text format the tags would be rendered as bold. The text() check
        // alone can't see this, as it returns the raw string either way.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("title"))->textFormat(), Qt::PlainText);
        QCOMPARE(text(dialog, "text"), QStringLiteral("12.7 GB will be moved to the Trash."));
        QCOMPARE(button(dialog, "confirmButton")->text(), QStringLiteral("Move to Trash"));
        QCOMPARE(button(dialog, "confirmButton")->property("kind").toString(), kind);
        QCOMPARE(button(dialog, "cancelButton")->text(), QStringLiteral("Cancel"));
        // A property that was not set converts to an empty string, so this checks that Cancel
        // carries no special style.
        QCOMPARE(button(dialog, "cancelButton")->property("kind").toString(), QString());
    }

    void layoutOfEachLook_data()
    {
        QTest::addColumn<bool>("clean");
        QTest::newRow("cleanup") << true;
        QTest::newRow("generic") << false;
    }

    void layoutOfEachLook()
    {
        QFETCH(bool, clean);
        select({QStringLiteral("temp")});
        // The two branches have different types, and the cast gives the conditional a common one.
        ui::Overlay *dialog = clean ? static_cast<ui::Overlay *>(new ui::ConfirmCleanDialog(state, host))
                                    : new ui::ConfirmDialog(host, QStringLiteral("Delete unavailable?"),
                                                            QStringLiteral("Simulator devices will be deleted."),
                                                            QStringLiteral("Delete unavailable"), true);
        dialog->open();
        QCOMPARE(dialog->panel->width(), macLook() ? 420 : 460);
        ui::Button *confirm = button(dialog, "confirmButton");
        ui::Button *cancel = button(dialog, "cancelButton");
        QVERIFY(confirm->isDefault());
        QVERIFY(!cancel->isDefault());
        const QRect c = inCard(dialog, confirm);
        const QRect x = inCard(dialog, cancel);
        QCOMPARE(c.y(), x.y());
        QVERIFY(c.bottom() < dialog->panel->height());
        if (macLook()) {
            // Both at their natural width at the right, the confirm button last.
            QVERIFY(x.right() < c.left());
            // QRect::right() is left + width - 1, hence the extra 1. In a 420 px card a button
            // ending at pixel 395 leaves 420 - 1 - 395 = 24.
            QCOMPARE(dialog->panel->width() - 1 - c.right(), 24);
            QCOMPARE(confirm->width(), confirm->sizeHint().width());
            QVERIFY(dialog->panel->findChildren<ui::Divider *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        } else {
            // Two equal halves, the confirm button first, under a hairline.
            QVERIFY(c.right() < x.left());
            // An odd width can't be split evenly, so the halves may differ by one pixel.
            QVERIFY(qAbs(c.width() - x.width()) <= 1);
            QCOMPARE(c.left(), 24);
            // Only direct children of the card count. The summary has dividers of its own deeper
            // down, which would spoil the number.
            const QList<ui::Divider *> lines =
                dialog->panel->findChildren<ui::Divider *>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(lines.size(), 1);
            QVERIFY(inCard(dialog, lines.first()).bottom() < c.top());
        }
        if (clean && !macLook()) {
            QWidget *row = dialog->findChild<QWidget *>(QStringLiteral("buttonRow"));
            // A plain QWidget paints a style sheet background only with this attribute. Automatic
            // filling stays off, so the palette colour isn't painted under it.
            QVERIFY(row->testAttribute(Qt::WA_StyledBackground));
            QVERIFY(!row->autoFillBackground());
        }
    }

    void onlyTheConfirmButtonAccepts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("confirm") << "confirm" << true;
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("scrim") << "scrim" << false;
    }

    void onlyTheConfirmButtonAccepts()
    {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        // Each class is connected through its own accepted() signal, so both go through all four
        // ways of closing.
        for (bool clean : {true, false}) {
            select({QStringLiteral("temp")});
            // The lambdas capture this variable by reference. It is assigned before open(), so
            // they see the finished dialog when the signal arrives.
            ui::Overlay *dialog = nullptr;
            int emitted = 0;
            bool openWhenEmitted = false;
            if (clean) {
                auto *d = new ui::ConfirmCleanDialog(state, host);
                connect(d, &ui::ConfirmCleanDialog::accepted, this, [&] {
                    ++emitted;
                    openWhenEmitted = dialog->isVisible();
                });
                dialog = d;
            } else {
                auto *d = new ui::ConfirmDialog(host, QStringLiteral("Remove snapshots?"), QStringLiteral("Sure?"),
                                                QStringLiteral("Remove snapshots"), true);
                connect(d, &ui::ConfirmDialog::accepted, this, [&] {
                    ++emitted;
                    openWhenEmitted = dialog->isVisible();
                });
                dialog = d;
            }
            // Becomes null when the dialog is deleted, which makes the deletion testable without
            // touching freed memory.
            QPointer<ui::Overlay> alive(dialog);
            dialog->open();
            // Escape is sent to the confirm button and must still reach the dialog without
            // counting as a click. The last case clicks near the lower left corner, outside the
            // card.
            if (how == QLatin1String("confirm"))
                QTest::mouseClick(button(dialog, "confirmButton"), Qt::LeftButton);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(button(dialog, "cancelButton"), Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(button(dialog, "confirmButton"), Qt::Key_Escape);
            else
                QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, dialog->height() - 5));
            QCOMPARE(emitted, accepted ? 1 : 0);
            if (accepted)
                QVERIFY(openWhenEmitted); // emitted before the dialog closes itself
            // Closing only schedules the deletion, so it has to be carried out before the pointer
            // is checked.
            flushDeletes();
            QVERIFY2(!alive, qPrintable(how)); // closed and deleted in every case
        }
    }

    void longTextsScrollAboveTheButtons()
    {
        // The window is made too low for the text below, which forces the card to limit its
        // height.
        host->resize(700, 300);
        QString longText;
        for (int i = 0; i < 12; ++i)
            longText += QStringLiteral("Simulator devices whose runtime is gone will be deleted with their data. ");
        auto *dialog = new ui::ConfirmDialog(host, QStringLiteral("Delete unavailable?"), longText,
                                             QStringLiteral("Delete unavailable"), true);
        dialog->open();
        QVERIFY(dialog->panel->height() <= host->height());
        const QRect confirm = inCard(dialog, button(dialog, "confirmButton"));
        QVERIFY(confirm.top() >= 0 && confirm.bottom() < dialog->panel->height());
        QScrollArea *area = dialog->panel->findChild<QScrollArea *>();
        QVERIFY(area);
        // The text must lie inside the scroll area and the confirm button outside it, so the
        // button stays reachable however long the text is.
        QVERIFY(area->isAncestorOf(dialog->findChild<QLabel *>(QStringLiteral("text"))));
        QVERIFY(!area->isAncestorOf(button(dialog, "confirmButton")));
    }
};

DV_TEST_MAIN(TestConfirmDialogs)
#include "tst_confirmdialogs.moc"
