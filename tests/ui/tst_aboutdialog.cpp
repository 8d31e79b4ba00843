/*
 * Tests the About dialog, the close dialog and the helper that builds web page addresses. The
 * dialog tests put a new dialog on one shown host widget that the whole run shares, drive it with
 * simulated clicks and keys, and check what is visible, opened or signalled. A dialog that closes
 * goes away by deferred deletion, so the tests flush those events themselves before they expect a
 * QPointer to be null. Whatever is still open on the host is deleted after each test, so the next
 * one starts with an empty host.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/aboutdialog.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

namespace {

// Deferred deletions normally wait for the event loop, which a test function does not return to
// before its checks. The null receiver means the pending deletions of all objects are carried out.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Stands in for the browser: records every URL handed to QDesktopServices for the schemes it is registered for.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // QDesktopServices calls the handler by its name, so the slot must stay a slot called "open".
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    // The registration holds for the whole process while the catcher is a local of one test, so it
    // must end with the catcher.
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// Runs twice: in the mac look and with DUSTVANE_LOOK=win.
class TestAboutDialog : public QObject
{
    Q_OBJECT

    QWidget *host = nullptr;

    // Finds a descendant by object name and type. A miss is logged with the name and returned as
    // null, so the log tells which widget was absent.
    template<typename T>
    T *child(QObject *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("no child %s", name);
        return w;
    }

private slots:
    void initTestCase()
    {
        // The theme is installed and the light palette fixed before any widget exists, so the run
        // does not depend on the desktop's own setting. The host must be shown, as isVisible() on
        // a child is false while its window is hidden.
        Theme::get()->install(qApp);
        AppSettings::instance()->setThemeMode(AppSettings::ThemeMode::Light);
        host = new QWidget;
        host->resize(700, 500);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    // Runs after every test, also one that failed halfway and left its dialog open. Only direct
    // children are collected: an overlay nested in another is deleted with its parent, and listing
    // both would delete it twice.
    void cleanup()
    {
        qDeleteAll(host->findChildren<ui::Overlay *>(QString(), Qt::FindDirectChildrenOnly));
        flushDeletes();
    }

    void cleanupTestCase() { delete host; }

    // The host comes from the build's DUSTVANE_WEB_HOST, so the test holds for whichever host is
    // configured.
    void webPagesOnTheConfiguredHost()
    {
        const QUrl url = ui::webPage(QStringLiteral("/dustvane/"));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral(DUSTVANE_WEB_HOST));
        QCOMPARE(url.path(), QStringLiteral("/dustvane/"));
        QVERIFY(url.isValid());
    }

    void aboutShowsVersionAndSameCardInBothLooks()
    {
        auto *about = new ui::AboutDialog(host);
        about->open();
        QVERIFY(about->isVisible());
        QLabel *version = child<QLabel>(about, "version");
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("Version %1").arg(QStringLiteral(DUSTVANE_VERSION)));
        // Pins the version number itself, so raising the version means changing this line too.
        QCOMPARE(QStringLiteral(DUSTVANE_VERSION), QStringLiteral("1.0.0"));
        QVERIFY(version->isVisible());
        QLabel *logo = child<QLabel>(about, "logo");
        QVERIFY(logo);
        // Measured in device-independent pixels: on a screen with ratio 2 a pixmap of 144 x 144
        // still counts as 72 x 72.
        QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), QSize(72, 72));
        // The card is 340 px wide in either look, and tall enough for every line.
        QCOMPARE(about->panel->width(), 340);
        QVERIFY(about->panel->height() >= about->panel->layout()->totalMinimumSize().height());
    }

    // Long translations of the two buttons widen the card rather than cut their texts.
    void aboutButtonsShowWholeTexts_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "fr", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void aboutButtonsShowWholeTexts()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // English is the language of the source texts, so that row runs without a translator.
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/dustvane_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        auto *about = new ui::AboutDialog(host);
        about->open();
        // The dialog was built and opened under the translator, and the checks below look at the
        // layout it got from those texts.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(about->panel->width() >= 340);
        for (const char *name : {"websiteButton", "closeButton"}) {
            QPushButton *button = child<QPushButton>(about, name);
            // A button narrower than its size hint would cut its text; the message names the text
            // that did not fit.
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }

    void aboutWebsiteOpensProductPageAndCloseCloses()
    {
        UrlCatcher browser;
        QPointer<ui::AboutDialog> about = new ui::AboutDialog(host);
        about->open();
        QPushButton *website = child<QPushButton>(about, "websiteButton");
        QVERIFY(website);
        QTest::mouseClick(website, Qt::LeftButton);
        // Comparing the whole list also proves that one click opens one page, not two.
        QCOMPARE(browser.urls, QList<QUrl>{ui::webPage(QStringLiteral("/dustvane/"))});
        QVERIFY(about->isVisible());

        QPushButton *close = child<QPushButton>(about, "closeButton");
        QVERIFY(close && close->isDefault());
        QTest::mouseClick(close, Qt::LeftButton);
        flushDeletes();
        QVERIFY(about.isNull());
    }

    // The four rows pair each button with the box left ticked or unticked: keepInTray follows the
    // button, and remember is the opposite of untick.
    void closeDialogChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<bool>("keepInTray");
        QTest::addColumn<bool>("remember");
        QTest::newRow("keep, remembered") << "keepButton" << false << true << true;
        QTest::newRow("keep, this time only") << "keepButton" << true << true << false;
        QTest::newRow("quit, remembered") << "quitButton" << false << false << true;
        QTest::newRow("quit, this time only") << "quitButton" << true << false << false;
    }

    void closeDialogChoice()
    {
        QFETCH(QString, button);
        QFETCH(bool, untick);
        QFETCH(bool, keepInTray);
        QFETCH(bool, remember);
        QPointer<ui::CloseDialog> dialog = new ui::CloseDialog(host);
        // The spy has to listen before the click, and it keeps the recorded arguments after the
        // dialog is gone.
        QSignalSpy chosen(dialog.data(), &ui::CloseDialog::chosen);
        dialog->open();
        QCOMPARE(dialog->panel->width(), 460);
        auto *box = child<QCheckBox>(dialog, "rememberBox");
        QLabel *hint = child<QLabel>(dialog, "rememberHint");
        QVERIFY(box && hint);
        QVERIFY(box->isChecked());
        QVERIFY(hint->isVisible());
        if (untick) {
            // Clicks 8 pixels from the left edge, on the tick mark: the middle of a wide check box
            // can lie beyond its text, where a click does nothing.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QVERIFY(!box->isChecked());
            QVERIFY(!hint->isVisible());
        }
        QTest::mouseClick(child<QPushButton>(dialog, qPrintable(button)), Qt::LeftButton);
        // One choice gives exactly one signal, with keep-in-tray as its first argument and
        // remember as its second.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toBool(), keepInTray);
        QCOMPARE(chosen.first().at(1).toBool(), remember);
        flushDeletes();
        QVERIFY(dialog.isNull());
    }

    // Escape closes the dialog without emitting chosen, even though the keep button is the
    // default.
    void closeDialogEscapeChoosesNothing()
    {
        QPointer<ui::CloseDialog> dialog = new ui::CloseDialog(host);
        QSignalSpy chosen(dialog.data(), &ui::CloseDialog::chosen);
        dialog->open();
        QPushButton *keep = child<QPushButton>(dialog, "keepButton");
        QVERIFY(keep->isDefault());
        QTest::keyClick(dialog, Qt::Key_Escape);
        flushDeletes();
        QVERIFY(dialog.isNull());
        QCOMPARE(chosen.size(), 0);
    }

    // The receiver deletes the dialog while chosen is still being emitted, so the dialog must not
    // touch its own members after the emit. The deletion is immediate, and the QPointer is null
    // without a flush.
    void closeDialogReceiverMayDeleteIt()
    {
        QPointer<ui::CloseDialog> dialog = new ui::CloseDialog(host);
        connect(dialog, &ui::CloseDialog::chosen, dialog, [&dialog] { delete dialog; });
        dialog->open();
        child<QPushButton>(dialog, "quitButton")->click();
        QVERIFY(dialog.isNull());
    }
};

// The classes with Q_OBJECT are declared in this .cpp, so the .moc include after this line is
// needed to link.
DV_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
