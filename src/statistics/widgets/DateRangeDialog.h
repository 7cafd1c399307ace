#pragma once

#include "statistics/DateRange.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QRadioButton;
class QSpinBox;

namespace tarnwell {

class RegionalFormats;

// "Select Date Range": between two dates, or during the previous months or days up
// to today. The range is computed when shown, on each choice and on OK.
class DateRangeDialog : public QDialog
{
    Q_OBJECT
public:
    DateRangeDialog(const RegionalFormats &formats, const QDate &today, QWidget *parent = nullptr);

    // The start and end fields.
    void setRange(const DateRange &range);
    // What OK confirmed (or what the fields say now).
    DateRange range() const { return m_range; }

    QRadioButton *rbBetween() const { return m_between; }
    QRadioButton *rbMonths() const { return m_months; }
    QRadioButton *rbDays() const { return m_days; }
    QDateEdit *edStart() const { return m_start; }
    QDateEdit *edEnd() const { return m_end; }
    QSpinBox *nMonths() const { return m_monthCount; }
    QSpinBox *nDays() const { return m_dayCount; }

    void computeStartEnd();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void enableFields();
    void startLeft();

    QDate m_today;
    DateRange m_range;
    QRadioButton *m_between = nullptr;
    QRadioButton *m_months = nullptr;
    QRadioButton *m_days = nullptr;
    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
    QSpinBox *m_monthCount = nullptr;
    QSpinBox *m_dayCount = nullptr;
};

} // namespace tarnwell
