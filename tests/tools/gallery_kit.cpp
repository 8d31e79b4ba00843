// The widget kit's sections of the gallery.

#include "tests/tools/gallery.h"

#include "core/appstate.h"
#include "ui/confirmdialogs.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/select.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>

namespace {

// The vertical counterpart of gallery::row(), but without a stretch at the end, so the widgets
// share whatever height the column gets.
QWidget *column(std::initializer_list<QWidget *> widgets, int spacing = 6)
{
    auto *holder = new QWidget;
    QVBoxLayout *layout = ui::vbox(spacing);
    holder->setLayout(layout);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    return holder;
}

// Keeps a card's fill on a theme colour across palette changes, as the pages do when they rebuild.
void followFill(ui::Card *card, QColor Theme::*colour)
{
    // The card keeps a copy of the colour, so it has to be read from the theme again after each
    // palette change. Passing a pointer to the member, not the colour itself, is what makes that
    // possible.
    card->fill = Theme::get()->*colour;
    // With the card as context the connection ends when the card is destroyed.
    QObject::connect(Theme::get(), &Theme::changed, card, [card, colour] {
        card->fill = Theme::get()->*colour;
        card->update();
    });
}

// Three columns of text styles. The last one also holds the awkward cases: markup that has to
// appear as typed, a text that is cut, and a label squeezed to its smallest width.
QWidget *labels()
{
    auto *elided = new ui::ElidedLabel(QStringLiteral("A rather long file name that does not fit.dmg"), "sub");
    // Narrower than the text needs, so the elision shows.
    elided->setFixedWidth(180);
    auto *narrow = new ui::ElidedLabel(QStringLiteral("Tiny"), "sub");
    // Fixed at the smallest width the label itself asks for, to show whether a short text is still
    // readable there.
    narrow->setFixedWidth(narrow->minimumSizeHint().width());
    return gallery::row(
        {column({ui::label(QStringLiteral("Heading one"), "h1"), ui::label(QStringLiteral("Heading two"), "h2"),
                 ui::label(QStringLiteral("Heading three"), "h3"), ui::label(QStringLiteral("Strong text"), "strong")}),
         column({ui::label(QStringLiteral("Subtitle text"), "sub"), ui::label(QStringLiteral("Caption text"), "caption"),
                 ui::label(QStringLiteral("Micro text"), "micro"), ui::eyebrow(QStringLiteral("Eyebrow caption")),
                 ui::label(QStringLiteral("12.4 GB"), "num")}),
         column({ui::plainLabel(QStringLiteral("<b>not bold</b> (plain)"), "sub"), elided, narrow,
                 ui::label(QStringLiteral("All good"), "ok"), ui::label(QStringLiteral("Needs review"), "warn")})},
        32);
}

// Three rows: filled buttons with their disabled forms, the lighter kinds, and those lighter kinds
// disabled next to check boxes.
QWidget *buttons()
{
    auto *disabled = new ui::Button(QStringLiteral("Disabled"), "primary", QStringLiteral("trash"));
    disabled->setEnabled(false);
    auto *disabledDanger = new ui::Button(QStringLiteral("Off"), "danger");
    disabledDanger->setEnabled(false);
    QWidget *filled = gallery::row({new ui::Button(QStringLiteral("Clean"), "primary", QStringLiteral("trash")),
                                    new ui::Button(QStringLiteral("Start Smart Scan"), "primary",
                                                   QStringLiteral("scan"), "lg"),
                                    new ui::Button(QStringLiteral("Delete"), "danger"),
                                    new ui::Button(QStringLiteral("Delete all"), "danger", QStringLiteral("trash"),
                                                   "lg"),
                                    disabled, disabledDanger});
    // The glow of primary buttons is drawn inside the row: leave it room.
    filled->layout()->setContentsMargins(0, 4, 0, 16);
    // nullptr fills the place of the kind where only an icon or a size, which come later in the
    // argument list, is wanted.
    QWidget *sheet = gallery::row({new ui::Button(QStringLiteral("Secondary")),
                                   new ui::Button(QStringLiteral("Reveal"), nullptr, QStringLiteral("folder")),
                                   new ui::Button(QStringLiteral("Large"), nullptr, QString(), "lg"),
                                   new ui::Button(QStringLiteral("Ghost"), "ghost", QStringLiteral("refresh")),
                                   new ui::Button(QStringLiteral("Open log"), "link", QStringLiteral("external"))});
    // The same kinds switched off, and check boxes on and off.
    QList<QWidget *> off{new ui::Button(QStringLiteral("Secondary")),
                         new ui::Button(QStringLiteral("Ghost"), "ghost", QStringLiteral("refresh")),
                         new ui::Button(QStringLiteral("Open log"), "link", QStringLiteral("external"))};
    // Disabled before they are put in the layout; the row is then put together by hand, because
    // gallery::row() ends with a stretch and check boxes added afterwards would land to the right
    // of it.
    for (QWidget *button : off)
        button->setEnabled(false);
    auto *disabledRow = new QWidget;
    QHBoxLayout *row = ui::hbox(12);
    disabledRow->setLayout(row);
    for (QWidget *w : off)
        row->addWidget(w);
    // Gives four boxes in this order: unchecked, unchecked and disabled, checked, checked and
    // disabled.
    for (bool checked : {false, true}) {
        for (bool enabled : {true, false}) {
            auto *box = new QCheckBox(enabled ? QStringLiteral("Hidden files") : QStringLiteral("Off"));
            box->setChecked(checked);
            box->setEnabled(enabled);
            row->addWidget(box);
        }
    }
    // Added last, so it takes the spare width and the controls stay together on the left.
    row->addStretch();
    return column({filled, sheet, disabledRow}, 4);
}

// Two cards, one with border and one without, next to the icon views and icon tiles.
QWidget *panels()
{
    auto *card = new ui::Card;
    card->setFixedSize(300, 110);
    // The margins leave 268 by 82 px of the 300 by 110 card for its content.
    QVBoxLayout *inside = ui::vbox(8, QMargins(16, 14, 16, 14));
    card->setLayout(inside);
    inside->addWidget(ui::label(QStringLiteral("Card"), "h3"));
    inside->addWidget(new ui::Divider);
    inside->addWidget(ui::label(QStringLiteral("Rounded 14 px, Theme::card, 1 px line."), "caption"));
    inside->addStretch();

    auto *flat = new ui::Card;
    // The fill is not the card's default, so it has to be kept in step with the palette from
    // outside.
    followFill(flat, &Theme::hover);
    flat->bordered = false;
    flat->setFixedSize(180, 110);
    QVBoxLayout *flatInside = ui::vbox(8, QMargins(16, 14, 16, 14));
    flat->setLayout(flatInside);
    // An invalid colour is passed because the tile has none of its own; the neutral flag below is
    // set to go with it.
    auto *neutral = new ui::IconTile(QStringLiteral("sliders"), QColor(), 30);
    neutral->neutral = true;
    flatInside->addWidget(neutral);
    flatInside->addWidget(ui::label(QStringLiteral("No border, hover fill"), "caption"));
    flatInside->addStretch();

    // The three text tones share one icon, so that the tone is the only difference between them.
    auto *tones = gallery::row({new ui::IconView(QStringLiteral("info"), Tone::Text, 18),
                                new ui::IconView(QStringLiteral("info"), Tone::Text2, 18),
                                new ui::IconView(QStringLiteral("info"), Tone::Text3, 18),
                                new ui::IconView(QStringLiteral("sparkle"), Tone::Accent, 18),
                                new ui::IconView(QStringLiteral("check"), Tone::Ok, 18),
                                new ui::IconView(QStringLiteral("alert"), Tone::Warn, 18),
                                new ui::IconView(QStringLiteral("x"), Tone::Bad, 18)},
                               8);
    // Three tile sizes, 30, 36 and 44, centred on one line by the row. Their colours are fixed
    // values here, not taken from the theme.
    auto *tiles = gallery::row({new ui::IconTile(QStringLiteral("folder"), QColor(0x22, 0xd3, 0xee), 30),
                                new ui::IconTile(QStringLiteral("globe"), QColor(0x63, 0x66, 0xf1), 30),
                                new ui::IconTile(QStringLiteral("code"), QColor(0xa8, 0x55, 0xf7), 36),
                                new ui::IconTile(QStringLiteral("download"), QColor(0xf5, 0x9e, 0x0b), 44),
                                new ui::IconTile(QStringLiteral("trash"), QColor(0xef, 0x44, 0x44), 44)},
                               8);
    return gallery::row({card, flat, column({tones, tiles}, 12)}, 16);
}

// Both switch states are shown: the one created in the list below stays as constructed, while this
// one is turned on.
QWidget *controls()
{
    auto *on = new ui::Switch;
    on->setChecked(true);
    auto *segmented = new ui::Segmented({QStringLiteral("All"), QStringLiteral("Old"), QStringLiteral("Downloads")});
    segmented->setCurrent(1);
    return gallery::row({new ui::Pill(Safety::Safe), new ui::Pill(Safety::Review), new ui::Pill(Safety::Permanent),
                         new ui::Switch, on, segmented, new ui::Spinner(18), new ui::Spinner(28)},
                        14);
}

// The three note kinds, with and without an action, one of them narrow enough to make its text
// wrap.
QWidget *notes()
{
    auto *wide = new ui::Note(ui::Note::Kind::Accent, QStringLiteral("info"),
                              QStringLiteral("Smart Scan found <b>12.4 GB</b> you can clean safely."));
    wide->addAction(QStringLiteral("Review"));
    auto *warning = new ui::Note(ui::Note::Kind::Warning, QStringLiteral("lock"),
                                 QStringLiteral("Some folders need Full Disk Access. Grant it in System Settings "
                                                "so that Smart Scan can measure them."));
    warning->addAction(QStringLiteral("Open Settings"));
    // Without a fixed width the long text could spread out, and the wrapped form with an action
    // below would not be seen.
    warning->setFixedWidth(300);
    auto *neutral = new ui::Note(ui::Note::Kind::Neutral, QStringLiteral("shield"),
                                 QStringLiteral("Protected system locations are never touched."));
    auto *holder = new QWidget;
    QHBoxLayout *layout = ui::hbox(12);
    holder->setLayout(layout);
    // Stretch 1 gives this column all the width that the 300 px warning leaves over.
    layout->addWidget(column({wide, neutral}, 10), 1);
    // Aligned to the top so that the note keeps its own height and is not stretched to that of the
    // left column.
    layout->addWidget(warning, 0, Qt::AlignTop);
    return holder;
}

// Puts a normal header, a toolbar header and a footer in one frame, stacked as they would be in a
// window.
QWidget *headers()
{
    auto *normal = new ui::PageHeader(QStringLiteral("Space Map"), QStringLiteral("The largest files in your home folder."));
    normal->setEyebrow(QStringLiteral("Macintosh HD"));
    normal->addAction(new ui::Button(QStringLiteral("Rescan"), nullptr, QStringLiteral("refresh")));
    normal->addAction(new ui::Button(QStringLiteral("Move to Trash"), "primary", QStringLiteral("trash")));
    auto *toolbar = new ui::PageHeader(QStringLiteral("System Data"));
    toolbar->setEyebrow(QStringLiteral("18 kinds"));
    toolbar->addAction(new ui::Button(QStringLiteral("Rescan"), "ghost", QStringLiteral("refresh")));
    // Switched after the eyebrow and the action are in place, so the toolbar form is shown with
    // both.
    toolbar->setToolbar(true, 84);

    auto *footer = new ui::FooterBar;
    footer->row->addWidget(ui::label(QStringLiteral("3 categories · 8.2 GB selected"), "strong"));
    // The stretch pushes the two buttons to the right edge and leaves the summary on the left.
    footer->row->addStretch();
    footer->row->addWidget(new ui::Button(QStringLiteral("Review")));
    footer->row->addWidget(new ui::Button(QStringLiteral("Clean 8.2 GB"), "primary", QStringLiteral("trash"), "lg"));

    auto *frame = new ui::Card;
    // Uses the window background in place of the card colour, since headers and footers normally
    // lie on that.
    followFill(frame, &Theme::bg);
    // No spacing, so the parts meet at the dividers without gaps.
    QVBoxLayout *layout = ui::vbox(0);
    frame->setLayout(layout);
    layout->addWidget(normal);
    layout->addWidget(new ui::Divider);
    layout->addWidget(toolbar);
    layout->addWidget(new ui::Divider);
    layout->addWidget(footer);
    return frame;
}

// The first text keeps the default gradient, the second sets its own colours, and the headline
// puts a highlighted figure into a sentence.
QWidget *texts()
{
    auto *big = new ui::GradientText(Theme::get()->font(40, 700));
    big->setText(QStringLiteral("12.4 GB"));
    auto *freed = new ui::GradientText(Theme::get()->font(40, 700));
    freed->colors = {QColor(0x34, 0xd3, 0x99), QColor(0x22, 0xd3, 0xee)};
    freed->setText(QStringLiteral("8.2 GB"));
    auto *headline = new ui::Headline(28);
    // The %1 marks where the second argument goes, so a translation can move the figure within the
    // sentence.
    headline->set(QStringLiteral("Free up %1 today, safely and without touching anything you care about"),
                  QStringLiteral("12.4 GB"));
    return gallery::row({big, freed, headline}, 24);
}

// A closed, a disabled and an open select. The open one relies on main() waiting 300 ms before it
// takes a picture: its popup appears after 150 ms and is then found by shoot() among the visible
// top-level popups. A longer delay could leave it out of the picture.
QWidget *selects()
{
    auto *closed = new ui::Select;
    closed->addItems({QStringLiteral("Weekly"), QStringLiteral("Monthly"), QStringLiteral("Off")});
    auto *disabled = new ui::Select;
    disabled->addItems({QStringLiteral("English")});
    disabled->setEnabled(false);
    auto *open = new ui::Select;
    open->addItems({QStringLiteral("Follow the system"), QStringLiteral("Light"), QStringLiteral("Dark")});
    // Set after the items were added, as an index needs an entry to refer to.
    open->setCurrentIndex(1);
    auto *holder = gallery::row({closed, disabled, open}, 16);
    // Room above and below for the open popup. The section comes first: the offscreen screen is small, and a popup
    // further down would be moved up to stay on it.
    holder->layout()->setContentsMargins(0, 40, 0, 50);
    // Opened once the page has its final layout, so the popup lies over the field.
    QTimer::singleShot(150, open, [open] { open->showPopup(); });
    return holder;
}

// A small stand-in for a window's content, for the overlay and the toast to cover.
QWidget *stage(const QSize &size = QSize(420, 230))
{
    auto *stage = new ui::Card;
    followFill(stage, &Theme::bg);
    // A fixed size gives the overlay or toast a known area to cover, whatever width the page has.
    stage->setFixedSize(size);
    QVBoxLayout *layout = ui::vbox(8, QMargins(20, 18, 20, 18));
    stage->setLayout(layout);
    layout->addWidget(ui::label(QStringLiteral("Page content"), "h2"));
    layout->addWidget(ui::label(QStringLiteral("Behind the scrim."), "sub"));
    layout->addStretch();
    return stage;
}

// A dialog built as the program's are: a fixed-width card, the texts (scrolling where the window is short) and a row
// of buttons under them.
ui::Overlay *dialog(QWidget *stage, const QString &text, int width)
{
    auto *overlay = new ui::Overlay(stage);
    // On the default 420 px stage, a width of 340 leaves 80 px of the page content uncovered by
    // the panel.
    overlay->panel->setFixedWidth(width);
    QVBoxLayout *card = ui::vbox();
    overlay->panel->setLayout(card);
    auto *content = new QWidget;
    // The side margins of 22 leave the text 296 px of a 340 px panel.
    QVBoxLayout *texts = ui::vbox(6, QMargins(22, 20, 22, 14));
    content->setLayout(texts);
    texts->addWidget(ui::label(QStringLiteral("Move 3 files to the Trash?"), "h3"));
    QLabel *body = ui::label(text, "sub");
    // Without wrapping, a long text would ask for its full length on one line, against the panel's
    // fixed width.
    body->setWordWrap(true);
    texts->addWidget(body);
    // Only the texts go into the scrolling part. The buttons are added to the card's own layout
    // afterwards, so they stay in view below it however long the text is.
    overlay->addScrollingContent(content);
    QHBoxLayout *buttons = ui::hbox(8, QMargins(22, 0, 22, 18));
    buttons->addStretch();
    buttons->addWidget(new ui::Button(QStringLiteral("Cancel")));
    buttons->addWidget(new ui::Button(QStringLiteral("Move to Trash"), "primary"));
    card->addLayout(buttons);
    // Opening is left to the first turn of the event loop, when the stage has been placed in the
    // page; the overlay as context cancels it if the overlay is gone by then.
    QTimer::singleShot(0, overlay, [overlay] { overlay->open(); });
    return overlay;
}

// Each widget is shown twice, with a short text and with a long one, on a stage of its own so that
// they do not cover each other.
QWidget *overlays()
{
    QWidget *dialogStage = stage();
    dialog(dialogStage, QStringLiteral("You can put them back from the Trash."), 340);
    QWidget *scrollingStage = stage();
    QString longText;
    // Six copies of the sentence make nearly 500 characters, enough to bring the scrolling into
    // play on a stage 230 px high.
    for (int i = 0; i < 6; ++i)
        longText += QStringLiteral("Local snapshots hold earlier copies of files that changed since the last backup. ");
    dialog(scrollingStage, longText, 340);

    QWidget *toastStage = stage();
    auto *toast = new ui::Toast(toastStage);
    QTimer::singleShot(0, toast, [toast] { toast->show(QStringLiteral("Moved “Movie.mov” to the Trash."), true); });
    QWidget *longToastStage = stage();
    auto *longToast = new ui::Toast(longToastStage);
    // The long file name tests how the toast fits a message wider than its 420 px stage.
    QTimer::singleShot(0, longToast, [longToast] {
        longToast->show(QStringLiteral("Moved “Quarterly report for the board, final version 7 (reviewed).pdf” to the "
                                       "Trash."),
                        true);
    });
    return column({gallery::row({dialogStage, toastStage}, 16), gallery::row({scrollingStage, longToastStage}, 16)},
                  16);
}

// The two confirmations: a destructive System Data action, and the cleanup of the demo's recommended selection.
QWidget *confirmations()
{
    // Larger than the default stage, as these dialogs hold more than a heading and a line of text.
    const QSize size(520, 400);
    QWidget *actionStage = stage(size);
    auto *action = new ui::ConfirmDialog(
        actionStage, QStringLiteral("Remove snapshots?"),
        QStringLiteral("macOS will remove its local Time Machine snapshots on this disk. Your Time Machine backups on "
                       "other drives aren't affected. macOS will ask for your administrator password."),
        QStringLiteral("Remove snapshots"), true);
    // Opened from the event loop for the same reason as in dialog(), and so is the cleanup dialog
    // below.
    QTimer::singleShot(0, action, [action] { action->open(); });

    QWidget *cleanStage = stage(size);
    // Owned by the application and not by the page, so the state outlives the dialog that refers
    // to it: main() gets rid of the page before the application object goes.
    auto *state = new AppState(QCoreApplication::instance());
    // Loaded before the dialog is created, so the dialog finds the demo's selection from the
    // start.
    state->loadDemo();
    auto *clean = new ui::ConfirmCleanDialog(state, cleanStage);
    QTimer::singleShot(0, clean, [clean] { clean->open(); });
    return column({actionStage, cleanStage}, 16);
}

} // namespace

// The function has to be a plain one without arguments to match Builder, and the title a literal,
// because the macro wraps it in QStringLiteral. Each registration needs its own line, as the line
// number makes up the variable's name.
DV_GALLERY_SECTION(10, "Labels", labels);
DV_GALLERY_SECTION(11, "Buttons", buttons);
DV_GALLERY_SECTION(12, "Panels and icons", panels);
DV_GALLERY_SECTION(13, "Pills, switches, segments, spinners", controls);
DV_GALLERY_SECTION(14, "Notes", notes);
DV_GALLERY_SECTION(15, "Page header, toolbar header and footer bar", headers);
DV_GALLERY_SECTION(16, "Gradient text and headline", texts);
// The number, not the place in this list, decides the position: 5 sorts ahead of every other
// section registered here.
DV_GALLERY_SECTION(5, "Select", selects);
DV_GALLERY_SECTION(18, "Overlay and toast", overlays);
DV_GALLERY_SECTION(19, "Confirmation dialogs", confirmations);
