// What installs the program: `cmake --install` into a staging folder of the sandbox, the desktop entry checked by
// desktop-file-validate, the package made by `cpack -G DEB` read back with dpkg-deb, and the two macOS files this
// build makes without a Mac (the bundle's Info.plist and the .icns icon).

#include "support/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {

// ok means more than a finished process: it stands for a normal exit with code 0 within the time
// limit. The text is kept in either case, so a failed check can print what the tool said.
struct Output {
    bool ok = false;
    QString text; // standard output and error together
};

Output runTool(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    // Has to be set before the start. Merging the channels keeps error lines in place among the
    // normal output, and lets the desktop entry test check for silence on both with one
    // comparison.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Output out;
    // The conditions are tried in order. A program that cannot be started or runs past the limit
    // fails the first one, so its exit code is not looked at.
    out.ok = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit &&
             process.exitCode() == 0;
    out.text = QString::fromUtf8(process.readAll());
    return out;
}

// Every file below `root`, as paths relative to it, sorted.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    // Folders are not listed, so an empty folder left by an install goes unnoticed. Hidden and
    // system entries are included so that a stray dot file shows up in the comparison.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // A directory walk has no fixed order; expectedFiles() sorts in the same way, which makes the
    // lists comparable.
    files.sort();
    return files;
}

// Shared by the list of expected files and the check of the images, so a size added here is
// required in both.
const int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The single list for both the staged install and the package: three fixed files and nine icons,
// 12 in all. Paths have no leading slash, to match what filesBelow() returns and what is cut from
// the package listing.
QStringList expectedFiles()
{
    QStringList files{QStringLiteral("usr/bin/dustvane"), QStringLiteral("usr/share/applications/dustvane.desktop"),
                      QStringLiteral("usr/share/icons/hicolor/scalable/apps/dustvane.svg")};
    for (const int size : kThemeSizes)
        files << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/dustvane.png").arg(size);
    files.sort();
    return files;
}

