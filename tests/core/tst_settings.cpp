/*
 * Exercises the settings object from both sides: values set through it are read back from the raw
 * store, and raw values are planted in the store to see what its getters make of them. All tests
 * work on one shared instance, so isolation comes from emptying the store before each test
 * function and data row. Change signals are counted with a spy to separate real writes from
 * repeats and plain reads. The later tests feed fixed dates and hand-made monthly totals to the
 * history and schedule logic, which makes their results independent of the day they run.
 */
#include "support/testenv.h"

#include "core/settings.h"

#include <QHash>
#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <limits>

// The settings pointer is fetched once in initTestCase and used by every test. It is the shared
// instance, so nothing here deletes it.
class TestSettings : public QObject
{
    Q_OBJECT

    AppSettings *s = nullptr;

    // The value of the setting under `key` as its getter returns it.
    QVariant readThrough(const QString &key) const
    {
        // Enum getters are cast to int so their results compare with the plain numbers in the data
        // rows. The lambdas capture this and read the setting only when called, so building the
        // table touches no setting.
        const QHash<QString, std::function<QVariant()>> getters = {
            {QStringLiteral("clean/moveToTrash"), [this] { return QVariant(s->moveToTrash()); }},
            {QStringLiteral("auto/schedule"), [this] { return QVariant(int(s->schedule())); }},
            {QStringLiteral("auto/lowSpaceAlerts"), [this] { return QVariant(s->lowSpaceAlerts()); }},
            {QStringLiteral("ui/closeAction"), [this] { return QVariant(int(s->closeAction())); }},
            {QStringLiteral("ui/showInTray"), [this] { return QVariant(s->showInTray()); }},
            {QStringLiteral("auto/startAtLogin"), [this] { return QVariant(s->startAtLogin()); }},
            {QStringLiteral("large/thresholdMB"), [this] { return QVariant(s->largeFileMB()); }},
            {QStringLiteral("large/oldMonths"), [this] { return QVariant(s->oldMonths()); }},
            {QStringLiteral("ui/theme"), [this] { return QVariant(int(s->themeMode())); }},
            {QStringLiteral("ui/language"), [this] { return QVariant(s->language()); }},
            {QStringLiteral("clean/exclusions"), [this] { return QVariant(s->exclusions()); }},
        };
        // The key must be in the table: for an unknown one value() returns an empty std::function,
        // and calling that throws std::bad_function_call.
        return getters.value(key)();
    }

private slots:
    void initTestCase()
    {
        s = AppSettings::instance();
        // This has to hold before any test runs, because init() clears whatever store QSettings
        // opens. A failure in initTestCase makes Qt Test skip the test functions, so a store
        // outside the sandbox is not wiped. The added slash stops a sibling folder whose name
        // merely begins with the root's name from passing.
        QVERIFY2(QSettings().fileName().startsWith(testenv::root() + QLatin1Char('/')),
                 "the settings store must lie inside the sandbox");
    }

    void init()
    {
        // Runs before every test function and every data row. QSettings objects on the same store
        // within one process share their contents, so clearing through this temporary also resets
        // what the shared settings instance reads.
        QSettings().clear();
    }

    void emptyStoreGivesDefaults()
    {
        QCOMPARE(s->moveToTrash(), true);
        QCOMPARE(s->schedule(), AppSettings::Schedule::Weekly);
        QCOMPARE(s->lowSpaceAlerts(), true);
        QCOMPARE(s->closeAction(), AppSettings::CloseAction::Ask);
        QCOMPARE(s->showInTray(), true);
        QCOMPARE(s->startAtLogin(), false);
        QCOMPARE(s->largeFileMB(), 500);
        QCOMPARE(s->oldMonths(), 6);
        QCOMPARE(s->themeMode(), AppSettings::ThemeMode::System);
        QCOMPARE(s->language(), QString());
        QCOMPARE(s->exclusions(), QStringList{QStringLiteral("**/.git")});
        QVERIFY(!s->lastScan().isValid());
        // Months without an entry still take a place in the list, as zero, so the result has as
        // many elements as months asked for.
        QCOMPARE(s->freedHistory(3), (QList<qint64>{0, 0, 0}));
        QCOMPARE(s->get("no/such", 42).toInt(), 42);
    }

