/*
 * Builds the table of cleanable categories from the folders present on the disk at the time of the
 * call. buildCategories() derives its base paths from the home and temporary folders, then fills
 * one definition at a time: makeCategory() sets the texts and colour, and the addRoot helpers
 * attach the folders that exist. Cleaner::run later reads the finished definitions, and their
 * flags and safety level decide how it treats the items. The app cache category is made by
 * exclusion, so it relies on ownedCacheDirs() agreeing with the roots that the browser and
 * developer categories name themselves.
 */
#include "core/categories.h"

#include "core/fs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace categories {
namespace {

// Translates a source text that was marked with QT_TRANSLATE_NOOP("Categories", ...).
QString translated(const char *text)
{
    // The context must be the same word the QT_TRANSLATE_NOOP marks use; with another one the
    // lookup finds nothing and the English source text is shown.
    return QCoreApplication::translate("Categories", text);
}

QString joinClean(const QString &first, const QString &second)
{
    // cleanPath works on the text alone, without resolving links. The thumbnail root depends on
    // this: "/x/T" joined with "../C/y" becomes "/x/C/y".
    return QDir::cleanPath(first + QLatin1Char('/') + second);
}

// `name` is the untranslated source text (marked with QT_TRANSLATE_NOOP by the caller); `description` arrives
// translated.
CategoryDef makeCategory(const char *id, const char *name, const char *icon, const char *color, Safety safety,
                         const QString &location, const QString &description)
{
    // The roots stay empty and the flags keep their defaults here; the caller fills them in
    // afterwards.
    CategoryDef def;
    def.id = QLatin1String(id);
    def.name = translated(name);
    def.location = location;
    def.description = description;
    def.icon = QLatin1String(icon);
    def.color = QColor::fromString(QLatin1String(color));
    def.safety = safety;
    return def;
}

// A link to a folder counts as a folder here.
void addRootIfDir(QList<CategoryRoot> &roots, const QString &path, const QString &label = {},
                  const QStringList &patterns = {})
{
    // isDir() follows links and is false for a missing path, which then adds nothing. The
    // aggregate takes patterns before label, the reverse of this function's parameters.
    if (QFileInfo(path).isDir())
        roots.append(CategoryRoot{path, patterns, label});
}

// The real subfolders of `dir`, links left out, in listing order.
QStringList subdirNames(const QString &dir)
{
    QStringList names;
    for (const fs::Entry &entry : fs::list(dir)) {
        // A linked folder may have its real contents anywhere, and addRootIfDir() would accept it,
        // so links have to be dropped here.
        if (entry.isDir && !entry.isLink)
            names.append(entry.name);
    }
    return names;
}

// Subfolders of the cache folder that belong to other categories (or to the system) and never become app caches.
const QSet<QString> &ownedCacheDirs()
{
    // Built once, on first use; C++ makes that initialisation thread-safe, so concurrent table
    // builds can share it. Lookups are exact and case-sensitive, on the name of a direct subfolder
    // rather than a path.
    static const QSet<QString> owned = {
        QStringLiteral("com.apple.Safari"),      QStringLiteral("Google"),        QStringLiteral("Firefox"),
        QStringLiteral("com.microsoft.edgemac"), QStringLiteral("BraveSoftware"), QStringLiteral("Homebrew"),
        QStringLiteral("pip"),                   QStringLiteral("Yarn"),          QStringLiteral("go-build"),
        QStringLiteral("CloudKit"),
    };
    return owned;
}

// A reverse-domain name (com.example.editor) is shown by its last part; any other name as it is. A name that ends in
// a dot keeps its whole form, since an empty label would turn the folder's entries into items of their own.
QString appCacheLabel(const QString &name)
{
    // For "com.example.editor" the last dot is at 11 of 18 characters, so the label is "editor".
    // "my.app" has a single dot and stays whole, as does "com.example.", where 11 + 1 equals the
    // size. Labels need not be unique: "com.a.editor" and "org.b.editor" both give "editor", so
    // tell such roots apart by path.
    const qsizetype lastDot = name.lastIndexOf(QLatin1Char('.'));
    if (lastDot > 0 && name.count(QLatin1Char('.')) >= 2 && lastDot + 1 < name.size())
        return name.mid(lastDot + 1);
    return name;
}

void addAppCacheRoots(QList<CategoryRoot> &roots, const QString &caches)
{
    for (const QString &name : subdirNames(caches)) {
        // The prefix test keeps out every folder named com.apple.*, whether or not the set lists
        // it.
        if (ownedCacheDirs().contains(name) || name.startsWith(QLatin1String("com.apple.")))
            continue;
        addRootIfDir(roots, joinClean(caches, name), appCacheLabel(name));
    }
}

void addFirefoxRoots(QList<CategoryRoot> &roots, const QString &caches)
{
    const QString profiles = joinClean(caches, QStringLiteral("Firefox/Profiles"));
    for (const QString &profile : subdirNames(profiles)) {
        // Only cache2 is taken, not the profile folder around it. A profile "ab.default" without a
        // cache2 folder gives no root; with one, its label is "Firefox · ab.default".
        const QString cache =
            joinClean(caches, QStringLiteral("Firefox/Profiles/") + profile + QStringLiteral("/cache2"));
        addRootIfDir(roots, cache, QStringLiteral("Firefox \u00b7 ") + profile);
    }
}

QList<CategoryDef> buildCategories()
{
    const QString home = QDir::homePath();
    const QString library = joinClean(home, QStringLiteral("Library"));
    const QString caches = joinClean(library, QStringLiteral("Caches"));
    // Used for two categories: as a root itself, and as the starting point for the QuickLook
    // folder beside it. If it is "/tmp", the latter becomes a path under "/C", which is added only
    // if it exists.
    const QString temp = QDir::tempPath();

    QList<CategoryDef> table;

    CategoryDef temporary = makeCategory(
        "temp", QT_TRANSLATE_NOOP("Categories", "Temporary files"), "clock", "#64748b", Safety::Safe,
        QStringLiteral("$TMPDIR"),
        QCoreApplication::translate(
            "Categories",
            "Scratch files that apps and the system create while working. They are not needed once the app "
            "closes."));
    // With no label, each entry of the temporary folder is an item of its own and the folder
    // itself is not one.
    addRootIfDir(temporary.roots, QDir::cleanPath(temp));
    temporary.environmentRoots = true;
    // append() stores a copy, so roots and flags must be set before it; a later change to the
    // local variable would not reach the table. The category is added even when it has no roots.
    table.append(temporary);

    CategoryDef appCaches = makeCategory(
        "appcache", QT_TRANSLATE_NOOP("Categories", "App caches"), "box", "#6366f1", Safety::Safe,
        QStringLiteral("~/Library/Caches"),
        QCoreApplication::translate(
            "Categories",
            "Data apps keep to load faster. Apps rebuild these automatically the next time they need them."));
    addAppCacheRoots(appCaches.roots, caches);
    // Makes Cleaner::run look up the running owner of each item and skip the item while that app
    // runs. Without it, an app's cache would go on to cleanItem() under the running app.
    appCaches.ownedByApps = true;
    table.append(appCaches);

    CategoryDef browser = makeCategory(
        "browser", QT_TRANSLATE_NOOP("Categories", "Browser caches"), "globe", "#0ea5e9", Safety::Safe,
        QStringLiteral("Safari, Chrome, Edge, Brave, Firefox"),
        QCoreApplication::translate(
            "Categories",
            "Cached images, scripts and pages. Sign-ins, history, bookmarks and passwords are never touched."));
    addRootIfDir(browser.roots, joinClean(caches, QStringLiteral("com.apple.Safari")), QStringLiteral("Safari"));
    // Only Chrome's own subfolder is a root. addAppCacheRoots() skips "Google" as a whole, so its
    // other subfolders do not turn up as app caches either.
    addRootIfDir(browser.roots, joinClean(caches, QStringLiteral("Google/Chrome")), QStringLiteral("Google Chrome"));
    addRootIfDir(browser.roots, joinClean(caches, QStringLiteral("com.microsoft.edgemac")),
                 QStringLiteral("Microsoft Edge"));
    addRootIfDir(browser.roots, joinClean(caches, QStringLiteral("BraveSoftware")), QStringLiteral("Brave"));
    addFirefoxRoots(browser.roots, caches);
    browser.needsFullDiskAccess = true;
    browser.ownedByApps = true;
    table.append(browser);

    CategoryDef logs = makeCategory(
        "logs", QT_TRANSLATE_NOOP("Categories", "Logs & crash reports"), "file", "#78716c", Safety::Safe,
        QStringLiteral("~/Library/Logs, DiagnosticReports"),
        QCoreApplication::translate(
            "Categories",
            "Diagnostic logs and crash reports. Useful only when troubleshooting a recent problem."));
    // Crash reports in ~/Library/Logs/DiagnosticReports are covered by this root. Outside test
    // mode the cleaner's own log folder lies in here as well; the guard has a separate reason,
    // Stay::LogFolder, for leaving it, and logStay() passes over that silently.
    addRootIfDir(logs.roots, joinClean(library, QStringLiteral("Logs")));
    table.append(logs);

    CategoryDef thumbs = makeCategory(
        "thumbs", QT_TRANSLATE_NOOP("Categories", "QuickLook cache"), "image", "#ec4899", Safety::Safe,
        QStringLiteral("com.apple.QuickLook.thumbnailcache"),
        QCoreApplication::translate(
            "Categories",
            "Preview images of your files. They are regenerated the next time you open a folder."));
    // macOS keeps the per-user cache folder "C" next to the per-user temporary folder "T".
    addRootIfDir(thumbs.roots, joinClean(temp, QStringLiteral("../C/com.apple.QuickLook.thumbnailcache")),
                 QCoreApplication::translate("Categories", "QuickLook thumbnails"));
    table.append(thumbs);

    CategoryDef installers = makeCategory(
        "update", QT_TRANSLATE_NOOP("Categories", "Old installers"), "download", "#f59e0b", Safety::Review,
        QStringLiteral(".dmg and .pkg in Downloads"),
        QCoreApplication::translate(
            "Categories",
            "Disk images and installer packages in your Downloads folder. Review in case you still need an "
            "installer."));
    // The label must stay empty. A labelled root is one item cleaned by emptying the folder, which
    // here would mean all of Downloads instead of the matching files.
    addRootIfDir(installers.roots, joinClean(home, QStringLiteral("Downloads")), QString(),
                 {QStringLiteral("*.dmg"), QStringLiteral("*.pkg"), QStringLiteral("*.mpkg")});
    table.append(installers);

    CategoryDef dev = makeCategory(
        "dev", QT_TRANSLATE_NOOP("Categories", "Developer caches"), "code", "#8b5cf6", Safety::Review,
        QStringLiteral("Xcode, simulators, Homebrew, npm, pip"),
        QCoreApplication::translate(
            "Categories",
            "Package manager caches and build output. Removing them is safe, but the next build or install will "
            "be slower."));
    addRootIfDir(dev.roots, joinClean(library, QStringLiteral("Developer/Xcode/DerivedData")),
                 QStringLiteral("Xcode DerivedData"));
    addRootIfDir(dev.roots, joinClean(library, QStringLiteral("Developer/CoreSimulator/Caches")),
                 QCoreApplication::translate("Categories", "Simulator caches"));
    // Homebrew, pip, Yarn and go-build sit directly in the cache folder, so ownedCacheDirs() names
    // them too. A new root of this kind needs an entry there as well, or the same folder would be
    // offered both here and under app caches.
    addRootIfDir(dev.roots, joinClean(caches, QStringLiteral("Homebrew")), QStringLiteral("Homebrew downloads"));
    // Limited to the _cacache subfolder, so whatever else lies in ~/.npm is not part of the item.
    addRootIfDir(dev.roots, joinClean(home, QStringLiteral(".npm/_cacache")), QStringLiteral("npm cache"));
    addRootIfDir(dev.roots, joinClean(caches, QStringLiteral("pip")), QStringLiteral("pip cache"));
    addRootIfDir(dev.roots, joinClean(caches, QStringLiteral("Yarn")), QStringLiteral("Yarn cache"));
    addRootIfDir(dev.roots, joinClean(caches, QStringLiteral("go-build")), QStringLiteral("Go build cache"));
    addRootIfDir(dev.roots, joinClean(home, QStringLiteral(".gradle/caches")), QStringLiteral("Gradle caches"));
    table.append(dev);

    // Safety::Permanent has an effect beyond its label: Cleaner::run turns useTrash off for this
    // category even when the run moves things to the Trash, so these items are deleted rather than
    // moved to where they already are.
    CategoryDef trash = makeCategory(
        "trash", QT_TRANSLATE_NOOP("Categories", "Trash"), "trash", "#ef4444", Safety::Permanent,
        QStringLiteral("~/.Trash"),
        QCoreApplication::translate("Categories", "Items you have already deleted. Emptying cannot be undone."));
    addRootIfDir(trash.roots, joinClean(home, QStringLiteral(".Trash")));
    trash.needsFullDiskAccess = true;
    table.append(trash);

    return table;
}

} // namespace

QList<CategoryDef> forThisPlatform()
{
    return buildCategories();
}

QString safetyLabel(Safety safety)
{
    // There is no default case, so compilers that check enum switches can point out a level added
    // without a label.
    switch (safety) {
    case Safety::Safe:
        return QCoreApplication::translate("Categories", "Safe");
    case Safety::Review:
        return QCoreApplication::translate("Categories", "Review");
    case Safety::Permanent:
        return QCoreApplication::translate("Categories", "Permanent");
    }
    // Reached only by a number cast to Safety outside 0 to 2, such as 7, which is a legal value
    // because the enum has a fixed underlying type.
    return QString();
}

} // namespace categories
