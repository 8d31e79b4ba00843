/*
 * Shows the updater's progress from check to hand-over in one card. The constructor builds every
 * part and button once; render() then fills, shows or hides them from the updater's current state,
 * and runs again on each stateChanged and whenever the hand-over wait changes. The buttons call
 * the updater directly, so a click alters the card only through the state change that follows. The
 * dialog's own share of the state is m_wait, which matters only while a verified package is held.
 */
#include "ui/updatedialog.h"

#include "core/fmt.h"
#include "core/updater.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QStringList>

#include <algorithm>

namespace ui {

namespace {

bool isMacLook()
{
    return Theme::get()->macLook;
}

// A verified package waits for its hand-over.
bool isHeld(const Updater *updater)
{
    // Installing covers two phases: with a ready package the user still has to choose, without one
    // the hand-over is under way. Texts, buttons and progress bar all tell them apart through this
    // test.
    return updater->state == Updater::Installing && !updater->readyPackage.isEmpty();
}

// A label that shows `text` literally, wrapped to the width it is given: a word longer than a line (a link in a
// note) is broken rather than pushing the label out of the card.
QLabel *wrappedLabel(const QString &text = QString(), const char *role = nullptr)
{
    QLabel *l = plainLabel(text, role);
    l->setWordWrap(true);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

} // namespace

UpdateDialog::UpdateDialog(Updater *updater, QWidget *parent)
    : Overlay(parent)
    , m_updater(updater)
{
    // The look is read once: widths, margins and button order stay as built, even if the theme
    // changes while the dialog exists.
    const bool mac = isMacLook();
    panel->setFixedWidth(mac ? 440 : 480);
    QVBoxLayout *card = vbox(0);
    panel->setLayout(card);

    auto *content = new QWidget;
    QVBoxLayout *column = vbox(8, QMargins(24, 24, 24, mac ? 16 : 20));
    content->setLayout(column);

    QHBoxLayout *header = hbox(12);
    auto *logo = new QLabel;
    const qreal ratio = panel->devicePixelRatioF();
    // The size is in logical pixels: at a ratio of 2 the pixmap has 72 x 72 device pixels and
    // still fills the 36 x 36 label.
    logo->setPixmap(icons::appIcon().pixmap(QSize(36, 36), ratio));
    logo->setFixedSize(36, 36);
    header->addWidget(logo, 0, Qt::AlignTop);
    QVBoxLayout *texts = vbox(2);
    m_title = wrappedLabel(QString(), "h2");
    m_text = wrappedLabel(QString(), "sub");
    texts->addWidget(m_title);
    texts->addWidget(m_text);
    header->addLayout(texts, 1);
    column->addLayout(header);

    column->addSpacing(6);
    m_notes = new Card;
    m_notes->fill = Theme::get()->surface2;
    m_notesLayout = vbox(6, QMargins(14, 12, 14, 12));
    m_notes->setLayout(m_notesLayout);
    column->addWidget(m_notes);
    // The card stores its fill as a plain colour, so it has to be copied again when the theme
    // changes. With m_notes as context the connection ends with the card.
    connect(Theme::get(), &Theme::changed, m_notes, [this] {
        m_notes->fill = Theme::get()->surface2;
        m_notes->update();
    });

    column->addSpacing(6);
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    column->addWidget(m_progress);

    m_warning = wrappedLabel(QString(), "warn");
    column->addWidget(m_warning);

    addScrollingContent(content);

    // Has no label yet: render() sets "Later" or "Close" to suit the state.
    m_close = new Button(QString());
    m_cancel = new Button(QCoreApplication::translate("Overlay", "Cancel"));
    m_retry = new Button(QCoreApplication::translate("Overlay", "Retry"), "primary");
    m_update = new Button(QCoreApplication::translate("Overlay", "Update now"), "primary");
    m_install = new Button(QCoreApplication::translate("Overlay", "Install now"), "primary");
    QHBoxLayout *buttons = hbox(8, QMargins(24, mac ? 0 : 16, 24, mac ? 20 : 16));
    // The mac look keeps the buttons at their own width on the right, the main action last.
    // Otherwise the main action comes first and the visible buttons share the full width; hidden
    // ones take no room, so "Update now" and "Later" get half each.
    if (mac) {
        buttons->addStretch();
        for (Button *b : {m_close, m_cancel, m_retry, m_update, m_install})
            buttons->addWidget(b);
    } else {
        for (Button *b : {m_update, m_install, m_retry, m_cancel, m_close})
            buttons->addWidget(b, 1);
        // Only this look has the line, hence the null check in render().
        m_divider = new Divider;
        card->addWidget(m_divider);
    }
    m_buttonRow = new QWidget;
    m_buttonRow->setLayout(buttons);
    card->addWidget(m_buttonRow);

    // Closing is the one button not wired to the updater: "Later" leaves an available update or a
    // held package as it is.
    connect(m_close, &QPushButton::clicked, this, &Overlay::close);
    connect(m_cancel, &QPushButton::clicked, updater, &Updater::cancel);
    // Retry starts over with a check, whatever step the error came from.
    connect(m_retry, &QPushButton::clicked, updater, &Updater::check);
    connect(m_update, &QPushButton::clicked, updater, &Updater::install);
    connect(m_install, &QPushButton::clicked, updater, &Updater::handOver);
    connect(updater, &Updater::stateChanged, this, &UpdateDialog::render);
    // The signal only reports later changes, so the state at opening has to be drawn here.
    render();
}

void UpdateDialog::setHandOverWait(HandOverWait wait)
{
    // An unchanged wait must not cost a render, which builds the note rows anew.
    if (wait == m_wait)
        return;
    m_wait = wait;
    render();
}

// Order matters at the end: place() measures the card, so texts, notes and the visibility of every
// part have to be settled before it.
void UpdateDialog::render()
{
    const Updater::State state = m_updater->state;
    const bool held = isHeld(m_updater);
    renderTexts();
    renderNotes();
    renderProgress();

    // An available update can carry an error too; it then shows beside "Update now". An empty
    // error hides the label.
    const bool warns = state == Updater::Available || state == Updater::Error;
    m_warning->setText(warns ? m_updater->error : QString());
    m_warning->setVisible(!m_warning->text().isEmpty());

    // Held with no wait gives "Install now" and "Later"; held while something else runs, "Later"
    // alone; downloading, "Cancel" alone; an error, "Retry" and "Close"; checking or up to date,
    // "Close" alone.
    m_update->setVisible(state == Updater::Available);
    m_install->setVisible(held && m_wait == HandOverWait::None);
    m_retry->setVisible(state == Updater::Error);
    m_cancel->setVisible(state == Updater::Downloading);
    m_close->setVisible(held || (state != Updater::Downloading && state != Updater::Installing));
    m_close->setText(state == Updater::Available || held ? QCoreApplication::translate("Overlay", "Later")
                                                         : QCoreApplication::translate("Overlay", "Close"));
    // Handing over, the row has no buttons: then neither it nor its line take room.
    const bool anyButton = state != Updater::Installing || held;
    // Has to agree with the conditions above: a button that shows during the hand-over would stay
    // invisible inside a hidden row.
    m_buttonRow->setVisible(anyButton);
    if (m_divider)
        m_divider->setVisible(anyButton);
    // The card takes its new size now rather than at the next turn of the event loop.
    if (isVisible())
        place();
}

void UpdateDialog::renderTexts()
{
    const UpdateRelease &release = m_updater->release;
    const QString current = m_updater->currentVersion;
    QString title;
    QString text;
    switch (m_updater->state) {
    case Updater::UpToDate:
        title = QCoreApplication::translate("Overlay", "Dustvane is up to date");
        text = QCoreApplication::translate("Overlay", "Version %1 is the latest version.").arg(current);
        break;
    case Updater::Available: {
        title = QCoreApplication::translate("Overlay", "An update is available");
        text = QCoreApplication::translate("Overlay", "Version %1 is available. You have %2.")
                   .arg(release.version, current);
        // Empty facts are dropped before joining, so a date without a size stands alone with no
        // stray separator, and with neither no second line is added.
        QStringList facts;
        for (const QString &fact : {release.date, release.size}) {
            if (!fact.isEmpty())
                facts << fact;
        }
        if (!facts.isEmpty())
            text += QLatin1Char('\n') + facts.join(QStringLiteral(" · "));
        break;
    }
    case Updater::Error:
        title = QCoreApplication::translate("Overlay", "Could not check for updates");
        // This text is the same for every error; the updater's own message appears in the warning
        // label.
        text = QCoreApplication::translate("Overlay", "Check your internet connection and try again.");
        break;
    case Updater::Downloading:
        title = QCoreApplication::translate("Overlay", "Downloading the update…");
        // Until the total is known the version stands in for the byte counts. renderProgress()
        // makes the same distinction for the bar.
        text = m_updater->total > 0 ? QCoreApplication::translate("Overlay", "%1 of %2")
                                          .arg(fmt::bytes(m_updater->received), fmt::bytes(m_updater->total))
                                    : QCoreApplication::translate("Overlay", "Version %1").arg(release.version);
        break;
    case Updater::Installing:
        if (isHeld(m_updater)) {
            title = QCoreApplication::translate("Overlay", "The update is ready");
            text = QCoreApplication::translate("Overlay", "Version %1 has been downloaded and verified.")
                       .arg(release.version)
                   + QLatin1Char('\n');
            // The reasons to wait pair with render(), which hides "Install now" for any value but
            // None. There is no default: a value added to the enum needs its own sentence here, or
            // the text ends after the line break.
            switch (m_wait) {
            case HandOverWait::None:
                text += QCoreApplication::translate("Overlay", "Dustvane quits to install it.");
                break;
            case HandOverWait::Cleanup:
                text += QCoreApplication::translate("Overlay", "You can install it once the cleanup has finished.");
                break;
            case HandOverWait::SystemDataAction:
                text += QCoreApplication::translate("Overlay",
                                                    "You can install it once the System Data action has finished.");
                break;
            }
            // Leaves the outer switch, so a held package does not get the hand-over texts below.
            break;
        }
        title = QCoreApplication::translate("Overlay", "Installing the update…");
#ifdef Q_OS_MACOS
        text = QCoreApplication::translate(
            "Overlay", "Drag Dustvane to Applications in the window that opens to replace this version.");
#else
        text = QCoreApplication::translate(
            "Overlay", "The new version opens in your package installer. Dustvane quits so that it can be replaced.");
#endif
        break;
    // Also takes any state not named above.
    default:
        title = QCoreApplication::translate("Overlay", "Checking for updates…");
        text = QCoreApplication::translate("Overlay", "Version %1 is installed.").arg(current);
        break;
    }
    m_title->setText(title);
    m_text->setText(text);
}

void UpdateDialog::renderNotes()
{
    // The rows are built anew on each render, so the old ones have to go first or they would pile
    // up.
    clearLayout(m_notesLayout);
    const QList<QString> &notes = m_updater->release.change;
    const bool shown = m_updater->state == Updater::Available && !notes.isEmpty();
    if (shown) {
        m_notesLayout->addWidget(eyebrow(QCoreApplication::translate("Overlay", "What's new")));
        for (const QString &note : notes) {
            QHBoxLayout *row = hbox(8);
            // Aligned to the top, so the tick stays beside the first line of a note that wraps.
            row->addWidget(new IconView(QStringLiteral("check"), Tone::Ok, 14), 0, Qt::AlignTop);
            row->addWidget(wrappedLabel(note), 1);
            // A row is only a layout: its icon and label become direct children of m_notes, which
            // is where the loop below looks for them.
            m_notesLayout->addLayout(row);
        }
        // Shown now rather than when the layout gets round to it, so the card is measured with them.
        for (QWidget *w : m_notes->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            w->show();
    }
    m_notes->setVisible(shown);
}

void UpdateDialog::renderProgress()
{
    const Updater::State state = m_updater->state;
    const bool busy = state == Updater::Checking || state == Updater::Downloading
                      || (state == Updater::Installing && !isHeld(m_updater));
    m_progress->setVisible(busy);
    const qint64 total = m_updater->total;
    // The test for the total also keeps the division below from dividing by zero.
    if (state == Updater::Downloading && total >= 1) {
        m_progress->setRange(0, 1000);
        // Multiplying first keeps the fraction: 3,000,000 of 12,000,000 bytes gives 250 of 1000,
        // where dividing first would give 0. The clamp holds the bar at full if more arrives than
        // was announced.
        m_progress->setValue(int(std::clamp<qint64>(m_updater->received * 1000 / total, 0, 1000)));
    } else {
        // A range of 0 to 0 turns the bar into a moving busy indicator, used for the check, the
        // hand-over and a download of unknown size.
        m_progress->setRange(0, 0);
    }
}

} // namespace ui
