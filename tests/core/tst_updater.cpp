/*
 * Exercises the updater from its parsing rules to the hand-over of a downloaded package, using a
 * local HTTPS server in place of the real one. The normal path goes through Idle, Checking,
 * Available, Downloading and Installing; a failed check ends in Error, a failed download falls
 * back to Available with an error text. Tests read and set the updater's members directly, and
 * makeAvailable() lets the download tests start without a check. The server is shared, so routes
 * and the allowed domain are reset before each test and the download folder is removed after it.
 * Routes have to be in place before the request that needs them.
 */
#include "core/updater.h"
#include "core/platform.h"
#include "support/updatefeed.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testenv::kMiB;
using testenv::kWaitMs;
using testenv::package;
using testenv::Route;
using testenv::sha256Hex;

// A feed whose object for this platform holds the given members (JSON text) around a version, a URL and a digest.
QByteArray feed(const QString &version, const QString &url, const QString &digest,
                const QByteArray &more = R"("change": ["Faster scans", "Fixes"])")
{
    // The text goes in without JSON escaping, so callers can place escapes or broken members on
    // purpose. The arg() call with several strings replaces all markers in one pass, which keeps
    // percent signs inside a URL from being read as markers. The "win" entry is always present, so
    // a parser that picked the wrong platform would come up with 9.0.
    return QStringLiteral(R"({"win": {"version": "9.0"}, "%5": {"version": "%1", "url": "%2", "sha256": "%3",
                             "size": "12 MB", "date": "2026-12-01", %4}})")
        .arg(version, url, digest, QString::fromUtf8(more), Updater::platformKey())
        .toUtf8();
}

// The platform member this build does not read.
QString otherPlatform()
{
    return Updater::platformKey() == QLatin1String("mac") ? QStringLiteral("linux") : QStringLiteral("mac");
}

// 64 lower-case hex digits, the length of a SHA-256. Being lower-case matters: the parse tests
// feed it in upper case and expect this form back.
const QString kDigest = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any data function, so rows may already ask the server for URLs.
    void initTestCase();
    // Runs before each test function and, for a test with data, before each of its rows; cleanup()
    // follows in the same rhythm. Data functions themselves run outside this pair.
    void init();
    void cleanup();

    void defaultFeed();
    void versions_data();
    void versions();
    void hostRule_data();
    void hostRule();
    void parseFeed_data();
    void parseFeed();
    void parseArm64();

    void check_data();
    void check();
    void checkIgnoredWhileRunning();
    void feedRedirects_data();
    void feedRedirects();

    void downloadVerifiesAndHandsOver();
    void heldPackageWaitsForHandOver_data();
    void heldPackageWaitsForHandOver();
    void downloadFails_data();
    void downloadFails();
    void downloadOverSizeCapStopsEarly();
    void redirectWithinDomainIsFollowed();
    void cancelRemovesPartialFile();
    void destroyingRemovesPartialFile();
    void failingLauncherKeepsPackage();
    void defaultLauncherOpensPackage();
    void untrustedReleaseIsRefused();
    void folderRefused_data();
    void folderRefused();
    void packageNames_data();
    void packageNames();

private:
    // An updater in Available for a release at `path` of the test server with the digest of `data`.
    void makeAvailable(Updater &updater, const QString &url, const QByteArray &data);

    // One server for the whole class. Its routes are cleared by init(), but its list of requested
    // paths keeps growing, so tests that look at it remember its length first.
    testenv::HttpsServer server;
    // The path where the updater is expected to put packages, worked out here on its own;
    // defaultFeed() checks that the updater arrives at the same one.
    QString downloadFolder;
};

void TestUpdater::initTestCase()
{
    QVERIFY(server.start(testenv::root() + QStringLiteral("/tls")));
    downloadFolder = QDir::tempPath() + QStringLiteral("/Dustvane-update");
}

// Also undoes the other domain that parseFeed() and parseArm64() set and leave behind.
void TestUpdater::init()
{
    // "localhost" is the server; "127.0.0.1" reaches it too and stands for another host.
    QVERIFY(Updater::setTrustedDomainForTests(QStringLiteral("localhost")));
    server.routes.clear();
}

// Two steps because folderRefused() can leave a link at this path. QFile::remove() takes away the
// link alone and fails without effect on a real folder, which the second call then deletes with
// its contents. Without the first step the deletion would work through the link on its target.
void TestUpdater::cleanup()
{
    QFile::remove(downloadFolder);
    QDir(downloadFolder).removeRecursively();
}

// Skips the check and so also the rules of parse(): whatever URL is passed stands as the release.
// Tests that never get as far as comparing digests pass "x" as the data. The release is filled in
// before the state changes, so that whoever reacts to Available finds it complete.
void TestUpdater::makeAvailable(Updater &updater, const QString &url, const QByteArray &data)
{
    updater.release.version = QStringLiteral("2.0");
    updater.release.url = QUrl(url);
    updater.release.sha256 = QString::fromLatin1(sha256Hex(data));
    updater.setState(Updater::Available);
}

// ---- parse rules ----

void TestUpdater::defaultFeed()
{
    const QUrl feed = Updater::defaultFeed();
    QCOMPARE(feed.scheme(), QStringLiteral("https"));
    QCOMPARE(feed.host(), QStringLiteral(DUSTVANE_FEED_HOST));
    QCOMPARE(feed.path(), QStringLiteral("/dustvane/upgrade.json"));
    Updater updater;
    QCOMPARE(updater.feed, feed);
    QCOMPARE(updater.state, Updater::Idle);
    QCOMPARE(updater.currentVersion, QStringLiteral("1.0.0"));
    QCOMPARE(updater.folder, QDir::tempPath() + QStringLiteral("/Dustvane-update"));
    // The domain comes from the setting made in init(), not from the host of the feed.
    QCOMPARE(updater.domain, QStringLiteral("localhost"));
    QVERIFY(!updater.holdHandOver);
#ifdef Q_OS_MACOS
    QCOMPARE(Updater::platformKey(), QStringLiteral("mac"));
#else
    QCOMPARE(Updater::platformKey(), QStringLiteral("linux"));
#endif
}

