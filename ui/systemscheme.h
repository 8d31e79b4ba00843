#pragma once

// Whether the system's colour scheme is dark, and a signal when it flips. With Qt 6.5 or later this forwards
// QStyleHints::colorScheme and its change signal. Qt 6.4 has no such query: there the scheme is read from the platform
// palette (a Window colour of lightness below 128 is dark). The first read happens on the first call, which must come
// before the theme sets an application palette of its own; after that the theme owns the Window colour, so on every
// QEvent::ThemeChange the scheme is read again from the bevel colour Light, a role the theme leaves to the platform
// (it is lighter than the window in every palette, so below 128 it means a dark window). changed() fires only when the
// scheme really flips, never for a theme event that leaves it as it was.
//
// A process-wide singleton living on the GUI thread; a QGuiApplication must exist before the first call.

#include <QObject>

class QEvent;

class SystemScheme : public QObject
{
    Q_OBJECT

public:
    static SystemScheme *get();

    bool isDark() const;

    // Tests only: pretends the system switched to `dark` (emits changed() when that flips the scheme). Once called,
    // the platform is no longer consulted, so a test's scheme can't be overturned by a real theme event.
    void setDarkForTesting(bool dark);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SystemScheme();
    bool readPlatform() const;
    void followPlatform();
    void apply(bool dark);

    bool m_dark = false;
    bool m_overridden = false;
};
