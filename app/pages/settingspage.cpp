/*
 * Builds the settings page as a scrolling column of captioned cards and connects each control to
 * AppSettings, the platform layer or the page's own methods. The helpers at the top make selects,
 * switches and rows, and they set a control's starting value before a signal is connected, so
 * opening the page stores nothing. Plain choices go straight to AppSettings. A few go through a
 * method first, because they can fail or have effects elsewhere: start at login, the large file
 * size, the language and the exclusions. The constructor adds the sections before it calls the
 * update methods, which use widgets the sections create.
 */
#include "app/pages/settingspage.h"

#include "app/pages/pagehelpers.h"

#include "core/appguard.h"
#include "core/appstate.h"
#include "core/cleaner.h"
#include "core/fmt.h"
#include "core/platform.h"
#include "core/safety.h"
#include "core/settings.h"
#include "ui/i18n.h"
#include "ui/accessible.h"
#include "ui/pagebits.h"
#include "ui/select.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QList>
#include <QProcess>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace ui {
namespace {

// The win look names the system it starts with; only Windows is "Windows".
QString openAtLoginTitle()
{
#if defined(Q_OS_WIN)
    if (!Theme::get()->macLook)
        return QCoreApplication::translate("SettingsPage", "Start with Windows");
#endif
    // Reached in builds for other systems than Windows, and on Windows too when the theme has the
    // mac look.
    return QCoreApplication::translate("SettingsPage", "Open at login");
}

// Only macOS has the Full Disk Access permission (its row is left out elsewhere) and only Windows can restart a
// program elevated: elsewhere that button would do nothing, so it is hidden and only the row's texts stay.
#ifdef Q_OS_MACOS
constexpr bool kHasFullDiskAccess = true;
#else
constexpr bool kHasFullDiskAccess = false;
#endif
#ifdef Q_OS_WIN
constexpr bool kCanRelaunchElevated = true;
#else
constexpr bool kCanRelaunchElevated = false;
#endif

// One entry of a choice list: its label (translated when shown) and the value stored.
struct Choice
{
    // Kept as the untranslated source text, because these lists are built at program start.
    // settingsSelect translates it when the page is made, and the context "SettingsPage" there has
    // to match the one in QT_TRANSLATE_NOOP or the translation is not found.
    const char *label;
    int value;
};

// The values are megabytes and stand in ascending order. settingsSelect relies on that order when
// it has to fit in a stored value that is not in the list.
const QList<Choice> kLargeFileSizes = {
    {QT_TRANSLATE_NOOP("SettingsPage", "100 MB"), 100},
    {QT_TRANSLATE_NOOP("SettingsPage", "250 MB"), 250},
    {QT_TRANSLATE_NOOP("SettingsPage", "500 MB"), 500},
    {QT_TRANSLATE_NOOP("SettingsPage", "1 GB"), 1000},
};

// Values in months, ascending for the same reason as the sizes above.
const QList<Choice> kOldAfter = {
    {QT_TRANSLATE_NOOP("SettingsPage", "3 months"), 3},
    {QT_TRANSLATE_NOOP("SettingsPage", "6 months"), 6},
    {QT_TRANSLATE_NOOP("SettingsPage", "12 months"), 12},
    {QT_TRANSLATE_NOOP("SettingsPage", "24 months"), 24},
};

// The enum values are stored as plain ints in the item data, and the handlers cast them back to
// the enum. An entry added here therefore needs a matching enumerator.
const QList<Choice> kSchedules = {
    {QT_TRANSLATE_NOOP("SettingsPage", "Off"), int(AppSettings::Schedule::Off)},
    {QT_TRANSLATE_NOOP("SettingsPage", "Weekly"), int(AppSettings::Schedule::Weekly)},
    {QT_TRANSLATE_NOOP("SettingsPage", "Monthly"), int(AppSettings::Schedule::Monthly)},
};

const QList<Choice> kCloseActions = {
    {QT_TRANSLATE_NOOP("SettingsPage", "Ask every time"), int(AppSettings::CloseAction::Ask)},
    {QT_TRANSLATE_NOOP("SettingsPage", "Keep running in the tray"), int(AppSettings::CloseAction::Tray)},
    {QT_TRANSLATE_NOOP("SettingsPage", "Quit Dustvane"), int(AppSettings::CloseAction::Quit)},
};

const QList<Choice> kThemes = {
    {QT_TRANSLATE_NOOP("SettingsPage", "System"), int(AppSettings::ThemeMode::System)},
    {QT_TRANSLATE_NOOP("SettingsPage", "Light"), int(AppSettings::ThemeMode::Light)},
    {QT_TRANSLATE_NOOP("SettingsPage", "Dark"), int(AppSettings::ThemeMode::Dark)},
};

bool macLook()
{
    return Theme::get()->macLook;
}

// A caption over a card that holds the rows, a hairline between each two.
void settingsSection(QVBoxLayout *target, const QString &title, const QList<QWidget *> &rows)
{
    // The rows are only placed here, so the caller connects their controls beforehand. The divider
    // goes in front of each row but the first: three rows get two hairlines, and a single row gets
    // none. The spacing at the end separates this section from the next one in the same column.
    QLabel *caption = eyebrow(title);
    caption->setContentsMargins(2, 0, 0, 10);
    target->addWidget(caption);
    auto *card = new Card;
    QVBoxLayout *box = vbox(0);
    card->setLayout(box);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            box->addWidget(new Divider);
        box->addWidget(rows[i]);
    }
    target->addWidget(card);
    target->addSpacing(26);
}

