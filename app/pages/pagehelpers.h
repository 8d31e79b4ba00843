#pragma once

// Small building helpers that several pages share. GUI thread only.

#include "ui/widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QString>

namespace ui {

// Adds a counter column to `row` with stretch 1: a value "—" (role "num", 15 px, centred) over `caption` (role
// "micro", centred). Returns the value label, which the page fills as the counter moves.
inline QLabel *statColumn(QBoxLayout *row, const QString &caption)
{
    QVBoxLayout *column = vbox(2);
    QLabel *value = label(QStringLiteral("—"), "num");
    value->setAlignment(Qt::AlignCenter);
    value->setStyleSheet(QStringLiteral("font-size: 15px;"));
    QLabel *name = label(caption, "micro");
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(value);
    column->addWidget(name);
    row->addLayout(column, 1);
    return value;
}

} // namespace ui