// A valid version has two to four numbers and fewer than 40 characters. The order is decided
// number by number, and an invalid version on either side is never newer.
void TestUpdater::versions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("aValid");
    QTest::addColumn<bool>("aNewer");

    QTest::newRow("equal") << "1.0.0" << "1.0.0" << true << false;
    // When all shared numbers are equal, the version with more of them wins, even if the extra one
    // is 0.
    QTest::newRow("longer equal prefix") << "1.0.0.0" << "1.0.0" << true << true;
    QTest::newRow("fourth number") << "1.0.0.1" << "1.0.0" << true << true;
    QTest::newRow("shorter") << "1.0" << "1.0.0" << true << false;
    // As text "1.10" would sort before "1.9"; as numbers 10 is greater than 9.
    QTest::newRow("numeric not textual") << "1.10" << "1.9" << true << true;
    QTest::newRow("major") << "2.0" << "1.0.0" << true << true;
    QTest::newRow("one number") << "2" << "1.0.0" << false << false;
    QTest::newRow("five numbers") << "2.0.0.0.0" << "1.0.0" << false << false;
    QTest::newRow("leading v") << "v2.0" << "1.0.0" << false << false;
    // A pattern ending in $ would let this through, because $ also matches before a final line
    // break.
    QTest::newRow("trailing newline") << "2.0\n" << "1.0.0" << false << false;
    QTest::newRow("empty part") << "2..0" << "1.0.0" << false << false;
    // Two characters and 37 zeros make 39, the longest accepted length; one more zero in the next
    // row tips it over. The outer QString gives the value the column's type, since joining strings
    // may yield a builder object instead.
    QTest::newRow("39 characters") << QString(QStringLiteral("2.") + QString(37, QLatin1Char('0'))) << "1.0.0" << true
                                   << true;
    QTest::newRow("40 characters") << QString(QStringLiteral("2.") + QString(38, QLatin1Char('0'))) << "1.0.0"
                                   << false << false;
    QTest::newRow("b invalid") << "2.0" << "x" << true << false;
}

void TestUpdater::versions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, aValid);
    QFETCH(bool, aNewer);
    QCOMPARE(Updater::validVersion(a), aValid);
    QCOMPARE(Updater::newer(a, b), aNewer);
}

// A host passes if it is the domain itself or ends in a dot followed by the domain. Case and port
// play no part, but the scheme must be https and the URL may carry no user information.
void TestUpdater::hostRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<bool>("allowed");

    const QString d = QStringLiteral("dustvane.example");
    QTest::newRow("the domain") << "https://dustvane.example/a.dmg" << d << true;
    QTest::newRow("sub-domain") << "https://dl.cdn.dustvane.example/a.dmg" << d << true;
    QTest::newRow("upper-case host") << "https://DL.Dustvane.EXAMPLE/a.dmg" << d << true;
    QTest::newRow("with port") << "https://dl.dustvane.example:8443/a.dmg" << d << true;
    // The host ends in the right letters but has no dot before them, so comparing the end of the
    // string alone would be wrong.
    QTest::newRow("ends with the letters only") << "https://evildustvane.example/a.dmg" << d << false;
    // Here the domain stands at the front, and what counts is the end of the host.
    QTest::newRow("domain as a prefix") << "https://dustvane.example.evil.test/a.dmg" << d << false;
    QTest::newRow("user info") << "https://user@dl.dustvane.example/a.dmg" << d << false;
    QTest::newRow("user and password") << "https://u:p@dustvane.example/a.dmg" << d << false;
    QTest::newRow("http") << "http://dl.dustvane.example/a.dmg" << d << false;
    QTest::newRow("ftp") << "ftp://dl.dustvane.example/a.dmg" << d << false;
    // Without a domain the whole rule is off, including the demand for https.
    QTest::newRow("rule off") << "http://anywhere.test/a.dmg" << QString() << true;
}

void TestUpdater::hostRule()
{
    QFETCH(QString, url);
    QFETCH(QString, domain);
    QFETCH(bool, allowed);
    QCOMPARE(Updater::hostAllowed(QUrl(url), domain), allowed);
}