    void settersWriteTheirKeys()
    {
        // One timestamp is kept for both comparisons below; asking the clock again would give a
        // different value.
        const QDateTime when = QDateTime::currentDateTime().addDays(-2);
        s->setMoveToTrash(false);
        s->setSchedule(AppSettings::Schedule::Monthly);
        s->setLowSpaceAlerts(false);
        s->setCloseAction(AppSettings::CloseAction::Quit);
        s->setShowInTray(false);
        s->setStartAtLogin(true);
        s->setLargeFileMB(250);
        s->setOldMonths(12);
        s->setThemeMode(AppSettings::ThemeMode::Dark);
        s->setLanguage(QStringLiteral("de"));
        s->setExclusions({QStringLiteral("~/Work/**"), QStringLiteral("*.iso")});
        s->setLastScan(when);

        QSettings raw;
        QCOMPARE(raw.value("clean/moveToTrash").toBool(), false);
        // Enums are stored as their numbers: 2 is Monthly here, and below it is Quit for the close
        // action and Dark for the theme. Renumbering the enumerators would change the meaning of
        // stores already written.
        QCOMPARE(raw.value("auto/schedule").toInt(), 2);
        QCOMPARE(raw.value("auto/lowSpaceAlerts").toBool(), false);
        QCOMPARE(raw.value("ui/closeAction").toInt(), 2);
        QCOMPARE(raw.value("ui/showInTray").toBool(), false);
        QCOMPARE(raw.value("auto/startAtLogin").toBool(), true);
        QCOMPARE(raw.value("large/thresholdMB").toInt(), 250);
        QCOMPARE(raw.value("large/oldMonths").toInt(), 12);
        QCOMPARE(raw.value("ui/theme").toInt(), 2);
        QCOMPARE(raw.value("ui/language").toString(), QStringLiteral("de"));
        QCOMPARE(raw.value("clean/exclusions").toStringList(),
                 (QStringList{QStringLiteral("~/Work/**"), QStringLiteral("*.iso")}));
        QCOMPARE(raw.value("history/lastScan").toDateTime(), when);

        // All four values differ from the defaults of an empty store, so a getter that fell back
        // to its default would fail here.
        QCOMPARE(s->schedule(), AppSettings::Schedule::Monthly);
        QCOMPARE(s->themeMode(), AppSettings::ThemeMode::Dark);
        QCOMPARE(s->largeFileMB(), 250);
        QCOMPARE(s->lastScan(), when);
    }

    void changedOnlyOnRealChanges()
    {
        QSignalSpy spy(s, &AppSettings::changed);
        s->setMoveToTrash(true); // absent key set to its default: a real write
        QCOMPARE(spy.count(), 1);
        QVERIFY(QSettings().contains("clean/moveToTrash"));
        s->setMoveToTrash(true);
        QCOMPARE(spy.count(), 1);
        s->setMoveToTrash(false);
        QCOMPARE(spy.count(), 2);
        // The first call writes and the second finds an equal list, so the count goes from 2 to 3,
        // not 4.
        s->setExclusions({QStringLiteral("a")});
        s->setExclusions({QStringLiteral("a")});
        QCOMPARE(spy.count(), 3);
        // The empty language is also the default, yet the key is absent, so the first call is a
        // write and the second is not: 3 becomes 4.
        s->setLanguage(QString());
        s->setLanguage(QString());
        QCOMPARE(spy.count(), 4);
    }

