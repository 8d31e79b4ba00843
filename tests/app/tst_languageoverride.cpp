// The window under a language override from the environment (this test runs with DUSTVANE_LANG=ja): the Settings
// page's language select names the language in force, and the Space Map's filter chips are all in it.

#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "core/largefilefinder.h"
#include "core/settings.h"
#include "ui/i18n.h"
#include "ui/select.h"
#include "ui/sidebar.h"
#include "ui/widgets.h"

class TestLanguageOverride : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::prepareWindowApplication();
        QCOMPARE(i18n::effectiveLanguage(), QStringLiteral("ja"));
    }

    // Nothing is stored, the system speaks English, and the override makes the window Japanese.
    void languageSelectNamesTheLanguageInForce()
    {
        QVERIFY(AppSettings::instance()->language().isEmpty());
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        window.go(ui::Sidebar::Settings);
        auto *select = window.page(ui::Sidebar::Settings)->findChild<ui::Select *>(QStringLiteral("ui/language"));
        QVERIFY(select);
        QCOMPARE(select->currentData().toString(), QStringLiteral("ja"));
        QCOMPARE(select->currentText(), i18n::nativeName(QStringLiteral("ja")));
        // Nothing was chosen: no restart is offered and nothing is stored.
        QVERIFY(!window.page(ui::Sidebar::Settings)->findChild<ui::Button *>(QStringLiteral("restart"))->isVisible());
        QVERIFY(AppSettings::instance()->language().isEmpty());
    }

    void spaceMapChipsAreTranslated()
    {
        AppState state;
        ui::MainWindow window(&state);
        window.show();
        window.go(ui::Sidebar::LargeFiles);
        auto *chips = window.page(ui::Sidebar::LargeFiles)->findChild<ui::Segmented *>();
        QVERIFY(chips);
        QCOMPARE(chips->itemText(2), QStringLiteral("ダウンロード"));
        while (state.largeFinder->isRunning())
            QTest::qWait(20);
    }
};

DV_TEST_MAIN(TestLanguageOverride)
#include "tst_languageoverride.moc"