// A select of the choices whose item data are the values; the current item is the first holding `current`, else
// the first item. With `label`, a current value that is none of the choices (a store edited by hand) gets an item of
// its own, labelled `label(current)` and placed in value order, so that the page shows the value the program uses.
Select *settingsSelect(const char *name, const QList<Choice> &choices, int current,
                       const std::function<QString(int)> &label = {})
{
    auto *select = new Select;
    select->setObjectName(QLatin1String(name));
    select->setMinimumWidth(130);
    for (const Choice &choice : choices)
        select->addItem(QCoreApplication::translate("SettingsPage", choice.label), choice.value);
    // Example: a stored 300 among 100, 250, 500 and 1000. findData gives -1, the loop stops at
    // index 2 because 500 is not below 300, and the new item lands between 250 and 500. A value
    // above all the others ends the loop at count() and is appended.
    if (label && select->findData(current) < 0) {
        int at = 0;
        while (at < select->count() && select->itemData(at).toInt() < current)
            ++at;
        select->insertItem(at, label(current), current);
    }
    // Without `label`, an unknown value gives -1 here and the first item is shown instead. That
    // only affects the display: nothing is connected yet, so the stored value stays as it is until
    // the user picks an item.
    select->setCurrentIndex(std::max(0, select->findData(current)));
    return select;
}

// Used as the `label` of the size select for values outside the list. The cast comes first so that
// the product is computed in 64 bits: 3000 MB with a unit of 1000 is 3,000,000,000, more than a
// 32-bit int holds.
QString largeFileSizeLabel(int megabytes)
{
    return fmt::bytes(qint64(megabytes) * fmt::unit() * fmt::unit());
}

// The count is passed as the last argument so that the translation can choose its plural form. It
// also replaces %n, so 7 gives "7 month(s)" where no translation is loaded.
QString monthsLabel(int months)
{
    return QCoreApplication::translate("SettingsPage", "%n month(s)", nullptr, months);
}

// Calls `store` with the value of each item the user chooses.
template<typename Store>
void onChoice(Select *select, QObject *context, Store store)
{
    // currentIndexChanged also fires when code changes the index, not just the user. Code that
    // sets the index after this call must block the select's signals, as closingRow does, or the
    // value is stored again.
    QObject::connect(select, &QComboBox::currentIndexChanged, context,
                     [select, store](int index) { store(select->itemData(index).toInt()); });
}

// The state is set before the caller connects `toggled`, so showing the stored value does not
// write it back.
Switch *settingsSwitch(const char *name, bool on)
{
    auto *toggle = new Switch;
    toggle->setObjectName(QLatin1String(name));
    toggle->setChecked(on);
    return toggle;
}

