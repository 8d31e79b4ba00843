// The Cleanup page's cleaning view (a ring that follows the cleanup's progress and the path being worked on) and its
// done view (the report of the finished cleanup).

#include "app/pages/cleanuppage.h"

#include "app/pages/pagehelpers.h"
#include "core/appstate.h"
#include "core/cleaner.h"
#include "core/fmt.h"
#include "core/platform.h"
#include "ui/charts.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// The done view's seal: a green disc with a white check mark on a soft glow.
class Badge : public QWidget
{
public:
    // 120 is twice the glow's radius of 60, so the glow fades out just at the widget's edge.
    Badge() { setFixedSize(120, 120); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // QRectF gives the true middle, (60, 60); the integer QRect::center() would give (59, 59)
        // and shift the drawing by a pixel.
        const QPointF c = QRectF(rect()).center();
        const QColor green(52, 211, 153);

        // Both stops use the same green and differ in alpha alone, from 70 in the middle to 0 at
        // the rim, so the glow thins out without changing hue.
        QRadialGradient glow(c, 60);
        QColor inner = green;
        inner.setAlpha(70);
        QColor outer = green;
        outer.setAlpha(0);
        glow.setColorAt(0, inner);
        glow.setColorAt(1, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 60, 60);

        // Runs from the top left to the bottom right corner of the square around the disc. Its
        // first colour is the glow's green, (52, 211, 153), in hex.
        QLinearGradient disc(c - QPointF(36, 36), c + QPointF(36, 36));
        disc.setColorAt(0, QColor(QStringLiteral("#34d399")));
        disc.setColorAt(1, QColor(QStringLiteral("#22d3ee")));
        p.setBrush(disc);
        p.drawEllipse(c, 36, 36);

        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Offsets from the centre: the stroke goes from (47, 61) down to (56, 70) and up to (74,
        // 51), well inside the disc's radius of 36.
        const QPointF check[] = {c + QPointF(-13, 1), c + QPointF(-4, 10), c + QPointF(14, -9)};
        p.drawPolyline(check, 3);
    }
};

} // namespace

// Runs once, from the constructor. It stores ring and cleaningPath, which startCleaning and
// showCleanProgress write to later, so it has to run before either of them.
QWidget *CleanupPage::buildCleaning()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("cleaningView"));
    QVBoxLayout *layout = vbox(0);
    view->setLayout(layout);
    auto *header = new PageHeader(QCoreApplication::translate("CleanupPage", "Cleaning"), QString());
    header->setEyebrow(QCoreApplication::translate("CleanupPage", "In progress"));
    layout->addWidget(header);

    auto *column = new QWidget;
    QVBoxLayout *content = vbox(16);
    column->setLayout(content);
    ring = new ProgressRing;
    ring->setObjectName(QStringLiteral("cleaningRing"));
    // success is a bare field and assigning it schedules no repaint, so update() follows.
    ring->success = true;
    ring->update();
    content->addWidget(ring, 0, Qt::AlignHCenter);
    cleaningPath = plainLabel(QString(), "mono");
    cleaningPath->setObjectName(QStringLiteral("cleaningPath"));
    cleaningPath->setAlignment(Qt::AlignCenter);
    // The path is elided to the column; its length never widens the page.
    cleaningPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    content->addWidget(cleaningPath);
    layout->addWidget(centeredColumn(column, 700), 1);
    return view;
}

// Called by syncPhase just before the view is shown, so the ring does not open with the figures of
// an earlier cleanup. The total is the selected size until the first progress signal brings its
// own.
void CleanupPage::startCleaning()
{
    ring->setProgress(0);
    ring->setText(fmt::bytes(0),
                  QCoreApplication::translate("CleanupPage", "of %1").arg(fmt::bytes(state->selectedBytes())));
}

void CleanupPage::showCleanProgress(qlonglong done, qlonglong total, const QString &path)
{
    // A total below 1 gives an empty ring instead of a division by zero. The casts keep the
    // fraction: 300 of 1200 is 0.25, where integer division would give 0.
    ring->setProgress(total >= 1 ? double(done) / double(total) : 0.0);
    ring->setText(fmt::bytes(done), QCoreApplication::translate("CleanupPage", "of %1").arg(fmt::bytes(total)));
    // A progress signal without a path leaves the last one standing, so the line does not flicker
    // to blank.
    if (!path.isEmpty())
        showPathCut(cleaningPath, path, 640);
}

