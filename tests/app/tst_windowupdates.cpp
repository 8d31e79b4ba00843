// The main window's update checks against a local HTTPS feed: the automatic check five seconds after start (silent
// unless it finds a release), the checks the user asks for, and when a verified update may be handed over.

#include "support/updatefeed.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "core/updater.h"
#include "ui/overlay.h"
#include "ui/sidebar.h"
#include "ui/updatedialog.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

namespace {

using testenv::kFeedPath;
using testenv::kMiB;
using testenv::kWaitMs;
using testenv::package;
using testenv::Route;
using testenv::sha256Hex;

const QByteArray kPackagePath = "/Setup-2.0.dmg";

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class WindowUpdatesTest : public QObject
{
    Q_OBJECT

    testenv::HttpsServer server;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ui::MainWindow> window;
    QStringList launched;
    QElapsedTimer sinceStart;

    Updater *updater() const { return window->updater(); }

    // A window as the program builds it, reading the test server's feed; the hand-over only records the package.
    void startWindow(bool show = true)
    {
        state = std::make_unique<AppState>();
        window = std::make_unique<ui::MainWindow>(state.get());
        sinceStart.start();
        updater()->feed = QUrl(server.url(QString::fromLatin1(kFeedPath)));
        updater()->launcher = [this](const QString &path) {
            launched.append(path);
            return QString();
        };
        if (show) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
    }

    // Serves a feed naming `version`, whose package lies at kPackagePath with the digest of `digestOf`.
    void serveRelease(const QString &version, const QByteArray &digestOf = "x")
    {
        testenv::Release release;
        release.version = version;
        release.url = server.url(QString::fromLatin1(kPackagePath));
        release.digest = QString::fromLatin1(sha256Hex(digestOf));
        release.date.clear();
        release.size.clear();
        release.notes = {QStringLiteral("Faster scans")};
        server.routes.insert(kFeedPath, Route{200, testenv::feed(release), {}, -1, -1, -1});
    }

    QList<ui::Overlay *> dialogs() const
    {
        QList<ui::Overlay *> open;
        for (ui::Overlay *o :
             window->contentRoot()->findChildren<ui::Overlay *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!o->isHidden())
                open << o;
        }
        return open;
    }

    ui::UpdateDialog *updateDialog() const
    {
        const QList<ui::Overlay *> open = dialogs();
        for (auto it = open.crbegin(); it != open.crend(); ++it) {
            if (auto *dialog = qobject_cast<ui::UpdateDialog *>(*it))
                return dialog;
        }
        return nullptr;
    }

