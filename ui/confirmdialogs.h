#pragma once

// The two dialogs that ask before a destructive step runs. Both are overlays over the window's content root: the
// caller creates one, connects accepted() and calls open(); the dialog deletes itself when closed. Everything they
// show is read once in the constructor. "Cancel", Escape and a click on the scrim close them without accepted(); the
// confirm button, the row's default button, emits accepted() and then closes the dialog. Texts are translated in
// context "Overlay". GUI thread only.
//
// The card is 420 px wide in the mac look and 460 px in the win look: the title and texts on top (scrolling when the
// window is too short for them), the buttons under them: "Cancel" and the confirm button at the right in the mac
// look, the confirm button and "Cancel" sharing the row under a hairline in the win look.

#include "ui/overlay.h"

#include <QString>

class AppState;

namespace ui {

// Sums up the cleanup of the model's current selection: "Clean <size>?", where the files go (the Trash, or deleted
// for good when moving to the Trash is off or a permanent category such as the Trash is selected) and one line per
// selected category with its size. The confirm button reads "Clean and delete" (danger) when something is deleted
// for good, else "Clean" (primary).
// The dialog closes itself, without accepted(), as soon as what it shows goes stale: a change of the model's
// selection, results or phase, or of the Trash choice or the exclusions.
class ConfirmCleanDialog : public Overlay
{
    Q_OBJECT

public:
    // `state` must outlive the dialog: the dialog follows its signals.
    ConfirmCleanDialog(AppState *state, QWidget *parent);

signals:
    void accepted();
};

// The generic confirmation: a title, a text and a confirm button with the caller's texts, of the danger kind when
// `danger`, else primary. The title and text are shown literally, so they may hold names from the disk.
class ConfirmDialog : public Overlay
{
    Q_OBJECT

public:
    ConfirmDialog(QWidget *parent, const QString &title, const QString &text, const QString &confirmText, bool danger);

signals:
    void accepted();
};

} // namespace ui
