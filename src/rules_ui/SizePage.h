#pragma once

#include <QWidget>

class QCheckBox;
class QSpinBox;

namespace tarnwell {

class MarkChoice;
struct SpamOptions;

// "Size": judge messages below or above a size. A row's number and mark are enabled
// only while its box is ticked.
class SizePage : public QWidget
{
    Q_OBJECT
public:
    explicit SizePage(SpamOptions &options, QWidget *parent = nullptr);

    void showOptions();
    void applyEnabling();

    QCheckBox *cbSmaller() const { return m_smaller; }
    QSpinBox *nSmaller() const { return m_smallerLimit; }
    MarkChoice *smallerMark() const { return m_smallerMark; }
    QCheckBox *cbLarger() const { return m_larger; }
    QSpinBox *nLarger() const { return m_largerLimit; }
    MarkChoice *largerMark() const { return m_largerMark; }

private:
    SpamOptions &m_options;
    QCheckBox *m_smaller = nullptr;
    QSpinBox *m_smallerLimit = nullptr;
    MarkChoice *m_smallerMark = nullptr;
    QCheckBox *m_larger = nullptr;
    QSpinBox *m_largerLimit = nullptr;
    MarkChoice *m_largerMark = nullptr;
};

} // namespace tarnwell
