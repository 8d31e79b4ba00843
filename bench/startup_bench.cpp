// Times the program's start, from process start to the first painted frame of the main window (built as main builds
// it), and measures the peak resident memory at that moment, each against a bare Qt Widgets window of the same size
// started the same way in the same run. Several runs of each, alternating; prints the ratios of the medians
// (program / bare window) as its last line.
//
//   startup_bench [folder] [--runs N] [--keep]
//
// Both sides run with HOME, the XDG folders and the temporary folder in a new folder inside `folder` (default: the
// current folder), removed at the end unless --keep is given, so the program never sees the real settings. Without
// a DISPLAY both run on the offscreen platform.

#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "bench/benchtree.h"
#include "core/appstate.h"
#include "ui/i18n.h"
#include "ui/theme.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

int runBare(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1180, 780);
    FirstPaint watch(&window);
    window.show();
    return app.exec();
}

// The steps of main, up to the event loop.
int runProgram(int argc, char *argv[])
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
    FirstPaint watch(&window);
    startup::showWindow(&window, false);
    return app.exec();
}

void setEnv(const char *name, const std::string &value)
{
    ::setenv(name, value.c_str(), 1);
}

// One start of this program as `side`: its wall time in seconds and the child's peak memory in kilobytes.
double timeSide(const char *self, const char *side, long *peakKb)
{
    setEnv(kSideVariable, side);
    std::string output;
    const double time = benchtree::timeTool({self}, &output);
    *peakKb = std::atol(output.c_str());
    return time;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const char *side = std::getenv(kSideVariable)) {
        // A start that is timed has nothing to say (the offscreen platform notes the window hints it ignores).
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return std::string(side) == "bare" ? runBare(argc, argv) : runProgram(argc, argv);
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
    setEnv("TMPDIR", root + "/tmp");
    if (!std::getenv("DISPLAY"))
        setEnv("QT_QPA_PLATFORM", "offscreen");
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();

    std::vector<double> bareTimes, programTimes, bareMemory, programMemory;
    // A first start of each warms the caches; it is not counted.
    for (int run = -1; run < args.runs; ++run) {
        long bareKb = 0, programKb = 0;
        const double bare = timeSide(self.c_str(), "bare", &bareKb);
        const double program = timeSide(self.c_str(), "program", &programKb);
        if (run < 0)
            continue;
        bareTimes.push_back(bare);
        programTimes.push_back(program);
        bareMemory.push_back(double(bareKb));
        programMemory.push_back(double(programKb));
    }
    if (!args.keep)
        benchtree::removeTree(root);

    const double bareTime = benchtree::median(bareTimes), programTime = benchtree::median(programTimes);
    const double bareKb = benchtree::median(bareMemory), programKb = benchtree::median(programMemory);
    std::printf("bare window: median %.1f ms to the first frame, peak %.1f MB resident\n", bareTime * 1000,
                bareKb / 1024);
    std::printf("main window: median %.1f ms to the first frame, peak %.1f MB resident\n", programTime * 1000,
                programKb / 1024);
    std::printf("ratio startup %.2f memory %.2f (main window / bare window, goals 2 and 1.5)\n",
                programTime / bareTime, programKb / bareKb);
    return 0;
}
