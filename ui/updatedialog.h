#pragma once

// The update dialog: shows the self-updater to the user. It reads the updater's state, release, error and download
// figures directly and renders itself again on every Updater::stateChanged: the check in progress, up to date, a
// newer release with its date, size and change notes, a failed check, the download with its progress, and the
// hand-over to the installer. Its buttons only call the updater (check, install, cancel, handOver) or close the
// dialog; closing it while a download runs leaves the download running. Every text that comes from the feed or the
// network is shown literally. The texts scroll above a row of buttons that stays in view on a short window.
//
// While the updater holds a verified package (Installing, with `readyPackage` set), the dialog says the update is
// ready and what the hand-over waits for (setHandOverWait); "Install now" hands it over, and is offered only while
// nothing holds it back. Texts are in the translation context "Overlay". GUI thread only.

#include "ui/overlay.h"

class QLabel;
class QProgressBar;
class QVBoxLayout;
class Updater;

namespace ui {

class Button;
class Card;
class Divider;

class UpdateDialog : public Overlay
{
    Q_OBJECT

public:
    // What a held hand-over waits for besides the user.
    enum class HandOverWait { None, Cleanup, SystemDataAction };

    // Builds the card for `updater` (not owned; it must outlive the dialog) and renders its current state.
    UpdateDialog(Updater *updater, QWidget *parent);

    void setHandOverWait(HandOverWait wait);
    HandOverWait handOverWait() const { return m_wait; }

    QLabel *titleLabel() const { return m_title; }
    QLabel *textLabel() const { return m_text; }
    QLabel *warningLabel() const { return m_warning; }
    Card *notesCard() const { return m_notes; }
    QProgressBar *progressBar() const { return m_progress; }
    Button *updateButton() const { return m_update; }
    Button *installButton() const { return m_install; }
    Button *retryButton() const { return m_retry; }
    Button *cancelButton() const { return m_cancel; }
    Button *closeButton() const { return m_close; }

private:
    void render();
    void renderTexts();
    void renderNotes();
    void renderProgress();

    Updater *m_updater;
    HandOverWait m_wait = HandOverWait::None;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_warning = nullptr;
    Card *m_notes = nullptr;
    QVBoxLayout *m_notesLayout = nullptr;
    QProgressBar *m_progress = nullptr;
    Button *m_update = nullptr;
    Button *m_install = nullptr;
    Button *m_retry = nullptr;
    Button *m_cancel = nullptr;
    Button *m_close = nullptr;
    QWidget *m_buttonRow = nullptr;
    Divider *m_divider = nullptr; // above the buttons, in the win look only
};

} // namespace ui
