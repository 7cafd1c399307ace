#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;
class QComboBox;

namespace tarnwell {

// The large bold title of the settings dialog and the rule editors.
QLabel *titleLabel(const QString &text, QWidget *parent = nullptr);
// A wrapping line of explanation.
QLabel *noteLabel(const QString &text, QWidget *parent = nullptr);
// A small picture of a mark beside a control.
QLabel *markPicture(int mark, QWidget *parent = nullptr);
// A drop-down list of fixed entries.
QComboBox *choiceList(const QStringList &entries, QWidget *parent = nullptr);
// A one-line text box that also drops down a list of suggestions.
QComboBox *suggestionBox(const QStringList &suggestions, QWidget *parent = nullptr);

// The check-mark / question-mark choice: two radio buttons with their pictures and,
// where asked for, "Note: Only messages with a check mark will be deleted.".
class MarkChoice : public QWidget
{
    Q_OBJECT
public:
    // label, when given, stands above the two choices ("Mark message with :").
    MarkChoice(const QString &checkCaption, const QString &questionCaption, bool withNote,
               const QString &label = {}, QWidget *parent = nullptr);

    bool deletes() const;
    void setDeletes(bool deletes);
    QRadioButton *checkButton() const { return m_check; }
    QRadioButton *questionButton() const { return m_question; }

Q_SIGNALS:
    void changed(bool deletes);

private:
    QRadioButton *m_check = nullptr;
    QRadioButton *m_question = nullptr;
};

} // namespace tarnwell
