#pragma once

// How the interface looks: the current colour set (dark or light), the look the process runs in (mac, the default,
// or win, chosen once from "DUSTVANE_LOOK"), the application palette, font and style sheet, and the fonts, colours
// and backdrop that custom-painted widgets use. Widgets read the colour members directly and repaint on changed().
//
// A process-wide singleton reached through Theme::get(), used on the GUI thread only. The colours are invalid until
// install() (or refresh()) has run; the entry point installs the theme before any widget exists.

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QObject>
#include <QString>
#include <QStringList>

class QApplication;
class QPainter;
class QRect;
class QRectF;

// A text or icon colour; Theme::tone maps it (any other value gives Theme::text).
enum class Tone : int { Text = 0, Text2, Text3, Accent, OnAccent, Ok, Warn, Bad, White };

class Theme : public QObject
{
    Q_OBJECT

public:
    static Theme *get();

    // The look that a "DUSTVANE_LOOK" value selects: only exactly "win" gives the win look (false); anything else,
    // including an unset variable, the mac look (true).
    static bool macLookFor(const QString &value);

    // Stores `app`, installs the tooltip restyler, turns off Qt's tooltip effects, starts following the system
    // colour scheme and the settings, and refreshes. Call once, after i18n::install.
    void install(QApplication *app);

    // Chooses dark or light from the theme setting (and the system scheme when it follows the system), refills the
    // colours, re-applies palette, font and style sheet (only once installed) and emits changed().
    void refresh();

    QColor tone(Tone tone) const;

    // The interface font at pixel size `px` and `weight` on QFont's 100..900 scale. The third argument is accepted for
    // headlines and changes nothing.
    QFont font(int px, int weight = 400, bool display = false) const;
    // The monospaced font ("SF Mono", else "Menlo", else the system's fixed font; off macOS, which alone has the
    // first two, the system's fixed font), falling back to the interface family for glyphs it lacks. Looking the families up is slow, so the choice is kept until the fonts it was made
    // from change: the application's font database, or the system's fixed or general font.
    QFont mono(int px, int weight = 400) const;
    // The caption font of upper-case section labels: mono(px, 500) in capitals, spaced by 0.13 px per px, except for
    // Chinese, Japanese and Korean interfaces (decided once per process), which get no extra spacing.
    QFont eyebrow(int px) const;

    // The brand gradient from the rectangle's top-left to its bottom-right corner.
    static QLinearGradient gradient(const QRectF &r);

    // The window background: the backdrop colour with two soft glows whose centres lie partly outside `r`.
    void paintBackdrop(QPainter *p, const QRect &r) const;

    // The application style sheet for the current colours and look. It styles widgets through string properties:
    // "role" on labels (h1, h2, h3, strong, sub, caption, micro, grp, mono, num, value, big, ok, warn), "kind" on
    // push buttons (unset, "ghost", "link"; "primary" and "danger" paint themselves and take only the height limits)
    // and "buttonSize" on push buttons ("lg" for the large size, "icon" for a bare 24 px icon button). Labels also
    // take "textSize" (10, 11, 12, 15, 17 or 26 px), "textWeight" (500) and "tone" (text, text2, text3, ok, and
    // onInverse for text on the inverse fill), which win over what their role sets; a push button on the inverse fill
    // takes kind "inverse", a vertical scroll bar at a card's rounded top "inset" = "card", a widget named
    // "buttonRow" stays transparent, and progress bars are a thin accent bar on the track colour. So no widget
    // needs a style sheet of its own. The size property can't be called "size": QWidget
    // already has a property of that name (its geometry), so setProperty("size", "lg") does nothing. A property set
    // after the widget was polished takes effect once the style re-polishes it. The sheet's lines (line, lineStrong)
    // are those colours laid over `bg` as opaque colours, so rounded borders stay even at any pixel ratio.
    QString styleSheet() const;

    QApplication *app = nullptr;

    QColor bg;
    QColor surface;
    QColor surface2;
    QColor hover;
    QColor press;
    QColor text;
    QColor text2;
    QColor text3;
    QColor line;
    QColor lineStrong;
    QColor accent;
    QColor accentHover;
    QColor accentSoft;
    QColor onAccent;
    QColor ok;
    QColor okSoft;
    QColor warn;
    QColor warnSoft;
    QColor bad;
    QColor badSoft;
    QColor scrim;
    QColor inverse;
    QColor onInverse;
    QColor card;
    QColor cardHover;
    QColor track;
    QColor glow1;
    QColor glow2;
    QColor inset;

    bool dark = false;
    bool macLook = true;

signals:
    void changed();

private:
    // The family list of mono() and the system families it was chosen for.
    struct MonoChoice
    {
        QString fixedFamily;
        QString generalFamily;
        QStringList families; // empty until chosen
    };

    Theme();
    bool wantsDark() const;
    void fillColours();
    void applyToApplication();

    mutable MonoChoice m_mono;
};
