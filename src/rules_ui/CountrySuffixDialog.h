#pragma once

#include "classify/rules/CountrySuffixes.h"

#include <QDialog>

class QTreeWidget;

namespace tarnwell {

// "Internet WWW Country Suffixes": picks the country whose mail to block. OK or a
// double click on an entry gives its suffix (".CN") and name.
class CountrySuffixDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CountrySuffixDialog(QWidget *parent = nullptr);

    const CountrySuffix &chosen() const { return m_chosen; }
    QTreeWidget *list() const { return m_list; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill();

    QTreeWidget *m_list = nullptr;
    CountrySuffix m_chosen;
};

} // namespace tarnwell