// Each refused row spoils one thing in a feed that is otherwise good, so the refusal can be traced
// to that one thing.
void TestUpdater::parseFeed_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");

    // Fits the domain that parseFeed() sets, not the localhost that init() chose.
    const QString url = QStringLiteral("https://dl.dustvane.example/Setup-2.0.dmg");
    QTest::newRow("valid") << feed("2.0", url, kDigest) << true;
    // An upper-case digest is accepted and comes back in lower case. The list of changes may be
    // empty, but it has to be there and be an array.
    QTest::newRow("upper-case digest, empty change") << feed("2.0", url, kDigest.toUpper(), R"("change": [])") << true;
    QTest::newRow("version one number") << feed("2", url, kDigest) << false;
    QTest::newRow("version five numbers") << feed("2.0.0.0.0", url, kDigest) << false;
    QTest::newRow("version with v") << feed("v2.0", url, kDigest) << false;
    QTest::newRow("version 40 characters") << feed(QStringLiteral("2.") + QString(38, QLatin1Char('0')), url, kDigest)
                                           << false;
    QTest::newRow("digest 63 digits") << feed("2.0", url, kDigest.left(63)) << false;
    QTest::newRow("digest not hex") << feed("2.0", url, kDigest.left(63) + QLatin1Char('g')) << false;
    // The two characters backslash and n form a JSON escape, so the parser sees 64 digits and a
    // real line break.
    QTest::newRow("digest with newline") << feed("2.0", url, kDigest + QStringLiteral("\\n")) << false;
    // Written out by hand because feed() puts quotes around the digest and could not produce a
    // bare number.
    QTest::newRow("digest a number")
        << QStringLiteral(R"({"%1": {"version": "2.0", "url": "https://dustvane.example/a", "sha256": 12,
                             "change": []}})")
               .arg(Updater::platformKey())
               .toUtf8()
        << false;
    QTest::newRow("no change") << feed("2.0", url, kDigest, R"("notes": [])") << false;
    QTest::newRow("change a string") << feed("2.0", url, kDigest, R"("change": "Fixes")") << false;
    // One entry of the wrong type refuses the whole release; it is not simply skipped.
    QTest::newRow("change holds a number") << feed("2.0", url, kDigest, R"("change": ["Fixes", 3])") << false;
    QTest::newRow("other domain") << feed("2.0", "https://dustvane.example.evil.test/a.dmg", kDigest) << false;
    QTest::newRow("letters of the domain") << feed("2.0", "https://evildustvane.example/a.dmg", kDigest) << false;
    QTest::newRow("user info") << feed("2.0", "https://me@dl.dustvane.example/a.dmg", kDigest) << false;
    QTest::newRow("http") << feed("2.0", "http://dl.dustvane.example/a.dmg", kDigest) << false;
    // QUrl's default tolerant mode would encode the space and carry on, so this row holds parse()
    // to stricter reading.
    QTest::newRow("invalid url") << feed("2.0", "https://dl.dustvane.example/a b.dmg", kDigest) << false;
    QTest::newRow("no url") << feed("2.0", "", kDigest) << false;
    QTest::newRow("no entry for this platform") << QByteArray(R"({"win": {"version": "9.0"}})") << false;
    QTest::newRow("array root") << QByteArray("[1, 2]") << false;
    QTest::newRow("not json") << QByteArray("<html>") << false;
    // Spaces after the closing brace are valid JSON, so the size can be brought to the limit
    // without changing the content. Exactly kMaxFeedBytes is accepted and one byte more is
    // refused.
    QByteArray padded = feed("2.0", url, kDigest);
    padded.append(QByteArray(Updater::kMaxFeedBytes - padded.size(), ' '));
    QTest::newRow("exactly the cap") << padded << true;
    QTest::newRow("over the cap") << padded + ' ' << false;
}

void TestUpdater::parseFeed()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QVERIFY(Updater::setTrustedDomainForTests(QStringLiteral("dustvane.example")));
    UpdateRelease release;
    QCOMPARE(Updater::parse(data, Updater::platformKey(), false, release), ok);
    // For a refused feed only the return value is checked; what release holds then is left open.
    if (!ok)
        return;
    QCOMPARE(release.version, QStringLiteral("2.0"));
    QCOMPARE(release.url, QUrl(QStringLiteral("https://dl.dustvane.example/Setup-2.0.dmg")));
    QCOMPARE(release.sha256, kDigest);
    QCOMPARE(release.size, QStringLiteral("12 MB"));
    QCOMPARE(release.date, QStringLiteral("2026-12-01"));
    // The raw text tells which row this is: the one with an empty list, or one with the two
    // default entries from feed().
    if (data.contains("\"change\": []"))
        QVERIFY(release.change.isEmpty());
    else
        QCOMPARE(release.change, QList<QString>({QStringLiteral("Faster scans"), QStringLiteral("Fixes")}));
}

// Covers the separate package for arm64, chosen by the third argument of parse(). The same release
// object goes through several calls, so each success has to overwrite what the one before left.
void TestUpdater::parseArm64()
{
    QVERIFY(Updater::setTrustedDomainForTests(QStringLiteral("dustvane.example")));
    const QString intel = QStringLiteral("https://dl.dustvane.example/Setup-2.0.dmg");
    const QString arm = QStringLiteral("https://dl.dustvane.example/Setup-2.0-arm64.dmg");
    const QString armDigest = QString(64, QLatin1Char('b'));

    UpdateRelease release;
    // An arm64 address without its own digest refuses the feed on arm64, instead of falling back
    // to the other package or using that package's digest. Elsewhere the incomplete pair does not
    // matter and the same bytes parse.
    const QByteArray withoutDigest =
        feed("2.0", intel, kDigest, (R"("change": [], "arm64url": ")" + arm + "\"").toUtf8());
    QVERIFY(!Updater::parse(withoutDigest, Updater::platformKey(), true, release));
    QVERIFY(Updater::parse(withoutDigest, Updater::platformKey(), false, release));
    QCOMPARE(release.url, QUrl(intel));
    QCOMPARE(release.sha256, kDigest);

    // With both members present each kind of machine gets its own address and digest, and the
    // arm64 digest is put into lower case as well.
    const QByteArray both = feed(
        "2.0", intel, kDigest,
        (R"("change": [], "arm64url": ")" + arm + R"(", "arm64sha256": ")" + armDigest.toUpper() + "\"").toUtf8());
    QVERIFY(Updater::parse(both, Updater::platformKey(), true, release));
    QCOMPARE(release.url, QUrl(arm));
    QCOMPARE(release.sha256, armDigest);
    QVERIFY(Updater::parse(both, Updater::platformKey(), false, release));
    QCOMPARE(release.url, QUrl(intel));
}

// ---- the check ----

