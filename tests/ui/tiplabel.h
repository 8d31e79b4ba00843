#pragma once

// The tooltip on screen, for the tests that look at the kit's restyled tooltips.

#include <QApplication>
#include <QLabel>
#include <QWidget>

// The visible tooltip label (Qt's QTipLabel), or null while no tooltip shows.
inline QLabel *tipLabel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            return qobject_cast<QLabel *>(w);
    }
    return nullptr;
}
