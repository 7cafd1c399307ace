#pragma once

#include "mail/marks/QuickAdd.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace tarnwell {

// "Add selected message(s) to spam list": the messages' subjects, senders and real
// names, which the user may edit, and which kinds of rule to add for them.
class TfrmMarkForDeletion : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMarkForDeletion(QWidget *parent = nullptr);

    // Fills the grid from its first row; the rest stays empty.
    void setRows(const QList<QuickAdd::DialogRow> &rows);
    // Every grid row as it now reads, empty ones included.
    QList<QuickAdd::DialogRow> rows() const;
    MarkForDeletionChoice choice() const;

    QTableWidget *grid() const { return m_grid; }
    QCheckBox *cbSubject() const { return m_subject; }
    QCheckBox *cbFrom() const { return m_from; }
    QCheckBox *cbNames() const { return m_names; }
    QPushButton *btOK() const { return m_ok; }
    QPushButton *btCancel() const { return m_cancel; }

private:
    QTableWidget *m_grid = nullptr;
    QCheckBox *m_subject = nullptr;
    QCheckBox *m_from = nullptr;
    QCheckBox *m_names = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace tarnwell
