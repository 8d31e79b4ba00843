/*
 * Works a real SettingsPage by mouse and keyboard and compares what a control shows, what the
 * settings store holds and what the program then does. One AppState serves nearly all tests, while
 * the page is rebuilt on it, often twice in a test to prove that a value was stored. The store and
 * the login entry are wiped before each test, which is why initTestCase first checks that both lie
 * in the test folder. Restarting and choosing a folder go through replaceable functions of the
 * page, filled in here with recorders.
 */
#include "app/pages/settingspage.h"

#include "core/appstate.h"
#include "core/cleaner.h"
#include "core/platform.h"
#include "core/settings.h"
#include "support/testenv.h"
#include "ui/i18n.h"
#include "ui/select.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Chooses item `index` of the select as a user does: a click opens the popup, the arrow keys move to the item and
// Return takes it. False when the popup did not open or close.
bool choose(ui::Select *select, int index)
{
    QTest::mouseClick(select, Qt::LeftButton);
    // The QPointer turns null when the popup is destroyed, which is what the wait at the end looks
    // for; a popup that is merely hidden would not satisfy it.
    QPointer<QWidget> popup = select->popup();
    if (!popup)
        return false;
    // The keys move relative to the current item: from index 2 to 0 gives -2, two presses of Up.
    // With 0 steps Return just takes the current item again.
    const int steps = index - select->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(popup, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Return);
    return QTest::qWaitFor([&] { return !popup; });
}

// Gives the position in the language select, one more than in i18n::languages() because the system
// default comes first. A code that isn't listed gives -1, which is no valid item.
int languageIndex(const QString &code)
{
    const auto &languages = i18n::languages();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (languages[i].first == code)
            return int(i) + 1; // after "System default"
    }
    return -1;
}

// Receives the URLs the page hands to the desktop, in place of the file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Has to be a slot: QDesktopServices finds the handler by its name, "open", through the
    // meta-object system.
    void open(const QUrl &url) { urls.append(url); }
};

// What the restart seam saw, in order.
struct RestartLog
{
    // The order of the calls is what the restart tests check. The other fields are filled by the
    // start step and stay empty when it isn't reached.
    QStringList steps;
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

// Replaces the restart steps with recorders, so a click on Restart neither starts a process nor
// ends this one. startSucceeds is the answer of the start step and so decides whether the page
// goes on to leave or to reclaim. The functions keep the pointer, so the log must live as long as
// the page can restart.
void recordRestart(ui::SettingsPage *page, RestartLog *log, bool startSucceeds)
{
    page->restartSteps.releaseInstance = [log] { log->steps.append(QStringLiteral("release")); };
    page->restartSteps.reclaimInstance = [log] { log->steps.append(QStringLiteral("reclaim")); };
    page->restartSteps.start = [log, startSucceeds](const QString &program, const QStringList &arguments,
                                                    const QProcessEnvironment &environment) {
        log->steps.append(QStringLiteral("start"));
        log->program = program;
        log->arguments = arguments;
        log->environment = environment;
        return startSucceeds;
    };
    page->restartSteps.leave = [log] { log->steps.append(QStringLiteral("leave")); };
}

// The language a process started now would read from the store on disk (a copy, so this process's own cache of the
// store can't answer instead).
QString languageOnDisk()
{
    // The folder has to be a new one because QFile::copy doesn't overwrite an existing file.
    const QString copy = testenv::freshFolder(QStringLiteral("store")) + QStringLiteral("/copy.conf");
    // The copy fails when the store was never written out, and the marker returned then matches no
    // language code.
    if (!QFile::copy(QSettings().fileName(), copy))
        return QStringLiteral("(no store on disk)");
    return QSettings(copy, QSettings::IniFormat).value(QStringLiteral("ui/language")).toString();
}

} // namespace

class TestSettingsPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppState> m_state;
    // Declared after m_state so that it is destroyed first; the page is given a bare pointer to
    // the state.
    std::unique_ptr<ui::SettingsPage> m_page;
    // The language code this process runs in, fixed in initTestCase. Choosing it again must not
    // offer a restart.
    QString m_running;
    // A language sure to differ from m_running, for the tests that need a real change.
    QString m_other;

    // Replaces the current page with a new one on the shared state and waits until it is on
    // screen. Null means the window was never exposed, so callers wrap the call in QVERIFY.
    // Pointers to controls of the previous page are invalid afterwards.
    ui::SettingsPage *newPage()
    {
        // Without this the new page would be built while the old one still exists, since the
        // assignment destroys the old one last.
        m_page.reset();
        m_page = std::make_unique<ui::SettingsPage>(m_state.get());
        m_page->resize(900, 1400);
        m_page->show();
        if (!QTest::qWaitForWindowExposed(m_page.get()))
            return nullptr;
        return m_page.get();
    }

    // Two calls are needed: the plain one doesn't carry out deleteLater requests made outside a
    // running event loop, so those are asked for by type.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Controls bound to a setting have its key as their object name, for example "ui/theme"; other
    // buttons have plain names. Null when the name is missing or belongs to another type.
    template<typename T>
    T *control(const QString &name) const
    {
        return m_page->findChild<T *>(name);
    }

    // The entries the exclusion list shows once the event loop has run: the cards of a rebuild are shown, and the
    // ones they replace deleted, from there.
    QStringList exclusionTexts() const
    {
        settle();
        QStringList texts;
        // Every visible ElidedLabel is taken for an exclusion entry, so a label of this type shown
        // elsewhere on the page would upset the tests that use this.
        for (ui::ElidedLabel *l : m_page->findChildren<ui::ElidedLabel *>()) {
            if (l->isVisibleTo(m_page.get()))
                texts.append(l->text());
        }
        return texts;
    }

    // The texts of the warnings the page shows.
    QStringList visibleWarnings() const
    {
        QStringList texts;
        for (QLabel *l : m_page->findChildren<QLabel *>()) {
            // Warnings are told from other labels by their "role" property. isVisibleTo leaves out
            // those that exist but are hidden.
            if (l->property("role").toString() == QLatin1String("warn") && l->isVisibleTo(m_page.get()))
                texts.append(l->text());
        }
        return texts;
    }

    // Finds the button through the label beside it in the same card. The entry must be written as
    // the card shows it; of several equal entries the first card found answers.
    ui::Button *removeButtonFor(const QString &entry) const
    {
        settle();
        for (ui::Button *b : m_page->findChildren<ui::Button *>(QStringLiteral("removeExclusion"))) {
            auto *text = b->parentWidget()->findChild<ui::ElidedLabel *>();
            if (b->isVisibleTo(m_page.get()) && text && text->text() == entry)
                return b;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // init() clears this store and deletes the login entry, so both must lie below the test
        // root; a failure here ends the run before init() is reached. The added slash keeps out a
        // sibling folder whose name merely begins the same way.
        QVERIFY(QSettings().fileName().startsWith(testenv::root() + QLatin1Char('/')));
        QVERIFY(platform::loginItemPath().startsWith(testenv::root() + QLatin1Char('/')));
        // Removed before the language is first asked for, as an override would otherwise decide
        // it.
        qunsetenv("DUSTVANE_LANG");
        // The language of this process is decided now, from the system (the store is empty).
        m_running = i18n::effectiveLanguage();
        QCOMPARE(m_running, i18n::systemLanguage());
        // German, unless the process already runs in German; then French.
        m_other = m_running == QLatin1String("de") ? QStringLiteral("fr") : QStringLiteral("de");
        Theme::get()->install(qApp);
        m_state = std::make_unique<AppState>();
    }

    void init()
    {
        // The old page goes before the store is emptied, so it can't react to the values vanishing
        // under it.
        m_page.reset();
        QSettings().clear();
        QFile::remove(platform::loginItemPath());
    }

    void cleanupTestCase()
    {
        // The page first, then the state it points to.
        m_page.reset();
        m_state.reset();
    }

    // Every control starts from the store's default, writes its key when the user changes it, and shows the new
    // value on a page built afterwards.
    void eachControlWritesItsKey_data()
    {
        QTest::addColumn<QString>("look");   // "mac", "win" or empty for both
        QTest::addColumn<QVariant>("shown"); // with an empty store: a switch's state or a select's index
        QTest::addColumn<QVariant>("chosen"); // the switch's new state or the select's new index
        QTest::addColumn<QVariant>("stored");

        // The name of each row is both the settings key and the object name of the control.
        QTest::newRow("clean/moveToTrash") << QString() << QVariant(true) << QVariant(false) << QVariant(false);
        // Indices 0 to 3 stand for 100, 250, 500 and 1000 MB: the page starts at 500, and taking
        // index 0 stores 100. The store holds the amount, not the index.
        QTest::newRow("large/thresholdMB") << QString() << QVariant(2) << QVariant(0) << QVariant(100);
        QTest::newRow("large/oldMonths") << QString() << QVariant(1) << QVariant(3) << QVariant(24);
        QTest::newRow("auto/schedule") << QString() << QVariant(1) << QVariant(2) << QVariant(2);
        QTest::newRow("auto/lowSpaceAlerts") << QString() << QVariant(true) << QVariant(false) << QVariant(false);
        QTest::newRow("auto/startAtLogin") << QString() << QVariant(false) << QVariant(true) << QVariant(true);
        QTest::newRow("ui/showInTray") << QStringLiteral("mac") << QVariant(true) << QVariant(false)
                                       << QVariant(false);
        QTest::newRow("ui/closeAction") << QStringLiteral("win") << QVariant(0) << QVariant(1) << QVariant(1);
        QTest::newRow("ui/theme") << QString() << QVariant(0) << QVariant(2) << QVariant(2);
        // The language is stored as its code, so the index is looked up rather than written down;
        // it shifts when languages are added.
        QTest::newRow("ui/language") << QString() << QVariant(0) << QVariant(languageIndex(QStringLiteral("ja")))
                                     << QVariant(QStringLiteral("ja"));
    }

    void eachControlWritesItsKey()
    {
        QFETCH(QString, look);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, chosen);
        QFETCH(QVariant, stored);
        // The tray switch belongs to the mac look and the close action to the win look, so a row
        // for the other look is skipped, not failed.
        if (!look.isEmpty() && (look == QLatin1String("mac")) != Theme::get()->macLook)
            QSKIP("a control of the other look");
        const QString key = QString::fromLatin1(QTest::currentDataTag());
        // The theme row turns the shared theme dark. The guard undoes this on every way out, a
        // failed check included, since QVERIFY returns from the function at once.
        const auto lightAgain =
            qScopeGuard([] { AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::System); });

        QVERIFY(newPage());
        QSignalSpy changed(AppSettings::instance(), &AppSettings::changed);
        // The type of the expected value tells which control to look for: a bool means a switch, a
        // number a select.
        if (shown.typeId() == QMetaType::Bool) {
            auto *toggle = control<ui::Switch>(key);
            QVERIFY(toggle);
            QCOMPARE(toggle->isChecked(), shown.toBool());
            QTest::mouseClick(toggle, Qt::LeftButton);
            QCOMPARE(toggle->isChecked(), chosen.toBool());
        } else {
            auto *select = control<ui::Select>(key);
            QVERIFY(select);
            QCOMPARE(select->currentIndex(), shown.toInt());
            QVERIFY(choose(select, chosen.toInt()));
        }
        QVERIFY(changed.count() >= 1);
        QCOMPARE(QSettings().value(key), stored);

        // A second page has only the store to go by, so it proves that the choice was kept and not
        // just displayed.
        QVERIFY(newPage());
        if (shown.typeId() == QMetaType::Bool)
            QCOMPARE(control<ui::Switch>(key)->isChecked(), chosen.toBool());
        else
            QCOMPARE(control<ui::Select>(key)->currentIndex(), chosen.toInt());
    }

    // A stored value shows as what the program makes of it: a value the program can't use as the default it uses
    // instead, a usable one that is none of the choices as an item of its own, in its place among them. Building
    // the page writes nothing back.
    void storedValuesShowAsUsed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("index");
        // Looks texts up in the page's own translation context, so the expected values hold in
        // whatever language the test runs.
        const auto tr = [](const char *text) { return QCoreApplication::translate("SettingsPage", text); };
        // 4294967297 is 2^32 + 1, which cut to 32 bits would be 1. It must count as unusable and
        // show the default, unlike the plain 1 two rows below.
        QTest::newRow("size wrapping to 1 MB") << "large/thresholdMB" << QVariant(QStringLiteral("4294967297"))
                                               << tr("500 MB") << 2;
        // 120 falls between the choices 100 and 250, so it becomes an item of its own at index 1.
        QTest::newRow("size of no choice") << "large/thresholdMB" << QVariant(120)
                                           << QLocale().toString(120) + QStringLiteral(" MB") << 1;
        // 1 is a usable size smaller than 100, so its item goes in front of all the choices.
        QTest::newRow("size below the choices") << "large/thresholdMB" << QVariant(1)
                                                << QLocale().toString(1) + QStringLiteral(" MB") << 0;
        QTest::newRow("months as text") << "large/oldMonths" << QVariant(QStringLiteral("abc")) << tr("6 months") << 1;
        // 7 comes right after the choice of 6 months at index 1, hence index 2.
        QTest::newRow("months of no choice") << "large/oldMonths" << QVariant(7)
                                             << QCoreApplication::translate("SettingsPage", "%n month(s)", nullptr, 7)
                                             << 2;
        // 24 months is the last regular choice, at index 3, so 36 is added behind it at index 4.
        QTest::newRow("months past the choices") << "large/oldMonths" << QVariant(36)
                                                 << QCoreApplication::translate("SettingsPage", "%n month(s)",
                                                                                nullptr, 36)
                                                 << 4;
        QTest::newRow("schedule of a newer version") << "auto/schedule" << QVariant(7) << tr("Weekly") << 1;
        QTest::newRow("theme of a newer version") << "ui/theme" << QVariant(5) << tr("System") << 0;
    }
    void storedValuesShowAsUsed()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(int, index);
        // Written directly to the store before the page exists, so the page first meets the value
        // while it is being built.
        QSettings().setValue(key, stored);
        QSignalSpy changed(AppSettings::instance(), &AppSettings::changed);
        QVERIFY(newPage());
        auto *select = control<ui::Select>(key);
        QVERIFY(select);
        // The select may put a no-break space between number and unit; it is evened out so that
        // the expected texts can use a plain one.
        QCOMPARE(select->currentText().replace(QChar::Nbsp, QLatin1Char(' ')), shown);
        QCOMPARE(select->currentIndex(), index);
        // No change signal, and below the same raw value in the store: showing a default must not
        // replace what was stored.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(QSettings().value(key), stored);
    }

    void choicesTakeEffect()
    {
        QVERIFY(newPage());
        QVERIFY(!Theme::get()->dark);
        // Index 2 is the dark theme and index 1 the light one. The light choice comes last, so the
        // shared theme isn't left dark.
        QVERIFY(choose(control<ui::Select>(QStringLiteral("ui/theme")), 2));
        QVERIFY(Theme::get()->dark);
        QVERIFY(choose(control<ui::Select>(QStringLiteral("ui/theme")), 1));
        QVERIFY(!Theme::get()->dark);

        // Turning "Open at login" on registers the program itself to start in the background; off removes it.
        auto *login = control<ui::Switch>(QStringLiteral("auto/startAtLogin"));
        QTest::mouseClick(login, Qt::LeftButton);
        QFile entry(platform::loginItemPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        // The path must be in quotes, and the line break right after the option makes sure that
        // nothing follows it on the line.
        QVERIFY2(text.contains("Exec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) +
                               "\" --background\n"),
                 text.constData());
        QTest::mouseClick(login, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(platform::loginItemPath()));
        QCOMPARE(AppSettings::instance()->startAtLogin(), false);
    }

    void openAtLoginFailureIsShownAndTheSwitchGoesBack_data()
    {
        QTest::addColumn<bool>("wasOn");
        QTest::newRow("turning on") << false;
        QTest::newRow("turning off") << true;
    }

    void openAtLoginFailureIsShownAndTheSwitchGoesBack()
    {
        QFETCH(bool, wasOn);
        const QString entry = platform::loginItemPath();
        const QString folder = QFileInfo(entry).absolutePath();
        // The obstacle is a file in one row and a folder in the other. Of the two calls the first
        // clears a file and the second a folder, so together they cover both.
        const auto restore = qScopeGuard([&] {
            QFile::remove(folder);
            QDir(folder).removeRecursively();
        });
        // Has to come before the obstacle is put in place, as it needs to succeed: it gives the
        // page its starting state.
        AppSettings::instance()->setStartAtLogin(wasOn);
        // Turning on can't write into an autostart "folder" that is a file; turning off can't remove an entry that
        // is a folder with contents. Either holds for root as well.
        QDir(folder).removeRecursively();
        // When the setting was on, the entry's path becomes a folder with a file inside; when it
        // was off, the autostart folder's path becomes a plain file.
        QVERIFY(wasOn ? testenv::writeFile(entry + QStringLiteral("/inside"), "x")
                      : testenv::writeFile(folder, "not a folder"));

        QVERIFY(newPage());
        auto *login = control<ui::Switch>(QStringLiteral("auto/startAtLogin"));
        QVERIFY(visibleWarnings().isEmpty());
        QTest::mouseClick(login, Qt::LeftButton);
        // The click flipped the switch, the change failed, and both the switch and the setting
        // must be back at the old value.
        QCOMPARE(login->isChecked(), wasOn);
        QCOMPARE(AppSettings::instance()->startAtLogin(), wasOn);
        QCOMPARE(visibleWarnings().size(), 1);
        QVERIFY(visibleWarnings().first().contains(QLatin1String("login")));

        // Once the way is clear, the same click works and the warning goes.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        QTest::mouseClick(login, Qt::LeftButton);
        QCOMPARE(login->isChecked(), !wasOn);
        QCOMPARE(AppSettings::instance()->startAtLogin(), !wasOn);
        // The login entry now agrees with the setting: present after turning on, gone after
        // turning off.
        QCOMPARE(QFileInfo::exists(entry), !wasOn);
        QVERIFY(visibleWarnings().isEmpty());
    }

    void languageSelectOffersARestart()
    {
        // Stored before the page is built, so the page starts with a code it has no item for.
        AppSettings::instance()->setLanguage(QStringLiteral("xx"));
        QVERIFY(newPage());
        auto *select = control<ui::Select>(QStringLiteral("ui/language"));
        auto *restart = control<ui::Button>(QStringLiteral("restart"));
        // A stored code outside the list shows the system default; nothing is offered yet.
        QCOMPARE(select->currentIndex(), 0);
        QCOMPARE(select->count(), int(i18n::languages().size()) + 1);
        QCOMPARE(select->itemText(0),
                 QStringLiteral("System default (%1)").arg(i18n::nativeName(i18n::systemLanguage())));
        QVERIFY(restart->isHidden());

        // The steps build on each other, each starting from the choice before it. What counts is
        // the language that would result, not whether the stored value changed: naming the running
        // language outright offers no restart, and neither does the system default.
        const QList<std::pair<int, bool>> steps = {
            {languageIndex(m_other), true},    // another language
            {languageIndex(m_running), false}, // the running one again
            {languageIndex(m_other), true},
            {0, false},                        // the system default, which is what runs
        };
        for (const auto &[index, offered] : steps) {
            QVERIFY(choose(select, index));
            QCOMPARE(AppSettings::instance()->language(), select->itemData(index).toString());
            QCOMPARE(restart->isVisible(), offered);
        }
    }

    void restartStartsTheProgramInTheChosenLanguage()
    {
        QVERIFY(newPage());
        RestartLog log;
        recordRestart(m_page.get(), &log, true);
        QVERIFY(choose(control<ui::Select>(QStringLiteral("ui/language")), languageIndex(m_other)));
        // An override in this process's environment must not win over the user's choice in the new one.
        qputenv("DUSTVANE_LANG", "ko");
        const auto unset = qScopeGuard([] { qunsetenv("DUSTVANE_LANG"); });
        QTest::mouseClick(control<ui::Button>(QStringLiteral("restart")), Qt::LeftButton);

        // The instance is given up before the new process starts, and this one leaves only once
        // the start has succeeded.
        QCOMPARE(log.steps, (QStringList{QStringLiteral("release"), QStringLiteral("start"), QStringLiteral("leave")}));
        QCOMPARE(log.program, QCoreApplication::applicationFilePath());
        // The first argument is the program's own path, which is passed separately.
        QCOMPARE(log.arguments, QCoreApplication::arguments().mid(1));
        QVERIFY(!log.environment.contains(QStringLiteral("DUSTVANE_LANG")));
        // Only the override is taken out; HOME stands as a sample of the variables that must be
        // passed on.
        QCOMPARE(log.environment.value(QStringLiteral("HOME")), testenv::home());
        // Read from disk because a new process sees only what has been written there: the choice
        // must be saved before the start step.
        const QString stored = languageOnDisk();
        QCOMPARE(stored, m_other);
        // Makes the same decision the new process would, from the override (now absent), the
        // stored code and the system's languages.
        QCOMPARE(i18n::chooseLanguage(log.environment.value(QStringLiteral("DUSTVANE_LANG")), stored,
                                      QLocale::system().uiLanguages()),
                 m_other);
    }

    void restartArgumentsLeaveOutTheStartNotes()
    {
        // The program path goes, and so does each start note wherever it stands, here
        // "--background" twice. "-x" isn't one of them and stays.
        const QStringList started = {QStringLiteral("/usr/bin/dustvane"), QStringLiteral("--background"),
                                     QStringLiteral("-x"), QStringLiteral("--updated"), QStringLiteral("--background")};
        QCOMPARE(ui::SettingsPage::restartArguments(started), QStringList{QStringLiteral("-x")});
        QCOMPARE(ui::SettingsPage::restartArguments({QStringLiteral("/usr/bin/dustvane")}), QStringList());
    }

    void failedRestartKeepsTheProgramRunning()
    {
        QVERIFY(newPage());
        RestartLog log;
        recordRestart(m_page.get(), &log, false);
        QVERIFY(choose(control<ui::Select>(QStringLiteral("ui/language")), languageIndex(m_other)));
        QTest::mouseClick(control<ui::Button>(QStringLiteral("restart")), Qt::LeftButton);
        // When the start fails the instance is taken back and the leave step isn't reached.
        QCOMPARE(log.steps,
                 (QStringList{QStringLiteral("release"), QStringLiteral("start"), QStringLiteral("reclaim")}));
        // The choice stays stored, so it still applies the next time the program starts.
        QCOMPARE(AppSettings::instance()->language(), m_other);
        QCOMPARE(visibleWarnings().size(), 1);
        QVERIFY(visibleWarnings().first().contains(QLatin1String("restart")));
    }

    void restartWaitsForACleanupOrASystemDataAction()
    {
        QVERIFY(newPage());
        RestartLog log;
        recordRestart(m_page.get(), &log, true);
        QVERIFY(choose(control<ui::Select>(QStringLiteral("ui/language")), languageIndex(m_other)));
        auto *restart = control<ui::Button>(QStringLiteral("restart"));
        QVERIFY(restart->isVisible() && restart->isEnabled());

        m_state->setPhase(AppState::Cleaning);
        QVERIFY(!restart->isEnabled());
        // Calling restart() directly is refused as well, so the rule doesn't rest on the button
        // being disabled.
        QVERIFY(!m_page->restart());
        QTest::mouseClick(restart, Qt::LeftButton);
        m_state->setPhase(AppState::Done);
        QVERIFY(restart->isEnabled());

        // A plain field, so the signal has to be emitted by hand for the page to notice.
        m_state->systemDataBusy = true;
        emit m_state->systemDataChanged();
        QVERIFY(!restart->isEnabled());
        QVERIFY(!m_page->restart());
        m_state->systemDataBusy = false;
        emit m_state->systemDataChanged();
        QVERIFY(restart->isEnabled());
        // The state is shared with later tests and has to be idle again for them.
        m_state->setPhase(AppState::Idle);
        // Covers all the attempts above: not even the release step, the first one, was reached.
        QVERIFY(log.steps.isEmpty());
    }

    void exclusionsAreAddedOnceAndRemovedExactly()
    {
        QVERIFY(newPage());
        QStringList answers;
        int asked = 0;
        // Stands in for the folder dialog and hands out one prepared answer per request, so there
        // must be as many answers as clicks. A wrong parent gets an empty answer, which counts as
        // cancelling and fails the checks below.
        m_page->chooseFolder = [&](QWidget *parent) {
            ++asked;
            return parent == m_page.get() ? answers.takeFirst() : QString();
        };
        auto *add = control<ui::Button>(QStringLiteral("addFolder"));
        QCOMPARE(exclusionTexts(), QStringList{QStringLiteral("**/.git")});
        const QString projects = testenv::home() + QStringLiteral("/Projects");
        QSignalSpy changed(AppSettings::instance(), &AppSettings::changed);

        // An empty answer is a cancelled dialog. The other two name one folder with and without a
        // final slash; the slash is dropped on storing, so the third answer is recognised as a
        // duplicate.
        answers = {QString(), projects + QLatin1Char('/'), projects};
        QTest::mouseClick(add, Qt::LeftButton); // cancelled
        QCOMPARE(changed.count(), 0);
        QTest::mouseClick(add, Qt::LeftButton);
        const QStringList withProjects = {QStringLiteral("**/.git"), QDir::toNativeSeparators(projects)};
        QCOMPARE(AppSettings::instance()->exclusions(), withProjects);
        QCOMPARE(exclusionTexts(), withProjects);
        QTest::mouseClick(add, Qt::LeftButton); // the same folder again
        QCOMPARE(asked, 3);
        // Still 1 after three clicks: neither the cancelled request nor the duplicate wrote
        // anything.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(AppSettings::instance()->exclusions(), withProjects);
        QCOMPARE(exclusionTexts(), withProjects);

        // Removing takes out every equal entry and keeps the others as they were.
        AppSettings::instance()->setExclusions(
            {projects, QStringLiteral("**/.git"), QStringLiteral("~/Keep"), projects});
        // Renews the cards from the list just set, so that there is a card with a button to look
        // for.
        m_page->rebuildExclusions();
        ui::Button *remove = removeButtonFor(projects);
        QVERIFY(remove);
        QCOMPARE(remove->toolTip(), QStringLiteral("Remove"));
        QTest::mouseClick(remove, Qt::LeftButton);
        const QStringList kept = {QStringLiteral("**/.git"), QStringLiteral("~/Keep")};
        QCOMPARE(AppSettings::instance()->exclusions(), kept);
        QCOMPARE(exclusionTexts(), kept);
        QVERIFY(newPage());
        QCOMPARE(exclusionTexts(), kept);
    }

    void smartScanHonoursAnAddedFolder()
    {
        const QString skipped = QDir::tempPath() + QStringLiteral("/dv-excluded");
        const QString kept = QDir::tempPath() + QStringLiteral("/dv-kept.bin");
        // Both files have the same size and lie under the same temporary folder, so only the
        // exclusion can make the scan treat them differently.
        QVERIFY(testenv::writeFile(skipped + QStringLiteral("/junk.bin"), QByteArray(8000, 'j')));
        QVERIFY(testenv::writeFile(kept, QByteArray(8000, 'k')));
        QVERIFY(newPage());
        m_page->chooseFolder = [&](QWidget *) { return skipped; };
        QTest::mouseClick(control<ui::Button>(QStringLiteral("addFolder")), Qt::LeftButton);

        m_state->startScan();
        QTRY_VERIFY_WITH_TIMEOUT(m_state->phase == AppState::Results, 120000);
        const CategoryResult *temp = m_state->result(QStringLiteral("temp"));
        QVERIFY(temp);
        QStringList paths;
        for (const FoundItem &item : temp->items)
            paths.append(item.path);
        // Finding the kept file shows that the scan did look into this folder; without it, the
        // absence of the skipped one would prove nothing.
        QVERIFY2(paths.contains(kept), qPrintable(paths.join(QLatin1Char('\n'))));
        for (const QString &path : paths)
            QVERIFY2(!path.startsWith(skipped), qPrintable(path));
        m_state->setPhase(AppState::Idle);
    }

    void largeFileSizeFollowsTheSpaceMap()
    {
        // A state of its own, so the spy counts only the walks of this test and no earlier walk
        // has completed. newPage() can't be used, as it builds on the shared state.
        AppState state;
        QSignalSpy walks(state.largeFinder, &LargeFileFinder::finished);
        m_page = std::make_unique<ui::SettingsPage>(&state);
        auto *size = m_page->findChild<ui::Select *>(QStringLiteral("large/thresholdMB"));

        // Before any walk the size is only stored.
        QVERIFY(choose(size, 1));
        QCOMPARE(AppSettings::instance()->largeFileMB(), 250);
        QVERIFY(!state.largeFinder->isRunning());

        // A change while a walk runs takes effect when that walk has ended: a second walk follows.
        {
            // The inner scope sets how long the blocker lives: the walk asked for below is held
            // back while both sizes are chosen, and goes on when the scope ends.
            testenv::PoolBlocker blocker;
            QVERIFY(blocker.ok());
            state.startLargeScan();
            QVERIFY(choose(size, 0));
            QVERIFY(choose(size, 3));
            QCOMPARE(AppSettings::instance()->largeFileMB(), 1000);
        }
        // Two changes during one walk lead to a single follow-up, so the count is 2 and not 3.
        QTRY_COMPARE_WITH_TIMEOUT(walks.count(), 2, 60000);
        QTRY_VERIFY(!state.largeFinder->isRunning());
        // Leaves time for a surplus walk to show itself before the count is checked again.
        QTest::qWait(200);
        QCOMPARE(walks.count(), 2);

        // After a completed walk a change walks again at once.
        QVERIFY(state.largeScanned);
        QVERIFY(choose(size, 2));
        // A walk over a small folder may already be over by now, so a finished third walk counts
        // as well as a running one.
        QVERIFY(state.largeFinder->isRunning() || walks.count() == 3);
        QTRY_COMPARE_WITH_TIMEOUT(walks.count(), 3, 60000);
        // The page is a member and would outlive the local state it points to, so it goes first.
        m_page.reset();
    }

    void closeActionFollowsTheStore()
    {
        if (Theme::get()->macLook)
            QSKIP("the close action is chosen in the win look");
        QVERIFY(newPage());
        auto *select = control<ui::Select>(QStringLiteral("ui/closeAction"));
        QSignalSpy changed(AppSettings::instance(), &AppSettings::changed);
        // Chosen elsewhere (the close dialog): the select moves to it and writes nothing back.
        AppSettings::instance()->setCloseAction(AppSettings::CloseAction::Quit);
        QCOMPARE(select->currentIndex(), 2);
        // Exactly one signal, the one from the setter: moving the select to the new value must not
        // store it a second time.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(AppSettings::instance()->closeAction(), AppSettings::CloseAction::Quit);
        QVERIFY(!control<ui::Switch>(QStringLiteral("ui/showInTray")));
    }

    void buttonsThatCanDoNothingHereAreHidden()
    {
        QVERIFY(newPage());
        // The button exists in the page but is hidden explicitly; the one to look for depends on
        // the look.
        const QString hidden = Theme::get()->macLook ? QStringLiteral("fullDiskAccess")
                                                     : QStringLiteral("restartAsAdmin");
        auto *button = control<ui::Button>(hidden);
        QVERIFY(button);
        QVERIFY(button->isHidden());
        // The row still tells what the permission is for.
        const QString title = Theme::get()->macLook ? QStringLiteral("Full Disk Access")
                                                    : QStringLiteral("Administrator access");
        bool found = false;
        for (QLabel *l : m_page->findChildren<QLabel *>())
            found = found || (l->text() == title && l->isVisibleTo(m_page.get()));
        QVERIFY(found);
    }

    void aboutRowChecksForUpdatesAndOpensTheLogs()
    {
        QVERIFY(newPage());
        // The page itself only emits a signal for this button, so counting it is the whole check.
        QSignalSpy check(m_page.get(), &ui::SettingsPage::checkForUpdates);
        QTest::mouseClick(control<ui::Button>(QStringLiteral("checkForUpdates")), Qt::LeftButton);
        QCOMPARE(check.count(), 1);

        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // Declared after the catcher, so it runs before the catcher is destroyed and no handler is
        // left pointing to it.
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        // Removed first, so the last check shows that the click creates the folder before it is
        // opened.
        QDir(Cleaner::logDir()).removeRecursively();
        QTest::mouseClick(control<ui::Button>(QStringLiteral("openLogs")), Qt::LeftButton);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(Cleaner::logDir())});
        QVERIFY(QFileInfo(Cleaner::logDir()).isDir());
    }
};

// The generated code included below serves both classes with Q_OBJECT in this file, the test and
// UrlCatcher.
DV_TEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
