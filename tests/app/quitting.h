#pragma once

// For tests of what quits the program: QCoreApplication::quit() does nothing outside the application's event loop.

#include <QCoreApplication>
#include <QTimer>

#include <functional>

namespace quitting {

// Runs `act` in the application's event loop; true when the program then quit within five seconds.
inline bool quitsAfter(const std::function<void()> &act)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    timeout.start(5000);
    QTimer::singleShot(0, qApp, act);
    return QCoreApplication::exec() == 0;
}

} // namespace quitting
