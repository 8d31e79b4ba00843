// Every place of the window that hands a path or a web address to the desktop's opener, driven as a user would: with
// no opener to start (no xdg-open, no browser) each one says so in the toast with the failure look; with one, the
// opener gets the path or address and the window says nothing.

#include "largefilerecord.h"
#include "support/testenv.h"
#include "support/toolguard.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "app/pages/largefilesmodel.h"
#include "core/appstate.h"
#include "core/cleaner.h"
#include "core/platform.h"
#include "core/settings.h"
#include "core/systemdata.h"
#include "core/systemdatascanner.h"
#include "ui/aboutdialog.h"
#include "ui/overlay.h"
#include "ui/sidebar.h"
#include "ui/widgets.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>

namespace {

// Stands in for the browser and the file manager behind QDesktopServices: records what it was handed.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        for (const char *scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : {"https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QStringList opened;

public slots:
    void open(const QUrl &url) { opened.append(url.isLocalFile() ? url.toLocalFile() : url.toString()); }
};

// The visible button of `root` whose text is `text`, or null.
ui::Button *buttonWithText(const QWidget *root, const QString &text)
{
    for (ui::Button *b : root->findChildren<ui::Button *>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

// A window over a fixture home. The tools folder holds an xdg-open only when `withOpener`; it records its argument.
struct Window
{
    QString home = testenv::freshFolder(QStringLiteral("home"));
    QString tools = testenv::freshFolder(QStringLiteral("tools"));
    QString record = tools + QStringLiteral("/opened");
    testenv::HomeGuard homeGuard{home};
    testenv::ToolGuard toolGuard{tools};
    AppState state;
    ui::MainWindow window{&state};

    explicit Window(bool withOpener)
    {
        if (withOpener)
            testenv::writeScript(tools + QStringLiteral("/xdg-open"),
                                 QStringLiteral("printf '%s\\n' \"$1\" >> '%1'\n").arg(record).toUtf8());
        window.resize(1100, 760);
        window.show();
    }

    ~Window()
    {
        while (state.largeFinder->isRunning() || state.systemDataScanner->isRunning() || state.systemDataBusy)
            QTest::qWait(20);
    }

    QString openedByTool() const { return QString::fromUtf8(testenv::readFile(record)).trimmed(); }
    bool toastShown() const { return window.toast()->isVisible(); }
    QString toastText() const { return window.toast()->label->text(); }
    bool toastLooksFailed() const
    {
        const ui::IconView *mark = window.toast()->findChild<ui::IconView *>();
        return mark && mark->icon() == QLatin1String("alert") && mark->tone() == Tone::Bad;
    }

    void clickMenuItem(const QString &menu, const QString &text)
    {
        for (const QAction *entry : window.menuBar()->actions()) {
            if (entry->text() != menu)
                continue;
            for (QAction *item : entry->menu()->actions()) {
                if (item->text() == text)
                    item->trigger();
            }
        }
    }

    // The Space Map with one file listed and ticked; `path` gets its path.
    QTableView *spaceMapWithATickedFile(QString *path)
    {
        window.go(ui::Sidebar::LargeFiles);
        while (state.largeFinder->isRunning())
            QTest::qWait(20);
        const LargeFile file = testenv::largeFile(home + QStringLiteral("/Videos"), QStringLiteral("holiday.mov"),
                                                  900 * 1000 * 1000);
        *path = file.path;
        state.largeFiles = {file};
        state.largeScanned = true;
        emit state.largeFilesChanged();
        auto *table = window.page(ui::Sidebar::LargeFiles)->findChild<QTableView *>();
        const QModelIndex name = table->model()->index(0, ui::LargeFilesModel::NameColumn);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(name).center());
        return table;
    }

    // Drives the opener `opener` as a user would; `target` gets what it hands to the opener.
    void use(const QString &opener, QString *target)
    {
        const QString files = platform::fileManagerName();
        if (opener == QLatin1String("space map button")) {
            spaceMapWithATickedFile(target);
            QTest::mouseClick(buttonWithText(window.page(ui::Sidebar::LargeFiles), "Show in " + files),
                              Qt::LeftButton);
            *target = QFileInfo(*target).absolutePath();
        } else if (opener == QLatin1String("space map double click")) {
            QTableView *table = spaceMapWithATickedFile(target);
            const QPoint cell = table->visualRect(table->model()->index(0, ui::LargeFilesModel::NameColumn)).center();
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
            *target = QFileInfo(*target).absolutePath();
        } else if (opener == QLatin1String("cleanup detail")) {
            state.loadDemo();
            window.go(ui::Sidebar::Cleanup);
            *target = QFileInfo(state.results.first().items.first().path).absolutePath();
            QTest::mouseClick(buttonWithText(window.page(ui::Sidebar::Cleanup), "Show in " + files), Qt::LeftButton);
        } else if (opener == QLatin1String("view log")) {
            state.previewDone(5000000);
            window.go(ui::Sidebar::Cleanup);
            *target = Cleaner::logDir();
            QTest::mouseClick(window.page(ui::Sidebar::Cleanup)->findChild<QPushButton *>("viewLog"), Qt::LeftButton);
        } else if (opener == QLatin1String("settings open logs")) {
            window.go(ui::Sidebar::Settings);
            *target = Cleaner::logDir();
            QTest::mouseClick(window.page(ui::Sidebar::Settings)->findChild<ui::Button *>("openLogs"),
                              Qt::LeftButton);
        } else if (opener == QLatin1String("help guide")) {
            *target = ui::webPage(QStringLiteral("/guide/get-started-with-dustvane/")).toString();
            clickMenuItem(QStringLiteral("Help"), QStringLiteral("Guide"));
        } else if (opener == QLatin1String("help faq")) {
            *target = ui::webPage(QStringLiteral("/support-center/")).toString();
            clickMenuItem(QStringLiteral("Help"), QStringLiteral("FAQ"));
        } else if (opener == QLatin1String("help log folder")) {
            *target = Cleaner::logDir();
            clickMenuItem(QStringLiteral("Help"), QStringLiteral("Open Log Folder"));
        } else if (opener == QLatin1String("about website")) {
            window.showAbout();
            *target = ui::webPage(QStringLiteral("/dustvane/")).toString();
            QTest::mouseClick(window.contentRoot()->findChild<ui::Button *>("websiteButton"), Qt::LeftButton);
        } else if (opener == QLatin1String("system data review")) {
            window.go(ui::Sidebar::SystemData);
            while (state.systemDataScanner->isRunning())
                QTest::qWait(20);
            state.systemData = systemdata::definitions();
            for (SystemDataItem &item : state.systemData) {
                if (item.id == QLatin1String("backups"))
                    item.bytes = 3 * 1000 * 1000 * 1000LL; // a row with nothing in it is not listed
            }
            state.systemDataScanned = true;
            emit state.systemDataChanged();
            QWidget *row = window.page(ui::Sidebar::SystemData)->findChild<QWidget *>("row:backups");
            for (const SystemDataItem &item : std::as_const(state.systemData)) {
                if (item.id == QLatin1String("backups"))
                    *target = item.paths.first();
            }
            QTest::mouseClick(row->findChild<ui::Button *>("action"), Qt::LeftButton);
        } else {
            QFAIL("no such opener");
        }
    }
};

} // namespace

