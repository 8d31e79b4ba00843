#pragma once

// The themed drop-down of the interface. It keeps QComboBox's model, items, current index and signals
// (currentIndexChanged, activated) and replaces the look: it paints its own field, and in place of Qt's list it opens
// a frameless popup card, one row per item, a mark on the current item and a highlight under the pointer or the arrow
// keys. Where windows can be translucent (translucentWindows()) the card has rounded corners and a soft shadow in a
// transparent 14 px margin; elsewhere the popup is an opaque card with square corners and the border, no margin. In
// the mac look the popup opens over the field with the current row lying on it; in both looks it fades in. Item texts
// are drawn literally. GUI thread only.

#include <QComboBox>
#include <QPointer>

namespace ui {

class Select : public QComboBox
{
    Q_OBJECT

public:
    explicit Select(QWidget *parent = nullptr);

    // As wide as the widest item (wide East Asian characters reckoned at one em each, unshaped) and the arrow.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Opens the popup (nothing happens without items). A press on the field while it is open only closes it.
    void showPopup() override;
    void hidePopup() override;

    // The open popup, or null. Deleting the select leaves an open popup harmless: choosing then only closes it.
    QWidget *popup() const { return m_popup; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> m_popup;
};

} // namespace ui
