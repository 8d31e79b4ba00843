#pragma once

// The program's preferences and its small history, kept in one QSettings store (native format, user scope, placed by
// the organisation and application names set at start-up). Every key has a typed getter and a setter that writes only
// a real change and then emits changed() synchronously, on the writer's thread, before it returns. A getter returns
// only a value its setting allows: its default while the key is absent and also when the stored value is of the wrong
// type, out of range or too large to read (a store edited by hand or written by a newer version), so that what the
// Settings page shows is what the program does. Reading never writes: such a value stays in the store untouched until
// the user changes that setting. Used from the GUI thread only; workers get copies of the values they need.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

class AppSettings : public QObject
{
    Q_OBJECT

public:
    // When a scan runs by itself at start-up.
    enum class Schedule { Off = 0, Weekly = 1, Monthly = 2 };
    // What closing the window does.
    enum class CloseAction { Ask = 0, Tray = 1, Quit = 2 };
    // Which colour scheme the interface uses.
    enum class ThemeMode { System = 0, Light = 1, Dark = 2 };

    // The process-wide store, made on first call (thread-safe) and destroyed at exit. The application's organisation
    // and name must be set before the first call.
    static AppSettings *instance();

    // The stored value of `key`, or `fallback` when the key is absent.
    QVariant get(const char *key, const QVariant &fallback) const;
    // Writes `value` under `key` and emits changed() when the stored value differs from it. An absent key differs
    // from every value; a stored value that converts to an equal value of the new value's type causes neither a write
    // nor a signal (after a restart the native store hands back a bool or a number as text, an empty list as an
    // invalid value).
    void put(const char *key, const QVariant &value);

    bool moveToTrash() const;
    void setMoveToTrash(bool on);
    Schedule schedule() const;
    void setSchedule(Schedule schedule);
    bool lowSpaceAlerts() const;
    void setLowSpaceAlerts(bool on);
    CloseAction closeAction() const;
    void setCloseAction(CloseAction action);
    bool showInTray() const;
    void setShowInTray(bool on);
    bool startAtLogin() const;
    void setStartAtLogin(bool on);
    // The largest values the two Space Map settings take; a stored value beyond them reads as the default.
    static constexpr int kMaxLargeFileMB = 1000000;
    static constexpr int kMaxOldMonths = 1200;

    // The Space Map's size threshold in megabytes (1000 × 1000 bytes), 1 to kMaxLargeFileMB, else the default 500,
    // so a hand-edited store can never make the Space Map keep every file.
    int largeFileMB() const;
    void setLargeFileMB(int megabytes);
    // After how many whole months a file counts as unused, 1 to kMaxOldMonths, else the default 6.
    int oldMonths() const;
    void setOldMonths(int months);
    ThemeMode themeMode() const;
    void setThemeMode(ThemeMode mode);
    // An interface language code; empty follows the system (so does a code that names no language of the program).
    QString language() const;
    void setLanguage(const QString &code);
    QStringList exclusions() const;
    void setExclusions(const QStringList &patterns);
    // The time of the last finished Smart Scan; invalid when the program has never scanned.
    QDateTime lastScan() const;
    void setLastScan(const QDateTime &when);

    // The bytes freed in each of the last `months` calendar months, oldest first, ending with the current month
    // (the month of `today` in the second form); 0 for a month without cleanups, empty for `months` below 1.
    QList<qint64> freedHistory(int months) const;
    QList<qint64> freedHistory(int months, const QDate &today) const;
    // Adds `bytes` to the current month's total; 0 or less changes nothing.
    void addFreed(qint64 bytes);

    // True when a scheduled scan should run now (at `now` in the second form): the schedule is on, the program has
    // scanned before, and at least 7 (weekly) or 30 (monthly) days have passed since. A last scan that lies in the
    // future (the clock was set back) makes a scan due as well, so it can't block the schedule until then.
    bool scheduledScanDue() const;
    bool scheduledScanDue(const QDateTime &now) const;

signals:
    void changed();

private:
    AppSettings();

    // The stored bool or whole number under `key` when it is one (within lowest..highest), else `fallback`.
    bool boolean(const char *key, bool fallback) const;
    int integer(const char *key, int fallback, int lowest, int highest) const;

    QSettings m_store;
};
