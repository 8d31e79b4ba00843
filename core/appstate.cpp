/*
 * Keeps the shared state of the cleanup, the large-file list and System Data, and passes requests
 * on to the workers that scan, clean and measure. A request such as startScan() checks that
 * nothing conflicting runs, resets its fields and starts its worker; the worker's signals come
 * back to the on... methods, which store the outcome and then emit a change signal. A scan fills
 * `results`, `selected` and `unticked` choose among them, clean() hands selectedResults() to the
 * cleaner, and onCleanFinished() drops what was cleaned. Moves to the Trash and the longer System
 * Data actions run on the global thread pool with copies of their input, guarded by a busy flag.
 * loadDemo() fills the same fields with samples and sets `demoResults`, which makes the
 * destructive requests refuse.
 */
#include "core/appstate.h"

#include "core/appguard.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/fsat.h"
#include "core/platform.h"
#include "core/removal.h"
#include "core/settings.h"
#include "core/systemdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

AppState::AppState(QObject *parent) : QObject(parent)
{
    // The workers are children of this object, so Qt deletes them with it and no method has to
    // check them for null.
    scanner = new Scanner(this);
    cleaner = new Cleaner(this);
    largeFinder = new LargeFileFinder(this);
    systemDataScanner = new SystemDataScanner(this);
    volume = platform::systemVolume();
    lastScan = AppSettings::instance()->lastScan();

    connect(scanner, &Scanner::started, this, &AppState::onScanStarted);
    connect(scanner, &Scanner::categoryStarted, this, &AppState::onCategoryStarted);
    connect(scanner, &Scanner::categoryFinished, this, &AppState::onCategoryFinished);
    connect(scanner, &Scanner::progress, this, &AppState::onScanProgress);
    connect(scanner, &Scanner::finished, this, &AppState::onScanFinished);
    connect(cleaner, &Cleaner::progress, this, &AppState::cleanProgress);
    connect(cleaner, &Cleaner::finished, this, &AppState::onCleanFinished);
    connect(systemDataScanner, &SystemDataScanner::progress, this, &AppState::systemDataProgress);
    connect(systemDataScanner, &SystemDataScanner::measured, this, &AppState::systemDataMeasured);
    connect(systemDataScanner, &SystemDataScanner::finished, this, &AppState::onSystemDataFinished);
    connect(largeFinder, &LargeFileFinder::progress, this, &AppState::onLargeProgress);
    connect(largeFinder, &LargeFileFinder::finished, this, &AppState::onLargeFinished);
}

// Waits for a move to the Trash that is still running, so the batch is not cut off halfway. The
// watcher's finished signal is not handled any more by then, so such a batch gets no message and
// no undo.
AppState::~AppState()
{
    largeTrashTask.waitForFinished();
}

// Resets only what describes the scan under way. `results` and the selection stay as they are,
// because onScanFinished() falls back to them when the scan is cancelled.
void AppState::startScan()
{
    // A running cleaner blocks a scan as well: onCleanFinished() edits `results` by category, and
    // a scan would replace that list in the meantime.
    if (scanner->isRunning() || cleaner->isRunning())
        return;
    categories.clear();
    progressResults.clear();
    currentCategory = -1;
    foundBytes = 0;
    filesChecked = 0;
    if (!currentPath.isEmpty())
        currentPath.clear();
    scanTimer.start();
    // The phase changes before the worker starts, so whatever phase onScanFinished() sets comes
    // after Scanning and can't be overwritten by it.
    setPhase(Scanning);
    scanner->start(AppSettings::instance()->exclusions());
}

// Changes no state here: the phase leaves Scanning when the scanner reports finished with
// `cancelled` set, in onScanFinished().
void AppState::cancelScan()
{
    scanner->cancel();
}

// Leaves the Done phase. Categories that were not cleaned are still in `results` and go back under
// review; with none left the phase is Idle.
void AppState::acknowledgeDone()
{
    if (phase != Done)
        return;
    setPhase(results.isEmpty() ? Idle : Results);
}

void AppState::refreshVolume()
{
    volume = platform::systemVolume();
    emit volumeChanged();
}

// The pointer leads into `results` and is valid only until that list is replaced or shortened, as
// a finished scan, a finished cleanup and loadDemo() do. Use it at once and don't store it. Null
// when no category has this id.
const CategoryResult *AppState::result(const QString &id) const
{
    for (const CategoryResult &r : results) {
        if (r.def.id == id)
            return &r;
    }
    return nullptr;
}

// Reads `progressResults`, the list of the current scan, and not `results`, which still holds the
// previous scan until the new one has finished. An index outside the list, as before the scanner
// has announced its categories, gives 0.
qint64 AppState::sizeOfScanned(int index) const
{
    if (index < 0 || index >= progressResults.size())
        return 0;
    return progressResults.at(index).bytes;
}

