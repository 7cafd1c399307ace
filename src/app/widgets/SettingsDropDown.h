#pragma once

#include <QFrame>

namespace tarnwell {

class MainActions;
class PictureButton;

// The panel that drops down from "Settings && Stats": General settings, Spam
// settings, Stats, About, Smash it, Recycle bin, Help, and on the demo mailbox Reset
// demo.
class SettingsDropDown : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 54;
    static constexpr int kButtonHeight = 64;
    // The panel ends this far after the Help button.
    static constexpr int kRightMargin = 5;

    explicit SettingsDropDown(QWidget *parent = nullptr);

    PictureButton *btGeneral() const { return m_general; }
    PictureButton *btSpamSetup() const { return m_spam; }
    PictureButton *btStats() const { return m_stats; }
    PictureButton *btAbout() const { return m_about; }
    PictureButton *btBlammo() const { return m_blammo; }
    PictureButton *btRecycleBin() const { return m_bin; }
    PictureButton *btHelp() const { return m_help; }
    PictureButton *btResetDemo() const { return m_resetDemo; }

    // Shows "Reset demo" after Help; the panel then ends after it.
    void showResetDemo();

    // Sizes the panel to end kRightMargin pixels after its last button.
    void fitToButtons();
    // Opens below the given button.
    void popUpBelow(QWidget *anchor);

    // Each button closes the panel and triggers its command, and is enabled as the
    // command is.
    void follow(const MainActions &actions);

Q_SIGNALS:
    // "Reset demo", shown only on the demo mailbox.
    void resetDemoClicked();

private:
    PictureButton *add(const QString &name, const QString &caption, const QString &picture, const QString &toolTip);

    PictureButton *m_general = nullptr;
    PictureButton *m_spam = nullptr;
    PictureButton *m_stats = nullptr;
    PictureButton *m_about = nullptr;
    PictureButton *m_blammo = nullptr;
    PictureButton *m_bin = nullptr;
    PictureButton *m_help = nullptr;
    PictureButton *m_resetDemo = nullptr;
    int m_nextX = 0;
};

} // namespace tarnwell
