/*
 * Checks how the interface language is found: the table of codes, the names shown for them, the
 * matching of system tags, the rank of the sources and the one-time install. The first four tests
 * pass their inputs as arguments and compare the result. installDecidesOnce instead works on state
 * the whole process shares (environment, settings, application), and as the last slot it leaves no
 * changed state to a later test.
 */
#include "support/testenv.h"

#include "core/settings.h"
#include "ui/i18n.h"
#include "ui/theme.h"

#include <QApplication>
#include <QLocale>

class TestI18n : public QObject
{
    Q_OBJECT

private slots:
    void table()
    {
        // Held as a reference, not a copy, so that the last check can compare addresses: two calls
        // have to return the same object.
        const auto &table = i18n::languages();
        QStringList codes;
        for (const auto &language : table)
            codes.append(language.first);
        // List comparison includes the order, so moving a language in the table fails here just as
        // adding or dropping one does.
        QCOMPARE(codes, QStringList({"en", "zh_CN", "zh_TW", "ja", "ko", "es", "fr", "de", "pt_BR", "ru"}));
        QCOMPARE(&i18n::languages(), &table);
    }

    void nativeNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("ko") << "ko" << QStringLiteral("한국어");
        QTest::newRow("zh_TW") << "zh_TW" << QStringLiteral("繁體中文");
        QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("Português (Brasil)");
        QTest::newRow("ru") << "ru" << QStringLiteral("Русский");
        QTest::newRow("unknown") << "xx" << "English";
        // Codes are compared with their case: "KO" is not "ko" and falls back to "English", as an
        // unknown or empty code does.
        QTest::newRow("other case") << "KO" << "English";
        QTest::newRow("empty") << "" << "English";
    }

    void nativeNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(i18n::nativeName(code), name);
    }

    void systemMatching_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("code");
        // The first tag settles it: the script Hant gives zh_TW, and en-US is not used although
        // English is in the table.
        QTest::newRow("zh-Hant-HK, en-US") << QStringList{"zh-Hant-HK", "en-US"} << "zh_TW";
        QTest::newRow("zh-Hans-CN") << QStringList{"zh-Hans-CN"} << "zh_CN";
        // Without a script the region decides: HK, TW and MO lead to zh_TW, while SG and a bare
        // "zh" lead to zh_CN.
        QTest::newRow("zh-HK") << QStringList{"zh-HK"} << "zh_TW";
        QTest::newRow("zh-TW") << QStringList{"zh-TW"} << "zh_TW";
        QTest::newRow("zh-MO") << QStringList{"zh-MO"} << "zh_TW";
        QTest::newRow("zh_Hant underscored") << QStringList{"zh_Hant"} << "zh_TW";
        QTest::newRow("zh alone") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("zh-SG") << QStringList{"zh-SG"} << "zh_CN";
        // pt_BR is the one Portuguese entry in the table, so another region or none still lands on
        // it.
        QTest::newRow("pt-PT") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("pt") << QStringList{"pt"} << "pt_BR";
        // A tag whose language is not in the table is skipped, not answered with English: nl-NL
        // fails, then de-DE gives "de". English comes only when the list runs out, as in the next
        // row.
        QTest::newRow("nl-NL, de-DE") << QStringList{"nl-NL", "de-DE"} << "de";
        QTest::newRow("nl-NL alone") << QStringList{"nl-NL"} << "en";
        // System tags match in either case, unlike the exact codes nativeName() takes.
        QTest::newRow("EN-gb") << QStringList{"EN-gb"} << "en";
        QTest::newRow("ja-JP") << QStringList{"ja-JP"} << "ja";
        QTest::newRow("ko_KR") << QStringList{"ko_KR"} << "ko";
        QTest::newRow("es-419") << QStringList{"es-419"} << "es";
        QTest::newRow("fr-CA") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("ru-RU") << QStringList{"ru-RU"} << "ru";
        QTest::newRow("first match wins") << QStringList{"sv-SE", "ru-RU", "de-DE"} << "ru";
        QTest::newRow("none") << QStringList{} << "en";
    }

    void systemMatching()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, code);
        QCOMPARE(i18n::matchLanguage(tags), code);
    }

    // The order is the override, then the stored setting, then the system: a source that names no table code exactly
    // (empty, unknown, other case, with a region) gives way to the next one.
    void precedence_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("code");
        QTest::newRow("environment over setting") << "fr" << "de" << QStringList{"ja-JP"} << "fr";
        QTest::newRow("environment over system") << "pt_BR" << "" << QStringList{"ru-RU"} << "pt_BR";
        // English named outright is a choice like the others and beats the stored "de"; it must
        // not be mistaken for the final fallback.
        QTest::newRow("environment en") << "en" << "de" << QStringList{"ja"} << "en";
        QTest::newRow("environment in capitals: setting") << "FR" << "de" << QStringList{"ja"} << "de";
        QTest::newRow("environment in capitals, no setting: system") << "FR" << "" << QStringList{"ja"} << "ja";
        // "fr_FR" is not shortened to "fr" here, whereas a system tag such as "ja-JP" is shortened
        // to "ja".
        QTest::newRow("environment with region: setting") << "fr_FR" << "ko" << QStringList{"ja"} << "ko";
        QTest::newRow("environment with region, no setting: system") << "fr_FR" << "" << QStringList{"ja-JP"} << "ja";
        QTest::newRow("environment and setting unknown: system") << "xx" << "yy" << QStringList{"ko"} << "ko";
        QTest::newRow("setting over system") << "" << "ja" << QStringList{"de-DE"} << "ja";
        QTest::newRow("setting zh_TW") << "" << "zh_TW" << QStringList{"en-US"} << "zh_TW";
        QTest::newRow("unknown setting: system") << "" << "xx" << QStringList{"es-ES"} << "es";
        QTest::newRow("setting in other case: system") << "" << "DE" << QStringList{"ru"} << "ru";
        QTest::newRow("nothing: system") << "" << "" << QStringList{"ko-KR"} << "ko";
        QTest::newRow("nothing at all: English") << "" << "" << QStringList{"nl-NL"} << "en";
    }

    void precedence()
    {
        QFETCH(QString, environment);
        QFETCH(QString, setting);
        QFETCH(QStringList, system);
        QFETCH(QString, code);
        QCOMPARE(i18n::chooseLanguage(environment, setting, system), code);
    }

    // The language is decided once, at install; later changes to the environment or the setting apply at the next
    // start only. The test runs twice: with "DUSTVANE_LANG" unset (it sets "FR", which is no table code, so the
    // stored "de" applies) and with it set to "ja" (which wins over the stored "de").
    void installDecidesOnce()
    {
        // True for an unset and for an empty variable. The value has to be in place before
        // install(), which decides the language.
        if (qEnvironmentVariableIsEmpty("DUSTVANE_LANG"))
            qputenv("DUSTVANE_LANG", "FR");
        // Expects "de" for a value other than "ja", which holds only while that value is no table
        // code; a run started with "ko" would fail.
        const QString lang = qEnvironmentVariable("DUSTVANE_LANG") == QLatin1String("ja") ? QStringLiteral("ja")
                                                                                           : QStringLiteral("de");
        AppSettings::instance()->setLanguage(QStringLiteral("de"));
        i18n::install(qApp);
        QCOMPARE(i18n::effectiveLanguage(), lang);
        QCOMPARE(QLocale().language(), QLocale(lang).language());
        // With no matching translation loaded, translate() returns the source text "Yesterday", so
        // this shows that the texts were installed and not just the code chosen.
        const QString yesterday = QCoreApplication::translate("fmt", "Yesterday");
        QCOMPARE(yesterday, lang == QLatin1String("ja") ? QStringLiteral("昨日") : QStringLiteral("Gestern"));

        // Both new values are table codes and differ from either expected language, so a second
        // decision would show up as "fr" or "es".
        qputenv("DUSTVANE_LANG", "fr");
        AppSettings::instance()->setLanguage(QStringLiteral("es"));
        QCOMPARE(i18n::effectiveLanguage(), lang);

        // Chinese, Japanese and Korean captions get no added letter spacing; the others 0.13 px per px.
        const QFont eyebrow = Theme::get()->eyebrow(11);
        QCOMPARE(eyebrow.capitalization(), QFont::AllUppercase);
        // For the 11 px caption 11 × 0.13 = 1.43; the comparison below allows 0.01 for rounding.
        const qreal spacing = lang == QLatin1String("ja") ? 0.0 : 1.43;
        QVERIFY2(qAbs(eyebrow.letterSpacing() - spacing) < 0.01, qPrintable(QString::number(eyebrow.letterSpacing())));
    }
};

DV_TEST_MAIN(TestI18n)
#include "tst_i18n.moc"
