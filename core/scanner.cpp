#include "core/scanner.h"

#include "core/cleaner.h"
#include "core/fs.h"
#include "core/platform.h"
#include "core/safety.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <queue>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 progressIntervalMs = 60;

void registerScanTypes()
{
    static const bool registered = [] {
        QMetaType::fromType<FoundItem>().id();
        QMetaType::fromType<QList<FoundItem>>().id();
        QMetaType::fromType<CategoryResult>().id();
        QMetaType::fromType<QList<CategoryResult>>().id();
        QMetaType::fromType<QList<CategoryDef>>().id();
        return true;
    }();
    Q_UNUSED(registered);
}

// A root's name patterns, compiled once per root and matched as QDir::match does: wildcards, any letter case.
// Names are matched in their shown form, as the exclusions are (see matchesAny).
QList<QRegularExpression> compileNamePatterns(const QStringList &patterns)
{
    QList<QRegularExpression> compiled;
    for (const QString &pattern : patterns) {
        compiled << QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    return compiled;
}

// A name that is not valid UTF-8 holds lone surrogates, on which a regular expression matches nothing: it is matched
// in its shown form, where each such byte is a replacement mark, so "\xff\xfe.dmg" is an installer like any other.
bool matchesAny(const QList<QRegularExpression> &patterns, const QString &name)
{
    const QString shown = fs::displayPath(name);
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&shown](const QRegularExpression &rx) { return rx.match(shown).hasMatch(); });
}

bool isHomeOrAbove(const QString &path)
{
    const QString n = safety::normalizedPath(path);
    const QString home = safety::normalizedPath(QDir::homePath());
    return home == n || home.startsWith(n + QLatin1Char('/'));
}

// A category folder that is a link to the home folder or above it would offer the home's contents.
bool leadsToHomeOrAbove(const QString &root)
{
    const QString resolved = QFileInfo(root).canonicalFilePath();
    return !resolved.isEmpty() && isHomeOrAbove(resolved);
}

// What the scan needs to know of the folder a root lists: its device and whether it is shared by all users.
struct RootFolder
{
    qint64 dev = 0;
    bool shared = false; // the sticky bit is set: entries of other users can't be removed by this one
};

// A TMPDIR pointed at the home folder (or above it) would otherwise offer the whole home as temporary files, and one
// pointed at a protected folder what must never be cleaned. The temporary folder shared by all users is a protected
// location of its own (/tmp), yet the user's own entries in it are theirs to clean.
bool isUnsafeTempRoot(const QString &root, const RootFolder &folder)
{
    return isHomeOrAbove(root) || (safety::isProtected(root) && !folder.shared);
}

RootFolder rootFolder(const QString &path)
{
    RootFolder folder;
    fs::Entry entry;
    // A root that is a link is listed as the folder it points to, so that folder's device is the one to compare.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;
    if (fs::stat(target, &entry)) {
        folder.dev = entry.dev;
        folder.shared = (entry.mode & S_ISVTX) != 0;
    }
    return folder;
}

// The cleanup logs are never offered for cleaning: neither their folder, nor what lies in it, nor a folder holding it.
bool touchesLogFolder(const QString &path)
{
    const QString logs = QDir::cleanPath(Cleaner::logDir());
    const QString clean = QDir::cleanPath(path);
    return clean == logs || logs.startsWith(clean + QLatin1Char('/')) || clean.startsWith(logs + QLatin1Char('/'));
}

FoundItem makeItem(const QString &path, const QString &name, bool contentsOnly, const fs::Totals &totals,
                   qint64 newestMs)
{
    FoundItem item;
    item.path = path;
    item.name = name;
    item.contentsOnly = contentsOnly;
    item.bytes = totals.bytes;
    item.files = totals.files;
    item.newestMs = newestMs;
    return item;
}

// One entry a root offers, or a labelled root as a whole, with its figures once they are known.
struct Found
{
    FoundItem item;
    bool toMeasure = false; // a folder entry, measured later by a job of its own; until then item.newestMs is the
                            // entry's own modification time
};

