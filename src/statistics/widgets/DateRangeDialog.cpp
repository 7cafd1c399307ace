/*
 * Dialog for picking a date range three ways: between two dates, the previous N months (1 to 12)
 * or the previous N days (1 to 365). Each radio click, the OK button and each showing recompute
 * m_range by handing the checked choice, both dates, both counts and today to the free function
 * tarnwell::computeStartEnd. setRange primes the date fields and m_range, and enableFields keeps
 * only the checked choice's fields editable.
 */
#include "DateRangeDialog.h"

#include "platform/RegionalFormats.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarnwell {

DateRangeDialog::DateRangeDialog(const RegionalFormats &formats, const QDate &today, QWidget *parent)
    : QDialog(parent), m_today(today), m_range{today, today}
{
    setObjectName(QStringLiteral("DateRangeDialog"));
    setWindowTitle(tr("Select Date Range"));
    auto *title = new QLabel(tr("Select a date range"));
    QFont big = title->font();
    // The heading is four points larger than the label's default font, and bold.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);

    m_between = new QRadioButton(tr("between"));
    m_months = new QRadioButton(tr("during the previous"));
    // Both count choices share a label; their grid row and object name tell them apart.
    m_days = new QRadioButton(tr("during the previous"));
    m_between->setObjectName(QStringLiteral("rbBetween"));
    m_months->setObjectName(QStringLiteral("rbMonths"));
    m_days->setObjectName(QStringLiteral("rbDays"));
    // Between is checked from the start, and the enableFields call at the end of the constructor
    // enables its date fields to match.
    m_between->setChecked(true);
    auto dateField = [&formats](const char *name) {
        auto *field = new QDateEdit;
        field->setObjectName(QLatin1String(name));
        field->setCalendarPopup(true);
        field->setDisplayFormat(formats.shortDateFormat());
        field->setLocale(formats.locale());
        return field;
    };
    m_start = dateField("edStart");
    m_end = dateField("edEnd");
    m_monthCount = new QSpinBox;
    m_monthCount->setObjectName(QStringLiteral("nMonths"));
    m_monthCount->setRange(1, 12);
    m_dayCount = new QSpinBox;
    m_dayCount->setObjectName(QStringLiteral("nDays"));
    m_dayCount->setRange(1, 365);
    m_start->setAccessibleName(tr("Start date"));
    m_end->setAccessibleName(tr("End date"));
    m_monthCount->setAccessibleName(tr("Number of months"));
    m_dayCount->setAccessibleName(tr("Number of days"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_between, 0, 0);
    grid->addWidget(m_start, 0, 1);
    grid->addWidget(new QLabel(tr("and")), 0, 2);
    grid->addWidget(m_end, 0, 3);
    grid->addWidget(m_months, 1, 0);
    grid->addWidget(m_monthCount, 1, 1);
    grid->addWidget(new QLabel(tr("months")), 1, 2);
    grid->addWidget(m_days, 2, 0);
    grid->addWidget(m_dayCount, 2, 1);
    grid->addWidget(new QLabel(tr("days")), 2, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // The range is recomputed just before accept, so a caller reading it after exec sees the
    // fields as they stood on OK; Cancel leaves m_range as last computed.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        computeStartEnd();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // Fixed size: the dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QRadioButton *choice : {m_between, m_months, m_days}) {
        // On each click of a choice, fields are enabled first, then the range is recomputed from
        // them.
        connect(choice, &QRadioButton::clicked, this, [this] {
            enableFields();
            computeStartEnd();
        });
    }
    connect(m_start, &QDateEdit::editingFinished, this, &DateRangeDialog::startLeft);
    enableFields();
}

void DateRangeDialog::setRange(const DateRange &range)
{
    m_start->setDate(range.start);
    m_end->setDate(range.end);
    // The checked choice is not changed; showEvent recomputes m_range from the fields and that
    // choice when the dialog appears.
    m_range = range;
}

void DateRangeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    computeStartEnd();
}

void DateRangeDialog::enableFields()
{
    m_start->setEnabled(m_between->isChecked());
    m_end->setEnabled(m_between->isChecked());
    m_monthCount->setEnabled(m_months->isChecked());
    m_dayCount->setEnabled(m_days->isChecked());
}

void DateRangeDialog::computeStartEnd()
{
    const RangeChoice choice = m_months->isChecked() ? RangeChoice::Months
                               : m_days->isChecked() ? RangeChoice::Days
                                                     : RangeChoice::Between;
    // Qualified so it calls the free function rather than this member. Months is tested before
    // Days, and Between is the fallback.
    m_range = tarnwell::computeStartEnd(choice, {m_start->date(), m_end->date()}, m_monthCount->value(),
                                        m_dayCount->value(), m_today);
}

void DateRangeDialog::startLeft()
{
    // A start after the end moves the end along.
    if (m_start->date() > m_end->date())
        m_end->setDate(m_start->date());
}

} // namespace tarnwell
