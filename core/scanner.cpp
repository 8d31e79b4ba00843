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
#include <functional>
#include <optional>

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
QList<QRegularExpression> compileNamePatterns(const QStringList &patterns)
{
    QList<QRegularExpression> compiled;
    for (const QString &pattern : patterns) {
        compiled << QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    return compiled;
}

bool matchesAny(const QList<QRegularExpression> &patterns, const QString &name)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&name](const QRegularExpression &rx) { return rx.match(name).hasMatch(); });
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

// The scan of one category: walks its roots and collects the items.
class CategoryWalk
{
public:
    using Report = std::function<void(qint64 foundBytes, qint64 filesChecked, const QString &folder)>;

    CategoryWalk(const std::atomic<bool> &cancel, const QList<QString> &exclusions, qint64 bytesBefore,
                 qint64 *filesChecked, Report report)
        : m_cancel(cancel), m_exclusions(exclusions), m_bytesBefore(bytesBefore), m_filesChecked(filesChecked),
          m_report(std::move(report))
    {
        m_sinceReport.start();
    }

    QList<FoundItem> items;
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
            fs::Totals totals;
            if (entry.isDir && !entry.isLink)
                totals = measureFolder(path);
            else
                totals = {entry.allocated, 1, entry.mtimeMs};
            addItem(makeItem(path, entry.name, false, totals, std::max(entry.mtimeMs, totals.newestMs)), totals);
        }
    }

    // The whole folder is one item under the root's label, cleaned by emptying it.
    void takeLabelledRoot(const CategoryRoot &root)
    {
        if (safety::isExcluded(root.path, m_exclusions) || touchesLogFolder(root.path))
            return;
        const fs::Totals totals = measureFolder(root.path);
        addItem(makeItem(root.path, root.label, true, totals, totals.newestMs), totals);
    }

    void addItem(const FoundItem &item, const fs::Totals &totals)
    {
        *m_filesChecked += totals.files;
        if (item.bytes < 1)
            return;
        m_categoryBytes += item.bytes;
        items.append(item);
    }

    // The entry is open in an app, by the open-file snapshot taken once for the walk.
    bool isOpen(const QString &path, const fs::Entry &entry)
    {
        if (!m_openFiles)
            m_openFiles = appguard::openFiles();
        return m_openFiles->containsFile(quint64(entry.dev), entry.inode) || m_openFiles->contains(path);
    }

    fs::Totals measureFolder(const QString &path)
    {
        return fs::measure(path, m_cancel, [this](const QString &folder, qint64 bytes, qint64 files) {
            if (m_sinceReport.elapsed() < progressIntervalMs)
                return;
            m_sinceReport.restart();
            m_report(m_bytesBefore + m_categoryBytes + bytes, *m_filesChecked + files, folder);
        });
    }

    const std::atomic<bool> &m_cancel;
    const QList<QString> &m_exclusions;
    const qint64 m_bytesBefore;
    qint64 *m_filesChecked;
    const Report m_report;
    QElapsedTimer m_sinceReport;
    qint64 m_categoryBytes = 0;
    std::optional<appguard::OpenFiles> m_openFiles;
};

// A platform with a system-wide recycle bin reports it as one item.
void addRecycleBin(QList<FoundItem> *items, qint64 *filesChecked)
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
    items->append(item);
    *filesChecked += files;
}

} // namespace

Scanner::Scanner(QObject *parent) : QObject(parent)
{
    registerScanTypes();
}

Scanner::~Scanner()
{
    m_cancel.exchange(true);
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
}

bool Scanner::isRunning() const
{
    return m_future.isRunning();
}

void Scanner::run(const QList<QString> &exclusions)
{
    const QList<CategoryDef> defs = categories::forThisPlatform();
    emit started(defs);
    m_apps = appguard::runningApps();

    qint64 foundBytes = 0;
    qint64 filesChecked = 0;
    QList<CategoryResult> results;
    for (int i = 0; i < defs.size(); ++i) {
        if (m_cancel.load())
            break;
        emit categoryStarted(i);
        const CategoryResult result = scanCategory(defs.at(i), exclusions, foundBytes, &filesChecked);
        if (m_cancel.load())
            break;
        foundBytes += result.bytes;
        results.append(result);
        emit categoryFinished(i, result);
        emit progress(foundBytes, filesChecked, QString());
    }
    emit finished(results, m_cancel.load());
}

CategoryResult Scanner::scanCategory(const CategoryDef &def, const QList<QString> &exclusions, qint64 bytesBefore,
                                     qint64 *filesChecked)
{
    CategoryResult result;
    result.def = def;
    const qint64 filesAtEntry = *filesChecked;
    if (def.recycleBin) {
        addRecycleBin(&result.items, filesChecked);
    } else {
        CategoryWalk walk(m_cancel, exclusions, bytesBefore, filesChecked,
                          [this](qint64 foundBytes, qint64 files, const QString &folder) {
                              emit progress(foundBytes, files, folder);
                          });
        for (const CategoryRoot &root : def.roots) {
            if (m_cancel.load())
                break;
            walk.takeRoot(def, root);
        }
        result.blocked = walk.blocked;
        result.items = std::move(walk.items);
    }

    if (def.ownedByApps) {
        for (FoundItem &item : result.items)
            item.owner = appguard::runningOwner(item.path, m_apps);
    }
    std::sort(result.items.begin(), result.items.end(),
              [](const FoundItem &a, const FoundItem &b) { return a.bytes > b.bytes; });
    for (const FoundItem &item : result.items)
        result.bytes += item.bytes;
    result.files = *filesChecked - filesAtEntry;
    return result;
}