class TestOpeners : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::prepareWindowApplication();
        AppSettings::instance()->setLargeFileMB(1);
    }

    void openers_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("throughTheTool"); // xdg-open itself, else QDesktopServices
        QTest::addColumn<bool>("shownAsPath");     // the failure names a path (in the system's separators)
        QTest::newRow("space map button") << "space map button" << true << true;
        QTest::newRow("space map double click") << "space map double click" << true << true;
        QTest::newRow("cleanup detail") << "cleanup detail" << true << true;
        QTest::newRow("view log") << "view log" << true << true;
        QTest::newRow("settings open logs") << "settings open logs" << false << true;
        QTest::newRow("help guide") << "help guide" << false << false;
        QTest::newRow("help faq") << "help faq" << false << false;
        QTest::newRow("help log folder") << "help log folder" << false << true;
        QTest::newRow("about website") << "about website" << false << false;
        QTest::newRow("system data review") << "system data review" << true << true;
    }

    // Nothing to open with: the toast names what could not be opened, with the alert mark in the danger colour.
    void openers()
    {
        QFETCH(QString, opener);
        QFETCH(bool, shownAsPath);
        Window w(false);
        QString target;
        w.use(opener, &target);
        QTRY_VERIFY(w.toastShown());
        QVERIFY2(w.toastText().contains(shownAsPath ? QDir::toNativeSeparators(target) : target),
                 qPrintable(w.toastText()));
        QVERIFY2(w.toastText().startsWith(QLatin1String("Couldn't")), qPrintable(w.toastText()));
        QVERIFY(w.toastLooksFailed());
        QVERIFY(!w.window.toast()->undoButton->isVisible());

        // The next notice of something done has the check mark again.
        w.window.showToast(QStringLiteral("Done"), false);
        QVERIFY(!w.toastLooksFailed());
    }

    void openersWithAnOpener_data() { openers_data(); }

    // With an opener, it gets the path or address and no notice appears.
    void openersWithAnOpener()
    {
        QFETCH(QString, opener);
        QFETCH(bool, throughTheTool);
        Window w(true);
        UrlCatcher catcher;
        QString target;
        w.use(opener, &target);
        if (throughTheTool)
            QTRY_COMPARE(w.openedByTool(), target);
        else
            QCOMPARE(catcher.opened, QStringList{target});
        QTest::qWait(50);
        QVERIFY2(!w.toastShown(), qPrintable(w.toastText()));
    }
};

DV_TEST_MAIN(TestOpeners)
#include "tst_openers.moc"
