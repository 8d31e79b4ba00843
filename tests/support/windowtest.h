#pragma once

// What the tests of the main window share: the application prepared as main prepares it, and a quit request without
// the application's own handling of it. GUI thread.

#include "app/startup.h"
#include "ui/accessible.h"
#include "ui/i18n.h"
#include "ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace testenv {

// Registers the types the window's queued connections carry, installs the translations, the theme and the
// accessibility of the kit, as the program does before it builds its window. Once per test process, before the first window.
inline void prepareWindowApplication()
{
    startup::registerTypes();
    i18n::install(qApp);
    Theme::get()->install(qApp);
    ui::installAccessibility();
}

// Stands in for the system asking the program to quit. Make it before the window: send() then delivers a Quit event
// to the application's filters installed after this one (the window's, which see it first) and keeps it from the
// application's own handling, which is not wanted in a test; from then on it filters nothing.
class QuitRequest : public QObject
{
public:
    QuitRequest() { qApp->installEventFilter(this); }

    void send()
    {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::Quit; }
};

} // namespace testenv
