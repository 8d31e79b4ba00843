// Times the program's start, from process start to the first painted frame of the main window (built as main builds
// it) on the offscreen platform, and measures the peak resident memory at that moment, each against a bare Qt Widgets
// window of the same size started the same way in the same run. Several runs of each, alternating; prints the ratios
// of the medians (program / bare window). When Xvfb is installed, it does the same on a private X server of its own,
// from exec to the window being mapped. Then it prints how long the first visit of every other page takes (from the
// page change to its first painted frame, median of the runs, offscreen).
//
//   startup_bench [folder] [--runs N] [--keep]
//
// Every side runs with HOME, the XDG folders and the temporary folder in a new folder inside `folder` (default: the
// current folder), removed at the end unless --keep is given, so the program never sees the real settings.

#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "bench/benchtree.h"
#include "core/appstate.h"
#include "ui/i18n.h"
#include "ui/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>

namespace {

const char *const kSideVariable = "DV_STARTUP_BENCH_SIDE";

// The peak resident set of this process in kilobytes (VmHWM), or -1.
long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Ends the process once `window` has painted for the first time, printing the peak memory.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Queued, so the frame is finished and flushed first.
            QTimer::singleShot(0, [] {
                std::printf("%ld\n", peakResidentKb());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};

// Ends the process once the window system has mapped `window` (its first expose), printing the peak memory.
class FirstExpose : public QObject
{
public:
    explicit FirstExpose(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window->isExposed()) {
            std::printf("%ld\n", peakResidentKb());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    QWindow *m_window;
};

// What ends a timed start: the first frame, or the window being mapped.
enum class End { FirstFrame, Mapped };

void watchEnd(QWidget *window, End end)
{
    // Both live until the process ends from inside them.
    if (end == End::FirstFrame)
        new FirstPaint(window);
    else
        new FirstExpose(window->windowHandle());
}

int runBare(int argc, char *argv[], End end)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1180, 780);
    if (end == End::FirstFrame)
        watchEnd(&window, end);
    window.show();
    if (end == End::Mapped)
        watchEnd(&window, end);
    return app.exec();
}

// Runs the event loop until `w` has been painted once more.
void waitForPaint(QWidget *w)
{
    struct Watch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    w->installEventFilter(&watch);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The steps of main, up to the event loop; with `visits`, the first visit of every page after the Overview instead,
// printed as the milliseconds of each on one line.
int runProgram(int argc, char *argv[], End end, bool visits = false)
{
    startup::prepareApplication();
    QApplication app(argc, argv);
    startup::configureApplication(&app);
    ui::SingleInstance instance;
    instance.claim();
    startup::registerTypes();
    i18n::install(&app);
    Theme::get()->install(&app);
    AppState state;
    ui::MainWindow window(&state);
    window.restoreWindowState();
    if (visits) {
        window.show();
        startup::finishStart(&window, &state, QCoreApplication::arguments());
        waitForPaint(&window);
        QCoreApplication::processEvents(); // the rest of the start, after the first frame
        for (int page = 1; page < window.stack()->count(); ++page) {
            QElapsedTimer clock;
            clock.start();
            window.go(page);
            waitForPaint(window.stack()->currentWidget());
            std::printf("%.2f ", double(clock.nsecsElapsed()) / 1e6);
        }
        std::printf("\n");
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (end == End::FirstFrame)
        watchEnd(&window, end);
    startup::showWindow(&window, false);
    startup::finishStart(&window, &state, QCoreApplication::arguments());
    if (end == End::Mapped)
        watchEnd(&window, end);
    return app.exec();
}

void setEnv(const char *name, const std::string &value)
{
    ::setenv(name, value.c_str(), 1);
}

// One start of this program as `side`: its wall time in seconds and what the child printed.
double timeSide(const char *self, const char *side, std::string *output)
{
    setEnv(kSideVariable, side);
    return benchtree::timeTool({self}, output);
}

// Starts Xvfb on a free display and points DISPLAY at it; its process id, or 0 when it can't start.
pid_t startXvfb()
{
    if (!benchtree::onSearchPath("Xvfb"))
        return 0;
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    const std::string fd = std::to_string(fds[1]);
    const char *argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1440x900x24", "-nolisten", "tcp",
                          nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Its notes on the displays it tried are no part of the report.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::execvp(argv[0], const_cast<char *const *>(argv));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string line;
    for (int waited = 0; pid > 0 && waited < 100 && line.find('\n') == std::string::npos;) {
        pollfd p{fds[0], POLLIN, 0};
        char c;
        if (::poll(&p, 1, 100) <= 0)
            ++waited;
        else if (::read(fds[0], &c, 1) == 1)
            line += c;
        else
            break;
    }
    ::close(fds[0]);
    if (line.find('\n') == std::string::npos) {
        if (pid > 0)
            ::kill(pid, SIGTERM);
        return 0;
    }
    setEnv("DISPLAY", ":" + line.substr(0, line.find('\n')));
    return pid;
}

struct Ratios
{
    double bareMs, programMs, bareMb, programMb;
};

// `runs` starts of each side (after one that warms the caches), alternating; the medians.
Ratios compare(const char *self, const char *bareSide, const char *programSide, int runs)
{
    std::vector<double> bareTimes, programTimes, bareMemory, programMemory;
    for (int run = -1; run < runs; ++run) {
        std::string bareOut, programOut;
        const double bare = timeSide(self, bareSide, &bareOut);
        const double program = timeSide(self, programSide, &programOut);
        if (run < 0)
            continue;
        bareTimes.push_back(bare);
        programTimes.push_back(program);
        bareMemory.push_back(std::atof(bareOut.c_str()));
        programMemory.push_back(std::atof(programOut.c_str()));
    }
    return {benchtree::median(bareTimes) * 1000, benchtree::median(programTimes) * 1000,
            benchtree::median(bareMemory) / 1024, benchtree::median(programMemory) / 1024};
}

void report(const char *where, const char *until, const Ratios &r, const char *goals)
{
    std::printf("%s: bare window %.1f ms %s, peak %.1f MB; main window %.1f ms, peak %.1f MB\n", where, r.bareMs,
                until, r.bareMb, r.programMs, r.programMb);
    std::printf("%s: ratio startup %.2f memory %.2f (main window / bare window, goals %s)\n", where,
                r.programMs / r.bareMs, r.programMb / r.bareMb, goals);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const char *side = std::getenv(kSideVariable)) {
        // A start that is timed has nothing to say (the offscreen platform notes the window hints it ignores).
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        const std::string name(side);
        const End end = name.rfind("-mapped") != std::string::npos ? End::Mapped : End::FirstFrame;
        if (name == "visits")
            return runProgram(argc, argv, end, true);
        return name.rfind("bare", 0) == 0 ? runBare(argc, argv, end) : runProgram(argc, argv, end);
    }

    benchtree::Args args;
    if (!benchtree::parseArgs(argc, argv, &args))
        return 2;
    const std::string root = benchtree::makeTreeFolder(args.parent, "startup-bench");
    for (const char *folder : {"/home", "/home/.config", "/home/.local/share", "/home/.cache", "/tmp", "/run"})
        std::filesystem::create_directories(root + folder);
    std::filesystem::permissions(root + "/run", std::filesystem::perms::owner_all);
    setEnv("HOME", root + "/home");
    setEnv("XDG_CONFIG_HOME", root + "/home/.config");
    setEnv("XDG_DATA_HOME", root + "/home/.local/share");
    setEnv("XDG_CACHE_HOME", root + "/home/.cache");
    setEnv("XDG_RUNTIME_DIR", root + "/run");
    setEnv("DUSTVANE_SANDBOX_RUN_USER", root + "/run-user"); // never the real /run/user
    setEnv("TMPDIR", root + "/tmp");
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();

    ::unsetenv("DISPLAY");
    setEnv("QT_QPA_PLATFORM", "offscreen");
    report("offscreen", "to the first frame", compare(self.c_str(), "bare", "program", args.runs), "2 and 1.5");

    std::vector<std::vector<double>> visits;
    for (int run = 0; run < args.runs; ++run) {
        std::string output;
        timeSide(self.c_str(), "visits", &output);
        std::istringstream figures(output);
        double ms = 0;
        for (size_t page = 0; figures >> ms; ++page) {
            if (visits.size() <= page)
                visits.resize(page + 1);
            visits[page].push_back(ms);
        }
    }

    if (const pid_t xvfb = startXvfb()) {
        setEnv("QT_QPA_PLATFORM", "xcb");
        report("Xvfb", "from exec to mapped", compare(self.c_str(), "bare-mapped", "program-mapped", args.runs),
               "1.8");
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
    } else {
        std::printf("Xvfb: not installed or not starting; the mapped-window comparison is left out\n");
    }
    if (!args.keep)
        benchtree::removeTree(root);

    static const char *const names[] = {"Cleanup", "Space Map", "Settings", "System Data"};
    std::printf("first visit (page change to its first frame, offscreen, median; goal under 30 ms):");
    for (size_t page = 0; page < visits.size() && page < 4; ++page)
        std::printf(" %s %.1f ms%s", names[page], benchtree::median(visits[page]), page + 1 < visits.size() ? "," : "");
    std::printf("\n");
    return 0;
}
