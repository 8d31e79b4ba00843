#pragma once

// Short display texts for the engine's numbers: sizes in decimal units, grouped counts, elapsed times, ages and paths
// shortened to the home folder; and names from the disk made safe to show inside other text (one line, isolated).
// Numbers are written by the default QLocale; words are translated in context "fmt".
// Stateless; bytes() is also called from the cleanup worker's thread, the others from the GUI thread.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace fmt {

// 1000: the step between KB, MB, GB and TB (and from the setting "large/thresholdMB" to bytes, twice).
qint64 unit();

// A number and a decimal unit, such as "1.5 GB". The unit follows from the byte count itself: below 1 GB a whole
// number of KB or MB (a half rounds up, so 999,500 bytes are "1,000 KB"), up to 100 GB with one decimal, then whole
// GB, from 1 TB TB with one decimal. Anything from 1 to 999 bytes is "1 KB"; 0 and negative counts are "0 KB".
QString bytes(qint64 value);

// The translated "%1 %2" with `number` as %1 and the unit, translated in context "fmt", as %2.
QString withUnit(const QString &number, const char *unit);

// `n` with the default locale's digit grouping.
QString count(qint64 n);

// Minutes and two-digit seconds, "62:05"; negative counts as 0.
QString clock(qint64 seconds);

// Whole calendar months from `moment` to today (`today` in the second form); 0 for an invalid or future moment.
int monthsSince(const QDateTime &moment);
int monthsSince(const QDateTime &moment, const QDate &today);

// How long ago `moment` was, in words: "Today", "Yesterday", days, weeks, months or years; a null string for an
// invalid moment. A moment in the future is "Today".
QString age(const QDateTime &moment);
QString age(const QDateTime &moment, const QDate &today);

// `path` with native separators and the home folder written as "~". Only the home folder itself or a path inside it
// is shortened; a sibling whose name merely begins with the home folder's name keeps its full form.
QString shortPath(const QString &path);

// `text` on one line, with every character that would break the line or reorder the text around it shown as the
// replacement mark U+FFFD ("�"): control characters (line breaks and tabs among them), line and paragraph separators
// and the bidirectional embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069), and a surrogate
// without its partner (a byte of a name that is not valid UTF-8, as the file layer keeps it). Everything else is
// kept as it is, right-to-left letters included. (The mark is one every system font draws; the Control Pictures
// symbols of U+2400 are missing from many.)
QString oneLine(const QString &text);

// How an isolate lays out its text: in the direction of its first letter (a name), or left to right whatever its
// letters (a path, which reads folder by folder from the left in the program's left-to-right languages).
enum class Isolate { FirstStrong, LeftToRight };

// `text` between an isolate's start (U+2068 first strong, U+2066 left to right) and its end (U+2069) when it holds
// right-to-left text (a letter of a right-to-left script or an Arabic digit), so that its direction neither takes
// nor gives direction to the text around it; otherwise `text` as it is, since in a left-to-right text (every
// language of the program) nothing of it can be reordered. `text` must hold no isolate or embedding of its own
// (oneLine() marks them).
QString isolated(const QString &text, Isolate how = Isolate::FirstStrong);

// A name from the disk (a file, folder, app or volume name) for a text on screen: isolated(oneLine(name)). A
// right-to-left override or embedding in it is marked, so it takes nothing after the name along. Plain text; escape
// it (QString::toHtmlEscaped) for rich text.
QString displayName(const QString &name);
// A path for a text on screen: isolated(oneLine(path), Isolate::LeftToRight).
QString displayPath(const QString &path);
// displayName() of each name, joined by ", ".
QString displayNames(const QStringList &names);

} // namespace fmt