void TestUpdater::check_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("error");

    const QString url = server.url(QStringLiteral("/Setup-2.0.dmg"));
    // One text stands for every feed that arrived but did not pass parse(), whatever the cause.
    const QString unreadable = QStringLiteral("The update information could not be read.");
    QTest::newRow("newer") << 200 << feed("2.0", url, kDigest) << int(Updater::Available) << QString();
    QTest::newRow("longer version") << 200 << feed("1.0.0.0", url, kDigest) << int(Updater::Available) << QString();
    QTest::newRow("same version") << 200 << feed("1.0.0", url, kDigest) << int(Updater::UpToDate) << QString();
    QTest::newRow("shorter version") << 200 << feed("1.0", url, kDigest) << int(Updater::UpToDate) << QString();
    // The parser refuses these very bytes, yet the check must report them as up to date: a feed
    // that has nothing for this platform is not an unreadable one.
    QTest::newRow("no entry for this platform") << 200 << QByteArray(R"({"win": {"version": "9.0"}})")
                                                << int(Updater::UpToDate) << QString();
    // A release for another platform is never offered here.
    QByteArray foreign = feed("2.0", url, kDigest);
    // Only the key is renamed; the quotes are part of the search so that nothing but that whole
    // word matches. Everything in the entry stays valid.
    foreign.replace('"' + Updater::platformKey().toUtf8() + '"', '"' + otherPlatform().toUtf8() + '"');
    QTest::newRow("other platform only") << 200 << foreign << int(Updater::UpToDate) << QString();
    QTest::newRow("not found") << 404 << QByteArray("gone") << int(Updater::Error) << QStringLiteral("HTTP 404");
    QTest::newRow("server error") << 500 << QByteArray() << int(Updater::Error) << QStringLiteral("HTTP 500");
    QTest::newRow("unreadable body") << 200 << QByteArray("<html>hello</html>") << int(Updater::Error) << unreadable;
    QTest::newRow("bad version") << 200 << feed("2", url, kDigest) << int(Updater::Error) << unreadable;
    // The address leads to the same server and would work, so the refusal rests on the host name
    // alone.
    const QString elsewhere = server.url(QStringLiteral("/a.dmg"), QStringLiteral("127.0.0.1"));
    QTest::newRow("untrusted url") << 200 << feed("2.0", elsewhere, kDigest) << int(Updater::Error) << unreadable;
    // Padding with spaces keeps the feed valid JSON, so only its size can make the check fail. The
    // word "aborted" is a mark for check(), not the text that is expected.
    QByteArray big = feed("2.0", url, kDigest);
    big.append(QByteArray(300000 - big.size(), ' '));
    QTest::newRow("over the cap") << 200 << big << int(Updater::Error) << QStringLiteral("aborted");
}

void TestUpdater::check()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, state);
    QFETCH(QString, error);

    server.routes.insert("/dustvane/upgrade.json", Route{status, body, {}, -1, -1});
    Updater updater(nullptr, QUrl(server.url(QStringLiteral("/dustvane/upgrade.json"))));
    QCOMPARE(updater.state, Updater::Idle);
    updater.check();
    // check() has to set the state before it returns. If it did so later, the wait that follows
    // could end before the request had begun.
    QCOMPARE(updater.state, Updater::Checking);
    WAIT_WHILE(updater, Updater::Checking);

    QCOMPARE(int(updater.state), state);
    // Whatever the outcome, no finished request may stay behind in the updater.
    QVERIFY(!updater.reply);
    if (error == QLatin1String("aborted")) {
        // The network layer's own text for an aborted request.
        QVERIFY2(updater.error.contains(QLatin1String("cancel"), Qt::CaseInsensitive), qPrintable(updater.error));
    } else {
        QCOMPARE(updater.error, error);
    }
    QCOMPARE(server.lastUserAgent, QByteArray("Dustvane/" DUSTVANE_VERSION));
    if (state == Updater::Available) {
        QCOMPARE(updater.release.url, QUrl(server.url(QStringLiteral("/Setup-2.0.dmg"))));
        QCOMPARE(updater.release.sha256, kDigest);
    }
}

// While a check is under way, further calls to check(), install() and cancel() change nothing: the
// request stays the same object and the state has changed just once, from Idle to Checking.
void TestUpdater::checkIgnoredWhileRunning()
{
    server.routes.insert("/feed", Route{200, feed("2.0", server.url(QStringLiteral("/a.dmg")), kDigest), {}, -1, -1});
    Updater updater(nullptr, QUrl(server.url(QStringLiteral("/feed"))));
    QSignalSpy changes(&updater, &Updater::stateChanged);
    updater.check();
    QNetworkReply *first = updater.reply;
    QVERIFY(first);
    updater.check();
    updater.install();
    updater.cancel();
    QCOMPARE(updater.reply.data(), first);
    QCOMPARE(changes.count(), 1);
    WAIT_WHILE(updater, Updater::Checking);
    QCOMPARE(updater.state, Updater::Available);

    // A new check starts from scratch.
    server.routes.insert("/feed", Route{404, {}, {}, -1, -1});
    updater.check();
    // The old release is gone as soon as the check starts, not when the answer comes. The error
    // text is treated the same way by the third check below.
    QVERIFY(updater.release.version.isEmpty());
    WAIT_WHILE(updater, Updater::Checking);
    QCOMPARE(updater.state, Updater::Error);
    updater.check();
    QVERIFY(updater.error.isEmpty());
    // Lets the last request finish before the spy and the updater go out of scope.
    WAIT_WHILE(updater, Updater::Checking);
}

// ---- the download ----

void TestUpdater::feedRedirects_data()
{
    QTest::addColumn<QString>("host"); // where the feed's redirect points
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("error");
    QTest::newRow("within the domain") << "localhost" << int(Updater::Available) << QString();
    // Both host names reach the same server, so the only difference between the rows is the name
    // in the redirect.
    QTest::newRow("off the domain") << "127.0.0.1" << int(Updater::Error)
                                    << QStringLiteral("The update is not on Dustvane's server.");
}

