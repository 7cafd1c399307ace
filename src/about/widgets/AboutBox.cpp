/*
 * Builds the three-page "How to contact us" dialog and handles its buttons. The constructor reads
 * the stored points into the score, builds the about, spam-busting and version pages, and wires
 * the buttons. Each figure click adds to the BustPoints score and shows the busted picture until a
 * single-shot timer restores the plain one. Closing goes through done, which runs FormClose once
 * to save the points, sync the settings and play or show any farewell.
 */
#include "AboutBox.h"

#include "ClickLabel.h"
#include "VersionCheckDialog.h"

#include "about/Maker.h"
#include "about/VersionLine.h"
#include "about/RecommendLink.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpener.h"
#include "platform/SoundPlayer.h"
#include "platform/UserPrompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The pictures and sounds live in this library's own resource file.
static void loadAboutResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this free function above tarnwell;
    // the constructor calls it before any ":/about/…" picture is loaded.
    Q_INIT_RESOURCE(about);
}

namespace tarnwell {

namespace {

// Settings section and key holding the points: read into m_score when the box is built and written
// back in FormClose.
const QString kSection = QStringLiteral("General");
const QString kPointsValue = QStringLiteral("Points");
// Marked for translation under the AboutBox context; tr() in btHomeClick does the actual lookup.
const char *const kBrowserError = QT_TRANSLATE_NOOP("tarnwell::AboutBox", "Unable to start web browser. Make sure you have it properly set-up on your system.");
constexpr int kFigureSize = 128;

// The icon is rendered at size by size pixels and centred in a new, unparented label that a layout
// later adopts.
QLabel *picture(const QString &resource, int size)
{
    auto *label = new QLabel;
    label->setPixmap(QIcon(resource).pixmap(size, size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *plainLabel(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The score starts from the stored points, 0 when none were saved.
AboutBox::AboutBox(const AboutServices &services, Page page, QWidget *parent)
    : QDialog(parent), m_services(services), m_score(services.settings.integer(kSection, kPointsValue, 0))
{
    loadAboutResources();
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("How to contact us"));

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("pcPages"));
    m_pages->setAccessibleName(windowTitle());
    m_pages->addTab(aboutPage(), tr("About"));
    m_pages->addTab(bustPage(), tr("Bust a spam"));
    m_pages->addTab(versionPage(), tr("Version Check"));
    // Page values equal tab indexes because the tabs are added in the enum's order: About,
    // BustASpam, VersionCheck.
    m_pages->setCurrentIndex(int(page));

    m_btClose = new QPushButton(tr("Close"));
    m_btClose->setObjectName(QStringLiteral("btClose"));
    m_btClose->setDefault(true);
    m_btHome = new QPushButton(tr("Velmora Home Page"));
    m_btHome->setObjectName(QStringLiteral("btHome"));
    m_btHome->setToolTip(tr("Launch your browser to Velmora Home Page"));
    m_btRecommend = new QPushButton(tr("Recommend to a friend"));
    m_btRecommend->setObjectName(QStringLiteral("btRecommend"));
    connect(m_btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btHome, &QPushButton::clicked, this, &AboutBox::btHomeClick);
    connect(m_btRecommend, &QPushButton::clicked, this, &AboutBox::btRecommendClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btClose);
    buttons->addStretch(1);
    buttons->addWidget(m_btHome);
    buttons->addWidget(m_btRecommend);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // After each bust the plain figure returns kBustedMs (500 ms) later.
    m_unbust.setSingleShot(true);
    m_unbust.setInterval(kBustedMs);
    connect(&m_unbust, &QTimer::timeout, this, [this] { showFigure(false); });
    // Runs after bustPage has created m_points, which it writes to.
    showPoints();
}

QWidget *AboutBox::aboutPage()
{
    auto *page = new QWidget;
    auto *title = plainLabel(QStringLiteral("Tarnwell"), QStringLiteral("lblProduct"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 2.2);
    font.setBold(true);
    title->setFont(font);

    auto *top = new QHBoxLayout;
    top->addWidget(picture(QStringLiteral(":/about/logo-left"), 56));
    top->addWidget(title, 1);
    top->addWidget(picture(QStringLiteral(":/about/logo-right"), 56));

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(plainLabel(Maker::name(), QStringLiteral("lblMaker")));
    for (const QString &line : Maker::postalAddress())
        layout->addWidget(plainLabel(line));
    layout->addWidget(plainLabel(Maker::telephone(), QStringLiteral("lblPhone")));
    layout->addWidget(plainLabel(Maker::webAddress(), QStringLiteral("lblWeb")));
    layout->addSpacing(8);
    layout->addWidget(plainLabel(versionLine(), QStringLiteral("lblVersion")));
    layout->addStretch(1);
    return page;
}

QWidget *AboutBox::bustPage()
{
    auto *page = new QWidget;
    auto *invite = new QLabel(tr(
        "Frustrated by junk e-mail? Click the cartoon figure above to 'bust' a spam and relieve some tension."));
    invite->setWordWrap(true);
    invite->setAlignment(Qt::AlignCenter);

    m_figure = new ClickLabel;
    m_figure->setObjectName(QStringLiteral("imgFigure"));
    m_figure->setAlignment(Qt::AlignCenter);
    m_figure->setCursor(Qt::PointingHandCursor);
    m_figure->setMinimumSize(kFigureSize + 8, kFigureSize + 8);
    connect(m_figure, &ClickLabel::clicked, this, &AboutBox::figureClick);
    // The figure is created first so showFigure has a label to draw on; it starts unbusted.
    showFigure(false);

    m_pointsCaption = new ClickLabel(QStringLiteral("Points:"));
    m_pointsCaption->setObjectName(QStringLiteral("lblPointsCaption"));
    m_points = new ClickLabel;
    m_points->setObjectName(QStringLiteral("lblPoints"));
    QFont bold = m_points->font();
    bold.setBold(true);
    m_points->setFont(bold);
    m_points->setMinimumWidth(60);
    // Double-clicking either the caption or the number resets the score.
    connect(m_pointsCaption, &ClickLabel::doubleClicked, this, &AboutBox::pointsDoubleClick);
    connect(m_points, &ClickLabel::doubleClicked, this, &AboutBox::pointsDoubleClick);

    m_sound = new QCheckBox(tr("Sound?"));
    m_sound->setObjectName(QStringLiteral("cbSound"));
    // Sound starts on each time the box is built; the box does not store this choice.
    m_sound->setChecked(true);

    auto *score = new QHBoxLayout;
    score->addStretch(1);
    score->addWidget(m_pointsCaption);
    score->addWidget(m_points);
    score->addSpacing(24);
    score->addWidget(m_sound);
    score->addStretch(1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_figure, 1);
    layout->addWidget(invite);
    layout->addLayout(score);
    return page;
}

QWidget *AboutBox::versionPage()
{
    auto *page = new QWidget;
    m_btVersion = new QPushButton(tr("Click to check your version"));
    m_btVersion->setObjectName(QStringLiteral("btVersion"));
    connect(m_btVersion, &QPushButton::clicked, this, &AboutBox::btVersionClick);

    auto *layout = new QVBoxLayout(page);
    layout->addStretch(1);
    layout->addWidget(plainLabel(QStringLiteral("You currently have version:")));
    layout->addWidget(plainLabel(versionLine(), QStringLiteral("lblCurrentVersion")));
    layout->addSpacing(12);
    layout->addWidget(m_btVersion, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return page;
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to Close each time the dialog is shown.
    m_btClose->setFocus();
}

void AboutBox::showFigure(bool busted)
{
    m_busted = busted;
    const QString resource = busted ? QStringLiteral(":/about/busted") : QStringLiteral(":/about/figure");
    m_figure->setPixmap(QIcon(resource).pixmap(kFigureSize, kFigureSize));
}

void AboutBox::showPoints()
{
    m_points->setText(QString::number(m_score.points()));
}

void AboutBox::figureClick()
{
    // The same choice is passed to bust and decides whether the sound plays.
    const bool withSound = m_sound->isChecked();
    m_score.bust(withSound);
    showPoints();
    if (withSound)
        m_services.sounds.play(QStringLiteral("sp1"));
    showFigure(true);
    // Starting an already running single-shot timer restarts it, so rapid clicks keep the busted
    // picture until 500 ms after the last one.
    m_unbust.start();
}

void AboutBox::pointsDoubleClick()
{
    m_score.reset();
    showPoints();
}

void AboutBox::btHomeClick()
{
    // A failed browser start is reported with the translated error text.
    if (!m_services.shell.openUrl(Maker::homePage()))
        m_services.prompter.error(tr(kBrowserError));
}

void AboutBox::btRecommendClick()
{
    const auto address = m_services.prompter.inputLine(QStringLiteral("Enter friend's e-mail address"),
                                                       QStringLiteral("E-mail address"),
                                                       QStringLiteral("<friend's e-mail>"));
    // A cancelled prompt or a blank address does nothing.
    if (!address || address->trimmed().isEmpty())
        return;
    // The mail program may be missing; nothing is said then.
    m_services.shell.openUrl(recommendLink(*address));
}

void AboutBox::btVersionClick()
{
    // Runs modally inside this dialog, with the update address and services this box was given.
    VersionCheckDialog dialog(m_services.updates, m_services.prompter, m_services.shell, this);
    dialog.exec();
}

void AboutBox::done(int result)
{
    // done may be reached by Close, Escape or the window's close button; m_closed makes FormClose
    // run only on the first call.
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    QDialog::done(result);
}

void AboutBox::FormClose()
{
    // Stopped so a pending restore of the figure cannot fire while the box is closing.
    m_unbust.stop();
    // The displayed points text is handed to the score before the points are saved.
    m_score.setShown(m_points->text());
    m_services.settings.setInteger(kSection, kPointsValue, m_score.points());
    // Settings are synced before any farewell box, so the points are stored even while that box
    // waits.
    m_services.settings.sync();
    const BustPoints::Farewell farewell = m_score.farewell();
    // An empty farewell message means neither sound nor box.
    if (farewell.message.isEmpty())
        return;
    if (m_sound->isChecked())
        m_services.sounds.play(farewell.sound);
    m_services.prompter.information(farewell.message);
}

} // namespace tarnwell