    // The native store hands a value back as text once it was read from disk; the same value is still no change.
    void storedTextEqualsTheSameValue()
    {
        QSettings raw;
        raw.setValue("clean/moveToTrash", QStringLiteral("false"));
        raw.setValue("large/thresholdMB", QStringLiteral("250"));
        QSignalSpy spy(s, &AppSettings::changed);
        // The store holds the texts "false" and "250". Comparing them with a bool and an int by
        // type would report two changes; comparing by meaning reports none.
        s->setMoveToTrash(false);
        s->setLargeFileMB(250);
        QCOMPARE(spy.count(), 0);
        // A truly different number must still be noticed over stored text, so 251 against "250"
        // raises the count to 1.
        s->setLargeFileMB(251);
        QCOMPARE(spy.count(), 1);

        raw.setValue("clean/exclusions", QStringLiteral("**/.git")); // a list of one, read back from disk
        s->setExclusions({QStringLiteral("**/.git")});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(s->exclusions(), QStringList{QStringLiteral("**/.git")});
        raw.setValue("clean/exclusions", QVariant()); // what an empty list reads back as
        s->setExclusions({});
        QCOMPARE(spy.count(), 1);
        // An emptied list stays empty. Only an absent key brings back the default exclusion, so a
        // user who removed every exclusion doesn't get it again.
        QCOMPARE(s->exclusions(), QStringList{});
        s->setExclusions({QStringLiteral("*.iso")});
        QCOMPARE(spy.count(), 2);
    }

