#pragma once

#include <QWidget>

class QCheckBox;

namespace tarnwell {

struct GeneralOptions;

// "Start Up": whether the next start goes straight to the system tray.
class StartUpPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartUpPage(QWidget *parent = nullptr);

    void showOptions(const GeneralOptions &options);
    void storeInto(GeneralOptions &options) const;

    QCheckBox *cbSysTray() const { return m_sysTray; }

private:
    QCheckBox *m_sysTray = nullptr;
};

} // namespace tarnwell