// Counts every category whether selected or not; selectedBytes() is the sum for the selection.
qint64 AppState::totalReclaimable() const
{
    qint64 total = 0;
    for (const CategoryResult &r : results)
        total += r.bytes;
    return total;
}

// Emits only on a real change, so setting the current phase again is harmless and silent. The
// field is assigned first, so listeners read the new phase.
void AppState::setPhase(Phase p)
{
    if (phase == p)
        return;
    phase = p;
    emit phaseChanged();
}

void AppState::onScanStarted(const QList<CategoryDef> &defs)
{
    categories = defs;
    // One default entry per category, in the order of `categories`, so onCategoryFinished() can
    // store a result by its index in whatever order they arrive.
    progressResults = QList<CategoryResult>(defs.size());
    emit scanProgressChanged();
}

void AppState::onCategoryStarted(int index)
{
    currentCategory = index;
    emit scanProgressChanged();
}

void AppState::onCategoryFinished(int index, const CategoryResult &result)
{
    // No signal: the progress that follows every finished category carries the repaint.
    if (index >= 0 && index < progressResults.size())
        progressResults[index] = result;
}

void AppState::onScanProgress(qlonglong found, qlonglong checked, const QString &path)
{
    foundBytes = found;
    filesChecked = checked;
    // A report without a path keeps the last one, so the displayed path doesn't flicker to empty.
    if (!path.isEmpty())
        currentPath = path;
    emit scanProgressChanged();
}

// Takes over the list of a completed scan as the results under review. A cancelled scan changes
// neither the results, nor the selection, nor the time of the last scan.
void AppState::onScanFinished(const QList<CategoryResult> &list, bool cancelled)
{
    if (cancelled) {
        setPhase(results.isEmpty() ? Idle : Results);
        return;
    }
    results = list;
    demoResults = false;
    lastScan = QDateTime::currentDateTime();
    AppSettings::instance()->setLastScan(lastScan);
    // The old selection refers to categories and paths of the previous list, so it is rebuilt
    // before resultsChanged and the phase change make listeners read both together.
    selectRecommended();
    emit resultsChanged();
    setPhase(Results);
}

// ---- selection

int AppState::selectionState(const QString &id) const
{
    // The selection is held in two sets: `selected` has the ids of the chosen categories,
    // `unticked` the paths of items taken out of them. An item of a selected category is therefore
    // ticked unless listed. With three items and one path in `unticked` the category is partially
    // checked.
    if (!selected.contains(id))
        return Qt::Unchecked;
    const CategoryResult *r = result(id);
    // A category without items, or one that has no result, has nothing to take out, so being
    // selected is enough to be fully checked.
    if (!r || unticked.isEmpty() || r->items.isEmpty())
        return Qt::Checked;
    const bool anyUnticked = std::any_of(r->items.cbegin(), r->items.cend(),
                                         [this](const FoundItem &item) { return unticked.contains(item.path); });
    return anyUnticked ? Qt::PartiallyChecked : Qt::Checked;
}

// The path is not looked up in the category: a path that isn't one of its items counts as selected
// as soon as the category is.
bool AppState::isItemSelected(const QString &id, const QString &path) const
{
    return selected.contains(id) && !unticked.contains(path);
}

// Keeps the two sets in step when one item changes. Take items A, B and C of an unselected
// category: ticking B selects the category and lists all three as unticked, then removes B, which
// leaves A and C out. Unticking B again leaves nothing ticked, so the category is deselected and
// its paths are cleared.
void AppState::setItemSelected(const QString &id, const QString &path, bool on)
{
    const CategoryResult *r = result(id);
    if (!r || isItemSelected(id, path) == on)
        return;
    if (on) {
        if (!selected.contains(id)) {
            // The category becomes selected with only this item ticked.
            selected.insert(id);
            for (const FoundItem &item : r->items)
                unticked.insert(item.path);
        }
        unticked.remove(path);
    } else {
        unticked.insert(path);
        // all_of is true for an empty list, so unticking in a category without items deselects the
        // whole category.
        const bool noneLeft = std::all_of(r->items.cbegin(), r->items.cend(),
                                          [this](const FoundItem &item) { return unticked.contains(item.path); });
        if (noneLeft) {
            // A path of a category without items belongs to no item, so it is taken out by itself.
            selected.remove(id);
            clearUnticked(id);
            unticked.remove(path);
        }
    }
    emit selectionChanged();
}

// Switches a whole category. Selecting a partially checked one ticks all of its items; a call that
// would change nothing returns without a signal.
void AppState::setSelected(const QString &id, bool on)
{
    if (on) {
        if (selected.contains(id) && selectionState(id) != Qt::PartiallyChecked)
            return;
        selected.insert(id);
    } else {
        if (!selected.contains(id))
            return;
        selected.remove(id);
    }
    // Needed in both directions: a selected category must have no exceptions left, and a
    // deselected one must leave no paths behind, as selectedResults() takes its short way only
    // while `unticked` is empty.
    clearUnticked(id);
    emit selectionChanged();
}

