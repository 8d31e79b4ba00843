// The Space Map's file table: sorting by each column (stable, letter case ignored for names), the arrow in the
// header, ticks that outlive the rows, the roles the painter reads, the look of each kind and the hover row.

#include "app/pages/largefilesdelegate.h"
#include "app/pages/largefilesmodel.h"
#include "core/fmt.h"
#include "ui/theme.h"

#include "largefilerecord.h"
#include "support/testenv.h"

#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QSignalSpy>
#include <QTableView>

namespace {

using ui::LargeFilesModel;

// One instant read at start-up, so all ages are measured from the same moment: two files with the
// same daysAgo carry identical times, and repeated calls of fixture() give equal ones.
const QDateTime kNow = QDateTime::currentDateTime();

LargeFile file(const QString &name, qint64 size, int daysAgo = 0, const QString &folder = QStringLiteral("/home/u"))
{
    return testenv::largeFile(folder, name, size, kNow.addDays(-daysAgo));
}

QStringList names(const LargeFilesModel &model)
{
    QStringList out;
    for (const LargeFile &f : model.files)
        out.append(f.name);
    return out;
}

QString header(const LargeFilesModel &model, int section)
{
    return model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Five files whose names, ages and sizes each sort differently: sizes b > c > a = d > e.
QList<LargeFile> fixture()
{
    // a.mov stands before d.pkg with the same 200 bytes, so a stable sort by size keeps that order
    // unless an earlier sort turned the two round. The capital B would come first by name if
    // letter case counted.
    return {file(QStringLiteral("c.iso"), 300, 10), file(QStringLiteral("a.mov"), 200, 30),
            file(QStringLiteral("B.zip"), 500, 20), file(QStringLiteral("d.pkg"), 200, 40),
            file(QStringLiteral("e.pdf"), 100, 5)};
}

} // namespace

// Qt Test runs the slots in the order they are declared, and a slot ending in _data supplies the
// rows for its namesake. Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestLargeFilesModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Theme::get()->install(qApp);
    }

    void aNewModelSortsBySizeLargestFirst()
    {
        LargeFilesModel model;
        model.setFiles(fixture());
        // sort() was not called: setFiles() itself puts the rows in the model's starting order.
        QCOMPARE(names(model), (QStringList{"B.zip", "c.iso", "a.mov", "d.pkg", "e.pdf"}));
        QCOMPARE(header(model, 4), QStringLiteral("SIZE  ↓"));
        QCOMPARE(header(model, 1), QStringLiteral("NAME"));
        QCOMPARE(header(model, 3), QStringLiteral("LAST OPENED"));
        QCOMPARE(header(model, 0), QString());
        QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(!model.headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());
        QCOMPARE(model.columnCount(), 5);
    }

    void sorting_data()
    {
        // columns[i] and orders[i] form one call, so the two lists must be equally long. The
        // orders are Qt::SortOrder values held as ints: 0 ascending, 1 descending.
        QTest::addColumn<QList<int>>("columns"); // sort calls in turn, each with the order below
        QTest::addColumn<QList<int>>("orders");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("arrowSection");
        QTest::addColumn<QString>("arrow");
        QTest::newRow("name ascending ignores case")
            << QList<int>{1} << QList<int>{Qt::AscendingOrder}
            << QStringList{"a.mov", "B.zip", "c.iso", "d.pkg", "e.pdf"} << 1 << "  ↑";
        // Sorting by column 0 has no key of its own: the name column stays the key and only the
        // direction is taken from the call, so the list turns round.
        QTest::newRow("the check column keeps the name, now descending")
            << QList<int>{1, 0} << QList<int>{Qt::AscendingOrder, Qt::DescendingOrder}
            << QStringList{"e.pdf", "d.pkg", "c.iso", "B.zip", "a.mov"} << 1 << "  ↓";
        // Column 3 stays the key and the second call makes it ascending, which puts the oldest
        // first: 40, 30, 20, 10 and 5 days.
        QTest::newRow("the kind column keeps the column too")
            << QList<int>{3, 2} << QList<int>{Qt::DescendingOrder, Qt::AscendingOrder}
            << QStringList{"d.pkg", "a.mov", "B.zip", "c.iso", "e.pdf"} << 3 << "  ↑";
        QTest::newRow("last opened, newest first")
            << QList<int>{3} << QList<int>{Qt::DescendingOrder}
            << QStringList{"e.pdf", "c.iso", "B.zip", "a.mov", "d.pkg"} << 3 << "  ↓";
        QTest::newRow("size ascending, equal sizes in their earlier order")
            << QList<int>{1, 4} << QList<int>{Qt::AscendingOrder, Qt::AscendingOrder}
            << QStringList{"e.pdf", "a.mov", "d.pkg", "c.iso", "B.zip"} << 4 << "  ↑";
        // Names descending put d.pkg before a.mov. The three sorts by size then compare the two as
        // equal, so d.pkg still leads at the end, the reverse of the fixture's order.
        QTest::newRow("equal sizes keep their order through repeated sorts")
            << QList<int>{1, 4, 4, 4} << QList<int>{Qt::DescendingOrder, Qt::DescendingOrder, Qt::AscendingOrder,
                                                    Qt::DescendingOrder}
            << QStringList{"B.zip", "c.iso", "d.pkg", "a.mov", "e.pdf"} << 4 << "  ↓";
    }

    void sorting()
    {
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, orders);
        QFETCH(QStringList, expected);
        QFETCH(int, arrowSection);
        QFETCH(QString, arrow);
        LargeFilesModel model;
        model.setFiles(fixture());
        // Made after setFiles(), so it counts only the sort calls: one header signal for each of
        // them, also when the column stays the same and only the arrow turns.
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        for (qsizetype i = 0; i < columns.size(); ++i)
            model.sort(columns[i], Qt::SortOrder(orders[i]));
        QCOMPARE(names(model), expected);
        QCOMPARE(headers.count(), columns.size());
        // Column 0 has no heading, so the search for arrows starts at 1. Just one section may
        // carry an arrow, which shows that the old one was cleared.
        for (int section = 1; section <= 4; ++section) {
            const bool marked = header(model, section).endsWith(QStringLiteral("  ↑")) ||
                                header(model, section).endsWith(QStringLiteral("  ↓"));
            QCOMPARE(marked, section == arrowSection);
        }
        QVERIFY(header(model, arrowSection).endsWith(arrow));
    }

    void aClickOnAHeaderSortsThroughTheView()
    {
        LargeFilesModel model;
        QTableView view;
        view.setModel(&model);
        view.setSortingEnabled(true);
        // The model writes its arrow into the heading text, so the view's own indicator would be a
        // second one. This has to follow setSortingEnabled(true), which switches that indicator
        // on.
        view.horizontalHeader()->setSortIndicatorShown(false);
        model.setFiles(fixture());
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView *header = view.horizontalHeader();
        const QPoint name(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
        QCOMPARE(model.sortColumn, 1);
        QCOMPARE(model.sortOrder, Qt::AscendingOrder);
        QCOMPARE(names(model).first(), QStringLiteral("a.mov"));
        // A second click on the same section flips the direction; the first click on a new section
        // began with ascending.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
        QCOMPARE(model.sortOrder, Qt::DescendingOrder);
        QCOMPARE(names(model).first(), QStringLiteral("e.pdf"));
    }

    void ticksOutliveTheRows()
    {
        LargeFilesModel model;
        model.setFiles(fixture());
        const QString b = model.files.first().path;
        QSignalSpy selection(&model, &LargeFilesModel::selectionChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.toggle(b);
        QVERIFY(model.checked.contains(b));
        QCOMPARE(changed.count(), 1);
        // One signal covers the whole row, columns 0 to 4, because a tick changes the look of the
        // entire row and not just of its box.
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), model.index(0, 4));
        QVERIFY(model.index(0, 2).data(LargeFilesModel::CheckedRole).toBool());
        QVERIFY(!model.index(1, 2).data(LargeFilesModel::CheckedRole).toBool());
        model.toggle(b);
        QVERIFY(model.checked.isEmpty());
        QCOMPARE(selection.count(), 2);

        // Filtered out and back again: still ticked.
        model.toggle(b);
        // mid(3) leaves d.pkg and e.pdf. Ticks are kept by path in `checked`, apart from the rows,
        // so B.zip stays ticked while no row shows it.
        model.setFiles(fixture().mid(3));
        QVERIFY(model.checked.contains(b));
        model.setFiles(fixture());
        QCOMPARE(model.files.first().path, b);
        QVERIFY(model.index(0, 1).data(LargeFilesModel::CheckedRole).toBool());
        // A path no row shows still flips and still tells the footer.
        model.toggle(QStringLiteral("/elsewhere/x"));
        QVERIFY(model.checked.contains(QStringLiteral("/elsewhere/x")));
        // Two signals from the first two toggles, one from ticking again and one from the unknown
        // path: the two setFiles() calls in between added none.
        QCOMPARE(selection.count(), 4);
    }

    void roles()
    {
        LargeFilesModel model;
        QList<LargeFile> files = fixture();
        // One byte makes this the smallest file, so the sort by size puts it in row 5, where the
        // tooltip check looks for it.
        files.append(file(QStringLiteral("<b>bold</b>.iso"), 1, 0, QStringLiteral("/home/u/<i>x</i>")));
        model.setFiles(files);
        QCOMPARE(model.rowCount(), 6);
        for (int column = 0; column < 5; ++column) {
            const QModelIndex index = model.index(0, column);
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), QDir::toNativeSeparators(model.files.first().path));
            // No display text is given in any column: the delegate draws the row from FileRole,
            // and text here would be drawn by a default delegate instead.
            QVERIFY(!index.data(Qt::DisplayRole).isValid());
            QCOMPARE(index.data(LargeFilesModel::FileRole).value<LargeFile>().path, model.files.first().path);
        }
        QVERIFY(!model.data(model.index(6, 1), LargeFilesModel::FileRole).isValid());
        QVERIFY(!model.data(QModelIndex(), Qt::ToolTipRole).isValid());
        // A name that looks like markup is shown as written.
        const QString tip = model.index(5, 1).data(Qt::ToolTipRole).toString();
        // Tooltips take text that looks like HTML as rich text, so the path has to be escaped to
        // show its angle brackets.
        QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;.iso")));
        QVERIFY(!tip.contains(QStringLiteral("<b>")));
    }

    // The table paints a name with a line break as the name with its mark on one line, never a second line over
    // the folder under it.
    void namesArePaintedOnOneLine()
    {
        LargeFilesModel model;
        QTableView view;
        view.setModel(&model);
        ui::LargeFileDelegate delegate(&model, &view);
        const auto paintRow = [&](const QString &name, const QString &folder) {
            model.setFiles({file(name, 1, 0, folder)});
            QImage image(600, 54, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = image.rect();
            delegate.paint(&painter, option, model.index(0, 1));
            return image;
        };
        const QImage marked =
            paintRow(fmt::oneLine(QStringLiteral("two\nlines.iso")), QStringLiteral("/srv/a\uFFFDb"));
        QCOMPARE(paintRow(QStringLiteral("two\nlines.iso"), QStringLiteral("/srv/a\nb")), marked);
        // A different name must give a different picture. Without this the comparison above would
        // also pass if the delegate painted nothing at all.
        QVERIFY(marked != paintRow(QStringLiteral("twolines.iso"), QStringLiteral("/srv/ab")));
    }

    // A path with a line break or an override shows in the tooltip on one line, with the mark in place.
    void tooltipsStayOnOneLine()
    {
        LargeFilesModel model;
        // U+202E turns the text after it right to left, so a plain label would show this program
        // as "invoiceexe.jpg".
        const QString name = QString::fromUtf16(u"invoice\u202Egpj.exe");
        model.setFiles({file(name, 1, 0, QStringLiteral("/home/u/two\nlines"))});
        const QString tip = model.index(0, 1).data(Qt::ToolTipRole).toString();
        QCOMPARE(tip, fmt::displayPath(QDir::toNativeSeparators(model.files.first().path)));
        QVERIFY(!tip.contains(QLatin1Char('\n')) && !tip.contains(QChar(0x202E)));
    }

    void kindStyles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("color");
        QTest::newRow("disk image") << "Disk image" << "disc" << "#6366f1";
        QTest::newRow("video") << "Video" << "film" << "#ec4899";
        QTest::newRow("backup") << "Backup" << "archive" << "#8b5cf6";
        QTest::newRow("partial download") << "Partial download" << "download" << "#94a3b8";
        QTest::newRow("plain file") << "File" << "file" << "#64748b";
        // The lookup compares case exactly, so "video" misses "Video" and falls back to the look
        // of a plain file.
        QTest::newRow("case matters") << "video" << "file" << "#64748b";
    }

    void kindStyles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, icon);
        QFETCH(QString, color);
        const ui::KindStyle style = ui::kindStyle(kind);
        QCOMPARE(style.icon, icon);
        QCOMPARE(style.color.name(), color);
    }

    void theHoverRowFollowsTheMouseAndTheScrolling()
    {
        LargeFilesModel model;
        QList<LargeFile> files;
        // Falling sizes keep the files in the order they are made under the sort by size, so row i
        // shows f<i>.iso.
        for (int i = 0; i < 20; ++i)
            files.append(file(QStringLiteral("f%1.iso").arg(i), 1000 - i));
        model.setFiles(files);
        QTableView view;
        view.setModel(&model);
        // setItemDelegate() doesn't take ownership; the view as parent deletes the delegate.
        auto *delegate = new ui::LargeFileDelegate(&model, &view);
        view.setItemDelegate(delegate);
        view.viewport()->installEventFilter(delegate);
        view.setMouseTracking(true);
        view.verticalHeader()->setDefaultSectionSize(54);
        // Scrolling by pixel makes the bar's value a distance, so 54 * 2 below means exactly two
        // rows of 54 pixels.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Scrolling moves the rows under a resting mouse without a mouse event, so the hover row
        // has to be worked out again here.
        QObject::connect(view.verticalScrollBar(), &QScrollBar::valueChanged, delegate,
                         &ui::LargeFileDelegate::updateHover);
        view.resize(500, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(delegate->sizeHint({}, model.index(0, 0)), QSize(100, 54));

        const QPoint inRow1 = view.visualRect(model.index(1, 1)).center();
        QCursor::setPos(view.viewport()->mapToGlobal(inRow1));
        QTest::mouseMove(view.viewport(), inRow1);
        QTRY_COMPARE(delegate->hoverRow(), 1);

        view.verticalScrollBar()->setValue(54 * 2);
        // The mouse rests about 80 pixels down the viewport, in row 1. With 108 pixels scrolled
        // away it is over 188, and 188 / 54 gives row 3.
        QCOMPARE(delegate->hoverRow(), 3);

        // The cursor goes outside before the Leave event is sent, so a lookup of its position
        // can't find a row again.
        QCursor::setPos(view.viewport()->mapToGlobal(QPoint(-40, -40)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view.viewport(), &leave);
        QCOMPARE(delegate->hoverRow(), -1);
    }
};

DV_TEST_MAIN(TestLargeFilesModel)
#include "tst_largefilesmodel.moc"
