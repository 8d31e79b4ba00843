#pragma once

// The Settings page: every user setting of the store as a row of a card, in sections (cleaning, automation,
// appearance, exclusions, permissions and about). Each control writes its setting straight through AppSettings. The
// page reads the settings once, when it is built; of later changes made elsewhere only the close-action select
// (win look) follows. It also keeps the list of excluded folders, registers the program to start at login, offers to
// restart in a newly chosen language, and opens the cleanup log folder. Texts in context "SettingsPage". GUI thread
// only.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class AppState;
class QLabel;
class QTimer;
class QVBoxLayout;

namespace ui {

class Button;
class Switch;

class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    // `state` is not owned and must outlive the page.
    explicit SettingsPage(AppState *state, QWidget *parent = nullptr);

    // Empties the exclusion list and adds one card per entry of AppSettings::exclusions(), in stored order.
    void rebuildExclusions();

    // "Restart now": starts the program anew in the language chosen here and leaves this process's event loop. The
    // new process gets restartArguments() of this one's and this environment without "DUSTVANE_LANG" (which would
    // override the choice). Refused (false) while a cleanup or a System Data action runs: leaving would cut it. When
    // the start fails, the program goes on with the language stored for its next start and the result is false.
    bool restart();
    // The arguments of a restarted process for a command line `arguments` (the program first): the same, less the
    // start-up notes "--background" (it would come up without its window) and "--updated" (it would announce an
    // update again).
    static QStringList restartArguments(const QStringList &arguments);

    // The steps restart() takes, in order. The defaults hand nothing over, start a detached QProcess and call
    // QCoreApplication::exit(0) (not quit(), which first asks every window to close, and a window that keeps itself
    // open, e.g. to ask what closing should do, would refuse). The main window sets the single-instance hand-over;
    // tests replace the start and the leaving.
    struct RestartSteps
    {
        // Gives up this process's single-instance claim, so the new process can take it at once.
        std::function<void()> releaseInstance;
        // Takes the claim back after a failed start.
        std::function<void()> reclaimInstance;
        // Starts the new process; true when it started.
        std::function<bool(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment)>
            start;
        std::function<void()> leave;
    };
    RestartSteps restartSteps;

    // Asks for a folder to exclude (the page as parent); an empty result is a cancel. The default is the system's
    // folder dialog, starting in the home folder; tests replace it.
    std::function<QString(QWidget *parent)> chooseFolder;

signals:
    // The about row's "Check for updates" button.
    void checkForUpdates();

private:
    void addCleaning(QVBoxLayout *column);
    void addAutomation(QVBoxLayout *column);
    QWidget *closingRow();
    void addAppearance(QVBoxLayout *column);
    void addExclusions(QVBoxLayout *column);
    void addPermissionsAndAbout(QVBoxLayout *column);
    QWidget *permissionRow();
    void changeLargeFileSize(int megabytes);
    void rescanWhenWalkEnds();
    void setOpenAtLogin(bool on);
    void followLanguage(const QString &code);
    bool busy() const;
    void updateRestartEnabled();
    void addExclusion();
    void removeExclusion(const QString &entry);

    AppState *m_state = nullptr;
    QVBoxLayout *m_exclusionList = nullptr;
    Button *m_restartButton = nullptr;
    QLabel *m_restartError = nullptr;
    Switch *m_openAtLogin = nullptr;
    QLabel *m_openAtLoginError = nullptr;
    QString m_runningLanguage;
    bool m_rescanPending = false;
    QTimer *m_rescanRetry = nullptr;
};

} // namespace ui
