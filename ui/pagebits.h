#pragma once

// The pieces that frame a page: the page header (title, subtitle, eyebrow caption, a row of actions, and the place
// where the frameless window is dragged and zoomed), the floating footer bar for a page's main actions, the scrolling
// page body, one-line and wrapping texts painted with the brand gradient, and the gestures that turn presses on plain
// areas into window moves and zooms. GUI thread only.

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QScrollArea;
class QVBoxLayout;

namespace ui {

// For a left-button press: the widget's top-level window moves with the pointer once it is dragged
// (moveWindowOnDrag in ui/windowagent.h). True when the press is taken for that; false (and nothing happens) for
// other buttons and without a window handle.
bool dragWindowFrom(QWidget *w, QMouseEvent *e);

// For a left-button event: zooms the widget's top-level window (zoomWindow in ui/windowagent.h) and returns true;
// otherwise false.
bool zoomWindowFrom(QWidget *w, QMouseEvent *e);

// A new parentless scroll area (resizable, frameless, no horizontal scroll bar) holding a content widget; its
// vertical layout (spacing 0, page margins of the look) is returned through `out` for the page to fill.
QScrollArea *scrollPage(QVBoxLayout **out);

// A page's header: an eyebrow caption (hidden while empty), the title ("h1"), a subtitle (hidden while empty) and a
// row of actions at the right. In toolbar mode it is one compact line with the eyebrow joined to the title, in the
// caption colour of the current palette (rebuilt on Theme::changed). A left-button press moves the window, a left
// double click zooms it.
class PageHeader : public QWidget
{
    Q_OBJECT

public:
    explicit PageHeader(const QString &title, const QString &subtitle = QString(), QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    void setEyebrow(const QString &text);
    void addAction(QWidget *w);
    void setToolbar(bool toolbar, int leftInset);
    void refreshTitle();

    bool isToolbar() const { return m_toolbar; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subtitleLabel() const { return m_subtitleLabel; }
    QLabel *eyebrowLabel() const { return m_eyebrowLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QMargins normalMargins() const;

    QLabel *m_eyebrowLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QHBoxLayout *m_actions = nullptr;
    QHBoxLayout *m_row = nullptr;
    QString m_title;
    QString m_eyebrow;
    bool m_toolbar = false;
};

// A floating rounded bar with a soft shadow; pages add their buttons to `row`.
class FooterBar : public QWidget
{
    Q_OBJECT

public:
    explicit FooterBar(QWidget *parent = nullptr);

    // The panel's rectangle for the bar's current size (the rest is room for the shadow).
    QRectF panelRect() const;

    QHBoxLayout *row = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One line of text painted with a gradient: the brand gradient, or `colors` (left to right) when it holds two or
// more entries (assign it and call update()). The text is drawn literally.
class GradientText : public QWidget
{
    Q_OBJECT

public:
    explicit GradientText(const QFont &font, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QList<QColor> colors;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_font;
    QString m_text;
};

// A wrapping headline in Theme::text with one part highlighted in the brand gradient. The text is drawn literally.
class Headline : public QWidget
{
    Q_OBJECT

public:
    explicit Headline(int px, QWidget *parent = nullptr);

    // The text becomes `pattern` with its first "%1" replaced by `highlight`, which is then the highlighted part;
    // a pattern without "%1" is the whole text, with no highlight.
    void set(const QString &pattern, const QString &highlight);

    QString text() const { return m_text; }
    int highlightStart() const { return m_highlightStart; }
    int highlightLength() const { return m_highlightLength; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_font;
    QString m_text;
    int m_highlightStart = 0;
    int m_highlightLength = 0;
};

} // namespace ui
