#pragma once

// The painter of the Space Map's file table: every cell drawn by hand from the row's LargeFile (a check box, the
// kind tile with the name over its folder, the kind, the age of the last opening and the size), rows 54 px high and
// parted by a hairline, and a hover fill on the row under the mouse. GUI thread only.
//
// The table that uses it makes it its item delegate and its viewport's event filter, turns on mouse tracking and
// connects its vertical scroll bar's valueChanged to updateHover, so the hover follows rows that scroll under a
// resting mouse.

#include <QStyledItemDelegate>

class QTableView;

namespace ui {

class LargeFilesModel;

class LargeFileDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Parented to `view`; `model` is read for its age limit and must outlive the delegate.
    LargeFileDelegate(LargeFilesModel *model, QTableView *view);

    // Watches the viewport's mouse moves, entries and exits for the hover; never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Finds the row under the mouse pointer again (-1 when it is off the viewport or below the last row) and
    // repaints the viewport when it changed.
    void updateHover();
    int hoverRow() const { return m_hoverRow; }

private:
    LargeFilesModel *m_model;
    QTableView *m_view;
    int m_hoverRow = -1;
};

} // namespace ui