    void badThresholdReadsAsDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << QVariant(0) << 500;
        QTest::newRow("negative") << QVariant(-20) << 500;
        QTest::newRow("text") << QVariant(QStringLiteral("lots")) << 500;
        QTest::newRow("empty") << QVariant(QString()) << 500;
        // The smallest threshold accepted; zero and everything below it fall back to 500.
        QTest::newRow("one") << QVariant(1) << 1;
        QTest::newRow("number as text") << QVariant(QStringLiteral("120")) << 120;
    }
    void badThresholdReadsAsDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        QSettings().setValue("large/thresholdMB", stored);
        QCOMPARE(s->largeFileMB(), expected);
    }

    // Every getter returns a value its setting allows: what the store holds when it is one, else the default. The
    // store hands numbers back as text after a restart, so both forms are tried.
    void gettersReturnOnlyAllowedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("expected");
        // Builds the row name from key and case, such as "auto/schedule, monthly", so a failure
        // names the setting. Numbers, texts and lists convert to QVariant at the call and keep
        // their type, which matters because some rows differ only in that.
        const auto row = [](const char *key, const char *what, const QVariant &stored, const QVariant &expected) {
            QTest::addRow("%s, %s", key, what) << QString::fromLatin1(key) << stored << expected;
        };
        row("auto/schedule", "monthly", 2, 2);
        row("auto/schedule", "off as text", QStringLiteral("0"), 0);
        row("auto/schedule", "past the last", 7, 1);
        row("auto/schedule", "negative", -1, 1);
        row("auto/schedule", "text", QStringLiteral("daily"), 1);
        row("auto/schedule", "a fraction", QStringLiteral("1.5"), 1);
        // 4294967298 is 2^32 + 2. Cut to 32 bits it would become 2, a valid Monthly, so the range
        // must be checked before narrowing; the expected result is the default, 1.
        row("auto/schedule", "wraps to 2 in 32 bits", QStringLiteral("4294967298"), 1);
        row("ui/closeAction", "quit", 2, 2);
        row("ui/closeAction", "past the last", 9, 0);
        // As an int, true would be 1, which lies between Ask at 0 and Quit at 2. The stored type
        // therefore counts too, and a bool is refused.
        row("ui/closeAction", "a bool", true, 0);
        row("ui/theme", "dark", QStringLiteral("2"), 2);
        row("ui/theme", "past the last", 5, 0);
        row("ui/theme", "a list", QStringList{QStringLiteral("1")}, 0);
        row("large/thresholdMB", "as chosen", 250, 250);
        row("large/thresholdMB", "beyond 64 bits", QStringLiteral("99999999999999999999"), 500);
        row("large/thresholdMB", "beyond 32 bits", QStringLiteral("99999999999"), 500);
        row("large/thresholdMB", "beyond 32 bits, a number", qlonglong(99999999999LL), 500);
        // 2^32 + 1 narrows to 1, which is an allowed threshold, so only a check on the wide value
        // gives 500.
        row("large/thresholdMB", "wraps to 1 in 32 bits", QStringLiteral("4294967297"), 500);
        // The largest unsigned 64-bit value, which turns into -1 when taken as signed. It has to
        // end at the default either way.
        row("large/thresholdMB", "unsigned beyond 64 bits", qulonglong(18446744073709551615ULL), 500);
        // The upper limit itself is accepted and the next number is not; the fallback is the
        // default, not the limit.
        row("large/thresholdMB", "the largest", AppSettings::kMaxLargeFileMB, AppSettings::kMaxLargeFileMB);
        row("large/thresholdMB", "past the largest", AppSettings::kMaxLargeFileMB + 1, 500);
        row("large/oldMonths", "as chosen", QStringLiteral("24"), 24);
        row("large/oldMonths", "negative", -3, 6);
        row("large/oldMonths", "zero", 0, 6);
        row("large/oldMonths", "text", QStringLiteral("abc"), 6);
        row("large/oldMonths", "past the largest", AppSettings::kMaxOldMonths + 1, 6);
        row("clean/moveToTrash", "off as text", QStringLiteral("false"), false);
        row("clean/moveToTrash", "off as a number", 0, false);
        row("clean/moveToTrash", "text", QStringLiteral("nope"), true);
        row("clean/moveToTrash", "a number", 7, true);
        row("auto/lowSpaceAlerts", "off", false, false);
        row("auto/lowSpaceAlerts", "text", QStringLiteral("abc"), true);
        // The words true and false are recognised whatever their case.
        row("ui/showInTray", "off in capitals", QStringLiteral("FALSE"), false);
        row("ui/showInTray", "a list", QStringList{QStringLiteral("false")}, true);
        row("auto/startAtLogin", "on as text", QStringLiteral("true"), true);
        // QVariant::toBool() makes true of any text other than empty, "0" or "false". With a
        // default of false, this row and the next show that such loose conversion is not used:
        // neither "yes please" nor 2 switches the setting on.
        row("auto/startAtLogin", "text", QStringLiteral("yes please"), false);
        row("auto/startAtLogin", "a number", 2, false);
        row("ui/language", "a code", QStringLiteral("de"), QStringLiteral("de"));
        row("ui/language", "a list", QStringList{QStringLiteral("de"), QStringLiteral("fr")}, QString());
        row("ui/language", "a number", 3, QString());
        row("clean/exclusions", "a list", QStringList{QStringLiteral("a"), QStringLiteral("b")},
            QStringList{QStringLiteral("a"), QStringLiteral("b")});
        row("clean/exclusions", "a number", 5, QStringList{QStringLiteral("**/.git")});
        // A list is taken whole or not at all: one element that isn't text discards "a" as well
        // and gives the default.
        row("clean/exclusions", "a list holding a number", QVariantList{QStringLiteral("a"), 5},
            QStringList{QStringLiteral("**/.git")});
    }
    void gettersReturnOnlyAllowedValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        QSettings().setValue(key, stored);
        QCOMPARE(readThrough(key), expected);
    }

    // Reading a value the program can't use leaves it in the store as it was: a newer version may have written it.
    void readingNeverWrites()
    {
        QSettings raw;
        // Three kinds of foreign content: a number one past Monthly, a text where a number
        // belongs, and a key the getters don't ask for.
        raw.setValue("auto/schedule", 3);
        raw.setValue("ui/theme", QStringLiteral("auto"));
        raw.setValue("newer/feature", QStringLiteral("kept"));
        // Flushes the values to disk, as the comparison is made on the bytes of the file and not
        // on what QSettings holds in memory.
        raw.sync();
        const QByteArray before = testenv::readFile(raw.fileName());
        // Without this, two failed or empty reads would compare equal and the test would prove
        // nothing.
        QVERIFY(!before.isEmpty());
        QSignalSpy spy(s, &AppSettings::changed);
        // Each name here needs an entry in readThrough(), which can't be called with any other
        // key.
        for (const char *key : {"clean/moveToTrash", "auto/schedule", "auto/lowSpaceAlerts", "ui/closeAction",
                                "ui/showInTray", "auto/startAtLogin", "large/thresholdMB", "large/oldMonths",
                                "ui/theme", "ui/language", "clean/exclusions"})
            readThrough(QLatin1String(key));
        s->lastScan();
        s->freedHistory(6);
        s->scheduledScanDue();
        // A write made by one of the reads could still be waiting in memory; syncing again brings
        // it into the file before the bytes are compared.
        raw.sync();
        QCOMPARE(testenv::readFile(raw.fileName()), before);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(QSettings().value("auto/schedule").toInt(), 3);
    }

    // A schedule the program doesn't know is the default one, for the scan that becomes due as for the page.
    void unknownScheduleIsWeekly()
    {
        const QDateTime now(QDate(2025, 1, 3), QTime(9, 30));
        s->setLastScan(now.addDays(-8));
        QSettings().setValue("auto/schedule", 7);
        // Eight days are enough for Weekly but not for Monthly, and Off is never due, so a true
        // result here leaves only the weekly rule. Six days, checked next, fall short of its
        // seven.
        QVERIFY(s->scheduledScanDue(now));
        s->setLastScan(now.addDays(-6));
        QVERIFY(!s->scheduledScanDue(now));
    }

    // Freed totals that are no byte count read as nothing; a total never wraps to a negative one.
    void freedHistoryTakesOnlyByteCounts()
    {
        // Totals are kept in a map keyed by year and month, such as "2025-03". The keys are built
        // from today's date because addFreed() books into the current month.
        const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        const QString last = QDate::currentDate().addMonths(-1).toString(QStringLiteral("yyyy-MM"));
        QVariantMap map;
        map.insert(last, QStringLiteral("lots"));
        map.insert(month, qlonglong(std::numeric_limits<qint64>::max() - 10));
        QSettings().setValue("history/freed", map);
        // The history runs from the oldest month to the newest: last month's text counts as 0 and
        // the current total, though close to the limit, comes back exact.
        QCOMPARE(s->freedHistory(2), (QList<qint64>{0, std::numeric_limits<qint64>::max() - 10}));
        // Only 10 is left below the 64-bit maximum, so adding 100 stops at the maximum instead of
        // wrapping.
        s->addFreed(100);
        QCOMPARE(s->freedHistory(1), QList<qint64>{std::numeric_limits<qint64>::max()});
        map.insert(month, qlonglong(-5));
        QSettings().setValue("history/freed", map);
        QCOMPARE(s->freedHistory(1), QList<qint64>{0});
        // The stored -5 counts as nothing for adding too: the new total is 7, not 2.
        s->addFreed(7);
        QCOMPARE(s->freedHistory(1), QList<qint64>{7});
    }

    void addFreedAddsUpInTheCurrentMonth()
    {
        QSignalSpy spy(s, &AppSettings::changed);
        // Zero and negative amounts are ignored entirely: no signal, and no key created in the
        // store.
        s->addFreed(0);
        s->addFreed(-10);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!QSettings().contains("history/freed"));

        s->addFreed(3000000000LL); // beyond 32 bits
        s->addFreed(500);
        QCOMPARE(spy.count(), 2);
        const QVariantMap map = QSettings().value("history/freed").toMap();
        // Both amounts land in one entry, so the map holds a single month with their sum.
        QCOMPARE(map.size(), 1);
        QCOMPARE(map.value(QDate::currentDate().toString(QStringLiteral("yyyy-MM"))).toLongLong(), 3000000500LL);
        QCOMPARE(s->freedHistory(1), QList<qint64>{3000000500LL});
    }

    void freedHistoryCrossesTheYear()
    {
        QVariantMap map;
        map.insert(QStringLiteral("2024-09"), qlonglong(99)); // seven months back: outside six
        map.insert(QStringLiteral("2024-10"), qlonglong(10));
        map.insert(QStringLiteral("2024-12"), qlonglong(12));
        map.insert(QStringLiteral("2025-01"), qlonglong(1));
        map.insert(QStringLiteral("2025-03"), qlonglong(5000000000LL));
        map.insert(QStringLiteral("2025-04"), qlonglong(77)); // after "today"
        QSettings().setValue("history/freed", map);

        // The last day of a long month is a deliberate edge, since most of the months before it
        // have no 31st or are missing from the map. Six months ending in March 2025 are October to
        // March: 10, nothing for November, 12, 1, nothing for February, then 5000000000.
        const QDate march(2025, 3, 31);
        QCOMPARE(s->freedHistory(6, march), (QList<qint64>{10, 0, 12, 1, 0, 5000000000LL}));
        // From the first of January one step back is December of the year before, giving 12 and
        // then 1.
        QCOMPARE(s->freedHistory(2, QDate(2025, 1, 1)), (QList<qint64>{12, 1}));
        // Asking for no months, or a negative number of them, gives an empty list.
        QCOMPARE(s->freedHistory(0, march), QList<qint64>{});
        QCOMPARE(s->freedHistory(-3, march), QList<qint64>{});
    }

    void scheduledScanDue_data()
    {
        QTest::addColumn<int>("schedule");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("due");
        QTest::newRow("weekly, 6 days") << 1 << 6 << false;
        QTest::newRow("weekly, 7 days") << 1 << 7 << true;
        QTest::newRow("monthly, 29 days") << 2 << 29 << false;
        QTest::newRow("monthly, 30 days") << 2 << 30 << true;
        QTest::newRow("off, a year") << 0 << 365 << false;
        // Off wins over everything, even a last scan dated ahead, which makes the other schedules
        // due.
        QTest::newRow("off, future") << 0 << -3 << false;
        QTest::newRow("weekly, scanned today") << 1 << 0 << false;
        // A negative daysAgo puts the last scan ahead of now. Plain counting would give -3 days,
        // less than the 7 needed, and hold scans back until the clock had passed that date by a
        // week; being due at once avoids this.
        QTest::newRow("weekly, last scan in the future") << 1 << -3 << true;
        QTest::newRow("monthly, last scan in the future") << 2 << -40 << true;
    }
    void scheduledScanDue()
    {
        QFETCH(int, schedule);
        QFETCH(int, daysAgo);
        QFETCH(bool, due);
        // A fixed moment early in January, so most rows reach back into the previous year and none
        // depends on the real clock.
        const QDateTime now(QDate(2025, 1, 3), QTime(9, 30));
        s->setSchedule(AppSettings::Schedule(schedule));
        s->setLastScan(now.addDays(-daysAgo));
        QCOMPARE(s->scheduledScanDue(now), due);
    }

    void neverScannedIsNeverDue()
    {
        s->setSchedule(AppSettings::Schedule::Weekly);
        // Without a recorded scan there is no date to count from, so even an active schedule is
        // not due. Once a scan eight days old is recorded, the same call, using the current time,
        // returns true.
        QVERIFY(!s->scheduledScanDue());
        s->setLastScan(QDateTime::currentDateTime().addDays(-8));
        QVERIFY(s->scheduledScanDue());
    }
};

// The test class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included below, after the class is complete.
DV_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
