// Times fs::measure against "du -s -B1" on a generated tree of about 200,000 small files in about 20,000 folders
// (a few blocks each, some hard links), warm cache, several runs each, and prints the ratio of the medians
// (fs::measure / du) as its last line.
//
//   fs_measure_bench [folder] [--runs N] [--keep]
//
// The tree is made in a new folder inside `folder` (default: the current folder) and removed at the end unless
// --keep is given.

#include "core/fs.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int kTop = 20;
constexpr int kMiddle = 20;
constexpr int kLeaves = 49;
constexpr int kFilesPerLeaf = 10;
constexpr int kLinkEvery = 97; // every 97th file gets a second hard link in the next folder

struct Generated
{
    qint64 folders = 0;
    qint64 files = 0;
    qint64 links = 0;
};

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "fs_measure_bench: %s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

int makeFolderAt(int parent, const std::string &name)
{
    if (::mkdirat(parent, name.c_str(), 0755) != 0)
        die("mkdir");
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        die("open folder");
    return fd;
}

void writeFileAt(int folder, const std::string &name, size_t length, const std::vector<char> &data)
{
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        die("create file");
    if (::write(fd, data.data(), length) != ssize_t(length))
        die("write file");
    ::close(fd);
}

// A deterministic spread of sizes between 1 byte and 6 blocks of 4 KiB.
size_t sizeOf(qint64 index)
{
    const quint64 x = quint64(index) * 2654435761u;
    return size_t(1 + (x >> 7) % (6 * 4096));
}

Generated generate(const std::string &root)
{
    Generated g;
    const std::vector<char> data(6 * 4096, 'd');
    const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        die("open root");
    int previousLeaf = -1;
    std::string previousLinkSource;
    for (int t = 0; t < kTop; ++t) {
        const int top = makeFolderAt(rootFd, "top" + std::to_string(t));
        ++g.folders;
        writeFileAt(top, "readme.txt", sizeOf(g.files), data);
        ++g.files;
        for (int m = 0; m < kMiddle; ++m) {
            const int middle = makeFolderAt(top, "m" + std::to_string(m));
            ++g.folders;
            for (int l = 0; l < kLeaves; ++l) {
                const int leaf = makeFolderAt(middle, "leaf-" + std::to_string(l));
                ++g.folders;
                for (int f = 0; f < kFilesPerLeaf; ++f) {
                    const std::string name = "file-" + std::to_string(f) + ".dat";
                    writeFileAt(leaf, name, sizeOf(g.files), data);
                    ++g.files;
                    if (g.files % kLinkEvery == 0 && previousLeaf >= 0) {
                        // A second name for a file of the previous folder.
                        if (::linkat(previousLeaf, previousLinkSource.c_str(), leaf,
                                     ("link-" + std::to_string(f)).c_str(), 0) != 0)
                            die("link");
                        ++g.links;
                    }
                }
                if (previousLeaf >= 0)
                    ::close(previousLeaf);
                previousLeaf = leaf;
                previousLinkSource = "file-0.dat";
            }
            ::close(middle);
        }
        ::close(top);
    }
    if (previousLeaf >= 0)
        ::close(previousLeaf);
    ::close(rootFd);
    return g;
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Runs du on the tree and returns its wall time; `bytes` receives the figure it printed.
double timeDu(const std::string &root, qint64 *bytes)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        die("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::string du = "du", s = "-s", b = "-B1", path = root;
    char *argv[] = {du.data(), s.data(), b.data(), path.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "du", &actions, nullptr, argv, environ) != 0)
        die("spawn du");
    ::close(pipeFds[1]);
    std::string output;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(n));
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();

    ::close(pipeFds[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die("du failed");
    *bytes = std::atoll(output.c_str());
    return seconds(end - start);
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    std::string parent = ".";
    int runs = 7;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--keep")
            keep = true;
        else if (!arg.empty() && arg[0] != '-')
            parent = arg;
        else {
            std::fprintf(stderr, "usage: %s [folder] [--runs N] [--keep]\n", argv[0]);
            return 2;
        }
    }

    std::string pattern = parent + "/dustvane-fsbench-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        die("create the tree folder");
    const std::string root = std::filesystem::absolute(pattern).lexically_normal().string();
    std::printf("tree: %s\n", root.c_str());

    const auto genStart = std::chrono::steady_clock::now();
    const Generated g = generate(root);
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
    if (!keep) {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        if (ec)
            std::fprintf(stderr, "fs_measure_bench: could not remove %s: %s\n", root.c_str(), ec.message().c_str());
    }
    const double duMedian = median(duTimes);
    const double measureMedian = median(measureTimes);
    std::printf("median du %.3f s, median fs::measure %.3f s\n", duMedian, measureMedian);
    std::printf("ratio %.2f\n", measureMedian / duMedian);
    return totals.files == g.files ? 0 : 1;
}
