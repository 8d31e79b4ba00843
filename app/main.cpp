/*
 * Settles the single-instance claim before the model and the window exist, so a refused start ends
 * early; otherwise builds, places and shows the window, then enters the event loop.
 */
#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "ui/accessible.h"
#include "ui/i18n.h"
#include "ui/theme.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    startup::prepareApplication();
    QApplication app(argc, argv);
    startup::configureApplication(&app);
    i18n::install(&app);
    ui::SingleInstance instance;
    if (const ui::SingleInstance::Claim claim = instance.claim(); claim != ui::SingleInstance::Claim::Running) {
        // A handed-over start ends silently with 0; any other refusal is shown and ends with 1.
        if (claim == ui::SingleInstance::Claim::HandedOver)
            return 0;
        QMessageBox::warning(nullptr, QStringLiteral("Dustvane"), ui::SingleInstance::refusal(claim));
        return 1;
    }
    startup::registerTypes();
    Theme::get()->install(&app);
    ui::installAccessibility();

    // Declared before the window and so destroyed after it, because the window keeps this pointer.
    AppState state;
    ui::MainWindow window(&state);
    const bool background = startup::wantsBackground(QCoreApplication::arguments());
    window.restoreWindowState();
    // Also covers a quit while the window is hidden in the tray, when no close by the user
    // precedes it.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.saveWindowState(); });
    startup::showWindow(&window, background);
    startup::finishStart(&window, &state, QCoreApplication::arguments());
    return app.exec();
}
