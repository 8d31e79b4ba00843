// Closing the window in the win look with a real system tray (a private X server with trayer): the stored close
// action decides, "Ask every time" asks with the close dialog, and the answer is stored when the user asks to
// remember it. Runs in the win look only (the mac look keeps its rule, see tst_windowtray).

#include "ui/xsession.h"
#include "support/windowtest.h"

#include "app/quitting.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "core/settings.h"
#include "core/updater.h"
#include "ui/aboutdialog.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QPushButton>

#include <memory>

namespace {

using CloseAction = AppSettings::CloseAction;

CloseAction storedAction()
{
    return AppSettings::instance()->closeAction();
}

} // namespace

class CloseActionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppState> state;
    std::unique_ptr<ui::MainWindow> window;

    void openWindow()
    {
        window.reset();
        state = std::make_unique<AppState>();
        window = std::make_unique<ui::MainWindow>(state.get());
        // A feed on a closed local port: update checks end at once, and never leave the machine.
        window->updater()->feed = QUrl(QStringLiteral("https://127.0.0.1:9/upgrade.json"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->trayItem()->isShown());
    }

    // The close dialog on show, or null.
    ui::CloseDialog *asking()
    {
        for (auto *d : window->contentRoot()->findChildren<ui::CloseDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (d->isVisible())
                return d;
        }
        return nullptr;
    }

    void answer(bool keepInTray, bool remember)
    {
        ui::CloseDialog *d = asking();
        QVERIFY(d);
        if (!remember)
            d->findChild<QCheckBox *>(QStringLiteral("rememberBox"))->setChecked(false);
        const char *button = keepInTray ? "keepButton" : "quitButton";
        QTest::mouseClick(d->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        if (!xsession::error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no X server for the tray: ") + xsession::error()));
        QVERIFY2(!Theme::get()->macLook, "runs with DUSTVANE_LOOK=win");
        testenv::prepareWindowApplication();
    }

    void init()
    {
        xsession::startTrayHost();
        QTRY_VERIFY_WITH_TIMEOUT(ui::Tray::available(), 15000);
        AppSettings::instance()->setShowInTray(true);
        AppSettings::instance()->setCloseAction(CloseAction::Ask);
        openWindow();
    }

    void cleanup()
    {
        window.reset();
        state.reset();
    }

    void askThenKeepInTray_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("this time only") << false;
    }

    void askThenKeepInTray()
    {
        QFETCH(bool, remember);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QVERIFY(asking());
        // Closing again while the dialog asks asks no second time.
        window->close();
        QCOMPARE(window->contentRoot()->findChildren<ui::CloseDialog *>().size(), 1);

        answer(true, remember);
        QVERIFY(window->isHidden());
        QCOMPARE(storedAction(), remember ? CloseAction::Tray : CloseAction::Ask);

        // The next close: straight to the tray when remembered, else the same question again.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->close();
        QCOMPARE(window->isHidden(), remember);
        QCOMPARE(asking() != nullptr, !remember);
    }

    void askThenQuit_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("this time only") << false;
    }

    void askThenQuit()
    {
        QFETCH(bool, remember);
        window->close();
        QVERIFY(asking());
        QVERIFY(quitting::quitsAfter([this, remember] { answer(false, remember); }));
        QVERIFY(!window->isVisible());
        QCOMPARE(storedAction(), remember ? CloseAction::Quit : CloseAction::Ask);

        // The next run: closing quits at once when remembered, else it asks again.
        openWindow();
        if (remember) {
            QVERIFY(quitting::quitsAfter([this] { window->close(); }));
            QVERIFY(!asking());
        } else {
            window->close();
            QVERIFY(asking());
            QVERIFY(window->isVisible());
        }
    }

    void escapeAnswersNothing()
    {
        window->close();
        ui::CloseDialog *d = asking();
        QVERIFY(d);
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!asking());
        QVERIFY(window->isVisible());
        QCOMPARE(storedAction(), CloseAction::Ask);
        window->close();
        QVERIFY(asking());
    }

    void storedActionsNeedNoQuestion()
    {
        AppSettings::instance()->setCloseAction(CloseAction::Tray);
        QVERIFY(!window->close());
        QVERIFY(window->isHidden());
        QVERIFY(!asking());

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        AppSettings::instance()->setCloseAction(CloseAction::Quit);
        QVERIFY(quitting::quitsAfter([this] { window->close(); }));
        QVERIFY(!asking());
        QVERIFY(!window->isVisible());
    }

    // Without a tray item there is nothing to keep running in: closing quits without a question.
    void withoutTrayClosingQuits()
    {
        xsession::stopTrayHost();
        QTRY_VERIFY_WITH_TIMEOUT(!window->trayItem()->isShown(), 10000);
        QVERIFY(quitting::quitsAfter([this] { window->close(); }));
        QVERIFY(!asking());
        QVERIFY(!window->isVisible());
        QCOMPARE(storedAction(), CloseAction::Ask);
    }
};

DV_X11_TEST_MAIN(CloseActionTest, true)
#include "tst_closeaction.moc"
