#pragma once

// Short display texts for the engine's numbers: sizes in decimal units, grouped counts, elapsed times, ages and paths
// shortened to the home folder. Numbers are written by the default QLocale; words are translated in context "fmt".
// Stateless; bytes() is also called from the cleanup worker's thread, the others from the GUI thread.

#include <QDate>
#include <QDateTime>
#include <QString>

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

} // namespace fmt
