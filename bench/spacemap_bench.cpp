// Times a Space Map walk (LargeFileFinder over the home folder) against "find HOME -type f -size +32k" on a
// generated home of about 200,000 files in about 20,000 folders, of which every 200th is 64 KiB and the others at
// most 24 KiB, so both report the same large files, and against "gdu -n -p" (when installed) on the same home. Warm
// cache, several runs each; prints the ratios of the medians (Space Map / gdu, Space Map / find) as its last lines,
// with the peak memory of this process and of gdu.
//
//   spacemap_bench [folder] [--runs N] [--keep]
//
// The home is made in a new folder inside `folder` (default: the current folder) and removed at the end unless
// --keep is given. HOME of this process points at it, so the walk never sees the real home folder.

#include "bench/benchtree.h"
#include "core/largefilefinder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const qint64 kThresholdBytes = 32 * 1024; // the same bound as find's "-size +32k": more than 32 KiB
const long long kLargeEvery = 200;
const size_t kLargeSize = 64 * 1024;

// Runs find over the tree; `count` receives the number of paths it printed.
double timeFind(const std::string &root, long long *count)
{
    std::string output;
    const double time = benchtree::timeTool({"find", root, "-type", "f", "-size", "+32k"}, &output);
    *count = std::count(output.begin(), output.end(), '\n');
    return time;
}

// Runs one walk from start to the emission of finished; `files` receives its list.
double timeFinder(QList<LargeFile> *files)
{
    LargeFileFinder finder;
    QEventLoop loop;
    std::chrono::steady_clock::time_point end;
    QObject::connect(
        &finder, &LargeFileFinder::finished, &finder,
        [&](const QList<LargeFile> &found, bool) {
            end = std::chrono::steady_clock::now();
            *files = found;
        },
        Qt::DirectConnection);
    QObject::connect(&finder, &LargeFileFinder::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    const auto start = std::chrono::steady_clock::now();
    finder.start(kThresholdBytes, {});
    loop.exec();
    return benchtree::seconds(end - start);
}

} // namespace

int main(int argc, char *argv[])
{
    benchtree::Args args;
    if (!benchtree::parseArgs(argc, argv, &args))
        return 2;
    const std::string &parent = args.parent;
    const int runs = args.runs;
    const bool keep = args.keep;

    const std::string root = benchtree::makeTreeFolder(parent, "dustvane-spacemap-bench");
    std::printf("home: %s\n", root.c_str());
    const auto genStart = std::chrono::steady_clock::now();
    const benchtree::Generated g = benchtree::generate(root, {kLargeEvery, kLargeSize});
    std::printf("generated %lld files (%lld large), %lld extra hard links, %lld folders in %.1f s\n", g.files, g.large,
                g.links, g.folders, benchtree::seconds(std::chrono::steady_clock::now() - genStart));
    if (::setenv("HOME", root.c_str(), 1) != 0)
        benchtree::die("setenv HOME");

    QCoreApplication app(argc, argv);
    benchtree::Gdu gdu;
    long long findCount = 0;
    QList<LargeFile> files;
    // Warm the cache for every side.
    timeFind(root, &findCount);
    gdu.time(root, false);
    timeFinder(&files);

    std::vector<double> findTimes, finderTimes;
    for (int run = 0; run < runs; ++run) {
        findTimes.push_back(timeFind(root, &findCount));
        gdu.time(root);
        finderTimes.push_back(timeFinder(&files));
        std::printf("run %d: find %.3f s, gdu %.3f s, Space Map %.3f s\n", run + 1, findTimes.back(), gdu.lastTime(),
                    finderTimes.back());
    }

    const bool allLarge = std::all_of(files.begin(), files.end(),
                                      [](const LargeFile &file) { return file.size >= kThresholdBytes; });
    const bool sameFiles = files.size() == std::min<qsizetype>(500, findCount) && allLarge;
    std::printf("find: %lld large files; Space Map: %lld listed (at most 500) (%s)\n", findCount,
                (long long)files.size(), sameFiles ? "consistent" : "RESULTS DIFFER");
    if (!keep)
        benchtree::removeTree(root);
    const double findMedian = benchtree::median(findTimes);
    const double finderMedian = benchtree::median(finderTimes);
    std::printf("median find %.3f s, median Space Map %.3f s\n", findMedian, finderMedian);
    gdu.report("spacemap", finderMedian, benchtree::ownPeakKb());
    std::printf("ratio spacemap/find %.2f\n", finderMedian / findMedian);
    return sameFiles ? 0 : 1;
}
