/*
 * Serves a sorted list of files to a table view and keeps the set of ticked paths apart from the
 * rows. New rows enter through setFiles and sort reorders those already held; both use sortRows
 * and so the same column and direction. Since ticks are keyed by path, neither of the two disturbs
 * them. toggle and untick change the ticks, report the affected rows to the view and then emit
 * selectionChanged.
 */
#include "app/pages/largefilesmodel.h"

#include "core/fmt.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <algorithm>

namespace ui {

namespace {

// Indexed by column number, so the order and length must follow the columns up to SizeColumn. The
// null entry gives the check column an empty header.
const char *const kHeaders[] = {
    nullptr,
    QT_TRANSLATE_NOOP("LargeFilesModel", "Name"),
    QT_TRANSLATE_NOOP("LargeFilesModel", "Kind"),
    QT_TRANSLATE_NOOP("LargeFilesModel", "Last opened"),
    QT_TRANSLATE_NOOP("LargeFilesModel", "Size"),
};

// Every field of the record: a row that differs in any of them looks different.
bool sameFile(const LargeFile &a, const LargeFile &b)
{
    // A field added to LargeFile has to be compared here too, or setFiles would take a row that
    // changed in it for the old one and keep showing the old value.
    return a.path == b.path && a.name == b.name && a.folder == b.folder && a.kind == b.kind && a.size == b.size
        && a.lastOpened == b.lastOpened;
}

} // namespace

// The match is exact, case included: "Video" gets the film icon, while "video" or an unlisted kind
// gets the grey file icon.
KindStyle kindStyle(const QString &kind)
{
    static const QHash<QString, KindStyle> styles = [] {
        const auto style = [](const char *icon, const char *color) {
            return KindStyle{QString::fromLatin1(icon), QColor::fromString(QLatin1String(color))};
        };
        return QHash<QString, KindStyle>{
            {QStringLiteral("Disk image"), style("disc", "#6366f1")},
            {QStringLiteral("Video"), style("film", "#ec4899")},
            {QStringLiteral("Archive"), style("archive", "#f59e0b")},
            {QStringLiteral("Installer"), style("download", "#0ea5e9")},
            {QStringLiteral("Document"), style("file", "#10b981")},
            {QStringLiteral("Backup"), style("archive", "#8b5cf6")},
            {QStringLiteral("Audio"), style("file", "#14b8a6")},
            {QStringLiteral("Image"), style("image", "#f97316")},
            {QStringLiteral("Partial download"), style("download", "#94a3b8")},
        };
    }();
    static const KindStyle other{QStringLiteral("file"), QColor::fromString(QLatin1String("#64748b"))};
    return styles.value(kind, other);
}

// A folder below the home folder comes back relative to it, as "Movies" for "~/Movies"; one
// elsewhere comes back as shortPath gives it.
QString searchedFolder(const QString &folder)
{
    const QString shown = fmt::shortPath(folder);
    if (!shown.startsWith(QLatin1Char('~')))
        return shown;
    return shown.mid(2); // past "~" and its separator; empty for the home folder itself
}

LargeFilesModel::LargeFilesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int LargeFilesModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: Qt also asks with a cell as the parent, and a cell has no children.
    return parent.isValid() ? 0 : int(files.size());
}

int LargeFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant LargeFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= files.size())
        return QVariant();
    const LargeFile &file = files.at(index.row());
    switch (role) {
    case Qt::ToolTipRole:
        return plainToolTip(fmt::displayPath(QDir::toNativeSeparators(file.path)));
    case FileRole:
        return QVariant::fromValue(file);
    case CheckedRole:
        return checked.contains(file.path);
    case Qt::AccessibleTextRole:
        return accessibleText(index.column(), file);
    // Qt::DisplayRole ends here as well, so the view gets no text of its own to draw. Screen
    // readers get theirs from accessibleText, which has to stay in step with what the delegate
    // paints.
    default:
        return QVariant();
    }
}

