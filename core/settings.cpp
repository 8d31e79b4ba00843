/*
 * Turns typed preference calls into reads and writes of one key-value store. Getters pass their
 * default to get() and convert the QVariant that comes back; setters go through put(), which
 * compares before it writes and signals. Enums are kept as their integer values. The freed-bytes
 * history is a map from month to total under a single key, which addFreed() rewrites and
 * freedHistory() reads. scheduledScanDue() weighs the stored schedule against the time of the last
 * scan.
 */
#include "core/settings.h"

#include <QVariantMap>

namespace {

// These names are the stored format: after a rename the old value is no longer found and the
// getter falls back to its default.
constexpr const char *kMoveToTrash = "clean/moveToTrash";
constexpr const char *kSchedule = "auto/schedule";
constexpr const char *kLowSpaceAlerts = "auto/lowSpaceAlerts";
constexpr const char *kCloseAction = "ui/closeAction";
constexpr const char *kShowInTray = "ui/showInTray";
constexpr const char *kStartAtLogin = "auto/startAtLogin";
constexpr const char *kLargeFileMB = "large/thresholdMB";
constexpr const char *kOldMonths = "large/oldMonths";
constexpr const char *kTheme = "ui/theme";
constexpr const char *kLanguage = "ui/language";
constexpr const char *kExclusions = "clean/exclusions";
constexpr const char *kLastScan = "history/lastScan";
constexpr const char *kFreed = "history/freed";

constexpr int kDefaultLargeFileMB = 500;

// The key of a month in the freed map, such as "2025-03". addFreed() and freedHistory() must build
// it the same way, or totals would read as 0.
QString monthKey(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM"));
}

// The native store reads a value back as text after a restart, so a stored "true" must still equal true; an empty
// list comes back as an invalid value.
bool sameValue(const QVariant &stored, const QVariant &value)
{
    if (stored.metaType() == value.metaType())
        return stored == value;
    // An invalid value counts as the type's default-constructed one: it equals an empty
    // QStringList but differs from a list with one pattern.
    if (!stored.isValid())
        return value == QVariant(value.metaType());
    // convert() changes the variant in place and can fail, hence the copy. Stored text "7" against
    // the number 7 converts and is equal; "abc" fails and counts as different.
    QVariant converted = stored;
    return converted.convert(value.metaType()) && converted == value;
}

} // namespace

AppSettings::AppSettings() = default;

AppSettings *AppSettings::instance()
{
    static AppSettings settings;
    return &settings;
}

QVariant AppSettings::get(const char *key, const QVariant &fallback) const
{
    return m_store.value(QLatin1String(key), fallback);
}

void AppSettings::put(const char *key, const QVariant &value)
{
    const QString name = QLatin1String(key);
    // Without contains(), an absent key would give an invalid value, which sameValue() takes as
    // equal to false or 0, and a first write of those would be lost.
    if (m_store.contains(name) && sameValue(m_store.value(name), value))
        return;
    m_store.setValue(name, value);
    // Emitted after the write, so a slot that calls a getter already sees the new value.
    emit changed();
}

bool AppSettings::moveToTrash() const
{
    return get(kMoveToTrash, true).toBool();
}

void AppSettings::setMoveToTrash(bool on)
{
    put(kMoveToTrash, on);
}

AppSettings::Schedule AppSettings::schedule() const
{
    return static_cast<Schedule>(get(kSchedule, int(Schedule::Weekly)).toInt());
}

void AppSettings::setSchedule(Schedule schedule)
{
    put(kSchedule, int(schedule));
}

bool AppSettings::lowSpaceAlerts() const
{
    return get(kLowSpaceAlerts, true).toBool();
}

void AppSettings::setLowSpaceAlerts(bool on)
{
    put(kLowSpaceAlerts, on);
}

AppSettings::CloseAction AppSettings::closeAction() const
{
    return static_cast<CloseAction>(get(kCloseAction, int(CloseAction::Ask)).toInt());
}

