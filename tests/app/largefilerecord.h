#pragma once

// A LargeFile as the finder would report it, for tests of the Space Map's table and page.

#include "core/largefilefinder.h"

#include <QDateTime>
#include <QString>

namespace testenv {

inline LargeFile largeFile(const QString &folder, const QString &name, qint64 size,
                           const QDateTime &lastOpened = QDateTime::currentDateTime())
{
    LargeFile f;
    f.folder = folder;
    f.name = name;
    f.path = folder + QLatin1Char('/') + name;
    f.kind = LargeFileFinder::kindFor(name);
    f.size = size;
    f.lastOpened = lastOpened;
    return f;
}

} // namespace testenv
