#pragma once

#include "platform/ShellOpener.h"
#include "platform/SoundPlayer.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace tarnwell::test {

// Records the addresses the program asks the desktop to open; answers as set.
class RecordingShell final : public ShellOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return succeeds;
    }

    QList<QUrl> opened;
    bool succeeds = true;
};

// Records the sounds played, by name.
class RecordingSounds final : public SoundPlayer
{
public:
    void play(const QString &name) override { played << name; }

    QStringList played;
};

} // namespace tarnwell::test
