#include "core/settings.h"

#include <QVariantList>
#include <QVariantMap>

#include <limits>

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
constexpr int kDefaultOldMonths = 6;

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

// A whole number as the store holds it: a value of an integer type, or the decimal text of one (how the native store
// reads every number back). False for anything else: another type, a fraction, text that is no number, or a number
// beyond 64 bits (which QVariant::toInt would wrap and still call a success).
bool storedInteger(const QVariant &stored, qint64 *out)
{
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
        *out = stored.toLongLong();
        return true;
    case QMetaType::ULongLong:
        if (stored.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return false;
        *out = stored.toLongLong();
        return true;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qint64 n = stored.toString().trimmed().toLongLong(&ok, 10);
        if (ok)
            *out = n;
        return ok;
    }
    default:
        return false;
    }
}

// A yes or no as the store holds it: a bool, the text "true" or "false" (any case; how the native store reads a
// bool back), or the number 0 or 1. False for anything else.
bool storedBool(const QVariant &stored, bool *out)
{
    if (stored.typeId() == QMetaType::Bool) {
        *out = stored.toBool();
        return true;
    }
    if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray) {
        const QString text = stored.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            *out = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            return true;
        }
    }
    qint64 n = 0;
    if (storedInteger(stored, &n) && (n == 0 || n == 1)) {
        *out = n == 1;
        return true;
    }
    return false;
}

// A list of texts as the store holds it: a list whose entries are all texts, one text (a list of one, as the native
// store reads it back) or an invalid value (an empty list read back). False for anything else.
bool storedTextList(const QVariant &stored, QStringList *out)
{
    switch (stored.typeId()) {
    case QMetaType::UnknownType:
        out->clear();
        return true;
    case QMetaType::QStringList:
        *out = stored.toStringList();
        return true;
    case QMetaType::QString:
        *out = QStringList{stored.toString()};
        return true;
    case QMetaType::QVariantList:
        out->clear();
        for (const QVariant &entry : stored.toList()) {
            if (entry.typeId() != QMetaType::QString)
                return false;
            out->append(entry.toString());
        }
        return true;
    default:
        return false;
    }
}

// A byte count of the freed history: a whole number of at least 0, else 0.
qint64 storedBytes(const QVariant &stored)
{
    qint64 n = 0;
    return storedInteger(stored, &n) && n > 0 ? n : 0;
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

bool AppSettings::boolean(const char *key, bool fallback) const
{
    bool on = fallback;
    return storedBool(m_store.value(QLatin1String(key)), &on) ? on : fallback;
}

int AppSettings::integer(const char *key, int fallback, int lowest, int highest) const
{
    qint64 n = 0;
    if (!storedInteger(m_store.value(QLatin1String(key)), &n) || n < lowest || n > highest)
        return fallback;
    return int(n);
}

bool AppSettings::moveToTrash() const
{
    return boolean(kMoveToTrash, true);
}

void AppSettings::setMoveToTrash(bool on)
{
    put(kMoveToTrash, on);
}

AppSettings::Schedule AppSettings::schedule() const
{
    return static_cast<Schedule>(
        integer(kSchedule, int(Schedule::Weekly), int(Schedule::Off), int(Schedule::Monthly)));
}

void AppSettings::setSchedule(Schedule schedule)
{
    put(kSchedule, int(schedule));
}

bool AppSettings::lowSpaceAlerts() const
{
    return boolean(kLowSpaceAlerts, true);
}

void AppSettings::setLowSpaceAlerts(bool on)
{
    put(kLowSpaceAlerts, on);
}

AppSettings::CloseAction AppSettings::closeAction() const
{
    return static_cast<CloseAction>(
        integer(kCloseAction, int(CloseAction::Ask), int(CloseAction::Ask), int(CloseAction::Quit)));
}

void AppSettings::setCloseAction(CloseAction action)
{
    put(kCloseAction, int(action));
}

bool AppSettings::showInTray() const
{
    return boolean(kShowInTray, true);
}

void AppSettings::setShowInTray(bool on)
{
    put(kShowInTray, on);
}

bool AppSettings::startAtLogin() const
{
    return boolean(kStartAtLogin, false);
}

void AppSettings::setStartAtLogin(bool on)
{
    put(kStartAtLogin, on);
}

int AppSettings::largeFileMB() const
{
    return integer(kLargeFileMB, kDefaultLargeFileMB, 1, kMaxLargeFileMB);
}

// Stores the number as given; the range check sits in largeFileMB(), so 0 is written but reads
// back as 500.
void AppSettings::setLargeFileMB(int megabytes)
{
    put(kLargeFileMB, megabytes);
}

int AppSettings::oldMonths() const
{
    return integer(kOldMonths, kDefaultOldMonths, 1, kMaxOldMonths);
}

void AppSettings::setOldMonths(int months)
{
    put(kOldMonths, months);
}

AppSettings::ThemeMode AppSettings::themeMode() const
{
    return static_cast<ThemeMode>(
        integer(kTheme, int(ThemeMode::System), int(ThemeMode::System), int(ThemeMode::Dark)));
}

void AppSettings::setThemeMode(ThemeMode mode)
{
    put(kTheme, int(mode));
}

QString AppSettings::language() const
{
    const QVariant stored = m_store.value(QLatin1String(kLanguage));
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

void AppSettings::setLanguage(const QString &code)
{
    put(kLanguage, code);
}

QStringList AppSettings::exclusions() const
{
    const QString key = QLatin1String(kExclusions);
    QStringList patterns;
    if (m_store.contains(key) && storedTextList(m_store.value(key), &patterns))
        return patterns;
    return QStringList{QStringLiteral("**/.git")};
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
    for (int i = months; i >= 1; --i)
        totals.append(storedBytes(freed.value(monthKey(today.addMonths(1 - i)))));
    return totals;
}

void AppSettings::addFreed(qint64 bytes)
{
    if (bytes <= 0)
        return;
    QVariantMap freed = get(kFreed, QVariantMap()).toMap();
    const QString month = monthKey(QDate::currentDate());
    // A total that would pass 64 bits stays at the largest count instead of wrapping to a negative one.
    const qint64 before = storedBytes(freed.value(month));
    const qint64 total = before > std::numeric_limits<qint64>::max() - bytes ? std::numeric_limits<qint64>::max()
                                                                            : before + bytes;
    freed.insert(month, qlonglong(total));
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