// Looks into one root of a category and collects what it offers. A labelled root is measured at once; the folders
// among the entries of an unlabelled root are left for later, each to be measured on its own.
class CategoryWalk
{
public:
    using Measure = std::function<fs::Totals(const QString &path)>;
    using OpenFilesSnapshot = std::function<const appguard::OpenFiles &()>;

    CategoryWalk(const std::atomic<bool> &cancel, const QList<QString> &exclusions, Measure measure,
                 OpenFilesSnapshot openFiles)
        : m_cancel(cancel), m_exclusions(exclusions), m_measure(std::move(measure)), m_openFiles(std::move(openFiles))
    {
    }

    std::vector<Found> found; // in listing order
    bool blocked = false;

    void takeRoot(const CategoryDef &def, const CategoryRoot &root)
    {
        if (appguard::isProtectedAppData(root.path) || leadsToHomeOrAbove(root.path))
            return;
        if (!fs::isReadable(root.path)) {
            blocked = true;
            return;
        }
        if (!root.label.isEmpty())
            takeLabelledRoot(root);
        else if (!def.environmentRoots || !isUnsafeTempRoot(root.path, rootFolder(root.path)))
            takeEntries(root);
    }

private:
    // Every matching entry of the folder is an item of its own.
    void takeEntries(const CategoryRoot &root)
    {
        const QList<QRegularExpression> patterns = compileNamePatterns(root.patterns);
        const RootFolder folder = rootFolder(root.path);
        const uid_t user = ::getuid();
        for (const fs::Entry &entry : fs::list(root.path)) {
            if (m_cancel.load(std::memory_order_relaxed))
                return;
            if (!patterns.isEmpty() && !matchesAny(patterns, entry.name))
                continue;
            // A volume mounted inside the folder is not measured (the walk never enters other volumes), so it must
            // not be offered for cleaning either.
            if (folder.dev != 0 && entry.dev != 0 && entry.dev != folder.dev)
                continue;
            // In a folder shared by all users only an entry's owner may remove it: counting the others' entries
            // would overstate what can be freed. Nor is the user's entry offered while an app has it open.
            if (folder.shared && entry.uid != user)
                continue;
            const QString path = fs::join(root.path, entry.name);
            if (folder.shared && isOpen(path, entry))
                continue;
            if (safety::isExcluded(path, m_exclusions) || safety::isProtected(path) ||
                appguard::isProtectedAppData(path) || touchesLogFolder(path))
                continue;
            if (entry.isDir && !entry.isLink) {
                found.push_back({makeItem(path, entry.name, false, {}, entry.mtimeMs), true});
            } else {
                const fs::Totals totals{entry.allocated, 1, entry.mtimeMs};
                found.push_back({makeItem(path, entry.name, false, totals, entry.mtimeMs), false});
            }
        }
    }

    // The whole folder is one item under the root's label, cleaned by emptying it.
    void takeLabelledRoot(const CategoryRoot &root)
    {
        if (safety::isExcluded(root.path, m_exclusions) || touchesLogFolder(root.path))
            return;
        const fs::Totals totals = m_measure(root.path);
        found.push_back({makeItem(root.path, root.label, true, totals, totals.newestMs), false});
    }

    // The entry is open in an app, by the open-file snapshot taken once for the category.
    bool isOpen(const QString &path, const fs::Entry &entry)
    {
        const appguard::OpenFiles &open = m_openFiles();
        return open.containsFile(quint64(entry.dev), entry.inode) || open.contains(path);
    }

    const std::atomic<bool> &m_cancel;
    const QList<QString> &m_exclusions;
    const Measure m_measure;
    const OpenFilesSnapshot m_openFiles;
};

// A platform with a system-wide recycle bin reports it as one item.
void addRecycleBin(std::vector<Found> *found)
{
    qint64 bytes = 0;
    qint64 files = 0;
    if (!platform::queryRecycleBin(&bytes, &files) || bytes < 1)
        return;
    FoundItem item;
    item.name = QCoreApplication::translate("Scanner", "Recycle Bin (all drives)");
    item.contentsOnly = true;
    item.bytes = bytes;
    item.files = files;
    found->push_back({item, false});
}

