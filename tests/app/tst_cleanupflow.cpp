// The program's main job through the real window, driven as a user would on a fixture home: Smart Scan from the
// overview, untick an item, clean, confirm, read the report, back to the overview; once moving to the Trash, once
// deleting permanently, and once by keys alone. A confirmation that has gone stale cleans nothing, and a second clean
// request while a cleanup runs is refused with a word.

#include "support/testenv.h"
#include "support/windowtest.h"
#include "support/toolguard.h"

#include "app/mainwindow.h"
#include "app/pages/cleanuppage.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "core/fmt.h"
#include "core/fs.h"
#include "core/settings.h"
#include "ui/accessible.h"
#include "ui/charts.h"
#include "ui/confirmdialogs.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/sidebar.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

void clickCentre(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

qint64 allocated(const QString &path)
{
    const std::atomic<bool> noCancel(false);
    return fs::measure(path, noCancel).bytes;
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool waitFor(const std::function<bool()> &done, int ms = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

// A fixture home and the window over it, built as the program builds it. The home holds logs (one of which the user
// unticks), an app cache, an excluded cache, a password manager's cache (protected app data), an installer (not
// recommended, so never selected) and an item in the Trash category; the temporary folder holds a scratch file.
struct Flow
{
    QString home = testenv::freshFolder(QStringLiteral("home"));
    testenv::HomeGuard homeGuard{home};
    QString scratch = QDir::tempPath() + QLatin1Char('/') + QFileInfo(home).fileName() + QStringLiteral("/scratch.tmp");
    QString keptLog = home + QStringLiteral("/Library/Logs/app.log");
    QString oldLogs = home + QStringLiteral("/Library/Logs/old");
    QString editorCache = home + QStringLiteral("/Library/Caches/com.example.editor/cache.db");
    QString excluded = home + QStringLiteral("/Library/Caches/com.example.keep/data.bin");
    QString protectedData = home + QStringLiteral("/Library/Caches/com.1password.helper/vault.cache");
    QString installer = home + QStringLiteral("/Downloads/setup.dmg");
    QString trashed = home + QStringLiteral("/.Trash/old-report.pdf");

    std::unique_ptr<AppState> state;
    std::unique_ptr<ui::MainWindow> window;

    bool build()
    {
        bool ok = testenv::writeFile(keptLog, QByteArray(120000, 'l'))
               && testenv::writeFile(oldLogs + QStringLiteral("/crash.ips"), QByteArray(30000, 'c'))
               && testenv::writeFile(editorCache, QByteArray(50000, 'e'))
               && testenv::writeFile(excluded, QByteArray(40000, 'x'))
               && testenv::writeFile(protectedData, QByteArray(20000, 'p'))
               && testenv::writeFile(installer, QByteArray(60000, 'd'))
               && testenv::writeFile(trashed, QByteArray(70000, 't'))
               && testenv::writeFile(scratch, QByteArray(9000, 's'));
        AppSettings::instance()->setExclusions({QStringLiteral("~/Library/Caches/com.example.keep")});
        state = std::make_unique<AppState>();
        window = std::make_unique<ui::MainWindow>(state.get());
        window->restoreWindowState();
        startup::showWindow(window.get(), false);
        return ok && QTest::qWaitForWindowExposed(window.get());
    }

    ~Flow()
    {
        waitFor([this] { return !state || (!state->scanner->isRunning() && !state->cleaner->isRunning()); });
        window.reset();
        state.reset();
        AppSettings::instance()->setExclusions({});
    }

    ui::CleanupPage *cleanup() const { return qobject_cast<ui::CleanupPage *>(window->page(ui::Sidebar::Cleanup)); }
    QString view() const { return cleanup()->findChild<QStackedWidget *>()->currentWidget()->objectName(); }
    template<typename T>
    T *in(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    ui::ConfirmCleanDialog *dialog() const { return window->contentRoot()->findChild<ui::ConfirmCleanDialog *>(); }

    // Smart Scan from the overview's disk orb, as on the first start.
    bool scan()
    {
        window->go(ui::Sidebar::Overview);
        auto *orb = window->page(ui::Sidebar::Overview)->findChild<ui::DiskOrb *>(QStringLiteral("orb"));
        QTest::mouseClick(orb, Qt::LeftButton, {}, orb->rect().center());
        return state->phase == AppState::Scanning && window->stack()->currentIndex() == ui::Sidebar::Cleanup
            && waitFor([this] { return state->phase == AppState::Results && !state->scanner->isRunning(); })
            && view() == QStringLiteral("reviewView");
    }

    // The check box of the detail pane's row for the item at `path`: the row holds it beside the item's name.
    QCheckBox *itemCheck(const QString &path) const
    {
        const QString tip = ui::plainToolTip(QDir::toNativeSeparators(path));
        for (QCheckBox *box : in<QScrollArea>("detailScroll")->findChildren<QCheckBox *>()) {
            for (QLabel *name : box->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (name->toolTip() == tip)
                    return box;
            }
        }
        return nullptr;
    }

    bool openConfirmation()
    {
        clickCentre(in<QPushButton>("clean"));
        return dialog() && dialog()->isVisible();
    }
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A folder of fake tools whose process list takes two seconds, which holds a cleanup at its start, and whose open
// file list is empty; empty when the scripts could not be written.
QString slowProcessList()
{
    const QString tools = testenv::freshFolder(QStringLiteral("tools"));
    const bool written = testenv::writeScript(tools + QStringLiteral("/ps"), "sleep 2\n")
                         && testenv::writeScript(tools + QStringLiteral("/lsof"), "exit 0\n");
    return written ? tools : QString();
}

} // namespace

class CleanupFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::prepareWindowApplication();
    }

    void scanReviewConfirmClean_data()
    {
        QTest::addColumn<bool>("toTrash");
        QTest::newRow("to the Trash") << true;
        QTest::newRow("permanently") << false;
    }

    void scanReviewConfirmClean()
    {
        QFETCH(bool, toTrash);
        AppSettings::instance()->setMoveToTrash(toTrash);
        Flow flow;
        QVERIFY(flow.build());
        QVERIFY(flow.scan());
        AppState &state = *flow.state;
        QVERIFY(state.selected.contains(QStringLiteral("logs")));
        QVERIFY(!state.selected.contains(QStringLiteral("update")));

        // Untick one log in the detail pane, and tick the Trash category in the list.
        clickCentre(flow.window->findChild<QWidget *>(QStringLiteral("row-logs")));
        QTRY_VERIFY(flow.itemCheck(flow.keptLog) && flow.itemCheck(flow.keptLog)->isVisible());
        QCheckBox *keep = flow.itemCheck(flow.keptLog);
        QVERIFY(keep->isChecked());
        clickCentre(keep);
        QVERIFY(!state.isItemSelected(QStringLiteral("logs"), flow.keptLog));
        clickCentre(flow.window->findChild<QWidget *>(QStringLiteral("row-trash"))->findChild<QCheckBox *>());
        QVERIFY(state.selected.contains(QStringLiteral("trash")));

        // What the cleanup will take, and what the disk holds in the places it works in before it does.
        const QList<CategoryResult> chosen = state.selectedResults();
        QStringList chosenPaths;
        for (const CategoryResult &r : chosen) {
            for (const FoundItem &item : r.items)
                chosenPaths.append(item.path);
        }
        QVERIFY(chosenPaths.contains(flow.oldLogs));
        QVERIFY(!chosenPaths.contains(flow.keptLog));
        const QStringList areas = {flow.home + QStringLiteral("/Library"), flow.home + QStringLiteral("/Downloads"),
                                   flow.home + QStringLiteral("/.Trash"), QDir::tempPath()};
        qint64 before = 0;
        for (const QString &area : areas)
            before += allocated(area);

        QVERIFY(flow.openConfirmation());
        auto *title = flow.dialog()->findChild<QLabel *>(QStringLiteral("title"));
        QCOMPARE(title->text(), QStringLiteral("Clean %1?").arg(fmt::bytes(state.selectedBytes())));
        auto *confirm = flow.dialog()->findChild<ui::Button *>(QStringLiteral("confirmButton"));
        QCOMPARE(confirm->text(), QStringLiteral("Clean and delete"));
        clickCentre(confirm);
        QCOMPARE(state.phase, AppState::Cleaning);
        QCOMPARE(flow.view(), QStringLiteral("cleaningView"));
        QVERIFY(waitFor([&] { return state.phase == AppState::Done; }));
        QCOMPARE(flow.view(), QStringLiteral("doneView"));

        // The amount shown is what left the disk.
        qint64 after = 0;
        for (const QString &area : areas)
            after += allocated(area);
        QVERIFY(before - after > 0);
        QCOMPARE(state.report.freedBytes, before - after);
        QCOMPARE(flow.in<ui::GradientText>("freedText")->text(), fmt::bytes(before - after));

        // What was chosen went, everything else stayed.
        for (const CategoryResult &r : chosen) {
            for (const FoundItem &item : r.items) {
                // A whole labelled folder is emptied and kept.
                const bool gone = item.contentsOnly
                                    ? QDir(item.path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                                    : !QFileInfo::exists(item.path);
                QVERIFY2(gone, qPrintable(item.path));
            }
        }
        QVERIFY(!QFileInfo::exists(flow.editorCache));
        for (const QString &path : {flow.keptLog, flow.excluded, flow.protectedData, flow.installer})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QString trashFiles =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
        QCOMPARE(QFileInfo::exists(trashFiles + QStringLiteral("/old")), toTrash);
        QVERIFY(!QFileInfo::exists(trashFiles + QStringLiteral("/old-report.pdf")));

        // The log names every item it took, and how.
        QVERIFY(QFileInfo::exists(state.report.logPath));
        const QString log = fileText(state.report.logPath);
        for (const CategoryResult &r : chosen) {
            const bool moved = toTrash && r.def.safety != Safety::Permanent;
            for (const FoundItem &item : r.items) {
                const QString line = (moved ? QStringLiteral("TRASHED  ") : QStringLiteral("DELETED  "))
                                   + QDir::toNativeSeparators(item.path) + QStringLiteral("  ");
                QVERIFY2(log.contains(line), qPrintable(line));
            }
        }
        QVERIFY(!log.contains(QDir::toNativeSeparators(flow.keptLog)));

        // The report says where the files went, with the Trash emptied for good either way.
        QCOMPARE(flow.in<QLabel>("doneSubtitle")->text(),
                 toTrash ? QStringLiteral("Moved to the Trash. What the Trash held before is gone for good.")
                         : QStringLiteral("Items were deleted permanently."));

        clickCentre(flow.in<QPushButton>("doneButton"));
        QCOMPARE(flow.window->stack()->currentIndex(), int(ui::Sidebar::Overview));
        QVERIFY(flow.window->sidebar()->button(ui::Sidebar::Overview)->isChecked());
        QCOMPARE(state.phase, AppState::Results);
        QVERIFY(state.result(QStringLiteral("update")));
        AppSettings::instance()->setMoveToTrash(true);
    }

    // The same job by keys alone: Tab and Shift+Tab to a control, arrows within a list, Space and Return to act.
    void keysAloneScanReviewCleanDone()
    {
        AppSettings::instance()->setMoveToTrash(true);
        Flow flow;
        QVERIFY(flow.build());
        QApplication::setActiveWindow(flow.window.get());
        QVERIFY(QTest::qWaitForWindowActive(flow.window.get()));
        AppState &state = *flow.state;
        // Presses Tab (or Shift+Tab) at the focused widget until `name` has the focus; false after a whole round.
        const auto tabTo = [&flow](const QString &name, Qt::Key key = Qt::Key_Tab) {
            for (int i = 0; i < 80; ++i) {
                QWidget *focus = QApplication::focusWidget();
                if (focus && focus->objectName() == name && focus->isVisible())
                    return true;
                QTest::keyClick(focus ? focus : flow.window.get(), key);
                QCoreApplication::processEvents();
            }
            return false;
        };
        // A key at the focused widget; the event loop then runs, as it does between two keys of a user.
        const auto press = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
        };

        QVERIFY(tabTo(QStringLiteral("orb")));
        press(Qt::Key_Space);
        QCOMPARE(state.phase, AppState::Scanning);
        QCOMPARE(flow.window->stack()->currentIndex(), int(ui::Sidebar::Cleanup));
        QVERIFY(waitFor([&] { return state.phase == AppState::Results && !state.scanner->isRunning(); }));
        QCOMPARE(flow.view(), QStringLiteral("reviewView"));

        // Return on the logs row shows its items; the focus stays on the row through the list's rebuild.
        QVERIFY(tabTo(QStringLiteral("row-logs")));
        press(Qt::Key_Return);
        QTRY_VERIFY(flow.itemCheck(flow.keptLog) && flow.itemCheck(flow.keptLog)->isVisible());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("row-logs"));
        // Tab goes on into the detail pane, to the item's own check box, and Space unticks it.
        QCheckBox *keep = flow.itemCheck(flow.keptLog);
        for (int i = 0; i < 40 && !keep->hasFocus(); ++i)
            press(Qt::Key_Tab);
        QVERIFY(keep->hasFocus());
        press(Qt::Key_Space);
        QVERIFY(!state.isItemSelected(QStringLiteral("logs"), flow.keptLog));

        // The rows, rebuilt since, still come right after "Select all" in reading order.
        QVERIFY(tabTo(QStringLiteral("selectAll"), Qt::Key_Backtab));
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("row-")));

        // Back in the list, the arrows walk the rows; Space ticks the Trash category's row.
        QVERIFY(tabTo(QStringLiteral("row-logs")));
        for (int i = 0; i < 20 && QApplication::focusWidget()->objectName() != QStringLiteral("row-trash"); ++i)
            press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("row-trash"));
        press(Qt::Key_Space);
        QVERIFY(state.selected.contains(QStringLiteral("trash")));
        QVERIFY(ui::visibleFocusRing());

        QVERIFY(tabTo(QStringLiteral("clean")));
        // Return presses a button as Space does, shown pressed for a moment first.
        press(Qt::Key_Return);
        QTRY_VERIFY(flow.dialog() && flow.dialog()->isVisible());
        QVERIFY(tabTo(QStringLiteral("confirmButton")));
        press(Qt::Key_Return);
        QTRY_VERIFY(state.phase != AppState::Results);
        QVERIFY(waitFor([&] { return state.phase == AppState::Done; }));
        QCOMPARE(flow.view(), QStringLiteral("doneView"));
        QVERIFY(!QFileInfo::exists(flow.oldLogs));
        QVERIFY(!QFileInfo::exists(flow.trashed));
        QVERIFY(QFileInfo::exists(flow.keptLog));
        QVERIFY(QFileInfo::exists(flow.installer));

        QVERIFY(tabTo(QStringLiteral("doneButton")));
        press(Qt::Key_Space);
        QCOMPARE(flow.window->stack()->currentIndex(), int(ui::Sidebar::Overview));
        QCOMPARE(state.phase, AppState::Results);
    }

    // While the confirmation is open, whatever makes its summary stale closes it, and nothing is cleaned.
    void staleConfirmationCleansNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("selection changed") << "selection";
        QTest::newRow("rescan started") << "rescan";
        QTest::newRow("results replaced") << "results";
        QTest::newRow("Trash choice changed") << "trash";
        QTest::newRow("exclusions changed") << "exclusions";
    }

    void staleConfirmationCleansNothing()
    {
        QFETCH(QString, change);
        Flow flow;
        QVERIFY(flow.build());
        QVERIFY(flow.scan());
        AppState &state = *flow.state;
        QVERIFY(flow.openConfirmation());
        QPointer<ui::ConfirmCleanDialog> dialog = flow.dialog();
        QPointer<ui::Button> confirm = dialog->findChild<ui::Button *>(QStringLiteral("confirmButton"));
        QSignalSpy progress(&state, &AppState::cleanProgress);

        if (change == QLatin1String("selection")) {
            state.setItemSelected(QStringLiteral("logs"), flow.oldLogs, false);
        } else if (change == QLatin1String("rescan")) {
            state.startScan();
        } else if (change == QLatin1String("results")) {
            state.results.removeLast();
            emit state.resultsChanged();
        } else if (change == QLatin1String("trash")) {
            AppSettings::instance()->setMoveToTrash(!AppSettings::instance()->moveToTrash());
        } else {
            AppSettings::instance()->setExclusions({QStringLiteral("~/Library/Logs")});
        }
        QVERIFY(!dialog || dialog->isHidden());
        flushDeletes();
        QVERIFY(dialog.isNull() && confirm.isNull());

        QVERIFY(waitFor([&] { return !state.scanner->isRunning(); }));
        QTest::qWait(100);
        QVERIFY(!state.cleaner->isRunning());
        QVERIFY(progress.isEmpty());
        QVERIFY(state.phase == AppState::Results);
        for (const QString &path : {flow.keptLog, flow.oldLogs, flow.editorCache, flow.trashed, flow.scratch})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        AppSettings::instance()->setMoveToTrash(true);
    }

    // A clean request while a cleanup runs opens no confirmation and is refused with a word; a confirmation that
    // slipped through is refused the same way.
    void secondCleanRequestIsRefusedVisibly()
    {
        Flow flow;
        QVERIFY(flow.build());
        QVERIFY(flow.scan());
        AppState &state = *flow.state;
        // A slow process list holds the cleanup at its start, so it certainly still runs when the second request
        // comes; no file is open.
        const QString tools = slowProcessList();
        QVERIFY(!tools.isEmpty());
        testenv::ToolGuard guard(tools);

        QVERIFY(flow.openConfirmation());
        QPointer<ui::ConfirmCleanDialog> first = flow.dialog();
        clickCentre(first->findChild<ui::Button *>(QStringLiteral("confirmButton")));
        QCOMPARE(state.phase, AppState::Cleaning);
        flushDeletes();
        QVERIFY(first.isNull());

        emit flow.cleanup()->confirmRequested();
        QVERIFY(state.cleaner->isRunning());
        QVERIFY(!flow.dialog());
        QVERIFY(flow.window->toast()->isVisible());
        QCOMPARE(flow.window->toast()->label->text(),
                 QStringLiteral("A cleanup is already running. Clean again once its report is shown."));
        QVERIFY(waitFor([&] { return state.phase == AppState::Done; }));
    }

    // A confirmation left open while a cleanup started behind it refuses its Clean with the same word.
    void confirmationOpenWhileACleanupStartsRefuses()
    {
        Flow flow;
        QVERIFY(flow.build());
        QVERIFY(flow.scan());
        AppState &state = *flow.state;
        const QString tools = slowProcessList();
        QVERIFY(!tools.isEmpty());
        testenv::ToolGuard guard(tools);

        QVERIFY(flow.openConfirmation());
        QPointer<ui::ConfirmCleanDialog> dialog = flow.dialog();
        state.clean();
        QVERIFY(state.cleaner->isRunning());
        state.setPhase(AppState::Results);
        QVERIFY(dialog);
        QSignalSpy phases(&state, &AppState::phaseChanged);
        clickCentre(dialog->findChild<ui::Button *>(QStringLiteral("confirmButton")));
        QVERIFY(flow.window->toast()->isVisible());
        QCOMPARE(flow.window->toast()->label->text(),
                 QStringLiteral("A cleanup is already running. Clean again once its report is shown."));
        QVERIFY(phases.isEmpty());
        QVERIFY(waitFor([&] { return state.phase == AppState::Done; }));
    }

    // The overview's tiles open the Cleanup page on their category; "See all" opens it as it was.
    void overviewLeadsToTheCleanupPage()
    {
        Flow flow;
        QVERIFY(flow.build());
        QVERIFY(flow.scan());
        flow.window->go(ui::Sidebar::Overview);
        clickCentre(flow.window->findChild<QWidget *>(QStringLiteral("tile-update")));
        QCOMPARE(flow.window->stack()->currentIndex(), int(ui::Sidebar::Cleanup));
        QVERIFY(flow.window->sidebar()->button(ui::Sidebar::Cleanup)->isChecked());
        QVERIFY(flow.cleanup()->findChild<QLabel *>(QStringLiteral("detailAmount")));
        QCOMPARE(flow.cleanup()->findChild<QLabel *>(QStringLiteral("detailAmount"))->text(),
                 fmt::bytes(flow.state->result(QStringLiteral("update"))->bytes));

        flow.window->go(ui::Sidebar::Overview);
        clickCentre(flow.in<QPushButton>("seeAll"));
        QCOMPARE(flow.window->stack()->currentIndex(), int(ui::Sidebar::Cleanup));
        QCOMPARE(flow.cleanup()->findChild<QLabel *>(QStringLiteral("detailAmount"))->text(),
                 fmt::bytes(flow.state->result(QStringLiteral("update"))->bytes));
    }
};

DV_TEST_MAIN(CleanupFlowTest)
#include "tst_cleanupflow.moc"