void AppState::selectRecommended()
{
    selected.clear();
    unticked.clear();
    for (const CategoryResult &r : std::as_const(results)) {
        // Preselects by the category's safety grade. One with nothing to free is left out, as
        // selectedResults() would skip it anyway.
        if (r.def.safety == Safety::Safe && r.bytes >= 1)
            selected.insert(r.def.id);
    }
    emit selectionChanged();
}

// Selects categories of every safety grade, unlike selectRecommended(), as long as they have
// something to free. With `on` false the selection ends up empty.
void AppState::selectAll(bool on)
{
    selected.clear();
    unticked.clear();
    if (on) {
        for (const CategoryResult &r : std::as_const(results)) {
            if (r.bytes > 0)
                selected.insert(r.def.id);
        }
    }
    emit selectionChanged();
}

// Finds the paths through the category's current result, so it must run while the category is
// still in `results`. Once it has been removed its paths can't be told apart, which is why
// onCleanFinished() empties the whole set.
void AppState::clearUnticked(const QString &id)
{
    if (const CategoryResult *r = result(id)) {
        for (const FoundItem &item : r->items)
            unticked.remove(item.path);
    }
}

// Builds the list that clean() hands to the cleaner, and the selection's totals are computed from
// it too, so they agree. Unticked items are left out of a copy and subtracted from its totals:
// items of 412, 96 and 3 MB make 511 MB, and without the second one 415 MB remain. `results`
// itself is not changed.
QList<CategoryResult> AppState::selectedResults() const
{
    QList<CategoryResult> list;
    for (const CategoryResult &r : results) {
        if (!selected.contains(r.def.id) || r.bytes < 1)
            continue;
        // With no item unticked anywhere, the results can go in as they are, without going through
        // their items.
        if (unticked.isEmpty()) {
            list.append(r);
            continue;
        }
        CategoryResult copy = r;
        copy.items.clear();
        for (const FoundItem &item : r.items) {
            if (unticked.contains(item.path)) {
                copy.bytes -= item.bytes;
                copy.files -= item.files;
            } else {
                copy.items.append(item);
            }
        }
        // The category totals are stored separately from the items, so subtracting could go below
        // zero if the items add up to more. The limit keeps a negative size out of the sums.
        copy.bytes = std::max<qint64>(copy.bytes, 0);
        copy.files = std::max<qint64>(copy.files, 0);
        // What remains may be items of no size; such a category is dropped like one that was empty
        // from the start.
        if (copy.bytes >= 1)
            list.append(copy);
    }
    return list;
}

qint64 AppState::selectedBytes() const
{
    qint64 total = 0;
    for (const CategoryResult &r : selectedResults())
        total += r.bytes;
    return total;
}

// Looks only at categories that would really be cleaned, so a selected but empty one doesn't ask
// for rights. An elevated process already has them.
bool AppState::selectionNeedsAdmin() const
{
    if (platform::isElevated())
        return false;
    const QList<CategoryResult> list = selectedResults();
    return std::any_of(list.cbegin(), list.cend(), [](const CategoryResult &r) { return r.def.needsAdmin; });
}

// Elevation makes no difference here, in contrast to selectionNeedsAdmin().
bool AppState::selectionNeedsFullDiskAccess() const
{
    const QList<CategoryResult> list = selectedResults();
    return std::any_of(list.cbegin(), list.cend(), [](const CategoryResult &r) { return r.def.needsFullDiskAccess; });
}

// ---- cleanup

void AppState::clean()
{
    // Only the results under review are cleaned: never while a scan is replacing them or from another phase.
    if (phase != Results || scanner->isRunning() || cleaner->isRunning() || demoResults)
        return;
    const QList<CategoryResult> list = selectedResults();
    // Returns before the phase changes: with nothing to clean, no finished signal would come to
    // lead out of Cleaning.
    if (list.isEmpty())
        return;
    // Free space and the Trash setting are kept as they are at the start. onCleanFinished() reads
    // the volume anew, and the user may change the setting during the run, while the report has to
    // describe this run.
    freeBefore = volume.availableBytes;
    AppSettings *settings = AppSettings::instance();
    cleanToTrash = settings->moveToTrash();
    setPhase(Cleaning);
    cleaner->start(list, cleanToTrash, settings->exclusions());
}

