/*
 * Turns byte counts, seconds, dates and disk names into short display text without keeping state
 * between calls. The size functions choose a unit by threshold and pass the finished number
 * through one translated pattern. The age functions fetch today's date and hand it to an overload
 * that takes it as an argument, so their results can be reproduced. Names and paths are first
 * cleaned to one line and then isolated, in that order.
 */
#include "core/fmt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <algorithm>

namespace fmt {
namespace {

constexpr qint64 kKilo = 1000;
constexpr qint64 kMega = kKilo * kKilo;
constexpr qint64 kGiga = kMega * kKilo;
constexpr qint64 kTera = kGiga * kKilo;

// The quotient rounded to the nearest whole number, a half going up. Exact in integers, so no byte count is
// misrounded by a double.
qint64 roundedQuotient(qint64 value, qint64 divisor)
{
    // Adding half the divisor before the truncating division does the rounding: 1,499 / 1,000
    // gives 1 and 1,500 / 1,000 gives 2. This holds for counts of zero or more; bytes() passes
    // only positive ones.
    return (value + divisor / 2) / divisor;
}

QString decimal(qint64 value, qint64 divisor, int decimals)
{
    return QLocale().toString(double(value) / double(divisor), 'f', decimals);
}

} // namespace

qint64 unit()
{
    return kKilo;
}

QString withUnit(const QString &number, const char *unitName)
{
    // The two-argument arg() fills both places in one pass, so a "%" in the number is not taken
    // for a place marker. The unit arrives in a variable, so callers mark its literal with
    // QT_TRANSLATE_NOOP for lupdate to find.
    return QCoreApplication::translate("fmt", "%1 %2").arg(number, QCoreApplication::translate("fmt", unitName));
}

QString bytes(qint64 value)
{
    const QLocale locale;
    if (value <= 0)
        return withUnit(locale.toString(0), QT_TRANSLATE_NOOP("fmt", "KB"));
    // A fixed 1, because rounding would show 400 bytes as 0 KB.
    if (value < kKilo)
        return withUnit(locale.toString(1), QT_TRANSLATE_NOOP("fmt", "KB"));
    if (value < kMega)
        return withUnit(locale.toString(roundedQuotient(value, kKilo)), QT_TRANSLATE_NOOP("fmt", "KB"));
    if (value < kGiga)
        return withUnit(locale.toString(roundedQuotient(value, kMega)), QT_TRANSLATE_NOOP("fmt", "MB"));
    // The unit is chosen before the rounding, so 99,960,000,000 bytes still come here and read
    // "100.0 GB".
    if (value < 100 * kGiga)
        return withUnit(decimal(value, kGiga, 1), QT_TRANSLATE_NOOP("fmt", "GB"));
    if (value < kTera)
        return withUnit(decimal(value, kGiga, 0), QT_TRANSLATE_NOOP("fmt", "GB"));
    return withUnit(decimal(value, kTera, 1), QT_TRANSLATE_NOOP("fmt", "TB"));
}

QString count(qint64 n)
{
    return QLocale().toString(n);
}

QString clock(qint64 seconds)
{
    // Clamped first, since the remainder of a negative number is negative in C++.
    const qint64 s = qMax<qint64>(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

int monthsSince(const QDateTime &moment)
{
    return monthsSince(moment, QDate::currentDate());
}

int monthsSince(const QDateTime &moment, const QDate &today)
{
    if (!moment.isValid())
        return 0;
    const QDate from = moment.date();
    // Counts month boundaries, then takes one off when the day of the month is not yet reached: 31
    // January to 1 March gives 2, then 1.
    int months = (today.year() - from.year()) * 12 + (today.month() - from.month());
    if (today.day() < from.day())
        --months;
    return qMax(0, months);
}

QString age(const QDateTime &moment)
{
    return age(moment, QDate::currentDate());
}

QString age(const QDateTime &moment, const QDate &today)
{
    if (!moment.isValid())
        return QString();
    // Calendar days, not spans of 24 hours: a moment at 23:59 is "Yesterday" two minutes later.
    const qint64 days = moment.date().daysTo(today);
    if (days <= 0)
        return QCoreApplication::translate("fmt", "Today");
    if (days == 1)
        return QCoreApplication::translate("fmt", "Yesterday");
    if (days < 7)
        return QCoreApplication::translate("fmt", "%n day(s) ago", nullptr, int(days));
    // Counts are worked out before the calls: lupdate 6.4 hangs on, or silently drops, a translate() call with a
    // division among its arguments.
    const int weeks = int(days / 7);
    if (days <= 30)
        return QCoreApplication::translate("fmt", "%n week(s) ago", nullptr, weeks);
    const int months = qMax(1, monthsSince(moment, today));
    if (months < 12)
        return QCoreApplication::translate("fmt", "%n month(s) ago", nullptr, months);
    // Whole years only: 23 months give 1.
    const int years = months / 12;
    return QCoreApplication::translate("fmt", "%n year(s) ago", nullptr, years);
}

QString shortPath(const QString &path)
{
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    const QString native = QDir::toNativeSeparators(path);
    if (native.compare(home, Qt::CaseInsensitive) == 0)
        return QStringLiteral("~");
    // Inside means the home prefix is followed by a separator: "/Users/ann2" is not inside "/Users/ann".
    const qsizetype prefix = home.endsWith(QDir::separator()) ? home.size() - 1 : home.size();
    // The size test must come first, as at(prefix) needs an index inside the string.
    const bool inside = native.size() > prefix && native.at(prefix) == QDir::separator()
                        && native.startsWith(home.left(prefix), Qt::CaseInsensitive);
    // The separator stays with the rest: with home "/Users/ann", prefix is 10 and
    // "/Users/ann/a.txt" becomes "~/a.txt".
    return inside ? QStringLiteral("~") + native.mid(prefix) : native;
}

QString oneLine(const QString &text)
{
    const auto breaksTheLine = [](char16_t c) {
        return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029
               || QChar(c).category() == QChar::Other_Control;
    };
    // A surrogate without its partner: how the file layer keeps a byte of a name that is not valid UTF-8.
    const auto lonelySurrogate = [&](qsizetype i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate())
            return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
        return c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
    };
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!breaksTheLine(text.at(i).unicode()) && !lonelySurrogate(i))
            continue;
        // Copied only at the first character to replace. Each replacement is one unit for one, so
        // an index means the same place in both strings.
        if (shown.isNull())
            shown = text;
        shown[i] = QChar(QChar::ReplacementCharacter);
    }
    return shown.isNull() ? text : shown;
}

QString isolated(const QString &text, Isolate how)
{
    const bool rightToLeft = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
    });
    if (!rightToLeft)
        return text;
    const QChar start(char16_t(how == Isolate::FirstStrong ? 0x2068 : 0x2066));
    return start + text + QChar(char16_t(0x2069));
}

QString displayName(const QString &name)
{
    // oneLine() must run first: afterwards it would replace the isolate marks just added, and a
    // U+2069 left in the name could end the isolate early.
    return isolated(oneLine(name));
}

QString displayPath(const QString &path)
{
    return isolated(oneLine(path), Isolate::LeftToRight);
}

QString displayNames(const QStringList &names)
{
    QStringList shown;
    shown.reserve(names.size());
    // Each name gets its own isolate, so a right-to-left one can't reorder its neighbours or the
    // commas.
    for (const QString &name : names)
        shown.append(displayName(name));
    return shown.join(QStringLiteral(", "));
}

} // namespace fmt
