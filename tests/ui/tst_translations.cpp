/*
 * Checks the translation files from three sides: against the texts lupdate extracts from the
 * program, against the rules for wording and typography, and as compiled files loaded from the
 * resources. initTestCase() runs lupdate once and keeps the result, which later tests compare with
 * a plain scan of the sources and with each language's .ts file. Most checks collect every fault
 * in a list and fail once at the end, so a single run shows all that is left to translate or
 * correct. The helpers report unreadable files through an error string, which the tests check
 * before they use the result.
 */
#include "support/testenv.h"

#include "ui/i18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

// The translation files against the sources: every text the program can show is translated into the nine other
// languages with the same placeholders, and the English file holds the plural forms.
namespace {

struct Message
{
    QString context;
    QString source;
    // Set from numerus="yes"; such a message has one translation for each plural form of the
    // language.
    bool plural = false;
    // True only when the translation element carries no type attribute, so "unfinished" and a
    // missing element both leave it false.
    bool finished = false;
    QStringList translations; // one text, or the plural forms
};

// Joins a pair into one set entry. The unit separator keeps different pairs apart: without it
// ("ab", "c") and ("a", "bc") would give the same key.
QString key(const QString &context, const QString &source)
{
    return context + QLatin1Char('\x1f') + source;
}

QString tsPath(const QString &code)
{
    return QStringLiteral(DV_I18N_DIR "/dustvane_%1.ts").arg(code);
}

// The live messages of a .ts file (obsolete and vanished ones left out); empty with `error` set on a parse failure.
QList<Message> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        // `error` is written only on failure and never cleared, so callers pass in an empty
        // string.
        return {};
    }
    QList<Message> result;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    // Reset at the start of each message and cleared by its translation element when the type says
    // the text is no longer in use.
    bool live = true;
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is stored at its end tag, since its source, type and forms arrive as later
        // elements. readElementText() consumes the end tags of the inner elements, so they never
        // reach this test.
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (live)
                result.append(current);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // The context name stands ahead of its messages in a .ts file and is copied into each
            // of them until the next name appears.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message();
            current.context = context;
            current.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            live = true;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            live = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
            current.finished = type.isEmpty();
            // The text is read here only for a message without plurals. A plural translation holds
            // numerusform children, on which readElementText() would raise an error; they are
            // collected one by one below.
            if (!current.plural)
                current.translations = {xml.readElementText()};
        } else if (name == QLatin1String("numerusform")) {
            current.translations.append(xml.readElementText());
        }
    }
    // A parse error ends the loop just like the end of the file does. The messages read so far are
    // dropped, so a damaged file can't pass as a short one.
    if (xml.hasError()) {
        *error = path + QStringLiteral(": ") + xml.errorString();
        return {};
    }
    return result;
}

