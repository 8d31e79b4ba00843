/*
 * Builds the rows of a disk-usage breakdown for macOS and carries out the action a row offers.
 * definitions() looks up which folders exist now, makes the rows unmeasured, and then marks in the
 * wider rows the folders that narrower rows count. perform() takes such a row back, picks a
 * handler by its action, and returns a sentence for the user, with success reported through `ok`.
 * The handlers either open something, run a system tool and compare listings from before and
 * after, or move folder contents to the Trash entry by entry. The rows are not remembered between
 * calls, so a handler works from the row it is given and from the state of the disk at that
 * moment.
 */
#include "core/systemdata.h"

#include "core/appguard.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/fsat.h"
#include "core/platform.h"
#include "core/removal.h"
#include "core/safety.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The system's store of downloaded assets, where Xcode also keeps simulator runtimes.
QString assetsRoot()
{
    return QStringLiteral("/System/Library/AssetsV2");
}

// Joins as plain text, so `relative` must not start with a slash. The paths must not end in one
// either: the prefix tests below add their own slash and would miss a folder already ending in
// one.
QString homeRelative(const QString &relative)
{
    return QDir::homePath() + QLatin1Char('/') + relative;
}

// A new, unmeasured row. `title` is the untranslated text (marked with QT_TRANSLATE_NOOP by the caller).
SystemDataItem makeItem(const char *id, const char *title, const char *icon, const char *color, bool reclaimable,
                        SystemDataItem::Action action, const QString &description, const QList<QString> &paths)
{
    SystemDataItem item;
    item.id = QLatin1String(id);
    // The lookup happens here, so a row keeps the language in force when it was made. The context
    // must be the same "SystemData" that the callers' QT_TRANSLATE_NOOP marks use, or no
    // translation is found.
    item.title = QCoreApplication::translate("SystemData", title);
    item.description = description;
    item.icon = QLatin1String(icon);
    item.color = QColor::fromString(QLatin1String(color));
    item.reclaimable = reclaimable;
    item.action = action;
    item.paths = paths;
    return item;
}

// The simulator runtime folders Xcode downloaded into the system's asset store, in listing order.
QList<QString> simulatorRuntimeFolders()
{
    QList<QString> folders;
    for (const fs::Entry &entry : fs::list(assetsRoot())) {
        // A substring test, since the asset folder names hold more than this word. The full paths
        // built from these names start with assetsRoot(), which is what lets the "assets" row
        // leave them out.
        if (entry.isDir && entry.name.contains(QLatin1String("SimulatorRuntime")))
            folders.append(assetsRoot() + QLatin1Char('/') + entry.name);
    }
    return folders;
}

// The hidden folders of the home folder (not links, not the Trash), in listing order.
QList<QString> hiddenHomeFolders()
{
    QList<QString> folders;
    for (const fs::Entry &entry : fs::list(QDir::homePath())) {
        // A linked folder's contents lie elsewhere, so it is not taken as part of the home folder.
        // For example, a real folder .cache is listed, while a file .zshrc and a link .config are
        // not.
        if (entry.isDir && !entry.isLink && entry.name.startsWith(QLatin1Char('.'))
            && entry.name != QLatin1String(".Trash"))
            folders.append(homeRelative(entry.name));
    }
    return folders;
}

bool isAtOrBelowAny(const QString &path, const QList<QString> &folders)
{
    // The added slash keeps a sibling with a longer name from matching: for the folder /a/b, the
    // paths /a/b and /a/b/c are a hit, but /a/bc is not.
    return std::any_of(folders.cbegin(), folders.cend(), [&path](const QString &folder) {
        return path == folder || path.startsWith(folder + QLatin1Char('/'));
    });
}

