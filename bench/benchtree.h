#pragma once

// The generated tree the benchmarks walk: about 200,000 small files (1 byte to 6 blocks of 4 KiB, a deterministic
// spread) in about 20,000 folders, 20 top folders of 20 middle folders of 49 leaves of 10 files, every 97th file with
// a second hard link in the next leaf. Optionally every n-th file is written larger, for walks that look for large
// files. Also the small helpers every benchmark shares: a fresh tree folder, its removal, a timed run of a reference
// tool, the median, and the comparison with gdu (Debian's parallel disk-usage tool) when it is installed. Besides it,
// a home shaped like a real one's caches (generateCacheHome), for the Smart Scan benchmark.
// A failure to build the tree ends the process with a message.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace benchtree {

struct Options
{
    long long largeEvery = 0; // every n-th file gets largeSize bytes; 0 makes none large
    size_t largeSize = 0;
};

struct Generated
{
    long long folders = 0;
    long long files = 0; // file names, hard links not included
    long long links = 0; // extra hard links
    long long large = 0; // files written with Options::largeSize
};

[[noreturn]] inline void die(const char *what)
{
    std::fprintf(stderr, "bench: %s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

namespace detail {

constexpr int kTop = 20;
constexpr int kMiddle = 20;
constexpr int kLeaves = 49;
constexpr int kFilesPerLeaf = 10;
constexpr int kLinkEvery = 97; // every 97th file gets a second hard link in the next folder
constexpr size_t kSmallMax = 6 * 4096;

// `prefix` followed by the decimal `n`. Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) about
// `"literal" + std::to_string(n)`.
inline std::string numbered(const char *prefix, long long n)
{
    std::string name(prefix);
    name += std::to_string(n);
    return name;
}

inline int makeFolderAt(int parent, const std::string &name)
{
    if (::mkdirat(parent, name.c_str(), 0755) != 0)
        die("mkdir");
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        die("open folder");
    return fd;
}

inline void writeFileAt(int folder, const std::string &name, size_t length, const std::vector<char> &data)
{
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        die("create file");
    if (::write(fd, data.data(), length) != ssize_t(length))
        die("write file");
    ::close(fd);
}

// A deterministic spread of sizes between 1 byte and 6 blocks of 4 KiB.
inline size_t smallSize(long long index)
{
    const unsigned long long x = static_cast<unsigned long long>(index) * 2654435761u;
    return size_t(1 + (x >> 7) % kSmallMax);
}

} // namespace detail

// Fills the existing empty folder `root` with the tree.
inline Generated generate(const std::string &root, const Options &options = {})
{
    using namespace detail;
    Generated g;
    const std::vector<char> data(std::max(kSmallMax, options.largeSize), 'd');
    const auto sizeOf = [&](long long index) {
        if (options.largeEvery > 0 && index % options.largeEvery == options.largeEvery - 1) {
            ++g.large;
            return options.largeSize;
        }
        return smallSize(index);
    };
    const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        die("open root");
    int previousLeaf = -1;
    for (int t = 0; t < kTop; ++t) {
        const int top = makeFolderAt(rootFd, numbered("top", t));
        ++g.folders;
        writeFileAt(top, "readme.txt", sizeOf(g.files), data);
        ++g.files;
        for (int m = 0; m < kMiddle; ++m) {
            const int middle = makeFolderAt(top, numbered("m", m));
            ++g.folders;
            for (int l = 0; l < kLeaves; ++l) {
                const int leaf = makeFolderAt(middle, numbered("leaf-", l));
                ++g.folders;
                for (int f = 0; f < kFilesPerLeaf; ++f) {
                    const std::string name = numbered("file-", f) + ".dat";
                    writeFileAt(leaf, name, sizeOf(g.files), data);
                    ++g.files;
                    if (g.files % kLinkEvery == 0 && previousLeaf >= 0) {
                        // A second name for a file of the previous folder.
                        if (::linkat(previousLeaf, "file-0.dat", leaf, numbered("link-", f).c_str(), 0) != 0)
                            die("link");
                        ++g.links;
                    }
                }
                if (previousLeaf >= 0)
                    ::close(previousLeaf);
                previousLeaf = leaf;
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

struct CacheHome
{
    long long caches = 0;  // cache folders, the large ones included
    long long folders = 0; // every folder made, the cache folders and their subfolders included
    long long files = 0;   // file names, hard links not included
    long long links = 0;   // extra hard links
};

namespace detail {

// Opens the folder `path` (relative, "/"-separated) below `parent`, making the folders missing on the way.
inline int makePathAt(int parent, const std::string &path, long long *made)
{
    int fd = ::dup(parent);
    size_t start = 0;
    while (fd >= 0 && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string name = path.substr(start, end - start);
        if (::mkdirat(fd, name.c_str(), 0755) == 0)
            ++*made;
        else if (errno != EEXIST)
            die("mkdir");
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        start = end + 1;
    }
    if (fd < 0)
        die("open folder");
    return fd;
}

// A deterministic number in [0, 1) for `index`.
inline double spread(long long index)
{
    const unsigned long long x = static_cast<unsigned long long>(index + 1) * 0x9E3779B97F4A7C15ull;
    return double(x >> 11) / double(1ull << 53);
}

// Fills the cache folder `folder` with `files` files, numbered from *index on: an index file at the top and the
// rest in buckets of 64, either side by side ("data/bN") or, when `depth` is above 0, each at the end of a chain of
// `depth` nested folders, the way content-addressed caches store their blobs.
inline void fillCache(int folder, long long files, int depth, long long *index, CacheHome *home,
                      const std::vector<char> &data)
{
    writeFileAt(folder, "index.db", smallSize((*index)++), data);
    ++home->files;
    const long long buckets = (files - 1 + 63) / 64;
    for (long long b = 0; b < buckets; ++b) {
        std::string path = depth > 0 ? numbered("v", b % 16) : numbered("data/b", b);
        for (int level = 1; level < depth; ++level)
            path += numbered("/", (b * 7 + level) % 256);
        if (depth > 0)
            path += numbered("/blob", b);
        const int bucket = makePathAt(folder, path, &home->folders);
        const long long count = std::min<long long>(64, files - 1 - b * 64);
        for (long long f = 0; f < count; ++f) {
            writeFileAt(bucket, numbered("f", f), smallSize((*index)++), data);
            ++home->files;
        }
        ::close(bucket);
    }
}

} // namespace detail

// Fills the existing empty folder `home` with a home shaped like a real one's caches, the tree the Smart Scan
// benchmark measures besides the generated tree above: about 800 cache folders of 5 to 500 files each (most of
// them small; every tenth one deep, its files at the end of chains of 7 to 13 folders), spread as a home spreads
// them over Library/Caches (one folder per app), the temporary folder "tmp", Library/Logs and .Trash, plus a few
// large ones: a browser cache of 20,000 files in one folder, three build folders of 10,000 files under
// Library/Developer/Xcode/DerivedData and a package cache of 15,000 files under .npm/_cacache. Every 25th cache
// folder holds a hard link to a file of the cache folder before it. About 170,000 files in all.
inline CacheHome generateCacheHome(const std::string &home)
{
    using namespace detail;
    CacheHome made;
    const std::vector<char> data(kSmallMax, 'c');
    const int homeFd = ::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (homeFd < 0)
        die("open home");
    long long index = 0;
    int previous = -1;
    const auto addCache = [&](const std::string &path, long long files, int depth) {
        const int folder = makePathAt(homeFd, path, &made.folders);
        ++made.caches;
        fillCache(folder, files, depth, &index, &made, data);
        if (previous >= 0) {
            if (made.caches % 25 == 0) {
                if (::linkat(previous, "index.db", folder, "shared.db", 0) != 0)
                    die("link");
                ++made.links;
            }
            ::close(previous);
        }
        previous = folder;
    };
    // Most caches are small: 5 + 495 u^3 files for a uniform u gives a mean of about 130.
    const struct
    {
        const char *parent;
        const char *name;
        int count;
    } spreads[] = {
        {"Library/Caches", "com.vendor%d.app", 700},
        {"tmp", "item%d", 50},
        {"Library/Logs", "App%d", 40},
        {".Trash", "Old Folder %d", 10},
    };
    long long small = 0;
    for (const auto &group : spreads) {
        for (int i = 0; i < group.count; ++i, ++small) {
            char name[64];
            std::snprintf(name, sizeof name, group.name, i);
            const double u = spread(small);
            const long long files = 5 + (long long)(495 * u * u * u);
            const int depth = small % 10 == 0 ? 6 + int(small % 7) : 0;
            addCache(std::string(group.parent) + "/" + name, files, depth);
        }
    }
    addCache("Library/Caches/Google/Chrome/Default/Cache", 1, 0);
    {
        const int flat = makePathAt(previous, "Cache_Data", &made.folders);
        for (int f = 0; f < 20000; ++f) {
            writeFileAt(flat, numbered("f_", f), smallSize(index++), data);
            ++made.files;
        }
        ::close(flat);
    }
    for (int p = 0; p < 3; ++p)
        addCache(numbered("Library/Developer/Xcode/DerivedData/Project-", p), 10000, 8);
    addCache(".npm/_cacache", 15000, 3);
    if (previous >= 0)
        ::close(previous);
    ::close(homeFd);
    return made;
}

// Creates a new folder "<prefix>-XXXXXX" inside `parent` and returns its absolute, normalised path.
// The command line every tree benchmark takes: "[folder] [--runs N] [--keep]".
struct Args
{
    std::string parent = "."; // the folder the tree is made in
    int runs = 7;             // timed runs of each side
    bool keep = false;        // leave the tree in place afterwards
};

// Reads the command line into *args; false, after printing the usage, on anything it doesn't know.
inline bool parseArgs(int argc, char *argv[], Args *args)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            args->runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--keep")
            args->keep = true;
        else if (!arg.empty() && arg[0] != '-')
            args->parent = arg;
        else {
            std::fprintf(stderr, "usage: %s [folder] [--runs N] [--keep]\n", argv[0]);
            return false;
        }
    }
    return true;
}

inline std::string makeTreeFolder(const std::string &parent, const std::string &prefix)
{
    std::string pattern = parent + "/" + prefix + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        die("create the tree folder");
    return std::filesystem::absolute(pattern).lexically_normal().string();
}

inline void removeTree(const std::string &root)
{
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    if (ec)
        std::fprintf(stderr, "bench: could not remove %s: %s\n", root.c_str(), ec.message().c_str());
}

// A chain of `depth` folders named `name` below `root` with one small file at the bottom: a tree far deeper than one
// path the system takes.
inline void makeChain(const std::string &root, const std::string &name, int depth)
{
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        die("open folder");
    for (int i = 0; i < depth; ++i) {
        const int next = detail::makeFolderAt(fd, name);
        ::close(fd);
        fd = next;
    }
    detail::writeFileAt(fd, "bottom", 100, std::vector<char>(100, 'b'));
    ::close(fd);
}

// Removes what makeChain made, relative to open folders: its paths are too long for remove_all.
inline void removeChain(const std::string &root, const std::string &name, int depth)
{
    std::vector<int> chain{::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (int i = 0; i < depth && chain.back() >= 0; ++i)
        chain.push_back(::openat(chain.back(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (chain.back() >= 0)
        ::unlinkat(chain.back(), "bottom", 0);
    for (size_t i = chain.size() - 1; i > 0; --i) {
        ::close(chain[i]);
        if (chain[i - 1] >= 0)
            ::unlinkat(chain[i - 1], name.c_str(), AT_REMOVEDIR);
    }
    ::close(chain[0]);
}

inline double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Runs `arguments` (the program first, found on the search path), collects its standard output into *output and
// returns its wall time in seconds; *peakKb, when given, receives the tool's peak memory in KiB. A tool that can't
// start or exits with a failure ends the process.
inline double timeTool(std::vector<std::string> arguments, std::string *output, long *peakKb = nullptr)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        die("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        die("spawn the reference tool");
    ::close(pipeFds[1]);
    output->clear();
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output->append(buffer, size_t(n));
    int status = 0;
    struct rusage usage = {};
    ::wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (peakKb)
        *peakKb = usage.ru_maxrss;

    ::close(pipeFds[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die("the reference tool failed");
    return seconds(end - start);
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The peak memory of this process so far, in KiB.
inline long ownPeakKb()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// True when `program` is an executable file in a folder of the search path.
inline bool onSearchPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (::access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The comparison with "gdu -n -p" (no interface, no progress) that every tree benchmark makes in the same run as its
// own reference tool. Without gdu on the search path it says so once and times nothing; the benchmarks install
// nothing.
class Gdu
{
public:
    Gdu() : m_present(onSearchPath("gdu"))
    {
        if (!m_present)
            std::printf("gdu is not installed: its comparison is left out (Debian's package gdu provides it)\n");
    }

    bool present() const { return m_present; }

    // Times one run over `root`, a run that warms the cache when `record` is false.
    void time(const std::string &root, bool record = true)
    {
        if (!m_present)
            return;
        std::string output;
        long peakKb = 0;
        const double seconds = timeTool({"gdu", "-n", "-p", root}, &output, &peakKb);
        if (!record)
            return;
        m_times.push_back(seconds);
        m_peakKb = std::max(m_peakKb, peakKb);
    }

    double lastTime() const { return m_times.empty() ? 0 : m_times.back(); }

    // Prints gdu's median and peak memory next to ours, then the ratio of the medians (ours / gdu).
    void report(const char *ours, double oursMedian, long oursPeakKb) const
    {
        std::printf("peak memory: %s %.1f MB (the whole benchmark process)", ours, double(oursPeakKb) / 1024);
        if (!m_present || m_times.empty()) {
            std::printf("\n");
            return;
        }
        const double gduMedian = median(m_times);
        std::printf(", gdu %.1f MB (ratio %.2f)\n", double(m_peakKb) / 1024, double(oursPeakKb) / double(m_peakKb));
        std::printf("median gdu %.3f s, median %s %.3f s\n", gduMedian, ours, oursMedian);
        std::printf("ratio %s/gdu %.2f\n", ours, oursMedian / gduMedian);
    }

private:
    bool m_present;
    std::vector<double> m_times;
    long m_peakKb = 0;
};

} // namespace benchtree