// Lists the markers in a text, sorted, so that a translation may reorder them: "%2 of %1" and "%1
// / %2" both give %1, %2. Repeats are kept, so a marker used twice must appear twice, and "%L1"
// does not equal "%1".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(%L?(?:n|\d+))"));
    QStringList found;
    for (const auto &match : pattern.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// One path per line, with blank lines dropped. The list comes back empty when the file can't be
// opened, which initTestCase() turns into a failure.
QStringList sourceFiles()
{
    QFile list(QStringLiteral(DV_I18N_SOURCE_LIST));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Reads one or more adjacent C++ string literals at `pos` ("a" "b" is "ab"); false when there is none.
bool readLiterals(const QString &code, qsizetype &pos, QString *text)
{
    // Runs before the first literal and after each one, so `pos` ends on the next character that
    // matters and the caller can test for a comma there.
    auto skipSpace = [&] {
        while (pos < code.size() && code.at(pos).isSpace())
            ++pos;
    };
    skipSpace();
    // An empty literal "" still counts as found, although it adds no text.
    bool any = false;
    while (pos < code.size() && code.at(pos) == QLatin1Char('"')) {
        any = true;
        // Starts behind the opening quote and stops on the closing one. An escaped character is
        // taken in the same step as its backslash, so \" does not end the literal.
        for (++pos; pos < code.size() && code.at(pos) != QLatin1Char('"'); ++pos) {
            QChar c = code.at(pos);
            if (c == QLatin1Char('\\') && pos + 1 < code.size()) {
                const QChar next = code.at(++pos);
                c = next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                    : next == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                               : next;
            }
            text->append(c);
        }
        ++pos;
        skipSpace();
    }
    return any;
}

// Every (context, text) pair that the sources pass as two literals to translate() or QT_TRANSLATE_NOOP(). lupdate is
// known to drop calls it can't parse, so this plain scan checks lupdate's own list.
QSet<QString> literalTexts(const QStringList &files)
{
    // The match ends right behind the opening bracket, which is where readLiterals() looks for the
    // first argument.
    static const QRegularExpression call(QStringLiteral(R"(\b(?:translate|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\s*\()"));
    QSet<QString> found;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (const auto &match : call.globalMatch(code)) {
            qsizetype pos = match.capturedEnd();
            QString context;
            QString source;
            // Calls whose first argument is not a plain literal followed by a comma are passed
            // over, such as one that gets its context from a variable.
            if (!readLiterals(code, pos, &context) || pos >= code.size() || code.at(pos) != QLatin1Char(','))
                continue;
            ++pos;
            if (readLiterals(code, pos, &source))
                found.insert(key(context, source));
        }
    }
    return found;
}

// The language codes the program itself offers, read once on first use. The test rows are built
// from them, so a language added to i18n::languages() is checked without a change here.
const QStringList &codes()
{
    static const QStringList all = [] {
        QStringList list;
        for (const auto &language : i18n::languages())
            list.append(language.first);
        return list;
    }();
    return all;
}


// One row of the glossary in resources/i18n/README.md: the English words that call for the term, and each
// language's forms of it.
struct GlossaryTerm
{
    QStringList english;
    // The keys are the header cells of the table, so a column must be headed with exactly the code
    // that codes() gives.
    QHash<QString, QStringList> forms; // language code -> the term and its declined forms
};

QStringList tableCells(const QString &line)
{
    QStringList cells = line.split(QLatin1Char('|'));
    // "| a | b |" splits into an empty cell, " a ", " b " and another empty cell; the outer two
    // are cut off. A row without its closing bar loses its last cell, which readGlossary() then
    // reports as a wrong count.
    cells = cells.mid(1, cells.size() - 2);
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

// The glossary table under the README's "## Glossary" heading; empty with `error` set when it can't be read.
QList<GlossaryTerm> readGlossary(QString *error)
{
    QFile file(QStringLiteral(DV_I18N_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + file.fileName();
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The heading must match the whole line. indexOf() gives -1 when it is absent; the loop then
    // does nothing and the check below reports it.
    qsizetype i = lines.indexOf(QStringLiteral("## Glossary"));
    while (i >= 0 && i < lines.size() && !lines.at(i).startsWith(QLatin1Char('|')))
        ++i;
    // A table needs at least a second line, the separator under the header. This also catches the
    // loop running off the end without finding a row.
    if (i < 0 || i + 1 >= lines.size()) {
        *error = QStringLiteral("the README has no glossary table under \"## Glossary\"");
        return {};
    }
    const QStringList header = tableCells(lines.at(i));
    QList<GlossaryTerm> terms;
    // Steps over the header and its separator line; the table ends at the first line that doesn't
    // start with a bar.
    for (i += 2; i < lines.size() && lines.at(i).startsWith(QLatin1Char('|')); ++i) {
        const QStringList cells = tableCells(lines.at(i));
        // With a cell too few or too many, the forms could land under the wrong language, so the
        // whole glossary is refused.
        if (cells.size() != header.size()) {
            *error = QStringLiteral("glossary row with %1 cells, the header has %2: ")
                         .arg(cells.size())
                         .arg(header.size()) +
                     lines.at(i);
            return {};
        }
        GlossaryTerm term;
        term.english = cells.first().split(QStringLiteral(" / "), Qt::SkipEmptyParts);
        // Column 0 holds the English words. An empty cell gives an empty list of forms, which
        // glossaryTermsAreUsed() reports by language.
        for (qsizetype c = 1; c < cells.size(); ++c)
            term.forms.insert(header.at(c), cells.at(c).split(QStringLiteral(" / "), Qt::SkipEmptyParts));
        terms.append(term);
    }
    return terms;
}

// A pattern for one glossary form. A form written in lower case may also open a sentence with a capital; one written
// with a capital keeps it, except, when `inCompound`, after a letter of the same word ("Benutzerordner").
QString formPattern(const QString &form, bool inCompound)
{
    const QString first = form.left(1);
    const QString rest = QRegularExpression::escape(form.mid(1));
    if (first != first.toUpper())
        return QStringLiteral("[%1%2]").arg(QRegularExpression::escape(first),
                                            QRegularExpression::escape(first.toUpper())) +
               rest;
    if (inCompound && first != first.toLower())
        return QStringLiteral("(?:%1|(?<=\\w)%2)").arg(QRegularExpression::escape(first),
                                                        QRegularExpression::escape(first.toLower())) +
               rest;
    return QRegularExpression::escape(form);
}

// Matches a text that holds one of `forms`: anywhere in a translation, as a whole word (or its plural in "s") in an
// English source.
QRegularExpression glossaryMatcher(const QStringList &forms, bool english)
{
    QStringList alternatives;
    for (const QString &form : forms) {
        alternatives.append(english ? QStringLiteral("\\b%1s?\\b").arg(formPattern(form, false))
                                    : formPattern(form, true));
    }
    // With Unicode properties, \b and \w also treat accented and Cyrillic letters as parts of a
    // word.
    return QRegularExpression(alternatives.join(QLatin1Char('|')), QRegularExpression::UseUnicodePropertiesOption);
}

// What a translation's typography must not hold, by language (all nine when `codes` is empty), and why.
struct TypographyRule
{
    QStringList codes;
    bool allBut = false; // the rule holds for every language except `codes`
    QString pattern;
    const char *why;
};

// Each pattern describes a fault, so a match is an error. The first three rules together leave one
// ellipsis per language: "⋯" for Traditional Chinese, "…" for the others, and three dots for none.
const QList<TypographyRule> &typographyRules()
{
    // "Öffnen…" breaks the German rule and "Öffnen …" passes. The CJK rule looks only at the
    // character before the mark, so a colon after a Chinese character is a fault but the one in
    // "%1:" is not. The quote rule skips a quote with a ">" ahead of it and no "<" between, as
    // inside <a href="x">.
    static const QList<TypographyRule> rules = {
        {{}, false, QStringLiteral(R"(\.\.\.)"), "three dots where the ellipsis character belongs"},
        {{QStringLiteral("zh_TW")}, true, QStringLiteral("⋯"), "the Traditional Chinese ellipsis"},
        {{QStringLiteral("zh_TW")}, false, QStringLiteral("…"), "\"…\" where Traditional Chinese writes ⋯"},
        {{QStringLiteral("de")}, false, QStringLiteral(R"(\S…)"), "German puts a space before the ellipsis"},
        {{QStringLiteral("fr")}, false, QStringLiteral(" [:;?!»]|« "),
         "an ordinary space where French needs a no-break one"},
        {{QStringLiteral("fr"), QStringLiteral("ja"), QStringLiteral("zh_TW")}, false, QStringLiteral("[“”]"),
         "“” where the language quotes with « » or 「」"},
        {{QStringLiteral("ja"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW")}, false,
         QStringLiteral(R"((?<=[^\x{00}-\x{7f}])[:;?!,()])"), "ASCII punctuation beside CJK text"},
        {{}, false, QStringLiteral("[\'\"](?![^<]*>)"), "an ASCII quote outside markup"},
    };
    return rules;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private:
    // Filled once by initTestCase() and only read afterwards. When that slot fails, Qt Test skips
    // the other tests, so they never see it empty.
    QList<Message> m_extracted;

private slots:
    // lupdate over every source of the program, into the sandbox: what the .ts files must hold.
    void initTestCase()
    {
        const QStringList files = sourceFiles();
        QVERIFY2(!files.isEmpty(), "the list of translated sources is missing; re-run cmake");
        // lupdate takes the target language from the file name's suffix; the texts it extracts are
        // the same for any language.
        const QString ts = testenv::temp() + QStringLiteral("/extracted_de.ts");
        QProcess lupdate;
        // Puts lupdate's error output into the same stream, so that readAll() below can show it as
        // the reason for a failure.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(DV_LUPDATE),
                      {QStringLiteral("@") + QStringLiteral(DV_I18N_SOURCE_LIST), QStringLiteral("-no-obsolete"),
                       QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-source-language"),
                       QStringLiteral("en"), QStringLiteral("-ts"), ts});
        QVERIFY(lupdate.waitForStarted(30000));
        if (!lupdate.waitForFinished(120000)) {
            lupdate.kill();
            // Waits for the killed process to end, because QFAIL leaves the function and destroys
            // the QProcess.
            lupdate.waitForFinished();
            QFAIL("lupdate did not finish. lupdate 6.4 hangs on some translate() calls with arithmetic among their "
                  "arguments (such as int(days / 7)): compute the count before the call.");
        }
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QString error;
        m_extracted = readTs(ts, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!m_extracted.isEmpty());
    }

    void everyLiteralTextIsExtracted()
    {
        QSet<QString> extracted;
        for (const Message &m : m_extracted)
            extracted.insert(key(m.context, m.source));
        QStringList lost;
        // Compared in one direction only: lupdate may know more texts than the scan, for instance
        // from tr() calls, but none fewer.
        for (const QString &text : literalTexts(sourceFiles())) {
            if (!extracted.contains(text))
                lost.append(QString(text).replace(QLatin1Char('\x1f'), QLatin1String(" / ")));
        }
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lupdate misses these texts (write the call more simply, "
                                                           "e.g. compute counts before it):\n") +
                                            lost.join(QLatin1Char('\n'))));
    }

    // tr() inside a namespace makes the context "ui::Sidebar", which no translation file holds.
    void noContextIsQualified()
    {
        QStringList qualified;
        // Many messages share a context, so each qualified one is listed once.
        for (const Message &m : m_extracted) {
            if (m.context.contains(QLatin1String("::")) && !qualified.contains(m.context))
                qualified.append(m.context);
        }
        QVERIFY2(qualified.isEmpty(), qPrintable(QStringLiteral("contexts with a namespace (use "
                                                                "QCoreApplication::translate with the class name):\n") +
                                                 qualified.join(QLatin1Char('\n'))));
    }

    // Filling two new texts rewrites just their translations, in lupdate's own layout, so parallel branches that add
    // texts merge without conflicts and the next lupdate run changes nothing.
    void fillChangesOnlyItsEntries_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("changedLines");
        // The number of changed lines follows from the plural forms: one line for the plain text,
        // one for the plural's opening translation tag and one per form. German has 1 + 1 + 2 = 4,
        // Russian 1 + 1 + 3 = 5.
        QTest::addColumn<QStringList>("pluralForms");
        QTest::newRow("de") << "de" << 4 << QStringList{"%n Ding", "%n Dinge"};
        QTest::newRow("ru") << "ru" << 5 << QStringList{"%n вещь", "%n вещи", "%n вещей"};
    }

    void fillChangesOnlyItsEntries()
    {
        QFETCH(QString, code);
        QFETCH(int, changedLines);
        QFETCH(QStringList, pluralForms);
        const QString dir = testenv::freshFolder(QStringLiteral("fill"));
        const QString ts = dir + QStringLiteral("/dustvane_%1.ts").arg(code);
        // All the work is done on a copy in a fresh folder; the project's own .ts file is never
        // written.
        QVERIFY(QFile::copy(tsPath(code), ts));
        // The first text has quotes, angle brackets and an ampersand to test the escaping, the
        // second has a count to test the plural forms.
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/extra.cpp"),
                                   "#include <QCoreApplication>\n"
                                   "void f(int n) {\n"
                                   "    QCoreApplication::translate(\"ZzFill\", \"It's a \\\"new\\\" <text> & more\");\n"
                                   "    QCoreApplication::translate(\"AppState\", \"%n thing(s)\", nullptr, n);\n"
                                   "}\n"));
        QFile list(QStringLiteral(DV_I18N_SOURCE_LIST));
        QVERIFY(list.open(QIODevice::ReadOnly));
        // The project's list plus one path. The original list must end with a newline, or the new
        // path would run into the last one. Without the project's sources, -no-obsolete would
        // remove their texts from the copy.
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/sources.lst"),
                                   list.readAll() + (dir + QStringLiteral("/extra.cpp\n")).toUtf8()));
        const QStringList lupdateArgs = {QStringLiteral("@") + dir + QStringLiteral("/sources.lst"),
                                         QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                         QStringLiteral("none"), QStringLiteral("-source-language"),
                                         QStringLiteral("en"), QStringLiteral("-ts"), ts};
        QVERIFY(testenv::run(QStringLiteral(DV_LUPDATE), lupdateArgs));
        // Taken after lupdate has added the two empty entries, so the comparison below sees only
        // what the fill step changes.
        const QByteArray before = testenv::readFile(ts);
        // The script's input is nested by context, source text and language code; a text with a
        // count takes an array with one entry per plural form.
        const QJsonObject texts{
            {QStringLiteral("ZzFill"),
             QJsonObject{{QStringLiteral("It's a \"new\" <text> & more"),
                          QJsonObject{{code, QStringLiteral("«neu» <x> & y")}}}}},
            {QStringLiteral("AppState"),
             QJsonObject{{QStringLiteral("%n thing(s)"),
                          QJsonObject{{code, QJsonArray::fromStringList(pluralForms)}}}}}};
        QVERIFY(testenv::writeFile(dir + QStringLiteral("/texts.json"), QJsonDocument(texts).toJson()));
        QVERIFY(testenv::run(QStringLiteral("python3"), {QStringLiteral(DV_I18N_SCRIPT), QStringLiteral("--dir"), dir,
                                                         QStringLiteral("fill"), dir + QStringLiteral("/texts.json")}));
        const QByteArray after = testenv::readFile(ts);
        const QList<QByteArray> oldLines = before.split('\n');
        const QList<QByteArray> newLines = after.split('\n');
        // Filling may replace lines but not add or remove any, which also keeps the index loop
        // below in range.
        QCOMPARE(newLines.size(), oldLines.size());
        int changed = 0;
        for (qsizetype i = 0; i < oldLines.size(); ++i) {
            if (oldLines.at(i) == newLines.at(i))
                continue;
            ++changed;
            // The tag is searched for without attributes, so a line that still says
            // type="unfinished" fails here.
            QVERIFY2(newLines.at(i).contains("<translation>") || newLines.at(i).contains("<numerusform>"),
                     newLines.at(i).constData());
        }
        QCOMPARE(changed, changedLines);
        QVERIFY(after.contains("<translation>«neu» &lt;x&gt; &amp; y</translation>"));

        // A second lupdate run must leave the file the same byte for byte, which shows that the
        // script writes lupdate's own layout.
        QVERIFY(testenv::run(QStringLiteral(DV_LUPDATE), lupdateArgs));
        QCOMPARE(testenv::readFile(ts), after);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : codes())
            QTest::newRow(qPrintable(code)) << code;
    }

    // A text added to the code without its translations turns this red: run the update_translations target and
    // fill the languages (resources/i18n/README.md).
    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        const bool english = code == QLatin1String("en");
        QString error;
        const QList<Message> messages = readTs(tsPath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> present;
        // The "#n" suffix makes the plural flag part of the comparison: a text that gained a count
        // in the code is reported until its entry in the file has plural forms as well.
        for (const Message &m : messages)
            present.insert(key(m.context, m.source) + (m.plural ? QLatin1String("#n") : QLatin1String("")));
        QStringList absent;
        for (const Message &m : m_extracted) {
            // English texts without a count are shown as they stand in the source, so the English
            // file needs only the plural ones.
            if (english && !m.plural)
                continue;
            const QString k = key(m.context, m.source) + (m.plural ? QLatin1String("#n") : QLatin1String(""));
            if (!present.contains(k))
                absent.append(m.context + QLatin1String(" / ") + m.source);
        }
        QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("not in dustvane_%1.ts (run the update_translations "
                                                             "target, then translate):\n").arg(code) +
                                              absent.join(QLatin1Char('\n'))));
    }

    void translationsAreFinished_data()
    {
        everyTextIsTranslated_data();
    }

    void translationsAreFinished()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Message> messages = readTs(tsPath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const Message &m : messages) {
            const QString where = m.context + QLatin1String(" / ") + m.source;
            if (code == QLatin1String("en") && !m.plural)
                faults.append(where + QLatin1String(": the English file holds only texts with a count"));
            if (!m.finished)
                faults.append(where + QLatin1String(": unfinished"));
            if (m.translations.isEmpty())
                faults.append(where + QLatin1String(": no translation"));
            // Each plural form is checked separately against the source. For "%n day(s) ago" every
            // form must keep "%n", even the singular.
            for (const QString &t : m.translations) {
                if (t.trimmed().isEmpty())
                    faults.append(where + QLatin1String(": empty translation"));
                else if (placeholders(t) != placeholders(m.source))
                    faults.append(where + QLatin1String(": placeholders differ in \"") + t + QLatin1Char('"'));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void glossaryFormsMatch_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("as listed") << "Corbeille" << "Placer dans la Corbeille" << true;
        // The pattern allows a small "c" only behind a letter of the same word. In "la corbeille"
        // it follows a space, so there is no match.
        QTest::newRow("a capital kept") << "Corbeille" << "Vider la corbeille" << false;
        // Translations are matched anywhere in the text, so "[pP]asta" also finds the plural
        // "Pastas".
        QTest::newRow("lower case opens a sentence") << "pasta" << "Pastas ocultas" << true;
        QTest::newRow("inside a compound") << "Ordner" << "Im Benutzerordner" << true;
        QTest::newRow("another word") << "Speicherbelegung" << "Speicherkarte" << false;
        QTest::newRow("a declined form") << "Корзину" << "Переместить в Корзину" << true;
        QTest::newRow("CJK") << "檔案夾" << "打開記錄檔資料夾" << false;
    }

    // The glossary check's matching, on texts that must and must not pass.
    void glossaryFormsMatch()
    {
        QFETCH(QString, form);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(glossaryMatcher({form}, false).match(text).hasMatch(), matches);
    }

    void englishGlossaryWordsAreWholeWords()
    {
        const QRegularExpression folder = glossaryMatcher({QStringLiteral("folder")}, true);
        QVERIFY(folder.match(QStringLiteral("Open Log Folder")).hasMatch());
        QVERIFY(folder.match(QStringLiteral("Hidden folders")).hasMatch());
        // After "Folder" comes an "l", neither the optional "s" nor a word boundary, so the
        // whole-word pattern fails.
        QVERIFY(!folder.match(QStringLiteral("Folderless")).hasMatch());
        const QRegularExpression undo = glossaryMatcher({QStringLiteral("Undo")}, true);
        QVERIFY(undo.match(QStringLiteral("Undo")).hasMatch());
        // Only the first letter may vary in case, and only for a form listed in lower case, so
        // capitals such as "UNDONE" never match "Undo".
        QVERIFY(!undo.match(QStringLiteral("CANNOT BE UNDONE")).hasMatch());
    }

    void glossaryTermsAreUsed_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : codes()) {
            // English is left out because it is the language the glossary translates from and has
            // no forms of its own.
            if (code != QLatin1String("en"))
                QTest::newRow(qPrintable(code)) << code;
        }
    }

    // A text whose English names a glossary term holds the glossary's word for it (resources/i18n/README.md), so
    // one concept keeps one name across the program.
    void glossaryTermsAreUsed()
    {
        QFETCH(QString, code);
        QString error;
        const QList<GlossaryTerm> glossary = readGlossary(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A lower limit, so that a table cut short doesn't let the test pass with hardly any terms
        // checked.
        QVERIFY(glossary.size() >= 10);
        const QList<Message> messages = readTs(tsPath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const GlossaryTerm &term : glossary) {
            const QStringList forms = term.forms.value(code);
            QVERIFY2(!forms.isEmpty(), qPrintable(QStringLiteral("the glossary has no %1 word for ").arg(code) +
                                                  term.english.join(QStringLiteral(" / "))));
            const QRegularExpression english = glossaryMatcher(term.english, true);
            const QRegularExpression local = glossaryMatcher(forms, false);
            // An invalid pattern matches nothing: a bad English one would quietly skip every
            // message, a bad local one would fault them all.
            QVERIFY2(english.isValid() && local.isValid(), qPrintable(term.english.join(QStringLiteral(" / "))));
            for (const Message &m : messages) {
                if (!english.match(m.source).hasMatch())
                    continue;
                // Each plural form must hold the term in one of its listed forms.
                for (const QString &t : m.translations) {
                    if (!local.match(t).hasMatch())
                        faults.append(m.context + QLatin1String(" / ") + m.source + QLatin1String(": \"") + t +
                                      QLatin1String("\" lacks ") + forms.join(QStringLiteral(" / ")));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void typographyFollowsTheLanguage_data()
    {
        // The same nine languages; the rules are written for translations, not for the English
        // plurals.
        glossaryTermsAreUsed_data();
    }

    void typographyFollowsTheLanguage()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Message> messages = readTs(tsPath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const TypographyRule &rule : typographyRules()) {
            // Skips a rule that isn't meant for this language. For {zh_TW} with allBut, zh_TW
            // gives true == true and is skipped, while de gives false == true and is checked. An
            // empty list applies to all.
            if (!rule.codes.isEmpty() && rule.codes.contains(code) == rule.allBut)
                continue;
            // Unicode properties make \S treat a no-break space as a space, so German may use one
            // before the ellipsis.
            const QRegularExpression pattern(rule.pattern, QRegularExpression::UseUnicodePropertiesOption);
            QVERIFY2(pattern.isValid(), qPrintable(rule.pattern));
            for (const Message &m : messages) {
                for (const QString &t : m.translations) {
                    if (pattern.match(t).hasMatch())
                        faults.append(m.context + QLatin1String(" / ") + m.source + QLatin1String(": ") +
                                      QLatin1String(rule.why) + QLatin1String(" in \"") + t + QLatin1Char('"'));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void compiledFilesLoad_data()
    {
        everyTextIsTranslated_data();
    }

    void compiledFilesLoad()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/dustvane_%1.qm").arg(code)));
        // Catches a file that loads but holds no translations.
        QVERIFY(!translator.isEmpty());
    }

    void englishPluralForms_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 day") << "%n day(s) ago" << 1 << "1 day ago";
        QTest::newRow("3 days") << "%n day(s) ago" << 3 << "3 days ago";
        QTest::newRow("1 week") << "%n week(s) ago" << 1 << "1 week ago";
        QTest::newRow("4 weeks") << "%n week(s) ago" << 4 << "4 weeks ago";
        QTest::newRow("1 month") << "%n month(s) ago" << 1 << "1 month ago";
        QTest::newRow("11 months") << "%n month(s) ago" << 11 << "11 months ago";
        QTest::newRow("1 year") << "%n year(s) ago" << 1 << "1 year ago";
        QTest::newRow("2 years") << "%n year(s) ago" << 2 << "2 years ago";
    }

    void englishPluralForms()
    {
        QFETCH(QString, source);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/dustvane_en.qm")));
        // QTranslator picks the plural form for n but leaves "%n" in the text;
        // QCoreApplication::translate() normally fills it in, so the test does it here. For n = 3,
        // "%n days ago" becomes "3 days ago". A missing entry gives a null string and fails the
        // comparison.
        QCOMPARE(translator.translate("fmt", source.toUtf8().constData(), nullptr, n).replace(QLatin1String("%n"),
                                                                                               QString::number(n)),
                 expected);
    }
};

DV_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
