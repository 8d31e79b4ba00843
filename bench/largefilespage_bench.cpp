// Times the Space Map page's answer to each keystroke of a search over the finder's maximum of 500 files: the
// filter, the re-sort, the treemap's new layout and the repaint of the treemap and the table. The reference is the
// same keystrokes in a search field that drives a plain QTableView through a QSortFilterProxyModel over the same
// rows (name and folder as the page searches them, without regard to case, sorted by size, largest first),
// repainted the same way. A keystroke's time runs until the event loop has nothing left to do, so that each side's
// delayed layouts and repaints count for that side. Several runs of one keystroke sequence; prints the medians, the
// medians of the keystrokes that change the rows and of those that keep them, the slowest keystroke of the page
// against one frame at 60 Hz, and the ratio of the medians (page / reference) as its last line.
//
//   largefilespage_bench [folder] [--runs N] [--keep]
//
// Offscreen. HOME and the XDG folders of this process point into a new folder inside `folder` (default: the current
// folder), removed at the end unless --keep is given, so the settings the page reads are never the user's.

#include "app/pages/largefilesmodel.h"
#include "app/pages/largefilespage.h"
#include "bench/benchtree.h"
#include "core/appstate.h"
#include "core/settings.h"
#include "ui/i18n.h"
#include "ui/theme.h"
#include "ui/treemap.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 500;
constexpr double kFrameMs = 1000.0 / 60;
// The role the reference searches: only the name and folder cells carry it, as the page searches only those.
constexpr int kSearchRole = Qt::UserRole + 1;

// 500 files in folders and of kinds like those of a real home, below the (sandbox) home folder: the search looks only
// at what follows the home, so what a term matches does not depend on where the benchmark runs.
QList<LargeFile> sampleFiles()
{
    static const char *const folders[] = {"Documents/Projects/Atlas", "Downloads", "Movies/Holidays",
                                          "Library/Containers/com.docker.docker/Data", "Documents/Projects/Report",
                                          "Music/Recordings", "Pictures/Exports", "Documents/Projects/Old/Backups"};
    static const char *const suffixes[] = {"mov", "iso", "zip", "pkg", "pdf", "bak", "wav", "psd", "part", "bin"};
    const QString home = QDir::homePath();
    const QDateTime now = QDateTime::currentDateTime();
    QList<LargeFile> files;
    for (int i = 0; i < kFiles; ++i) {
        LargeFile file;
        file.name = QStringLiteral("item-%1 take %2.%3").arg(i).arg(i % 17).arg(QLatin1String(suffixes[i % 10]));
        file.folder = QDir::toNativeSeparators(home + QLatin1Char('/') + QLatin1String(folders[(i * 7) % 8]));
        file.path = QDir::fromNativeSeparators(file.folder) + QLatin1Char('/') + file.name;
        file.kind = LargeFileFinder::kindFor(file.name);
        file.size = 40'000'000'000LL / (i + 1) + i;
        file.lastOpened = now.addDays(-((i * 37) % 900));
        files.append(file);
    }
    return files;
}

// The keystrokes: a term typed letter by letter and taken back, twice. An empty entry is a backspace.
QStringList keystrokes()
{
    QStringList keys;
    for (const QString &term : {QStringLiteral("projects"), QStringLiteral("mov")}) {
        for (const QChar c : term)
            keys.append(QString(c));
        for (qsizetype i = 0; i < term.size(); ++i)
            keys.append(QString());
    }
    return keys;
}

// Whether each keystroke changes which files the search shows (name or searched folder holding the term, letter case
// aside).
std::vector<bool> changesRows(const QList<LargeFile> &files, const QStringList &keys)
{
    const auto shown = [&files](const QString &term) {
        std::vector<bool> rows;
        for (const LargeFile &file : files)
            rows.push_back(file.name.contains(term, Qt::CaseInsensitive)
                           || ui::searchedFolder(file.folder).contains(term, Qt::CaseInsensitive));
        return rows;
    };
    std::vector<bool> changes;
    QString term;
    std::vector<bool> before = shown(term);
    for (const QString &key : keys) {
        if (key.isEmpty())
            term.chop(1);
        else
            term += key;
        std::vector<bool> after = shown(term);
        changes.push_back(after != before);
        before = std::move(after);
    }
    return changes;
}

// One keystroke in `field` and the event processing that follows it, which repaints what the keystroke changed (the
// window system asks for nothing else offscreen), until nothing is left to process: an item view lays itself out
// on a timer after its model changed, and repaints once more then. Its wall time in milliseconds.
double timeKeystroke(QLineEdit *field, const QString &key)
{
    const auto start = std::chrono::steady_clock::now();
    if (key.isEmpty())
        field->backspace();
    else
        field->insert(key);
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    for (int round = 0; round < 100 && dispatcher->processEvents(QEventLoop::AllEvents); ++round) {
    }
    return benchtree::seconds(std::chrono::steady_clock::now() - start) * 1000;
}

