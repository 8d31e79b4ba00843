#include "core/fsat.h"

#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

class TestFsat : public QObject
{
    Q_OBJECT

private slots:
    // A folder is examined, then something takes its place before it is opened. Each defence stands on its own: a
    // link to the very folder examined (moved aside) passes the identity check and must fail the no-follow open; a
    // different folder passes the no-follow open and must fail the identity check.
    void openChildFolderRefusesWhatTookTheExaminedFoldersPlace_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::addColumn<int>("error"); // 0: opened
        QTest::newRow("unchanged") << "none" << 0;
        QTest::newRow("a link to the examined folder") << "link" << ELOOP;
        QTest::newRow("another folder") << "folder" << ESTALE;
        QTest::newRow("a file") << "file" << ENOTDIR;
    }
    void openChildFolderRefusesWhatTookTheExaminedFoldersPlace()
    {
        QFETCH(QString, swap);
        QFETCH(int, error);
        const QString parent = testenv::freshFolder(QStringLiteral("swap"));
        const QString child = parent + QStringLiteral("/d");
        QVERIFY(testenv::writeFile(child + QStringLiteral("/inside.txt")));
        const fsat::Fd parentFd = fsat::openFolder(parent, false);
        QVERIFY(parentFd.isOpen());
        struct stat examined;
        QCOMPARE(::fstatat(parentFd.get(), "d", &examined, AT_SYMLINK_NOFOLLOW), 0);

        if (swap != QLatin1String("none"))
            QVERIFY(QDir().rename(child, parent + QStringLiteral("/d.moved")));
        if (swap == QLatin1String("link"))
            QVERIFY(QFile::link(parent + QStringLiteral("/d.moved"), child));
        else if (swap == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(child));
        else if (swap == QLatin1String("file"))
            QVERIFY(testenv::writeFile(child));

        errno = 0;
        const fsat::Fd opened = fsat::openChildFolder(parentFd.get(), "d", examined);
        const int why = errno;
        QCOMPARE(opened.isOpen(), error == 0);
        if (error == 0)
            QCOMPARE(fsat::entryNames(opened.get()), QByteArrayList{"inside.txt"});
        else if (error == ENOTDIR || error == ELOOP)
            QVERIFY2(why == ELOOP || why == ENOTDIR, qPrintable(QString::number(why)));
        else
            QCOMPARE(why, error);
    }

    void openFolderFollowsALastLinkOnlyWhenAsked()
    {
        const QString parent = testenv::freshFolder(QStringLiteral("follow"));
        QVERIFY(QDir().mkpath(parent + QStringLiteral("/real")));
        QVERIFY(QFile::link(parent + QStringLiteral("/real"), parent + QStringLiteral("/link")));
        QVERIFY(fsat::openFolder(parent + QStringLiteral("/link"), true).isOpen());
        QVERIFY(!fsat::openFolder(parent + QStringLiteral("/link"), false).isOpen());
        QVERIFY(fsat::openFolder(parent + QStringLiteral("/link/."), false).isOpen());
    }

    // The names are read again from the start on every call, the folder staying open.
    void entryNamesCanBeReadTwice()
    {
        const QString folder = testenv::freshFolder(QStringLiteral("names"));
        QVERIFY(testenv::writeFile(folder + QStringLiteral("/a")));
        QVERIFY(testenv::writeFile(folder + QStringLiteral("/.b")));
        const fsat::Fd fd = fsat::openFolder(folder, false);
        QByteArrayList first = fsat::entryNames(fd.get());
        std::sort(first.begin(), first.end());
        QCOMPARE(first, (QByteArrayList{".b", "a"}));
        QCOMPARE(fsat::entryNames(fd.get()).size(), 2);
    }
};

DV_TEST_MAIN(TestFsat)
#include "tst_fsat.moc"
