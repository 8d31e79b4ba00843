// Times a whole Smart Scan of two generated fixture homes against "du -s -B1" over the same category roots and
// "gdu -n -p" (when installed) over the fixture home, which holds nothing but those roots, warm cache, several runs
// each, and prints for each home the ratios of the medians (Smart Scan / du, Smart Scan / gdu) with the peak memory
// of this process (so far) and of gdu. The first home holds about 200,000 files over every category, a few large
// folders each; the second is shaped like a real home's caches: about 800 cache folders of 5 to 500 files and a few
// large ones (benchtree::generateCacheHome).
//
//   smartscan_bench [folder] [--runs N] [--keep]
//
// The fixture homes are made in a new folder inside `folder` (default: the current folder) and removed at the end
// unless --keep is given. HOME and TMPDIR of this process point into the fixture home being measured, so every
// category root resolves there; the real home folder and temporary folder are never touched.

#include "core/categories.h"
#include "core/scanner.h"

#include "bench/benchtree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Group
{
    const char *folder; // relative to the fixture home
    int subfolders;     // folders directly below it (each an item of an unlabelled root, or part of a labelled one)
    int filesEach;      // files in each subfolder, spread over a few nested levels
};

// About 200,000 files over every category, shaped like a real home: many cache folders, deep browser caches.
const Group groups[] = {
    {"tmp", 400, 50},                                        // 20,000
    {"Library/Caches", 40, 1500},                            // 60,000 (40 app caches)
    {"Library/Caches/Google/Chrome/Default/Cache", 20, 1000}, // 20,000
    {"Library/Caches/Firefox/Profiles/a.default/cache2", 10, 1000}, // 10,000
    {"Library/Logs", 100, 100},                              // 10,000
    {"Downloads", 50, 100},                                  // 5,000 (installer bundles x.pkg)
    {"Library/Developer/Xcode/DerivedData", 20, 2000},       // 40,000
    {".npm/_cacache", 10, 2000},                             // 20,000
    {".Trash", 150, 100},                                    // 15,000
};

[[noreturn]] void die(const QString &what)
{
    std::fprintf(stderr, "smartscan_bench: %s\n", qPrintable(what));
    std::exit(1);
}

void writeFile(const QString &path, qint64 index)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        die(QStringLiteral("cannot write ") + path);
    const quint64 x = quint64(index) * 2654435761u;
    file.write(QByteArray(int(1 + (x >> 7) % 9000), 'x'));
}

qint64 generate(const QString &home)
{
    qint64 files = 0;
    for (const Group &group : groups) {
        const QString base = home + QLatin1Char('/') + QLatin1String(group.folder);
        const bool downloads = QLatin1String(group.folder) == QLatin1String("Downloads");
        for (int s = 0; s < group.subfolders; ++s) {
            const QString sub = base + QLatin1Char('/') +
                                (downloads ? QStringLiteral("Setup%1.pkg").arg(s) : QStringLiteral("cache%1").arg(s));
            for (int f = 0; f < group.filesEach; ++f) {
                const QString folder = sub + QStringLiteral("/d%1/e%2").arg(f % 7).arg(f % 5);
                if (f < 35 && !QDir().mkpath(folder))
                    die(QStringLiteral("cannot create ") + folder);
                writeFile(folder + QStringLiteral("/f%1.bin").arg(f), files++);
            }
        }
    }
    // A few loose installers.
    for (int i = 0; i < 20; ++i)
        writeFile(home + QStringLiteral("/Downloads/Tool%1.DMG").arg(i), files++);
    return files;
}