// Updates the results without a new scan: the cleaned categories go, the others stay for another
// review. The volume is read again before the phase becomes Done, so whoever shows the report
// finds the new free space.
void AppState::onCleanFinished(const CleanReport &received)
{
    report = received;
    AppSettings::instance()->addFreed(report.freedBytes);
    const QStringList &cleaned = report.cleanedCategoryIds;
    results.removeIf([&cleaned](const CategoryResult &r) { return cleaned.contains(r.def.id); });
    // Everything is deselected, also in the categories that stay, so a second cleanup needs a
    // fresh choice.
    selected.clear();
    unticked.clear();
    refreshVolume();
    emit resultsChanged();
    emit selectionChanged();
    setPhase(Done);
}

// Shows the Done phase for a made-up amount: nothing is removed and neither the results nor the
// stored total of freed bytes change. The old free space is saved before the amount is added, so
// 61 GB free and 3 GB given show as 61 before and 64 after. The next refreshVolume() replaces the
// figure with the real one.
void AppState::previewDone(qint64 bytes)
{
    report = CleanReport();
    report.freedBytes = bytes;
    cleanToTrash = AppSettings::instance()->moveToTrash();
    freeBefore = volume.availableBytes;
    volume.availableBytes += bytes;
    emit volumeChanged();
    setPhase(Done);
}

// ---- sample data