// The medians of `page` and `reference` over the keystrokes whose entry in `changes` is `which`.
void printSubset(const char *what, const std::vector<double> &page, const std::vector<double> &reference,
                 const std::vector<bool> &changes, bool which)
{
    std::vector<double> pageSome, referenceSome;
    for (size_t i = 0; i < page.size(); ++i) {
        if (changes[i % changes.size()] == which) {
            pageSome.push_back(page[i]);
            referenceSome.push_back(reference[i]);
        }
    }
    if (pageSome.empty())
        return;
    const double pageMedian = benchtree::median(pageSome);
    const double referenceMedian = benchtree::median(referenceSome);
    std::printf("keystrokes that %s the rows (%zu): median page %.3f ms, reference %.3f ms, ratio %.2f\n", what,
                pageSome.size(), pageMedian, referenceMedian, pageMedian / referenceMedian);
}

// The reference: a search field filtering a plain table through a sort and filter proxy.
struct Reference
{
    QWidget window;
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QLineEdit *field = new QLineEdit;
    QTableView *table = new QTableView;

    explicit Reference(const QList<LargeFile> &files)
    {
        model.setColumnCount(4);
        for (const LargeFile &file : files) {
            auto *name = new QStandardItem(file.name);
            name->setData(file.name, kSearchRole);
            auto *folder = new QStandardItem(file.folder);
            folder->setData(ui::searchedFolder(file.folder), kSearchRole);
            auto *size = new QStandardItem;
            size->setData(file.size, Qt::DisplayRole);
            auto *opened = new QStandardItem;
            opened->setData(file.lastOpened, Qt::DisplayRole);
            model.appendRow({name, folder, opened, size});
        }
        proxy.setSourceModel(&model);
        proxy.setFilterKeyColumn(-1);
        proxy.setFilterRole(kSearchRole);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setDynamicSortFilter(false);
        table->setModel(&proxy);
        table->verticalHeader()->setDefaultSectionSize(54);
        QObject::connect(field, &QLineEdit::textChanged, &proxy, [this](const QString &text) {
            proxy.setFilterFixedString(text.trimmed());
            proxy.sort(3, Qt::DescendingOrder);
        });
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(table, 1);
        proxy.sort(3, Qt::DescendingOrder);
    }
};

void sandbox(const std::string &root)
{
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const std::string path = root + "/" + name;
        std::filesystem::create_directories(path);
        if (::setenv(name, (std::string(name) == "HOME" ? root : path).c_str(), 1) != 0)
            benchtree::die("setenv");
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

} // namespace

int main(int argc, char *argv[])
{
    benchtree::Args args;
    if (!benchtree::parseArgs(argc, argv, &args))
        return 2;
    const std::string root = benchtree::makeTreeFolder(args.parent, "dustvane-spacemap-page-bench");
    sandbox(root);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dustvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Dustvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    i18n::install(&app);
    Theme::get()->install(&app);

    const QList<LargeFile> files = sampleFiles();
    AppState state;
    // As after a completed walk, so that showing the page starts none.
    state.largeFiles = files;
    state.largeScanned = true;
    ui::LargeFilesPage page(&state);
    page.resize(1000, 760);
    page.show();
    QLineEdit *pageField = page.findChild<QLineEdit *>();

    Reference reference(files);
    reference.window.resize(1000, 760);
    reference.window.show();
    QCoreApplication::processEvents();

    const QStringList keys = keystrokes();
    const std::vector<bool> changes = changesRows(files, keys);
    const QAbstractItemModel *pageRows = page.findChild<QTableView *>()->model();
    std::vector<double> pageTimes, referenceTimes;
    double slowest = 0;
    bool sameRows = pageRows->rowCount() == kFiles;
    // The first pass warms fonts, icons and caches on both sides and is not counted.
    for (int run = 0; run <= args.runs; ++run) {
        std::vector<double> pageRun, referenceRun;
        for (const QString &key : keys) {
            pageRun.push_back(timeKeystroke(pageField, key));
            referenceRun.push_back(timeKeystroke(reference.field, key));
            sameRows = sameRows && pageRows->rowCount() == reference.proxy.rowCount();
        }
        if (run == 0)
            continue;
        pageTimes.insert(pageTimes.end(), pageRun.begin(), pageRun.end());
        referenceTimes.insert(referenceTimes.end(), referenceRun.begin(), referenceRun.end());
        slowest = std::max(slowest, *std::max_element(pageRun.begin(), pageRun.end()));
        std::printf("run %d: %lld keystrokes, page median %.3f ms, reference median %.3f ms\n", run,
                    (long long)keys.size(), benchtree::median(pageRun), benchtree::median(referenceRun));
    }
    if (!args.keep)
        benchtree::removeTree(root);

    const double pageMedian = benchtree::median(pageTimes);
    const double referenceMedian = benchtree::median(referenceTimes);
    std::printf("%d files; rows after each keystroke: %s\n", kFiles, sameRows ? "the same" : "DIFFERENT");
    printSubset("change", pageTimes, referenceTimes, changes, true);
    printSubset("keep", pageTimes, referenceTimes, changes, false);
    std::printf("slowest page keystroke %.3f ms (one frame at 60 Hz: %.1f ms): %s\n", slowest, kFrameMs,
                slowest <= kFrameMs ? "within a frame" : "OVER A FRAME");
    std::printf("median page %.3f ms, median reference %.3f ms\n", pageMedian, referenceMedian);
    std::printf("ratio %.2f\n", pageMedian / referenceMedian);
    return sameRows ? 0 : 1;
}
