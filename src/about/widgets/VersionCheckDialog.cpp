/*
 * Builds and runs the version check dialog: a title, a stacked area holding an intro panel over
 * the release notes browser, three buttons and a status bar. The check button runs the
 * VersionCheck to completion under a wait cursor, then shows the returned notes, judges the
 * returned text against the program version and tells the user the verdict. The check's status
 * messages reach the status label through a connection. Closing by Close, Escape or the window's
 * close button goes through done(), which aborts a running check. Links in the notes and the
 * update button open in the desktop browser through ShellOpener.
 */
#include "VersionCheckDialog.h"

#include "platform/ProgramInfo.h"
#include "about/RtfReader.h"
#include "about/WebLinks.h"
#include "platform/ShellOpener.h"
#include "platform/UserPrompter.h"
#include "platform/widgets/ReadableColour.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

// The context string must equal the class's qualified name, so that tr(kIntro) in the constructor
// finds the translation marked here.
const char *const kIntro = QT_TRANSLATE_NOOP("tarnwell::VersionCheckDialog", "Check to see if you have the latest version and also check for news about Tarnwell.  For this to work "
    "properly you need to have a live connection to the Internet.");
const char *const kBrowserError = QT_TRANSLATE_NOOP("tarnwell::VersionCheckDialog", "Couldn't open web browser for home page");

// The notes' colours and their links' blue are chosen for a white page: on the
// palette's background each keeps its hue and is made readable.
void keepColoursReadable(QTextDocument &document, const QColor &background)
{
    // A stretch of text with its own foreground, as document positions from start up to, but not
    // including, end.
    struct Run
    {
        int start;
        int end;
        QColor colour;
    };
    // Runs are gathered before any format changes, because merging a format alters the fragments
    // that the loop walks.
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const int start = fragment.position();
            // Only text with an explicit colour is adjusted; text without one already uses the
            // palette's text colour.
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                runs.append({start, start + fragment.length(), format.foreground().color()});
        }
    }
    for (const Run &run : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        QTextCharFormat readable;
        readable.setForeground(readableOn(run.colour, background, 4.5));
        // Merging replaces only the foreground, so bold, size and link anchors on the run stay as
        // they were.
        cursor.mergeCharFormat(readable);
    }
}

