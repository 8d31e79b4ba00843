/*
 * Builds the radar card, the list card and the introduction for pages that scan, cuts paths to a
 * label's width and opens the log folder. The builders return the outer widget and hand inner ones
 * back through pointer parameters, which are written without a check and so must not be null.
 * Layouts give the inner widgets their owner, so callers only fill them.
 */
#include "app/pages/pagehelpers.h"

#include "core/cleaner.h"
#include "core/fmt.h"
#include "ui/charts.h"
#include "ui/overlay.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace ui {

Card *scanRadarCard(Radar **radar, QLabel **path, const char *pathName, std::initializer_list<ScanFigure> figures)
{
    auto *card = new Card;
    card->setMinimumWidth(290);
    card->setMaximumWidth(340);
    QVBoxLayout *column = vbox(18, QMargins(26, 26, 26, 26));
    card->setLayout(column);
    column->addStretch();
    *radar = new Radar;
    column->addWidget(*radar, 0, Qt::AlignHCenter);
    *path = plainLabel(QString(), "mono");
    (*path)->setObjectName(QLatin1String(pathName));
    (*path)->setAlignment(Qt::AlignCenter);
    (*path)->setMinimumWidth(10);
    (*path)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The ignored width hint and the small minimum keep a long path from pushing the card wider as
    // the text changes.
    column->addWidget(*path);
    QHBoxLayout *row = hbox(0);
    for (const ScanFigure &figure : figures) {
        // Inside the loop this name hides the card's own column. The cast below relies on
        // statColumn() placing the caption label at index 1.
        QVBoxLayout *column = statColumn(figure.caption, figure.value);
        // A long language's caption takes a second line rather than running into its neighbour's.
        static_cast<QLabel *>(column->itemAt(1)->widget())->setWordWrap(true);
        // The figures stay in one line beside it.
        column->addStretch();
        row->addLayout(column, 1);
        (*figure.value)->setObjectName(QLatin1String(figure.objectName));
    }
    column->addLayout(row);
    column->addStretch();
    return card;
}

void showPathCut(QLabel *label, const QString &path, int width)
{
    // The order matters: line breaks go first, then the text is cut to the width, and the
    // direction isolation comes last so that the cut can't remove it.
    const QString line = fmt::oneLine(QDir::toNativeSeparators(path));
    label->setText(fmt::isolated(label->fontMetrics().elidedText(line, Qt::ElideMiddle, width),
                                 fmt::Isolate::LeftToRight));
}

Card *scanListCard(const QString &title, QVBoxLayout **column)
{
    auto *card = new Card;
    *column = vbox(0, QMargins(8, 8, 8, 8));
    card->setLayout(*column);
    QHBoxLayout *head = hbox(0, QMargins(12, 14, 12, 8));
    head->addWidget(eyebrow(title));
    (*column)->addLayout(head);
    return card;
}

QWidget *introView(const QString &icon, const QString &title, const QString &blurb, Button *button, IconTile **tile)
{
    auto *view = new QWidget;
    QVBoxLayout *column = vbox(8, QMargins(32, 60, 32, 32));
    view->setLayout(column);
    *tile = new IconTile(icon, Theme::get()->accent, 56);
    column->addWidget(*tile, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    QLabel *heading = label(title, "h2");
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    QLabel *text = label(blurb, "sub");
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacing(12);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch();
    return view;
}

void showLogFolder(const QWidget *widget)
{
    const QString folder = Cleaner::logDir();
    // Creates the folder if it doesn't exist yet, since there would be nothing to open.
    QDir().mkpath(folder);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        showOpenFailure(widget, QDir::toNativeSeparators(folder));
}

} // namespace ui
