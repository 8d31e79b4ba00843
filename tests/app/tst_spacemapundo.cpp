// The Space Map's "Move to Trash" and the toast's "Undo", driven through the window over a fixture home: Undo pressed
// at several moments after a move puts the files back, the notice stands clear of the footer, an Undo offer that a
// newer move makes stale is withdrawn, an undo asked for while a move runs says why, and the moved rows stop looking
// ticked as soon as the move starts.

#include "support/testenv.h"
#include "support/toolguard.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "app/pages/largefilesmodel.h"
#include "core/appstate.h"
#include "core/largefilefinder.h"
#include "core/settings.h"
#include "ui/overlay.h"
#include "ui/pagebits.h"
#include "ui/sidebar.h"
#include "ui/widgets.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

namespace {

// A window on the Space Map over a home with three files above the 1 MB threshold. The tools folder's lsof finds
// every file free, after `lsofSeconds`.
struct Window
{
    QString home = testenv::freshFolder(QStringLiteral("home"));
    QString tools = testenv::freshFolder(QStringLiteral("tools"));
    testenv::HomeGuard homeGuard{home};
    testenv::ToolGuard toolGuard{tools};
    bool configured = configure();
    AppState state;
    ui::MainWindow window{&state};

    explicit Window(const QString &lsofSeconds = QStringLiteral("0"))
    {
        testenv::writeScript(tools + QStringLiteral("/lsof"),
                             QStringLiteral("sleep %1\nexit 0\n").arg(lsofSeconds).toUtf8());
        for (const char *name : {"a.mov", "b.iso", "c.zip"})
            testenv::writeFile(path(name), QByteArray(1100 * 1000, 'x'));
        window.resize(1100, 760);
        window.show();
        window.go(ui::Sidebar::LargeFiles);
    }

    ~Window()
    {
        while (state.largeFinder->isRunning() || state.largeTrashBusy)
            QTest::qWait(20);
    }

    static bool configure()
    {
        AppSettings::instance()->setLargeFileMB(1);
        return true;
    }