// The feed is read only from the trusted domain: a redirect elsewhere is never followed.
void TestUpdater::feedRedirects()
{
    QFETCH(QString, host);
    QFETCH(int, state);
    QFETCH(QString, error);
    // The redirect's target holds a valid feed for a newer version. Following it would end in
    // Available, so an Error can only come from refusing.
    const QByteArray body = feed("2.0", server.url(QStringLiteral("/Setup-2.0.dmg")), kDigest);
    server.routes.insert("/moved.json", Route{200, body, {}, -1, -1});
    server.routes.insert("/dustvane/upgrade.json",
                         Route{302, {}, server.url(QStringLiteral("/moved.json"), host).toUtf8(), -1, -1});
    // Paths from earlier tests are still in the list, so just those added from here on are looked
    // at.
    const qsizetype requestsBefore = server.paths.size();
    Updater updater(nullptr, QUrl(server.url(QStringLiteral("/dustvane/upgrade.json"))));
    updater.check();
    WAIT_WHILE(updater, Updater::Checking);
    QCOMPARE(int(updater.state), state);
    QCOMPARE(updater.error, error);
    QVERIFY(!updater.reply);
    // The target is requested exactly when no error is expected.
    QCOMPARE(server.paths.mid(requestsBefore).contains("/moved.json"), error.isEmpty());
}