void AppSettings::setCloseAction(CloseAction action)
{
    put(kCloseAction, int(action));
}

bool AppSettings::showInTray() const
{
    return get(kShowInTray, true).toBool();
}

void AppSettings::setShowInTray(bool on)
{
    put(kShowInTray, on);
}

bool AppSettings::startAtLogin() const
{
    return get(kStartAtLogin, false).toBool();
}

void AppSettings::setStartAtLogin(bool on)
{
    put(kStartAtLogin, on);
}

int AppSettings::largeFileMB() const
{
    bool ok = false;
    const int megabytes = get(kLargeFileMB, kDefaultLargeFileMB).toInt(&ok);
    return ok && megabytes >= 1 ? megabytes : kDefaultLargeFileMB;
}

// Stores the number as given; the range check sits in largeFileMB(), so 0 is written but reads
// back as 500.
void AppSettings::setLargeFileMB(int megabytes)
{
    put(kLargeFileMB, megabytes);
}

int AppSettings::oldMonths() const
{
    return get(kOldMonths, 6).toInt();
}

void AppSettings::setOldMonths(int months)
{
    put(kOldMonths, months);
}

AppSettings::ThemeMode AppSettings::themeMode() const
{
    return static_cast<ThemeMode>(get(kTheme, int(ThemeMode::System)).toInt());
}

void AppSettings::setThemeMode(ThemeMode mode)
{
    put(kTheme, int(mode));
}

QString AppSettings::language() const
{
    return get(kLanguage, QString()).toString();
}

void AppSettings::setLanguage(const QString &code)
{
    put(kLanguage, code);
}

QStringList AppSettings::exclusions() const
{
    // The default pattern applies only while the key is absent; a list the user has emptied stays
    // empty.
    return get(kExclusions, QStringList{QStringLiteral("**/.git")}).toStringList();
}

void AppSettings::setExclusions(const QStringList &patterns)
{
    put(kExclusions, patterns);
}

QDateTime AppSettings::lastScan() const
{
    return get(kLastScan, QDateTime()).toDateTime();
}

void AppSettings::setLastScan(const QDateTime &when)
{
    put(kLastScan, when);
}

QList<qint64> AppSettings::freedHistory(int months) const
{
    return freedHistory(months, QDate::currentDate());
}

QList<qint64> AppSettings::freedHistory(int months, const QDate &today) const
{
    const QVariantMap freed = get(kFreed, QVariantMap()).toMap();
    QList<qint64> totals;
    // For 3 months and 15 March 2025, i runs 3, 2, 1 and addMonths() gets -2, -1, 0: January,
    // February, March. addMonths() shortens the day where needed, so 31 March still leads to
    // February.
    for (int i = months; i >= 1; --i)
        totals.append(freed.value(monthKey(today.addMonths(1 - i))).toLongLong());
    return totals;
}

void AppSettings::addFreed(qint64 bytes)
{
    if (bytes <= 0)
        return;
    QVariantMap freed = get(kFreed, QVariantMap()).toMap();
    const QString month = monthKey(QDate::currentDate());
    // The whole map is written back. With 500 stored for this month, adding 200 gives 700;
    // toLongLong() also reads a total that came back as text, and a missing month as 0.
    freed.insert(month, qlonglong(freed.value(month).toLongLong() + bytes));
    put(kFreed, freed);
}

bool AppSettings::scheduledScanDue() const
{
    return scheduledScanDue(QDateTime::currentDateTime());
}

bool AppSettings::scheduledScanDue(const QDateTime &now) const
{
    const Schedule when = schedule();
    if (when == Schedule::Off)
        return false;
    const QDateTime last = lastScan();
    if (!last.isValid())
        return false;
    if (now < last)
        return true;
    // daysTo() counts changes of date, not spans of 24 hours: from Monday 23:00 to the next Monday
    // 01:00 is 7, so a weekly scan is due.
    return last.daysTo(now) >= (when == Schedule::Weekly ? 7 : 30);
}
