#pragma once

// The ten interface languages, the choice of the one in force, and installing its translation. The language is
// decided once per process ("DUSTVANE_LANG", then the stored setting, then the system's preferred languages, then
// English; a source that is not exactly a table code is passed over, so an override of "FR" leaves the stored
// language in force); a language chosen in the settings applies at the next start. GUI thread, at start-up.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QApplication;

namespace i18n {

// (code, native name) of the ten languages, English first. Built once and never changed.
const QList<QPair<QString, QString>> &languages();

// The native name of the language whose code equals `code` exactly; "English" for any other code.
QString nativeName(const QString &code);

// The language code that best matches the interface-language tags `tags` (BCP 47, "-" or "_" separated, most
// preferred first): Chinese goes to "zh_TW" for Hant, TW, HK and MO and to "zh_CN" otherwise, any Portuguese to
// "pt_BR", another language to its table code when there is one; "en" when no tag matches.
QString matchLanguage(const QStringList &tags);

// matchLanguage() of the system's preferred interface languages.
QString systemLanguage();

// The language a process with this environment value, stored setting and system tags uses: `environment` when it is
// exactly a table code, else `setting` when it is one, else matchLanguage(`systemTags`). Codes are case-sensitive.
QString chooseLanguage(const QString &environment, const QString &setting, const QStringList &systemTags);

// The language in force for this process: decided on the first call (install() makes it) from "DUSTVANE_LANG", the
// setting and the system, and the same for the rest of the run.
QString effectiveLanguage();
// The language in force came from "DUSTVANE_LANG", over the setting and the system.
bool languageOverridden();

// Installs the translation ":/i18n/dustvane_<lang>.qm" of effectiveLanguage() on `app` (a translator owned by `app`;
// a file that does not load leaves the English source texts) and makes the language's locale the default. Call once.
void install(QApplication *app);

} // namespace i18n
