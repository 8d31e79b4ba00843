#pragma once

// What depends on the operating system: the figures of the volume that holds the home folder, the names of the
// trash and the file manager in texts, the system's open command (reveal an item, open a folder or a package, start
// an application), the Full Disk Access settings pane, the login item, the one place where external tool paths are
// resolved, and the one safe way to move an entry to the Trash and back. Free functions without state of their own
// (the tool folder of tests aside) and the Trash, an object per batch of moves; callable from any thread unless
// noted. Texts are translated in context "Platform".

#include "core/fsat.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace platform {

// The volume that holds the home folder. A default value has empty texts and zero numbers.
struct VolumeInfo
{
    QString name;           // on macOS "Macintosh HD" for the root volume or a volume without a name, else its own
                            // name; elsewhere its own name, or the translated "Startup disk" when it has none
    QString fileSystemType; // upper case, such as "APFS"
    QString rootPath;       // mount point
    qint64 totalBytes = 0;
    qint64 availableBytes = 0; // available to the user, including what the system can purge on demand
    qint64 purgeableBytes = 0; // never negative; 0 where the system reports no important-usage capacity
};

// Measures the volume that holds QDir::homePath() (refreshed on every call). Zeros when it can't be measured.
VolumeInfo systemVolume();

// The system trash's name for texts and the cleanup log ("Trash").
QString trashName();
// The file manager's name for texts such as a reveal button ("Finder" on macOS, "Files" elsewhere).
QString fileManagerName();

// Shows `path` in the file manager: "open -R path" on macOS (the item selected in its folder); elsewhere the
// enclosing folder is opened with xdg-open. Started detached; true when the command could be started (what it does
// afterwards is not observed), so the caller can tell the user when there is no opener. GUI thread only.
bool revealInFileManager(const QString &path);
// Opens a folder or a package with the system's open command ("/usr/bin/open" on macOS, xdg-open elsewhere),
// started detached. True when the command could be started; what it does afterwards is not observed.
bool openPath(const QString &path);
// Starts the application with the bundle identifier `bundleId` ("/usr/bin/open -b"). True when the command could be
// started. Only macOS has bundle identifiers: elsewhere nothing is started and the result is false.
bool openApplication(const QString &bundleId);
// Opens the Full Disk Access pane of the system settings (macOS only; elsewhere there is no such pane and nothing
// happens). The result is not reported. GUI thread only.
void openFullDiskAccessSettings();

// True when `folder` is a folder of this user's own that nobody else may enter (no group or other permission bits);
// a link to one counts only with `followLink`. Any thread.
bool isPrivateFolder(const QString &folder, bool followLink);

// The per-user entry that starts the program when the user logs in: the freedesktop autostart entry
// "autostart/dustvane.desktop" in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). Empty where
// this build registers no login item (macOS, Windows).
QString loginItemPath();
// Registers `program` (an absolute path) to start with "--background" when the user logs in (on), or removes that
// registration (off). True when the registration is now as asked; removing one that isn't there succeeds. False
// when the entry can't be written or removed, or when `program` holds a control character no entry can carry; a
// failed write leaves no partial entry behind. The entry itself is replaced (a new file renamed over it) and removed,
// never written through: an entry that is a link is replaced or removed as a link, and what it points to stays as it
// was. Where loginItemPath() is empty only the caller's setting is kept and the result is true. GUI thread only.
bool setOpenAtLogin(bool on, const QString &program);

// A system-wide recycle bin and process elevation exist only on other platforms: these report false and do nothing;
// queryRecycleBin leaves both outputs as the caller set them.
bool queryRecycleBin(qint64 *bytes, qint64 *items);
bool emptyRecycleBin();
bool isElevated();
bool relaunchElevated();