// Each byte belongs to one row: a folder that another row measures is left out of every wider row whose folders hold
// it (unless that row leaves it out already).
void leaveOutWhatOtherRowsMeasure(QList<SystemDataItem> &items)
{
    // Compares each row with every other one. For example, "logs" measures
    // /private/var/db/diagnostics and "systemdb" measures /private/var/db, so the diagnostics
    // folder goes into the skip list of "systemdb". Only `skip` grows during the loops, never
    // `items` itself, so the references and iterators stay valid.
    for (SystemDataItem &wide : items) {
        for (const SystemDataItem &other : std::as_const(items)) {
            // Compares addresses, not contents: a row must not be set against itself, or one that
            // lists both a folder and something inside it would leave out its own inner folder.
            if (&other == &wide)
                continue;
            for (const QString &path : other.paths) {
                // Strictly below, not equal: a folder that two rows both list in `paths` is
                // skipped by neither, so the definitions must not give the same folder to two
                // rows.
                const bool inside = std::any_of(wide.paths.cbegin(), wide.paths.cend(), [&path](const QString &p) {
                    return path.startsWith(p + QLatin1Char('/'));
                });
                // Looking at `skip` as it grows also keeps out duplicates, and a folder already
                // covered by a wider skipped one adds nothing: with Library/Containers skipped,
                // the Docker folder below it is not added.
                if (inside && !isAtOrBelowAny(path, wide.skip))
                    wide.skip.append(path);
            }
        }
    }
}

// A shell word for `path`: unchanged when it holds only characters the shell takes literally, else single-quoted.
QString shellWord(const QString &path)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    QString quoted = path;
    // Inside single quotes the shell knows no escape, so each quote in the text closes the quoted
    // part, adds an escaped quote and opens a new part: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Opens one folder even when the row has several, namely the first in `paths`, so the order in
// which definitions() lists them decides what the user sees. The returned text is empty on
// success, because the opened window is the answer.
QString reviewInFinder(const SystemDataItem &item, bool *ok)
{
    QString target = item.paths.isEmpty() ? QString() : item.paths.first();
    // The "hidden" row covers many folders, so the first name in its detail text is preferred to
    // the first one listed: a detail of ".npm, .cache" opens .npm in the home folder. Without a
    // detail the first path stays the target.
    if (item.id == QLatin1String("hidden") && !item.detail.isEmpty())
        target = homeRelative(item.detail.section(QLatin1String(", "), 0, 0));
    *ok = platform::openPath(target);
    return *ok ? QString()
               : QCoreApplication::translate("SystemData", "Couldn't open %1").arg(fmt::displayPath(target));
}

// Why a row folder that is a link was left alone: where it leads is either protected or simply elsewhere.
QString linkedFolderReason(const QString &folder)
{
    // Empty when the link leads to nothing that exists; there is then no target to judge, and the
    // second, more general message is used.
    const QString target = QFileInfo(folder).canonicalFilePath();
    const QString shown = fmt::displayPath(QDir::toNativeSeparators(folder));
    if (!target.isEmpty() && safety::isProtected(target))
        return QCoreApplication::translate("SystemData", "%1 leads to a protected location and was left alone")
            .arg(shown);
    return QCoreApplication::translate("SystemData", "%1 leads to another folder and was left alone").arg(shown);
}

