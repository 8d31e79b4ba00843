// Times fs::measure against "du -s -B1" on a generated tree of about 200,000 small files in about 20,000 folders
// (a few blocks each, some hard links), warm cache, several runs each, and prints the ratio of the medians
// (fs::measure / du) as its last line.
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
    // Warm the cache for both.
    timeDu(root, &duBytes);
    timeMeasure(rootText, &totals);

    std::vector<double> duTimes, measureTimes;
    for (int run = 0; run < runs; ++run) {
        duTimes.push_back(timeDu(root, &duBytes));
        measureTimes.push_back(timeMeasure(rootText, &totals));
        std::printf("run %d: du %.3f s, fs::measure %.3f s\n", run + 1, duTimes.back(), measureTimes.back());
    }

    std::printf("du: %lld bytes (folders included); fs::measure: %lld bytes in %lld files (%s)\n",
                (long long)duBytes, (long long)totals.bytes, (long long)totals.files,
                totals.files == g.files ? "every file once" : "FILE COUNT DIFFERS");
    if (!keep)
        benchtree::removeTree(root);
    const double duMedian = median(duTimes);
    const double measureMedian = median(measureTimes);
    std::printf("median du %.3f s, median fs::measure %.3f s\n", duMedian, measureMedian);
    std::printf("ratio %.2f\n", measureMedian / duMedian);
    return totals.files == g.files ? 0 : 1;
}
