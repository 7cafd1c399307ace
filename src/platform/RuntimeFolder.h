#pragma once

#include <QString>

namespace tarnwell {

// The user's private folder for local sockets: XDG_RUNTIME_DIR when it is a folder of
// this user's own that nobody else may enter, otherwise "tarnwell-<uid>" in the
// temporary folder, made (or tightened to) 0700. Empty when neither can be had, for
// example when another user made that folder first.
QString privateRuntimeFolder();

// A real folder (not a link to one), owned by this user, closed to everyone else.
bool isPrivateFolder(const QString &path);

} // namespace tarnwell