// Moves the entries inside the row's folders and keeps the folders themselves. Every entry ends up
// as moved, failed or gone, and `ok` is true only when none failed. With ten entries of which two
// are open in an app and one vanishes meanwhile, the result is 7 moved, 2 failed and `ok` false;
// the vanished one is not mentioned.
QString moveToTrash(const SystemDataItem &item, bool *ok, const QList<QString> &exclusions)
{
    if (item.paths.isEmpty()) {
        *ok = true;
        return QCoreApplication::translate("SystemData", "Nothing to move");
    }
    int moved = 0;
    int failed = 0;
    // Why entries were left alone, each said once, in this order.
    QStringList linkedFolders;
    bool excluded = false;
    bool inUse = false;
    // Taken once, before the first move, and used for all folders of the row. Its failure text is
    // needed again at the end, to say why entries stayed when the open files could not be told.
    const appguard::OpenFiles open = appguard::openFiles();
    removal::Guard guard(exclusions, open);
    platform::Trash trash;
    for (const QString &folder : item.paths) {
        // Each entry moves relative to its open folder, so no path is resolved again between listing and moving;
        // the row folder itself is never followed when it is a link.
        const fsat::Fd folderFd = fsat::openFolder(folder, false);
        struct stat folderSt;
        // A folder that is missing is normal here, since few users have connected every kind of
        // device, so it is passed over without counting as a failure. A link is different: the
        // user may expect its contents to move, so it is counted and explained.
        if (!folderFd.isOpen() || ::fstat(folderFd.get(), &folderSt) != 0) {
            if (QFileInfo(folder).isSymLink()) {
                ++failed;
                linkedFolders.append(linkedFolderReason(folder));
            }
            continue;
        }
        // The guard judges the folder opened; one whose path can't be told is not judged, so nothing in it moves.
        const QString realFolder = fsat::realPath(folderFd.get());
        if (realFolder.isEmpty()) {
            ++failed;
            continue;
        }
        // One guard serves all folders of the row, so it has to learn the new root before it
        // judges any entry of it.
        guard.setRoot(folder, realFolder, folderSt.st_dev);
        // The names stay raw bytes for the system calls, so an entry is found under exactly the
        // name the folder holds. The decoded `path` beside it serves the guard, which works with
        // QString paths.
        for (const QByteArray &name : fsat::entryNames(folderFd.get())) {
            const QString path = fs::join(folder, fs::decodePath(name));
            struct stat st;
            // Not following links means that an entry which is a link is judged and moved as the
            // link itself. Its mode is then not that of a folder, so the check inside folders
            // below does not wander off to its target.
            if (::fstatat(folderFd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone meanwhile
            // A protected location never moves, whatever the row says; nor does what the user's exclusions keep, or
            // what is open in an app (when the open files can't be checked, anything may be), inside a folder too.
            removal::Stay stay = guard.isProtected(path) ? removal::Stay::Protected : guard.whyItStays(path, st);
            // Looking through a whole folder costs far more than judging one entry, so it comes
            // last and is left out when the folder is already known to stay.
            if (stay == removal::Stay::No && S_ISDIR(st.st_mode))
                stay = guard.whyFolderStays(folderFd.get(), path, name, st);
            if (stay == removal::Stay::No) {
                const removal::Outcome outcome = removal::removeAt(folderFd.get(), name, path, st, &trash);
                if (outcome == removal::Outcome::Done) {
                    ++moved;
                    continue;
                }
                // Something else removed the entry between the fstatat and the move. It is no
                // longer there, which is neither a move of ours nor a failure.
                if (outcome == removal::Outcome::Gone)
                    continue;
            }
            // A move that was allowed but didn't succeed arrives here with `stay` still No: it
            // raises the failed count but adds no reason. A protected entry is likewise counted
            // without a reason of its own.
            excluded = excluded || stay == removal::Stay::Excluded;
            inUse = inUse || stay == removal::Stay::InUse || stay == removal::Stay::OpenUnknown;
            ++failed;
        }
    }
    *ok = failed == 0;
    // Reached when the folders were missing or empty, or their entries vanished; `ok` is already
    // true then. With nothing moved but three entries left, the text below says "Moved 0 items to
    // the Trash, 3 couldn't be moved".
    if (moved == 0 && failed == 0)
        return QCoreApplication::translate("SystemData", "Nothing to move");
    const QString count = moved == 1 ? QCoreApplication::translate("SystemData", "1 item") : QCoreApplication::translate("SystemData", "%1 items").arg(moved);
    QString message = failed == 0
                          ? QCoreApplication::translate("SystemData", "Moved %1 to the Trash").arg(count)
                          : QCoreApplication::translate("SystemData", "Moved %1 to the Trash, %2 couldn't be moved")
                                .arg(count)
                                .arg(failed);
    QStringList reasons = linkedFolders;
    if (excluded)
        reasons.append(QCoreApplication::translate("SystemData", "Items matching your exclusions were left alone"));
    if (inUse) {
        // When the open files couldn't be checked, entries stay because they might be in use.
        // Claiming that they are open in an app would be wrong, so the failure text of the check
        // is shown instead.
        reasons.append(open.failure.isEmpty()
                           ? QCoreApplication::translate("SystemData", "Items open in an app were left alone")
                           : open.failure);
    }
    // Appends the reasons to the one-line message, for example "Moved 4 items to the Trash, 1
    // couldn't be moved · Items open in an app were left alone".
    for (const QString &reason : std::as_const(reasons))
        message += QStringLiteral(" · ") + reason;
    return message;
}

// Success is judged by the exit code, and the number removed by listing the snapshots again: five
// before and two after gives "Removed 3 of 5 snapshots". The tool may keep some, so a success
// doesn't mean that all are gone.
QString removeSnapshots(bool *ok)
{
    const QList<QString> before = systemdata::localSnapshots();
    if (before.isEmpty()) {
        *ok = true;
        return QCoreApplication::translate("SystemData", "There are no local snapshots to remove");
    }
    // Thin the snapshots of "/" by up to 999999999999999 bytes with urgency 4, as administrator: macOS asks for the
    // password, and a refusal ends osascript with a non-zero exit code.
    const QString command = shellWord(platform::toolPath(platform::Tool::Tmutil))
                            + QLatin1String(" thinlocalsnapshots / 999999999999999 4");
    // The command is quoted twice, and the order matters: first as a shell word, then as an
    // AppleScript string. AppleScript undoes its own layer and hands the shell the command with
    // the inner quoting intact.
    const QString script = QLatin1String("do shell script ") + systemdata::appleScriptString(command)
                           + QLatin1String(" with administrator privileges");
    // Starts as a failure, so a tool that never gets to report an exit code isn't taken for a
    // success.
    int exitCode = -1;
    platform::runTool(platform::Tool::Osascript, {QStringLiteral("-e"), script}, 600000, &exitCode,
                      platform::ToolOutput::Merged);
    const QList<QString> after = systemdata::localSnapshots();
    *ok = exitCode == 0;
    if (!*ok)
        return QCoreApplication::translate("SystemData", "Snapshots were not removed");
    return QCoreApplication::translate("SystemData", "Removed %1 of %2 snapshots").arg(before.size() - after.size()).arg(before.size());
}

// simctl itself decides which devices are unavailable; `item` only tells where the device folders
// are, so they can be counted before and after.
QString deleteUnavailableSimulators(const SystemDataItem &item, bool *ok)
{
    const int before = systemdata::deviceCount(item);
    int exitCode = -1;
    const QString output =
        platform::runTool(platform::Tool::Xcrun,
                          {QStringLiteral("simctl"), QStringLiteral("delete"), QStringLiteral("unavailable")}, 300000,
                          &exitCode, platform::ToolOutput::Merged);
    *ok = exitCode == 0;
    // Shows only the last line of the output. Trimming comes first, because after a final line
    // break the last section would be empty.
    if (!*ok)
        return QCoreApplication::translate("SystemData", "Simulator cleanup failed: %1").arg(output.trimmed().section(QLatin1Char('\n'), -1));
    const int after = systemdata::deviceCount(item);
    // The count may also be unchanged, or higher when a device was created meanwhile; neither may
    // be shown as a number of deleted devices.
    if (before > after) {
        const int deleted = before - after;
        return deleted == 1 ? QCoreApplication::translate("SystemData", "Deleted 1 unavailable simulator device")
                            : QCoreApplication::translate("SystemData", "Deleted %1 unavailable simulator devices").arg(deleted);
    }
    return QCoreApplication::translate("SystemData", "No unavailable simulator devices — nothing to delete");
}

QString openXcode(bool *ok)
{
    *ok = platform::openApplication(QStringLiteral("com.apple.dt.Xcode"));
    return *ok ? QString() : QCoreApplication::translate("SystemData", "Xcode isn't installed");
}

} // namespace

QString SystemDataItem::actionLabel() const
{
    switch (action) {
    case ReviewInFinder:
        return QCoreApplication::translate("SystemData", "Review in %1").arg(platform::fileManagerName());
    case MoveToTrash:
        return QCoreApplication::translate("SystemData", "Move to Trash");
    case RemoveSnapshots:
        return QCoreApplication::translate("SystemData", "Remove snapshots");
    case DeleteUnavailable:
        return QCoreApplication::translate("SystemData", "Delete unavailable");
    case CleanInCleanup:
        return QCoreApplication::translate("SystemData", "Clean in Cleanup");
    case OpenXcode:
        return QCoreApplication::translate("SystemData", "Open Xcode");
    default:
        return {};
    }
}

bool SystemDataItem::destructive() const
{
    // The actions that remove data when performed. The others open something, lead to another page
    // or do nothing. An action added to the enum counts as harmless until it is listed here.
    return action == MoveToTrash || action == RemoveSnapshots || action == DeleteUnavailable;
}

namespace systemdata {

bool supported()
{
    return true;
}

// Reads the home folder and the asset store anew on each call, so the "hidden" and "runtimes" rows
// match what is there at that moment. The ids are more than labels: reviewInFinder() looks for
// "hidden" by name.
QList<SystemDataItem> definitions()
{
    using A = SystemDataItem::Action;
    const QList<QString> runtimes = simulatorRuntimeFolders();
    // A separate copy, because /Library/Developer belongs to the "runtimes" row but lies outside
    // the asset store; the "assets" row needs the plain list for its skip list.
    QList<QString> runtimePaths = runtimes;
    runtimePaths.append(QStringLiteral("/Library/Developer"));

    QList<SystemDataItem> items;
    items.reserve(18);
    // Snapshots have no folder that could be listed, so the row has no paths: listing and removing
    // them goes through tmutil, and the overlap pass at the end finds nothing to do for it.
    items << makeItem("snapshots", QT_TRANSLATE_NOOP("SystemData", "Time Machine local snapshots"), "history",
                      "#0ea5e9", true, A::RemoveSnapshots,
                      QCoreApplication::translate("SystemData", "Hourly snapshots macOS keeps on this disk until Time Machine can reach its backup drive. "
                         "macOS frees them when space runs low; removing them now is safe, but you lose those "
                         "restore points."),
                      {});
    items << makeItem("backups", QT_TRANSLATE_NOOP("SystemData", "iPhone & iPad backups"), "archive", "#8b5cf6", true,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Device backups made by Finder. Delete old ones from Finder (General → Manage Backups) once "
                         "a newer or iCloud backup exists."),
                      {homeRelative(QStringLiteral("Library/Application Support/MobileSync/Backup"))});
    // The one row whose contents this code moves to the Trash itself. Whatever is added to its
    // paths has its entries moved, so only folders whose whole content can be made again belong
    // here.
    items << makeItem("devicesupport", QT_TRANSLATE_NOOP("SystemData", "Xcode device support"), "code", "#6366f1",
                      true, A::MoveToTrash,
                      QCoreApplication::translate("SystemData", "Debug symbols Xcode copies from every iOS, watchOS and tvOS version you've connected. Xcode "
                         "copies them again the next time you connect that device."),
                      {homeRelative(QStringLiteral("Library/Developer/Xcode/iOS DeviceSupport")),
                       homeRelative(QStringLiteral("Library/Developer/Xcode/watchOS DeviceSupport")),
                       homeRelative(QStringLiteral("Library/Developer/Xcode/tvOS DeviceSupport")),
                       homeRelative(QStringLiteral("Library/Developer/Xcode/visionOS DeviceSupport"))});
    // deviceCount() looks at the first path only, so the Devices folder must stay first if more
    // are added.
    items << makeItem("simulators", QT_TRANSLATE_NOOP("SystemData", "iOS Simulator devices"), "box", "#f59e0b", true,
                      A::DeleteUnavailable,
                      QCoreApplication::translate("SystemData", "Simulator devices and their app data. Removing unavailable devices (for runtimes you no "
                         "longer have) is safe."),
                      {homeRelative(QStringLiteral("Library/Developer/CoreSimulator/Devices"))});
    items << makeItem("runtimes", QT_TRANSLATE_NOOP("SystemData", "Simulator runtimes & caches"), "box", "#f97316",
                      true, A::OpenXcode,
                      QCoreApplication::translate("SystemData", "iOS, watchOS and visionOS simulator runtimes Xcode downloaded, plus their shared caches. "
                         "Remove runtimes you don't use in Xcode › Settings › Components."),
                      runtimePaths);
    items << makeItem("usercaches", QT_TRANSLATE_NOOP("SystemData", "Your app caches"), "clock", "#6366f1", true,
                      A::CleanInCleanup,
                      QCoreApplication::translate("SystemData", "Caches apps keep in your Library folder. The safe ones can be cleaned from Cleanup."),
                      {homeRelative(QStringLiteral("Library/Caches"))});
    // Every hidden folder is a path of its own. Giving the home folder instead would make the row
    // take in the visible folders as well.
    items << makeItem("hidden", QT_TRANSLATE_NOOP("SystemData", "Hidden folders in your home folder"), "folder",
                      "#0d9488", true, A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Caches, settings and installs that developer tools and apps keep in hidden folders such as "
                         ".cache, .npm and .nvm. Caches are safe to clear; keep tool installs."),
                      hiddenHomeFolders());
    items << makeItem("archives", QT_TRANSLATE_NOOP("SystemData", "Xcode archives"), "archive", "#a855f7", true,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Builds you archived for distribution. Keep the ones you may need to symbolicate crash "
                         "reports for."),
                      {homeRelative(QStringLiteral("Library/Developer/Xcode/Archives"))});
    items << makeItem("docker", QT_TRANSLATE_NOOP("SystemData", "Docker disk image"), "disc", "#2563eb", true,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "The virtual disk holding Docker's images and containers. Shrink it with “docker system "
                         "prune” or Docker Desktop's settings."),
                      {homeRelative(QStringLiteral("Library/Containers/com.docker.docker/Data/vms"))});
    items << makeItem("mail", QT_TRANSLATE_NOOP("SystemData", "Mail attachments"), "download", "#14b8a6", true,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Attachments Mail saved after you opened them. The originals stay in your mailbox."),
                      {homeRelative(QStringLiteral("Library/Containers/com.apple.mail/Data/Library/Mail Downloads"))});
    items << makeItem("messages", QT_TRANSLATE_NOOP("SystemData", "Messages attachments"), "image", "#ec4899", true,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Photos, videos and files from your conversations. Remove large ones from Messages "
                         "(Settings → General → Storage) to keep chats consistent."),
                      {homeRelative(QStringLiteral("Library/Messages/Attachments"))});
    items << makeItem("syscaches", QT_TRANSLATE_NOOP("SystemData", "System caches"), "clock", "#64748b", false,
                      A::None, QCoreApplication::translate("SystemData", "Caches shared by all users and system services. macOS trims these itself."),
                      {QStringLiteral("/Library/Caches")});
    // Spelled with /private because /var is a link to it on macOS. Overlaps are found by comparing
    // path text, so /var/db/diagnostics would not be recognised as part of the /private/var/db
    // that "systemdb" measures.
    items << makeItem("logs", QT_TRANSLATE_NOOP("SystemData", "System logs & diagnostics"), "file", "#78716c", false,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Unified logs and diagnostic reports. macOS rotates and deletes them automatically."),
                      {QStringLiteral("/private/var/log"), QStringLiteral("/private/var/db/diagnostics"),
                       QStringLiteral("/Library/Logs")});
    items << makeItem("vm", QT_TRANSLATE_NOOP("SystemData", "Virtual memory & sleep image"), "drive", "#475569", false,
                      A::None,
                      QCoreApplication::translate("SystemData", "Swap files and the hibernation image. They grow and shrink with memory use and reset when "
                         "you restart."),
                      {QStringLiteral("/private/var/vm")});
    items << makeItem("assets", QT_TRANSLATE_NOOP("SystemData", "macOS assets & updates"), "download", "#0891b2",
                      false, A::None,
                      QCoreApplication::translate("SystemData", "Downloaded system assets (fonts, dictionaries, language and AI models) and staged software "
                         "updates."),
                      {assetsRoot(), QStringLiteral("/Library/Updates")});
    // Has to follow the "assets" row directly, since last() means the row added most recently. The
    // runtimes lie below the asset store but are counted in the "runtimes" row.
    items.last().skip = runtimes;
    items << makeItem("library", QT_TRANSLATE_NOOP("SystemData", "Other Library data"), "folder", "#475569", false,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Everything else in your Library folder: preferences, keychains, logs, and data for system "
                         "services."),
                      {homeRelative(QStringLiteral("Library"))});
    // These are whole folders, so narrower ones that other rows measure, such as Library/Caches or
    // the Mail downloads below Library/Containers, are covered too. Mobile Documents and
    // CloudStorage are in no other row, so what they hold shows up in none.
    for (const char *folder : {"Caches", "Application Support", "Containers", "Group Containers", "Messages",
                               "Developer", "Mobile Documents", "CloudStorage"})
        items.last().skip.append(homeRelative(QLatin1String("Library/") + QLatin1String(folder)));
    items << makeItem("systemdb", QT_TRANSLATE_NOOP("SystemData", "System databases & temporary files"), "layers",
                      "#64748b", false, A::None,
                      QCoreApplication::translate("SystemData", "Databases and per-app temporary folders used by macOS services. macOS manages these."),
                      {QStringLiteral("/private/var/db"), QStringLiteral("/private/var/folders")});
    // Wide on purpose: the overlap pass takes out the device backups below Application Support and
    // the Docker and Mail folders below Containers, which have rows of their own.
    items << makeItem("appdata", QT_TRANSLATE_NOOP("SystemData", "App data & containers"), "layers", "#334155", false,
                      A::ReviewInFinder,
                      QCoreApplication::translate("SystemData", "Settings, databases and files apps keep for you. Remove an app's data by uninstalling the "
                         "app or from within the app."),
                      {homeRelative(QStringLiteral("Library/Containers")),
                       homeRelative(QStringLiteral("Library/Group Containers")),
                       homeRelative(QStringLiteral("Library/Application Support"))});
    // Must come after the last row is added, because a row appended later would be neither
    // narrowed nor left out of the others.
    leaveOutWhatOtherRowsMeasure(items);
    return items;
}

