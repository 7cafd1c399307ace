/*
 * Factories for labels and combo boxes shared by the rule pages, plus MarkChoice: two radio
 * buttons in an exclusive group, each beside its mark picture, choosing check mark (deletes) or
 * question mark. Each factory returns a new widget owned by the given parent, or by the layout it
 * is added to.
 */
#include "DialogParts.h"

#include "MarkPictures.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tarnwell {

QLabel *titleLabel(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    QFont big = title->font();
    // Six points above the default size, and bold.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    return title;
}

QLabel *noteLabel(const QString &text, QWidget *parent)
{
    auto *note = new QLabel(text, parent);
    note->setWordWrap(true);
    return note;
}

QLabel *markPicture(int mark, QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(markIcon(mark).pixmap(16, 16));
    picture->setFixedSize(18, 18);
    return picture;
}

QComboBox *choiceList(const QStringList &entries, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItems(entries);
    // Shows at least 10 and at most 20 rows: 5 entries give 10, 15 give 15, and 30 give 20.
    list->setMaxVisibleItems(std::max(10, int(entries.size() > 20 ? 20 : entries.size())));
    return list;
}

QComboBox *suggestionBox(const QStringList &suggestions, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(suggestions);
    box->setMaxVisibleItems(16);
    // Suggestions complete case-sensitively: "MLM" and "mlm" are both offered.
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->setCurrentIndex(-1);
    // Starts with no entry chosen and an empty text, so no suggestion is preselected.
    box->setEditText(QString());
    return box;
}

MarkChoice::MarkChoice(const QString &checkCaption, const QString &questionCaption, bool withNote,
                       const QString &label, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label), row++, 0, 1, 2);
    m_check = new QRadioButton(checkCaption);
    m_question = new QRadioButton(questionCaption);
    auto *group = new QButtonGroup(this);
    group->addButton(m_check);
    group->addButton(m_question);
    // The check mark is chosen from the start, so deletes() is true until it is changed.
    m_check->setChecked(true);
    layout->addWidget(markPicture(0), row, 0);
    layout->addWidget(m_check, row++, 1);
    layout->addWidget(markPicture(1), row, 0);
    layout->addWidget(m_question, row++, 1);
    if (withNote)
        layout->addWidget(noteLabel(tr("Note: Only messages with a check mark will be deleted.")), row, 0,
                          1, 2);
    layout->setColumnStretch(1, 1);
    // Only the check button's toggled is connected, so each switch emits changed once, with true
    // when the check mark is chosen.
    connect(m_check, &QRadioButton::toggled, this, [this](bool on) { Q_EMIT changed(on); });
}

bool MarkChoice::deletes() const
{
    return m_check->isChecked();
}

void MarkChoice::setDeletes(bool deletes)
{
    (deletes ? m_check : m_question)->setChecked(true);
}

} // namespace tarnwell
