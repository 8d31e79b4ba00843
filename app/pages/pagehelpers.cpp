#include "app/pages/pagehelpers.h"

#include "ui/charts.h"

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
    column->addWidget(*path);
    QHBoxLayout *row = hbox(0);
    for (const ScanFigure &figure : figures) {
        row->addLayout(statColumn(figure.caption, figure.value), 1);
        (*figure.value)->setObjectName(QLatin1String(figure.objectName));
    }
    column->addLayout(row);
    column->addStretch();
    return card;
}

} // namespace ui
