// The window at its smallest size in a long language (this test runs with DUSTVANE_LANG=de): the Overview's legend and
// chips, the review list's names and notes, the System Data legend and its scan steps' names read whole; only a
// single word wider than its label, or a step name too long for two lines, is cut, with the whole text in its tooltip.

#include "support/testenv.h"
#include "support/toolguard.h"
#include "support/windowtest.h"

#include "app/mainwindow.h"
#include "core/appstate.h"
#include "core/systemdatascanner.h"
#include "ui/charts.h"
#include "ui/i18n.h"
#include "ui/sidebar.h"
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr QSize kSmallest(960, 640);

// Whether `label` shows all of its text: wrapped between words where it wraps, every word within the label's width
// and every line within its height.
bool shownWhole(const QLabel *label)
{
    const QRect room = label->contentsRect();
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    bool wordsFit = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        wordsFit = wordsFit && line.naturalTextWidth() <= room.width();
        ++lines;
    }
    layout.endLayout();
    return wordsFit && lines * QFontMetrics(label->font()).lineSpacing() <= room.height();
}

// Whether a word of `label`'s text is wider than the label, so nothing but a cut shows it.
bool hasWordWiderThan(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QStringList words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::any_of(words.cbegin(), words.cend(), [&](const QString &word) {
        return metrics.horizontalAdvance(word) > label->contentsRect().width();
    });
}

// The texts among `labels` that are cut: all that do not show whole, except those cut only because a word is wider
// than the label, which must tell the whole text in their tooltip.
QStringList cutTexts(const QList<ui::ElidedLabel *> &labels)
{
    QStringList cut;
    for (const ui::ElidedLabel *label : labels) {
        if (!label->isVisible() || label->text().isEmpty() || shownWhole(label))
            continue;
        if (hasWordWiderThan(label) && label->toolTip() == ui::plainToolTip(label->text()))
            continue;
        cut.append(QStringLiteral("%1 (%2 px)").arg(label->text()).arg(label->width()));
    }
    return cut;
}

void showSmallest(ui::MainWindow &window)
{
    window.resize(kSmallest);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

class TestNarrowWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::prepareWindowApplication();
        QCOMPARE(i18n::effectiveLanguage(), QStringLiteral("de"));
    }

    void overviewHeroReadsWhole_data()
    {
        QTest::addColumn<bool>("scanned");
        QTest::newRow("before a scan") << false;
        QTest::newRow("after a scan") << true;
    }

    void overviewHeroReadsWhole()
    {
        QFETCH(bool, scanned);
        AppState state;
        if (scanned)
            state.loadDemo();
        ui::MainWindow window(&state);
        showSmallest(window);
        window.go(ui::Sidebar::Overview);
        QTest::qWait(50);
        QWidget *hero = window.page(ui::Sidebar::Overview)->findChild<QWidget *>(QStringLiteral("hero"));
        QVERIFY(hero);
        const QList<ui::ElidedLabel *> labels = hero->findChildren<ui::ElidedLabel *>();
        QVERIFY(labels.size() >= (scanned ? 5 : 4)); // the legend's captions and the two chips
        QVERIFY2(cutTexts(labels).isEmpty(), qPrintable(cutTexts(labels).join(QStringLiteral("; "))));
        // Nothing reaches past the card.
        for (const ui::ElidedLabel *label : labels)
            QVERIFY(hero->rect().contains(QRect(label->mapTo(hero, QPoint(0, 0)), label->size())));
    }

    void reviewListReadsWhole()
    {
        AppState state;
        state.loadDemo();
        // A category that found nothing because it may not look carries a note instead of its share.
        state.results[4].bytes = 0;
        state.results[4].items.clear();
        state.results[4].blocked = true;
        emit state.resultsChanged();
        ui::MainWindow window(&state);
        showSmallest(window);
        window.go(ui::Sidebar::Cleanup);
        QTest::qWait(50);
        QWidget *page = window.page(ui::Sidebar::Cleanup);
        QList<ui::ElidedLabel *> labels;
        for (QWidget *row : page->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^row-"))))
            labels += row->findChildren<ui::ElidedLabel *>();
        QVERIFY(labels.size() > state.results.size() / 2);
        QVERIFY2(cutTexts(labels).isEmpty(), qPrintable(cutTexts(labels).join(QStringLiteral("; "))));
    }

    void systemDataLegendReadsWhole()
    {
        AppState state;
        state.loadDemo();
        ui::MainWindow window(&state);
        showSmallest(window);
        window.go(ui::Sidebar::SystemData);
        QTest::qWait(50);
        QWidget *page = window.page(ui::Sidebar::SystemData);
        QList<ui::ElidedLabel *> captions;
        for (ui::ElidedLabel *label : page->findChildren<ui::ElidedLabel *>()) {
            if (label->property("role").toString() == QStringLiteral("caption"))
                captions.append(label);
        }
        QCOMPARE(captions.size(), 3);
        QVERIFY2(cutTexts(captions).isEmpty(), qPrintable(cutTexts(captions).join(QStringLiteral("; "))));
    }

    // While System Data is measured (the snapshot count held up by a slow stand-in for tmutil), most step names read
    // whole on at most two lines; one too long for that even beside the shortest bar is cut, and tells it.
    void scanStepNamesReadWholeOrTellIt()
    {
        const QString tools = testenv::freshFolder(QStringLiteral("tools"));
        QVERIFY(testenv::writeScript(tools + QStringLiteral("/tmutil"), "sleep 3\n"));
        testenv::ToolGuard guard(tools);
        AppState state;
        ui::MainWindow window(&state);
        showSmallest(window);
        window.go(ui::Sidebar::SystemData);
        QTest::qWait(100);
        const QList<ui::ScanStepRow *> steps = window.page(ui::Sidebar::SystemData)->findChildren<ui::ScanStepRow *>();
        QVERIFY(!steps.isEmpty());
        int whole = 0;
        for (const ui::ScanStepRow *step : steps) {
            const ui::ElidedLabel *name = step->nameLabel();
            if (shownWhole(name)) {
                ++whole;
                continue;
            }
            // Cut only once the bar has given the name all it can, and then told whole in the tooltip.
            QVERIFY2(step->bar()->width() == step->bar()->minimumWidth(), qPrintable(name->text()));
            QCOMPARE(name->toolTip(), ui::plainToolTip(name->text()));
        }
        QVERIFY2(whole * 3 >= int(steps.size()) * 2, qPrintable(QStringLiteral("%1 of %2").arg(whole).arg(steps.size())));
        QTRY_VERIFY_WITH_TIMEOUT(state.systemDataScanned, 20000);
    }
};

DV_TEST_MAIN(TestNarrowWindow)
#include "tst_narrowwindow.moc"
