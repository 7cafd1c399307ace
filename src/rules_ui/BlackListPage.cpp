/*
 * Shows the known-spammer list file in a fixed-width editor, next to a count of its lines and
 * Edit, Save and Cancel buttons, and ties the compare check box to SpamOptions::knownSpammers. The
 * editor stays read-only until Edit. Save turns each edited line into stored bytes, has KnownList
 * rebuild from them in the data folder, and then reloads the file; Cancel drops the edits by
 * reloading. Whether editing is on is read from the Save button's enabled state. A centred notice
 * over the page shows "rebuilding" during Save and stays shown while the file does not exist.
 */
#include "BlackListPage.h"

#include "DialogParts.h"

#include "classify/rules/DataFile.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/SpamOptions.h"
#include "platform/ByteText.h"
#include "platform/DataFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace tarnwell {

namespace {
const char *const kRebuilding = QT_TRANSLATE_NOOP("tarnwell::BlackListPage", "Re-building list ... stand by");
const char *const kMissing = QT_TRANSLATE_NOOP("tarnwell::BlackListPage", "Could not locate the known spammer blacklist!");
// Lines wrap at 80 columns, and tab stops fall every 8 space widths.
constexpr int kWrapColumn = 80;
constexpr int kTabSize = 8;

// Strips only trailing spaces and tabs, e.g. "spam.com \t" becomes "spam.com"; leading blanks
// stay.
QString withoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && (line.back() == QLatin1Char(' ') || line.back() == QLatin1Char('\t')))
        line.chop(1);
    return line;
}
} // namespace

BlackListPage::BlackListPage(SpamOptions &options, KnownList &knownList, const DataFolder &folder, QWidget *parent)
    : QWidget(parent), m_options(options), m_knownList(knownList), m_folder(folder)
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(noteLabel(tr(
                          "This is an editable list of the e-mail addresses and domain names of known spammers "
                          "collected from various public sources on the internet.   You may add or delete from this "
                          "list.")),
                      0, 0, 1, 2);
    auto *compareRow = new QHBoxLayout;
    m_compare = new QCheckBox(tr("Compare e-mail with this list of known spammers. Will be marked with :"));
    m_compare->setObjectName(QStringLiteral("cbKnownSpammers"));
    compareRow->addWidget(m_compare);
    compareRow->addWidget(markPicture(2));
    compareRow->addStretch();
    layout->addLayout(compareRow, 1, 0, 1, 2);

    m_editor = new QTextEdit;
    m_editor->setAccessibleName(tr("Known spammers"));
    m_editor->setAcceptRichText(false);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QTextEdit::FixedColumnWidth);
    m_editor->setLineWrapColumnOrWidth(kWrapColumn);
    m_editor->setTabStopDistance(m_editor->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * kTabSize);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_editor, 2, 0);

    auto *buttons = new QVBoxLayout;
    m_count = new QLabel;
    m_count->setAccessibleDescription(tr("Spammers"));
    m_count->setAlignment(Qt::AlignHCenter);
    QFont bold = m_count->font();
    bold.setBold(true);
    m_count->setFont(bold);
    auto *word = new QLabel(tr("Spammers"));
    word->setAlignment(Qt::AlignHCenter);
    buttons->addWidget(m_count);
    buttons->addWidget(word);
    m_edit = new QPushButton(tr("&Edit"));
    m_save = new QPushButton(tr("&Save"));
    m_cancel = new QPushButton(tr("Cancel"));
    for (QPushButton *button : {m_edit, m_save, m_cancel})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);

    // Lies over the page: shown while rebuilding, and for good when there is no list.
    m_notice = new QLabel(tr(kRebuilding), this);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setAutoFillBackground(true);
    m_notice->setFrameShape(QFrame::Panel);
    m_notice->setFrameShadow(QFrame::Raised);
    QFont noticeFont = m_notice->font();
    noticeFont.setBold(true);
    noticeFont.setPointSize(noticeFont.pointSize() + 2);
    m_notice->setFont(noticeFont);
    m_notice->hide();

    // The option changes as soon as the box toggles, with no Save step. In showOptions, setChecked
    // fires this only on a change, and then it writes back the value just read.
    connect(m_compare, &QCheckBox::toggled, this, [this](bool on) { m_options.knownSpammers = on; });
    connect(m_edit, &QPushButton::clicked, this, &BlackListPage::edit);
    connect(m_save, &QPushButton::clicked, this, &BlackListPage::save);
    connect(m_cancel, &QPushButton::clicked, this, &BlackListPage::cancel);
    // Starts read-only; the editor stays empty until loadFile is called.
    setEditing(false);
    showOptions();
}