    QString path(const char *name) const { return home + QLatin1Char('/') + QLatin1String(name); }
    bool walked()
    {
        return QTest::qWaitFor([this] { return !state.largeFinder->isRunning() && state.largeScanned; }, 60000);
    }
    QTableView *table() { return window.page(ui::Sidebar::LargeFiles)->findChild<QTableView *>(); }
    ui::LargeFilesModel *model() { return window.page(ui::Sidebar::LargeFiles)->findChild<ui::LargeFilesModel *>(); }
    int rowOf(const QString &file)
    {
        for (int row = 0; row < model()->files.size(); ++row) {
            if (model()->files.at(row).path == file)
                return row;
        }
        return -1;
    }
    bool tick(const QString &file)
    {
        const int row = rowOf(file);
        if (row < 0)
            return false;
        const QRect cell = table()->visualRect(model()->index(row, ui::LargeFilesModel::NameColumn));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
        return model()->checked.contains(file);
    }
    void clickMove()
    {
        for (ui::Button *b : window.page(ui::Sidebar::LargeFiles)->findChildren<ui::Button *>()) {
            if (b->text() == QLatin1String("Move to Trash"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    bool undoOffered() const { return window.toast()->isVisible() && window.toast()->undoButton->isVisible(); }
    QString toastText() const { return window.toast()->isVisible() ? window.toast()->label->text() : QString(); }
    // Moves the files as the user would and waits for the notice that offers to undo it.
    bool move(const QStringList &files)
    {
        for (const QString &file : files) {
            if (!tick(file))
                return false;
        }
        clickMove();
        return QTest::qWaitFor([this] { return !state.largeTrashBusy && undoOffered(); }, 30000);
    }
};

} // namespace

class TestSpaceMapUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::prepareWindowApplication(); }

    void undoAtSeveralMoments_data()
    {
        QTest::addColumn<int>("waitMs"); // after the notice showed
        QTest::newRow("at once") << 0;
        QTest::newRow("after 300 ms") << 300;
        QTest::newRow("after 1.3 s") << 1300;
        QTest::newRow("shortly before the notice goes") << 4000;
    }

    void undoAtSeveralMoments()
    {
        QFETCH(int, waitMs);
        Window w;
        QVERIFY(w.walked());
        const QString a = w.path("a.mov"), b = w.path("b.iso");
        QVERIFY(w.move({a, b}));
        QVERIFY(!QFileInfo::exists(a) && !QFileInfo::exists(b));
        // The notice leaves the footer's figures readable.
        const auto *footer = w.window.page(ui::Sidebar::LargeFiles)->findChild<ui::FooterBar *>();
        const QRect bar(footer->mapTo(w.window.contentRoot(), footer->panelRect().topLeft().toPoint()),
                        footer->panelRect().size().toSize());
        QVERIFY(!w.window.toast()->geometry().intersects(bar));
        QTest::qWait(waitMs);
        QVERIFY(w.undoOffered());
        QTest::mouseClick(w.window.toast()->undoButton, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(a) && QFileInfo::exists(b));
        QCOMPARE(w.toastText(), QStringLiteral("Restored 2 files"));
        QVERIFY(w.walked());
        QTRY_VERIFY(w.rowOf(a) >= 0 && w.rowOf(b) >= 0);
    }

    // While a second move runs, the first notice's Undo (whose batch that move replaces) is gone, and an undo asked
    // for anyway says why and changes nothing; the second notice's Undo then puts back the second batch only.
    void undoDuringTheNextMove()
    {
        Window w(QStringLiteral("1"));
        QVERIFY(w.walked());
        const QString a = w.path("a.mov"), b = w.path("b.iso"), c = w.path("c.zip");
        QVERIFY(w.move({a}));
        QVERIFY(w.tick(b) && w.tick(c));
        w.clickMove();
        QVERIFY(w.state.largeTrashBusy);
        QVERIFY(!w.undoOffered());
        w.state.undoLastTrash();
        QCOMPARE(w.toastText(), QStringLiteral("Can't undo while files are being moved to the Trash"));
        const ui::IconView *mark = w.window.toast()->findChild<ui::IconView *>();
        QCOMPARE(mark->icon(), QStringLiteral("alert"));
        QVERIFY(!QFileInfo::exists(a));

        QVERIFY(QTest::qWaitFor([&w] { return !w.state.largeTrashBusy && w.undoOffered(); }, 30000));
        QVERIFY(!QFileInfo::exists(b) && !QFileInfo::exists(c));
        QTest::mouseClick(w.window.toast()->undoButton, Qt::LeftButton);
        QCOMPARE(w.toastText(), QStringLiteral("Restored 2 files"));
        QVERIFY(QFileInfo::exists(b) && QFileInfo::exists(c));
        QVERIFY(!QFileInfo::exists(a));
    }

    // The rows being moved stay listed until the move ends, but the table repaints them unticked at once.
    void movedRowsAreUntickedAtOnce()
    {
        Window w(QStringLiteral("1"));
        QVERIFY(w.walked());
        const QString a = w.path("a.mov"), b = w.path("b.iso");
        QVERIFY(w.tick(a) && w.tick(b));
        QSignalSpy repainted(w.model(), &QAbstractItemModel::dataChanged);
        w.clickMove();
        QVERIFY(w.state.largeTrashBusy);
        QSet<int> rows;
        for (const QList<QVariant> &change : std::as_const(repainted)) {
            const QModelIndex from = change.at(0).toModelIndex(), to = change.at(1).toModelIndex();
            for (int row = from.row(); row <= to.row(); ++row)
                rows.insert(row);
        }
        QCOMPARE(rows, (QSet<int>{w.rowOf(a), w.rowOf(b)}));
        for (const QString &file : {a, b}) {
            const QModelIndex index = w.model()->index(w.rowOf(file), ui::LargeFilesModel::CheckColumn);
            QVERIFY(!index.data(ui::LargeFilesModel::CheckedRole).toBool());
        }
    }
};

DV_TEST_MAIN(TestSpaceMapUndo)
#include "tst_spacemapundo.moc"
