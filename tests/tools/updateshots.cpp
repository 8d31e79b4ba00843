// A tool for looking at the update dialog (not a test): "updateshots OUTDIR" writes one picture per state of the
// dialog, in the light and the dark palette, over a stand-in for the window's content. The look and the language come
// from DUSTVANE_LOOK and DUSTVANE_LANG as in the program.

#include "support/testenv.h"

#include "core/settings.h"
#include "core/updater.h"
#include "ui/i18n.h"
#include "ui/theme.h"
#include "ui/updatedialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace {

// The window's content behind the scrim.
class Stage : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        Theme::get()->paintBackdrop(&p, rect());
    }
};

// Keeps the event loop turning for the whole wait, so timers, animations and repaints run as they
// would on screen. processEvents returns early when the queue is empty, hence the loop around it.
// With 0 the condition fails at once and no event is handled.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// One picture to take. The name goes into the file name, so two shots with the same name would
// write over each other.
struct Shot {
    const char *name;
    QSize stage;
    // Runs once the dialog exists but before it opens.
    std::function<void(Updater &, ui::UpdateDialog *&)> prepare; // sets the updater's state; may adjust the dialog
};

// Fills in a made-up release with exactly the given number of notes. The old list is cleared
// first; 0 leaves it empty, and past the four fixed lines the notes are numbered, so 200 ends with
// "Change note 200".
void release(Updater &u, int notes)
{
    u.release.version = QStringLiteral("1.4.2");
    u.release.date = QStringLiteral("2026-03-18");
    u.release.size = QStringLiteral("48.6 MB");
    u.release.change.clear();
    const QStringList lines = {QStringLiteral("Smart Scan finds old iOS device backups and simulator runtimes."),
                               QStringLiteral("Space Map opens twice as fast on large home folders."),
                               QStringLiteral("Fixed: the tray menu sometimes showed an outdated free-space figure."),
                               QStringLiteral("<b>Markup</b> in a note shows as typed &amp; stays plain.")};
    for (int i = 0; i < notes; ++i)
        u.release.change.append(i < lines.size() ? lines[i] : QStringLiteral("Change note %1").arg(i + 1));
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes first, so that whatever reads or writes settings further down already finds the
    // sandbox.
    testenv::enterSandbox();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dustvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Dustvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    i18n::install(&app);
    Theme::get()->install(&app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    const QSize normal(620, 460);
    // Each preparation fills the updater's fields before setState, so anything that reacts to the
    // new state finds its data in place.
    const QList<Shot> shots = {
        {"checking", normal, [](Updater &u, ui::UpdateDialog *&) { u.setState(Updater::Checking); }},
        {"uptodate", normal, [](Updater &u, ui::UpdateDialog *&) { u.setState(Updater::UpToDate); }},
        {"available", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             release(u, 4);
             u.setState(Updater::Available);
         }},
        {"available-bare", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             // Only the version is left after this: no notes, no date, no size.
             release(u, 0);
             u.release.date.clear();
             u.release.size.clear();
             u.setState(Updater::Available);
         }},
        {"available-long", QSize(620, 380),
         [](Updater &u, ui::UpdateDialog *&) {
             // Far more notes than a stage of 380 px can show at once, to see how the dialog copes
             // with a long list.
             release(u, 200);
             u.setState(Updater::Available);
         }},
        {"download-failed", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             release(u, 2);
             // Built from the "Updater" translation context, so the text follows the chosen
             // language. The state stays Available with an error set, unlike the Error shot below.
             u.error = QCoreApplication::translate("Updater", "The update could not be downloaded: %1")
                           .arg(QCoreApplication::translate("Updater",
                                                            "The update does not match the published checksum."));
             u.setState(Updater::Available);
         }},
        {"error", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             u.error = QStringLiteral("Host download.dustvane.example not found");
             u.setState(Updater::Error);
         }},
        {"downloading", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             release(u, 2);
             // 45 of 120 million bytes, so progress stands at 37.5 %.
             u.received = 45 * 1000 * 1000;
             u.total = 120 * 1000 * 1000;
             u.setState(Updater::Downloading);
         }},
        {"downloading-unknown", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             // The byte counts keep the values of a new Updater, as no other shot shares this one.
             release(u, 2);
             u.setState(Updater::Downloading);
         }},
        {"installing", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             release(u, 2);
             u.setState(Updater::Installing);
         }},
        {"ready", normal,
         [](Updater &u, ui::UpdateDialog *&) {
             release(u, 2);
             // Same state as "installing"; the package path alone makes the difference.
             u.readyPackage = QStringLiteral("/nonexistent/dustvane-1.4.2.deb");
             u.setState(Updater::Installing);
         }},
        {"ready-waiting", normal,
         [](Updater &u, ui::UpdateDialog *&d) {
             release(u, 2);
             u.readyPackage = QStringLiteral("/nonexistent/dustvane-1.4.2.deb");
             u.setState(Updater::Installing);
             // Follows setState and still precedes open(), so the first frame already has the
             // waiting reason.
             d->setHandOverWait(ui::UpdateDialog::HandOverWait::Cleanup);
         }},
    };

    bool ok = true;
    // Twelve shots in two palettes give 24 pictures.
    for (const bool dark : {false, true}) {
        AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
        for (const Shot &shot : shots) {
            Stage stage;
            // Lets show() lay out the stage and mark it visible, which its child dialog needs,
            // without a window appearing on the desktop.
            stage.setAttribute(Qt::WA_DontShowOnScreen);
            stage.resize(shot.stage);
            stage.show();
            // Made anew for each shot, so no state or byte count carries over. It is declared
            // after the stage and therefore destroyed before it.
            Updater updater;
            auto *dialog = new ui::UpdateDialog(&updater, &stage);
            shot.prepare(updater, dialog);
            dialog->open();
            settle(300);
            const QString file = QStringLiteral("%1/update-%2-%3.png")
                                     .arg(out, QString::fromLatin1(shot.name), dark ? QStringLiteral("dark")
                                                                                     : QStringLiteral("light"));
            // The save stands before "&& ok", so an earlier failure doesn't keep later pictures
            // from being written.
            ok = stage.grab().save(file) && ok;
            // The stage would delete its child only after the updater is gone; deleting it here
            // keeps the dialog from outliving the updater it was given.
            delete dialog;
        }
    }
    return ok ? 0 : 1;
}
