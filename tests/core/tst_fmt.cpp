/*
 * Checks the texts that the fmt functions make of sizes, counts, times, paths and file names. Most
 * tests come as a pair: a function ending in _data fills a table of inputs and expected results,
 * and Qt Test runs its partner once per row, which fetches the columns by the names given there.
 * The expected texts carry the separators of US English, so that locale becomes the default before
 * the first test, and the test that switches to German sets it back. The last two tests lay text
 * out and compare cursor positions, because the order on screen can't be read from the characters
 * of a string.
 */
#include "support/testenv.h"

#include "core/fmt.h"
#include "core/fs.h"

#include <QDir>
#include <QFont>
#include <QLocale>
#include <QTextLayout>

class TestFmt : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the test functions. Without it "1,000 KB" or "1.5 GB"
    // would match only on a machine whose own locale groups and points numbers that way.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void unitIsDecimal()
    {
        QCOMPARE(fmt::unit(), qint64(1000));
    }

    // The rows sit on both sides of each threshold. The unit follows from the raw value, before
    // rounding: 999500 is 999.5 KB, rounds to 1,000 and still shows KB, while 1000000 is 1 MB. KB
    // and MB have no decimals; GB has one below 100 and none from there on.
    void bytes_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << qint64(-5) << "0 KB";
        QTest::newRow("zero") << qint64(0) << "0 KB";
        // One byte is 0.001 KB and would round to 0; a size above zero shows at least 1 KB, so
        // that "0 KB" means nothing is there.
        QTest::newRow("one byte") << qint64(1) << "1 KB";
        QTest::newRow("999") << qint64(999) << "1 KB";
        QTest::newRow("1000") << qint64(1000) << "1 KB";
        QTest::newRow("1499") << qint64(1499) << "1 KB";
        // Halves round up: 1.5 KB becomes 2, and 1.499 KB in the row before becomes 1.
        QTest::newRow("1500") << qint64(1500) << "2 KB";
        QTest::newRow("999499") << qint64(999499) << "999 KB";
        QTest::newRow("999500 keeps KB") << qint64(999500) << "1,000 KB";
        QTest::newRow("1000000") << qint64(1000000) << "1 MB";
        QTest::newRow("1500000") << qint64(1500000) << "2 MB";
        QTest::newRow("999999999 keeps MB") << qint64(999999999) << "1,000 MB";
        QTest::newRow("1000000000") << qint64(1000000000) << "1.0 GB";
        QTest::newRow("1.5 GB") << qint64(1500000000) << "1.5 GB";
        QTest::newRow("99.9 GB") << qint64(99900000000) << "99.9 GB";
        QTest::newRow("100 GB") << qint64(100000000000) << "100 GB";
        QTest::newRow("123456789012") << qint64(123456789012) << "123 GB";
        QTest::newRow("1 TB") << qint64(1000000000000) << "1.0 TB";
        QTest::newRow("2500000000000") << qint64(2500000000000) << "2.5 TB";
        // TB is the last unit, so the number grows past 1,000 instead of changing unit. Unlike GB
        // it keeps its decimal at 100 and above.
        QTest::newRow("1500 TB") << qint64(1500000000000000) << "1,500.0 TB";
    }
    void bytes()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(fmt::bytes(value), text);
    }

    // Both texts are made under the German locale but compared after the default is set back. A
    // failing QCOMPARE leaves the function at once, and a comparison made earlier would leave the
    // tests that follow running in German.
    void bytesUsesTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString gb = fmt::bytes(1500000000);
        const QString kb = fmt::bytes(999500);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(gb, QStringLiteral("1,5 GB"));
        QCOMPARE(kb, QStringLiteral("1.000 KB"));
    }

    void count()
    {
        QCOMPARE(fmt::count(0), QStringLiteral("0"));
        QCOMPARE(fmt::count(1234567), QStringLiteral("1,234,567"));
        // A negative count keeps its sign, whereas a negative size shows as "0 KB".
        QCOMPARE(fmt::count(-1500), QStringLiteral("-1,500"));
    }

    // Minutes are not carried into hours: 3725 seconds are 62 * 60 + 5, shown as "62:05". Seconds
    // are padded to two digits, minutes are not, and a negative time counts as zero.
    void clock_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << qint64(-1) << "0:00";
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("5") << qint64(5) << "0:05";
        QTest::newRow("59") << qint64(59) << "0:59";
        QTest::newRow("60") << qint64(60) << "1:00";
        QTest::newRow("3725") << qint64(3725) << "62:05";
    }
    void clock()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(fmt::clock(seconds), text);
    }

    // Counts completed months, so the day of the month matters: from 10 November to 9 February the
    // month numbers are three apart, but the 9th comes before the 10th, which leaves 2. An invalid
    // moment and one in the future both give 0.
    void monthsSince_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("months");
        const QTime noon(12, 0);
        QTest::newRow("invalid") << QDateTime() << QDate(2025, 3, 1) << 0;
        // 28 is below 31, so the month isn't complete, although the last day of February has been
        // reached.
        QTest::newRow("31st to 30th of the next month") << QDateTime(QDate(2025, 1, 31), noon) << QDate(2025, 2, 28)
                                                        << 0;
        QTest::newRow("same day next month") << QDateTime(QDate(2025, 1, 15), noon) << QDate(2025, 2, 15) << 1;
        QTest::newRow("across the year") << QDateTime(QDate(2024, 11, 10), noon) << QDate(2025, 2, 9) << 2;
        QTest::newRow("fourteen months") << QDateTime(QDate(2024, 1, 5), noon) << QDate(2025, 3, 5) << 14;
        QTest::newRow("future") << QDateTime(QDate(2025, 6, 1), noon) << QDate(2025, 3, 1) << 0;
    }
    void monthsSince()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QDate, today);
        QFETCH(int, months);
        QCOMPARE(fmt::monthsSince(moment, today), months);
    }

    void monthsSinceToday()
    {
        QCOMPARE(fmt::monthsSince(QDateTime::currentDateTime()), 0);
        // addMonths shortens the day to fit the target month, which can only lower it: three
        // months before 31 May is the last day of February, and three full months still lie
        // between. The result therefore holds on whatever day the test runs.
        QCOMPARE(fmt::monthsSince(QDateTime(QDate::currentDate().addMonths(-3), QTime(0, 0))), 3);
    }

    // The count of days decides first: 0 or less is "Today", 1 "Yesterday", 2 to 6 days, 7 to 30
    // weeks rounded down (30 / 7 = 4). Beyond that come months, then years, also rounded down: 14
    // months are 1 year. The 30-day row falls on 18 February, a full calendar month before 20
    // March, and still shows weeks.
    void age_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        const QDate today(2025, 3, 20);
        const QTime morning(8, 0);
        QTest::newRow("earlier today") << QDateTime(today, morning) << "Today";
        QTest::newRow("future") << QDateTime(today.addDays(5), morning) << "Today";
        // One minute before midnight is yesterday: the dates are compared, not the hours that have
        // passed.
        QTest::newRow("yesterday") << QDateTime(today.addDays(-1), QTime(23, 59)) << "Yesterday";
        QTest::newRow("2 days") << QDateTime(today.addDays(-2), morning) << "2 day(s) ago";
        QTest::newRow("6 days") << QDateTime(today.addDays(-6), morning) << "6 day(s) ago";
        QTest::newRow("7 days") << QDateTime(today.addDays(-7), morning) << "1 week(s) ago";
        QTest::newRow("30 days") << QDateTime(today.addDays(-30), morning) << "4 week(s) ago";
        QTest::newRow("31 days") << QDateTime(today.addDays(-31), morning) << "1 month(s) ago";
        QTest::newRow("40 days") << QDateTime(today.addDays(-40), morning) << "1 month(s) ago";
        QTest::newRow("11 months") << QDateTime(today.addMonths(-11), morning) << "11 month(s) ago";
        QTest::newRow("14 months") << QDateTime(today.addMonths(-14), morning) << "1 year(s) ago";
        QTest::newRow("25 months") << QDateTime(today.addMonths(-25), morning) << "2 year(s) ago";
    }
    void age()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        // This must be the same day that age_data counts back from, or the rows shift.
        QCOMPARE(fmt::age(moment, QDate(2025, 3, 20)), text);
    }

    void ageOfInvalidIsNull()
    {
        // isNull is asked directly because a comparison with QString treats a null and an empty
        // string as equal.
        QVERIFY(fmt::age(QDateTime()).isNull());
        QCOMPARE(fmt::age(QDateTime::currentDateTime()), QStringLiteral("Today"));
    }

    // Home is replaced only where it ends at a slash or at the end of the path. The two sibling
    // rows start with the same characters as home but name other folders, and must come back
    // unchanged.
    void shortPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        const QString home = QDir::homePath();
        QTest::newRow("home") << home << "~";
        QTest::newRow("inside") << home + "/Downloads/a.dmg" << "~/Downloads/a.dmg";
        QTest::newRow("home with slash") << home + "/" << "~/";
        // Home is matched without regard to case; what follows it is kept as given.
        QTest::newRow("other case") << home.toUpper() + "/x" << "~/x";
        QTest::newRow("sibling with the same start") << home + "2/file" << home + "2/file";
        QTest::newRow("sibling name only") << home + "-old" << home + "-old";
        QTest::newRow("outside") << "/var/log/x.log" << "/var/log/x.log";
        QTest::newRow("empty") << "" << "";
    }
    void shortPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QCOMPARE(fmt::shortPath(path), text);
    }

    // A name shows on one line, every character that would break it or reorder what surrounds it as a mark, and
    // sits in an isolate of its own.
    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown"); // between the isolate's ends
        // One mark stands for one replaced character, so the carriage return and tab in a row give
        // two marks, not one.
        const QString mark = QString(QChar::ReplacementCharacter);
        QTest::newRow("plain") << "report.pdf" << "report.pdf";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("line break") << "two\nlines" << "two" + mark + "lines";
        QTest::newRow("carriage return and tab") << "a\r\tb" << "a" + mark + mark + "b";
        // The length 4 has to be given: without it fromUtf16 stops at the first zero unit, which
        // here is the second character, and the row would test just "a".
        QTest::newRow("nul and delete") << QString::fromUtf16(u"a\u0000b\u007F", 4) << "a" + mark + "b" + mark;
        QTest::newRow("next line, a C1 control") << QString::fromUtf16(u"a\u0085b") << "a" + mark + "b";
        QTest::newRow("line and paragraph separators") << QString::fromUtf16(u"a\u2028b\u2029c")
                                                       << "a" + mark + "b" + mark + "c";
        QTest::newRow("right-to-left override") << QString::fromUtf16(u"invoice\u202Egpj.exe")
                                                << "invoice" + mark + "gpj.exe";
        QTest::newRow("every embedding and override") << QString::fromUtf16(u"\u202A\u202B\u202C\u202D")
                                                      << mark + mark + mark + mark;
        QTest::newRow("an isolate's end that would close ours") << QString::fromUtf16(u"a\u2069b\u2066c\u2067d\u2068")
                                                                << "a" + mark + "b" + mark + "c" + mark + "d" + mark;
        QTest::newRow("right-to-left letters stay") << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD.txt")
                                                    << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD.txt");
        // These two marks open no embedding that would need closing, so they may stay, unlike the
        // overrides above.
        QTest::newRow("marks of direction stay") << QString::fromUtf16(u"a\u200Fb\u200Ec")
                                                 << QString::fromUtf16(u"a\u200Fb\u200Ec");
        QTest::newRow("not in the basic plane")
            << QString::fromUtf16(u"\U0001F600 x") << QString::fromUtf16(u"\U0001F600 x");
        // The bytes ff fe of a name that is not valid UTF-8, as the file layer decodes them.
        QTest::newRow("bytes that are not UTF-8") << fs::decodePath(QByteArray("film\xff\xfe.mov"))
                                                  << "film" + mark + mark + ".mov";
        // Half of a surrogate pair with nothing after it. The emoji row holds a complete pair,
        // which must survive; a lone half becomes a mark, also where there is no next unit to look
        // at.
        QTest::newRow("a high surrogate at the end") << QString::fromUtf16(u"a") + QChar(0xD83D) << "a" + mark;
    }
    void displayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // oneLine places the marks and displayName adds the isolate around its result. The second
        // check shows just that the two are combined, as it builds its expectation with
        // fmt::isolated; which characters that adds is checked in the isolated test.
        QCOMPARE(fmt::oneLine(name), shown);
        QCOMPARE(fmt::displayName(name), fmt::isolated(shown));
    }

    // Right-to-left text is isolated from what surrounds it; text without any can't be reordered in the program's
    // left-to-right languages and stays as it is.
    void isolated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("latin") << "report.pdf" << false;
        QTest::newRow("digits and punctuation") << "2024 (1).tar.gz" << false;
        QTest::newRow("cyrillic and chinese") << QString::fromUtf16(u"отчёт 报告") << false;
        QTest::newRow("hebrew") << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD") << true;
        QTest::newRow("arabic in a latin name") << QString::fromUtf16(u"photo-\u0635\u0648\u0631\u0629.jpg") << true;
        // Arabic digits are not letters, yet they take part in reordering, so they cause wrapping
        // like Arabic letters do.
        QTest::newRow("arabic digits") << QString::fromUtf16(u"scan \u0661\u0662") << true;
        QTest::newRow("empty") << "" << false;
    }
    void isolated()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrapped);
        // U+2068 opens an isolate that takes its direction from its first strong letter, U+2066
        // one that is left-to-right, and U+2069 closes either.
        QCOMPARE(fmt::isolated(text), wrapped ? QChar(0x2068) + text + QChar(0x2069) : text);
        QCOMPARE(fmt::isolated(text, fmt::Isolate::LeftToRight),
                 wrapped ? QChar(0x2066) + text + QChar(0x2069) : text);
        // These two equalities hold because no row contains a character that would be turned into
        // a mark.
        QCOMPARE(fmt::displayName(text), fmt::isolated(text));
        QCOMPARE(fmt::displayPath(text), fmt::isolated(text, fmt::Isolate::LeftToRight));
    }

    // A path reads folder by folder from the left, whatever the script of a folder's name; a name takes the
    // direction of its first letter.
    void pathsReadFromTheLeft()
    {
        // Lays the text out as a single line, wide enough not to wrap, and gives the horizontal
        // place of the character at an index. Positions can be compared only because they lie on
        // the same line.
        const auto xOf = [](const QString &text, qsizetype at) {
            QTextLayout layout(text, QFont());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(10000);
            layout.endLayout();
            return line.cursorToX(int(at));
        };
        // The first letter of this path is Hebrew. An isolate that follows the first letter would
        // run the whole path from the right, which is why displayPath asks for a left-to-right
        // one.
        const QString path = QString::fromUtf16(u"~/\u05E1\u05E8\u05D8/x.mp4");
        const QString shown = QStringLiteral("In %1.").arg(fmt::displayPath(path));
        QVERIFY(xOf(shown, shown.indexOf(QChar(0x05E8))) < xOf(shown, shown.indexOf(QStringLiteral(".mp4"))));
        // The same letters as a plain name do run from the right, so the extension ends up to the
        // left of the word.
        const QString name = QString::fromUtf16(u"\u05E1\u05E8\u05D8.mp4");
        const QString named = QStringLiteral("In %1.").arg(fmt::displayName(name));
        // (Inner characters: a cursor between two runs has two places.)
        QVERIFY(xOf(named, named.indexOf(QStringLiteral("p4"))) < xOf(named, named.indexOf(QChar(0x05E8))));
    }

    // An override in a name changes nothing after it: the rest of the text keeps its order on screen.
    void aNameLeavesTheTextAfterItInOrder()
    {
        // The name ends in a Hebrew letter on purpose: the override becomes a mark, and without
        // right-to-left text displayName would add no isolate to test.
        const QString sentence = QStringLiteral("%1 is open. Quit it.")
                                     .arg(fmt::displayName(QString::fromUtf16(u"invoice\u202Egpj.exe \u05D0")));
        QTextLayout layout(sentence, QFont());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10000);
        layout.endLayout();
        // cursorToX below refers to this one line, so a wrapped sentence would make the
        // comparisons meaningless.
        QCOMPARE(layout.lineCount(), 1);
        // Logical and visual order agree from "is open" on: each of its characters lies right of the one before.
        const int from = int(sentence.indexOf(QStringLiteral("is open")));
        qreal previous = line.cursorToX(from);
        for (int i = from + 1; i < sentence.size(); ++i) {
            const qreal x = line.cursorToX(i);
            QVERIFY2(x > previous, qPrintable(QStringLiteral("at %1").arg(i)));
            previous = x;
        }
        // The name itself reads in the order of its characters up to its right-to-left word.
        QVERIFY(line.cursorToX(int(sentence.indexOf(QStringLiteral("gpj")))) > line.cursorToX(1));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated meta-object code has to be
// included after it, under a name made from this file's name.
DV_TEST_MAIN(TestFmt)
#include "tst_fmt.moc"