// A piece of work of a scan: a root of a category to look into (entry -1), or a folder entry of a root to measure.
// Jobs are taken in table order, roots and entries in the order they were met, so the category reported next is
// done first.
struct Job
{
    int category = 0;
    int root = 0;
    int entry = -1;

    bool operator>(const Job &other) const
    {
        return std::tie(category, root, entry) > std::tie(other.category, other.root, other.entry);
    }
};

// The running figures of the one measurement a job makes, as far as they are counted in its category's progress.
struct Live
{
    qint64 bytes = 0;
    qint64 files = 0;
};

// What a scan knows of one category while it runs. The definition is only read; the rest is guarded by the run's
// lock, except the open-file snapshot, which is taken once.
struct CategoryScan
{
    CategoryDef def;
    std::vector<std::vector<Found>> roots; // what each root offered, in the order met; entries measured in place
    bool blocked = false;
    int unfinished = 0;   // jobs queued or running
    qint64 doneBytes = 0; // of the entries counted or measured to the end that make an item
    qint64 doneFiles = 0; // of every entry counted or measured to the end
    qint64 liveBytes = 0; // of the measurements under way, as they last reported
    qint64 liveFiles = 0;
    QString liveFolder;   // the folder a measurement under way reported last
    bool fresh = false;   // a measurement reported since the last progress
    std::once_flag openFilesTaken;
    appguard::OpenFiles openFiles;
};

} // namespace

// The shared state of one running scan: the job queue, what each category has gathered so far, and the threads that
// work on it. The task creates it on its stack, waits on it category by category and emits every signal; the
// measurers (or, without them, the task itself) take the jobs.
class ScanRun
{
public:
    ScanRun(Scanner *scanner, const QList<CategoryDef> &defs, const QList<QString> &exclusions)
        : m_scanner(scanner), m_cancel(scanner->m_cancel), m_exclusions(exclusions)
    {
        for (int c = 0; c < defs.size(); ++c) {
            auto category = std::make_unique<CategoryScan>();
            category->def = defs.at(c);
            const int jobs = category->def.recycleBin ? 1 : int(category->def.roots.size());
            category->roots.resize(size_t(jobs));
            category->unfinished = jobs;
            m_unfinished += jobs;
            for (int r = 0; r < jobs; ++r)
                m_queue.push(Job{c, r, -1});
            m_categories.push_back(std::move(category));
        }
        const std::lock_guard<std::mutex> lock(m_scanner->m_runMutex);
        m_scanner->m_run = this;
    }

    ~ScanRun()
    {
        wake();
        m_scanner->m_measurers.waitForDone();
        const std::lock_guard<std::mutex> lock(m_scanner->m_runMutex);
        m_scanner->m_run = nullptr;
    }

    ScanRun(const ScanRun &) = delete;
    ScanRun &operator=(const ScanRun &) = delete;

    // Starts `threads` measurers; with none, the task takes every job itself while it waits for a category.
    void startMeasurers(int threads)
    {
        m_inline = threads <= 0;
        if (m_inline)
            return;
        QThreadPool &pool = m_scanner->m_measurers;
        pool.setMaxThreadCount(threads);
        for (int i = 0; i < threads; ++i)
            pool.start([this] { work(); });
    }

    // Waits (on the task) until every job of category `index` is done or the scan is cancelled, emitting the
    // throttled progress of that category meanwhile, counted on top of the figures of the categories before it.
    void waitFor(int index, qint64 bytesBefore, qint64 filesBefore)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        CategoryScan &category = *m_categories[size_t(index)];
        m_head = index;
        m_bytesBefore = bytesBefore;
        m_filesBefore = filesBefore;
        category.fresh = false;
        m_sinceReport.start();
        while (category.unfinished > 0 && !m_cancel.load()) {
            if (m_inline) {
                runNextLocked(lock);
            } else if (!category.fresh) {
                m_taskWake.wait(lock);
            } else if (const qint64 left = progressIntervalMs - m_sinceReport.elapsed(); left > 0) {
                m_taskWake.wait_for(lock, std::chrono::milliseconds(left));
            } else {
                reportLocked(lock);
            }
        }
    }

    // The finished category `index` as the scan reports it before its items are sorted: its entries of a byte or
    // more in the order they were met, and every file counted.
    CategoryResult result(int index) const
    {
        const CategoryScan &category = *m_categories[size_t(index)];
        CategoryResult result;
        result.def = category.def;
        result.blocked = category.blocked;
        for (const std::vector<Found> &root : category.roots) {
            for (const Found &found : root) {
                result.files += found.item.files;
                if (found.item.bytes >= 1)
                    result.items.append(found.item);
            }
        }
        return result;
    }

    // Lets every thread of the scan see a cancel at once.
    void wake()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobReady.notify_all();
        m_taskWake.notify_all();
    }