namespace {

FoundItem demoItem(const QString &path, bool contentsOnly, qint64 bytes, qint64 files, int daysAgo,
                   const QString &name = QString(), const QString &owner = QString())
{
    FoundItem item;
    item.path = path;
    // Without a name the last path component serves, so ".../T/TemporaryItems" is shown as
    // "TemporaryItems".
    item.name = name.isEmpty() ? path.section(QLatin1Char('/'), -1) : name;
    item.contentsOnly = contentsOnly;
    item.owner = owner;
    item.bytes = bytes;
    item.files = files;
    // The age counts back from now, so the samples look equally old whenever they are loaded.
    item.newestMs = QDateTime::currentDateTime().addDays(-daysAgo).toMSecsSinceEpoch();
    return item;
}

// Sample findings for one category, with sizes in decimal megabytes. An id without samples gives
// an empty list, and loadDemo() then makes a category of 0 bytes that is not preselected. Many
// paths lie in the real home folder and could exist there, so they must not reach the cleaner;
// `demoResults` sees to that.
QList<FoundItem> demoItems(const QString &id)
{
    const QString home = QDir::homePath();
    const QString caches = home + QStringLiteral("/Library/Caches");
    constexpr qint64 MB = 1000 * 1000;
    if (id == QLatin1String("temp")) {
        const QString t = QStringLiteral("/private/var/folders/x7/k2m9q0000gn/T");
        return {demoItem(t + QStringLiteral("/com.apple.Safari.downloads"), false, 412 * MB, 38, 1),
                demoItem(t + QStringLiteral("/TemporaryItems"), false, 96 * MB, 214, 3),
                demoItem(t + QStringLiteral("/xcrun_db-7Q2aL"), false, 3 * MB, 1, 12)};
    }
    if (id == QLatin1String("appcache")) {
        return {demoItem(caches + QStringLiteral("/com.spotify.client"), true, 1840 * MB, 3120, 0,
                         QStringLiteral("client"), QStringLiteral("Spotify")),
                demoItem(caches + QStringLiteral("/Slack"), true, 655 * MB, 1408, 2),
                demoItem(caches + QStringLiteral("/com.figma.Desktop"), true, 238 * MB, 512, 5,
                         QStringLiteral("Desktop")),
                demoItem(caches + QStringLiteral("/org.videolan"), true, 12 * MB, 40, 40)};
    }
    if (id == QLatin1String("browser")) {
        return {demoItem(caches + QStringLiteral("/Google/Chrome"), true, 2310 * MB, 9870, 0,
                         QStringLiteral("Google Chrome"), QStringLiteral("Google Chrome")),
                demoItem(caches + QStringLiteral("/com.apple.Safari"), true, 734 * MB, 2210, 1, QStringLiteral("Safari")),
                demoItem(caches + QStringLiteral("/Firefox/Profiles/q8x1.default/cache2"), true, 301 * MB, 1650, 9,
                         QStringLiteral("Firefox · q8x1.default"))};
    }
    if (id == QLatin1String("logs")) {
        const QString logs = home + QStringLiteral("/Library/Logs");
        return {demoItem(logs + QStringLiteral("/DiagnosticReports"), false, 188 * MB, 61, 4),
                demoItem(logs + QStringLiteral("/JetBrains"), false, 74 * MB, 132, 7),
                demoItem(logs + QStringLiteral("/zoom.us"), false, 9 * MB, 18, 30)};
    }
    if (id == QLatin1String("thumbs")) {
        return {demoItem(QStringLiteral("/private/var/folders/x7/k2m9q0000gn/C/com.apple.QuickLook.thumbnailcache"),
                         true, 143 * MB, 6, 0, QStringLiteral("QuickLook thumbnails"))};
    }
    if (id == QLatin1String("update")) {
        const QString downloads = home + QStringLiteral("/Downloads");
        return {demoItem(downloads + QStringLiteral("/Docker.dmg"), false, 1920 * MB, 1, 95),
                demoItem(downloads + QStringLiteral("/Xcode_15.4.pkg"), false, 1210 * MB, 1, 160),
                demoItem(downloads + QStringLiteral("/zoomusInstallerFull.pkg"), false, 88 * MB, 1, 21)};
    }
    if (id == QLatin1String("dev")) {
        return {demoItem(home + QStringLiteral("/Library/Developer/Xcode/DerivedData"), true, 6480 * MB, 48210, 2,
                         QStringLiteral("Xcode DerivedData")),
                demoItem(home + QStringLiteral("/.npm/_cacache"), true, 1130 * MB, 20840, 6, QStringLiteral("npm cache")),
                demoItem(caches + QStringLiteral("/Homebrew"), true, 842 * MB, 96, 14,
                         QStringLiteral("Homebrew downloads"))};
    }
    if (id == QLatin1String("trash")) {
        const QString trash = home + QStringLiteral("/.Trash");
        return {demoItem(trash + QStringLiteral("/Screen Recording 2024-05-02.mov"), false, 780 * MB, 1, 8),
                demoItem(trash + QStringLiteral("/old-project"), false, 215 * MB, 1904, 26)};
    }
    return {};
}


QList<LargeFile> demoLargeFiles()
{
    const QString home = QDir::homePath();
    constexpr qint64 MB = 1000 * 1000;
    const QDateTime now = QDateTime::currentDateTime();
    struct Sample
    {
        const char *path;
        qint64 megabytes;
        int daysAgo;
    };
    // Listed from the largest to the smallest; the paths are relative to the home folder and begin
    // with a slash because they are simply appended to it.
    const Sample samples[] = {
        {"/Movies/Trip to Lisbon 4K.mov", 14200, 410},
        {"/Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw", 9800, 1},
        {"/Downloads/ubuntu-24.04-desktop-amd64.iso", 6100, 230},
        {"/Documents/Archive/Photos 2019.zip", 4300, 720},
        {"/Downloads/Xcode_15.4.xip", 3900, 160},
        {"/Music/Recordings/Interview raw.wav", 2200, 95},
        {"/Pictures/Exports/Panorama.tiff", 1400, 40},
        {"/Documents/Projects/backup.sqlite", 960, 12},
        {"/Downloads/Figma-126.pkg", 610, 300},
        {"/Desktop/Keynote draft.key", 540, 3},
    };
    QList<LargeFile> files;
    for (const Sample &sample : samples) {
        LargeFile file;
        file.path = home + QLatin1String(sample.path);
        file.name = QFileInfo(file.path).fileName();
        // The folder is text for display with the platform's separators, while `path` keeps Qt's
        // forward slashes.
        file.folder = QDir::toNativeSeparators(QFileInfo(file.path).path());
        file.kind = LargeFileFinder::kindFor(file.name);
        file.size = sample.megabytes * MB;
        file.lastOpened = now.addDays(-sample.daysAgo);
        files.append(file);
    }
    return files;
}

// The System Data rows as a measurement of a developer's machine would leave them.
QList<SystemDataItem> demoSystemData()
{
    constexpr qint64 MB = 1000 * 1000;
    const QHash<QString, qint64> megabytes = {
        {QStringLiteral("snapshots"), 18400}, {QStringLiteral("backups"), 31200},
        {QStringLiteral("devicesupport"), 12700}, {QStringLiteral("simulators"), 22800},
        {QStringLiteral("runtimes"), 16300}, {QStringLiteral("usercaches"), 7400},
        {QStringLiteral("hidden"), 9100}, {QStringLiteral("archives"), 3800},
        {QStringLiteral("docker"), 9800}, {QStringLiteral("mail"), 1900},
        {QStringLiteral("messages"), 4600}, {QStringLiteral("syscaches"), 2300},
        {QStringLiteral("logs"), 1200}, {QStringLiteral("vm"), 6400},
        {QStringLiteral("assets"), 5200}, {QStringLiteral("library"), 11900},
        {QStringLiteral("systemdb"), 1700}, {QStringLiteral("appdata"), 14800},
    };
    // Starts from the real definitions, so the sample rows have the same ids and actions as
    // measured ones, and only the figures are filled in.
    QList<SystemDataItem> items = systemdata::definitions();
    for (SystemDataItem &item : items) {
        // An id missing from the table gives 0, so a newly defined row appears empty until it gets
        // a figure here.
        item.bytes = megabytes.value(item.id) * MB;
        // Assumes about one file per 2 MB, and at least one: 18400 MB give 9201 files.
        item.files = item.bytes / (2 * MB) + 1;
        if (item.id == QLatin1String("snapshots")) {
            item.count = 3;
            item.detail = QCoreApplication::translate("SystemData", "%1 snapshots").arg(item.count);
        } else if (item.id == QLatin1String("simulators")) {
            item.detail = QCoreApplication::translate("SystemData", "%1 devices").arg(14);
        } else if (item.id == QLatin1String("hidden")) {
            item.detail = QStringLiteral(".docker, .gradle, .npm");
        } else if (item.id == QLatin1String("appdata")) {
            item.blocked = true;
        }
    }
    return items;
}

} // namespace