// The whole way from the feed to the launcher, with the network and the file handling at work and
// only the launcher replaced.
void TestUpdater::downloadVerifiesAndHandsOver()
{
    // A little over the 1 MiB minimum that downloadFails() tests, and not a round size, so the end
    // of the file does not fall on an even boundary.
    const QByteArray data = package(kMiB + 4321);
    // The digest is published in upper case here, so the comparison after the download also
    // depends on the change of case made while parsing.
    server.routes.insert("/dustvane/upgrade.json",
                         Route{200,
                               feed("2.0", server.url(QStringLiteral("/Setup-2.0.dmg")),
                                    QString::fromLatin1(sha256Hex(data).toUpper())),
                               {}, -1, -1});
    server.routes.insert("/Setup-2.0.dmg", Route{200, data, {}, -1, -1});

    Updater updater(nullptr, QUrl(server.url(QStringLiteral("/dustvane/upgrade.json"))));
    QStringList launched;
    // An empty string from the launcher means success; any other text is taken as the error.
    updater.launcher = [&launched](const QString &path) {
        launched.append(path);
        return QString();
    };
    QSignalSpy quit(&updater, &Updater::quitForUpdate);
    updater.check();
    WAIT_WHILE(updater, Updater::Checking);
    QCOMPARE(updater.state, Updater::Available);

    // A file left by an earlier run at the package's name must not be taken for the download.
    const QString packagePath = downloadFolder + QStringLiteral("/Setup-2.0.dmg");
    // The folder is made private by hand because the updater refuses one that others may enter,
    // and the stale file would then never be reached.
    QVERIFY(QDir().mkdir(downloadFolder));
    QVERIFY(QFile::setPermissions(downloadFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(testenv::writeFile(packagePath, "stale"));

    updater.install();
    QCOMPARE(updater.state, Updater::Downloading);
    // Both hold before a single byte has been waited for: the partial file is open and the old
    // package is already gone.
    QVERIFY(QFileInfo::exists(packagePath + QStringLiteral(".part")));
    QVERIFY(!QFileInfo::exists(packagePath));
    WAIT_WHILE(updater, Updater::Downloading);

    QCOMPARE(updater.state, Updater::Installing);
    QVERIFY2(updater.error.isEmpty(), qPrintable(updater.error));
    // Comparing the whole list also shows that the launcher was called only once.
    QCOMPARE(launched, QStringList{packagePath});
    QCOMPARE(quit.count(), 1);
    QCOMPARE(updater.received, data.size());
    QCOMPARE(updater.total, data.size());
    QVERIFY(!updater.part);
    QVERIFY(!updater.reply);
    // The finished package is found under its final name only, with no partial file left beside
    // it.
    QVERIFY(!QFileInfo::exists(packagePath + QStringLiteral(".part")));
    QFile placed(packagePath);
    QVERIFY(placed.open(QIODevice::ReadOnly));
    QCOMPARE(placed.readAll(), data);
    QCOMPARE(server.lastUserAgent, QByteArray("Dustvane/" DUSTVANE_VERSION));
}

void TestUpdater::heldPackageWaitsForHandOver_data()
{
    QTest::addColumn<QString>("launchError");
    QTest::newRow("launched") << QString();
    QTest::newRow("launcher fails") << QStringLiteral("Could not open the update.");
}

// With holdHandOver set, a verified package is not launched but remembered in readyPackage until
// handOver() is called. Both rows share the way up to that point and differ in what the launcher
// returns.
void TestUpdater::heldPackageWaitsForHandOver()
{
    QFETCH(QString, launchError);
    const QByteArray data = package(kMiB + 7);
    server.routes.insert("/Setup-2.0.dmg", Route{200, data, {}, -1, -1});
    Updater updater;
    updater.holdHandOver = true;
    QStringList launched;
    updater.launcher = [&launched, launchError](const QString &path) {
        launched.append(path);
        return launchError;
    };
    QSignalSpy quit(&updater, &Updater::quitForUpdate);
    updater.handOver(); // nothing waits
    QVERIFY(launched.isEmpty());

    makeAvailable(updater, server.url(QStringLiteral("/Setup-2.0.dmg")), data);
    updater.install();
    WAIT_WHILE(updater, Updater::Downloading);
    const QString packagePath = downloadFolder + QStringLiteral("/Setup-2.0.dmg");
    QCOMPARE(updater.state, Updater::Installing);
    QCOMPARE(updater.readyPackage, packagePath);
    QVERIFY(launched.isEmpty());
    QCOMPARE(quit.count(), 0);
    // Waiting, the updater takes no new work.
    updater.check();
    updater.install();
    QCOMPARE(updater.state, Updater::Installing);
    QVERIFY(!updater.reply);

    // Created after the package is ready, so it counts only the changes caused by the hand-over.
    QSignalSpy changes(&updater, &Updater::stateChanged);
    updater.handOver();
    QCOMPARE(launched, QStringList{packagePath});
    QVERIFY(updater.readyPackage.isEmpty());
    // Even a successful hand-over, which leaves the state at Installing, has to send a signal,
    // since the waiting package is gone.
    QVERIFY(changes.count() >= 1);
    // The request to quit follows only a launch that worked. After a failed one the program keeps
    // running and returns to Available, from where install() can be called again.
    QCOMPARE(quit.count(), launchError.isEmpty() ? 1 : 0);
    QCOMPARE(updater.state, launchError.isEmpty() ? Updater::Installing : Updater::Available);
    QCOMPARE(updater.error, launchError);
    // The package stays on disk in both cases, because a started installer still has to read it.
    QCOMPARE(QFileInfo(packagePath).size(), data.size());
    updater.handOver(); // handed over once only
    QCOMPARE(launched.size(), 1);
}

void TestUpdater::downloadFails_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("digestOf"); // "served" or "other"
    QTest::addColumn<QString>("error");

    const QString prefix = QStringLiteral("The update could not be downloaded: ");
    // Over the size limit at the bottom and well formed, so the row that uses it fails by its
    // digest alone.
    const QByteArray good = package(kMiB + 10);
    QTest::newRow("wrong digest") << QByteArray("/a.dmg") << Route{200, good, {}, -1, -1} << "other"
                                  << prefix + QStringLiteral("The update does not match the published checksum.");
    // One byte short, while redirectWithinDomainIsFollowed() accepts exactly 1 MiB. The digest is
    // the right one, which leaves the size as the only reason to refuse.
    QTest::newRow("under 1 MiB") << QByteArray("/a.dmg") << Route{200, package(kMiB - 1), {}, -1, -1} << "served"
                                 << prefix + QStringLiteral("The update has an unexpected size.");
    // The digest matches the error page here, so the status has to be looked at as well and not
    // just the content.
    QTest::newRow("not found") << QByteArray("/a.dmg") << Route{404, "gone", {}, -1, -1} << "served"
                               << prefix + QStringLiteral("HTTP 404");
    QTest::newRow("redirect to another host")
        << QByteArray("/a.dmg")
        << Route{302, {}, server.url(QStringLiteral("/b.dmg"), QStringLiteral("127.0.0.1")).toUtf8(), -1, -1}
        << "served" << prefix + QStringLiteral("The update is not on Dustvane's server.");
}

void TestUpdater::downloadFails()
{
    QFETCH(QByteArray, path);
    QFETCH(Route, route);
    QFETCH(QString, digestOf);
    QFETCH(QString, error);

    server.routes.insert(path, route);
    // A real package waits at the redirect's target, so a followed redirect would be answered and
    // would show in the list of requested paths.
    server.routes.insert("/b.dmg", Route{200, package(kMiB + 10), {}, -1, -1});
    const qsizetype requestsBefore = server.paths.size();
    Updater updater;
    bool launched = false;
    updater.launcher = [&launched](const QString &) {
        launched = true;
        return QString();
    };
    // For "served" the release carries the digest of what the route delivers, for "other" that of
    // the single letter x, which cannot match.
    makeAvailable(updater, server.url(QString::fromUtf8(path)), digestOf == QLatin1String("served") ? route.body : "x");
    updater.install();
    QCOMPARE(updater.state, Updater::Downloading);
    WAIT_WHILE(updater, Updater::Downloading);

    // A failed download does not lose the release: the state returns to Available and the error
    // text tells why.
    QCOMPARE(updater.state, Updater::Available);
    QCOMPARE(updater.error, error);
    QVERIFY(!launched);
    QVERIFY(!updater.part);
    QVERIFY(!updater.reply);
    // Hidden entries are included so that no leftover goes unnoticed; a folder that does not exist
    // gives an empty list too.
    QCOMPARE(QDir(downloadFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // A refused redirect is never followed.
    QVERIFY(!server.paths.mid(requestsBefore).contains("/b.dmg"));
}

void TestUpdater::downloadOverSizeCapStopsEarly()
{
    // Three times the limit, so that a download stopped at the limit and one that ran to the end
    // are far apart.
    const qint64 announced = 3 * Updater::kMaxPackageBytes;
    server.routes.insert("/huge.dmg", Route{200, {}, {}, announced, -1});
    // The counter belongs to the shared server and still holds what earlier tests sent.
    server.streamed = 0;
    Updater updater;
    makeAvailable(updater, server.url(QStringLiteral("/huge.dmg")), "x");
    updater.install();
    WAIT_WHILE(updater, Updater::Downloading);

    QCOMPARE(updater.state, Updater::Available);
    QCOMPARE(updater.error,
             QStringLiteral("The update could not be downloaded: The update has an unexpected size."));
    // The announced size is kept although the download was given up, and received shows that it
    // did not get there.
    QCOMPARE(updater.total, announced);
    QVERIFY(updater.received < announced);
    // The server can have sent somewhat more than the updater took, because data waits in buffers
    // when the connection is dropped. Twice the limit leaves room for that and is still well under
    // the announced size.
    QVERIFY2(server.streamed < 2 * Updater::kMaxPackageBytes, qPrintable(QString::number(server.streamed)));
    QVERIFY(!QFileInfo::exists(downloadFolder + QStringLiteral("/huge.dmg.part")));
}

void TestUpdater::redirectWithinDomainIsFollowed()
{
    // Exactly 1 MiB, the smallest package that is accepted.
    const QByteArray data = package(kMiB);
    server.routes.insert("/latest.dmg", Route{302, {}, server.url(QStringLiteral("/Setup-2.0.dmg")).toUtf8(), -1, -1});
    server.routes.insert("/Setup-2.0.dmg", Route{200, data, {}, -1, -1});
    Updater updater;
    QString launched;
    updater.launcher = [&launched](const QString &path) {
        launched = path;
        return QString();
    };
    makeAvailable(updater, server.url(QStringLiteral("/latest.dmg")), data);
    updater.install();
    WAIT_WHILE(updater, Updater::Downloading);
    QVERIFY2(updater.error.isEmpty(), qPrintable(updater.error));
    QCOMPARE(updater.state, Updater::Installing);
    // The name comes from the release URL, not from where the redirect led.
    QCOMPARE(launched, downloadFolder + QStringLiteral("/latest.dmg"));
    // A folder the updater made itself is private.
    struct stat st {};
    // lstat() reports on the path itself, so a link in its place would not pass with the mode of
    // its target.
    QCOMPARE(::lstat(QFile::encodeName(downloadFolder).constData(), &st), 0);
    // The mask removes the file type and keeps the permission bits along with the setuid, setgid
    // and sticky bits, all of which have to match 0700.
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
}

// Cancels in the middle of a download, which is why the test first waits until some data has
// reached the disk. Cancelling earlier could pass without a partial file ever having held
// anything.
void TestUpdater::cancelRemovesPartialFile()
{
    server.routes.insert("/slow.dmg", Route{200, {}, {}, 4 * kMiB, 128 * 1024});
    Updater updater;
    makeAvailable(updater, server.url(QStringLiteral("/slow.dmg")), "x");
    updater.install();
    // Progress reports are throttled by the network layer; the partial file shows the data arriving.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(downloadFolder + QStringLiteral("/slow.dmg.part")).size() > 0, kWaitMs);
    // If the download has already ended, its error text is printed and explains why.
    QVERIFY2(updater.state == Updater::Downloading, qPrintable(updater.error));
    QVERIFY(QFileInfo::exists(downloadFolder + QStringLiteral("/slow.dmg.part")));

    updater.cancel();
    WAIT_WHILE(updater, Updater::Downloading);
    QCOMPARE(updater.state, Updater::Available);
    // Cancelling is the user's choice and not a failure, so it leaves no error text.
    QVERIFY(updater.error.isEmpty());
    QVERIFY(!updater.part);
    QVERIFY(!updater.reply);
    QVERIFY(!QFileInfo::exists(downloadFolder + QStringLiteral("/slow.dmg.part")));
    updater.cancel(); // outside Downloading: nothing
    QCOMPARE(updater.state, Updater::Available);
}

void TestUpdater::destroyingRemovesPartialFile()
{
    server.routes.insert("/slow.dmg", Route{200, {}, {}, 4 * kMiB, 128 * 1024});
    // Held by pointer so that it can be destroyed at a chosen moment, while the download is still
    // going on.
    auto updater = std::make_unique<Updater>();
    makeAvailable(*updater, server.url(QStringLiteral("/slow.dmg")), "x");
    updater->install();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(downloadFolder + QStringLiteral("/slow.dmg.part")).size() > 0, kWaitMs);
    // No events are processed between this line and the check, so the destructor itself has to
    // remove the file and cannot leave that for later.
    updater.reset();
    QVERIFY(!QFileInfo::exists(downloadFolder + QStringLiteral("/slow.dmg.part")));
}

void TestUpdater::failingLauncherKeepsPackage()
{
    const QByteArray data = package(kMiB + 1);
    server.routes.insert("/Setup-2.0.dmg", Route{200, data, {}, -1, -1});
    // The default launcher, with no open command to start.
    const QString noTools = testenv::root() + QStringLiteral("/no-tools");
    QVERIFY(QDir().mkpath(noTools));
    QVERIFY(platform::setToolFolderForTests(noTools));
    Updater updater;
    QSignalSpy quit(&updater, &Updater::quitForUpdate);
    makeAvailable(updater, server.url(QStringLiteral("/Setup-2.0.dmg")), data);
    updater.install();
    WAIT_WHILE(updater, Updater::Downloading);
    QCOMPARE(updater.state, Updater::Available);
    // The text has no download prefix, since the download itself succeeded and only the launch did
    // not.
    QCOMPARE(updater.error, QStringLiteral("Could not open the update."));
    QCOMPARE(quit.count(), 0);
    // Unlike after a failed download, the verified package is kept. Only the partial file must be
    // gone.
    QCOMPARE(QFileInfo(downloadFolder + QStringLiteral("/Setup-2.0.dmg")).size(), data.size());
    QVERIFY(!QFileInfo::exists(downloadFolder + QStringLiteral("/Setup-2.0.dmg.part")));
    // init() does not reset the tool folder, so the test puts it back for those that follow.
    QVERIFY(platform::setToolFolderForTests(QString()));
}

void TestUpdater::defaultLauncherOpensPackage()
{
    // Stand-ins for the system's open command record what they were asked to open.
    const QString tools = testenv::root() + QStringLiteral("/tools");
    const QString record = tools + QStringLiteral("/opened");
    // Both command names are provided, so the test does not depend on which one the platform uses.
    for (const QString &name : {QStringLiteral("open"), QStringLiteral("xdg-open")}) {
        const QString script = tools + QLatin1Char('/') + name;
        // The script writes to a second name and then renames it. The rename happens in one step,
        // so as soon as the record exists it is complete, and waiting for its existence is enough.
        // Only %1 is a marker for arg(); %s and $1 belong to the shell.
        const QString body = QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n");
        QVERIFY(testenv::writeFile(script, body.arg(record).toUtf8()));
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QVERIFY(platform::setToolFolderForTests(tools));
    // The space in the name shows whether the path reaches the command as a single argument. No
    // such file is needed, as the script only notes the name.
    const QString path = testenv::root() + QStringLiteral("/Setup 2.0.dmg");
    QCOMPARE(Updater::launchInstaller(path), QString());
    // An empty result only says that the command was started, so its effect has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), kWaitMs);
    QFile opened(record);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(opened.readAll()), path);
    QVERIFY(platform::setToolFolderForTests(QString()));
}

void TestUpdater::untrustedReleaseIsRefused()
{
    Updater updater;
    QSignalSpy changes(&updater, &Updater::stateChanged);
    updater.install(); // outside Available: nothing
    QCOMPARE(changes.count(), 0);
    // makeAvailable() goes round parse(), which would have refused this address. The test thus
    // shows that install() applies the host rule itself.
    makeAvailable(updater, server.url(QStringLiteral("/a.dmg"), QStringLiteral("127.0.0.1")), "x");
    updater.install();
    QCOMPARE(updater.state, Updater::Available);
    QCOMPARE(updater.error, QStringLiteral("The update is not on Dustvane's server."));
    QVERIFY(!updater.reply);
    // The refusal comes before anything touches the disk.
    QVERIFY(!QFileInfo::exists(downloadFolder));
}

void TestUpdater::folderRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link") << "link";
    QTest::newRow("open to others") << "open";
    QTest::newRow("readable by the group") << "group";
    QTest::newRow("someone else's") << "foreign";
}

// Each kind gives the download folder one property the updater must not accept. The release itself
// is good and the server would deliver it, so the folder is the only possible reason for the
// error.
void TestUpdater::folderRefused()
{
    QFETCH(QString, kind);
    const QString elsewhere = testenv::root() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    if (kind == QLatin1String("link")) {
        // The link's target is private and belongs to the user, so being a link is all that can be
        // held against it.
        QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(elsewhere, downloadFolder));
    } else if (kind == QLatin1String("foreign")) {
        if (!testenv::isRoot())
            QSKIP("giving a folder to another user needs root");
        QVERIFY(QDir().mkdir(downloadFolder));
        // The mode is as private as the updater's own, which leaves the owner as the only
        // difference.
        QVERIFY(::chmod(QFile::encodeName(downloadFolder).constData(), 0700) == 0);
        QVERIFY(::chown(QFile::encodeName(downloadFolder).constData(), 65534, 65534) == 0);
    } else {
        QVERIFY(QDir().mkdir(downloadFolder));
        // Set with chmod because the mode of a new folder is narrowed by the umask. 0777 lets
        // everybody in, while 0740 adds no more than reading for the group, and that is already
        // enough for a refusal.
        QVERIFY(::chmod(QFile::encodeName(downloadFolder).constData(), kind == QLatin1String("open") ? 0777 : 0740)
                == 0);
    }

    server.routes.insert("/a.dmg", Route{200, package(kMiB), {}, -1, -1});
    Updater updater;
    makeAvailable(updater, server.url(QStringLiteral("/a.dmg")), package(kMiB));
    updater.install();
    QCOMPARE(updater.state, Updater::Available);
    QCOMPARE(updater.error,
             QStringLiteral("Could not save the update: %1").arg(QDir::toNativeSeparators(downloadFolder)));
    // No request may have been started: the folder is checked before the network is used.
    QVERIFY(!updater.reply);
    QVERIFY(!updater.part);
    // Nothing was written through the link. For the other kinds this folder is not involved and is
    // simply empty.
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(QDir(downloadFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The name is the last part of the URL's path after decoding. Where that gives nothing usable as a
// file name, a fixed name takes its place.
void TestUpdater::packageNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("requested"); // the path as the network layer sends it
    QTest::addColumn<QString>("name");
    QTest::newRow("file") << "/files/Setup-2.0.dmg" << QByteArray("/files/Setup-2.0.dmg") << "Setup-2.0.dmg";
    QTest::newRow("encoded") << "/files/Setup%202.0.dmg" << QByteArray("/files/Setup%202.0.dmg") << "Setup 2.0.dmg";
    QTest::newRow("single slash") << "/" << QByteArray("/") << "dustvane-update";
    // Decoded, the last part is "..", which joined to the download folder would point at its
    // parent. The network layer resolves it and asks for "/", so the route has to be registered
    // there.
    QTest::newRow("dot dot") << "/files/%2E%2E" << QByteArray("/") << "dustvane-update";
    QTest::newRow("dot") << "/files/%2E" << QByteArray("/files/") << "dustvane-update";
}

void TestUpdater::packageNames()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, requested);
    QFETCH(QString, name);
    const QByteArray data = package(kMiB);
    // Registered under the path that will really be requested, which differs from the release URL
    // in the dot rows.
    server.routes.insert(requested, Route{200, data, {}, -1, -1});
    Updater updater;
    QString launched;
    updater.launcher = [&launched](const QString &file) {
        launched = file;
        return QString();
    };
    makeAvailable(updater, server.url(path), data);
    updater.install();
    QCOMPARE(updater.state, Updater::Downloading);
    // The partial file already bears the chosen name, so the name is settled before the data
    // arrives and not at the final rename.
    QVERIFY(QFileInfo::exists(downloadFolder + QLatin1Char('/') + name + QStringLiteral(".part")));
    WAIT_WHILE(updater, Updater::Downloading);
    QVERIFY2(updater.error.isEmpty(), qPrintable(updater.error));
    QCOMPARE(launched, downloadFolder + QLatin1Char('/') + name);
}

// The moc include below is needed because a class with Q_OBJECT is declared in a source file and
// not in a header.
DV_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
