/*
 * Drives an update dialog against a local HTTPS server and checks what it shows for each updater
 * state: checking, up to date, available, downloading, installing and error. A test either serves
 * a feed and lets the updater fetch it, or writes the updater's fields and calls setState() to
 * reach a state without the network. The dialog holds a plain pointer to the updater and is a
 * child of one shared host window, so the dialogs have to go before the updater between tests.
 * Closing a dialog deletes it late, which is why tests flush deferred deletes before they look for
 * leftovers.
 */
#include "support/updatefeed.h"
#include "support/testenv.h"

#include "core/fmt.h"
#include "core/settings.h"
#include "core/updater.h"
#include "ui/theme.h"
#include "ui/updatedialog.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {

using testenv::feed;
using testenv::kFeedPath;
using testenv::kMiB;
using testenv::kWaitMs;
using testenv::package;
using testenv::Release;
using testenv::Route;
using testenv::sha256Hex;

// Picks the expected geometry: in the mac look the panel rests at the top edge (y 0), otherwise it
// is centred in the window.
bool macLook()
{
    return Theme::get()->macLook;
}

// deleteLater() normally takes effect when control returns to the event loop, which does not
// happen inside a test body. Sending the events by hand makes closed dialogs and replaced rows
// disappear at once.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The texts of the dialog's buttons a user can see, sorted.
QStringList visibleButtons(const ui::UpdateDialog *dialog)
{
    QStringList texts;
    for (ui::Button *b : dialog->findChildren<ui::Button *>()) {
        // isVisibleTo() asks whether the button would show if the dialog did, so the answer does
        // not depend on the state of the window around it.
        if (b->isVisibleTo(dialog))
            texts << b->text();
    }
    // Sorting frees the expected lists from layout and creation order: "Later" comes before
    // "Update now", but after "Install now".
    texts.sort();
    return texts;
}

// The change notes the dialog lists, in order (the rows' labels; the eyebrow is not one).
QStringList noteTexts(const ui::UpdateDialog *dialog)
{
    QStringList texts;
    // Rows that wait for deleteLater() are still children and would be listed too, so call
    // flushDeletes() first when the dialog has rendered its notes again.
    for (QLabel *l : dialog->notesCard()->findChildren<QLabel *>()) {
        if (l->isVisibleTo(dialog) && l->property("role").toString() != QLatin1String("micro"))
            texts << l->text();
    }
    return texts;
}

// The widget's rectangle in `ancestor`'s coordinates.
QRect rectIn(const QWidget *w, const QWidget *ancestor)
{
    // mapTo() needs `ancestor` to be a real ancestor of `w`. The size is kept as it is; only the
    // origin moves.
    return QRect(w->mapTo(ancestor, QPoint()), w->size());
}

// The text under the title while `updater` downloads: the figures once it knows the size, else the version.
QString downloadingText(const Updater &updater)
{
    // A total of 0 (not known yet) and of -1 (none reported) both fall through to the version
    // line.
    if (updater.total > 0)
        return QStringLiteral("%1 of %2").arg(fmt::bytes(updater.received), fmt::bytes(updater.total));
    return QStringLiteral("Version %1").arg(updater.release.version);
}