private:
    // A measurer: takes jobs until none is left or the scan is cancelled.
    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_unfinished > 0 && !m_cancel.load()) {
            if (m_queue.empty())
                m_jobReady.wait(lock);
            else
                runNextLocked(lock);
        }
    }

    // Runs the first job of the queue with the lock released and files what it gave.
    void runNextLocked(std::unique_lock<std::mutex> &lock)
    {
        const Job job = m_queue.top();
        m_queue.pop();
        CategoryScan &category = *m_categories[size_t(job.category)];
        Live live;
        if (job.entry < 0) {
            lock.unlock();
            std::vector<Found> found;
            bool blocked = false;
            lookIntoRoot(job, &live, &found, &blocked);
            lock.lock();
            fileRootLocked(job, std::move(found), blocked);
        } else {
            Found &entry = category.roots[size_t(job.root)][size_t(job.entry)];
            const QString path = entry.item.path;
            lock.unlock();
            const fs::Totals totals = measure(job.category, &live, path);
            lock.lock();
            FoundItem &item = entry.item;
            item.bytes = totals.bytes;
            item.files = totals.files;
            item.newestMs = std::max(item.newestMs, totals.newestMs); // the entry's own time counts too
            settleLocked(category, item);
        }
        category.liveBytes -= live.bytes;
        category.liveFiles -= live.files;
        if (--category.unfinished == 0 && job.category == m_head)
            m_taskWake.notify_one();
        if (--m_unfinished == 0)
            m_jobReady.notify_all();
    }

    // Looks into the root of a job (any thread, without the lock).
    void lookIntoRoot(const Job &job, Live *live, std::vector<Found> *found, bool *blocked)
    {
        CategoryScan &category = *m_categories[size_t(job.category)];
        const CategoryDef &def = category.def;
        if (def.recycleBin) {
            addRecycleBin(found);
            return;
        }
        if (m_cancel.load())
            return;
        CategoryWalk walk(
            m_cancel, m_exclusions, [&](const QString &path) { return measure(job.category, live, path); },
            [&category]() -> const appguard::OpenFiles & {
                std::call_once(category.openFilesTaken, [&category] { category.openFiles = appguard::openFiles(); });
                return category.openFiles;
            });
        walk.takeRoot(def, def.roots.at(job.root));
        *found = std::move(walk.found);
        *blocked = walk.blocked;
    }

    // Files what a root offered: its folder entries become jobs of their own, the rest is counted now.
    void fileRootLocked(const Job &job, std::vector<Found> &&found, bool blocked)
    {
        CategoryScan &category = *m_categories[size_t(job.category)];
        category.blocked = category.blocked || blocked;
        std::vector<Found> &entries = category.roots[size_t(job.root)];
        entries = std::move(found);
        int queued = 0;
        for (size_t e = 0; e < entries.size(); ++e) {
            if (entries[e].toMeasure) {
                m_queue.push(Job{job.category, job.root, int(e)});
                ++queued;
            } else {
                settleLocked(category, entries[e].item);
            }
        }
        category.unfinished += queued;
        m_unfinished += queued;
        if (queued == 1)
            m_jobReady.notify_one();
        else if (queued > 1)
            m_jobReady.notify_all();
    }

    static void settleLocked(CategoryScan &category, const FoundItem &item)
    {
        category.doneFiles += item.files;
        if (item.bytes >= 1)
            category.doneBytes += item.bytes;
    }

    // Measures one folder for a job of category `c`, its running figures counted in the category's progress.
    fs::Totals measure(int c, Live *live, const QString &path)
    {
        return fs::measure(path, m_cancel, [this, c, live](const QString &folder, qint64 bytes, qint64 files) {
            std::unique_lock<std::mutex> lock(m_mutex);
            CategoryScan &category = *m_categories[size_t(c)];
            category.liveBytes += bytes - live->bytes;
            category.liveFiles += files - live->files;
            *live = {bytes, files};
            category.liveFolder = folder;
            category.fresh = true;
            if (m_inline) {
                if (m_sinceReport.elapsed() >= progressIntervalMs)
                    reportLocked(lock);
            } else if (c == m_head) {
                m_taskWake.notify_one();
            }
        });
    }

    // Emits the progress of the category being reported (on the task, the lock released meanwhile).
    void reportLocked(std::unique_lock<std::mutex> &lock)
    {
        CategoryScan &category = *m_categories[size_t(m_head)];
        category.fresh = false;
        m_sinceReport.restart();
        const qint64 bytes = m_bytesBefore + category.doneBytes + category.liveBytes;
        const qint64 files = m_filesBefore + category.doneFiles + category.liveFiles;
        const QString folder = category.liveFolder;
        lock.unlock();
        emit m_scanner->progress(bytes, files, folder);
        lock.lock();
    }

    Scanner *const m_scanner;
    const std::atomic<bool> &m_cancel;
    const QList<QString> m_exclusions;
    std::vector<std::unique_ptr<CategoryScan>> m_categories;
    bool m_inline = true;

    std::mutex m_mutex; // guards what follows
    std::condition_variable m_jobReady; // measurers wait here for jobs
    std::condition_variable m_taskWake; // the task waits here for its category
    std::priority_queue<Job, std::vector<Job>, std::greater<Job>> m_queue;
    int m_unfinished = 0; // jobs queued or running, of every category
    int m_head = 0;       // the category the task waits for
    qint64 m_bytesBefore = 0;
    qint64 m_filesBefore = 0;
    QElapsedTimer m_sinceReport; // since the category began or the last progress
};

