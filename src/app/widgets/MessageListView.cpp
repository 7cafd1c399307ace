/*
 * Shows the message list as a flat, read-only tree view and refits its column widths to the
 * viewport whenever the view, a column or the rows change. A delegate draws each row's mark
 * picture beside the subject and names the mark in a tooltip. Least widths for Size and Date are
 * measured as rows arrive or the model resets, and preferred widths come from the user's drags or
 * from setPreferredColumnWidths. fitColumns hands both to ColumnFit, and m_fitting keeps its own
 * resizes from being taken as drags. Mouse presses and key releases emit touched, and a left
 * double click emits doubleClickedList.
 */
#include "MessageListView.h"

#include "MessageListMenu.h"

#include "mail/MessageListModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace tarnwell {

namespace {

// Used both as the view's icon size and for the blank placeholder, so marked and unmarked rows
// reserve the same space.
constexpr int kImageSize = 16;
// A Date value that did not parse is shown as it came; it may be long, but it does
// not get to push the other columns aside.
constexpr int kMostTextWidth = 240;

// Puts the row's state image beside the subject; a row without a mark keeps the
// space empty so that subjects stay aligned.
class StateImageDelegate : public QStyledItemDelegate
{
public:
    StateImageDelegate(const StateImages &images, QObject *parent) : QStyledItemDelegate(parent), m_images(images)
    {
        // A transparent square fills the decoration slot for rows whose mark has no picture, and
        // for every row before the images are loaded.
        QPixmap blank(kImageSize, kImageSize);
        blank.fill(Qt::transparent);
        m_blank = QIcon(blank);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the Subject column carries the picture; the other columns keep the base styling.
        if (index.column() != MessageListModel::SubjectColumn)
            return;
        const QIcon icon = m_images.forMark(index.data(MessageListModel::MarkRole).toInt());
        // forMark returns a null icon for any mark outside the loaded list, including every mark
        // before load() has run.
        option->icon = icon.isNull() ? m_blank : icon;
        // The base call sets no decoration here because the model gives no icon, so the flag and
        // size are set explicitly to make the style reserve the slot, even for the blank icon.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(kImageSize, kImageSize);
    }

    // Over the mark picture the tooltip names the mark.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() == QEvent::ToolTip && index.column() == MessageListModel::SubjectColumn) {
            // The option is rebuilt with this delegate's icon so that the style computes the same
            // decoration rectangle the paint used.
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
            const QRect picture = view->style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, view);
            if (picture.contains(event->pos())) {
                // Passing the picture rectangle makes the tooltip close once the pointer leaves
                // the picture.
                QToolTip::showText(event->globalPos(),
                                   StateImages::describe(index.data(MessageListModel::MarkRole).toInt()), view,
                                   picture);
                return true;
            }
        }
        // Outside the picture, and for other help events, the default handling applies.
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    // A reference to the view's own StateImages member, so images loaded later are seen without
    // re-creating the delegate; the view owns both.
    const StateImages &m_images;
    QIcon m_blank;
};

} // namespace

MessageListView::MessageListView(QWidget *parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("lvMessages"));
    setAccessibleName(tr("Messages"));
    // No expanding, no editing and no sorting: rows stay in the model's order, and a selection
    // always takes whole rows.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(kImageSize, kImageSize));
    // Headings cannot be clicked, so a click cannot start a sort; stretching is off because
    // fitColumns sets every width itself.
    header()->setSectionsClickable(false);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);

    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPixelSize(13);
    setFont(listFont);

    setItemDelegate(new StateImageDelegate(m_images, this));
    // Every section resize reaches columnResized, including the ones fitColumns makes itself;
    // m_fitting tells them apart.
    connect(header(), &QHeaderView::sectionResized, this, &MessageListView::columnResized);
}

void MessageListView::setMessageModel(MessageListModel *model)
{
    setModel(model);
    // Only the new rows are measured, so least widths grow without rescanning the whole list.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { measureRows(first, last); });
    // A reset may remove the rows that set the widths, so the least widths restart from the
    // headings.
    connect(model, &QAbstractItemModel::modelReset, this, &MessageListView::resetLeastWidths);
    // The model may already hold rows when it is set.
    resetLeastWidths();
}