double timeScan(qint64 *bytes, qint64 *files)
{
    Scanner scanner;
    QEventLoop loop;
    QList<CategoryResult> results;
    QObject::connect(&scanner, &Scanner::finished, &loop, [&](const QList<CategoryResult> &r, bool) {
        results = r;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    scanner.start({QStringLiteral("**/.git")});
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *bytes = 0;
    *files = 0;
    for (const CategoryResult &result : results) {
        *bytes += result.bytes;
        *files += result.files;
    }
    return ms;
}

double timeDu(const QStringList &roots, qint64 *bytes)
{
    std::vector<std::string> arguments = {"du", "-s", "-B1"};
    for (const QString &root : roots)
        arguments.push_back(QFile::encodeName(root).toStdString());
    std::string output;
    const double ms = benchtree::timeTool(arguments, &output) * 1000;
    *bytes = 0;
    for (const QByteArray &line : QByteArray::fromStdString(output).split('\n')) {
        if (!line.isEmpty())
            *bytes += line.split('\t').first().toLongLong();
    }
    return ms;
}

QStringList categoryRoots()
{
    QStringList roots;
    for (const CategoryDef &def : categories::forThisPlatform()) {
        for (const CategoryRoot &root : def.roots)
            roots << root.path;
    }
    return roots;
}

// Points HOME and TMPDIR at `home` (its "tmp"), fills it with `generate`, then times Smart Scan, du and gdu on it.
template<typename Generate>
void benchHome(const QString &home, const char *name, const benchtree::Args &args, Generate &&generate)
{
    const QString temp = home + QStringLiteral("/tmp");
    QDir().mkpath(temp);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("TMPDIR", QFile::encodeName(temp));
    std::printf("\n%s: generating the fixture home in %s ...\n", name, qPrintable(home));
    std::fflush(stdout);
    const qint64 generated = generate();
    const QStringList roots = categoryRoots();
    std::printf("%lld files, %lld category roots\n", generated, qint64(roots.size()));

    const std::string homeNative = QFile::encodeName(home).toStdString();
    benchtree::Gdu gdu;
    qint64 scanBytes = 0, scanFiles = 0, duBytes = 0;
    timeScan(&scanBytes, &scanFiles); // warm the cache
    timeDu(roots, &duBytes);
    gdu.time(homeNative, false);
    std::vector<double> scanTimes, duTimes;
    for (int i = 0; i < args.runs; ++i) {
        scanTimes.push_back(timeScan(&scanBytes, &scanFiles));
        duTimes.push_back(timeDu(roots, &duBytes));
        gdu.time(homeNative);
    }
    const double scanMedian = benchtree::median(scanTimes) / 1000;
    std::printf("smart scan: median %.1f ms, %lld bytes, %lld files\n", scanMedian * 1000, scanBytes, scanFiles);
    std::printf("du -s -B1:  median %.1f ms, %lld bytes (folders included)\n", benchtree::median(duTimes), duBytes);
    const std::string ours = std::string("smartscan-") + name;
    gdu.report(ours.c_str(), scanMedian, benchtree::ownPeakKb());
    std::printf("ratio %s/du %.3f\n", ours.c_str(), benchtree::median(scanTimes) / benchtree::median(duTimes));
}

} // namespace

int main(int argc, char *argv[])
{
    benchtree::Args args;
    if (!benchtree::parseArgs(argc, argv, &args))
        return 2;
    QDir().mkpath(QString::fromStdString(args.parent));
    const QString parent = QDir(QString::fromStdString(args.parent)).absolutePath();

    // Refuse to build the fixture in the real home or temporary folder, which HOME and TMPDIR are about to hide.
    const QString realHome = QDir::cleanPath(QDir::homePath());
    const QString realTemp = QDir::cleanPath(QDir::tempPath());
    const QString cleanParent = QDir::cleanPath(parent);
    for (const QString &forbidden : {realHome, realTemp}) {
        if (cleanParent == forbidden || cleanParent.startsWith(forbidden + QLatin1Char('/')))
            die(QStringLiteral("choose a folder outside ") + forbidden);
    }
    const QString fixture = QString::fromStdString(
        benchtree::makeTreeFolder(QFile::encodeName(parent).toStdString(), "smartscan-fixture"));
    const QString home = fixture + QStringLiteral("/home");
    const QString caches = fixture + QStringLiteral("/caches");
    QDir().mkpath(home);
    QDir().mkpath(caches);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("TMPDIR", QFile::encodeName(home + QStringLiteral("/tmp")));
    QStandardPaths::setTestModeEnabled(true);

    QCoreApplication app(argc, argv);
    benchHome(home, "home", args, [&] { return generate(home); });
    benchHome(caches, "caches", args, [&] {
        return qint64(benchtree::generateCacheHome(QFile::encodeName(caches).toStdString()).files);
    });
    if (!args.keep)
        benchtree::removeTree(QFile::encodeName(fixture).toStdString());
    return 0;
}

