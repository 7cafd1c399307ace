#pragma once

#include <QWidget>

class QComboBox;

namespace tarnwell {

struct GeneralOptions;

// "Connection": the dial-up choice, "None" and the system's phone book entries.
class ConnectionPage : public QWidget
{
    Q_OBJECT
public:
    explicit ConnectionPage(const QStringList &dialUpEntries, QWidget *parent = nullptr);

    void showOptions(const GeneralOptions &options);
    // A stored position past the end of the list selects nothing and is kept as it
    // was stored, so it never reads back as an entry.
    void storeInto(GeneralOptions &options) const;

    QComboBox *RASComboBox() const { return m_ras; }

private:
    QComboBox *m_ras = nullptr;
};

} // namespace tarnwell
