#pragma once

// Building helpers that more than one page uses. GUI thread only.

#include "core/fmt.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace ui {

// A new widget that holds `content` centred horizontally and no wider than `maxWidth`, near the top: the free height
// goes below it. The new widget owns `content`.
inline QWidget *centeredColumn(QWidget *content, int maxWidth)
{
    auto *holder = new QWidget;
    QVBoxLayout *column = vbox(0, QMargins(32, 24, 32, 24));
    holder->setLayout(column);
    column->addStretch(0);
    QHBoxLayout *row = hbox(0);
    row->addStretch();
    content->setMaximumWidth(maxWidth);
    row->addWidget(content, 1);
    row->addStretch();
    column->addLayout(row);
    column->addStretch(2);
    return holder;
}

// One figure of a running scan: a value ("—" until set) over its caption, both centred. The value label is returned
// through `value`; the caller adds the column to its row with stretch 1.
inline QVBoxLayout *statColumn(const QString &caption, QLabel **value)
{
    QVBoxLayout *column = vbox(2);
    QLabel *figure = label(QStringLiteral("—"), "num");
    figure->setAlignment(Qt::AlignCenter);
    figure->setStyleSheet(QStringLiteral("font-size: 15px;"));
    column->addWidget(figure);
    QLabel *text = label(caption, "micro");
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    if (value)
        *value = figure;
    return column;
}

// fmt::age for the middle of a sentence ("Scanned today"): only its first letter turns to lower case, so words the
// language writes with a capital keep it ("vor 3 Tagen").
inline QString ageInSentence(const QDateTime &moment)
{
    QString text = fmt::age(moment);
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

} // namespace ui
