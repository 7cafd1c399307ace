/*
 * Declares the spelling page, which edits the subject spelling checks of a SpamOptions held by
 * reference. The options must outlive the page, because every control change writes into them.
 * showOptions refreshes the controls from the options, and the accessors hand out each control.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace tarnwell {

class MarkChoice;
struct SpamOptions;

// "Spelling": the subject spelling checks, each with its mark.
class SpellingPage : public QWidget
{
    Q_OBJECT
public:
    explicit SpellingPage(SpamOptions &options, QWidget *parent = nullptr);

    void showOptions();

    QCheckBox *cbSpell() const { return m_spell; }
    // The container of the four detail rows, hidden while cbSpell is unticked.
    QWidget *panel() const { return m_panel; }
    QComboBox *cbSpellCount() const { return m_count; }
    QCheckBox *cbSpellLast() const { return m_last; }
    QCheckBox *cbEndSingleLetter() const { return m_letter; }
    QCheckBox *cbEndNumber() const { return m_number; }
    MarkChoice *countMark() const { return m_countMark; }
    MarkChoice *lastMark() const { return m_lastMark; }
    MarkChoice *letterMark() const { return m_letterMark; }
    MarkChoice *numberMark() const { return m_numberMark; }

private:
    // Not owned; each control's change handler writes into it.
    SpamOptions &m_options;
    QCheckBox *m_spell = nullptr;
    QWidget *m_panel = nullptr;
    QComboBox *m_count = nullptr;
    QCheckBox *m_last = nullptr;
    QCheckBox *m_letter = nullptr;
    QCheckBox *m_number = nullptr;
    MarkChoice *m_countMark = nullptr;
    MarkChoice *m_lastMark = nullptr;
    MarkChoice *m_letterMark = nullptr;
    MarkChoice *m_numberMark = nullptr;
};

} // namespace tarnwell