// Compared only in builds for systems other than macOS.
QString linuxInstallingText()
{
    return QStringLiteral("The new version opens in your package installer. Dustvane quits so that it can be "
                          "replaced.");
}

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestUpdateDialog : public QObject
{
    Q_OBJECT

    testenv::HttpsServer server;
    // Parent of each dialog. Created once in initTestCase() and kept for the whole run, so init()
    // has to restore its size.
    QWidget *host = nullptr;
    // Where the updater puts the package and, while it is loading, the ".part" file. cleanup()
    // removes the folder with everything in it, so no test finds a package from the one before.
    QString downloadFolder;

    // An updater reading the test server's feed, made fresh for every test; its hand-over only records the package
    // it is given in `launched`.
    std::unique_ptr<Updater> updater;
    // Paths handed to the launcher since init(), in order. An empty list proves that no hand-over
    // took place.
    QStringList launched;

    // The host owns the dialog. Tests that close it themselves keep a QPointer, since a plain
    // pointer would dangle after the deletion.
    ui::UpdateDialog *openDialog()
    {
        auto *dialog = new ui::UpdateDialog(updater.get(), host);
        dialog->open();
        return dialog;
    }

    void serveFeed(const Release &release)
    {
        server.routes.insert(kFeedPath, Route{200, feed(release), {}, -1, -1, -1});
    }

    // Checks the feed and waits for the answer.
    void check()
    {
        // Returns once the state has left Checking, whether the check succeeded or not; the caller
        // compares the state.
        updater->check();
        WAIT_WHILE(*updater, Updater::Checking);
    }

    // Serves and checks a feed for a release at "/Setup-2.0.dmg" with the digest of `digestOf`.
    void checkRelease(const QByteArray &digestOf)
    {
        // The digest is computed from `digestOf`, not from the route that serves the package.
        // Passing other bytes therefore gives a release that is offered normally but fails its
        // checksum after the download.
        Release release;
        release.url = server.url(QStringLiteral("/Setup-2.0.dmg"));
        release.digest = QString::fromLatin1(sha256Hex(digestOf));
        release.notes = {QStringLiteral("Faster scans")};
        serveFeed(release);
        check();
        QCOMPARE(updater->state, Updater::Available);
    }

private slots:
    void initTestCase()
    {
        // The server has to run before init() asks it for the feed's address.
        QVERIFY(server.start(testenv::root() + QStringLiteral("/tls")));
        // Set before the first updater is made, so that it accepts the test server's addresses.
        QVERIFY(Updater::setTrustedDomainForTests(QStringLiteral("localhost")));
        Theme::get()->install(qApp);
        // A fixed starting mode, so that the switch to Dark in followsTheTheme() is a real change
        // whatever the settings held before.
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        downloadFolder = QDir::tempPath() + QStringLiteral("/Dustvane-update");
        host = new QWidget;
        host->resize(720, 560);
        host->show();
        // The tests click, grab pixels and compare laid-out positions, all of which need a window
        // that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    void init()
    {
        // The row with the small window leaves the host at 640 x 300; the position checks of other
        // tests count on this size.
        host->resize(720, 560);
        server.routes.clear();
        launched.clear();
        // A new updater starts without the release, error or progress figures that an earlier test
        // wrote into its public fields.
        updater = std::make_unique<Updater>(nullptr, QUrl(server.url(QString::fromLatin1(kFeedPath))));
        updater->launcher = [this](const QString &path) {
            launched.append(path);
            return QString();
        };
    }

    void cleanup()
    {
        // Dialogs go first because they point to the updater. Only direct children are taken: an
        // overlay nested in another would be deleted with its parent and then a second time by
        // qDeleteAll().
        qDeleteAll(host->findChildren<ui::Overlay *>(QString(), Qt::FindDirectChildrenOnly));
        flushDeletes();
        updater.reset();
        // Comes after the updater is gone, so that no running download still writes into the
        // folder.
        QDir(downloadFolder).removeRecursively();
    }

    // `host` starts as null, so this does nothing if initTestCase() failed before it made the
    // window.
    void cleanupTestCase() { delete host; }

    void checkingThenUpToDate()
    {
        Release release;
        // The same version as the installed one, so the check must end in UpToDate and not offer
        // the release.
        release.version = QStringLiteral("1.0.0");
        release.url = server.url(QStringLiteral("/Setup-1.0.0.dmg"));
        serveFeed(release);
        QPointer<ui::UpdateDialog> dialog = openDialog();

        // The event loop does not run between this call and the next checks, so the answer cannot
        // have been handled yet and the dialog must show the checking state at once.
        updater->check();
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Checking for updates…"));
        QCOMPARE(dialog->textLabel()->text(), QStringLiteral("Version 1.0.0 is installed."));
        QVERIFY(dialog->progressBar()->isVisibleTo(dialog));
        // With minimum and maximum both 0, QProgressBar shows a busy indicator instead of a
        // percentage.
        QCOMPARE(dialog->progressBar()->maximum(), 0);
        QCOMPARE(visibleButtons(dialog), QStringList{QStringLiteral("Close")});

        WAIT_WHILE(*updater, Updater::Checking);
        QCOMPARE(updater->state, Updater::UpToDate);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Dustvane is up to date"));
        QCOMPARE(dialog->textLabel()->text(), QStringLiteral("Version 1.0.0 is the latest version."));
        QVERIFY(!dialog->progressBar()->isVisibleTo(dialog));
        QVERIFY(!dialog->notesCard()->isVisibleTo(dialog));
        QVERIFY(!dialog->warningLabel()->isVisibleTo(dialog));
        QCOMPARE(visibleButtons(dialog), QStringList{QStringLiteral("Close")});

        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        // Closing only schedules the deletion; without the flush the QPointer would still be set.
        flushDeletes();
        QVERIFY(dialog.isNull());
    }

    void newerReleaseWithNotes()
    {
        Release release;
        release.url = server.url(QStringLiteral("/Setup-2.0.dmg"));
        release.notes = {QStringLiteral("Faster scans"), QStringLiteral("A new System Data page"),
                         QStringLiteral("Fixes")};
        serveFeed(release);
        ui::UpdateDialog *dialog = openDialog();
        check();

        QCOMPARE(updater->state, Updater::Available);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("An update is available"));
        // The version, date and size are not set above: they are the defaults of testenv::Release.
        QCOMPARE(dialog->textLabel()->text(),
                 QStringLiteral("Version 2.0 is available. You have 1.0.0.\n2026-12-01 · 12 MB"));
        QVERIFY(dialog->notesCard()->isVisibleTo(dialog));
        QCOMPARE(noteTexts(dialog), release.notes);
        QCOMPARE(visibleButtons(dialog), QStringList({QStringLiteral("Later"), QStringLiteral("Update now")}));
        QVERIFY(!dialog->progressBar()->isVisibleTo(dialog));

        // Another render replaces the rows rather than adding to them.
        updater->setState(Updater::Available);
        // The replaced rows may still be children that wait for deletion, and noteTexts() would
        // count them along with the new ones.
        flushDeletes();
        QCOMPARE(noteTexts(dialog), release.notes);
        // One icon for each of the three notes, so a leftover row would also show up here.
        QCOMPARE(dialog->notesCard()->findChildren<ui::IconView *>().size(), 3);

        // Every note is shown whole inside the card.
        QTRY_COMPARE(dialog->panel->pos().y(), macLook() ? 0 : (host->height() - dialog->panel->height()) / 2);
        for (QLabel *l : dialog->notesCard()->findChildren<QLabel *>()) {
            // heightForWidth() is the height the wrapped text needs at the label's actual width. A
            // smaller label would lose its last lines.
            QVERIFY(l->height() >= l->heightForWidth(l->width()));
            QVERIFY(dialog->panel->rect().contains(rectIn(l, dialog->panel)));
        }
    }

    // The line under the versions: date and size joined, empty ones left out.
    void releaseFacts_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("text");
        const QString versions = QStringLiteral("Version 2.0 is available. You have 1.0.0.");
        // The middle dot appears only when both parts are there, and the line break only when at
        // least one is.
        QTest::newRow("both") << "2026-12-01" << "12 MB" << versions + QStringLiteral("\n2026-12-01 · 12 MB");
        QTest::newRow("size only") << "" << "12 MB" << versions + QStringLiteral("\n12 MB");
        QTest::newRow("date only") << "2026-12-01" << "" << versions + QStringLiteral("\n2026-12-01");
        QTest::newRow("neither") << "" << "" << versions;
    }

    void releaseFacts()
    {
        QFETCH(QString, date);
        QFETCH(QString, size);
        QFETCH(QString, text);
        // The release is written straight into the updater, so no feed is needed and empty fields
        // reach the dialog exactly as given.
        updater->release.version = QStringLiteral("2.0");
        updater->release.date = date;
        updater->release.size = size;
        ui::UpdateDialog *dialog = openDialog();
        updater->setState(Updater::Available);
        QCOMPARE(dialog->textLabel()->text(), text);
        QVERIFY(!dialog->notesCard()->isVisibleTo(dialog)); // no notes, no card
    }

    void downloadVerifiesAndHandsOver_data()
    {
        QTest::addColumn<bool>("hold");
        QTest::newRow("handed over at once") << false;
        QTest::newRow("held for the user") << true;
    }

    void downloadVerifiesAndHandsOver()
    {
        QFETCH(bool, hold);
        const QByteArray data = package(kMiB + 99);
        server.routes.insert("/Setup-2.0.dmg", Route{200, data, {}, -1, -1, -1});
        updater->holdHandOver = hold;
        // Connected before the download starts, since without a hold the signal comes while the
        // test waits for the download to end.
        QSignalSpy quit(updater.get(), &Updater::quitForUpdate);
        // The digest is that of the served bytes, so the verification passes.
        checkRelease(data);
        // Opened after the check, so the dialog has to render the state it finds and not wait for
        // a change.
        ui::UpdateDialog *dialog = openDialog();

        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        QCOMPARE(updater->state, Updater::Downloading);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Downloading the update…"));
        QCOMPARE(visibleButtons(dialog), QStringList{QStringLiteral("Cancel")});
        QVERIFY(dialog->progressBar()->isVisibleTo(dialog));
        QVERIFY(!dialog->notesCard()->isVisibleTo(dialog));
        WAIT_WHILE(*updater, Updater::Downloading);

        QCOMPARE(updater->state, Updater::Installing);
        const QString packagePath = downloadFolder + QStringLiteral("/Setup-2.0.dmg");
        // Both rows reach Installing. With the hold, nothing has been launched and no quit
        // requested until the user clicks "Install now"; without it, both have happened by now.
        if (hold) {
            QVERIFY(launched.isEmpty());
            QCOMPARE(quit.count(), 0);
            QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("The update is ready"));
            QCOMPARE(dialog->textLabel()->text(),
                     QStringLiteral("Version 2.0 has been downloaded and verified.\nDustvane quits to install it."));
            QCOMPARE(visibleButtons(dialog), QStringList({QStringLiteral("Install now"), QStringLiteral("Later")}));
            QVERIFY(!dialog->progressBar()->isVisibleTo(dialog));
            QTest::mouseClick(dialog->installButton(), Qt::LeftButton);
        }
        // From here both rows must agree: one launch with the full package path and one request to
        // quit, however the hand-over was started.
        QCOMPARE(launched, QStringList{packagePath});
        QCOMPARE(quit.count(), 1);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Installing the update…"));
