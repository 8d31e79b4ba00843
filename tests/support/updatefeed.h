#pragma once

// What the tests of the update check share on top of the local HTTPS server: the feed's path, the generous wait, and
// a feed built from one release.

#include "support/httpsserver.h"

#include "core/updater.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace testenv {

// How long a check or a download against the local server may take at the most; a loaded machine is slow.
constexpr int kWaitMs = 120000;
constexpr qint64 kMiB = 1048576;
// Where the test server serves the feed.
inline const QByteArray kFeedPath = "/dustvane/upgrade.json";

// One release as a feed names it. An empty date or size leaves that member out.
struct Release {
    QString version = QStringLiteral("2.0");
    QString url;
    QString digest = QString(64, QLatin1Char('a'));
    QString date = QStringLiteral("2026-12-01");
    QString size = QStringLiteral("12 MB");
    QStringList notes;
};

// A feed holding `release` for this platform, and an entry for another platform that must be ignored.
inline QByteArray feed(const Release &release)
{
    QJsonObject entry{{QStringLiteral("version"), release.version},
                      {QStringLiteral("url"), release.url},
                      {QStringLiteral("sha256"), release.digest},
                      {QStringLiteral("change"), QJsonArray::fromStringList(release.notes)}};
    if (!release.date.isEmpty())
        entry.insert(QStringLiteral("date"), release.date);
    if (!release.size.isEmpty())
        entry.insert(QStringLiteral("size"), release.size);
    const QJsonObject other{{QStringLiteral("version"), QStringLiteral("9.0")}};
    return QJsonDocument(QJsonObject{{Updater::platformKey(), entry}, {QStringLiteral("win"), other}}).toJson();
}

} // namespace testenv

// Waits, generously, until `updater` has left the state `busy`.
#define WAIT_WHILE(updater, busy) QTRY_VERIFY_WITH_TIMEOUT((updater).state != (busy), testenv::kWaitMs)
