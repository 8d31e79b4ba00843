#pragma once

// A private X server for the tests that need a real window system: a system tray, a window that maps. start()
// launches Xvfb on a free display and, when asked, the tray host trayer on it, and points DISPLAY and
// QT_QPA_PLATFORM (xcb) at it; both die with the test process. DV_X11_TEST_MAIN does this before the application
// object exists, inside the test sandbox. When the server can't start (Xvfb missing), the test keeps the offscreen
// platform and xsession::error() says why, for the tests to skip with.

#include "support/testenv.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xsession {

namespace detail {

inline QString &error()
{
    static QString text;
    return text;
}

inline pid_t &xvfb()
{
    static pid_t pid = 0;
    return pid;
}

inline pid_t &trayHost()
{
    static pid_t pid = 0;
    return pid;
}

// Starts `argv` as a child that gets SIGTERM when this process ends; its output goes nowhere except `keepFd`.
inline pid_t spawn(const char *const argv[], int keepFd)
{
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd : {0, 1, 2}) {
        if (fd != keepFd)
            ::dup2(null, fd);
    }
    ::execvp(argv[0], const_cast<char *const *>(argv));
    ::_exit(127);
}

inline void end(pid_t *pid)
{
    if (*pid > 0) {
        ::kill(*pid, SIGTERM);
        ::waitpid(*pid, nullptr, 0);
        *pid = 0;
    }
}

inline void stop()
{
    end(&trayHost());
    end(&xvfb());
}

// The display number Xvfb writes to `fd` once it accepts clients, or -1 after ten seconds.
inline int readDisplay(int fd)
{
    QByteArray line;
    for (int waited = 0; waited < 100 && !line.endsWith('\n');) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) {
            ++waited;
            continue;
        }
        char c;
        if (::read(fd, &c, 1) != 1)
            return -1;
        line.append(c);
    }
    bool ok = false;
    const int display = line.trimmed().toInt(&ok);
    return ok ? display : -1;
}

} // namespace detail

inline void startTrayHost();

// Why start() failed; empty after a successful start.
inline QString error()
{
    return detail::error();
}

// Starts the server (and trayer when `withTray`) and points this process's environment at it. Call once, before
// any Qt object exists. False with error() set when the server could not start; the environment is then unchanged.
inline bool start(bool withTray)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        detail::error() = QStringLiteral("no pipe for Xvfb");
        return false;
    }
    const QByteArray fd = QByteArray::number(fds[1]);
    const char *const server[] = {"Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x800x24",
                                  "-nolisten", "tcp", "-noreset", nullptr};
    detail::xvfb() = detail::spawn(server, fds[1]);
    ::close(fds[1]);
    const int display = detail::readDisplay(fds[0]);
    ::close(fds[0]);
    if (display < 0) {
        detail::stop();
        detail::error() = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return false;
    }
    std::atexit(detail::stop);
    ::setenv("DISPLAY", (":" + QByteArray::number(display)).constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (withTray)
        startTrayHost();
    return true;
}

// Starts the tray host on the server (once the server runs), unless it runs already. A tray appears a moment later.
inline void startTrayHost()
{
    if (detail::xvfb() <= 0 || detail::trayHost() > 0)
        return;
    const char *const tray[] = {"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                                "--width", "200", "--height", "24", nullptr};
    detail::trayHost() = detail::spawn(tray, -1);
}

// Ends the tray host: the system tray goes away.
inline void stopTrayHost()
{
    detail::end(&detail::trayHost());
}

} // namespace xsession

// The test main of DV_TEST_MAIN on a private X server, with a tray host when `withTray` is true.
#define DV_X11_TEST_MAIN(TestObject, withTray) DV_TEST_MAIN_PREPARED(TestObject, xsession::start(withTray))
