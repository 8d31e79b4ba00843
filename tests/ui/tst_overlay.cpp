#include "support/testenv.h"

#include "core/settings.h"
#include "ui/overlay.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

bool macLook()
{
    return Theme::get()->macLook;
}

// Where the card belongs in an overlay of the given size.
QPoint cardPlace(const QWidget *overlay, const QWidget *card)
{
    return QPoint((overlay->width() - card->width()) / 2, macLook() ? 0 : (overlay->height() - card->height()) / 2);
}

// Counts the layout requests a widget gets.
struct LayoutRequests : QObject
{
    explicit LayoutRequests(QWidget *widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }

    int count = 0;
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestOverlay : public QObject
{
    Q_OBJECT

    QWidget *host = nullptr;

    // A dialog with a 240 × 120 body and one button.
    ui::Overlay *makeDialog(QPushButton **button = nullptr)
    {
        auto *overlay = new ui::Overlay(host);
        auto *layout = new QVBoxLayout(overlay->panel);
        auto *body = new QWidget;
        body->setFixedSize(240, 120);
        layout->addWidget(body);
        auto *cancel = new QPushButton(QStringLiteral("Cancel"));
        layout->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, overlay, &ui::Overlay::close);
        if (button)
            *button = cancel;
        return overlay;
    }

    // A dialog laid out as the program's text dialogs are: a 420 px card, a title and a wrapped text (straight in the
    // card or in the card's scrolling area), then a row with one button.
    ui::Overlay *makeTextDialog(const QString &body, bool scrolling, QLabel **text, QPushButton **button)
    {
        auto *overlay = new ui::Overlay(host);
        overlay->panel->setFixedWidth(420);
        auto *cardLayout = new QVBoxLayout(overlay->panel);
        cardLayout->setSpacing(0);
        cardLayout->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setSpacing(6);
        column->setContentsMargins(24, 24, 24, 16);
        // Fonts from the style sheet, as the program's dialogs have them: they arrive when the card is polished.
        auto *title = new QLabel(QStringLiteral("Delete local snapshots?"));
        title->setProperty("role", "h2");
        column->addWidget(title);
        *text = new QLabel(body);
        (*text)->setProperty("role", "sub");
        (*text)->setWordWrap(true);
        column->addWidget(*text);
        if (scrolling)
            overlay->addScrollingContent(content);
        else
            cardLayout->addWidget(content);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(24, 0, 24, 20);
        row->addStretch(1);
        *button = new QPushButton(QStringLiteral("Cancel"));
        row->addWidget(*button);
        cardLayout->addLayout(row);
        return overlay;
    }

    // A label as the program's dialogs wrap their texts: it takes the width it is given.
    static QLabel *wrappedLabel(const char *role, const QString &text = QString())
    {
        QLabel *l = ui::plainLabel(text, role);
        l->setWordWrap(true);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return l;
    }

    static QString longText(int length)
    {
        QString text;
        while (text.size() < length)
            text += QStringLiteral("Snapshots hold copies of files that changed. ");
        return text.left(length);
    }

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        host = new QWidget;
        host->resize(600, 400);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    void init() { host->resize(600, 400); }

    void cleanup()
    {
        qDeleteAll(host->findChildren<ui::Overlay *>(QString(), Qt::FindDirectChildrenOnly));
        qDeleteAll(host->findChildren<ui::Toast *>(QString(), Qt::FindDirectChildrenOnly));
        flushDeletes();
    }

    void cleanupTestCase() { delete host; }