// One row of a card: an icon tile, the title, then the second control and the control. The description is the
// row's tool tip.
QWidget *settingsRow(const QString &icon, const QString &title, const QString &description, QWidget *control,
                     QWidget *second = nullptr)
{
    auto *row = new QWidget;
    row->setMinimumHeight(56);
    row->setToolTip(description);
    QHBoxLayout *box = hbox(16, QMargins(18, 10, 18, 10));
    row->setLayout(box);
    auto *tile = new IconTile(icon, QColor(), 28);
    tile->neutral = true;
    box->addWidget(tile);
    QLabel *name = label(title);
    // Size 0 leaves the size to the label's role and changes only the weight.
    styleText(name, 0, 500);
    name->setWordWrap(true);
    // The title takes the stretch, so it fills the free width and wraps, while the controls keep
    // their own size at the right edge.
    box->addWidget(name, 1);
    if (second)
        box->addWidget(second);
    if (control) {
        // A screen reader names the switch or select by the row it sits in.
        control->setAccessibleName(title);
        // Only `control` gets the row's name and description, not `second`. In a row with two
        // widgets, the one the title describes has to be passed as `control`, as the language
        // select is, with its restart button as `second`.
        control->setAccessibleDescription(description);
        box->addWidget(control);
    }
    return row;
}

// A row with a warning line under it, hidden until `*note` is given a text and shown.
QWidget *rowWithNote(QWidget *row, QLabel **note)
{
    // The note's left margin of 62 lines it up with the row's title: 18 for the row's margin, 28
    // for the icon tile and 16 for the spacing. It has to follow when settingsRow changes one of
    // these.
    auto *block = new QWidget;
    QVBoxLayout *box = vbox(0);
    block->setLayout(box);
    box->addWidget(row);
    *note = label(QString(), "warn");
    (*note)->setWordWrap(true);
    (*note)->setContentsMargins(62, 0, 18, 12);
    (*note)->hide();
    box->addWidget(*note);
    return block;
}

QWidget *statusChip(const QString &icon, const QString &text)
{
    auto *chip = new QWidget;
    QHBoxLayout *box = hbox(6);
    chip->setLayout(box);
    box->addWidget(new IconView(icon, Tone::Ok, 14));
    box->addWidget(label(text, "ok"));
    return chip;
}

