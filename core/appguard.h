#pragma once

// Keeps the cleaner away from data of apps the user relies on and from files that are in use.
//
// - isProtectedAppData: some component of a path belongs to a guarded app (password managers, input methods,
//   security and device-management agents, VPN clients). Such data is never listed nor removed.
// - runningApps / runningOwner: a snapshot of the running apps from the process list ("/bin/ps"), and the running
//   app that owns a cache folder.
// - openFiles / isFileInUse: the files the user's processes hold open, and whether one file is open (lsof).
//
// The tools run synchronously with a time-out. When ps is missing, fails or hangs, no app counts as running. When
// lsof does, nothing is known to be closed: the open-file snapshot carries the reason (a translated sentence, context
// "AppGuard"), and what removes files leaves alone all that the snapshot would have guarded; isFileInUse answers
// "in use". Every function is thread-safe and may run on any thread, several at once: the tools run in a QProcess
// of the calling thread (no event loop needed), the bundle-identifier cache is locked, and *failure belongs to the
// caller. runningApps, openFiles and isFileInUse block their caller until the tool ends or times out (ten, thirty
// and ten seconds), so they run on worker threads, never the GUI thread: the scanner, the cleaner and the System
// Data actions take their snapshots on pool threads, and moving large files to the Trash asks isFileInUse on one for
// each file. The parsers take the tools' output as text so it can be fed from anywhere.

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace appguard {

// A snapshot of the running apps.
struct RunningApps
{
    QSet<QString> bundleIds;         // lower-case bundle identifier of every app bundle on a running process's path
    QHash<QString, QString> appNames; // bundle identifier to app name (the first bundle seen for it wins)
    QSet<QString> processNames;      // lower-case file name of every running executable, a trailing ".exe" removed
};

// A snapshot of every file open in the user's processes.
struct OpenFiles
{
    QSet<QString> files;               // cleaned absolute path of every open file
    QSet<QString> dirs;                // every folder above an open file, up to (not including) "/"
    QSet<QPair<quint64, quint64>> ids; // (device, inode) of every open file lsof reported with both
    QString failure;                   // empty when the check ran; else why not (translated): any file may be open

    // The cleaned path is an open file.
    bool contains(const QString &path) const;
    // Some open file lies inside the folder at the cleaned path.
    bool containsUnder(const QString &path) const;
    // The file with this device and inode is open, whatever path leads to it.
    bool containsFile(quint64 device, quint64 inode) const;
};

// The 74 guarded-app patterns, in order: wildcards ("*", "?") that must match one whole path component, compared
// without regard to case.
const QStringList &protectedPatterns();

// True when some component of the path matches a guarded-app pattern.
bool isProtectedAppData(const QString &path);

// The translated one-line description of the guarded apps, for the settings page.
QString protectedSummary();

// A fresh snapshot from "/bin/ps -axo comm=" (ten-second time-out).
RunningApps runningApps();

// Builds a snapshot from the process list, one executable path (or process name) per line. App bundles on a path are
// looked up in the process-wide bundle-identifier cache, reading a bundle's "Contents/Info.plist" once per run.
RunningApps parseProcessList(const QString &output);

// The display name of the running app that owns the path (a cache folder), or an empty string. The outermost folder
// of the path that names a running app wins.
QString runningOwner(const QString &path, const RunningApps &apps);

// A fresh snapshot of the current user's open files through lsof (thirty-second time-out). Unless lsof exits 0 the
// snapshot is unknown: `failure` tells why.
OpenFiles openFiles();

// Builds a snapshot from lsof's field output ("-F ftDin"): per open file its type ("t"), device ("D", hexadecimal),
// inode ("i") and name ("n"). A name is taken when it is absolute: lsof's escapes (\t, \n, \\, \xHH ...) are undone
// and a socket's " type=..." suffix is dropped.
OpenFiles parseOpenFiles(const QString &output);

// True when some process has the file open (lsof exits 0 for it, within ten seconds), and also when that can't be
// told (lsof missing, failing or past its time-out): then *failure, when given, gets why. False only when lsof
// answered that nothing holds it (exit code 1).
bool isFileInUse(const QString &path, QString *failure = nullptr);

} // namespace appguard
