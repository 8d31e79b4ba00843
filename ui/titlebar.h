#pragma once

// A drawn title bar for a frameless window in the win look: the logo and "Dustvane" at the left, and four caption
// buttons at the right: menu, minimise, maximise (restore while the window is maximised) and close. The title bar
// sits inside the window it controls and follows its state changes; the buttons repaint on Theme::changed. The
// program's own window takes its frame and caption buttons from its window agent; this bar is the kit's
// stand-alone form of the same look. GUI thread only; texts in context "TitleBar".

#include <QAbstractButton>
#include <QPoint>
#include <QWidget>

class QEnterEvent;
class QPainter;

namespace ui {

// The glyphs of the win look's caption buttons.
enum class CaptionGlyph { Menu, Minimize, Maximize, Restore, Close };

// Paints a win-look caption button into `rect`: while `hovered` or `pressed` it fills with the hover or press colour
// (red for Close, glyph white), then the glyph, from the Segoe icon font where Windows has one installed, else drawn
// with 1 px lines. Colours come from Theme::get(); the painter's pen, brush and hints are left changed.
void paintCaptionButton(QPainter &p, const QRect &rect, CaptionGlyph glyph, bool hovered, bool pressed);

// One 46 x 40 caption button, painted by paintCaptionButton.
class CaptionButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum Kind : int { Menu = 0, Minimize = 1, Maximize = 2, Close = 3 };

    CaptionButton(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    bool m_hovered = false;
};

class TitleBar : public QWidget
{
    Q_OBJECT

public:
    // `window` is the top-level window the buttons act on; the bar watches its state changes.
    explicit TitleBar(QWidget *window, QWidget *parent = nullptr);

    CaptionButton *button(CaptionButton::Kind kind) const;

signals:
    // The menu button was clicked; `at` is its bottom-left corner in global coordinates, where a menu would open.
    void menuRequested(QPoint at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_window;
    CaptionButton *m_buttons[4] = {};
};

} // namespace ui
