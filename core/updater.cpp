/*
 * Reads a JSON feed, decides whether it names a newer version for this platform, downloads that
 * package and passes it to a launcher. The work runs on network signals: `state` moves from
 * Checking to Available, UpToDate or Error, and from Available through Downloading to Installing.
 * `reply` marks the request under way and a non-null `part` marks a download that has not ended;
 * both keep steps from starting or ending twice. A failed or cancelled download, or a failed
 * launch, goes back to Available, so it can be tried again. A package gets its final name only
 * after its size and checksum have passed.
 */
#include "core/updater.h"

#include "core/platform.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVersionNumber>

#include <cerrno>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both limits bound the time without any transferred bytes, not the whole transfer, so a slow but
// steady download may run longer than a minute.
constexpr int kFeedTimeoutMs = 15000;
constexpr int kDownloadTimeoutMs = 60000;
// A marker and not a text for the user: downloadFinished() compares its message with it and then
// leaves `error` empty.
const QString kCanceled = QStringLiteral("canceled");

std::optional<QString> &domainOverride()
{
    static std::optional<QString> value;
    return value;
}

// Redirects are followed unless they step down from https to http. Which hosts they may lead to is
// not decided here but in the `redirected` handlers of check() and startDownload().
QNetworkRequest updateRequest(const QUrl &url, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Dustvane/" DUSTVANE_VERSION));
    return request;
}

// The status of a reply the server answered with something other than 200, else 0. The network layer reports such
// answers (404, 500) as errors too; the status is the clearer text.
int failedStatus(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The attribute is invalid when no HTTP answer came at all, as after a failed host lookup; 0
    // then leads the callers to the reply's own error text.
    if (!status.isValid() || status.toInt() == 200)
        return 0;
    return status.toInt();
}

QString statusText(int status)
{
    return QStringLiteral("HTTP %1").arg(status);
}

// The name the package gets in the download folder: the last segment of the URL's path. A name that would leave the
// folder or name it ("." and "..") is replaced like a missing one.
QString packageName(const QUrl &url)
{
    // The path is decoded before the last segment is taken, so an encoded slash counts as a
    // separator too: "/a/b%2Fc.bin" gives "c.bin".
    const QString name = QFileInfo(url.path(QUrl::FullyDecoded)).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("dustvane-update");
    return name;
}

// Device and inode together name one file whatever its path. A rename within a file system keeps
// both, which is what placePackage() relies on.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
};

// The identity of the regular file at `path` itself (a link is not followed); nullopt when there is none.
std::optional<FileIdentity> regularFileAt(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}

} // namespace

// `domain` is fixed here, whereas parse() asks trustedDomain() on each call. An override for tests
// must therefore be set before the object is built, or the two differ.
Updater::Updater(QObject *parent, const QUrl &feedUrl)
    : QObject(parent),
      feed(feedUrl),
      network(new QNetworkAccessManager(this)),
      folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/Dustvane-update")),
      domain(trustedDomain()),
      currentVersion(QStringLiteral(DUSTVANE_VERSION)),
      launcher(&Updater::launchInstaller)
{
}

// Deleting the child QFile would close the partial file but leave it on disk, so it is removed
// here. Once downloadFinished() has run, `part` is null and a finished package stays.
Updater::~Updater()
{
    if (!part)
        return;
    const QString partPath = part->fileName();
    part->close();
    QFile::remove(partPath);
}

QUrl Updater::defaultFeed()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral(DUSTVANE_FEED_HOST));
    url.setPath(QStringLiteral("/dustvane/upgrade.json"));
    return url;
}

QString Updater::platformKey()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("mac");
#else
    return QStringLiteral("linux");
#endif
}

QString Updater::trustedDomain()
{
    return domainOverride().value_or(QStringLiteral(DUSTVANE_UPDATE_DOMAIN));
}

// Returns false and changes nothing unless QStandardPaths is in test mode, so that mode has to be
// switched on first.
bool Updater::setTrustedDomainForTests(const QString &trusted)
{
    if (!QStandardPaths::isTestModeEnabled())
        return false;
    domainOverride() = trusted;
    return true;
}

// Emits even when `next` equals the current state. The state is stored first, so that a directly
// connected receiver already reads the new one.
void Updater::setState(State next)
{
    state = next;
    emit stateChanged();
}

// ---- the feed ----