// Lays out the report with empty texts; refreshDone fills them in each time a cleanup ends. It
// must therefore create each label and note that refreshDone writes to.
QWidget *CleanupPage::buildDone()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("doneView"));
    QVBoxLayout *layout = vbox(0);
    view->setLayout(layout);
    QVBoxLayout *page = nullptr;
    // scrollPage hands back the layout of the scrolled area through page, which is null until this
    // call.
    layout->addWidget(scrollPage(&page), 1);

    auto *column = new QWidget;
    column->setMaximumWidth(640);
    QVBoxLayout *content = vbox(6);
    column->setLayout(content);
    QHBoxLayout *middle = hbox(0);
    middle->addStretch();
    // The column's stretch lets it grow first, up to its 640 px; the spacers on both sides share
    // the rest and keep it centred.
    middle->addWidget(column, 1);
    middle->addStretch();
    page->addLayout(middle);
    page->addStretch();

    content->addSpacing(40);
    content->addWidget(new Badge, 0, Qt::AlignHCenter);
    content->addSpacing(6);
    QLabel *caption = eyebrow(QCoreApplication::translate("CleanupPage", "Cleanup complete"));
    caption->setAlignment(Qt::AlignCenter);
    content->addWidget(caption);

    freedText = new GradientText(Theme::get()->mono(54, 600));
    freedText->setObjectName(QStringLiteral("freedText"));
    // Another bare field, so update() has to ask for the repaint.
    freedText->colors = {QColor(QStringLiteral("#34d399")), QColor(QStringLiteral("#22d3ee"))};
    freedText->update();
    content->addWidget(freedText, 0, Qt::AlignHCenter);
    doneSubtitle = label(QString(), "sub");
    doneSubtitle->setObjectName(QStringLiteral("doneSubtitle"));
    doneSubtitle->setAlignment(Qt::AlignCenter);
    doneSubtitle->setWordWrap(true);
    content->addWidget(doneSubtitle);
    content->addSpacing(16);

    QHBoxLayout *figures = hbox(40);
    figures->addStretch();
    figures->addLayout(
        statColumn(QCoreApplication::translate("CleanupPage", "Available before"), &beforeLabel, 17, 12));
    figures->addLayout(statColumn(QCoreApplication::translate("CleanupPage", "Available now"), &nowLabel, 17, 12));
    figures->addStretch();
    // The labels exist only once statColumn has filled in the pointers, so they are named and
    // styled after those calls.
    beforeLabel->setObjectName(QStringLiteral("availableBefore"));
    nowLabel->setObjectName(QStringLiteral("availableNow"));
    // The free space now, in the success colour of the palette in force.
    styleText(nowLabel, 0, 0, "ok");
    content->addLayout(figures);
    content->addSpacing(12);

    // Starts with no text; refreshDone sets the text and hides the note when there is nothing to
    // say.
    skippedNote = new Note(Note::Kind::Warning, QStringLiteral("alert"), QString());
    skippedNote->setObjectName(QStringLiteral("skippedNote"));
    content->addWidget(skippedNote);
    // Relaunching with administrator rights is not offered by this build: the note says what to do, with no button.
    adminNote = new Note(Note::Kind::Accent, QStringLiteral("lock"),
                         QCoreApplication::translate("CleanupPage",
                                                     "<b>Some files need administrator rights.</b> Restart Dustvane "
                                                     "as administrator and clean again to remove them."));
    adminNote->setObjectName(QStringLiteral("adminNote"));
    content->addWidget(adminNote);

    content->addSpacing(18);
    QHBoxLayout *buttons = hbox(10);
    buttons->addStretch();
    auto *viewLogButton =
        new Button(QCoreApplication::translate("CleanupPage", "View log"), nullptr, QStringLiteral("file"));
    viewLogButton->setObjectName(QStringLiteral("viewLog"));
    connect(viewLogButton, &QPushButton::clicked, this, &CleanupPage::viewLog);
    buttons->addWidget(viewLogButton);
    auto *done = new Button(QCoreApplication::translate("CleanupPage", "Done"), "primary");
    done->setObjectName(QStringLiteral("doneButton"));
    // state is told first, so whoever handles goHome runs after the report has been acknowledged.
    connect(done, &QPushButton::clicked, this, [this] {
        state->acknowledgeDone();
        emit goHome();
    });
    buttons->addWidget(done);
    buttons->addStretch();
    content->addLayout(buttons);
    return view;
}

// Copies the finished report into the widgets of buildDone. syncPhase calls it on entering the
// Done phase, before the view is shown, so the report and the volume figures must be in state by
// then.
void CleanupPage::refreshDone()
{
    const CleanReport &report = state->report;
    freedText->setText(fmt::bytes(report.freedBytes));
    doneSubtitle->setText(doneSubtitleText());
    beforeLabel->setText(fmt::bytes(state->freeBefore));
    nowLabel->setText(fmt::bytes(state->volume.availableBytes));

    // Kept in a variable because the same text decides the visibility: an empty one would leave a
    // bare warning box.
    const QString notes = skippedNoteText();
    skippedNote->setText(notes);
    skippedNote->setVisible(!notes.isEmpty());
    adminNote->setVisible(report.needsAdmin);
}

