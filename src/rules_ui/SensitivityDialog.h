#pragma once

#include <QDialog>

class QComboBox;

namespace tarnwell {

// "Non-English Language Sensitivity": the share of non-English characters that marks a
// message. Shows the stored choice; OK stores the new one in the spam options file at
// once.
class SensitivityDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SensitivityDialog(const QString &optionsPath, QWidget *parent = nullptr);

    int range() const;
    QComboBox *cbRange() const { return m_range; }

    void accept() override;

private:
    QString m_optionsPath;
    QComboBox *m_range = nullptr;
};

} // namespace tarnwell
