/*
 * Checks the sandbox from inside: the data-driven test compares each folder Qt reports with the
 * sandbox root, and two more tests look at the data folder and at writeFile(), all after
 * DV_TEST_MAIN has redirected the environment.
 */
#include "support/testenv.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

// The sandbox is what keeps every other test away from the real folders: check that it really does.
class TestEnv : public QObject
{
    Q_OBJECT
private slots:
    void foldersLieInsideTheSandbox_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("home") << QDir::homePath();
        QTest::newRow("temp") << QDir::tempPath();
        QTest::newRow("config") << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QTest::newRow("data") << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QTest::newRow("cache") << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        // fileName() only names the store, so nothing has to be saved for this row.
        QTest::newRow("settings") << QSettings(QStringLiteral("Dustvane"), QStringLiteral("Dustvane")).fileName();
    }
    void foldersLieInsideTheSandbox()
    {
        QFETCH(QString, path);
        // The added slash keeps a sibling out: with root /b/box, the path /b/box2/home would
        // otherwise pass.
        QVERIFY2(path.startsWith(testenv::root() + QLatin1Char('/')), qPrintable(path));
    }

    void dataFolderExists()
    {
        QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).exists());
    }

    void writeFileCreatesParents()
    {
        const QString path = testenv::home() + QStringLiteral("/a/b/c.txt");
        QVERIFY(testenv::writeFile(path, "abc"));
        // Read back with plain QFile, so the check does not lean on another testenv helper.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("abc"));
    }
};

DV_TEST_MAIN(TestEnv)
#include "tst_testenv.moc"
