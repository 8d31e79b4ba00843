// The main window's answers to the System Data page: "Clean in Cleanup" leads to the Cleanup page, and a destructive
// action runs only once the user confirmed it in the window's dialog; one confirmed while another action runs is
// refused with a word, never dropped unseen.

#include "support/testenv.h"
#include "support/toolguard.h"

#include "app/mainwindow.h"
#include "app/pages/systemdatapage.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "core/systemdata.h"
#include "core/systemdatascanner.h"
#include "ui/confirmdialogs.h"
#include "ui/overlay.h"
#include "ui/sidebar.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

constexpr qint64 GB = 1000LL * 1000 * 1000;

using testenv::lineCount;

// A window over a model that has measured: the simulators hold 2 GB, the Xcode device support 1 GB.
struct Window
{
    QString home = testenv::freshFolder(QStringLiteral("home"));
    QString tools = testenv::freshFolder(QStringLiteral("tools"));
    testenv::HomeGuard homeGuard{home};
    testenv::ToolGuard toolGuard{tools};
    AppState state;
    ui::MainWindow window{&state};

    Window()
    {
        QList<SystemDataItem> items = systemdata::definitions();
        for (SystemDataItem &item : items) {
            if (item.id == QLatin1String("simulators"))
                item.bytes = 2 * GB;
            if (item.id == QLatin1String("devicesupport"))
                item.bytes = GB;
        }
        state.systemData = items;
        state.systemDataScanned = true;
        emit state.systemDataChanged();
        window.show();
        window.go(ui::Sidebar::SystemData);
    }

    ~Window()
    {
        while (state.systemDataBusy || state.systemDataScanner->isRunning())
            QTest::qWait(20);
    }

    ui::SystemDataPage *page()
    {
        return qobject_cast<ui::SystemDataPage *>(window.page(ui::Sidebar::SystemData));
    }

    ui::Button *action(const QString &id)
    {
        QWidget *row = page()->findChild<QWidget *>(QStringLiteral("row:") + id);
        return row ? row->findChild<ui::Button *>(QStringLiteral("action")) : nullptr;
    }

    ui::ConfirmDialog *dialog() const { return window.contentRoot()->findChild<ui::ConfirmDialog *>(); }

    QString toastText() const { return window.toast()->isVisible() ? window.toast()->label->text() : QString(); }

    // xcrun logs each call, takes `seconds` and fails with `message`.
    bool failingXcrun(int seconds, const QByteArray &message)
    {
        return testenv::writeScript(tools + "/xcrun",
                                    "echo call >> \"$(dirname \"$0\")/xcrun-calls\"\nsleep " +
                                        QByteArray::number(seconds) + "\necho '" + message + "'\nexit 1\n");
    }
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class MainWindowSystemDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startup::registerTypes();
        Theme::get()->install(qApp);
    }

    void pageTakesItsPlace()
    {
        Window w;
        QVERIFY(w.page());
        QCOMPARE(w.window.stack()->indexOf(w.page()), int(ui::Sidebar::SystemData));
        QCOMPARE(w.page()->currentView(), int(ui::SystemDataPage::ResultsView));
    }

    void cleanInCleanupOpensTheCleanupPage()
    {
        Window w;
        QList<SystemDataItem> items = w.state.systemData;
        for (SystemDataItem &item : items) {
            if (item.id == QLatin1String("usercaches"))
                item.bytes = GB;
        }
        w.state.systemData = items;
        emit w.state.systemDataChanged();
        QTest::mouseClick(w.action(QStringLiteral("usercaches")), Qt::LeftButton);
        QCOMPARE(w.window.stack()->currentIndex(), int(ui::Sidebar::Cleanup));
        QVERIFY(w.window.sidebar()->button(ui::Sidebar::Cleanup)->isChecked());
        QVERIFY(!w.state.systemDataBusy);
        QVERIFY(!w.dialog());
    }

    void cancelRunsNothing()
    {
        Window w;
        QVERIFY(w.failingXcrun(0, "boom"));
        QTest::mouseClick(w.action(QStringLiteral("simulators")), Qt::LeftButton);
        ui::ConfirmDialog *dialog = w.dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Delete unavailable?"));
        ui::Button *confirm = dialog->findChild<ui::Button *>(QStringLiteral("confirmButton"));
        QCOMPARE(confirm->text(), QStringLiteral("Delete unavailable"));
        QCOMPARE(confirm->property("kind").toString(), QStringLiteral("danger"));
        QTest::mouseClick(dialog->findChild<ui::Button *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        flushDeletes();
        QVERIFY(!w.dialog());
        QTest::qWait(200);
        QVERIFY(!w.state.systemDataBusy);
        QCOMPARE(lineCount(w.tools + "/xcrun-calls"), 0);
        QCOMPARE(w.toastText(), QString());
    }

    // The dialog runs the action of the row the page named, also when the page rebuilt its rows meanwhile; the
    // failure comes back as the window's toast.
    void confirmRunsTheNamedAction()
    {
        Window w;
        QVERIFY(w.failingXcrun(0, "xcrun: error: unable to find utility \"simctl\""));
        QTest::mouseClick(w.action(QStringLiteral("simulators")), Qt::LeftButton);
        QPointer<ui::ConfirmDialog> dialog = w.dialog();
        QVERIFY(dialog);
        emit w.state.systemDataChanged(); // the rows are built anew under the open dialog
        QTest::mouseClick(dialog->findChild<ui::Button *>(QStringLiteral("confirmButton")), Qt::LeftButton);
        QVERIFY(w.state.systemDataBusy);
        flushDeletes();
        QVERIFY(!dialog);
        QTRY_VERIFY_WITH_TIMEOUT(!w.state.systemDataBusy, 30000);
        QCOMPARE(lineCount(w.tools + "/xcrun-calls"), 1);
        QCOMPARE(w.toastText(),
                 QStringLiteral("Simulator cleanup failed: xcrun: error: unable to find utility "
                                "\"simctl\""));
    }

    void confirmedWhileAnotherRunsIsRefusedAloud()
    {
        Window w;
        QVERIFY(w.failingXcrun(2, "boom"));
        QVERIFY(testenv::writeScript(w.tools + "/lsof", "exit 0\n"));
        // The Trash confirmation is open when the simulator cleanup starts.
        QTest::mouseClick(w.action(QStringLiteral("devicesupport")), Qt::LeftButton);
        QPointer<ui::ConfirmDialog> dialog = w.dialog();
        QVERIFY(dialog);
        w.state.runSystemDataAction(QStringLiteral("simulators"));
        QVERIFY(w.state.systemDataBusy);
        QTest::mouseClick(dialog->findChild<ui::Button *>(QStringLiteral("confirmButton")), Qt::LeftButton);
        QCOMPARE(w.toastText(),
                 QStringLiteral("Another System Data action is still running. Try again when it has finished."));
        QTRY_VERIFY_WITH_TIMEOUT(!w.state.systemDataBusy, 30000);
        QCOMPARE(w.toastText(), QStringLiteral("Simulator cleanup failed: boom"));
        QCOMPARE(lineCount(w.tools + "/xcrun-calls"), 1);
    }
};

DV_TEST_MAIN(MainWindowSystemDataTest)
#include "tst_mainwindow_systemdata.moc"