void Updater::check()
{
    if (reply || state == Checking || state == Downloading || state == Installing)
        return;
    release = UpdateRelease();
    error.clear();
    setState(Checking);

    feedRedirectRefused = false;
    QNetworkReply *r = network->get(updateRequest(feed, kFeedTimeoutMs));
    reply = r;
    // The feed decides what gets downloaded: it is read only from the trusted domain, wherever a redirect points.
    connect(r, &QNetworkReply::redirected, this, [this, r](const QUrl &target) {
        if (hostAllowed(target, domain))
            return;
        // Set before the abort, because the abort brings on finished(), and feedFinished() reads
        // the flag to choose its message.
        feedRedirectRefused = true;
        r->abort();
    });
    // Nothing is read before the end, so the bytes available are all that have arrived so far.
    // This stops an endless body early; parse() checks the size again.
    connect(r, &QNetworkReply::readyRead, this, [r] {
        if (r->bytesAvailable() > kMaxFeedBytes)
            r->abort();
    });
    connect(r, &QNetworkReply::finished, this, [this, r] { feedFinished(r); });
}

void Updater::feedFinished(QNetworkReply *source)
{
    source->deleteLater();
    if (reply == source)
        reply = nullptr;

    // The order of the cases matters. A refused redirect also ends as a cancelled operation, so
    // its flag is tested first; a cancelled reply may already carry a status, so cancellation
    // comes before it. A plain 404 has both an error and a status and ends as "HTTP 404".
    const int status = failedStatus(source);
    const QNetworkReply::NetworkError failure = source->error();
    if (feedRedirectRefused) {
        error = QCoreApplication::translate("Updater", "The update is not on Dustvane's server.");
    } else if (failure == QNetworkReply::OperationCanceledError || (failure != QNetworkReply::NoError && !status)) {
        error = source->errorString();
    } else if (status) {
        error = statusText(status);
    } else {
        const QByteArray body = source->readAll();
        if (!parse(body, release)) {
            // A readable feed with no entry for this platform means that nothing is on offer, not
            // that something failed: on a Mac, an object holding just "linux" ends as UpToDate.
            const QJsonDocument document = QJsonDocument::fromJson(body);
            if (document.isObject() && !document.object().contains(platformKey())) {
                setState(UpToDate);
                return;
            }
            error = QCoreApplication::translate("Updater", "The update information could not be read.");
        }
    }

    if (!error.isEmpty())
        setState(Error);
    else
        setState(newer(release.version, currentVersion) ? Available : UpToDate);
}

bool Updater::parse(const QByteArray &data, UpdateRelease &release)
{
    const bool arm64 = QSysInfo::currentCpuArchitecture() == QLatin1String("arm64");
    return parse(data, platformKey(), arm64, release);
}

// `release` is reset and then filled step by step, so after a false result it may be half filled
// and must not be used. A missing platform entry becomes an empty object and fails at the version
// test.
bool Updater::parse(const QByteArray &data, const QString &platformKey, bool arm64, UpdateRelease &release)
{
    release = UpdateRelease();
    if (data.size() > kMaxFeedBytes)
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject platform = document.object().value(platformKey).toObject();

    release.version = platform.value(QLatin1String("version")).toString();
    // Address and checksum are chosen as a pair. Without "arm64url" an arm64 machine takes the
    // plain pair; with it, a missing "arm64sha256" rejects the feed instead of falling back.
    const bool useArm64 = arm64 && platform.contains(QLatin1String("arm64url"));
    const QString urlText = platform.value(QLatin1String(useArm64 ? "arm64url" : "url")).toString();
    const QJsonValue digest = platform.value(QLatin1String(useArm64 ? "arm64sha256" : "sha256"));
    release.url = QUrl(urlText, QUrl::StrictMode);

    if (!validVersion(release.version) || !release.url.isValid() || !hostAllowed(release.url, trustedDomain()))
        return false;

    // A SHA-256 digest has 32 bytes, hence 64 hex digits. Either case is accepted and stored in
    // lower case, the form toHex() yields in verify().
    static const QRegularExpression digestPattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{64}")));
    if (!digest.isString() || !digestPattern.match(digest.toString()).hasMatch())
        return false;
    release.sha256 = digest.toString().toLower();

    // Both are optional: a missing value or one that is not a string becomes empty. The limits on
    // the download are fixed constants and do not use this text.
    release.size = platform.value(QLatin1String("size")).toString();
    release.date = platform.value(QLatin1String("date")).toString();

    // The list must be present but may be empty; a single entry that is not a string rejects the
    // whole feed.
    const QJsonValue change = platform.value(QLatin1String("change"));
    if (!change.isArray())
        return false;
    for (const QJsonValue &line : change.toArray()) {
        if (!line.isString())
            return false;
        release.change.append(line.toString());
    }
    return true;
}

// Segments compare as numbers, so "1.10" is newer than "1.9". If either text is malformed the
// answer is false, and no update is offered.
bool Updater::newer(const QString &a, const QString &b)
{
    if (!validVersion(a) || !validVersion(b))
        return false;
    return QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b)) > 0;
}

