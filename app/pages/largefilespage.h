#pragma once

// The Space Map page: the largest files of the home folder, as the application model's finder found them, in three
// views: an introduction with a start button; the walk under way (a radar, counters and the largest files so far);
// and the result, with filters (all, not opened for the months of the "large/oldMonths" setting, Downloads), a
// search field, a treemap of the files that pass them, the file table and a footer that reveals the ticked files in
// the file manager or moves them to the Trash. Only ticked files that the filter and the search show are acted on;
// ticks on hidden files stay for when they show again.
//
// The page holds no model data: it reads AppState's members, calls its operations and rebuilds its views on
// largeFilesChanged, largeProgress, AppSettings::changed and Theme::changed. The first time it is shown it starts a
// walk, unless one has completed or runs (MeasuringPage). GUI thread only.

#include "app/pages/measuringpage.h"
#include "core/largefilefinder.h"

#include <QList>
#include <QString>
#include <QStringList>

class AppState;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableView;
class QVBoxLayout;

namespace ui {

class Button;
class Card;
class IconTile;
class LargeFilesModel;
class PageHeader;
class Radar;
class Segmented;
class Spinner;
class Treemap;

class LargeFilesPage : public MeasuringPage
{
    Q_OBJECT

public:
    enum Filter : int { AllFilter = 0, UnusedFilter = 1, DownloadsFilter = 2 };

    // `state` is not owned and must outlive the page. Builds the views and shows the one that fits the model.
    explicit LargeFilesPage(AppState *state, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool measured() const override;
    bool measuring() const override;
    void startMeasuring() override;
    void beginMeasuringView() override;
    void showResults() override;
    void clockTicked() override;

private:
    QWidget *buildIntro();
    QWidget *buildScan();
    QWidget *buildResults();

    // The header and its buttons as the model is now, and the view that fits it: the walk under way, its result, or
    // the introduction.
    void syncState();
    // Recomputes the table rows, the treemap and the footer from the filter, the search text and the settings.
    void applyFilter();
    // Recomputes the footer text, the treemap's marks and which footer buttons work.
    void refreshFooter();
    // The table header from the keyboard: the arrows move among the columns it sorts by, Space or Return sorts as a
    // click on the column does. True when the key was used.
    bool headerKey(QKeyEvent *event);
    // Puts the focus ring on the header's current column.
    void showHeaderColumn();
    void onProgress(qlonglong checked, const QString &dir, int found, qlonglong foundBytes,
                    const QList<LargeFile> &largest);
    // Rebuilds the "Largest so far" rows, only when the list's paths differ from the rows shown.
    void showLargest(const QList<LargeFile> &list);
    // The ticked paths of the rows the table shows, in table order.
    QStringList visibleTicked() const;
    void reveal();
    // Shows `path` in the file manager, or tells the user that it couldn't.
    void revealPath(const QString &path);
    void moveToTrash();
    void refreshLook();

    AppState *m_state;
    PageHeader *m_header = nullptr;
    Button *m_rescanButton = nullptr;

    IconTile *m_introTile = nullptr;
    Button *m_findButton = nullptr;

    Radar *m_radar = nullptr;
    QLabel *m_pathLabel = nullptr;
    QLabel *m_itemsValue = nullptr;
    QLabel *m_foundValue = nullptr;
    QLabel *m_elapsedValue = nullptr;
    QLabel *m_lookingLabel = nullptr;
    QVBoxLayout *m_largestList = nullptr;
    QStringList m_shownLargest;

    Segmented *m_filter = nullptr;
    QLineEdit *m_search = nullptr;
    Treemap *m_treemap = nullptr;
    Card *m_treemapCard = nullptr;
    QTableView *m_table = nullptr;
    int m_headerColumn = -1; // the header's column under the keyboard, -1 before the header first had the focus
    QLabel *m_emptyLabel = nullptr; // over the table while it has no rows
    LargeFilesModel *m_model = nullptr;
    Spinner *m_busySpinner = nullptr;
    QLabel *m_footerText = nullptr;
    Button *m_revealButton = nullptr;
    Button *m_trashButton = nullptr;
};

} // namespace ui
