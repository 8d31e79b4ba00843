#include "ui/systemscheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

namespace {

bool isDarkColour(const QColor &colour)
{
    return colour.lightness() < 128;
}

} // namespace

SystemScheme *SystemScheme::get()
{
    static SystemScheme scheme;
    return &scheme;
}

SystemScheme::SystemScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    m_dark = readPlatform();
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            [this] { followPlatform(); });
#else
    // Before the theme has set a palette, the application palette is the platform's own.
    m_dark = isDarkColour(QGuiApplication::palette().color(QPalette::Window));
    QCoreApplication::instance()->installEventFilter(this);
#endif
}

bool SystemScheme::isDark() const
{
    return m_dark;
}

void SystemScheme::setDarkForTesting(bool dark)
{
    m_overridden = true;
    apply(dark);
}

bool SystemScheme::eventFilter(QObject *watched, QEvent *event)
{
    // Qt delivers a theme change to every window; reading the scheme once per event is cheap and apply() drops the
    // repeats.
    if (event->type() == QEvent::ThemeChange)
        followPlatform();
    return QObject::eventFilter(watched, event);
}

bool SystemScheme::readPlatform() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    return isDarkColour(QGuiApplication::palette().color(QPalette::Light));
#endif
}

void SystemScheme::followPlatform()
{
    if (!m_overridden)
        apply(readPlatform());
}

void SystemScheme::apply(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed();
}
