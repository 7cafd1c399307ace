#pragma once

#include "StateImages.h"

#include "app/ColumnFit.h"

#include <QList>
#include <QTreeView>

namespace tarnwell {

class MessageListMenu;
class MessageListModel;

// The report view of the message list: the state image left of the subject, five
// columns, multiple selection, read-only, in server order (headings do not sort),
// with its right-click menu. The columns fit the visible width (see ColumnFit); the
// user's widths are kept as preferred widths. Letters typed into the list are the
// window's command keys, never a search that moves the selection.
class MessageListView : public QTreeView
{
    Q_OBJECT
public:
    static constexpr int kScrollStep = 20;

    explicit MessageListView(QWidget *parent = nullptr);

    void setMessageModel(MessageListModel *model);
    // FormShow loads the images; until then rows show no mark picture.
    StateImages &stateImages() { return m_images; }

    // Scrolls down by kScrollStep pixels, as each listed message arrives.
    void scrollDownStep();

    // The indexes of the selected rows, in list order.
    QList<int> selectedRows() const;

    // The right-click menu; the window gives it once its commands exist.
    MessageListMenu *contextMenu() const { return m_menu; }
    void setContextMenu(MessageListMenu *menu) { m_menu = menu; }

    // The widths the user chose (or the stored ones); what is shown is fitted to them.
    const ColumnFit::Widths &preferredColumnWidths() const { return m_preferred; }
    void setPreferredColumnWidths(const ColumnFit::Widths &widths);

    void keyboardSearch(const QString &search) override;

Q_SIGNALS:
    // A double click anywhere on the list, on a row or not.
    void doubleClickedList();
    // A mouse button pressed or a key released in the list: the user is here, and a
    // looping alarm ends.
    void touched();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Resizes of the viewport, also when a scroll bar comes or goes.
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitColumns();
    void columnResized(int column, int oldWidth, int newWidth);
    // Widens the least widths of Size and Date to the texts of these rows.
    void measureRows(int first, int last);
    void resetLeastWidths();

    StateImages m_images;
    MessageListMenu *m_menu = nullptr;
    ColumnFit::Widths m_preferred{220, 140, 120, 40, 130};
    ColumnFit::Widths m_least{};
    bool m_fitting = false;
};

} // namespace tarnwell
