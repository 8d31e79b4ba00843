#pragma once

// What every part of the engine that removes user files asks before it removes or moves an entry, and the one way it
// then does it: the guard decides whether an entry must stay where it is and why; the primitive removes or moves to
// the Trash an entry of a folder that is already open, and only when it is still the entry that was examined. The
// cleanup, System Data's move to the Trash and the Space Map's move all go through both, so every rule holds for all
// three. A Guard is used by one thread at a time; the free functions may run on any thread.

#include "core/appguard.h"
#include "core/fsat.h"
#include "core/platform.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <sys/stat.h>

#include <functional>

namespace removal {

// The moments between which a change made by someone else can fall: a root's path was just resolved and the folder is
// about to be opened (Resolved), a folder was just listed to find out whether something inside it must stay (Listed),
// an entry passed every test and is about to be removed or moved (Examined).
enum class Step { Resolved, Listed, Examined };
using StepHook = std::function<void(Step step, const QString &path)>;
// A seam for tests, which make such changes at those moments: `hook` is called on the removing thread with the step
// and the path concerned. Set it before the work starts and clear it (an empty hook) after it ended.
void setStepHook(StepHook hook);

// How many folders deep below a root the guard looks and a removal goes. Both recurse, one open folder per level, on
// a pool thread whose stack may be small (512 KB on macOS); a tree nested deeper than any real cache, as someone
// could plant in a shared temporary folder, is left where it is below this depth instead of exhausting the stack.
constexpr int kMaxDepth = 256;

// Counts one folder level deeper for as long as it lives.
class Deeper
{
public:
    explicit Deeper(int &depth) : m_depth(++depth) {}
    ~Deeper() { --m_depth; }
    Deeper(const Deeper &) = delete;
    Deeper &operator=(const Deeper &) = delete;

private:
    int &m_depth;
};

// Why an entry must stay where it is.
enum class Stay {
    No,          // it may go
    Protected,   // a protected location (safety::isProtected), as spelled or with its root resolved
    OtherVolume, // on another volume than the root
    LogFolder,   // the cleanup logs' folder, or a folder that holds it
    Excluded,    // matched by the user's exclusions, or a folder that holds such an entry
    InUse,       // open in an app, or a folder that holds an open entry
    OpenUnknown, // the open files could not be checked, so any file may be open
    Unreadable,  // a folder that could not be looked into whole (closed, nested too deeply, changed while looked at)
};

// The rules of one batch of removals: the user's exclusions, a snapshot of the open files and the log folder, applied
// below a root folder set for each part of the batch. Paths are tested as spelled and with the root's links resolved
// (lsof reports resolved paths, and the user's patterns and the log folder hold whichever way they are reached).
class Guard
{
public:
    // Copies `exclusions` and `openFiles`.
    Guard(const QList<QString> &exclusions, const appguard::OpenFiles &openFiles);

    // The folder below which the next entries lie as spelled, the path of the folder actually opened there (from
    // openRoot or fsat::realPath) and its device (0: any). Forgets what was learnt of folders.
    void setRoot(const QString &root, const QString &realRoot, dev_t device);
    const QString &root() const { return m_root; }
    dev_t rootDevice() const { return m_rootDev; }

    // A protected location, as spelled or with the root resolved. The rest of the guard does not test this: it is
    // asked for the entries a caller was given, not for every entry inside them.
    bool isProtected(const QString &path) const;

    // Must the entry at `path`, examined as `st` (links not followed), stay, by itself? Its contents are not looked at.
    Stay whyItStays(const QString &path, const struct stat &st) const;

    // Must the folder `name` of the open folder `parentFd` (at `path`, examined as `st`) stay because of something
    // inside it? Walks it through folders opened without following links and fails closed: a folder that can't be
    // read whole, a child that can't be read, or a folder that changed while it was walked gives Unreadable. The
    // answer is kept for every folder walked until the next setRoot, so each is walked once.
    Stay whyFolderStays(int parentFd, const QString &path, const QByteArray &name, const struct stat &st);

private:
    QString resolvedForm(const QString &path) const;
    bool inLogFolder(const QString &path) const;
    bool holdsLogFolder(const QString &path) const;
    bool holdsOpenEntry(const QString &path) const;

    QList<QString> m_exclusions;
    appguard::OpenFiles m_open;
    QString m_logDir;
    QString m_resolvedLogDir;
    QString m_root;
    QString m_resolvedRoot;
    dev_t m_rootDev = 0;
    int m_depth = 0;
    QHash<QString, Stay> m_folders;
};

// Opens the folder at `path` as the root of removals, read-only; a link as its last component is followed only when
// `followLink` is set. Links on the way are followed (system folders such as the temporary one lie behind them), but
// the folder opened must be the one the path resolved to just before: *realPath receives the path of the folder
// actually opened, taken from its descriptor, so the guard's rules concern that folder. On failure the descriptor is
// not open and errno tells why: ESTALE when a folder on the way was swapped, for a link or another folder, between
// the resolution and the open, or when the folder's path can't be told.
fsat::Fd openRoot(const QString &path, bool followLink, QString *realPath);

// What removeAt did.
enum class Outcome {
    Done,             // removed, or moved into the Trash
    Gone,             // there was no entry of that name any more
    Changed,          // another entry has its name now, or the folder changed since it was examined: left alone
    OtherVolume,      // the Trash lies on another volume: left where it is
    TrashUnavailable, // the Trash could not be used: left where it is
    Failed,           // the system refused (errno tells why); nothing changed
};

// Moves the entry `name` of the open folder `parentFd` into `trash`, or deletes it when `trash` is null (a folder is
// removed only when empty), once it is examined again and found to be the entry examined as `st`: the same file and,
// for a folder, unchanged. `path` is its path as the user knows it (for the Trash's record and the step hook);
// `pathInTrash`, when given, receives where a moved entry went. The move is made relative to the open folder and
// never follows a link.
Outcome removeAt(int parentFd, const QByteArray &name, const QString &path, const struct stat &st,
                 platform::Trash *trash, QString *pathInTrash = nullptr);

} // namespace removal