    // Waits for the automatic check to ask for the feed and to end; it must not start much before its five seconds.
    void waitForAutomaticCheck()
    {
        const int before = feedRequests();
        QTRY_VERIFY_WITH_TIMEOUT(feedRequests() > before, 15000);
        QVERIFY2(sinceStart.elapsed() >= 4500, qPrintable(QString::number(sinceStart.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(updater()->state != Updater::Checking, kWaitMs);
    }

    int feedRequests() const { return int(server.paths.count(kFeedPath)); }

private slots:
    void initTestCase()
    {
        testenv::prepareWindowApplication();
        QVERIFY(server.start(testenv::root() + QStringLiteral("/tls")));
        QVERIFY(Updater::setTrustedDomainForTests(QStringLiteral("localhost")));
    }

    void init()
    {
        QSettings().remove(QStringLiteral("ui/windowGeometry"));
        server.routes.clear();
        server.paths.clear();
        launched.clear();
    }

    void cleanup()
    {
        window.reset();
        state.reset();
        flushDeletes();
        QDir(QDir::tempPath() + QStringLiteral("/Dustvane-update")).removeRecursively();
    }

    void automaticCheck_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("up to date") << QByteArray() << 200 << int(Updater::UpToDate) << false;
        QTest::newRow("feed missing") << QByteArray("gone") << 404 << int(Updater::Error) << false;
        QTest::newRow("not a feed") << QByteArray("<html>") << 200 << int(Updater::Error) << false;
        QTest::newRow("newer release") << QByteArray() << 200 << int(Updater::Available) << true;
    }

    void automaticCheck()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, result);
        QFETCH(bool, dialog);
        if (body.isEmpty())
            serveRelease(result == Updater::Available ? QStringLiteral("2.0") : QStringLiteral("1.0.0"));
        else
            server.routes.insert(kFeedPath, Route{status, body, {}, -1, -1, -1});
        startWindow();
        QCOMPARE(updater()->state, Updater::Idle);
        waitForAutomaticCheck();

        QCOMPARE(int(updater()->state), result);
        QCOMPARE(feedRequests(), 1);
        if (!dialog) {
            QVERIFY(dialogs().isEmpty());
            return;
        }
        ui::UpdateDialog *shown = updateDialog();
        QVERIFY(shown);
        QCOMPARE(dialogs().size(), 1);
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("An update is available"));
    }

    // The automatic check shows its release only to a window in view with no dialog open, and not later for that
    // check; asked for later, the release shows without a new request.
    void automaticCheckFindsBusyWindow_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::newRow("another dialog open") << "dialog";
        QTest::newRow("hidden in the tray") << "hidden";
        QTest::newRow("minimised") << "minimised";
    }

    void automaticCheckFindsBusyWindow()
    {
        QFETCH(QString, busy);
        serveRelease(QStringLiteral("2.0"));
        startWindow();
        QPointer<ui::Overlay> other;
        if (busy == QLatin1String("dialog")) {
            other = new ui::Overlay(window->contentRoot());
            other->open();
        } else if (busy == QLatin1String("hidden")) {
            window->hide();
        } else {
            window->showMinimized();
        }
        waitForAutomaticCheck();
        QCOMPARE(updater()->state, Updater::Available);
        QVERIFY(!updateDialog());

        if (other)
            other->close();
        window->showFromTray();
        QTest::qWait(100);
        QVERIFY(!updateDialog());
        window->checkForUpdates();
        ui::UpdateDialog *shown = updateDialog();
        QVERIFY(shown);
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("An update is available"));
        QCOMPARE(updater()->state, Updater::Available);
        QCOMPARE(feedRequests(), 1);
    }

    // The Settings page's button opens the dialog on a check; a failed requested check says what failed.
    void requestedCheckSaysWhatFailed()
    {
        server.routes.insert(kFeedPath, Route{404, "gone", {}, -1, -1, -1});
        startWindow();
        window->go(ui::Sidebar::Settings);
        auto *button = window->page(ui::Sidebar::Settings)->findChild<ui::Button *>(QStringLiteral("checkForUpdates"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        ui::UpdateDialog *shown = updateDialog();
        QVERIFY(shown);
        QCOMPARE(updater()->state, Updater::Checking);
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("Checking for updates…"));
        QTRY_VERIFY_WITH_TIMEOUT(updater()->state != Updater::Checking, kWaitMs);
        QCOMPARE(updater()->state, Updater::Error);
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("Could not check for updates"));
        QCOMPARE(shown->warningLabel()->text(), QStringLiteral("HTTP 404"));
        QVERIFY(shown->warningLabel()->isVisibleTo(shown));
        // Asked for again, and by the automatic check that follows later, the same dialog shows the new check.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(updateDialog(), shown);
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("Checking for updates…"));
        QTRY_VERIFY_WITH_TIMEOUT(feedRequests() == 2 && updater()->state != Updater::Checking, kWaitMs);
        waitForAutomaticCheck();
        QCOMPARE(dialogs().size(), 1);
    }

    // Asked for during a download, the dialog opens on its progress and no second request starts.
    void checkDuringDownloadShowsProgress()
    {
        serveRelease(QStringLiteral("2.0"));
        server.routes.insert(kPackagePath, Route{200, {}, {}, 4 * kMiB, kMiB, -1});
        startWindow();
        window->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(updater()->state, Updater::Available, kWaitMs);
        QTest::mouseClick(updateDialog()->updateButton(), Qt::LeftButton);
        QCOMPARE(updater()->state, Updater::Downloading);
        QTRY_VERIFY_WITH_TIMEOUT(server.paths.contains(kPackagePath), kWaitMs);
        QTest::keyClick(updateDialog(), Qt::Key_Escape);
        QVERIFY(!updateDialog());

        const int requests = int(server.paths.size());
        window->checkForUpdates();
        ui::UpdateDialog *shown = updateDialog();
        QVERIFY(shown);
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("Downloading the update…"));
        QCOMPARE(visibleButtonTexts(shown), QStringList{QStringLiteral("Cancel")});
        QTest::qWait(200);
        QVERIFY2(int(server.paths.size()) == requests, server.paths.join(' ').constData());
        QCOMPARE(updater()->state, Updater::Downloading);
    }

    // A verified update is handed over at once only while the user watches the dialog and nothing runs that a quit
    // would cut short; else the dialog stays or comes back, says what the update waits for, and "Install now" hands
    // it over once nothing holds it back.
    void handOver_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<QString>("waiting"); // the dialog's text while it waits; empty: handed over at once
        const QString verified = QStringLiteral("Version 2.0 has been downloaded and verified.\n");
        QTest::newRow("dialog in view") << "nothing" << QString();
        QTest::newRow("dialog closed") << "closed" << verified + QStringLiteral("Dustvane quits to install it.");
        QTest::newRow("window hidden") << "hidden" << verified + QStringLiteral("Dustvane quits to install it.");
        QTest::newRow("a cleanup") << "cleanup"
                                   << verified + QStringLiteral("You can install it once the cleanup has finished.");
        QTest::newRow("a System Data action")
            << "systemdata"
            << verified + QStringLiteral("You can install it once the System Data action has finished.");
    }

    void handOver()
    {
        QFETCH(QString, during);
        QFETCH(QString, waiting);
        const QByteArray data = package(kMiB + 321);
        serveRelease(QStringLiteral("2.0"), data);
        server.routes.insert(kPackagePath, Route{200, data, {}, -1, -1, -1});
        startWindow();
        QSignalSpy quit(updater(), &Updater::quitForUpdate);
        window->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(updater()->state, Updater::Available, kWaitMs);
        QTest::mouseClick(updateDialog()->updateButton(), Qt::LeftButton);
        QCOMPARE(updater()->state, Updater::Downloading);
        // What happens while the package arrives; the download cannot have ended before the event loop runs.
        if (during == QLatin1String("closed")) {
            QTest::keyClick(updateDialog(), Qt::Key_Escape);
        } else if (during == QLatin1String("hidden")) {
            window->hide();
        } else if (during == QLatin1String("cleanup")) {
            state->setPhase(AppState::Cleaning);
        } else if (during == QLatin1String("systemdata")) {
            state->systemDataBusy = true;
            emit state->systemDataChanged();
        }
        QTRY_VERIFY_WITH_TIMEOUT(updater()->state != Updater::Downloading, kWaitMs);
        QVERIFY2(updater()->error.isEmpty(), qPrintable(updater()->error));
        QCOMPARE(updater()->state, Updater::Installing);
        const QString packagePath = QDir::tempPath() + QStringLiteral("/Dustvane-update") + QLatin1String(kPackagePath);

        if (waiting.isEmpty()) {
            QCOMPARE(launched, QStringList{packagePath});
            QCOMPARE(quit.count(), 1);
            return;
        }
        // Nothing is handed over behind the user's back: the dialog is there (again) and says why it waits.
        QVERIFY(launched.isEmpty());
        QCOMPARE(quit.count(), 0);
        ui::UpdateDialog *shown = updateDialog();
        QVERIFY(shown);
        QCOMPARE(dialogs().size(), 1);
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("The update is ready"));
        QCOMPARE(shown->textLabel()->text(), waiting);
        const bool blocked = during == QLatin1String("cleanup") || during == QLatin1String("systemdata");
        QCOMPARE(shown->installButton()->isVisibleTo(shown), !blocked);

        if (during == QLatin1String("cleanup")) {
            state->setPhase(AppState::Done);
        } else if (during == QLatin1String("systemdata")) {
            state->systemDataBusy = false;
            emit state->systemDataChanged();
        } else if (during == QLatin1String("hidden")) {
            window->showFromTray();
        }
        // Once nothing holds it back, the user hands it over.
        QVERIFY(shown->installButton()->isVisibleTo(shown));
        QVERIFY(launched.isEmpty());
        QTest::mouseClick(shown->installButton(), Qt::LeftButton);
        QCOMPARE(launched, QStringList{packagePath});
        QCOMPARE(quit.count(), 1);
    }

private:
    static QStringList visibleButtonTexts(const ui::UpdateDialog *dialog)
    {
        QStringList texts;
        for (ui::Button *b : dialog->findChildren<ui::Button *>()) {
            if (b->isVisibleTo(dialog))
                texts << b->text();
        }
        return texts;
    }
};

DV_TEST_MAIN(WindowUpdatesTest)
#include "tst_windowupdates.moc"