// Fills the volume, the scan, the report, the large files and System Data with samples, then
// announces them. All fields are set before the first signal, so no listener sees a mixture of
// real and sample values.
void AppState::loadDemo()
{
    constexpr qint64 GB = 1000LL * 1000 * 1000;
    volume = platform::VolumeInfo();
    volume.name = QStringLiteral("Macintosh HD");
    volume.fileSystemType = QStringLiteral("APFS · SSD");
    volume.rootPath = QStringLiteral("/");
    volume.totalBytes = 494 * GB;
    volume.availableBytes = 61 * GB;
    volume.purgeableBytes = 9 * GB;

    // The leading colons are needed: inside this class `categories` alone means the member, which
    // hides the namespace of that name.
    categories = ::categories::forThisPlatform();
    results.clear();
    demoResults = true;
    qint64 files = 0;
    for (const CategoryDef &def : std::as_const(categories)) {
        CategoryResult r;
        r.def = def;
        r.items = demoItems(def.id);
        for (const FoundItem &item : std::as_const(r.items)) {
            r.bytes += item.bytes;
            r.files += item.files;
        }
        files += r.files;
        results.append(r);
    }
    // The progress fields are set as if a scan had just ended, with the last category as the
    // current one, so sizeOfScanned() gives the same sizes as the results.
    progressResults = results;
    currentCategory = int(categories.size()) - 1;
    foundBytes = totalReclaimable();
    filesChecked = files;
    currentPath.clear();
    lastScan = QDateTime::currentDateTime().addSecs(-2 * 3600);

    report = CleanReport();
    report.freedBytes = 3 * GB + 420 * 1000 * 1000;
    report.removedFiles = 18342;
    report.skipped = 2;
    report.skippedSamples = {QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Library/Logs/JetBrains/idea.log")),
                             QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Library/Caches/Slack/Cache.db"))};
    report.cleanedCategoryIds = {QStringLiteral("temp"), QStringLiteral("logs")};
    report.logPath = Cleaner::logDir() + QStringLiteral("/cleanup-20240502-101500.log");
    report.runningApps = {QStringLiteral("Spotify")};
    cleanToTrash = AppSettings::instance()->moveToTrash();
    // Derived from the two sample figures so they fit together: 61 GB free now less 3.42 GB freed
    // makes 57.58 GB before.
    freeBefore = volume.availableBytes - report.freedBytes;

    largeFiles = demoLargeFiles();
    largeScanned = true;
    largeChecked = 412087;
    systemData = demoSystemData();
    systemDataScanned = true;

    selectRecommended();
    emit volumeChanged();
    emit resultsChanged();
    emit largeFilesChanged();
    emit systemDataChanged();
    setPhase(Results);
}

// The answer to a move to the Trash or a System Data action on samples. clean() makes the same
// check but returns without a message.
void AppState::refuseSampleData()
{
    emit toast(QCoreApplication::translate("AppState", "These are sample results: nothing on the disk was changed"),
               false);
}

void AppState::startSystemDataScan()
{
    if (systemDataScanner->isRunning())
        return;
    // Started before the signal, so a listener that asks whether a measurement is running gets
    // yes.
    systemDataScanner->start();
    emit systemDataChanged();
}

// A cancelled measurement keeps the previous rows, but the signal goes out in either case because
// the measurement is no longer running.
void AppState::onSystemDataFinished(const QList<SystemDataItem> &items, bool cancelled)
{
    if (!cancelled) {
        systemData = items;
        systemDataScanned = true;
    }
    emit systemDataChanged();
}

// Performs the action of one System Data row, one at a time. Requests made while another action
// runs, or for an id not in the list, are ignored.
void AppState::runSystemDataAction(const QString &id)
{
    if (systemDataBusy)
        return;
    if (demoResults) {
        refuseSampleData();
        return;
    }
    const auto found = std::find_if(systemData.cbegin(), systemData.cend(),
                                    [&id](const SystemDataItem &item) { return item.id == id; });
    if (found == systemData.cend())
        return;
    // A copy, since a measurement that ends during the action replaces `systemData` and would
    // leave the iterator dangling.
    const SystemDataItem item = *found;

    // These two only start another application: nothing to wait for.
    if (item.action == SystemDataItem::ReviewInFinder || item.action == SystemDataItem::OpenXcode) {
        bool ok = false;
        const QString message = systemdata::perform(item, &ok, {});
        if (!ok)
            emit toast(message, false, true);
        return;
    }

    systemDataBusy = true;
    emit systemDataChanged();
    auto *watcher = new QFutureWatcher<std::pair<bool, QString>>(this);
    // Connected before setFuture(), so even an action that ends at once is reported.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { onSystemDataActionDone(watcher); });
    // The settings are read here, on the calling thread; the worker gets its own copies of the
    // list and the item and touches no member.
    const QList<QString> exclusions = AppSettings::instance()->exclusions();
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [item, exclusions] {
        bool ok = false;
        const QString message = systemdata::perform(item, &ok, exclusions);
        return std::pair<bool, QString>(ok, message);
    }));
}

