// Times fs::measure against "du -s -B1" and "gdu -n -p" (when installed) on a generated tree of about 200,000 small
// files in about 20,000 folders (a few blocks each, some hard links), warm cache, several runs each, and prints the
// ratios of the medians (fs::measure / du, fs::measure / gdu) as its last lines, with the peak memory of this process
// and of gdu. fs::measure on its calling thread alone is timed too, to show what the layer's threads give.
//
//   fs_measure_bench [folder] [--runs N] [--keep]
//
// The tree is made in a new folder inside `folder` (default: the current folder) and removed at the end unless
// --keep is given.

#include "bench/benchtree.h"
#include "core/fs.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using benchtree::median;
using benchtree::seconds;

// Runs du on the tree and returns its wall time; `bytes` receives the figure it printed.
double timeDu(const std::string &root, qint64 *bytes)
{
    std::string output;
    const double time = benchtree::timeTool({"du", "-s", "-B1", root}, &output);
    *bytes = std::atoll(output.c_str());
    return time;
}

double timeMeasure(const QString &root, fs::Totals *totals)
{
    const std::atomic<bool> cancel{false};
    qint64 reports = 0;
    const auto start = std::chrono::steady_clock::now();
    *totals = fs::measure(root, cancel, [&](const QString &, qint64, qint64) { ++reports; });
    const auto end = std::chrono::steady_clock::now();
    if (reports != totals->files / 400)
        std::fprintf(stderr, "fs_measure_bench: %lld progress reports for %lld files\n", (long long)reports,
                     (long long)totals->files);
    return seconds(end - start);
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

    const std::string root = benchtree::makeTreeFolder(parent, "dustvane-fsbench");
    std::printf("tree: %s\n", root.c_str());

    const auto genStart = std::chrono::steady_clock::now();
    const benchtree::Generated g = benchtree::generate(root);
    std::printf("generated %lld files, %lld extra hard links, %lld folders in %.1f s\n", (long long)g.files,
                (long long)g.links, (long long)g.folders, seconds(std::chrono::steady_clock::now() - genStart));

    const QString rootText = QFile::decodeName(QByteArray::fromStdString(root));
    qint64 duBytes = 0;
    fs::Totals totals;
    fs::Totals oneThreadTotals;
    benchtree::Gdu gdu;
    // Warm the cache for every side.
    timeDu(root, &duBytes);
    gdu.time(root, false);
    timeMeasure(rootText, &totals);

    std::vector<double> duTimes, measureTimes, oneThreadTimes;
    for (int run = 0; run < runs; ++run) {
        duTimes.push_back(timeDu(root, &duBytes));
        gdu.time(root);
        measureTimes.push_back(timeMeasure(rootText, &totals));
        fs::setWalkThreads(0);
        oneThreadTimes.push_back(timeMeasure(rootText, &oneThreadTotals));
        fs::setWalkThreads(-1);
        std::printf("run %d: du %.3f s, gdu %.3f s, fs::measure %.3f s (one thread %.3f s)\n", run + 1,
                    duTimes.back(), gdu.lastTime(), measureTimes.back(), oneThreadTimes.back());
    }

    for (int depth : {2000, 4000, 8000}) {
        const std::string chainRoot = benchtree::makeTreeFolder(parent, "dustvane-fsdeep");
        const std::string name(250, 'd');
        benchtree::makeChain(chainRoot, name, depth);
        fs::Totals deep;
        const double time = timeMeasure(QFile::decodeName(QByteArray::fromStdString(chainRoot)), &deep);
        std::printf("chain of %d folders: fs::measure %.3f s (%lld file)\n", depth, time, (long long)deep.files);
        benchtree::removeChain(chainRoot, name, depth);
        benchtree::removeTree(chainRoot);
    }

    const bool same = totals.files == g.files && oneThreadTotals.bytes == totals.bytes &&
                      oneThreadTotals.files == totals.files && oneThreadTotals.newestMs == totals.newestMs;
    std::printf("du: %lld bytes (folders included); fs::measure: %lld bytes in %lld files (%s)\n",
                (long long)duBytes, (long long)totals.bytes, (long long)totals.files,
                same ? "every file once, the same on one thread" : "TOTALS DIFFER");
    if (!keep)
        benchtree::removeTree(root);
    const double duMedian = median(duTimes);
    const double measureMedian = median(measureTimes);
    std::printf("median du %.3f s, median fs::measure %.3f s (one thread %.3f s)\n", duMedian, measureMedian,
                median(oneThreadTimes));
    gdu.report("fs::measure", measureMedian, benchtree::ownPeakKb());
    std::printf("ratio fs::measure/du %.2f\n", measureMedian / duMedian);
    return same ? 0 : 1;
}