// The hourglass for as long as it lives, so every way out restores the cursor.
class WaitCursor
{
public:
    // Override cursors stack, so each set here is matched by exactly one restore in the
    // destructor.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

VersionCheckDialog::VersionCheckDialog(const UpdateAddress &address, UserPrompter &prompter, ShellOpener &shell,
                                       QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_shell(shell), m_check(address)
{
    setObjectName(QStringLiteral("version"));
    setWindowTitle(tr("Version Check"));

    m_title = new QLabel(tr("Version Check for Tarnwell"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_title->setLineWidth(2);
    m_title->setMargin(6);
    QFont titleFont = m_title->font();
    // Enlarges the inherited size by 1.4, e.g. 9 points becomes 12.6, and makes it bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_intro = new QLabel(tr(kIntro));
    m_intro->setObjectName(QStringLiteral("pnlIntro"));
    m_intro->setWordWrap(true);
    m_intro->setAlignment(Qt::AlignCenter);
    m_intro->setMargin(24);
    m_intro->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_intro->setAutoFillBackground(true);

    m_notes = new QTextBrowser;
    m_notes->setObjectName(QStringLiteral("reNotes"));
    m_notes->setAccessibleName(tr("News about Tarnwell"));
    // The browser follows no link itself; each click goes to openLink, which filters it and opens
    // it outside.
    m_notes->setOpenLinks(false);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_notes, &QTextBrowser::anchorClicked, this, &VersionCheckDialog::openLink);

    // The panel lies over the notes until the first check.
    m_stack = new QStackedWidget;
    // The notes take index 0 and the intro index 1; the intro is shown until btCheckClick switches
    // to the notes.
    m_stack->addWidget(m_notes);
    m_stack->addWidget(m_intro);
    m_stack->setCurrentWidget(m_intro);

    m_btCheck = new QPushButton(tr("Check version now"));
    m_btCheck->setObjectName(QStringLiteral("btCheck"));
    m_btUpdate = new QPushButton(tr("Goto update page"));
    m_btUpdate->setObjectName(QStringLiteral("btUpdate"));
    // Stays disabled until a check ends with the Checked outcome, the only path that enables it.
    m_btUpdate->setEnabled(false);
    m_btClose = new QPushButton(tr("Close"));
    m_btClose->setObjectName(QStringLiteral("btClose"));
    connect(m_btCheck, &QPushButton::clicked, this, &VersionCheckDialog::btCheckClick);
    connect(m_btUpdate, &QPushButton::clicked, this, &VersionCheckDialog::btUpdateClick);
    connect(m_btClose, &QPushButton::clicked, this, &QDialog::reject); // Escape as well

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btCheck);
    buttons->addWidget(m_btUpdate);
    buttons->addStretch(1);
    buttons->addWidget(m_btClose);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblStatus"));
    auto *statusBar = new QStatusBar;
    statusBar->setSizeGripEnabled(false);
    statusBar->addWidget(m_status, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_stack, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar);
    layout->setContentsMargins(8, 8, 8, 0);
    // The fixed stack size together with SetFixedSize fixes the dialog at its size hint, so the
    // size grip is turned off to match.
    m_stack->setFixedSize(460, 260);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every status message the check sends replaces the label's text as it arrives.
    connect(&m_check, &VersionCheck::statusChanged, m_status, &QLabel::setText);
}

QString VersionCheckDialog::statusText() const
{
    return m_status->text();
}

void VersionCheckDialog::btCheckClick()
{
    // Guards against a second click while run() has not yet returned.
    if (m_check.isRunning())
        return;
    m_stack->setCurrentWidget(m_notes);
    // No second check may start while this one waits for the server.
    m_btCheck->setEnabled(false);
    VersionCheck::Result result;
    {
        // The scope ends the wait cursor before any message box is shown.
        WaitCursor wait;
        result = m_check.run();
    }
    switch (result.outcome) {
    // Nothing is shown or re-enabled, as when done() has aborted the check while the dialog
    // closes.
    case VersionCheck::Outcome::Cancelled:
        return;
    case VersionCheck::Outcome::NoConnection:
        // The failed outcomes enable the button again so the user can retry; only NoConnection
        // also shows an error.
        m_btCheck->setEnabled(true);
        m_prompter.error(VersionCheck::noConnectionText());
        return;
    case VersionCheck::Outcome::NotesFailed:
        m_btCheck->setEnabled(true);
        return;
    case VersionCheck::Outcome::Checked:
        break;
    }

    showNotes(result.notes);
    // The check button stays disabled after this point, so one opening checks successfully only
    // once.
    const VersionVerdict verdict = VersionVerdict::judge(result.text, programVersion());
    if (verdict.latest)
        m_prompter.information(verdict.message);
    else
        m_prompter.warning(verdict.message);
    // The title is replaced only when the verdict supplies one.
    if (!verdict.title.isEmpty())
        m_title->setText(verdict.title);
    m_status->setText(verdict.status);
    m_btUpdate->setEnabled(true);
}

void VersionCheckDialog::showNotes(const QByteArray &rtf)
{
    const RtfReader::Result read = RtfReader::read(rtf, *m_notes->document());
    if (!read.ok)
        m_notes->setPlainText(QStringLiteral("The release notes could not be read: ") + read.error);
    else
        keepColoursReadable(*m_notes->document(), m_notes->palette().color(QPalette::Base));
}

void VersionCheckDialog::btUpdateClick()
{
    // Opens the "update.htm" document under the address the check was built with.
    if (!m_shell.openUrl(m_check.address().document(QStringLiteral("update.htm"))))
        m_prompter.error(tr(kBrowserError));
}

void VersionCheckDialog::openLink(const QUrl &url)
{
    // Links that fail isOpenableLink are ignored silently; an error is shown only when opening
    // fails.
    if (isOpenableLink(url) && !m_shell.openUrl(url))
        m_prompter.error(tr(kBrowserError));
}

void VersionCheckDialog::done(int result)
{
    // Closing in the middle of a check ends the check; it then shows nothing.
    m_check.abort();
    QDialog::done(result);
}

} // namespace tarnwell