void AppState::onSystemDataActionDone(QFutureWatcher<std::pair<bool, QString>> *watcher)
{
    const std::pair<bool, QString> outcome = watcher->result();
    watcher->deleteLater();
    // Cleared before the signals that follow, so a listener that reacts to them finds the next
    // action allowed.
    systemDataBusy = false;
    refreshVolume();
    // Success and failure messages alike are the user's answer.
    if (!outcome.second.isEmpty())
        emit toast(outcome.second, false, !outcome.first);
    // A measurement under way brings its own systemDataChanged when it ends.
    if (!systemDataScanner->isRunning()) {
        // Measures again after a failure too, as the action may have removed part of its data
        // before it stopped.
        systemDataScanner->start();
        emit systemDataChanged();
    }
}

// Not started during a move to the Trash: the walk would list files that are about to disappear,
// and onLargeTrashDone() could remove their rows before the new list arrives.
void AppState::startLargeScan()
{
    if (largeFinder->isRunning() || largeTrashBusy)
        return;
    largeChecked = 0;
    // The setting is in megabytes, whose size follows the display unit: 100 becomes 100,000,000
    // bytes with a unit of 1000 and 104,857,600 with 1024. The conversion to qint64 comes first,
    // so large settings don't overflow an int.
    const qint64 threshold = qint64(AppSettings::instance()->largeFileMB()) * fmt::unit() * fmt::unit();
    largeFinder->start(threshold, AppSettings::instance()->exclusions());
    emit largeFilesChanged();
}

// Passes the interim list on without storing it; `largeFiles` keeps the last complete list until
// onLargeFinished(). The parameter `foundBytes` hides the member of that name, which belongs to
// the cleanup scan and stays untouched.
void AppState::onLargeProgress(qlonglong checked, const QString &dir, int found, qlonglong foundBytes,
                               const QList<LargeFile> &largest)
{
    largeChecked = checked;
    emit largeProgress(checked, dir, found, foundBytes, largest);
}

void AppState::onLargeFinished(const QList<LargeFile> &files, bool cancelled)
{
    if (!cancelled) {
        largeFiles = files;
        largeScanned = true;
    }
    emit largeFilesChanged();
}

// Starts the move on a pool thread and returns at once; onLargeTrashDone() takes the outcome.
void AppState::trashLargeFiles(const QList<QString> &paths)
{
    if (largeTrashBusy)
        return;
    if (demoResults) {
        refuseSampleData();
        return;
    }
    // Undo covers the latest batch only, so the previous one is given up as soon as a new move
    // begins.
    lastTrashed.clear();
    largeTrashBusy = true;
    emit largeFilesChanged();
    auto *watcher = new QFutureWatcher<LargeTrashOutcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const LargeTrashOutcome outcome = watcher->result();
        watcher->deleteLater();
        onLargeTrashDone(outcome);
    });
    const QList<QString> exclusions = AppSettings::instance()->exclusions();
    // The future is kept in a member besides the watcher, so the destructor can wait for it.
    largeTrashTask = QtConcurrent::run(QThreadPool::globalInstance(),
                                       [paths, exclusions] { return moveLargeFilesToTrash(paths, exclusions); });
    watcher->setFuture(largeTrashTask);
}