void MessageListView::resetLeastWidths()
{
    // Columns other than Size and Date keep a least width of 0.
    m_least = {};
    for (int c : {int(MessageListModel::SizeColumn), int(MessageListModel::DateColumn)})
        m_least[c] = std::max(0, header()->sectionSizeHint(c));
    // On an empty model this is measureRows(0, -1): the loop does nothing, but first > last still
    // forces a fit so that the reset widths are applied.
    measureRows(0, model()->rowCount() - 1);
}

void MessageListView::measureRows(int first, int last)
{
    // The text margins of an item view cell, as the common style draws them.
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    const QFontMetrics metrics = fontMetrics();
    bool wider = false;
    for (int row = first; row <= last; ++row) {
        for (int c : {int(MessageListModel::SizeColumn), int(MessageListModel::DateColumn)}) {
            // Example: if the focus frame margin is 1, the padding is 2*(1+1)+2 = 6; a Date text
            // 300 pixels wide gives 306, which the cap lowers to 240.
            const int width = std::min(
                kMostTextWidth, metrics.horizontalAdvance(model()->index(row, c).data().toString()) + padding);
            // Widths only grow here; a shorter text never narrows a column until resetLeastWidths
            // runs.
            if (width > m_least[c]) {
                m_least[c] = width;
                wider = true;
            }
        }
    }
    // A fit runs only when some least width grew, or for an empty range, which comes from
    // resetting an empty model.
    if (wider || first > last)
        fitColumns();
}

void MessageListView::setPreferredColumnWidths(const ColumnFit::Widths &widths)
{
    m_preferred = widths;
    fitColumns();
}

void MessageListView::keyboardSearch(const QString &)
{
    // The letters are the window's commands (M marks the selected rows): moving the
    // selection to a row that starts with the letter would make M mark another message.
}

void MessageListView::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, so viewport()->width() already holds the new size when the
    // columns are fitted.
    QTreeView::resizeEvent(event);
    fitColumns();
}

void MessageListView::fitColumns()
{
    // Without a model there are no sections to size; m_fitting stops the re-entry that
    // resizeSection causes through sectionResized.
    if (!model() || m_fitting)
        return;
    m_fitting = true;
    const ColumnFit::Widths shown = ColumnFit::fit(m_preferred, viewport()->width(), m_least);
    for (int c = 0; c < ColumnFit::kColumns; ++c)
        header()->resizeSection(c, shown[c]);
    m_fitting = false;
}

void MessageListView::columnResized(int column, int oldWidth, int newWidth)
{
    // Resizes made by fitColumns are not the user's choices and must not change the preferred
    // widths.
    if (m_fitting)
        return;
    // ColumnFit::dragged turns the drag into new preferred widths, and the shown widths are then
    // fitted again from them.
    m_preferred = ColumnFit::dragged(m_preferred, column, oldWidth, newWidth);
    fitColumns();
}

void MessageListView::scrollDownStep()
{
    QScrollBar *bar = verticalScrollBar();
    // QScrollBar clamps the value to its range, so at the bottom this has no effect.
    bar->setValue(bar->value() + kScrollStep);
}

QList<int> MessageListView::selectedRows() const
{
    QList<int> rows;
    // There is no selection model before a model is set, so the result is then empty.
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(index.row());
    // selectedRows() promises no order; sorting puts the rows in list order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void MessageListView::contextMenuEvent(QContextMenuEvent *event)
{
    // Until the window sets a menu, a right click does nothing, but the event is still accepted so
    // it does not pass to the parent.
    if (m_menu)
        m_menu->popup(event->globalPos());
    event->accept();
}

void MessageListView::mousePressEvent(QMouseEvent *event)
{
    // The signal is emitted before the base handling, so the alarm stops whatever the press then
    // does.
    Q_EMIT touched();
    QTreeView::mousePressEvent(event);
}

void MessageListView::keyReleaseEvent(QKeyEvent *event)
{
    Q_EMIT touched();
    // Passed on: the window's command keys act on release.
    QTreeView::keyReleaseEvent(event);
}

void MessageListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // Only the left button counts, and the base handling has already run for every button.
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClickedList();
}

} // namespace tarnwell
