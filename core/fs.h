#pragma once

// The file-system layer: the one place where the engine reads the file system below Qt's file classes. It lists
// folders, reads the metadata of one path, probes whether a folder may be opened, measures the space a tree occupies
// and walks a tree file by file.
//
// Rules every function keeps:
// - Sizes are bytes allocated on disk (block count x 512, regular files only), never the logical length.
// - Symbolic links are never followed inside a walk; a link is reported as itself. A walk opens every folder below
//   its root inside its parent's open folder, never by its path, and only when it is still the folder that was listed
//   (same device and inode): a folder swapped for a link or for another folder while the walk runs is not entered,
//   wherever in the tree the swap is made. So the cost of a walk grows with the number of folders whatever their depth,
//   and it holds only a bounded number of folders open (a share of the process's descriptor limit); beyond that a
//   folder is opened again from the root, one checked folder at a time.
// - Paths are absolute with "/" separators. A path is handed to the system as encodePath encodes it (for a valid
//   name as QFile::encodeName does: on macOS Unicode form D, elsewhere UTF-8 as it is), and names read from a folder
//   are decoded by decodePath (on macOS then brought to form C), so fs and Qt's own file calls reach the same file.
//   A name that is not valid UTF-8 is kept losslessly: each byte that is not part of valid UTF-8 becomes the lone
//   surrogate U+DC00 + byte, and encodePath gives the same bytes back. Qt's file calls would encode such a path
//   otherwise: it is opened, moved and removed only through the engine's own calls (fs, fsat, the Trash).
// - No function reports an error: an unreadable folder counts as empty, an unreadable entry is left out.
// - Every function may run on any thread at the same time as the others. measure and visitFiles list and stat
//   folders on a small pool of the layer's own threads (at most eight, fewer than the machine's cores) besides the
//   calling thread, which lists too whenever it has nothing else to do; calls share only that pool. Their callbacks
//   run on the calling thread only, inside the walk, so they need no lock. The order in which folders and files are
//   met is not defined.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

namespace fs {

// One directory entry, filled from the entry's own metadata (links not followed).
struct Entry
{
    QString name;          // the entry's name (see the encoding rule above)
    bool isDir = false;    // the file type is directory
    bool isLink = false;   // the file type is symbolic link
    qint64 allocated = 0;  // bytes allocated on disk, regular files only; 0 for every other type
    qint64 size = 0;       // logical length, regular files only; 0 for every other type
    quint64 inode = 0;
    quint32 nlink = 1;     // number of hard links
    qint64 mtimeMs = 0;    // last modification, milliseconds since the epoch
    qint64 atimeMs = 0;    // last access, milliseconds since the epoch
    qint64 dev = 0;        // device number; 0 stands for no device
    bool dataless = false; // contents not stored on the local disk (a cloud placeholder; macOS only)
    quint32 uid = 0;       // the owner's user id
    quint32 mode = 0;      // the permission bits below the file type (set-id and sticky bits included)
};

// The result of measuring a tree.
struct Totals
{
    qint64 bytes = 0;    // sum of the allocated bytes counted
    qint64 files = 0;    // number of entries counted (every non-directory; each hard-linked file once)
    qint64 newestMs = 0; // largest modification time among the counted entries
};

// Called by measure with the folder being listed and the running bytes and files.
using Progress = std::function<void(const QString &folder, qint64 bytes, qint64 files)>;
// Asked by visitFiles for every subfolder: true keeps the folder `name` inside `folder` from being entered.
using SkipDir = std::function<bool(const QString &folder, const QString &name)>;
// Called by visitFiles for every file (anything but a folder or a link) with its path and entry.
using OnFile = std::function<void(const QString &path, const Entry &entry)>;

// The text form of a path or name as read from the system; valid UTF-8 as QFile::decodeName gives it.
QString decodePath(const QByteArray &path);
// The bytes to hand to the system for `path`: decodePath's inverse, and QFile::encodeName for every valid name.
QByteArray encodePath(const QString &path);
// `path` with every link resolved and no "." or ".." left, as QFileInfo::canonicalFilePath gives it, but for any name:
// Qt would encode a name that is not valid UTF-8 otherwise and resolve another path. Empty when it does not exist.
QString canonicalPath(const QString &path);

// `path` as it is shown and matched against patterns: each byte of a name that is not valid UTF-8 becomes the
// replacement mark U+FFFD. Never handed to the system.
QString displayPath(const QString &path);

// `dir` followed by `name` when `dir` ends with "/", otherwise `dir` + "/" + `name`. Never cleaned. A backslash is an
// ordinary character of a name, never a separator.
QString join(const QString &dir, const QString &name);

// The entries of one folder in the order the system reads them, hidden ones included, "." and ".." left out, as
// are entries whose metadata can't be read. A link given as `dir` is listed as
// the folder it points to. An unreadable or missing folder, or a file, gives an empty list.
QList<Entry> list(const QString &dir);

// Reads the metadata of `path` itself (a link is not followed) into *out, with `name` the last component as
// QDir::dirName gives it. False when the path can't be read; *out is then left as it was.
bool stat(const QString &path, Entry *out);

// The access probe of a folder: opens and closes it. False only when that fails because permission is denied
// (EACCES or EPERM); true otherwise, for a missing path or a regular file too.
bool isReadable(const QString &path);

// The space a file or folder tree occupies. A root that can't be read or is dataless measures {0, 0, 0}; a root that
// is not a folder (a link included) measures as one file of its own allocated bytes. A folder tree is walked without
// recursion: dataless entries are ignored, every other non-folder entry is counted, a file with several hard links
// once per call. Folders that are links, lie on another device than the root, or whose cleaned path is in `skip`
// (compared after QDir::cleanPath) are not entered; the root is always entered. `cancel` is read before each folder
// is listed (a large folder: before each part of it) and before the calling thread takes the entries of each listed
// folder: when it is set, the threads stop and the totals reached so far are returned. `progress`, when set, is
// called at every 400th counted entry with the folder that entry was listed in.
Totals measure(const QString &root, const std::atomic<bool> &cancel, const Progress &progress = {},
               const QList<QString> &skip = {});

// Walks the tree under `root` and calls `onFile` (must be set) for every entry that is neither a folder, a link nor
// dataless; each hard link is reported. The root is opened with links followed and its device is read with links
// followed, so a root that is a link to a folder on another volume is walked; folders on another device than the
// root's, and folders for which `skipDir` (may be empty) returns true, are not entered. A root that is a file gives
// no call. True when the walk ended by itself, false when it stopped because `cancel` was set (read as by measure:
// the files of a listed folder, or part of a large one, already in the calling thread's hands are reported first).
bool visitFiles(const QString &root, const std::atomic<bool> &cancel, const SkipDir &skipDir, const OnFile &onFile);

// How many pool threads a measure or walk started from now on may use besides the calling thread, at most the pool's
// size. 0 gives the walk on the calling thread alone (for tests and benchmarks); a negative count, the default, lets
// it use all of them.
void setWalkThreads(int count);

// How many pool threads a measure or walk started now may use besides the calling thread, as setWalkThreads left it:
// 0 when walks run on their calling thread alone.
int walkThreads();

} // namespace fs
