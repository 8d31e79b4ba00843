/*
 * Settles which interface language the process runs in and loads its translation. One static table
 * of codes and native names is the reference for the lookups. The override and the stored setting
 * must equal a table code, while system tags are first reduced to one, and the first source that
 * yields a code wins. The outcome and the override are kept in function statics, so the first call
 * fixes both and install() merely applies the result.
 */
#include "ui/i18n.h"

#include "core/settings.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

namespace i18n {
namespace {

bool isTableCode(const QString &code)
{
    for (const auto &language : languages()) {
        if (language.first == code)
            return true;
    }
    return false;
}

// The table code one tag selects, or an empty string.
QString matchTag(const QString &tag)
{
    const QString underscored = QString(tag).replace(QLatin1Char('-'), QLatin1Char('_'));
    // The part before the first separator decides, whatever its case: "de-AT" becomes "de_AT",
    // then "de".
    const QString base = underscored.section(QLatin1Char('_'), 0, 0).toLower();
    // Chinese and Portuguese need their own branches because their table codes carry a region,
    // which a bare base such as "zh" or "pt" can't equal.
    if (base == QLatin1String("zh")) {
        const bool traditional = underscored.contains(QLatin1String("Hant")) ||
                                 underscored.endsWith(QLatin1String("_TW")) ||
                                 underscored.endsWith(QLatin1String("_HK")) ||
                                 underscored.endsWith(QLatin1String("_MO"));
        return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    if (base == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    return isTableCode(base) ? base : QString();
}

} // namespace

const QList<QPair<QString, QString>> &languages()
{
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
    };
    return table;
}

QString nativeName(const QString &code)
{
    for (const auto &language : languages()) {
        if (language.first == code)
            return language.second;
    }
    return QStringLiteral("English");
}

QString matchLanguage(const QStringList &tags)
{
    // An unsupported tag yields an empty string and the next is tried: "it-IT", "fr-CA", "de"
    // gives "fr".
    for (const QString &tag : tags) {
        const QString code = matchTag(tag);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

QString systemLanguage()
{
    return matchLanguage(QLocale::system().uiLanguages());
}

QString chooseLanguage(const QString &environment, const QString &setting, const QStringList &systemTags)
{
    // An unrecognised override falls through to the next source, so a mistyped "DUSTVANE_LANG" can't drop the
    // language the user chose in the settings.
    if (isTableCode(environment))
        return environment;
    if (isTableCode(setting))
        return setting;
    return matchLanguage(systemTags);
}

namespace {

// The override this process started with: the restart for a new language leaves it out of the new process.
const QString &startOverride()
{
    // Read on the first call and kept, so a later change to this process's environment doesn't
    // alter the answer.
    static const QString value = qEnvironmentVariable("DUSTVANE_LANG");
    return value;
}

} // namespace

QString effectiveLanguage()
{
    static const QString decided =
        chooseLanguage(startOverride(), AppSettings::instance()->language(), QLocale::system().uiLanguages());
    return decided;
}

bool languageOverridden()
{
    // Checking the override is enough, since chooseLanguage() tries it first: "de" gives true even
    // when the setting is also "de".
    return isTableCode(startOverride());
}

void install(QApplication *app)
{
    const QString lang = effectiveLanguage();
    auto *translator = new QTranslator(app);
    if (translator->load(QStringLiteral(":/i18n/dustvane_%1.qm").arg(lang)))
        QCoreApplication::installTranslator(translator);
    // Reaches QLocale objects default-constructed from here on; QLocale::system() is unaffected,
    // so systemLanguage() still reports the system's preference.
    QLocale::setDefault(lang == QLatin1String("en") ? QLocale(QStringLiteral("en_US")) : QLocale(lang));
}

} // namespace i18n
