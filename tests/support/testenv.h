#pragma once

// The sandbox every test process runs in. No test may reach the real home folder, the real temporary folder, the
// real settings or the real trash: enterSandbox() points HOME, TMPDIR, the XDG folders and the folder that stands for
// /run/user into a fresh folder of this process's own (under the build folder), turns on QStandardPaths' test mode and
// creates the data folder that the trash lives in. DV_TEST_MAIN does this before the application object exists; use it in place of QTEST_MAIN.

#include <QByteArray>
#include <QSemaphore>
#include <QProcess>
#include <QString>
#include <QtTest>

namespace testenv {

// Creates the sandbox and points the environment at it. Aborts the process when the sandbox can't be made, since a
// test that went on would run against the real folders. Call once, before any Qt object is created.
void enterSandbox();

// The folders of the sandbox (absolute, no trailing slash). Valid after enterSandbox().
QString root();
QString home();
QString temp();

// Writes `data` to `path`, creating the parent folders. True when the whole file was written.
bool writeFile(const QString &path, const QByteArray &data = {});

// The bytes of the file at `path`; empty when it can't be read.
QByteArray readFile(const QString &path);

// How many lines the file at `path` holds (the calls a fake tool recorded, one a line); 0 when it can't be read.
int lineCount(const QString &path);

// Writes an executable shell script (`body` after a "#!/bin/sh" line) to `path`, creating the parent folders: a fake
// external tool for the tests. True when it was written and made executable.
bool writeScript(const QString &path, const QByteArray &body);

// Runs `program` with `arguments` and waits for it; true when it exited 0.
bool run(const QString &program, const QStringList &arguments);

// True when the process runs as root, which passes every permission check a test may rely on.
bool isRoot();

// Starts `process` as a child that holds `path` open until it is killed (~QProcess kills it): a file is held open
// for reading, a folder becomes the child's working folder. True once the child holds it.
bool holdOpen(QProcess &process, const QString &path);

// A fresh, empty folder inside the sandbox whose name starts with `name`; every call gives a new one.
QString freshFolder(const QString &name);

// Points HOME at `home` for the guard's lifetime, for code that reads the home folder at call time.
class HomeGuard
{
public:
    explicit HomeGuard(const QString &home);
    ~HomeGuard();
    HomeGuard(const HomeGuard &) = delete;
    HomeGuard &operator=(const HomeGuard &) = delete;

private:
    QByteArray m_saved;
};

// Occupies every thread of the global thread pool until release() (or destruction, which also waits for the pool to
// be idle), so a task started meanwhile stays queued: a test can act on a worker whose task has certainly not begun.
// ok() is false when the threads could not all be occupied within 30 seconds.
class PoolBlocker
{
public:
    PoolBlocker();
    ~PoolBlocker();
    PoolBlocker(const PoolBlocker &) = delete;
    PoolBlocker &operator=(const PoolBlocker &) = delete;

    bool ok() const { return m_ok; }
    void release();

private:
    int m_count;
    bool m_ok = false;
    bool m_released = false;
    QSemaphore m_running;
    QSemaphore m_release;
};

} // namespace testenv

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define DV_TEST_APPLICATION QApplication
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define DV_TEST_APPLICATION QGuiApplication
#else
#include <QCoreApplication>
#define DV_TEST_APPLICATION QCoreApplication
#endif

// The test main of every test: the sandbox, then `prepare` (a statement: what must be set before the application
// object exists, such as the display the platform plugin connects to), then the application as the program names it.
#define DV_TEST_MAIN_PREPARED(TestObject, prepare)                                                                     \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        testenv::enterSandbox();                                                                                       \
        prepare;                                                                                                       \
        DV_TEST_APPLICATION app(argc, argv);                                                                           \
        /* the names the program sets at start, which place the settings store */                                   \
        app.setOrganizationName(QStringLiteral("Dustvane"));                                                           \
        app.setApplicationName(QStringLiteral("Dustvane"));                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#define DV_TEST_MAIN(TestObject) DV_TEST_MAIN_PREPARED(TestObject, (void)0)
