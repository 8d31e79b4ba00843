/*
 * Decides by text alone whether a path may be touched; neither test looks at the disk entry
 * itself. Both bring the path to one cleaned, forward-slash form first, so the comparisons behind
 * them can rely on exact strings. The protection test runs fixed checks from cheapest to broadest
 * and keeps no state. The exclusion test turns each pattern into a regular expression and keeps it
 * in a process-wide cache, which is the only mutable state here.
 */
#include "core/safety.h"

#include "core/fs.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace safety {
namespace {

const QStringList &systemPrefixes()
{
    static const QStringList prefixes = {
        QStringLiteral("/System"), QStringLiteral("/usr"),          QStringLiteral("/bin"),
        QStringLiteral("/sbin"),   QStringLiteral("/Library/Apple"), QStringLiteral("/private/var/db"),
        QStringLiteral("/etc"),    QStringLiteral("/Applications/Utilities"),
    };
    return prefixes;
}

// These are compared for equality, not as prefixes, so a nested folder such as AppData/Local needs
// its own entry beside AppData.
const QStringList &homeSubfolders()
{
    static const QStringList names = {
        QStringLiteral("Documents"), QStringLiteral("Desktop"),       QStringLiteral("Downloads"),
        QStringLiteral("Pictures"),  QStringLiteral("Music"),         QStringLiteral("Videos"),
        QStringLiteral("Movies"),    QStringLiteral("Library"),       QStringLiteral("AppData"),
        QStringLiteral("AppData/Local"), QStringLiteral("AppData/Roaming"), QStringLiteral("OneDrive"),
    };
    return names;
}

// Slashes in a cleaned path, leaving out one at its very end.
qsizetype slashCount(const QString &n)
{
    qsizetype count = n.count(QLatin1Char('/'));
    if (n.endsWith(QLatin1Char('/')))
        --count;
    return count;
}

bool underSystemPrefix(const QString &n)
{
    for (const QString &prefix : systemPrefixes()) {
        // The slash check keeps "/usr" from covering "/usrdata" while still covering "/usr/lib".
        // Reading at prefix.size() stays in range because a string that starts with the prefix and
        // differs from it is longer.
        if (n == prefix || (n.startsWith(prefix) && n.at(prefix.size()) == QLatin1Char('/')))
            return true;
    }
    return false;
}

QRegularExpression compilePattern(const QString &p)
{
    QString rx = QRegularExpression::escape(p);
    rx.replace(QLatin1String("\\*\\*"), QLatin1String(".*"));
    rx.replace(QLatin1String("\\*"), QLatin1String("[^/]*"));
    rx.replace(QLatin1String("\\?"), QLatin1String("[^/]"));
    const bool anchored = p.contains(QLatin1Char('/'));
    QRegularExpression expression(QLatin1Char('^') + rx +
                                  (anchored ? QLatin1String("(/.*)?$") : QLatin1String("$")));
    // The cache is used from several worker threads for the life of the process; compile now, under its lock.
    expression.optimize();
    return expression;
}

bool matchesComponent(const QRegularExpression &expression, const QString &n, const QString &name)
{
    if (expression.match(name).hasMatch())
        return true;
    for (const QStringView component : QStringView(n).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (expression.match(component).hasMatch())
            return true;
    }
    return false;
}

} // namespace

QString normalizedPath(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

bool isProtected(const QString &path)
{
    const QString n = normalizedPath(path);
    // "/" counts 0 and "/tmp" counts 1, so both are refused; "/opt/x" counts 2 and goes on to the
    // later checks.
    if (n.isEmpty() || QDir::isRelativePath(n) || slashCount(n) < 2)
        return true;
    const QString h = normalizedPath(QDir::homePath());
    if (n == h || n == normalizedPath(QDir::homePath() + QLatin1String("/..")))
        return true;
    for (const QString &sub : homeSubfolders()) {
        if (n == normalizedPath(h + QLatin1Char('/') + sub))
            return true;
    }
    return underSystemPrefix(n);
}

bool isExcluded(const QString &path, const QList<QString> &patterns)
{
    if (patterns.isEmpty())
        return false;
    static QMutex mutex;
    static QHash<QString, QRegularExpression> patternCache;
    QMutexLocker lock(&mutex);

    // The bytes of a name that is not valid UTF-8 are matched as replacement marks: a pattern can't name them, and
    // the regular expressions take no lone surrogates (such a path would match nothing and slip through).
    const QString n = fs::displayPath(normalizedPath(path));
    const QString name = n.section(QLatin1Char('/'), -1, -1);
    for (const QString &pattern : patterns) {
        QString text = pattern.trimmed();
        if (text.isEmpty())
            continue;
        if (text.startsWith(QLatin1Char('~')))
            text = QDir::homePath() + text.mid(1);
        // Cleaning drops a trailing slash, so "build/" becomes "build" and is matched against
        // single components instead of being anchored.
        const QString p = normalizedPath(text);
        auto it = patternCache.constFind(p);
        // The cleaned text is the key, so different spellings of one pattern share an entry.
        // Entries are never evicted.
        if (it == patternCache.constEnd())
            it = patternCache.insert(p, compilePattern(p));
        if (p.contains(QLatin1Char('/'))) {
            if (it->match(n).hasMatch())
                return true;
        } else if (matchesComponent(*it, n, name)) {
            return true;
        }
    }
    return false;
}

QString protectedSummary()
{
    return QStringLiteral("/System, /usr, /bin, /Library/Apple");
}

} // namespace safety
