/*
 * Decides what the cleaner has to leave alone: data of guarded apps, caches of apps that are
 * running, and files some process holds open. The guarded-app check works on the path text alone;
 * the other answers come from ps and lsof, whose output the parse functions turn into plain
 * snapshots that can be queried many times without starting a process again. Shared state is
 * limited to constant tables built on first use and the bundle-identifier cache, which is reached
 * under its mutex. After openFiles(), failure has to be looked at before the sets, because they
 * are empty when lsof gave no answer.
 */
#include "core/appguard.h"

#include "core/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>

#include <unistd.h>

namespace appguard {
namespace {

// A row matches when a path component equals folder and, unless following is empty, the very next
// component equals following. Its app counts as running when either the bundle identifier or the
// process name is in the snapshot, so one of them is enough if the other could not be read.
struct OwnerRow
{
    const char *folder;
    const char *following; // empty: any
    const char *bundleId;
    const char *process;
    const char *displayName;
};

// Cache folders tied to the app that owns them. All texts but the display name are lower-case.
constexpr OwnerRow ownerTable[] = {
    {"google", "chrome", "com.google.chrome", "chrome", "Google Chrome"},
    {"microsoft", "edge", "com.microsoft.edgemac", "msedge", "Microsoft Edge"},
    {"com.microsoft.edgemac", "", "com.microsoft.edgemac", "msedge", "Microsoft Edge"},
    {"bravesoftware", "", "com.brave.browser", "brave", "Brave"},
    {"mozilla", "firefox", "org.mozilla.firefox", "firefox", "Firefox"},
    {"firefox", "", "org.mozilla.firefox", "firefox", "Firefox"},
    {"com.apple.safari", "", "com.apple.safari", "safari", "Safari"},
    {"code", "", "com.microsoft.vscode", "code", "Visual Studio Code"},
    {"slack", "", "com.tinyspeck.slackmacgap", "slack", "Slack"},
    {"spotify", "", "com.spotify.client", "spotify", "Spotify"},
    {"discord", "", "com.hnc.discord", "discord", "Discord"},
};

constexpr int psTimeoutMs = 10000;
constexpr int openFilesTimeoutMs = 30000;
constexpr int inUseTimeoutMs = 10000;

// Under the C locale lsof escapes every byte outside ASCII, so a name such as "café.db" would never match.
QProcessEnvironment lsofEnvironment()
{
    // Starts from the whole system environment, so PATH, HOME and the rest stay as they are.
    // LC_ALL takes precedence over LANG and the other LC_ variables, so the user's own locale
    // can't bring the escapes back.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// Why lsof gave no answer, as the sentence the user reads.
QString lsofFailure(int exitCode)
{
    // The missing tool is tested first, because any negative exit code is put down to the time-out
    // afterwards.
    if (!QFileInfo(platform::toolPath(platform::Tool::Lsof)).isExecutable())
        return QCoreApplication::translate("AppGuard", "Open files could not be checked: lsof is missing");
    if (exitCode < 0)
        return QCoreApplication::translate("AppGuard", "Open files could not be checked: lsof did not finish in time");
    return QCoreApplication::translate("AppGuard", "Open files could not be checked: lsof failed with exit code %1")
        .arg(exitCode);
}

// Brings a path into the spelling the owner table uses: "/Users/me/Library/Caches/Google//Chrome/"
// becomes "/users/me/library/caches/google/chrome". The result is for comparing only, since on a
// case-sensitive volume it may no longer name the file.
QString normalizedKey(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path)).toLower();
}

// One expression for all guarded-app patterns, so each path component costs a single match.
const QRegularExpression &protectedRegex()
{
    // Built once on the first call; the language makes other threads that arrive meanwhile wait
    // for it. Afterwards it is only read.
    static const QRegularExpression expression = [] {
        QStringList alternatives;
        for (const QString &pattern : protectedPatterns()) {
            // Each pattern is converted without anchors of its own and put in a group, so the one
            // "^" and "$" around the whole alternation hold for all of them. "rime" therefore
            // matches a folder "Rime" but not "prime".
            alternatives << QLatin1String("(?:") +
                                QRegularExpression::wildcardToRegularExpression(
                                    pattern, QRegularExpression::UnanchoredWildcardConversion) +
                                QLatin1Char(')');
        }
        QRegularExpression compiled(QLatin1String("^(?:") + alternatives.join(QLatin1Char('|')) +
                                        QLatin1String(")$"),
                                    QRegularExpression::CaseInsensitiveOption);
        compiled.optimize();
        return compiled;
    }();
    return expression;
}

// Guards bundleIdCache(). addBundles() holds it during the plist reads as well, so two threads
// can't read the same bundle at once.
QMutex &bundleIdMutex()
{
    static QMutex mutex;
    return mutex;
}

// App bundle path (as spelled in the process list) to its lower-case identifier, an empty one included.
QHash<QString, QString> &bundleIdCache()
{
    static QHash<QString, QString> cache;
    return cache;
}

// Call with bundleIdMutex() held.
QString bundleIdentifier(const QString &bundle)
{
    QHash<QString, QString> &cache = bundleIdCache();
    auto it = cache.constFind(bundle);
    // A bundle whose plist gives no identifier is cached with an empty one, so it costs a single
    // read however many processes run from it. The key is the path alone: an app replaced on disk
    // keeps its first identifier until the program ends.
    if (it == cache.constEnd()) {
        const QSettings plist(bundle + QLatin1String("/Contents/Info.plist"), QSettings::NativeFormat);
        it = cache.insert(bundle, plist.value(QStringLiteral("CFBundleIdentifier")).toString().toLower());
    }
    return *it;
}

// Records each bundle on the path, outermost first, because helpers live inside their app. A
// process under "/Applications/Slack.app/Contents/Frameworks/Slack Helper.app/" looks up
// "/Applications/Slack.app" and then the nested bundle, so a helper alone is enough to mark its
// app as running.
void addBundles(const QString &line, RunningApps *apps)
{
    const QLatin1String marker(".app/");
    QMutexLocker lock(&bundleIdMutex());
    for (qsizetype i = line.indexOf(marker, 0, Qt::CaseInsensitive); i >= 0;
         i = line.indexOf(marker, i + 5, Qt::CaseInsensitive)) {
        // The marker is five characters long: i + 4 keeps ".app" and leaves the slash out, and the
        // search goes on at i + 5, behind the marker.
        const QString bundle = line.left(i + 4);
        const QString id = bundleIdentifier(bundle);
        if (id.isEmpty())
            continue;
        apps->bundleIds.insert(id);
        // completeBaseName() drops just the last suffix, so "zoom.us.app" gives "zoom.us".
        if (!apps->appNames.contains(id))
            apps->appNames.insert(id, QFileInfo(bundle).completeBaseName());
    }
}

// Adds the file and then its folders from the inside out: "/Users/me/a.db" puts "/Users/me" and
// "/Users" into dirs. The path has to be absolute and cleaned, or later lookups would not find it.
void addOpenFile(const QString &file, OpenFiles *open)
{
    open->files.insert(file);
    for (qsizetype slash = file.lastIndexOf(QLatin1Char('/')); slash > 0;
         slash = file.lastIndexOf(QLatin1Char('/'), slash - 1)) {
        const QString folder = file.left(slash);
        // A folder is never in dirs without all the folders above it, so the first known one ends
        // the walk. A second file in "/Users/me" stops after one lookup.
        if (open->dirs.contains(folder))
            break;
        open->dirs.insert(folder);
    }
}

// Reads a number field of lsof ("0x" before a hexadecimal one) into *value; false when it is not one.
bool readNumber(QStringView text, int base, quint64 *value)
{
    if (base == 16 && text.startsWith(QLatin1String("0x")))
        text = text.mid(2);
    // A failed conversion leaves 0 in *value, which is also a possible number, so callers have to
    // go by the returned flag.
    bool ok = false;
    *value = text.toULongLong(&ok, base);
    return ok;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A name as lsof prints it, turned back into the path: lsof escapes a backslash and the control characters (\b, \f,
// \n, \r, \t, and \xHH for any other byte it can't print) and puts a socket's type after its name (" type=STREAM").
QString nameFromLsof(QStringView name, bool socket)
{
    if (socket) {
        // The last match is the suffix, since the socket's own path may contain " type=" too.
        const qsizetype suffix = name.lastIndexOf(QLatin1String(" type="));
        if (suffix > 0)
            name = name.left(suffix);
    }
    static const QHash<QChar, char> simple = {{QLatin1Char('\\'), '\\'}, {QLatin1Char('b'), '\b'},
                                              {QLatin1Char('f'), '\f'},  {QLatin1Char('n'), '\n'},
                                              {QLatin1Char('r'), '\r'},  {QLatin1Char('t'), '\t'}};
    // Bytes are collected instead of characters because one character can arrive as several
    // escapes: "caf\xc3\xa9" has to put C3 and A9 side by side before the UTF-8 decoding at the
    // end can make "é" of them.
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype upTo) { bytes.append(name.mid(plainFrom, upTo - plainFrom).toUtf8()); };
    // In "/tmp/a\tb" the backslash is at 6: "/tmp/a" is flushed, a tab is added and plain text
    // resumes at 8. Both characters are consumed, so "\\n" becomes a backslash and the letter n,
    // not a line break. A trailing backslash or an unknown escape stays in the plain text.
    for (qsizetype i = 0; i + 1 < name.size(); ++i) {
        if (name.at(i) != QLatin1Char('\\'))
            continue;
        const QChar next = name.at(i + 1);
        if (simple.contains(next)) {
            flushPlain(i);
            bytes.append(simple.value(next));
            plainFrom = i + 2;
            ++i;
        } else if (next == QLatin1Char('x') && i + 3 < name.size() && isHexDigit(name.at(i + 2))
                   && isHexDigit(name.at(i + 3))) {
            flushPlain(i);
            bytes.append(char(name.mid(i + 2, 2).toInt(nullptr, 16)));
            plainFrom = i + 4;
            i += 3;
        }
    }
    flushPlain(name.size());
    return QString::fromUtf8(bytes);
}

} // namespace

// Cleaning makes "/a//b/" and "/a/b" equal, but letter case and symbolic links are left as they
// are; containsFile() finds a file under another path.
bool OpenFiles::contains(const QString &path) const
{
    return files.contains(QDir::cleanPath(path));
}

// One lookup is enough because addOpenFile() stored the folders above each file. A folder that is
// itself open, such as a working directory, is in files, so contains() answers for it.
bool OpenFiles::containsUnder(const QString &path) const
{
    return dirs.contains(QDir::cleanPath(path));
}

bool OpenFiles::containsFile(quint64 device, quint64 inode) const
{
    return ids.contains({device, inode});
}

const QStringList &protectedPatterns()
{
    // protectedRegex() compiles this list once, so it has to be complete from the start. A pattern
    // without a star guards just the exact name: "cisco" matches a folder "Cisco" but not "Cisco
    // Logs".
    static const QStringList patterns = {
        // Password managers.
        QStringLiteral("com.agilebits*"), QStringLiteral("com.1password*"), QStringLiteral("1password*"),
        QStringLiteral("com.bitwarden*"), QStringLiteral("bitwarden*"), QStringLiteral("com.lastpass*"),
        QStringLiteral("lastpass*"), QStringLiteral("com.dashlane*"), QStringLiteral("dashlane*"),
        QStringLiteral("org.keepassxc*"), QStringLiteral("keepass*"), QStringLiteral("*enpass*"),
        QStringLiteral("*nordpass*"), QStringLiteral("com.apple.passwords*"), QStringLiteral("*keeper*security*"),
        // Input methods.
        QStringLiteral("*inputmethod*"), QStringLiteral("im.rime*"), QStringLiteral("rime"), QStringLiteral("*sogou*"),
        QStringLiteral("*.ime"), QStringLiteral("*pinyin*"),
        // Security and device-management agents.
        QStringLiteral("com.crowdstrike*"), QStringLiteral("crowdstrike*"), QStringLiteral("com.sentinelone*"),
        QStringLiteral("com.sentinel-labs*"), QStringLiteral("sentinelone*"), QStringLiteral("com.jamf*"),
        QStringLiteral("jamf*"), QStringLiteral("com.paloaltonetworks*"), QStringLiteral("palo alto networks"),
        QStringLiteral("com.cisco.anyconnect*"), QStringLiteral("com.cisco.secureclient*"), QStringLiteral("cisco"),
        QStringLiteral("com.microsoft.wdav*"), QStringLiteral("windows defender*"), QStringLiteral("com.eset*"),
        QStringLiteral("eset"), QStringLiteral("com.sophos*"), QStringLiteral("sophos*"),
        QStringLiteral("com.symantec*"), QStringLiteral("symantec*"), QStringLiteral("broadcom"),
        QStringLiteral("com.mcafee*"), QStringLiteral("mcafee*"), QStringLiteral("com.kaspersky*"),
        QStringLiteral("kaspersky*"), QStringLiteral("com.malwarebytes*"), QStringLiteral("malwarebytes*"),
        QStringLiteral("com.bitdefender*"), QStringLiteral("bitdefender*"), QStringLiteral("com.trendmicro*"),
        QStringLiteral("trend micro*"), QStringLiteral("com.zscaler*"), QStringLiteral("zscaler*"),
        QStringLiteral("com.netskope*"), QStringLiteral("netskope*"), QStringLiteral("com.kandji*"),
        QStringLiteral("io.kandji*"), QStringLiteral("com.mosyle*"), QStringLiteral("com.addigy*"),
        QStringLiteral("com.alibaba.security*"),
        // VPN clients.
        QStringLiteral("com.wireguard*"), QStringLiteral("wireguard*"), QStringLiteral("net.tunnelblick*"),
        QStringLiteral("com.expressvpn*"), QStringLiteral("expressvpn*"), QStringLiteral("com.nordvpn*"),
        QStringLiteral("nordvpn*"), QStringLiteral("*tailscale*"), QStringLiteral("*zerotier*"),
        QStringLiteral("*openvpn*"), QStringLiteral("*protonvpn*"), QStringLiteral("com.surfshark*"),
        QStringLiteral("*globalprotect*"),
    };
    return patterns;
}

bool isProtectedAppData(const QString &path)
{
    const QRegularExpression &expression = protectedRegex();
    const QString normalized = QDir::fromNativeSeparators(path);
    // The views point into normalized, which has to outlive the loop. One matching component
    // guards everything below it: "Library/Caches/com.bitwarden.desktop/Cache.db" is guarded
    // through its third one.
    for (const QStringView component : QStringView(normalized).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (expression.match(component).hasMatch())
            return true;
    }
    return false;
}

QString protectedSummary()
{
    return QCoreApplication::translate(
        "AppGuard", "Password managers, input methods, security and device-management agents, VPNs");
}

RunningApps runningApps()
{
    // The empty title after "comm=" makes ps leave out its heading line, which would otherwise be
    // read as a process.
    const QStringList arguments = {QStringLiteral("-axo"), QStringLiteral("comm=")};
    return parseProcessList(platform::runTool(platform::Tool::Ps, arguments, psTimeoutMs));
}

RunningApps parseProcessList(const QString &output)
{
    RunningApps apps;
    for (const QStringView rawLine : QStringView(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = rawLine.trimmed().toString();
        const QString key = normalizedKey(line);
        if (key.isEmpty())
            continue;
        QString process = key.section(QLatin1Char('/'), -1, -1);
        if (process.endsWith(QLatin1String(".exe")))
            process.chop(4);
        apps.processNames.insert(process);
        // Gets the line as ps spelled it, not the lower-case key: the bundle's plist is opened by
        // this path and the app name shown to the user is taken from it.
        addBundles(line, &apps);
    }
    return apps;
}

QString runningOwner(const QString &path, const RunningApps &apps)
{
    // Walks from the outermost folder inwards. A table row whose app is not running doesn't end
    // the search, so a deeper component can still name another app that is.
    const QStringList components = normalizedKey(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString &component = components.at(i);
        for (const OwnerRow &row : ownerTable) {
            if (component != QLatin1String(row.folder))
                continue;
            const QLatin1String following(row.following);
            // "google/chrome" passes for the Chrome row, while "google/drive" and a path that ends
            // in "google" do not.
            if (!following.isEmpty() && (i + 1 >= components.size() || components.at(i + 1) != following))
                continue;
            if (apps.bundleIds.contains(QLatin1String(row.bundleId)) ||
                apps.processNames.contains(QLatin1String(row.process)))
                return QString::fromLatin1(row.displayName);
        }
        // Covers apps outside the table whose cache folder is named after their bundle identifier,
        // such as "com.figma.desktop". Two dots are required, so a folder like "cache.db" is not
        // looked up.
        if (component.count(QLatin1Char('.')) >= 2 && apps.bundleIds.contains(component))
            return apps.appNames.value(component, component);
    }
    return {};
}

OpenFiles openFiles()
{
    // -n and -P keep lsof from looking up host and port names, which can be slow; -w silences
    // warnings; -F selects the field output parseOpenFiles() reads; -u limits the list to this
    // user.
    const QStringList arguments = {QStringLiteral("-n"), QStringLiteral("-P"), QStringLiteral("-w"),
                                   QStringLiteral("-F"), QStringLiteral("ftDin"), QStringLiteral("-u"),
                                   QString::number(::getuid())};
    int exitCode = -1;
    const QString output = platform::runTool(platform::Tool::Lsof, arguments, openFilesTimeoutMs, &exitCode,
                                             platform::ToolOutput::Standard, lsofEnvironment());
    if (exitCode != 0) {
        OpenFiles unknown;
        unknown.failure = lsofFailure(exitCode);
        return unknown;
    }
    return parseOpenFiles(output);
}

OpenFiles parseOpenFiles(const QString &output)
{
    OpenFiles open;
    // The fields of one open file; a line "p" (process) or "f" (descriptor) starts the next.
    QStringView type;
    // These keep the numbers of the previous record; the two flags alone tell whether they belong
    // to the current one.
    quint64 device = 0;
    quint64 inode = 0;
    bool hasDevice = false;
    bool hasInode = false;
    for (const QStringView line : QStringView(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringView value = line.mid(1);
        switch (line.front().unicode()) {
        case 'p':
        case 'f':
            type = {};
            hasDevice = hasInode = false;
            break;
        case 't':
            type = value;
            break;
        case 'D':
            hasDevice = readNumber(value, 16, &device);
            break;
        case 'i':
            hasInode = readNumber(value, 10, &inode);
            break;
        case 'n':
            // The name closes a record, so type, device and inode have to come before it. After
            // "D0x1000004" and "i4711" the pair is (16777220, 4711). It is stored before the test
            // for a slash, so a file whose name is not absolute can still be found by its
            // identity.
            if (hasDevice && hasInode)
                open.ids.insert({device, inode});
            if (value.startsWith(QLatin1Char('/')))
                addOpenFile(QDir::cleanPath(nameFromLsof(value, type == QLatin1String("unix"))), &open);
            break;
        default:
            break;
        }
    }
    return open;
}

bool isFileInUse(const QString &path, QString *failure)
{
    int exitCode = -1;
    // "--" ends the options, so a path that starts with "-" is not taken for one. There is no -u
    // here, unlike in openFiles(): processes of other users count as well, as far as lsof may see
    // them.
    const QStringList arguments = {QStringLiteral("-t"), QStringLiteral("--"), path};
    platform::runTool(platform::Tool::Lsof, arguments, inUseTimeoutMs, &exitCode, platform::ToolOutput::Standard,
                      lsofEnvironment());
    // Only 0 and 1 are answers. Any other code, the initial -1 included, falls through to "in
    // use", so a failed check can't lead to a removal.
    if (exitCode == 0 || exitCode == 1)
        return exitCode == 0;
    if (failure)
        *failure = lsofFailure(exitCode);
    return true;
}

} // namespace appguard