QString LargeFilesModel::accessibleText(int column, const LargeFile &file) const
{
    switch (column) {
    case CheckColumn:
        return checked.contains(file.path) ? QCoreApplication::translate("LargeFilesModel", "Selected")
                                           : QCoreApplication::translate("LargeFilesModel", "Not selected");
    case NameColumn:
        return fmt::displayName(file.name) + QStringLiteral(", ") + fmt::displayPath(fmt::shortPath(file.folder));
    case KindColumn:
        return file.kind;
    case OpenedColumn:
        return fmt::age(file.lastOpened);
    default:
        return fmt::bytes(file.size);
    }
}

QVariant LargeFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section > SizeColumn)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        const bool right = section == OpenedColumn || section == SizeColumn;
        return QVariant::fromValue(Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    if (!kHeaders[section])
        return QString();
    QString text = QCoreApplication::translate("LargeFilesModel", kHeaders[section]).toUpper();
    // The arrow marks the column the rows are really sorted by, which after a click on another
    // header may not be the clicked one.
    if (section != KindColumn && section == sortColumn)
        text += sortOrder == Qt::DescendingOrder ? QStringLiteral("  ↓") : QStringLiteral("  ↑");
    return text;
}

void LargeFilesModel::sort(int column, Qt::SortOrder order)
{
    // The check and kind columns are no sort keys: the previous column stays, but the new
    // direction still applies. With the rows sorted by size, asking for Kind ascending puts the
    // smallest file first.
    if (column != CheckColumn && column != KindColumn)
        sortColumn = column;
    sortOrder = order;
    emit layoutAboutToBeChanged();
    sortRows(files);
    emit layoutChanged();
    // The arrow is part of the header text, so the header has to be told to fetch it again.
    emit headerDataChanged(Qt::Horizontal, 0, SizeColumn);
}

void LargeFilesModel::sortRows(QList<LargeFile> &rows) const
{
    const auto less = [this](const LargeFile &a, const LargeFile &b) {
        switch (sortColumn) {
        case NameColumn:
            return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
        case OpenedColumn:
            return a.lastOpened < b.lastOpened;
        default:
            return a.size < b.size;
        }
    };
    // Descending swaps the arguments instead of reversing the result, so equal rows keep their
    // incoming order both ways: A 5, B 5, C 9 becomes C, A, B.
    if (sortOrder == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(), [&less](const LargeFile &a, const LargeFile &b) { return less(b, a); });
}

void LargeFilesModel::setFiles(const QList<LargeFile> &list)
{
    // Sorted before the comparison because `files` is held sorted; otherwise a mere difference in
    // order would count as a change. The four-iterator std::equal also copes with lists of
    // different length.
    QList<LargeFile> rows = list;
    sortRows(rows);
    // A search keystroke often keeps the rows as they are: the view then has nothing to lay out or repaint.
    if (std::equal(rows.begin(), rows.end(), files.begin(), files.end(), sameFile))
        return;
    beginResetModel();
    files = rows;
    endResetModel();
}

void LargeFilesModel::untick(const QStringList &paths)
{
    const QSet<QString> gone(paths.cbegin(), paths.cend());
    // Paths without a row are dropped from the set too. selectionChanged follows once at the end,
    // when the ticks and the rows agree again.
    checked.subtract(gone);
    for (int row = 0; row < files.size(); ++row) {
        if (gone.contains(files.at(row).path))
            emit dataChanged(index(row, 0), index(row, SizeColumn));
    }
    emit selectionChanged();
}

void LargeFilesModel::toggle(const QString &path)
{
    // remove tells whether the path was ticked, so a single call both clears a tick and decides if
    // one must be set. This works for a path without a row as well; then no dataChanged is sent.
    if (!checked.remove(path))
        checked.insert(path);
    for (int row = 0; row < files.size(); ++row) {
        if (files.at(row).path == path)
            emit dataChanged(index(row, 0), index(row, SizeColumn));
    }
    emit selectionChanged();
}

} // namespace ui