Scanner::Scanner(QObject *parent) : QObject(parent)
{
    registerScanTypes();
}

Scanner::~Scanner()
{
    m_cancel.exchange(true);
    wakeRun();
    m_future.waitForFinished();
}

void Scanner::start(const QList<QString> &exclusions)
{
    if (isRunning())
        return;
    m_cancel.store(false);
    m_future = QtConcurrent::run(QThreadPool::globalInstance(), [this, exclusions] { run(exclusions); });
}

void Scanner::cancel()
{
    m_cancel.exchange(true);
    wakeRun();
}

bool Scanner::isRunning() const
{
    return m_future.isRunning();
}

void Scanner::wakeRun()
{
    const std::lock_guard<std::mutex> lock(m_runMutex);
    if (m_run)
        m_run->wake();
}

void Scanner::run(const QList<QString> &exclusions)
{
    const QList<CategoryDef> defs = categories::forThisPlatform();
    emit started(defs);
    ScanRun scan(this, defs, exclusions);
    // The measurers look into the roots while the process list is read.
    scan.startMeasurers(fs::walkThreads());
    m_apps = appguard::runningApps();

    qint64 foundBytes = 0;
    qint64 filesChecked = 0;
    QList<CategoryResult> results;
    for (int i = 0; i < defs.size(); ++i) {
        if (m_cancel.load())
            break;
        emit categoryStarted(i);
        scan.waitFor(i, foundBytes, filesChecked);
        if (m_cancel.load())
            break;
        CategoryResult result = scan.result(i);
        finishCategory(result);
        foundBytes += result.bytes;
        filesChecked += result.files;
        results.append(result);
        emit categoryFinished(i, result);
        emit progress(foundBytes, filesChecked, QString());
    }
    emit finished(results, m_cancel.load());
}

void Scanner::finishCategory(CategoryResult &result) const
{
    const CategoryDef &def = result.def;

    if (def.ownedByApps) {
        for (FoundItem &item : result.items)
            item.owner = appguard::runningOwner(item.path, m_apps);
    }
    std::sort(result.items.begin(), result.items.end(),
              [](const FoundItem &a, const FoundItem &b) { return a.bytes > b.bytes; });
    for (const FoundItem &item : result.items)
        result.bytes += item.bytes;
}
