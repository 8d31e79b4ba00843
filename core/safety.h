#pragma once

// Path tests that every part of the engine applies before it lists or removes user files.
//
// isProtected() refuses locations that must never be cleaned: the file-system root and its top-level folders, system
// folders, the home folder, the folder above it and its standard subfolders (the folder itself, not what is inside).
// isExcluded() matches a path against the user's exclusion patterns ("clean/exclusions"):
//   - "**" matches any run of characters, "/" included; "*" any run within one path component; "?" exactly one
//     character other than "/"; every other character stands for itself; matching is case-sensitive;
//   - a leading "~" stands for the home folder;
//   - a pattern without "/" matches a path that has a whole component of that form (the entry or a folder above it);
//   - a pattern with "/" is anchored at the start of the absolute normalised path and covers the path it names and
//     everything below it.
// All functions are thread-safe. isExcluded() shares one process-wide cache of compiled patterns under one mutex.

#include <QList>
#include <QString>

namespace safety {

// QDir::cleanPath of the path with native separators turned into "/".
QString normalizedPath(const QString &path);

// True when the path must never be cleaned (empty and relative paths included). Comparisons are case-sensitive.
bool isProtected(const QString &path);

// True when the path matches one of the exclusion patterns. Blank patterns are ignored; an empty list matches nothing.
bool isExcluded(const QString &path, const QList<QString> &patterns);

// The fixed list of protected system locations as the settings page shows it.
QString protectedSummary();

} // namespace safety