Button *actionButton(const char *name, const QString &text, const QString &icon = QString())
{
    auto *button = new Button(text, nullptr, icon);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Works through a QProcess object because the static QProcess::startDetached takes no environment.
// The object may go out of scope at once, since a detached process does not depend on it. The
// result tells only whether the process could be started.
bool startDetached(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

} // namespace

SettingsPage::SettingsPage(AppState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_runningLanguage(i18n::effectiveLanguage())
{
    // The steps that leave the program or open a dialog are held as replaceable functions, and the
    // methods below call them only through these members. `start`, `leave` and `chooseFolder` get
    // their defaults here and are called without a check, so they must not be emptied.
    // `releaseInstance` and `reclaimInstance` get no default here, so restart() tests them first.
    restartSteps.start = startDetached;
    restartSteps.leave = [] { QCoreApplication::exit(0); };
    chooseFolder = [](QWidget *dialogParent) {
        return QFileDialog::getExistingDirectory(
            dialogParent, QCoreApplication::translate("SettingsPage", "Choose a folder to exclude"),
            QDir::homePath(), QFileDialog::ShowDirsOnly);
    };

    // Single shot, so each wait is one step of 50 ms that rescanWhenWalkEnds starts again as long
    // as the walk is still running. Starting it while it is active only restarts the wait, so
    // calls do not pile up.
    m_rescanRetry = new QTimer(this);
    m_rescanRetry->setSingleShot(true);
    m_rescanRetry->setInterval(50);
    connect(m_rescanRetry, &QTimer::timeout, this, &SettingsPage::rescanWhenWalkEnds);

    QVBoxLayout *page = vbox(0);
    setLayout(page);
    page->addWidget(new PageHeader(QCoreApplication::translate("SettingsPage", "Settings"), QString()));
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = scrollPage(&column);
    scroll->widget()->setMaximumWidth(macLook() ? 820 : 824);
    page->addWidget(scroll, 1);
    addCleaning(column);
    addAutomation(column);
    addAppearance(column);
    addExclusions(column);
    addPermissionsAndAbout(column);
    column->addStretch();
    // Needs m_exclusionList, which addExclusions creates. The same method runs again on a theme
    // change, because the cards copy the colour when they are built.
    rebuildExclusions();

    // The exclusion cards carry a palette colour of their own.
    connect(Theme::get(), &Theme::changed, this, &SettingsPage::rebuildExclusions);
    connect(state, &AppState::phaseChanged, this, &SettingsPage::updateRestartEnabled);
    connect(state, &AppState::systemDataChanged, this, &SettingsPage::updateRestartEnabled);
    connect(state, &AppState::largeFilesChanged, this, &SettingsPage::rescanWhenWalkEnds);
    // The signals above report only later changes, so the button's first state is worked out here.
    // It needs m_restartButton from addAppearance.
    updateRestartEnabled();
}

void SettingsPage::addCleaning(QVBoxLayout *column)
{
    AppSettings *settings = AppSettings::instance();
    Switch *trash = settingsSwitch("clean/moveToTrash", settings->moveToTrash());
    connect(trash, &Switch::toggled, settings, &AppSettings::setMoveToTrash);
    Select *largeSize =
        settingsSelect("large/thresholdMB", kLargeFileSizes, settings->largeFileMB(), largeFileSizeLabel);
    onChoice(largeSize, this, [this](int megabytes) { changeLargeFileSize(megabytes); });
    Select *oldAfter = settingsSelect("large/oldMonths", kOldAfter, settings->oldMonths(), monthsLabel);
    onChoice(oldAfter, this, [](int months) { AppSettings::instance()->setOldMonths(months); });

    settingsSection(
        column, QCoreApplication::translate("SettingsPage", "Cleaning"),
        {settingsRow(QStringLiteral("trash"),
                     QCoreApplication::translate("SettingsPage", "Move items to the Trash"),
                     QCoreApplication::translate("SettingsPage", "Recommended. Turn off to delete files permanently."),
                     trash),
         settingsRow(QStringLiteral("ruler"), QCoreApplication::translate("SettingsPage", "Large file size"),
                     QCoreApplication::translate("SettingsPage", "Files bigger than this appear in the Space Map."),
                     largeSize),
         settingsRow(QStringLiteral("clock"), QCoreApplication::translate("SettingsPage", "Consider files old after"),
                     QCoreApplication::translate("SettingsPage", "Used by the “Unused” filter."), oldAfter)});
}

void SettingsPage::addAutomation(QVBoxLayout *column)
{
    AppSettings *settings = AppSettings::instance();
    Select *schedule = settingsSelect("auto/schedule", kSchedules, int(settings->schedule()));
    onChoice(schedule, this, [](int value) { AppSettings::instance()->setSchedule(AppSettings::Schedule(value)); });
    Switch *alerts = settingsSwitch("auto/lowSpaceAlerts", settings->lowSpaceAlerts());
    connect(alerts, &Switch::toggled, settings, &AppSettings::setLowSpaceAlerts);

    m_openAtLogin = settingsSwitch("auto/startAtLogin", settings->startAtLogin());
    // Goes to the page and not straight to AppSettings, because the system can refuse the change.
    // The switch and its note are kept as members so that setOpenAtLogin can turn the switch back
    // and show the reason.
    connect(m_openAtLogin, &Switch::toggled, this, &SettingsPage::setOpenAtLogin);
    QWidget *login = rowWithNote(
        settingsRow(QStringLiteral("sparkle"),
                    openAtLoginTitle(),
                    QCoreApplication::translate("SettingsPage",
                                                "Starts Dustvane in the background so scheduled scans can run."),
                    m_openAtLogin),
        &m_openAtLoginError);

    settingsSection(
        column, QCoreApplication::translate("SettingsPage", "Automation"),
        {settingsRow(QStringLiteral("calendar"), QCoreApplication::translate("SettingsPage", "Scheduled scan"),
                     QCoreApplication::translate("SettingsPage", "Scans when Dustvane starts if the last scan is "
                                                                 "older than this. Never cleans on its own."),
                     schedule),
         settingsRow(QStringLiteral("bell"), QCoreApplication::translate("SettingsPage", "Low space alerts"),
                     QCoreApplication::translate("SettingsPage", "Warn when free space drops below 10%."), alerts),
         login, closingRow()});
}

QWidget *SettingsPage::closingRow()
{
    AppSettings *settings = AppSettings::instance();
    // The mac look offers a plain switch for the tray, the other look a choice of three actions.
    // They are stored as two separate settings, so changing one here leaves the other alone.
    if (macLook()) {
        Switch *tray = settingsSwitch("ui/showInTray", settings->showInTray());
        connect(tray, &Switch::toggled, settings, &AppSettings::setShowInTray);
#ifdef Q_OS_MACOS
        const QString title = QCoreApplication::translate("SettingsPage", "Show Dustvane in the menu bar");
#else
        // The tray lives in the desktop's panel here.
        const QString title = QCoreApplication::translate("SettingsPage", "Show Dustvane in the panel");
#endif
        return settingsRow(
            QStringLiteral("drive"), title,
            QCoreApplication::translate("SettingsPage", "Closing the window keeps Dustvane running there, so "
                                                        "scheduled scans and low space alerts keep working."),
            tray);
    }
    Select *closeAction = settingsSelect("ui/closeAction", kCloseActions, int(settings->closeAction()));
    closeAction->setMinimumWidth(200);
    onChoice(closeAction, this,
             [](int value) { AppSettings::instance()->setCloseAction(AppSettings::CloseAction(value)); });
    // The window's close dialog can store a choice too: show it without writing it back.
    connect(settings, &AppSettings::changed, closeAction, [closeAction] {
        const int index = closeAction->findData(int(AppSettings::instance()->closeAction()));
        // Does nothing when the select already shows the stored action, which is the usual case,
        // since `changed` carries no hint here of which setting it was about. The blocker keeps
        // setCurrentIndex from reaching onChoice and storing the value again. The select is the
        // connection's context, so the connection ends with it.
        if (index >= 0 && index != closeAction->currentIndex()) {
            const QSignalBlocker blocker(closeAction);
            closeAction->setCurrentIndex(index);
        }
    });
    return settingsRow(QStringLiteral("drive"), QCoreApplication::translate("SettingsPage", "When closing the window"),
                       QCoreApplication::translate("SettingsPage", "In the tray, Dustvane keeps running so scheduled "
                                                                   "scans and low space alerts keep working."),
                       closeAction);
}

void SettingsPage::addAppearance(QVBoxLayout *column)
{
    Select *theme = settingsSelect("ui/theme", kThemes, int(AppSettings::instance()->themeMode()));
    onChoice(theme, this, [](int value) { AppSettings::instance()->setThemeMode(AppSettings::ThemeMode(value)); });

    Select *language = new Select;
    language->setObjectName(QStringLiteral("ui/language"));
    language->setMinimumWidth(200);
    language->addItem(QCoreApplication::translate("SettingsPage", "System default (%1)")
                          .arg(i18n::nativeName(i18n::systemLanguage())),
                      QString());
    for (const auto &entry : i18n::languages())
        language->addItem(entry.second, entry.first);
    // The stored choice, unless an override from the environment decided the language: the select then names the
    // language the window speaks.
    const QString stored = AppSettings::instance()->language();
    // An empty code stands for the system default and matches the first item, whose data is an
    // empty string. When no item matches, the loop sets nothing and the select stays on that first
    // item.
    const QString shown = i18n::languageOverridden() ? i18n::effectiveLanguage() : stored;
    for (int i = 0; i < language->count(); ++i) {
        if (language->itemData(i).toString() == shown) {
            language->setCurrentIndex(i);
            break;
        }
    }
    // Connected only after the loop has set the index. Otherwise a language taken from the
    // environment would be written over the stored choice just by opening the page.
    connect(language, &QComboBox::currentIndexChanged, this,
            [this, language](int index) { followLanguage(language->itemData(index).toString()); });

    m_restartButton = new Button(QCoreApplication::translate("SettingsPage", "Restart now"), "primary");
    m_restartButton->setObjectName(QStringLiteral("restart"));
    m_restartButton->hide();
    // On success restart() has already asked the program to leave, so only a refusal needs
    // handling. The language was stored by followLanguage when it was chosen, which is why the
    // message can promise it for the next start.
    connect(m_restartButton, &Button::clicked, this, [this] {
        if (!restart()) {
            m_restartError->setText(QCoreApplication::translate(
                "SettingsPage", "Dustvane couldn't restart. The new language applies the next time it starts."));
            m_restartError->show();
        }
    });

    settingsSection(
        column, QCoreApplication::translate("SettingsPage", "Appearance"),
        {settingsRow(QStringLiteral("image"), QCoreApplication::translate("SettingsPage", "Theme"),
                     QCoreApplication::translate("SettingsPage", "Follow the system, or always use light or dark."),
                     theme),
         rowWithNote(settingsRow(QStringLiteral("globe"), QCoreApplication::translate("SettingsPage", "Language"),
                                 QCoreApplication::translate("SettingsPage", "Dustvane restarts to switch languages."),
                                 language, m_restartButton),
                     &m_restartError)});
}

void SettingsPage::addExclusions(QVBoxLayout *column)
{
    Button *add =
        actionButton("addFolder", QCoreApplication::translate("SettingsPage", "Add folder"), QStringLiteral("plus"));
    connect(add, &Button::clicked, this, &SettingsPage::addExclusion);
    auto *excluded = new QWidget;
    QVBoxLayout *box = vbox(0);
    excluded->setLayout(box);
    box->addWidget(settingsRow(
        QStringLiteral("folder"), QCoreApplication::translate("SettingsPage", "Never touch these"),
        QCoreApplication::translate("SettingsPage", "Folders and patterns Dustvane always skips."), add));
    // Stays empty until rebuildExclusions fills it. The left margin of 62 puts the entries under
    // the row's title, like the note in rowWithNote.
    m_exclusionList = vbox(6, QMargins(62, 0, 18, 14));
    box->addLayout(m_exclusionList);

    const QString locked = QCoreApplication::translate("SettingsPage", "Locked");
    settingsSection(
        column, QCoreApplication::translate("SettingsPage", "Exclusions"),
        {excluded,
         settingsRow(
             QStringLiteral("lock"), QCoreApplication::translate("SettingsPage", "Protected system locations"),
             QCoreApplication::translate("SettingsPage", "%1 — always skipped.").arg(safety::protectedSummary()),
             statusChip(QStringLiteral("shield"), locked)),
         settingsRow(QStringLiteral("shield"), QCoreApplication::translate("SettingsPage", "Protected apps"),
                     QCoreApplication::translate("SettingsPage",
                                                 "%1 — their data is never cleaned. Caches of running apps and open "
                                                 "files are skipped too.")
                         .arg(appguard::protectedSummary()),
                     statusChip(QStringLiteral("shield"), locked))});
}

void SettingsPage::addPermissionsAndAbout(QVBoxLayout *column)
{
    Button *updates = actionButton("checkForUpdates", QCoreApplication::translate("SettingsPage", "Check for updates"),
                                   QStringLiteral("refresh"));
    connect(updates, &Button::clicked, this, &SettingsPage::checkForUpdates);
    Button *logs =
        actionButton("openLogs", QCoreApplication::translate("SettingsPage", "Open logs"), QStringLiteral("file"));
    connect(logs, &Button::clicked, this, [this] { showLogFolder(this); });

    // permissionRow gives null where the permission does not exist. The row has to be left out of
    // the list then, because settingsSection adds each entry without checking it.
    QList<QWidget *> rows;
    if (QWidget *permission = permissionRow())
        rows.append(permission);
    rows.append(settingsRow(QStringLiteral("info"),
                            QStringLiteral("Dustvane %1").arg(QCoreApplication::applicationVersion()),
                            QCoreApplication::translate("SettingsPage", "Every cleanup writes a log you can review. "
                                                                        "Dustvane checks for updates when it starts."),
                            logs, updates));
    settingsSection(column, QCoreApplication::translate("SettingsPage", "Permissions & about"), rows);
}

// Gives one of three rows, or null: the mac look has the Full Disk Access row on macOS and nothing
// elsewhere, and the other look has either a chip when the program is already elevated or a button
// to restart elevated. The choice is made once, when the page is built.
QWidget *SettingsPage::permissionRow()
{
    if (macLook()) {
        if (!kHasFullDiskAccess)
            return nullptr;
        Button *open = actionButton("fullDiskAccess", QCoreApplication::translate("SettingsPage", "Open Settings"));
        connect(open, &Button::clicked, this, [] { platform::openFullDiskAccessSettings(); });
        return settingsRow(
            QStringLiteral("lock"), QCoreApplication::translate("SettingsPage", "Full Disk Access"),
            QCoreApplication::translate("SettingsPage", "Needed to clean Safari's cache and the Trash."), open);
    }
    if (platform::isElevated()) {
        return settingsRow(
            QStringLiteral("lock"), QCoreApplication::translate("SettingsPage", "Administrator access"),
            QCoreApplication::translate("SettingsPage",
                                        "Dustvane is running as administrator and can clean Windows Update files."),
            statusChip(QStringLiteral("check"), QCoreApplication::translate("SettingsPage", "Granted")));
    }
    Button *elevate = actionButton("restartAsAdmin", QCoreApplication::translate("SettingsPage", "Restart as admin"));
    elevate->setVisible(kCanRelaunchElevated);
    // This program leaves only when the elevated one could be launched. On failure it keeps
    // running as before.
    connect(elevate, &Button::clicked, this, [this] {
        if (platform::relaunchElevated())
            restartSteps.leave();
    });
    return settingsRow(QStringLiteral("lock"), QCoreApplication::translate("SettingsPage", "Administrator access"),
                       QCoreApplication::translate("SettingsPage", "Only needed to clean Windows Update leftovers."),
                       elevate);
}

// Replaces all entry cards with new ones made from the stored list, so callers store a change
// first and then call this. It runs after each addition or removal and on a theme change.
void SettingsPage::rebuildExclusions()
{
    // Created before the old cards are cleared and alive until the method returns, so it spans the
    // whole exchange, including the new Tab order.
    const FocusKeeper keep(m_exclusionList->parentWidget());
    clearLayout(m_exclusionList);
    for (const QString &entry : AppSettings::instance()->exclusions()) {
        auto *card = new Card;
        card->fill = Theme::get()->hover;
        card->bordered = false;
        QHBoxLayout *box = hbox(6, QMargins(10, 3, 4, 3));
        card->setLayout(box);
        // A long path is cut with an ellipsis; its tool tip holds it whole.
        auto *text = new ElidedLabel(fmt::displayPath(entry), "mono");
        styleText(text, 12, 0, "text");
        box->addWidget(text, 1);
        auto *remove = new Button(QString(), "ghost", QStringLiteral("x"));
        remove->setObjectName(QStringLiteral("removeExclusion"));
        remove->setFixedSize(24, 24);
        remove->setProperty("buttonSize", QStringLiteral("icon"));
        remove->setToolTip(QCoreApplication::translate("SettingsPage", "Remove"));
        // The remove buttons all look alike and share one tool tip, so the description tells a
        // screen reader which entry this one removes.
        remove->setAccessibleDescription(fmt::displayPath(entry));
        // Captures a copy of the stored entry, not the displayed path: the loop's reference is
        // gone by the time of the click, and removeExclusion compares with the stored text.
        connect(remove, &Button::clicked, this, [this, entry] { removeExclusion(entry); });
        box->addWidget(remove);
        m_exclusionList->addWidget(card);
    }
    // Qt puts newly made widgets at the end of the Tab chain. Without this step, the remove
    // buttons would come after the controls of the sections below them.
    orderTabsByLayout(this);
}

void SettingsPage::addExclusion()
{
    const QString chosen = chooseFolder(this);
    if (chosen.isEmpty())
        return;
    // Brings the folder to one spelling before the comparison, so "/data/old/" and
    // "/data/x/../old" both become "/data/old" and the second one is recognised as a duplicate. A
    // cancelled dialog gives an empty path and has already returned above.
    const QString entry = QDir::toNativeSeparators(QDir::cleanPath(chosen));
    QStringList list = AppSettings::instance()->exclusions();
    if (list.contains(entry))
        return;
    list.append(entry);
    AppSettings::instance()->setExclusions(list);
    rebuildExclusions();
}

void SettingsPage::removeExclusion(const QString &entry)
{
    QStringList list = AppSettings::instance()->exclusions();
    list.removeAll(entry);
    AppSettings::instance()->setExclusions(list);
    rebuildExclusions();
}

// Stores the threshold first, so that a walk started from here on can read the new one. If a walk
// is running, the flag hands the work to rescanWhenWalkEnds. If none has been done yet, nothing
// starts and the value waits for the first scan.
void SettingsPage::changeLargeFileSize(int megabytes)
{
    AppSettings::instance()->setLargeFileMB(megabytes);
    // A walk under way measures against the old threshold: walk again once it has ended.
    if (m_state->largeFinder->isRunning())
        m_rescanPending = true;
    else if (m_state->largeScanned)
        m_state->startLargeScan();
}

// Called on each largeFilesChanged and by the retry timer, so it returns at once unless a new walk
// is owed. The flag is a plain bool: changing the size three times during one walk leads to one
// further walk, with the last size.
void SettingsPage::rescanWhenWalkEnds()
{
    if (!m_rescanPending)
        return;
    // The model hears of a walk's end a moment before the walk's task has returned; a walk someone else started in
    // between is waited for as well.
    if (m_state->largeFinder->isRunning()) {
        m_rescanRetry->start();
        return;
    }
    // Cleared before the start, so that a largeFilesChanged arriving while the walk is being
    // started finds nothing pending and does not start another.
    m_rescanPending = false;
    m_state->startLargeScan();
}

// Asks the system first and stores the setting only when that worked, so the store does not claim
// something the system refused. A later success hides the note of an earlier failure.
void SettingsPage::setOpenAtLogin(bool on)
{
    if (platform::setOpenAtLogin(on, QCoreApplication::applicationFilePath())) {
        AppSettings::instance()->setStartAtLogin(on);
        m_openAtLoginError->hide();
        return;
    }
    m_openAtLoginError->setText(on ? QCoreApplication::translate("SettingsPage",
                                                                 "Couldn't set Dustvane to start at login.")
                                   : QCoreApplication::translate("SettingsPage",
                                                                 "Couldn't stop Dustvane from starting at login."));
    m_openAtLoginError->show();
    // The blocker keeps `toggled` from calling this method again with the opposite value. If
    // turning it on fails, the switch goes back to off without a second request to the system.
    const QSignalBlocker blocker(m_openAtLogin);
    m_openAtLogin->setChecked(!on);
}

// Compares languages, not codes: with the window in German on a German system, changing from "de"
// to the system default needs no restart, so the button stays hidden. Choosing the running
// language again hides it too. An error from an earlier attempt no longer applies and is removed.
void SettingsPage::followLanguage(const QString &code)
{
    AppSettings::instance()->setLanguage(code);
    const QString wanted = code.isEmpty() ? i18n::systemLanguage() : code;
    m_restartButton->setVisible(wanted != m_runningLanguage);
    m_restartError->hide();
}

// True while a cleanup runs or the system data is busy. updateRestartEnabled is connected to the
// signals for both parts, and another condition added here would need its own signal there.
bool SettingsPage::busy() const
{
    return m_state->phase == AppState::Cleaning || m_state->systemDataBusy;
}

void SettingsPage::updateRestartEnabled()
{
    const bool idle = !busy();
    m_restartButton->setEnabled(idle);
    m_restartButton->setToolTip(
        idle ? QString()
             : QCoreApplication::translate("SettingsPage", "Dustvane can restart once the current task has finished."));
}

// The first argument is the program's own path, which is passed separately at the start. The two
// flags are removed only as whole arguments: {"dustvane", "--background", "--x"} gives {"--x"}.
QStringList SettingsPage::restartArguments(const QStringList &arguments)
{
    QStringList kept = arguments.mid(1);
    kept.removeAll(QStringLiteral("--background"));
    kept.removeAll(QStringLiteral("--updated"));
    return kept;
}

// Returns false when busy or when the new process could not be started, and this process keeps
// running in both cases. The busy check is repeated here and does not rely on the button being
// disabled.
bool SettingsPage::restart()
{
    if (busy())
        return false;
    // The store writes itself from the event loop; the new process must read the language just chosen.
    QSettings().sync();
    const QStringList arguments = restartArguments(QCoreApplication::arguments());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed only from the copy handed to the new process, so that it does not inherit this
    // language override.
    environment.remove(QStringLiteral("DUSTVANE_LANG"));

    // The release comes before the start, while this process is still running, and a failed start
    // takes it back through reclaimInstance. The two functions belong together and should be set
    // as a pair.
    if (restartSteps.releaseInstance)
        restartSteps.releaseInstance();
    if (!restartSteps.start(QCoreApplication::applicationFilePath(), arguments, environment)) {
        if (restartSteps.reclaimInstance)
            restartSteps.reclaimInstance();
        return false;
    }
    // The default step only asks the event loop to end, so control comes back here and the caller
    // still gets its result.
    restartSteps.leave();
    return true;
}

} // namespace ui
