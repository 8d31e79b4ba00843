#pragma once

// System Data: the eighteen kinds of storage that macOS lumps together as "System Data", each described by one
// SystemDataItem (what it is, where it lies, whether the user can reclaim it and which action the interface offers),
// and the actions themselves. Nothing here keeps state; every function may run on any thread. Texts are translated in
// the context "SystemData".

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>

struct SystemDataItem
{
    // The action kinds. The `action` field holds one of these values as a plain int; values above OpenXcode are
    // treated as None.
    enum Action : int {
        None = 0,
        ReviewInFinder = 1,
        MoveToTrash = 2,
        RemoveSnapshots = 3,
        DeleteUnavailable = 4,
        CleanInCleanup = 5,
        OpenXcode = 6,
    };

    QString id;               // fixed identifier of the row ("snapshots", "backups", ...)
    QString title;            // translated title
    QString description;      // translated explanation shown under the title
    QString icon;             // icon name of the interface kit
    QColor color;             // the row's colour
    bool reclaimable = false; // the user can reclaim it (else macOS manages it)
    int action = None;        // an Action value
    QList<QString> paths;     // absolute paths whose contents make up the row, in order
    QList<QString> skip;      // absolute paths left out when measuring
    qint64 bytes = 0;         // measured allocated bytes; 0 until measured
    qint64 files = 0;         // measured file count; 0 until measured
    bool blocked = false;     // an existing path could not be read (Full Disk Access missing)
    int count = -1;           // local snapshots of the "snapshots" row once measured; -1 everywhere else
    QString detail;           // snapshot count, device count or largest hidden folders; set by the scanner

    // The translated label of the action's button; empty for None and for unknown values.
    QString actionLabel() const;
    // True for the actions that remove data (MoveToTrash, RemoveSnapshots, DeleteUnavailable): the interface asks
    // for confirmation before them.
    bool destructive() const;
};

Q_DECLARE_METATYPE(SystemDataItem)
Q_DECLARE_METATYPE(QList<SystemDataItem>)

namespace systemdata {

// True where the System Data page is offered (macOS, and this build's other platforms too).
bool supported();

// A fresh, unmeasured list of the eighteen rows in their fixed order, with every path resolved now against the
// current home folder and the folders present at this moment. Each byte belongs to one row: a folder that another
// row measures is in the skip list of every wider row whose folders hold it.
QList<SystemDataItem> definitions();

// Runs the item's action and blocks until the external tool it uses (if any) has finished or timed out. `*ok` (which
// must not be null) tells success; the result is a message for the user, empty when there is nothing to say.
// "Move to Trash" moves the entries of the row's folders relative to each open folder and leaves alone, counted as not
// moved and with the reason in the message: a protected location, an entry that matches the user's `exclusions` or
// holds one that does, an entry that is open in an app or holds one (all of them when the open files can't be
// checked), and a row folder that is a link (it leads elsewhere than the row names).
QString perform(const SystemDataItem &item, bool *ok, const QList<QString> &exclusions);

// The names of the local Time Machine snapshots of "/", in the order the tool lists them; empty when the tool is
// missing, fails or times out (20 s).
QList<QString> localSnapshots();

// The number of folders directly inside the item's first path (links not followed); 0 when it has no path or the
// folder is missing.
int deviceCount(const SystemDataItem &item);

// `text` as an AppleScript string literal, double quotes included: every backslash doubled, then every double quote
// preceded by a backslash, so that no content can end the literal early.
QString appleScriptString(const QString &text);

} // namespace systemdata