// Runs on a pool thread and works only with its arguments. Each file is moved or skipped by
// itself, so one that stays doesn't stop the rest, and the outcome carries the pairs of old path
// and place in the Trash that undo needs.
AppState::LargeTrashOutcome AppState::moveLargeFilesToTrash(const QList<QString> &paths,
                                                             const QList<QString> &exclusions)
{
    LargeTrashOutcome outcome;
    QSet<QString> handled;
    // One snapshot serves the whole batch, since asking lsof can take up to thirty seconds.
    const appguard::OpenFiles open = appguard::openFiles();
    removal::Guard guard(exclusions, open);
    platform::Trash trash;
    for (const QString &path : paths) {
        // A path given twice would find its file gone the second time and count as skipped.
        if (handled.contains(path))
            continue;
        handled.insert(path);
        QString pathInTrash;
        const qint64 size = moveOneToTrash(guard, trash, path, &pathInTrash);
        // Only a negative size means the file stayed; 0 is a valid size of a moved one.
        if (size < 0) {
            ++outcome.skipped;
            continue;
        }
        outcome.moved.append({path, pathInTrash});
        outcome.movedBytes += size;
    }
    // The failed check is worth telling only when something was left behind, as it may be the
    // reason for that.
    if (!open.failure.isEmpty() && outcome.skipped > 0)
        outcome.checkFailure = open.failure;
    return outcome;
}

// Returns the disk space of the moved file in bytes, or -1 when it stays where it is, whether it
// is gone, guarded or could not be moved.
qint64 AppState::moveOneToTrash(removal::Guard &guard, platform::Trash &trash, const QString &path,
                                QString *pathInTrash)
{
    // The file is reached inside its folder, opened without following a link as its last component, and passes the
    // same guard as every other removal, applied to the folder actually opened, before it moves.
    const QFileInfo info(path);
    const QByteArray name = fs::encodePath(info.fileName());
    QString realParent;
    const fsat::Fd parent = removal::openRoot(info.absolutePath(), false, &realParent);
    struct stat parentSt;
    struct stat st;
    // The name is empty when the path ends in a slash. The flag makes `st` describe a link itself
    // and not its target, so the checks below judge the thing that would be moved.
    if (name.isEmpty() || !parent.isOpen() || ::fstat(parent.get(), &parentSt) != 0
        || ::fstatat(parent.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return -1;
    // Set anew for every file, because the files of a batch can lie in different folders and on
    // different devices.
    guard.setRoot(info.absolutePath(), realParent, parentSt.st_dev);
    // This list is for single files, so a folder that has meanwhile taken the place of a file is
    // refused.
    if (S_ISDIR(st.st_mode) || guard.isProtected(path) || guard.whyItStays(path, st) != removal::Stay::No)
        return -1;
    if (removal::removeAt(parent.get(), name, path, st, &trash, pathInTrash) != removal::Outcome::Done)
        return -1;
    // st_blocks counts units of 512 bytes, so 8 blocks are 4096 bytes. This is the space really
    // occupied, which for a sparse file is less than its length. A link or another special file
    // counts as 0.
    return S_ISREG(st.st_mode) ? qint64(st.st_blocks) * 512 : 0;
}

// Ends a batch: allows the next one, keeps the pairs for undoLastTrash() and takes the moved files
// off the list without a new walk.
void AppState::onLargeTrashDone(const LargeTrashOutcome &outcome)
{
    largeTrashBusy = false;
    lastTrashed = outcome.moved;
    QSet<QString> moved;
    for (const auto &pair : outcome.moved)
        moved.insert(pair.first);
    largeFiles.removeIf([&moved](const LargeFile &file) { return moved.contains(file.path); });
    refreshVolume();
    emit largeFilesChanged();

    const int count = int(moved.size());
    // translate() puts the count in place of %n and picks the plural form; arg() then fills in the
    // size.
    QString text = QCoreApplication::translate("AppState", "%n file(s) (%1) moved to the Trash", nullptr, count)
                       .arg(fmt::bytes(outcome.movedBytes));
    if (outcome.skipped > 0)
        text += QCoreApplication::translate("AppState", " · %n in use, skipped", nullptr, int(outcome.skipped));
    if (!outcome.checkFailure.isEmpty())
        text += QStringLiteral(" · ") + outcome.checkFailure;
    emit toast(text, count >= 1);
}

// Puts the files of the last batch back where they were, one by one, so one that fails doesn't
// hold up the others.
void AppState::undoLastTrash()
{
    if (largeTrashBusy) {
        // The move under way replaces the batch when it ends: there is nothing this request could put back safely.
        emit toast(QCoreApplication::translate("AppState", "Can't undo while files are being moved to the %1")
                       .arg(platform::trashName()),
                   false, true);
        return;
    }
    int restored = 0;
    for (const auto &[before, inTrash] : std::as_const(lastTrashed)) {
        // An empty second path means the file's place in the Trash isn't known, so it can't be
        // brought back from here.
        if (!inTrash.isEmpty() && platform::restoreFromTrash(inTrash, before))
            ++restored;
    }
    // Cleared even when some files could not be restored, so a batch can be undone only once.
    lastTrashed.clear();
    refreshVolume();
    // The restored files were taken off the list when they were moved, and only a new walk brings
    // them back to it.
    if (restored >= 1)
        startLargeScan();
    emit toast(QCoreApplication::translate("AppState", "Restored %Ln file(s)", nullptr, restored), false);
}
