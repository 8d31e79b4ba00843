#pragma once

// The category table: the eight cleanable categories Smart Scan looks at, with their display texts, icon, colour,
// safety level and the folders (roots) a scan looks into. The table is built afresh on every call, so roots that
// depend on the disk are read at that moment; a folder that does not exist contributes no root. Translated texts use
// the context "Categories".

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// How risky cleaning a category is.
enum class Safety : int {
    Safe = 0,
    Review = 1,
    Permanent = 2,
};

// One folder a category looks into.
struct CategoryRoot
{
    QString path;         // absolute, cleaned
    QStringList patterns; // QDir::match patterns ("*.dmg"), case-insensitive; empty takes every entry
    QString label;        // set: the whole folder is one item of this name, cleaned by emptying it;
                          // empty: every (matching) entry of the folder is an item of its own
};

// One cleanable category.
struct CategoryDef
{
    QString id;          // "temp", "appcache", "browser", "logs", "thumbs", "update", "dev", "trash"
    QString name;        // translated
    QString location;    // short, untranslated text telling where the category looks
    QString description; // translated
    QString icon;        // icon name in the program's icon set
    QColor color;
    Safety safety = Safety::Safe;
    bool needsAdmin = false;
    bool needsFullDiskAccess = false;
    bool recycleBin = false; // the system-wide recycle bin, handled as one item through the platform layer
    bool ownedByApps = false;      // caches that belong to apps: left alone while their app runs (appcache, browser)
    bool environmentRoots = false; // roots named by the environment ($TMPDIR), which may point anywhere: a root that
                                   // is the home folder, above it or protected gives no items (temp)
    QList<CategoryRoot> roots;
};

Q_DECLARE_METATYPE(CategoryRoot)
Q_DECLARE_METATYPE(CategoryDef)

namespace categories {

// The table, in the order temp, appcache, browser, logs, thumbs, update, dev, trash, built now from the home folder
// (QDir::homePath) and the temporary folder (QDir::tempPath). Safe to call from any thread.
QList<CategoryDef> forThisPlatform();

// "Safe", "Review" or "Permanent", translated; an empty string for any other value.
QString safetyLabel(Safety safety);

} // namespace categories
