#pragma once

// The Space Map's file table: a table model over the large files the finder delivered, with the set of ticked paths
// and its own stable sorting, and the look of each file kind (an icon and a colour) that the table, the treemap and
// the "Largest so far" rows share. The model holds no display strings: everything visible is painted by
// LargeFileDelegate from the whole record (FileRole). GUI thread only.

#include "core/largefilefinder.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ui {

// How a file kind looks: an icon of the resource set (for icons::paint) and its colour.
struct KindStyle
{
    QString icon;
    QColor color;
};

// The look of a kind name as LargeFileFinder::kindFor gives it (compared exactly); any other kind, "File" included,
// gets the plain file icon in slate grey.
KindStyle kindStyle(const QString &kind);

// The part of `folder` that the search looks in, as the rows show it: below the home folder what follows it
// ("Downloads/Old"), for the home folder itself nothing, elsewhere the whole folder; native separators. The home
// folder's own path (the user name, say) is never searched, or a term from it would match every file.
QString searchedFolder(const QString &folder);

class LargeFilesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int { CheckColumn = 0, NameColumn = 1, KindColumn = 2, OpenedColumn = 3, SizeColumn = 4 };
    enum Role : int {
        FileRole = Qt::UserRole + 1,    // the row's LargeFile
        CheckedRole = Qt::UserRole + 2, // bool: the row's path is in `checked`
    };

    explicit LargeFilesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // The same for every column: the native path as the tooltip, FileRole and CheckedRole; for screen readers each
    // column's own text (Qt::AccessibleTextRole: ticked or not, name and folder, kind, age, size); nothing for other
    // roles.
    QVariant data(const QModelIndex &index, int role) const override;
    // Upper-case column titles, the sorted one with an arrow; sizes and ages are aligned right.
    QString accessibleText(int column, const LargeFile &file) const;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Sorts `files` stably by name (column 1, letter case ignored), last opening (3) or size (any other); the check
    // and kind columns (0, 2) keep the current column and only take the direction. Also what a header click calls.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Replaces the rows with `list`, sorted by the current column, in one reset; nothing happens when that gives the
    // rows already shown. `checked` is kept as it is.
    void setFiles(const QList<LargeFile> &list);
    // Ticks or unticks `path`, repaints its rows and emits selectionChanged().
    void toggle(const QString &path);
    // Unticks every path of `paths`, repaints the rows that show them and emits selectionChanged() once.
    void untick(const QStringList &paths);

    QList<LargeFile> files;             // the rows, in display order
    QSet<QString> checked;              // ticked paths, also of files no row shows at the moment
    int oldMonths = 6;                  // from this many whole months on, the last opening is shown as old
    int sortColumn = SizeColumn;
    Qt::SortOrder sortOrder = Qt::DescendingOrder;

signals:
    void selectionChanged();

private:
    // Sorts `rows` stably by sortColumn in sortOrder.
    void sortRows(QList<LargeFile> &rows) const;
};

} // namespace ui