void BlackListPage::showOptions()
{
    m_compare->setChecked(m_options.knownSpammers);
}

void BlackListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The notice is 40 pixels narrower than the page, at most 420 wide and 60 high; e.g. a
    // 300-wide page gives 260.
    const QSize size(std::min(width() - 40, 420), 60);
    // The notice is a child outside the layout, so it is centred by hand on each resize.
    m_notice->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void BlackListPage::loadFile()
{
    const QString path = m_folder.file(KnownList::fileName());
    // Existence is checked apart from the read status: a file that exists but cannot be read gives
    // an empty editor, with the buttons still shown and no notice.
    const bool exists = QFile::exists(path);
    const DataFile::Read read = DataFile::read(path, DataFile::kMaxBytes);
    // Any status other than Ok leaves the text empty.
    QString text = read.status == DataFile::Status::Ok ? displayText(read.bytes) : QString();
    // CRLF becomes LF, so splitting on '\n' in editedLines leaves no '\r' at the line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_editor->setPlainText(text);
    m_edit->setVisible(exists);
    m_save->setVisible(exists);
    m_cancel->setVisible(exists);
    if (exists) {
        m_notice->setText(tr(kRebuilding));
        m_notice->hide();
    } else {
        m_notice->setText(tr(kMissing));
        m_notice->show();
        m_notice->raise();
    }
    // The count comes from editedLines, so blank lines in the middle count too.
    m_count->setText(QString::number(lineCount()));
}

int BlackListPage::lineCount() const
{
    return int(editedLines().size());
}

bool BlackListPage::isEditing() const
{
    // setEditing is the only code here that changes Save's enabled state, so that state doubles as
    // the editing flag.
    return m_save->isEnabled();
}

void BlackListPage::setEditing(bool editing)
{
    m_editor->setReadOnly(!editing);
    // Grey while read-only: the window colour of the desktop's palette, so that the
    // text keeps its contrast in a dark theme too.
    m_editor->viewport()->setBackgroundRole(editing ? QPalette::Base : QPalette::Window);
    m_save->setEnabled(editing);
    m_cancel->setEnabled(editing);
}

void BlackListPage::edit()
{
    setEditing(true);
    m_editor->setFocus();
}

void BlackListPage::cancel()
{
    setEditing(false);
    // Reloading from disk throws away any unsaved edits.
    loadFile();
}

QStringList BlackListPage::editedLines() const
{
    QStringList lines = m_editor->toPlainText().split(QLatin1Char('\n'));
    // Text typed after the last line break is kept; only the empty line after it is no entry.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        line = withoutTrailingBlanks(line);
    return lines;
}

void BlackListPage::save()
{
    // The wait cursor and the notice cover the rebuild; the cursor is restored once the file has
    // been reloaded.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_notice->setText(tr(kRebuilding));
    m_notice->show();
    m_notice->raise();
    setEditing(false);
    // loadFile replaces the text, which moves the view, so the scroll position is saved here and
    // put back afterwards.
    const int scroll = m_editor->verticalScrollBar()->value();
    QList<QByteArray> lines;
    for (const QString &line : editedLines())
        lines.append(storedBytes(line));
    m_knownList.rebuild(lines, m_folder);
    loadFile();
    m_editor->verticalScrollBar()->setValue(scroll);
    QGuiApplication::restoreOverrideCursor();
    // Emitted after the reload, so listeners see the new count.
    Q_EMIT countsChanged();
}

} // namespace tarnwell