// The external tools the engine runs.
enum class Tool {
    Ps,        // "/bin/ps"
    Lsof,      // "/usr/sbin/lsof" where it exists, else "/usr/bin/lsof"
    Tmutil,    // "/usr/bin/tmutil"
    Osascript, // "/usr/bin/osascript"
    Xcrun,     // "/usr/bin/xcrun"
    Open,      // "/usr/bin/open"
    XdgOpen,   // "xdg-open", found on the search path
};

// The program to run for `tool`. Every external tool path of the engine comes from here.
QString toolPath(Tool tool);

// For tests only: every tool resolves to `folder` + "/" + its base name ("ps", "lsof", "tmutil", "osascript",
// "xcrun", "open", "xdg-open"), so a folder of fake scripts stands in for the system's tools; an empty folder
// restores the real paths. Refused (false) unless QStandardPaths' test mode is on, so the program itself can never
// be pointed elsewhere.
bool setToolFolderForTests(const QString &folder);

// What runTool hands back of a tool's output: its standard output alone, or standard output and error merged.
enum class ToolOutput { Standard, Merged };

// Runs `tool` synchronously (any thread) and returns its output as UTF-8, or an empty string when it can't start or
// doesn't finish within `timeoutMs` (it is then killed). *exitCode, when given, gets the exit code, -1 after a crash,
// a time-out or a failure to start. Standard error is discarded unless `output` merges it.
QString runTool(Tool tool, const QStringList &arguments, int timeoutMs, int *exitCode = nullptr,
                ToolOutput output = ToolOutput::Standard,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The desktop's trash, opened once for a batch of moves. Entries are moved in by name relative to an open parent
// folder (renameat), never by a path that could lead elsewhere by the time of the move, and links are never followed:
// a link goes to the trash as itself. On macOS this is the Finder's Trash (~/.Trash); elsewhere it is the freedesktop
// trash of the home folder (the "Trash" folder of QStandardPaths::GenericDataLocation, whose "files" and "info"
// folders are created when missing, mode 0700), and each move writes the entry's info record ("info/<name>.trashinfo"
// with Path= and DeletionDate=) first, reserving its name, and removes it again when the move fails. A name already in
// the trash gets "-0001", "-0002" ... appended; a name too long to take the record's ".trashinfo" is shortened (the
// record keeps the whole original path). A trash folder that is a link, not the user's own or writable by others is
// never used (Unavailable), nor is a files folder moved away since the trash was opened. Not thread-safe: one thread
// per object.
class Trash
{
public:
    enum class Outcome {
        Moved,       // the entry now lies in the trash
        Gone,        // there was no entry of that name
        OtherVolume, // the entry lies on another volume than the trash; it was left where it is
        Unavailable, // the trash could not be opened or created
        Failed,      // the system refused the move (errno tells why); nothing changed
    };

    Trash();

    // The trash's folders could be opened.
    bool isOpen() const;

    // Moves the entry `name` of the open folder `parentFd` into the trash. `originalPath` is its absolute path as the
    // user knows it, for the info record. `pathInTrash`, when given, receives where it went (on Moved only).
    Outcome moveAt(int parentFd, const QByteArray &name, const QString &originalPath, QString *pathInTrash = nullptr);

    // Moves `path` (the entry itself: a last link is not followed) into the trash, through its parent folder opened
    // as the path names it.
    Outcome move(const QString &path, QString *pathInTrash = nullptr);

private:
    // The files folder still lies where m_filesPath says.
    bool isWhereItsPathSays() const;

    fsat::Fd m_files;
    fsat::Fd m_info; // not open on macOS, whose Trash keeps no records
    QString m_filesPath;
};

// Undoes a move into the Trash: renames `pathInTrash` back to `originalPath`, relative to both folders opened without
// following a link as their last component, and removes the trash's record of it, so no stale entry stays. Refuses
// (false) to replace anything that now exists at `originalPath`, and restores nothing when the folder it came from is
// gone or is now a link.
bool restoreFromTrash(const QString &pathInTrash, const QString &originalPath);

} // namespace platform