// Picks one of four sentences, and the order matters: nothing removed, all deleted for good, a
// mix, all in the Trash. The promise that anything can be restored comes last, when each of the
// other cases is ruled out.
QString CleanupPage::doneSubtitleText() const
{
    const CleanReport &report = state->report;
    // Both figures must be zero: removing empty files frees no bytes but is still a removal.
    if (report.freedBytes <= 0 && report.removedFiles <= 0)
        return QCoreApplication::translate("CleanupPage", "Nothing was removed.");
    // The Trash choice is the one the cleanup ran with. A permanent category (the Trash itself) is deleted even then.
    int permanent = 0;
    for (const QString &id : report.cleanedCategoryIds) {
        // An id that is no longer among the categories is not counted as permanent.
        const auto def = std::find_if(state->categories.cbegin(), state->categories.cend(),
                                      [&id](const CategoryDef &d) { return d.id == id; });
        if (def != state->categories.cend() && def->safety == Safety::Permanent)
            ++permanent;
    }
    // With the Trash in use and 3 categories cleaned, 3 permanent ones end here, 1 gives the mixed
    // sentence below and 0 the last one. The test for more than zero matters for an empty list,
    // where 0 == 0 would otherwise report a permanent deletion.
    if (!state->cleanToTrash || (permanent > 0 && permanent == report.cleanedCategoryIds.size()))
        return QCoreApplication::translate("CleanupPage", "Items were deleted permanently.");
    if (permanent > 0)
        return QCoreApplication::translate("CleanupPage",
                                           "Moved to the Trash. What the Trash held before is gone for good.");
    return QCoreApplication::translate("CleanupPage", "Moved to the Trash. You can still restore anything.");
}

// The warning note's text: the apps whose caches were left alone, then why files stayed; empty when neither applies.
QString CleanupPage::skippedNoteText() const
{
    const CleanReport &report = state->report;
    QStringList lines;
    if (!report.runningApps.isEmpty())
        lines.append(QCoreApplication::translate("CleanupPage", "<b>Left caches of running apps alone:</b> %1. Quit "
                                                                "them and clean again to include them.")
                         .arg(fmt::displayNames(report.runningApps).toHtmlEscaped()));
    // A failed check replaces the skipped count, so the note does not give two different reasons
    // for the same files.
    if (!report.openCheckFailure.isEmpty()) {
        // Without the check every file may have been in use; quitting apps would not help.
        lines.append(QCoreApplication::translate("CleanupPage", "<b>%1.</b> Any file could have been in use, so every "
                                                                "file was left in place.")
                         .arg(report.openCheckFailure.toHtmlEscaped()));
    } else if (report.skipped > 0) {
        // Held to the int range for the plural form.
        const int n = int(std::min<qint64>(report.skipped, std::numeric_limits<int>::max()));
        QString text = QCoreApplication::translate("CleanupPage",
                                                   "<b>%Ln file(s) skipped</b> because they were in use or protected. "
                                                   "Quit the apps using them and rescan to remove them.",
                                                   nullptr, n);
        if (!report.skippedSamples.isEmpty()) {
            // The path is shortened while it is still plain text: the width is then measured on
            // the characters the reader sees, and the cut cannot fall inside an escape sequence.
            // Escaping comes last, after the isolation that keeps the path in left-to-right order
            // within a right-to-left sentence.
            const QString sample =
                fontMetrics().elidedText(fmt::oneLine(report.skippedSamples.first()), Qt::ElideMiddle, 360);
            if (!sample.isEmpty())
                text += QLatin1Char(' ')
                        + QCoreApplication::translate("CleanupPage", "For example: %1")
                              .arg(fmt::isolated(sample, fmt::Isolate::LeftToRight).toHtmlEscaped());
        }
        lines.append(text);
    }
    // No lines give an empty string, which refreshDone takes as the sign to hide the note.
    return lines.join(QStringLiteral("<br>"));
}

// Opens the log of the last cleanup or, when the report names none or the file is gone, the folder
// of the logs. Existence is tested at each click, as the file may be deleted while the page is
// open.
void CleanupPage::viewLog()
{
    const QString log = state->report.logPath;
    const QString target = !log.isEmpty() && QFileInfo::exists(log) ? log : Cleaner::logDir();
    if (!platform::openPath(target))
        showOpenFailure(this, QDir::toNativeSeparators(target));
}

} // namespace ui
