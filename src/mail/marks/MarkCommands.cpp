/*
 * Carries out the list's mark commands on the MessageListModel: toggling the selected rows,
 * clearing every mark, and clearing then letting MessageJudge mark again. Each command ends by
 * putting the totals in status panel 2 through the window. Information messages go through
 * UserPrompter.
 */
#include "MarkCommands.h"

#include "MarkCommandsWindow.h"

#include "base/Mark.h"
#include "classify/pipeline/MessageJudge.h"
#include "mail/MessageListModel.h"
#include "platform/UserPrompter.h"

#include <algorithm>

namespace tarnwell {

void MarkCommands::toggleMarks(const QList<int> &selectedRows)
{
    m_window.stopAlarm();
    // Sorting and dropping duplicates means a row selected twice is toggled once, not toggled
    // back.
    QList<int> rows = selectedRows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= m_list.count(); });
    // With an empty selection the loop below does nothing, but the totals are still refreshed.
    if (rows.isEmpty())
        NadaSelected();
    for (int row : rows)
        m_list.setMark(row, m_list.mark(row) == kDeleteMark ? kNoMark : kDeleteMark);
    ShowTotalCount();
}

void MarkCommands::resetMarks()
{
    clearMarks();
    ShowTotalCount();
}

void MarkCommands::markAgain()
{
    m_window.stopAlarm();
    // Marks are cleared first so that rows the judge no longer matches do not keep an old mark.
    clearMarks();
    m_judge.MarkForDeletion(MessageJudge::kAllRows);
    // The check runs after judging, so it counts only the marks the judge just set.
    if (m_list.markedCount() == 0)
        m_prompter.information(QString::fromLatin1(kNoneMatched));
    ShowTotalCount();
}

void MarkCommands::ShowTotalCount()
{
    m_window.showStatus(m_list.totalCountText());
}

void MarkCommands::NadaSelected()
{
    m_prompter.information(QString::fromLatin1(m_list.count() > 0 ? kNothingSelected : kNoMessagesListed));
}

void MarkCommands::clearMarks()
{
    for (int row = 0; row < m_list.count(); ++row)
        m_list.setMark(row, kNoMark);
}

} // namespace tarnwell
