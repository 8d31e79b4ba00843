/*
 * Takes pictures of the main window in its registered views, in the light and the dark palette and
 * in two looks. Views register themselves before main runs; main then sets up the sandbox, a fixed
 * offscreen screen and the fixture home before it makes the application. Without --one-look the
 * process takes no pictures itself: it runs itself twice, once per look, and joins the two
 * results. With it, the views are sorted and each gets a fresh model and window. A picture that
 * cannot be saved does not stop the rest but makes the exit code 1.
 */
#include "tests/tools/windowshots.h"

#include "support/testenv.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "core/settings.h"
#include "ui/accessible.h"
#include "ui/i18n.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace windowshots {

namespace {

struct View
{
    int order;
    // Part of the file name and what --view is compared with, so two views of one name would write
    // the same files.
    QString name;
    Setup setup;
};

QList<View> &views()
{
    // Made on the first call: views are added from several source files during static
    // initialisation, in an order the language leaves open, so a global list might not exist yet.
    static QList<View> list;
    return list;
}

// A home with something in the places the pages look at: caches, logs, downloads, large files, a trash.
void makeFixtureHome()
{
    const QString home = testenv::home();
    const QByteArray kib(1024, 'x');
    // Sizes count 1024-byte blocks: 2048 gives a file of 2 MiB, 12288 one of 12 MiB.
    auto fill = [&](const QString &path, int kibibytes) { testenv::writeFile(home + path, kib.repeated(kibibytes)); };
    fill(QStringLiteral("/Library/Caches/com.example.browser/Cache/data_0"), 2048);
    fill(QStringLiteral("/Library/Caches/com.example.editor/index.db"), 768);
    fill(QStringLiteral("/Library/Logs/DiagnosticReports/Example-2024-05-01.crash"), 96);
    fill(QStringLiteral("/Downloads/Setup-2.4.dmg"), 6144);
    fill(QStringLiteral("/Downloads/archive.zip"), 3072);
    fill(QStringLiteral("/Movies/Holiday.mov"), 12288);
    fill(QStringLiteral("/.local/share/Trash/files/old-notes.txt"), 64);
}

// The screen the windows open on, so pictures don't depend on the machine.
void useFixedScreen()
{
    const QString config = testenv::root() + QStringLiteral("/screens.json");
    testenv::writeFile(config, R"({"windowFrameMargins": false, "screens": [{"name": "shots", "x": 0, "y": 0,
        "width": 1440, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Qt reads this while QApplication is constructed, so it has to be set before that. With a dpr
    // of 1, a 960x640 window gives a picture of 960x640 pixels.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// The window's picture with the pop-up menus a view opened drawn where they lie over it.
QPixmap withPopups(QPixmap picture, QWidget *window)
{
    QPainter p(&picture);
    // QWidget::grab takes a widget and its children, and a pop-up is a top-level window of its
    // own. Its position is global: with the window at (100, 80), a menu at (300, 200) is drawn at
    // (200, 120).
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != window && w->isVisible() && w->windowType() == Qt::Popup)
            w->render(&p, window->mapFromGlobal(w->pos()));
    }
    return picture;
}

bool shootView(const View &view, const QString &out, const QString &look, const QSize &size)
{
    // Every view starts from the first start's settings, whatever the views before it changed.
    QSettings().clear();
    // Declared before the window, so it is destroyed after the window that was given a pointer to
    // it.
    AppState state;
    ui::MainWindow window(&state);
    window.restoreWindowState();
    if (!size.isEmpty())
        window.resize(size);
    window.show();
    view.setup(&window, &state);
    bool ok = true;
    // The setup has run once; both pictures show the same window, so the dark one also shows
    // whatever moved on in the meantime.
    for (const char *palette : {"light", "dark"}) {
        const bool dark = qstrcmp(palette, "dark") == 0;
        AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
        settle(400);
        const QString file = QStringLiteral("%1/%2-%3-%4.png").arg(out, view.name, look, QLatin1String(palette));
        if (!withPopups(window.grab(), &window).save(file)) {
            std::fprintf(stderr, "windowshots: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    // Scans a view started end before the model goes.
    while (state.scanner->isRunning() || state.largeFinder->isRunning() || state.systemDataScanner->isRunning()
           || state.cleaner->isRunning())
        settle(50);
    return ok;
}

// Shoots every view (or only `only`) in this process's look, the window at `size` (empty: the size it opens with).
int shootLook(const QString &out, const QString &only, const QSize &size)
{
    // Registration order can differ between builds, so the order number decides and the name
    // breaks ties.
    std::stable_sort(views().begin(), views().end(), [](const View &a, const View &b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    const QString look = Theme::get()->macLook ? QStringLiteral("mac") : QStringLiteral("win");
    bool ok = true;
    int shot = 0;
    for (const View &view : views()) {
        if (!only.isEmpty() && view.name != only)
            continue;
        // The call stands first: with ok in front, one failed view would keep the later ones from
        // being shot.
        ok = shootView(view, out, look, size) && ok;
        ++shot;
    }
    if (shot == 0) {
        std::fprintf(stderr, "windowshots: no view named %s\n", qPrintable(only));
        return 1;
    }
    return ok ? 0 : 1;
}

// Runs this tool again for one look, with the same folder and options.
bool runLook(const QStringList &arguments, const char *look)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DUSTVANE_LOOK"), QString::fromLatin1(look));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The added --one-look keeps the child from starting children of its own.
    child.start(QCoreApplication::applicationFilePath(), arguments + QStringList{QStringLiteral("--one-look")});
    // -1 waits without a time limit, where the default gives up after 30 seconds. A child that did
    // not start, crashed or returned anything but 0 counts as failed.
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace

bool addView(int order, const QString &name, Setup setup)
{
    views().append({order, name, setup});
    // The value only gives DV_WINDOW_VIEW something to initialise a static with, which is what
    // makes the call run before main.
    return true;
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents returns as soon as nothing is pending, so it is called again until the time is
    // up; timers that fall due meanwhile still fire.
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace windowshots

namespace {

// The handler that was in place before quietHandler, which passes on to it whatever it does not
// drop.
QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform's notes about window hints it ignores say nothing about the pictures.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")))
        g_standardHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // The window reads and writes the settings, the trash and the home folder: all of them the sandbox's.
    testenv::enterSandbox();
    g_standardHandler = qInstallMessageHandler(quietHandler);
    windowshots::useFixedScreen();
    windowshots::makeFixtureHome();
    startup::prepareApplication();
    QApplication app(argc, argv);
    startup::configureApplication(&app);
    startup::reserveWorkerThreads();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pictures of the main window, one per view, palette and look."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("outdir"), QStringLiteral("Folder for the pictures."));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Interface language code (such as de)."),
                                  QStringLiteral("code"));
    const QCommandLineOption view(QStringLiteral("view"), QStringLiteral("Only the view of this name."),
                                  QStringLiteral("name"));
    const QCommandLineOption oneLook(QStringLiteral("one-look"), QStringLiteral("Only the look of DUSTVANE_LOOK."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The window's size (such as 960x640)."),
                                  QStringLiteral("WxH"));
    parser.addOptions({lang, view, oneLook, size});
    parser.process(app);
    // showHelp ends the process, so below this there is exactly one folder.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);
    const QString out = QDir(parser.positionalArguments().first()).absolutePath();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "windowshots: cannot create %s\n", qPrintable(out));
        return 1;
    }

    if (!parser.isSet(oneLook)) {
        const QStringList arguments = app.arguments().mid(1);
        // Both looks run before the results are joined, so a failure in the first does not skip
        // the second.
        const bool mac = windowshots::runLook(arguments, "mac");
        const bool win = windowshots::runLook(arguments, "win");
        return mac && win ? 0 : 1;
    }

    // Has to be in the environment before i18n::install runs below.
    if (parser.isSet(lang))
        qputenv("DUSTVANE_LANG", parser.value(lang).toUtf8());
    // "960x640" splits into two parts and gives 960 by 640. Without the option there is one empty
    // part, and the empty QSize leaves the window at its own size; so does a part that is not a
    // number, since toInt makes it 0.
    const QStringList sides = parser.value(size).split(QLatin1Char('x'));
    const QSize windowSize = sides.size() == 2 ? QSize(sides.at(0).toInt(), sides.at(1).toInt()) : QSize();
    startup::registerTypes();
    i18n::install(&app);
    Theme::get()->install(&app);
    ui::installAccessibility();
    return windowshots::shootLook(out, parser.value(view), windowSize);
}