bool Updater::validVersion(const QString &version)
{
    if (version.size() > 39)
        return false;
    // Anchored as a whole, so that a trailing line break does not pass as the end of the text.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(?:\\.[0-9]+){1,3}")));
    return pattern.match(version).hasMatch();
}

// The dot put before `trusted` keeps look-alike names out: with "a.b", the hosts "a.b" and "x.a.b"
// pass but "xa.b" does not. The host is lowered before comparing, `trusted` is not, so it must be
// given in lower case. An empty `trusted` switches all the tests off, the one for https included.
bool Updater::hostAllowed(const QUrl &url, const QString &trusted)
{
    if (trusted.isEmpty())
        return true;
    if (url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    return host == trusted || host.endsWith(QLatin1Char('.') + trusted);
}

// ---- the download ----

// The download folder lies under the temporary folder, which other users can write to: it is created private, and
// one that is a link, belongs to someone else or is open to others is refused, since whoever controls it could swap
// the package between the check and the hand-over.
QString Updater::prepareFolder() const
{
    const QString refused =
        QCoreApplication::translate("Updater", "Could not save the update: %1").arg(QDir::toNativeSeparators(folder));
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return refused;
    const QByteArray path = QFile::encodeName(folder);
    // An existing folder is normal after an earlier download, so EEXIST passes here and the
    // privacy test below judges old and new folders alike. The mode is given at creation, so the
    // folder is never open to others in between.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return refused;
    return platform::isPrivateFolder(folder, false) ? QString() : refused;
}

QString Updater::packagePath() const
{
    return QDir(folder).filePath(packageName(release.url));
}

void Updater::install()
{
    if (state != Available || reply)
        return;
    error.clear();
    received = 0;
    total = 0;

    if (!hostAllowed(release.url, domain)) {
        error = QCoreApplication::translate("Updater", "The update is not on Dustvane's server.");
        // The state stays Available on these early exits, so install() can be called again; the
        // signal is still needed to show the new `error`.
        emit stateChanged();
        return;
    }
    error = prepareFolder();
    if (!error.isEmpty()) {
        emit stateChanged();
        return;
    }
    const QString package = packagePath();
    QFile::remove(package);

    part = new QFile(package + QStringLiteral(".part"), this);
    // Unbuffered, so that a failing write shows at once and not at the close.
    if (!part->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        error = QCoreApplication::translate("Updater", "Could not save the update: %1").arg(part->errorString());
        delete part;
        part = nullptr;
        emit stateChanged();
        return;
    }
    struct stat st {};
    // Taken from the open descriptor and not from the path, so it names the very file the chunks
    // go into. placePackage() compares against it later.
    if (::fstat(part->handle(), &st) == 0) {
        partDevice = quint64(st.st_dev);
        partInode = quint64(st.st_ino);
    }
    setState(Downloading);
    startDownload();
}

void Updater::startDownload()
{
    cancelRequested = false;
    QNetworkReply *r = network->get(updateRequest(release.url, kDownloadTimeoutMs));
    reply = r;
    connect(r, &QNetworkReply::redirected, this, [this, r](const QUrl &target) {
        if (hostAllowed(target, domain))
            return;
        downloadFinished(QCoreApplication::translate("Updater", "The update is not on Dustvane's server."));
        r->abort();
    });
    connect(r, &QNetworkReply::readyRead, this, [this, r] {
        // Data can still be signalled after downloadFinished() has ended the download and cleared
        // `part`; writeChunk() needs an open file.
        if (part)
            writeChunk(r);
    });
    // The network layer reports a total of -1 when the size is unknown, and it is passed on as it
    // is.
    connect(r, &QNetworkReply::downloadProgress, this, [this](qint64 bytesReceived, qint64 bytesTotal) {
        received = bytesReceived;
        total = bytesTotal;
        emit stateChanged();
    });
    connect(r, &QNetworkReply::finished, this, [this, r] { downloadReplyFinished(r); });
}

// Streams what has arrived into the partial file, the size cap enforced before anything is written. On a failure
// the download is ended before the reply is aborted, so that the abort finds it ended and this message stands.
bool Updater::writeChunk(QNetworkReply *source)
{
    const QByteArray chunk = source->readAll();
    QString failure;
    // The file is written from its start without seeking, so its position is the sum of the
    // earlier chunks. Reaching the limit exactly is allowed, one byte more is not. A failed write
    // returns -1 and so also counts as short.
    if (part->pos() + chunk.size() > kMaxPackageBytes)
        failure = QCoreApplication::translate("Updater", "The update has an unexpected size.");
    else if (part->write(chunk) < chunk.size())
        failure = QCoreApplication::translate("Updater", "Could not save the update: %1").arg(part->errorString());
    if (failure.isEmpty())
        return true;
    downloadFinished(failure);
    source->abort();
    return false;
}

// Only asks for the end. The abort leads through downloadReplyFinished() to downloadFinished(),
// which removes the partial file and sets the state.
void Updater::cancel()
{
    if (state != Downloading || !reply)
        return;
    cancelRequested = true;
    reply->abort();
}

void Updater::downloadReplyFinished(QNetworkReply *source)
{
    source->deleteLater();
    // Cleared before downloadFinished() announces a new state, because check() and install()
    // refuse to start while `reply` is set.
    if (reply == source)
        reply = nullptr;
    if (!part)
        return;

    const int status = failedStatus(source);
    if (source->error() == QNetworkReply::OperationCanceledError) {
        // The transfer time-out aborts the reply too; only the user's cancel ends without an error.
        downloadFinished(cancelRequested ? kCanceled : source->errorString());
    } else if (status) {
        downloadFinished(statusText(status));
    } else if (source->error() != QNetworkReply::NoError) {
        downloadFinished(source->errorString());
    } else if (writeChunk(source)) {
        // The call to writeChunk() above fetches what arrived after the last readyRead; an empty
        // rest is fine. If it fails, it has already ended the download with its own message.
        downloadFinished(QString());
    }
}

// The one place where a download ends, with an empty message for success. The first call takes
// `part` over, so later calls for the same download return at once and the first message stands.
void Updater::downloadFinished(const QString &message)
{
    if (!part)
        return;
    QFile *file = part;
    part = nullptr;
    file->close();
    const QString partPath = file->fileName();
    // Cuts off the five characters of ".part" that install() added: "x.bin.part" becomes "x.bin".
    const QString package = partPath.chopped(5);
    file->deleteLater();

    QString failure = message;
    if (failure.isEmpty()) {
        failure = verify(partPath, release.sha256);
        if (failure.isEmpty())
            failure = placePackage(partPath, package);
        if (failure.isEmpty()) {
            // Set before the state is announced, since a receiver may call handOver() from the
            // signal; the call below then finds the path taken and does nothing. With
            // `holdHandOver` set, the package waits here until handOver() is called.
            readyPackage = package;
            setState(Installing);
            if (!holdHandOver)
                handOver();
            return;
        }
    }

    QFile::remove(partPath);
    if (failure == kCanceled)
        error.clear();
    else
        error = QCoreApplication::translate("Updater", "The update could not be downloaded: %1").arg(failure);
    setState(Available);
}

// On success the state stays Installing and the quit is only requested by signal. On failure the
// package stays on disk until the next install() of the same name removes it.
void Updater::handOver()
{
    if (state != Installing || readyPackage.isEmpty())
        return;
    // Taken before the launcher runs, so that a second call while it runs finds nothing to hand over.
    const QString package = std::exchange(readyPackage, QString());
    const QString launchError = launcher(package);
    if (launchError.isEmpty()) {
        emit stateChanged();
        emit quitForUpdate();
        return;
    }
    error = launchError;
    setState(Available);
}

// Gives the verified partial file its final name and makes sure the file now under that name is the one written
// and verified, not something put there in between.
QString Updater::placePackage(const QString &partPath, const QString &package) const
{
    const QString failure =
        QCoreApplication::translate("Updater", "Could not save the update: %1").arg(QDir::toNativeSeparators(package));
    QFile::remove(package);
    // Both names lie in one folder, so the plain rename keeps device and inode. A copy would get a
    // new inode and fail the comparison below.
    if (::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(package).constData()) != 0)
        return failure;
    const std::optional<FileIdentity> placed = regularFileAt(package);
    if (!placed || placed->device != partDevice || placed->inode != partInode) {
        QFile::remove(package);
        return failure;
    }
    return {};
}

// Returns an empty text on success, otherwise the message for the user. Both size limits are
// inclusive, and a missing checksum or a read error counts as a mismatch, so nothing passes
// unchecked.
QString Updater::verify(const QString &path, const QString &sha256)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Updater", "Could not read the update.");
    if (file.size() < kMinPackageBytes || file.size() > kMaxPackageBytes)
        return QCoreApplication::translate("Updater", "The update has an unexpected size.");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool read = hash.addData(&file);
    const QString digest = QString::fromLatin1(hash.result().toHex());
    if (sha256.isEmpty() || !read || digest != sha256.toLower())
        return QCoreApplication::translate("Updater", "The update does not match the published checksum.");
    return {};
}

// The default for `launcher`. handOver() takes an empty result as success and then asks the
// application to quit.
QString Updater::launchInstaller(const QString &path)
{
    if (platform::openPath(path))
        return {};
    return QCoreApplication::translate("Updater", "Could not open the update.");
}