// `ok` starts out false and each handler sets it, so a row without an action gives false and an
// empty text. The exclusions matter to the Trash move alone; the system tools choose for
// themselves what they remove.
QString perform(const SystemDataItem &item, bool *ok, const QList<QString> &exclusions)
{
    *ok = false;
    switch (item.action) {
    case SystemDataItem::ReviewInFinder:
        return reviewInFinder(item, ok);
    case SystemDataItem::MoveToTrash:
        return moveToTrash(item, ok, exclusions);
    case SystemDataItem::RemoveSnapshots:
        return removeSnapshots(ok);
    case SystemDataItem::DeleteUnavailable:
        return deleteUnavailableSimulators(item, ok);
    case SystemDataItem::CleanInCleanup:
        // The interface switches to the Cleanup page; nothing to do here.
        *ok = true;
        return {};
    case SystemDataItem::OpenXcode:
        return openXcode(ok);
    default:
        return {};
    }
}

QList<QString> localSnapshots()
{
    const QString output = platform::runTool(platform::Tool::Tmutil,
                                             {QStringLiteral("listlocalsnapshots"), QStringLiteral("/")}, 20000,
                                             nullptr, platform::ToolOutput::Merged);
    QList<QString> names;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The output also has a heading and, being merged, possibly error text; only lines that
        // begin with this prefix are snapshot names. A run that prints no such line gives an empty
        // list, the same as having no snapshots.
        if (line.startsWith(QLatin1String("com.apple.TimeMachine.")))
            names.append(line.trimmed());
    }
    return names;
}

// Counts all devices, available or not, so one result alone doesn't tell how many can be deleted;
// the caller uses the difference of two counts.
int deviceCount(const SystemDataItem &item)
{
    if (item.paths.isEmpty())
        return 0;
    int count = 0;
    for (const fs::Entry &entry : fs::list(item.paths.first())) {
        // Each device has a folder of its own, so plain files beside them are not counted.
        if (entry.isDir && !entry.isLink)
            ++count;
    }
    return count;
}

QString appleScriptString(const QString &text)
{
    QString escaped = text;
    // Backslashes must be doubled before the quotes are escaped. The text a"b becomes a\"b; in the
    // opposite order the new backslash would be doubled as well, giving a\\"b, where the quote
    // ends the string too early.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace systemdata
