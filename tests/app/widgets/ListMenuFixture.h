/*
 * Gives the list-menu tests a main window whose message list they fill, select and read back, and
 * a way to fire an action while capturing each viewer it opens. Rows go straight into the list
 * model, selection goes through the list view's selection model, and the rule tables come back
 * from the fixture's data folder through readSettings, so a test can check what a command saved.
 */
#pragma once

#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "app/widgets/MainActions.h"
#include "app/widgets/TfrmViewHeader.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "mail/MessageListModel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>

namespace tarnwell::test {

// The main window with rows put into its list (or listed from dovecot), the
// viewer's contents recorded as it opens.
class ListMenuFixture : public MainWindowFixture
{
protected:
    struct Viewed
    {
        QString title;
        QString text;
    };

    MessageListModel &list() { return context().mail().list(); }
    MainActions &actions() { return window().actions(); }

    void appendRow(const QByteArray &subject, const QByteArray &sender, const QByteArray &realName = {},
                   int mark = kNoMark)
    {
        MessageRow row;
        row.subject = subject;
        row.sender = sender;
        row.realName = realName;
        row.mark = mark;
        list().append(row);
        // Flushed after each append, so the row is in the model before a later select or listMarks
        // call uses it.
        list().flush();
    }

    void select(const QList<int> &rows)
    {
        QItemSelectionModel *selection = window().listView()->selectionModel();
        // The given rows replace any earlier selection; an empty list leaves nothing selected.
        selection->clearSelection();
        for (int row : rows)
            selection->select(list().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Triggers `action` and records every viewer it opens (closed with OK).
    QList<Viewed> triggerViewing(QAction *action)
    {
        QList<Viewed> viewed;
        // The answerer lives until the method returns, so it only handles viewers opened by this
        // one trigger.
        ModalAnswerer<TfrmViewHeader> answer([&viewed](TfrmViewHeader &viewer) {
            viewed.append({viewer.titleLabel()->text(), viewer.memo()->toPlainText()});
            // Clicking OK closes the modal viewer, which lets trigger() return.
            viewer.okButton()->click();
        });
        // A disabled action fails the expectation but is still triggered, so the test goes on with
        // an empty result.
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
        return viewed;
    }

    RuleTables savedTables()
    {
        RuleTables saved;
        SpamOptions options;
        RecordingPrompter reader;
        // Reads the fixture's data folder; the options and the recorded prompts are thrown away.
        readSettings(saved, options, folder, reader);
        return saved;
    }

    QList<int> listMarks()
    {
        QList<int> result;
        // One mark per row, in row order, so the result can be compared with a whole list at once.
        for (int row = 0; row < list().count(); ++row)
            result.append(list().mark(row));
        return result;
    }
};

} // namespace tarnwell::test
