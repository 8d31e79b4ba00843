#pragma once

// The About dialog and the close dialog, and the address of the product's web pages. Both dialogs are overlays over
// the window's content root: the caller creates one, connects its signals and calls open(); the dialog deletes
// itself when closed. Texts are translated in context "Overlay" (the website button's in "MenuBar"). GUI thread only.

#include "ui/overlay.h"

#include <QString>
#include <QUrl>

namespace ui {

// The page at `path` ("/dustvane/") on the product's web site: https on the host the build was configured with.
QUrl webPage(const QString &path);
// Opens webPage(`path`) in the browser, or tells the user in the toast of `widget`'s window that it couldn't.
void openWebPage(const QWidget *widget, const QString &path);

// The logo, "Dustvane" and its version, a button that opens the product's page in the browser and "Close". The same
// card in both looks: 340 px wide, wider only where a translation of the two buttons needs more room.
class AboutDialog : public Overlay
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent);
};

// Asks whether closing the window keeps the program running in the tray or quits it, with "Remember my choice"
// (ticked at first; the hint under it shows only while it is ticked). "Keep in tray" (the default) and "Quit" emit
// chosen() and then close the dialog; Escape and a click on the scrim close it without chosen().
class CloseDialog : public Overlay
{
    Q_OBJECT

public:
    explicit CloseDialog(QWidget *parent);

signals:
    // `keepInTray` is true for "Keep in tray"; `remember` is the check box's state when the button was clicked.
    void chosen(bool keepInTray, bool remember);
};

} // namespace ui
