/*
 * Draws the cells of a file table without the base class's painting, taking the LargeFile record
 * and the tick from the model by role. Mouse events on the watched widget and calls from outside
 * both end in updateHover, which settles the number of the hovered row; paint reads that number
 * and never changes it. Positions inside a cell are fixed offsets that suit the height given by
 * sizeHint, so the two have to be changed together.
 */
#include "app/pages/largefilesdelegate.h"

#include "app/pages/largefilesmodel.h"
#include "core/fmt.h"
#include "ui/accessible.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTableView>

namespace ui {

namespace {

void paintCheckBox(QPainter *p, const QRect &r, bool ticked)
{
    const Theme *t = Theme::get();
    // In a cell that starts at 0 and is 54 px high, QRect puts the centre at 26, so the box runs
    // from 17 to 35. The tick's points further down are offsets from its corner and count on the
    // 18 px.
    const QRectF box(r.left() + 12, r.center().y() - 9, 18, 18);
    if (ticked) {
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::gradient(box));
    } else {
        p->setPen(QPen(t->dark ? QColor(255, 255, 255, 71) : QColor(15, 23, 42, 71), 1.5));
        p->setBrush(t->dark ? QColor(255, 255, 255, 10) : QColor(Qt::white));
    }
    // The inset is half of the 1.5 px pen, which keeps the outline inside the box.
    p->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 5, 5);
    if (!ticked)
        return;
    QPen pen(Qt::white, 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    const QPointF o = box.topLeft();
    const QPointF mark[] = {o + QPointF(5, 9.5), o + QPointF(8, 12.5), o + QPointF(13.5, 6)};
    p->drawPolyline(mark, 3);
}

void paintName(QPainter *p, const QRect &r, const LargeFile &file)
{
    const Theme *t = Theme::get();
    const KindStyle style = kindStyle(file.kind);
    const QRectF tile(r.left() + 12.5, r.center().y() - 13.5, 27, 27);
    paintTintedTile(p, tile, 8, style.color);
    icons::paint(p, tile.adjusted(6.5, 6.5, -6.5, -6.5), style.icon, style.color);

    // Name and folder share this rectangle, one aligned to its top and one to its bottom, so they
    // stay apart only while the row is tall enough. The 52 px clear the tile, which ends at 39.5.
    const QRect text(QPoint(r.left() + 52, r.top() + 9), QPoint(r.right() - 12, r.bottom() - 9));
    const QFont nameFont = t->font(13, 500);
    p->setFont(nameFont);
    p->setPen(t->text);
    p->drawText(text, Qt::AlignLeft | Qt::AlignTop,
                QFontMetrics(nameFont).elidedText(fmt::displayName(file.name), Qt::ElideRight, text.width()));
    const QFont folderFont = t->mono(11, 400);
    p->setFont(folderFont);
    p->setPen(t->text3);
    p->drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                QFontMetrics(folderFont).elidedText(fmt::displayPath(fmt::shortPath(file.folder)), Qt::ElideMiddle,
                                                          text.width()));
}

} // namespace

LargeFileDelegate::LargeFileDelegate(LargeFilesModel *model, QTableView *view)
    : QStyledItemDelegate(view)
    , m_model(model)
    , m_view(view)
{
}

bool LargeFileDelegate::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        updateHover();
        break;
    default:
        break;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void LargeFileDelegate::updateHover()
{
    QWidget *viewport = m_view->viewport();
    const QPoint pos = viewport->mapFromGlobal(QCursor::pos());
    // The pointer's position is read afresh and may lie outside, as after a Leave. indexAt goes by
    // coordinates alone, hence the test against the visible rectangle first.
    const int row = viewport->rect().contains(pos) ? m_view->indexAt(pos).row() : -1;
    if (row == m_hoverRow)
        return;
    m_hoverRow = row;
    // The old and the new row both change, across all columns, so the whole viewport is repainted.
    // Moves within one row have returned above.
    viewport->update();
}

void LargeFileDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Theme *t = Theme::get();
    const QRect r = option.rect;
    const LargeFile file = index.data(LargeFilesModel::FileRole).value<LargeFile>();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The row under the pointer, and the current row while the keyboard moves in the table.
    const bool keyboardRow = m_view->hasFocus() && ui::keyboardFocusMode() && m_view->currentIndex().row() == index.row();
    if (index.row() == m_hoverRow || keyboardRow)
        p->fillRect(r, t->hover);
    // Drawn after the hover fill, which would otherwise cover the line.
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), t->line);

    const QRect cell(QPoint(r.left() + 12, r.top()), QPoint(r.right() - 12, r.bottom()));
    switch (index.column()) {
    case LargeFilesModel::CheckColumn:
        paintCheckBox(p, r, index.data(LargeFilesModel::CheckedRole).toBool());
        break;
    case LargeFilesModel::NameColumn:
        paintName(p, r, file);
        break;
    case LargeFilesModel::KindColumn:
        p->setFont(t->font(13, 400));
        p->setPen(t->text2);
        p->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, file.kind);
        break;
    case LargeFilesModel::OpenedColumn: {
        // The limit itself counts as old: with oldMonths at 12, an age of 12 months is drawn in
        // the warning colour and 11 is not.
        const bool old = fmt::monthsSince(file.lastOpened) >= m_model->oldMonths;
        p->setFont(t->font(13, old ? 500 : 400));
        p->setPen(old ? t->warn : t->text2);
        p->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, fmt::age(file.lastOpened));
        break;
    }
    default:
        p->setFont(t->mono(13, 600));
        p->setPen(t->text);
        p->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, fmt::bytes(file.size));
        break;
    }
    p->restore();
}

QSize LargeFileDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(100, 54);
}

} // namespace ui
