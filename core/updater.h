#pragma once

// The self-updater. `check` fetches the release feed over HTTPS, validates it and decides whether its release is newer
// than the running version; `install` downloads that release's package into a private folder under the temporary
// folder, refuses foreign hosts and oversized data, checks the size and SHA-256 digest, gives the file its final name
// and hands it to `launcher`, then emits `quitForUpdate`. With `holdHandOver` set the verified package waits for
// handOver() instead, so the program can choose the moment it quits. Everything runs on the GUI thread; the network
// work is asynchronous. The update dialog and the main window read the public data members directly and follow
// `stateChanged`. Texts are in the translation context "Updater".

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// One release read from the feed. A default value has empty texts, an empty list and an empty URL.
struct UpdateRelease {
    QString version;       // 2 to 4 dot-separated decimal numbers, at most 39 characters
    QString size;          // display text, not validated
    QString date;          // display text, not validated
    QString sha256;        // 64 hexadecimal digits, lower case
    QList<QString> change; // release notes, one entry per line shown
    QUrl url;              // the package, parsed in strict mode
};

class Updater : public QObject
{
    Q_OBJECT
public:
    enum State {
        Idle = 0,        // no check has run yet
        Checking = 1,    // the feed request runs
        UpToDate = 2,    // no newer release, or no entry for this platform
        Available = 3,   // `release` is newer; also after a failed or cancelled download
        Error = 4,       // the check failed; `error` holds the text
        Downloading = 5, // the package download runs
        Installing = 6,  // the verified package is handed to the launcher
    };

    // Package size limits, both inclusive; the feed is at most kMaxFeedBytes.
    static constexpr qint64 kMinPackageBytes = 1048576;
    static constexpr qint64 kMaxPackageBytes = 314572800;
    static constexpr qint64 kMaxFeedBytes = 262144;

    explicit Updater(QObject *parent = nullptr, const QUrl &feed = defaultFeed());
    // Removes the partial file of a download still running.
    ~Updater() override;

    // The built-in feed: https on the deployment's feed host, path "/dustvane/upgrade.json".
    static QUrl defaultFeed();
    // The feed member this build reads: "mac" on macOS, "linux" elsewhere.
    static QString platformKey();
    // The trusted update domain of this build (lower case); empty turns the host rule off.
    static QString trustedDomain();
    // For tests only: replaces the trusted domain for every later parse and every Updater constructed afterwards.
    // Refused (false) unless QStandardPaths' test mode is on, so the program itself can never trust another domain.
    static bool setTrustedDomainForTests(const QString &domain);

    // Starts a feed check; ignored while a request is in flight and in Checking, Downloading and Installing.
    void check();
    // Starts downloading `release`; only in Available with no request in flight.
    void install();
    // Aborts a running download (Downloading with a request in flight); it then ends as cancelled, with no error.
    void cancel();
    // Stores the state and emits stateChanged, also when it does not change.
    void setState(State next);
    // Hands the package waiting in `readyPackage` to `launcher`: quitForUpdate when it succeeds (the state stays
    // Installing), else Available with its error. Does nothing unless a package waits.
    void handOver();
    // Ends a download: empty means all data arrived, "canceled" that the user cancelled, anything else is the
    // failure. Does nothing once the download has ended (`part` is null).
    void downloadFinished(const QString &message);

    // Parses the feed for this machine (platformKey(), arm64 when the CPU is). True when `release` holds a valid
    // release.
    static bool parse(const QByteArray &data, UpdateRelease &release);
    // The parse proper, for the platform member `platformKey`; with `arm64` the "arm64url" and "arm64sha256" members
    // are used when "arm64url" is present.
    static bool parse(const QByteArray &data, const QString &platformKey, bool arm64, UpdateRelease &release);
    // True when both are valid versions and `a` is greater than `b`.
    static bool newer(const QString &a, const QString &b);
    // True for 2 to 4 dot-separated decimal numbers, at most 39 characters in all.
    static bool validVersion(const QString &version);
    // True when `domain` is empty, or `url` is https without user info on `domain` or one of its sub-domains.
    static bool hostAllowed(const QUrl &url, const QString &domain);

    // Checks a downloaded package: empty when its size is within the limits and its digest is `sha256` (any case),
    // else the failure text.
    static QString verify(const QString &path, const QString &sha256);
    // The default launcher: opens the package with the system's open command without waiting. Empty on success,
    // "Could not open the update." when the command cannot be started.
    static QString launchInstaller(const QString &path);

    QUrl feed;
    QNetworkAccessManager *network = nullptr;
    QPointer<QNetworkReply> reply;
    QFile *part = nullptr;
    State state = Idle;
    UpdateRelease release;
    QString error;
    QString folder;
    QString domain;
    QString currentVersion;
    // The hand-over step: takes the package path, returns an error text (empty on success).
    std::function<QString(const QString &)> launcher;
    qint64 received = 0;
    qint64 total = 0;
    // When set, a verified package waits in Installing, in `readyPackage`, for handOver(); else it is handed over at
    // once. Off at construction.
    bool holdHandOver = false;
    // The verified package waiting for handOver(); empty when none waits.
    QString readyPackage;

signals:
    void stateChanged();
    void quitForUpdate();

private:
    QString prepareFolder() const;
    QString packagePath() const;
    void startDownload();
    bool writeChunk(QNetworkReply *source);
    void feedFinished(QNetworkReply *source);
    void downloadReplyFinished(QNetworkReply *source);
    QString placePackage(const QString &partPath, const QString &packagePath) const;

    // Set by cancel: an aborted download is the user's cancel only then, not a time-out.
    bool cancelRequested = false;
    // Set when the feed request was redirected off the trusted domain and stopped.
    bool feedRedirectRefused = false;
    // Identity of the partial file as written, so that the file handed over is the one that was verified.
    quint64 partDevice = 0;
    quint64 partInode = 0;
};