    void openCoversAndPlaces()
    {
        ui::Overlay *overlay = makeDialog();
        QVERIFY(overlay->isHidden());
        overlay->open();
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), QRect(0, 0, 600, 400));
        QWidget *card = overlay->panel;
        QVERIFY(card->width() >= 240 && card->height() >= 120);
        // The slide starts above the top edge (mac) or 12 px below the card's place (win).
        const QPoint place = cardPlace(overlay, card);
        QCOMPARE(card->pos(), QPoint(place.x(), macLook() ? -card->height() : place.y() + 12));
        QTRY_COMPARE(card->pos(), place);
    }

    void followsParentResizes()
    {
        ui::Overlay *overlay = makeDialog();
        overlay->open();
        QWidget *card = overlay->panel;
        QTRY_COMPARE(card->pos(), cardPlace(overlay, card));
        host->resize(820, 560);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 820, 560));
        QCOMPARE(card->pos(), cardPlace(overlay, card));
        host->resize(500, 300);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 500, 300));
        QCOMPARE(card->pos(), cardPlace(overlay, card));
    }

    // Placed again while the card still slides in: the slide ends at the new place.
    void resizeWhileOpening()
    {
        ui::Overlay *overlay = makeDialog();
        overlay->open();
        host->resize(900, 620);
        QWidget *card = overlay->panel;
        const QPoint place = cardPlace(overlay, card);
        QCOMPARE(place.x(), (900 - card->width()) / 2);
        QTRY_COMPARE(card->pos(), place);
        QTest::qWait(300);
        QCOMPARE(card->pos(), place);
    }

    void scrimPressCloses()
    {
        QPointer<ui::Overlay> overlay = makeDialog();
        overlay->open();
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(4, overlay->height() - 4));
        QTRY_VERIFY(overlay.isNull());
    }

    void cardPressKeepsOpen()
    {
        QPointer<ui::Overlay> overlay = makeDialog();
        overlay->open();
        QWidget *card = overlay->panel;
        QTRY_COMPARE(card->pos(), cardPlace(overlay, card));
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(3, 3));
        // A press that reaches the overlay inside the card's rectangle (its shadow corners) keeps it open too.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, card->geometry().topLeft() + QPoint(1, 1));
        flushDeletes();
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
    }

    void escapeCloses_data()
    {
        QTest::addColumn<bool>("fromButton");
        QTest::newRow("on the overlay") << false;
        QTest::newRow("on a focused button") << true;
    }

    void escapeCloses()
    {
        QFETCH(bool, fromButton);
        QPushButton *button = nullptr;
        QPointer<ui::Overlay> overlay = makeDialog(&button);
        overlay->open();
        QWidget *target = fromButton ? static_cast<QWidget *>(button) : overlay.data();
        QTest::keyClick(target, Qt::Key_A);
        flushDeletes();
        QVERIFY(overlay);
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY(overlay.isNull());
    }

    void buttonCloses()
    {
        QPushButton *button = nullptr;
        QPointer<ui::Overlay> overlay = makeDialog(&button);
        overlay->open();
        button->click();
        QTRY_VERIFY(overlay.isNull());
    }

    // Return and Enter press the focused card button, else the default one, as in a dialog; a disabled default
    // button is not pressed, and nothing behind the scrim ever is.
    void returnPressesFocusedOrDefault_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("focusCancel");
        QTest::addColumn<bool>("confirmEnabled");
        QTest::addColumn<int>("cancelClicks");
        QTest::addColumn<int>("confirmClicks");
        QTest::newRow("return, default") << int(Qt::Key_Return) << false << true << 0 << 1;
        QTest::newRow("enter, default") << int(Qt::Key_Enter) << false << true << 0 << 1;
        QTest::newRow("return, focused cancel") << int(Qt::Key_Return) << true << true << 1 << 0;
        QTest::newRow("return, default disabled") << int(Qt::Key_Return) << false << false << 0 << 0;
    }

    void returnPressesFocusedOrDefault()
    {
        QFETCH(int, key);
        QFETCH(bool, focusCancel);
        QFETCH(bool, confirmEnabled);
        QFETCH(int, cancelClicks);
        QFETCH(int, confirmClicks);
        QPushButton behind(QStringLiteral("Rescan"), host);
        behind.setDefault(true);
        behind.show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));
        QSignalSpy behindClicks(&behind, &QPushButton::clicked);

        QPushButton *cancel = nullptr;
        QPointer<ui::Overlay> overlay = makeDialog(&cancel);
        QSignalSpy cancelSpy(cancel, &QPushButton::clicked);
        auto *confirm = new QPushButton(QStringLiteral("Confirm"));
        confirm->setDefault(true);
        confirm->setEnabled(confirmEnabled);
        overlay->panel->layout()->addWidget(confirm);
        QSignalSpy confirmSpy(confirm, &QPushButton::clicked);
        overlay->open();
        if (focusCancel)
            cancel->setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(cancelSpy.count(), cancelClicks);
        QCOMPARE(confirmSpy.count(), confirmClicks);
        QCOMPARE(behindClicks.count(), 0);
        if (overlay)
            overlay->close();
        QTRY_VERIFY(overlay.isNull());
    }

    // Tab and Backtab walk the card's buttons in a circle and never reach the widgets behind the scrim; on close the
    // focus goes back to the widget that had it.
    void focusCyclesInsideAndReturns_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("tab") << int(Qt::Key_Tab);
        QTest::newRow("backtab") << int(Qt::Key_Backtab);
    }

    void focusCyclesInsideAndReturns()
    {
        QFETCH(int, key);
        QPushButton rescan(QStringLiteral("Rescan"), host);
        QPushButton details(QStringLiteral("Details"), host);
        rescan.show();
        details.show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));
        // The second button has the focus: the window's own order would hand it to the first on close.
        details.setFocus();
        QSignalSpy rescanClicks(&rescan, &QPushButton::clicked);
        QSignalSpy detailsClicks(&details, &QPushButton::clicked);

        QPushButton *cancel = nullptr;
        QPointer<ui::Overlay> overlay = makeDialog(&cancel);
        auto *confirm = new QPushButton(QStringLiteral("Confirm"));
        overlay->panel->layout()->addWidget(confirm);
        QSignalSpy confirmClicks(confirm, &QPushButton::clicked);
        overlay->open();

        QList<QWidget *> walk;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            walk << QApplication::focusWidget();
        }
        const QList<QWidget *> forward{cancel, confirm, cancel, confirm, cancel};
        const QList<QWidget *> backward{confirm, cancel, confirm, cancel, confirm};
        QCOMPARE(walk, key == Qt::Key_Tab ? forward : backward);

        // Space presses the focused card button, nothing behind.
        confirm->setFocus();
        QTest::keyClick(confirm, Qt::Key_Space);
        QCOMPARE(confirmClicks.count(), 1);
        QCOMPARE(rescanClicks.count() + detailsClicks.count(), 0);

        QTest::keyClick(confirm, Qt::Key_Escape);
        QTRY_VERIFY(overlay.isNull());
        QCOMPARE(QApplication::focusWidget(), &details);
    }

    // A card of fixed width grows to the height its wrapped texts need: a 400-character text is shown whole.
    void longTextFullyVisible_data()
    {
        QTest::addColumn<bool>("scrolling");
        QTest::newRow("texts in the card") << false;
        QTest::newRow("texts in the scrolling area") << true;
    }

    void longTextFullyVisible()
    {
        QFETCH(bool, scrolling);
        host->resize(960, 700);
        QLabel *text = nullptr;
        QPushButton *button = nullptr;
        ui::Overlay *overlay = makeTextDialog(longText(400), scrolling, &text, &button);
        overlay->open();
        QWidget *card = overlay->panel;
        QCOMPARE(card->width(), 420);
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
        QVERIFY(card->rect().contains(QRect(text->mapTo(card, QPoint()), text->size())));
        QVERIFY(card->rect().contains(QRect(button->mapTo(card, QPoint()), button->size())));
        if (auto *area = overlay->findChild<QScrollArea *>())
            QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    }

    // Texts taller than the window scroll inside the card, above buttons that stay in view; given room again, the
    // card shows everything at once.
    void tallTextScrollsAboveButtons()
    {
        host->resize(960, 260);
        QLabel *text = nullptr;
        QPushButton *button = nullptr;
        ui::Overlay *overlay = makeTextDialog(longText(1600), true, &text, &button);
        overlay->open();
        QWidget *card = overlay->panel;
        QTRY_COMPARE(card->pos(), cardPlace(overlay, card));
        QVERIFY(card->height() <= 260 - (macLook() ? 24 : 48));
        QVERIFY(overlay->rect().contains(card->geometry()));
        QVERIFY(card->rect().contains(QRect(button->mapTo(card, QPoint()), button->size())));
        auto *area = overlay->findChild<QScrollArea *>();
        QVERIFY(area);
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        // The whole text can be scrolled into view.
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QPoint textEnd = text->mapTo(area->viewport(), QPoint(0, text->height()));
        QVERIFY(textEnd.y() <= area->viewport()->height());

        host->resize(960, 1400);
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
        QVERIFY(card->rect().contains(QRect(text->mapTo(card, QPoint()), text->size())));
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
    }

    // What is wrong with the card of a text dialog, or nothing: it must be in its place with the buttons inside it,
    // exactly as high as its texts and buttons need (no row cut off, no gap), or, where the window is too short, as
    // high as the window allows, with the texts scrolling above the buttons.
    static QString cardFault(const ui::Overlay *overlay, const QLabel *title, const QLabel *text,
                             const QPushButton *button)
    {
        const QWidget *card = overlay->panel;
        if (card->pos() != cardPlace(overlay, card))
            return QStringLiteral("the card is not in its place");
        if (!card->rect().contains(QRect(button->mapTo(card, QPoint()), button->size())))
            return QStringLiteral("the button is outside the card");
        if (button->height() < button->minimumHeight())
            return QStringLiteral("the button is squeezed");
        if (text->height() != text->heightForWidth(text->width()))
            return QStringLiteral("the text is %1 px high and needs %2")
                .arg(text->height())
                .arg(text->heightForWidth(text->width()));
        // The margins and spacing of makeTextDialog's layouts.
        const int needed = 24 + title->sizeHint().height() + 6 + text->height() + 16 + button->height() + 20;
        const int room = overlay->height() - (macLook() ? 24 : 48);
        const auto *area = overlay->findChild<QScrollArea *>();
        const bool scrolls = area && area->verticalScrollBar()->maximum() > 0;
        if (area && area->verticalScrollBar()->isVisible() != scrolls)
            return QStringLiteral("the scroll bar is shown without need, or missing");
        if (scrolls && needed <= room)
            return QStringLiteral("the texts scroll, though %1 px would fit in %2").arg(needed).arg(room);
        const int expected = scrolls ? room : needed;
        if (card->height() != expected)
            return QStringLiteral("the card is %1 px high instead of %2").arg(card->height()).arg(expected);
        return QString();
    }

    // Texts that change after the dialog is open (it shows another state) give the card a new height: a text grown
    // long is shown whole, or scrolls above the buttons where the window is too short, and one grown short again
    // leaves no gap. The card follows by itself; a dialog that calls place() right after the change has the new size
    // at once.
    void textChangesResizeTheCard_data()
    {
        QTest::addColumn<bool>("scrolling");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("placeAtOnce");
        QTest::newRow("texts in the card") << false << 700 << 400 << false;
        QTest::newRow("texts in the scrolling area") << true << 700 << 400 << false;
        QTest::newRow("taller than the window") << true << 260 << 1600 << false;
        QTest::newRow("texts in the card, placed at once") << false << 700 << 400 << true;
        QTest::newRow("texts in the scrolling area, placed at once") << true << 700 << 400 << true;
        QTest::newRow("taller than the window, placed at once") << true << 260 << 1600 << true;
    }

    void textChangesResizeTheCard()
    {
        QFETCH(bool, scrolling);
        QFETCH(int, windowHeight);
        QFETCH(int, length);
        QFETCH(bool, placeAtOnce);
        host->resize(960, windowHeight);
        QLabel *text = nullptr;
        QPushButton *button = nullptr;
        ui::Overlay *overlay = makeTextDialog(QStringLiteral("Short."), scrolling, &text, &button);
        QLabel *title = text->parentWidget()->findChildren<QLabel *>().first();
        const QList<QPair<const char *, std::function<void()>>> changes = {
            {"a long text", [&] { text->setText(longText(length)); }},
            {"a short text again", [&] { text->setText(QStringLiteral("Short again.")); }},
            {"a long text again", [&] { text->setText(longText(length)); }},
            {"a taller row of buttons", [&] { button->setMinimumHeight(button->height() + 20); }},
        };
        overlay->open();
        const auto fault = [&](const char *when) {
            const QString what = cardFault(overlay, title, text, button);
            return what.isEmpty() ? what : QStringLiteral("%1: %2").arg(QLatin1String(when), what);
        };
        QTRY_COMPARE_WITH_TIMEOUT(fault("opened with a short text"), QString(), 2000);
        for (const auto &[name, change] : changes) {
            change();
            if (placeAtOnce) {
                overlay->place();
                QCOMPARE(fault(name), QString());
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(fault(name), QString(), 2000);
            }
        }
        // Settled, the card is not laid out over and over.
        QTest::qWait(100);
        LayoutRequests requests(overlay->panel);
        QTest::qWait(200);
        QCOMPARE(requests.count, 0);
    }

    // A card built as a dialog that renders its state: a header row (an icon beside a title and a text) and a nested
    // card of wrapped notes, the texts filled in after the layouts were built and before the dialog opens. Every text
    // is shown whole, none is given more room than it needs, and the buttons follow without a gap.
    void textsFilledInBeforeOpening()
    {
        host->resize(960, 700);
        auto *overlay = new ui::Overlay(host);
        overlay->panel->setFixedWidth(440);
        auto *content = new QWidget;
        QVBoxLayout *column = ui::vbox(8, QMargins(24, 24, 24, 16));
        content->setLayout(column);
        QHBoxLayout *header = ui::hbox(12);
        auto *icon = new QWidget;
        icon->setFixedSize(36, 36);
        header->addWidget(icon, 0, Qt::AlignTop);
        QVBoxLayout *texts = ui::vbox(2);
        QLabel *title = wrappedLabel("h2");
        QLabel *text = wrappedLabel("sub");
        texts->addWidget(title);
        texts->addWidget(text);
        header->addLayout(texts, 1);
        column->addLayout(header);
        auto *notes = new ui::Card;
        QVBoxLayout *notesColumn = ui::vbox(6, QMargins(14, 12, 14, 12));
        notes->setLayout(notesColumn);
        column->addWidget(notes);
        overlay->addScrollingContent(content);
        QHBoxLayout *row = ui::hbox(8, QMargins(24, 0, 24, 20));
        row->addStretch();
        auto *button = new QPushButton(QStringLiteral("Later"));
        row->addWidget(button);
        static_cast<QBoxLayout *>(overlay->panel->layout())->addLayout(row);

        title->setText(QStringLiteral("An update is available"));
        text->setText(QStringLiteral("Version 1.4.2 is available. You have 1.0.0."));
        for (int i = 0; i < 4; ++i) {
            QHBoxLayout *note = ui::hbox(8);
            note->addWidget(new ui::IconView(QStringLiteral("check"), Tone::Ok, 14), 0, Qt::AlignTop);
            note->addWidget(wrappedLabel(nullptr, longText(70)), 1);
            notesColumn->addLayout(note);
        }
        notes->show();
        overlay->open();

        QWidget *card = overlay->panel;
        QTRY_COMPARE(card->pos(), cardPlace(overlay, card));
        for (const QLabel *l : content->findChildren<QLabel *>())
            QCOMPARE(l->height(), l->heightForWidth(l->width()));
        QCOMPARE(notes->height(), notes->heightForWidth(notes->width()));
        const QRect buttonRect(button->mapTo(card, QPoint()), button->size());
        QCOMPARE(notes->mapTo(card, QPoint(0, notes->height())).y() + 16, buttonRect.top());
        QCOMPARE(buttonRect.bottom() + 1 + 20, card->height());
    }

    void toastUndoButtonOnlyWhenUndoable()
    {
        ui::Toast toast(host);
        QVERIFY(toast.isHidden());
        toast.show(QStringLiteral("Moved 2 files to the Trash."), true);
        QVERIFY(toast.isVisible());
        QVERIFY(toast.undoButton->isVisible());
        QCOMPARE(toast.undoButton->text(), QStringLiteral("Undo"));
        toast.show(QStringLiteral("Saved."), false);
        QVERIFY(!toast.undoButton->isVisible());
        QCOMPARE(toast.label->text(), QStringLiteral("Saved."));
        toast.show(QStringLiteral("Again."), true);
        QVERIFY(toast.undoButton->isVisible());
    }

    void toastUndoHidesThenEmits()
    {
        ui::Toast toast(host);
        toast.show(QStringLiteral("Moved “a.mov” to the Trash."), true);
        bool visibleAtSignal = true;
        connect(&toast, &ui::Toast::undo, this, [&] { visibleAtSignal = toast.isVisible(); });
        QSignalSpy undo(&toast, &ui::Toast::undo);
        QTest::mouseClick(toast.undoButton, Qt::LeftButton);
        QCOMPARE(undo.count(), 1);
        QVERIFY(!visibleAtSignal);
        QVERIFY(toast.isHidden());
    }

    void toastTimesOut()
    {
        ui::Toast toast(host);
        toast.show(QStringLiteral("First."), false);
        QVERIFY(toast.timer->isSingleShot());
        QCOMPARE(toast.timer->interval(), 4500);
        QTest::qWait(800);
        // A second notice restarts the time.
        toast.show(QStringLiteral("Second."), false);
        QVERIFY(toast.timer->remainingTime() > 4000);
        QTRY_VERIFY_WITH_TIMEOUT(toast.isHidden(), 15000);
    }

    void toastPlacement()
    {
        ui::Toast toast(host);
        toast.show(QStringLiteral("Cleaned 1.2 GB."), false);
        QCOMPARE(toast.pos(), QPoint((600 - toast.width()) / 2, 400 - toast.height() - 24));
        host->resize(800, 500);
        QCOMPARE(toast.pos(), QPoint((800 - toast.width()) / 2, 500 - toast.height() - 24));
        toast.hide();
        host->resize(700, 450);
        QCOMPARE(toast.pos(), QPoint((800 - toast.width()) / 2, 500 - toast.height() - 24));
    }

    // A notice naming a very long file keeps inside the window, 24 px from its sides, with the middle of the text cut
    // and "Undo" in reach; it fits again when the window narrows or widens while it is shown.
    void toastLongNameStaysInside()
    {
        host->resize(960, 600);
        const QString name = QStringLiteral("Quarterly-report-") + QString(140, QLatin1Char('x'))
            + QStringLiteral("-final-v2.pdf");
        QCOMPARE(name.size(), 170);
        const QString text = QStringLiteral("Moved “%1” to the Trash.").arg(name);
        ui::Toast toast(host);
        toast.show(text, true);
        for (int width : {960, 640, 2400, 960}) {
            host->resize(width, 600);
            const QRect inside = host->rect().adjusted(24, 0, -24, 0);
            QVERIFY2(inside.contains(toast.geometry()), qPrintable(QStringLiteral("window %1").arg(width)));
            QCOMPARE(toast.x(), (width - toast.width()) / 2);
            const QRect undo(toast.undoButton->mapTo(host, QPoint()), toast.undoButton->size());
            QVERIFY(toast.undoButton->isVisible());
            QVERIFY(inside.contains(undo));
            const QString shown = toast.label->text();
            QVERIFY(shown.startsWith(QStringLiteral("Moved “Quarterly-report-")));
            QVERIFY(shown.endsWith(QStringLiteral("-final-v2.pdf” to the Trash.")));
            QCOMPARE(shown == text, width == 2400);
            QVERIFY(toast.label->fontMetrics().horizontalAdvance(shown) <= toast.label->width());
        }
    }

    // Messages carry names from the disk: they are shown literally, in the inverse colours of the palette.
    void toastTextAndColours()
    {
        ui::Toast toast(host);
        toast.show(QStringLiteral("Moved <b>x</b>.mov to the Trash."), true);
        QCOMPARE(toast.label->textFormat(), Qt::PlainText);
        const AppSettings::ThemeMode before = AppSettings::instance()->themeMode();
        for (const auto mode : {AppSettings::ThemeMode::Light, AppSettings::ThemeMode::Dark}) {
            AppSettings::instance()->setThemeMode(mode);
            const QColor ink = Theme::get()->onInverse;
            QCOMPARE(toast.label->palette().color(QPalette::WindowText), ink);
            QCOMPARE(toast.undoButton->palette().color(QPalette::ButtonText), ink);
            QCOMPARE(toast.undoButton->height(), 28);
            // A bare outlined button: the hairline in the ink at a third of its strength, nothing filled inside.
            const QImage shot = toast.undoButton->grab().toImage();
            const QColor edge = shot.pixelColor(0, shot.height() / 2);
            QCOMPARE(edge.rgb() & 0xffffff, ink.rgb() & 0xffffff);
            QVERIFY2(qAbs(edge.alpha() - 80) <= 2, qPrintable(edge.name(QColor::HexArgb)));
            QCOMPARE(shot.pixelColor(4, shot.height() / 2).alpha(), 0);
        }
        AppSettings::instance()->setThemeMode(before);
    }
};

DV_TEST_MAIN(TestOverlay)
#include "tst_overlay.moc"