// The program's interface languages other than English, as desktop entry locales ("pt_BR").
QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(DV_I18N_DIR)).entryList({QStringLiteral("dustvane_*.ts")});
    for (const QString &file : files) {
        // Cuts the 9 characters of "dustvane_" and the 3 of ".ts". For "dustvane_pt_BR.ts", 17
        // characters long, 17 - 9 - 3 = 5 are taken from position 9: "pt_BR".
        const QString code = file.mid(9, file.size() - 9 - 3);
        if (code != QLatin1String("en"))
            languages << code;
    }
    return languages;
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(testenv::readFile(path)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without an equals sign, such as group headings and blank ones, give -1 and drop
        // out. The split is at the first sign, so a value may contain others, and a translated key
        // keeps its suffix, as in "Comment[pt_BR]". A key that occurs again replaces the earlier
        // value.
        if (equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// The top-level dictionary of a property list, strings and booleans as text; arrays as their strings joined by ",".
QMap<QString, QString> propertyList(const QString &path, QString *error)
{
    QMap<QString, QString> values;
    QXmlStreamReader xml(testenv::readFile(path));
    QString key;
    // Depth 1 is the plist element, 2 its dictionary, 3 the keys and values, and 4 the strings
    // inside an array.
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = xml.name();
            // The branches look at depth as well as name, so a key of a nested dictionary does not
            // replace the current one.
            if (depth == 3 && name == QLatin1String("key")) {
                key = xml.readElementText();
                // readElementText() also consumes the closing tag, so the loop will not see that
                // end element. The depth has to be lowered by hand here and in the other branches
                // that read text.
                --depth;
            } else if (depth == 3 && (name == QLatin1String("true") || name == QLatin1String("false"))) {
                // An empty element such as true carries its value in its name. Its end element
                // still reaches the loop, so the depth is not lowered here.
                values.insert(key, name.toString());
            } else if (depth == 3 && name == QLatin1String("string")) {
                values.insert(key, xml.readElementText());
                --depth;
            } else if (depth == 4 && name == QLatin1String("string")) {
                // An array's strings belong to the key read last. The first creates the entry and
                // later ones are appended: en followed by de becomes "en,de".
                QString &list = values[key];
                list += (list.isEmpty() ? QString() : QStringLiteral(",")) + xml.readElementText();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // Malformed XML ends the loop too. The values read until then are still returned, so callers
    // check the error first.
    if (xml.hasError())
        *error = xml.errorString();
    return values;
}

// The entries of an .icns file, type to data; empty with `error` set when the file is not one.
QMap<QByteArray, QByteArray> icnsEntries(const QByteArray &file, QString *error)
{
    QMap<QByteArray, QByteArray> entries;
    // The header is 8 bytes: the text "icns" and the file's total length as a big-endian number.
    // The size test comes first because the length is read from bytes 4 to 7.
    if (file.size() < 8 || !file.startsWith("icns") || qFromBigEndian<quint32>(file.constData() + 4) != file.size()) {
        *error = QStringLiteral("no icns header with the file's length");
        return {};
    }
    qsizetype at = 8;
    while (at < file.size()) {
        // An entry begins with a 4-byte type and a 4-byte length. If fewer than 8 bytes are left
        // the length counts as 0, which the next check turns into an error instead of a read past
        // the end.
        const quint32 length = at + 8 <= file.size() ? qFromBigEndian<quint32>(file.constData() + at + 4) : 0;
        // The length includes the entry's own 8 bytes. A smaller value is refused: with 0 the
        // position would not advance and the loop would not end.
        if (length < 8 || at + qsizetype(length) > file.size()) {
            *error = QStringLiteral("an entry at %1 runs past the end").arg(at);
            return {};
        }
        // An entry at 8 with length 20 has its type in bytes 8 to 11 and 12 bytes of data from 16,
        // and the next one starts at 28.
        entries.insert(file.mid(at, 4), file.mid(at + 8, length - 8));
        at += length;
    }
    return entries;
}

} // namespace

// initTestCase() runs before the other slots and installs once into the staging folder, which the
// install, icon and desktop entry cases then read without changing it. If it fails, Qt Test does
// not run the rest. The package and macOS cases take their input from the build instead.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsProgramEntryAndIcons();
    void iconsHaveTheirSizes();
    void desktopEntryIsValidAndTranslated();
    void packageNamesItsDependenciesAndHoldsTheInstall();
    void bundleInfoPlist();
    void icnsHoldsEverySize();

private:
    // The root that stands in for "/": the install prefix is its usr folder. Set by
    // initTestCase().
    QString m_stage;
};

void TestInstall::initTestCase()
{
    m_stage = testenv::freshFolder(QStringLiteral("stage"));
    // The prefix ends in /usr so that the staged paths have the same form as those in the package.
    const Output install = runTool(QStringLiteral(DV_CMAKE),
                                   {QStringLiteral("--install"), QStringLiteral(DV_BUILD_DIR), QStringLiteral("--prefix"),
                                    m_stage + QStringLiteral("/usr")});
    QVERIFY2(install.ok, qPrintable(install.text));
}

void TestInstall::installsProgramEntryAndIcons()
{
    // An exact comparison, so a file installed in addition fails as much as a missing one.
    QCOMPARE(filesBelow(m_stage), expectedFiles());
    const QFileInfo program(m_stage + QStringLiteral("/usr/bin/dustvane"));
    QVERIFY(program.isExecutable());
    // Byte for byte equality holds as long as the install copies the program unchanged; stripping
    // it or rewriting its run path at install time would fail here.
    QCOMPARE(testenv::readFile(program.filePath()), testenv::readFile(QStringLiteral(DV_PROGRAM)));
    QCOMPARE(testenv::readFile(m_stage + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/dustvane.svg")),
             testenv::readFile(QStringLiteral(DV_LOGO_SVG)));
}

void TestInstall::iconsHaveTheirSizes()
{
    for (const int size : kThemeSizes) {
        const QImage icon(m_stage + QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/dustvane.png").arg(size));
        // An image that cannot be loaded has the size 0 x 0, so this also covers a missing or
        // damaged file.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // Drawn, with its corners left transparent by the rounded square.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

void TestInstall::desktopEntryIsValidAndTranslated()
{
    const QString path = m_stage + QStringLiteral("/usr/share/applications/dustvane.desktop");
    const Output validate = runTool(QStringLiteral(DV_DESKTOP_FILE_VALIDATE), {path});
    QVERIFY2(validate.ok, qPrintable(validate.text));
    // Not even a hint.
    QCOMPARE(validate.text, QString());

    const QMap<QString, QString> keys = desktopEntry(path);
    QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Dustvane"));
    // The program and the icon by their installed names.
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("dustvane"));
    QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("dustvane"));
    QVERIFY(!keys.value(QStringLiteral("Categories")).isEmpty());
    const QStringList languages = translatedLanguages();
    // Nine translations and English make the 10 localizations expected in Info.plist below. A new
    // language changes both numbers.
    QCOMPARE(languages.size(), 9);
    for (const QString &language : languages) {
        for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Keywords")}) {
            const QString translated = keys.value(QStringLiteral("%1[%2]").arg(key, language));
            // The translation has to differ from the untranslated value, so a key filled with the
            // English text fails as well.
            QVERIFY2(!translated.isEmpty() && translated != keys.value(key),
                     qPrintable(QStringLiteral("%1 has no %2 translation").arg(key, language)));
        }
    }
}

void TestInstall::packageNamesItsDependenciesAndHoldsTheInstall()
{
    const QString out = testenv::freshFolder(QStringLiteral("package"));
    // The package is made from the build's own configuration but written to a fresh folder, so a
    // package from an earlier run cannot be picked up.
    const Output pack = runTool(QStringLiteral(DV_CPACK), {QStringLiteral("-G"), QStringLiteral("DEB"),
                                                           QStringLiteral("--config"),
                                                           QStringLiteral(DV_BUILD_DIR "/CPackConfig.cmake"),
                                                           QStringLiteral("-B"), out});
    QVERIFY2(pack.ok, qPrintable(pack.text));
    const QStringList debs = QDir(out).entryList({QStringLiteral("dustvane_" DV_VERSION "_*.deb")}, QDir::Files);
    // Exactly one match is needed: the first() call below relies on there being one, and a second
    // package would leave open which was checked.
    QVERIFY2(debs.size() == 1, qPrintable(QDir(out).entryList().join(QLatin1Char(' '))));
    const QString deb = out + QLatin1Char('/') + debs.first();

    const Output info = runTool(QStringLiteral(DV_DPKG_DEB), {QStringLiteral("--info"), deb});
    QVERIFY2(info.ok, qPrintable(info.text));
    // dpkg-deb prints control fields indented by one space. Including the line breaks on both
    // sides makes the whole line match, so a longer package name does not pass.
    QVERIFY(info.text.contains(QLatin1String("\n Package: dustvane\n")));
    QVERIFY(info.text.contains(QLatin1String("\n Version: " DV_VERSION "\n")));
    // The libraries come from the binary itself, not from a list kept by hand.
    const QRegularExpression depends(QStringLiteral("\\n Depends: ([^\\n]+)\\n"));
    const QString dependencies = depends.match(info.text).captured(1);
    // The pattern takes whole names only: "libc6 (>= 2.34)" matches through the space, while
    // "libc6-dev" does not. Without a Depends line the captured text is empty and the first name
    // already fails.
    for (const char *package : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6", "lsof"})
        QVERIFY2(dependencies.contains(QRegularExpression(QStringLiteral("(^|, )%1( |,|$)").arg(QLatin1String(package)))),
                 qPrintable(dependencies));

    const Output listing = runTool(QStringLiteral(DV_DPKG_DEB), {QStringLiteral("--contents"), deb});
    QVERIFY2(listing.ok, qPrintable(listing.text));
    QStringList files;
    for (const QString &line : listing.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The listing starts with the file mode. A dash marks a regular file; folders start with d
        // and are left out, as in expectedFiles(). Of "... ./usr/bin/dustvane" the part after "
        // ./" is kept.
        if (line.startsWith(QLatin1Char('-')))
            files << line.section(QLatin1String(" ./"), 1);
    }
    files.sort();
    QCOMPARE(files, expectedFiles());

    // The update hand-over takes packages of 1 MiB to 300 MiB: this is the package the feed points to.
    const qint64 size = QFileInfo(deb).size();
    QVERIFY2(size >= 1048576 && size <= 314572800, qPrintable(QString::number(size)));
}

void TestInstall::bundleInfoPlist()
{
    QString error;
    const QMap<QString, QString> plist = propertyList(QStringLiteral(DV_INFO_PLIST), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(plist.value(QStringLiteral("CFBundleIdentifier")), QStringLiteral(DV_BUNDLE_ID));
    QCOMPARE(plist.value(QStringLiteral("CFBundleName")), QStringLiteral("Dustvane"));
    QCOMPARE(plist.value(QStringLiteral("CFBundleExecutable")), QStringLiteral("Dustvane"));
    QCOMPARE(plist.value(QStringLiteral("CFBundlePackageType")), QStringLiteral("APPL"));
    QCOMPARE(plist.value(QStringLiteral("CFBundleShortVersionString")), QStringLiteral(DV_VERSION));
    QCOMPARE(plist.value(QStringLiteral("CFBundleVersion")), QStringLiteral(DV_VERSION));
    QCOMPARE(plist.value(QStringLiteral("LSMinimumSystemVersion")), QStringLiteral("12.0"));
    // The name is taken from the icon the build makes, so renaming that file without the entry in
    // the list fails here.
    QCOMPARE(plist.value(QStringLiteral("CFBundleIconFile")), QFileInfo(QStringLiteral(DV_ICNS)).fileName());
    QCOMPARE(plist.value(QStringLiteral("NSHighResolutionCapable")), QStringLiteral("true"));
    // A missing array gives an empty text, which splits into one part, so it fails as well.
    QCOMPARE(plist.value(QStringLiteral("CFBundleLocalizations")).split(QLatin1Char(',')).size(), 10);
    // A remaining "${" would be a CMake variable that was not filled in when the file was
    // generated.
    QVERIFY(!testenv::readFile(QStringLiteral(DV_INFO_PLIST)).contains("${"));
}

void TestInstall::icnsHoldsEverySize()
{
    QString error;
    const QMap<QByteArray, QByteArray> entries = icnsEntries(testenv::readFile(QStringLiteral(DV_ICNS)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Some sizes occur under two types, such as 32 for icp5 and ic11, so the map goes from type to
    // size and not the other way round.
    const QMap<QByteArray, int> expected{{"icp4", 16},  {"icp5", 32},  {"ic11", 32},  {"ic12", 64},
                                         {"ic07", 128}, {"ic13", 256}, {"ic08", 256}, {"ic14", 512},
                                         {"ic09", 512}, {"ic10", 1024}};
    // Both maps sort by key, so the order of entries in the file does not matter. It also makes
    // sure that each type looked up below is present.
    QCOMPARE(entries.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Data that is not a PNG gives a null image, whose size matches none of the expected ones.
        const QImage image = QImage::fromData(entries.value(it.key()), "PNG");
        QVERIFY2(image.size() == QSize(it.value(), it.value()), it.key().constData());
    }
}

DV_TEST_MAIN(TestInstall)
#include "tst_install.moc"