#ifndef Q_OS_MACOS
        QCOMPARE(dialog->textLabel()->text(), linuxInstallingText());
#endif
        // Once the package is handed over there is nothing left to cancel or postpone, so the
        // dialog offers no button at all.
        QVERIFY(visibleButtons(dialog).isEmpty());
        QVERIFY(dialog->progressBar()->isVisibleTo(dialog));
    }

    // What a held hand-over waits for is said, and "Install now" waits with it.
    void heldHandOverWaits_data()
    {
        QTest::addColumn<int>("wait");
        QTest::addColumn<QString>("line");
        QTest::newRow("a cleanup") << int(ui::UpdateDialog::HandOverWait::Cleanup)
                                   << "You can install it once the cleanup has finished.";
        QTest::newRow("a System Data action") << int(ui::UpdateDialog::HandOverWait::SystemDataAction)
                                              << "You can install it once the System Data action has finished.";
    }

    void heldHandOverWaits()
    {
        QFETCH(int, wait);
        QFETCH(QString, line);
        updater->release.version = QStringLiteral("2.0");
        // A ready package together with Installing puts the updater in the held state without a
        // download. The test does not create the file, as it never starts the installation.
        updater->readyPackage = testenv::root() + QStringLiteral("/Setup-2.0.dmg");
        updater->setState(Updater::Installing);
        ui::UpdateDialog *dialog = openDialog();
        dialog->setHandOverWait(ui::UpdateDialog::HandOverWait(wait));
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("The update is ready"));
        QCOMPARE(dialog->textLabel()->text(),
                 QStringLiteral("Version 2.0 has been downloaded and verified.\n") + line);
        QCOMPARE(visibleButtons(dialog), QStringList{QStringLiteral("Later")});
        // The updater's state does not change here, so the dialog has to render again on the new
        // wait value alone for "Install now" to come back.
        dialog->setHandOverWait(ui::UpdateDialog::HandOverWait::None);
        QCOMPARE(visibleButtons(dialog), QStringList({QStringLiteral("Install now"), QStringLiteral("Later")}));
    }

    void downloadFails_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<bool>("rightDigest");
        QTest::addColumn<QString>("error"); // the whole text, or its start followed by "…"

        const QString prefix = QStringLiteral("The update could not be downloaded: ");
        // `false` makes downloadFails() publish the digest of "other", so the transfer completes
        // and only the comparison fails.
        QTest::newRow("wrong checksum") << Route{200, package(kMiB + 5), {}, -1, -1, -1} << false
                                        << prefix + QStringLiteral("The update does not match the published "
                                                                   "checksum.");
        // The text after the prefix comes from the network layer and is not fixed, so the row ends
        // in "…" and only the start is compared.
        QTest::newRow("cut short") << Route{200, {}, {}, 3 * kMiB, -1, kMiB / 2} << true
                                   << prefix + QStringLiteral("…");
    }

    void downloadFails()
    {
        QFETCH(Route, route);
        QFETCH(bool, rightDigest);
        QFETCH(QString, error);
        server.routes.insert("/Setup-2.0.dmg", route);
        checkRelease(rightDigest ? route.body : QByteArray("other"));
        ui::UpdateDialog *dialog = openDialog();
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        QCOMPARE(updater->state, Updater::Downloading);
        WAIT_WHILE(*updater, Updater::Downloading);

        // Back to the release, with what went wrong.
        QCOMPARE(updater->state, Updater::Available);
        QVERIFY(launched.isEmpty());
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("An update is available"));
        QVERIFY(dialog->textLabel()->text().startsWith(QStringLiteral("Version 2.0 is available. You have 1.0.0.")));
        QVERIFY(dialog->warningLabel()->isVisibleTo(dialog));
        QCOMPARE(dialog->warningLabel()->text(), updater->error);
        // chopped(1) drops the "…" to get the fixed start. The prefix has 36 characters and
        // `error` 37, so the real text needs at least 38: a bare prefix with no reason behind it
        // does not pass.
        if (error.endsWith(QStringLiteral("…")))
            QVERIFY2(updater->error.startsWith(error.chopped(1)) && updater->error.size() > error.size(),
                     qPrintable(updater->error));
        else
            QCOMPARE(updater->error, error);
        QCOMPARE(visibleButtons(dialog), QStringList({QStringLiteral("Later"), QStringLiteral("Update now")}));
        // A failed download must not leave its partial file behind.
        QVERIFY(!QFileInfo::exists(downloadFolder + QStringLiteral("/Setup-2.0.dmg.part")));
    }

    // The progress shows as it arrives; closing the dialog leaves the download running, and a new dialog shows it at
    // once; Cancel returns to the release without a warning.
    void progressCloseAndCancel()
    {
        server.routes.insert("/Setup-2.0.dmg", Route{200, {}, {}, 4 * kMiB, kMiB, -1});
        // The digest of "x" does not matter here: the download is cancelled before there is a
        // whole package to compare.
        checkRelease("x");
        QPointer<ui::UpdateDialog> first = openDialog();
        QTest::mouseClick(first->updateButton(), Qt::LeftButton);
        // The network layer reports progress at its own pace; the partial file shows the data arriving.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(downloadFolder + QStringLiteral("/Setup-2.0.dmg.part")).size() > 0, kWaitMs);
        QCOMPARE(updater->state, Updater::Downloading);
        // Progress may or may not have been reported by now, so the expected text is built from
        // the updater's current figures and covers both cases.
        QCOMPARE(first->textLabel()->text(), downloadingText(*updater));

        QTest::keyClick(first, Qt::Key_Escape);
        flushDeletes();
        QVERIFY(first.isNull());
        QCOMPARE(updater->state, Updater::Downloading);
        // The state alone could be stale; a live reply shows that the request itself outlived the
        // dialog.
        QVERIFY(updater->reply);

        ui::UpdateDialog *second = openDialog();
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("Downloading the update…"));
        QCOMPARE(second->textLabel()->text(), downloadingText(*updater));
        QVERIFY(second->progressBar()->isVisibleTo(second));
        QCOMPARE(visibleButtons(second), QStringList{QStringLiteral("Cancel")});
        QTest::mouseClick(second->cancelButton(), Qt::LeftButton);
        // Leaves room for a cancel that ends through the event loop; if the state has already
        // changed, the wait is over at once.
        WAIT_WHILE(*updater, Updater::Downloading);
        QCOMPARE(updater->state, Updater::Available);
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("An update is available"));
        // Cancelling is the user's choice, so it must not be reported like a failed download.
        QVERIFY(!second->warningLabel()->isVisibleTo(second));
        QCOMPARE(visibleButtons(second), QStringList({QStringLiteral("Later"), QStringLiteral("Update now")}));
    }

    void progressFigures_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        // The bar counts in thousandths: 45,000,000 / 120,000,000 = 0.375, so 375 of 1000.
        // QProgressBar takes int values, which byte counts of large packages would overflow.
        QTest::newRow("45 MB of 120 MB") << qint64(45000000) << qint64(120000000) << 1000 << 375;
        // A maximum of 0 is the busy indicator. The value of -1 is only a filler, as
        // progressFigures() compares values only when the maximum is not 0.
        QTest::newRow("size not known yet") << qint64(0) << qint64(0) << 0 << -1;
        QTest::newRow("no size reported") << qint64(5000000) << qint64(-1) << 0 << -1;
    }

    void progressFigures()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(int, maximum);
        QFETCH(int, value);
        updater->release.version = QStringLiteral("2.0");
        updater->received = received;
        updater->total = total;
        ui::UpdateDialog *dialog = openDialog();
        // The figures are set before the state, because this call makes the dialog read them.
        updater->setState(Updater::Downloading);
        QCOMPARE(dialog->progressBar()->maximum(), maximum);
        if (maximum)
            QCOMPARE(dialog->progressBar()->value(), value);
        const QString figures = QStringLiteral("%1 of %2").arg(fmt::bytes(received), fmt::bytes(total));
        // The same condition decides bar and text: without a known size there are no figures to
        // show, and the version stands in for them.
        QCOMPARE(dialog->textLabel()->text(), maximum ? figures : QStringLiteral("Version 2.0"));
    }

    void checkFailsThenRetry()
    {
        server.routes.insert(kFeedPath, Route{404, "gone", {}, -1, -1, -1});
        ui::UpdateDialog *dialog = openDialog();
        check();
        QCOMPARE(updater->state, Updater::Error);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Could not check for updates"));
        QCOMPARE(dialog->textLabel()->text(), QStringLiteral("Check your internet connection and try again."));
        // The title and text stay general, and the warning line carries the actual cause.
        QCOMPARE(dialog->warningLabel()->text(), QStringLiteral("HTTP 404"));
        QVERIFY(dialog->warningLabel()->isVisibleTo(dialog));
        QCOMPARE(visibleButtons(dialog), QStringList({QStringLiteral("Close"), QStringLiteral("Retry")}));

        QTest::mouseClick(dialog->retryButton(), Qt::LeftButton);
        QCOMPARE(updater->state, Updater::Checking);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Checking for updates…"));
        QVERIFY(!dialog->warningLabel()->isVisibleTo(dialog));
        // The route still answers 404. Waiting lets the second request finish before cleanup()
        // destroys the updater.
        WAIT_WHILE(*updater, Updater::Checking);
    }

    // Markup in the feed's texts shows as typed, never as rich text.
    void hostileFeedTextsArePlain()
    {
        Release release;
        release.url = server.url(QStringLiteral("/Setup-2.0.dmg"));
        release.date = QStringLiteral("<b>2026</b>");
        release.size = QStringLiteral("<img src=\"file:///etc/passwd\">");
        release.notes = {QStringLiteral("<a href=\"https://evil.example\">Click here</a>"),
                         QStringLiteral("&lt;tag&gt; &amp; <i>italic</i>"), QStringLiteral("<table><tr><td>x")};
        serveFeed(release);
        ui::UpdateDialog *dialog = openDialog();
        check();
        QCOMPARE(updater->state, Updater::Available);

        QVERIFY(dialog->textLabel()->text().endsWith(
            QStringLiteral("\n<b>2026</b> · <img src=\"file:///etc/passwd\">")));
        QCOMPARE(noteTexts(dialog), release.notes);
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        // text() returns the raw string even when the label renders it as rich text, so the
        // comparisons above cannot tell the two apart. A label left at Qt's automatic format would
        // turn "<b>" into bold; only textFormat() shows that it does not.
        for (QLabel *l : labels) {
            if (l->text().contains(QLatin1Char('<')) || l->text().contains(QLatin1Char('&')))
                QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->text()));
        }
        // The network's texts are shown the same way.
        updater->error = QStringLiteral("<b>Host</b> not found");
        // Set directly, since a real network error with markup in it would be hard to provoke.
        // This call makes the dialog pick up the new error text.
        updater->setState(Updater::Error);
        QCOMPARE(dialog->warningLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(dialog->titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(dialog->textLabel()->textFormat(), Qt::PlainText);
    }

    // A long change list scrolls inside the card; the buttons stay on screen, also in a short window.
    void longChangeListKeepsButtonsOnScreen_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("window") << QSize(720, 560);
        QTest::newRow("small screen") << QSize(640, 300);
    }

    void longChangeListKeepsButtonsOnScreen()
    {
        QFETCH(QSize, window);
        // Resized before the dialog opens, so that it is laid out for this window from the start.
        host->resize(window);
        Release release;
        release.url = server.url(QStringLiteral("/Setup-2.0.dmg"));
        for (int i = 1; i <= 200; ++i)
            release.notes << QStringLiteral("Change %1: the scan of one more kind of cache is faster now.").arg(i);
        serveFeed(release);
        ui::UpdateDialog *dialog = openDialog();
        check();
        QCOMPARE(noteTexts(dialog).size(), 200);

        QWidget *card = dialog->panel;
        // Retried until the card has come to rest; the checks below would otherwise measure it on
        // its way.
        QTRY_COMPARE(card->pos(), QPoint((dialog->width() - card->width()) / 2,
                                         macLook() ? 0 : (dialog->height() - card->height()) / 2));
        // The card leaves a margin to the window: in a window 300 high it may take up to 276 in
        // the mac look and 252 otherwise.
        QVERIFY(card->height() <= window.height() - (macLook() ? 24 : 48));
        // closeButton() is the one labelled "Later" in this state and "Close" in others. Both
        // buttons must lie inside the card and inside the dialog, because a card taller than the
        // window could contain them and still push them off screen.
        for (ui::Button *button : {dialog->updateButton(), dialog->closeButton()}) {
            QVERIFY(button->isVisible());
            QVERIFY(card->rect().contains(rectIn(button, card)));
            QVERIFY(dialog->rect().contains(rectIn(button, dialog)));
        }
        auto *area = dialog->findChild<QScrollArea *>();
        QVERIFY(area);
        // A maximum above 0 means that the list is taller than its viewport, so it really scrolls.
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        // The last note can be scrolled into view above the buttons.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QLabel *last = nullptr;
        for (QLabel *l : dialog->notesCard()->findChildren<QLabel *>()) {
            if (l->text().startsWith(QStringLiteral("Change 200:")))
                last = l;
        }
        QVERIFY(last);
        // Measured against the viewport and not the card: a label scrolled out of sight still has
        // a valid place in the card.
        const QRect lastRect = rectIn(last, area->viewport());
        QVERIFY(area->viewport()->rect().contains(lastRect));
        // The list has to end above the buttons, or the last note would be hidden behind them even
        // when fully scrolled.
        QVERIFY(rectIn(area->viewport(), card).bottom() <= rectIn(dialog->updateButton(), card).top());
    }

    // A word longer than a line is broken, not cut off at the card's edge.
    void longWordStaysInsideTheCard()
    {
        updater->release.version = QStringLiteral("2.0");
        updater->release.change = {QStringLiteral("https://dustvane.example/") + QString(200, QLatin1Char('x'))};
        ui::UpdateDialog *dialog = openDialog();
        updater->setState(Updater::Available);
        QTRY_COMPARE(dialog->panel->pos().y(), macLook() ? 0 : (host->height() - dialog->panel->height()) / 2);
        const QList<QLabel *> labels = dialog->notesCard()->findChildren<QLabel *>();
        // findChildren() lists children in the order they were added, so the note comes after the
        // card's eyebrow label.
        QLabel *note = labels.last();
        QVERIFY(rectIn(note, dialog->panel).right() < dialog->panel->width());
        // The word has no space to wrap at. If it were broken without the label growing, the lower
        // lines would be missing.
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
    }

    void followsTheTheme()
    {
        ui::UpdateDialog *dialog = openDialog();
        updater->setState(Updater::Checking);
        // Half done: the left half is the accent bar, the right half the empty track.
        const auto checkBar = [dialog] {
            // Checking leaves the bar in busy mode, which has no fixed fill. The range and value
            // are overridden so that exactly half is filled and the colours can be sampled.
            QProgressBar *bar = dialog->progressBar();
            bar->setRange(0, 100);
            bar->setValue(50);
            const QImage shot = bar->grab().toImage();
            // Samples the middle row at one and three quarters of the width, away from the ends of
            // the bar and from the border between the two halves.
            const int y = shot.height() / 2;
            const Theme *t = Theme::get();
            QCOMPARE(shot.pixelColor(shot.width() / 4, y).rgb(), t->accent.rgb());
            // Two layers of opacity a add up to 2a - a², which is never more than 2a. A track
            // alpha of 20 out of 255 therefore gives something from 20 to 40.
            const QColor empty = shot.pixelColor(shot.width() * 3 / 4, y);
            // The faint track colour (Qt lays the bar's background under its groove as well).
            QVERIFY2(empty.alpha() >= t->track.alpha() && empty.alpha() <= 2 * t->track.alpha(),
                     qPrintable(empty.name(QColor::HexArgb)));
        };
        // The dialog is already open, so bar and card have to take the new colours without being
        // created again.
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Dark);
        checkBar();
        QCOMPARE(dialog->notesCard()->fill, Theme::get()->surface2);
        // Checks the way back as well, and leaves the light mode set for whatever runs next.
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        checkBar();
        QCOMPARE(dialog->notesCard()->fill, Theme::get()->surface2);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included below.
// It also holds the list of private slots from which Qt Test runs the tests.
DV_TEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
