#include "BrowseButton.h"

#include "platform/UserPrompter.h"

#include <QFileInfo>
#include <QPushButton>

namespace tarnwell {

QPushButton *makeBrowseButton(const QString &hint)
{
    auto *button = new QPushButton(QStringLiteral("..."));
    button->setToolTip(hint);
    // "..." read aloud says nothing; the hint says what the button does.
    button->setAccessibleName(hint);
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    return button;
}

QString browseForFile(UserPrompter &prompter, BrowseKind kind, const QString &current, const QString &filter,
                      const QString &defaultSuffix)
{
    QString chosen = kind == BrowseKind::Save ? prompter.saveFileName({}, current, filter)
                                              : prompter.openFileName({}, current, filter);
    // An opened file is taken as it is named.
    if (kind == BrowseKind::Save && !chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + defaultSuffix;
    return chosen;
}

} // namespace tarnwell
