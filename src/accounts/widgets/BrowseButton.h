#pragma once

#include <QString>

class QPushButton;

namespace tarnwell {

class UserPrompter;

// The small "..." button beside a path box.
QPushButton *makeBrowseButton(const QString &hint);

enum class BrowseKind { Open, Save };

// Asks for a file starting at the current path; a name to save to without an extension
// gets defaultSuffix. Empty when cancelled.
QString browseForFile(UserPrompter &prompter, BrowseKind kind, const QString &current, const QString &filter,
                      const QString &defaultSuffix);

} // namespace tarnwell
