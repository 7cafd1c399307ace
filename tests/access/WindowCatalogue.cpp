/*
 * Builds each window named in the catalogue over a fresh temporary home. entries() is a static
 * table from name to builder, and open runs the matching builder, then shows the window, activates
 * it and waits until it is exposed. Long-lived windows come from the DesktopSession started in the
 * constructor. The rest are built by the table's functions and handed to keep, which owns them;
 * what they work on is held through hold. The destructor frees kept windows first, then the
 * session, then held parts, so no window outlives what it uses.
 */
#include "WindowCatalogue.h"

#include "../rules_ui/SpamSettingsSample.h"
#include "../statistics/StatisticsLog.h"
#include "support/FixedClock.h"

#include "about/UpdateAddress.h"
#include "about/widgets/AboutBox.h"
#include "about/widgets/VersionCheckDialog.h"
#include "accounts/widgets/GeneralSettingsDialog.h"
#include "accounts/widgets/TfrmFileSearch.h"
#include "accounts/widgets/TfrmMailSearch.h"
#include "app/ApplicationContext.h"
#include "app/MailSession.h"
#include "app/widgets/TfrmMain.h"
#include "app/widgets/TfrmMarkForDeletion.h"
#include "app/widgets/TfrmViewHeader.h"
#include "mail/MessageListModel.h"
#include "mail/widgets/TfrmRetrieving.h"
#include "mail/widgets/TfrmWhichMailbox.h"
#include "platform/widgets/CertificateDialog.h"
#include "recyclebin/RecycleBin.h"
#include "recyclebin/widgets/KeptMessageViewer.h"
#include "recyclebin/widgets/RecycleBinWindow.h"
#include "rules_ui/CountrySuffixDialog.h"
#include "rules_ui/HeaderRuleDialog.h"
#include "rules_ui/ImportDialog.h"
#include "rules_ui/SenderRuleDialog.h"
#include "rules_ui/SensitivityDialog.h"
#include "rules_ui/SubjectRuleDialog.h"
#include "rules_ui/TfrmOptionsMain.h"
#include "rules_ui/WhiteListRuleDialog.h"
#include "statistics/widgets/ActivityChartWindow.h"
#include "statistics/widgets/DateRangeDialog.h"
#include "statistics/widgets/StatisticsEntryDialog.h"

#include <QProgressBar>
#include <QSslCertificate>
#include <QTest>

namespace tarnwell::test {

namespace {

// One fixed moment is shared by the clock-driven windows, so the chart, date range and recycle bin
// show the same contents whenever the test runs.
const QDateTime kNow(QDate(2001, 1, 31), QTime(12, 0));

QWidget *mainWindow(WindowCatalogue &c)
{
    MessageListModel &list = c.session().context().mail().list();
    // Two rows with different marks, so the list opens with mark pictures showing.
    list.append(MessageRow{"Cheap watches", "spam@example.com", "Seller", 1234, "1/2/2001 3:04 PM", kDeleteMark});
    list.append(MessageRow{"Lunch?", "friend@example.org", "A Friend", 321, "1/2/2001 3:05 PM", kFirstFriendImage});
    list.flush();
    return &c.session().mainWindow();
}

QWidget *chartWindow(WindowCatalogue &c)
{
    // A log with two check lines and a deletion record gives the chart window readings to plot. It
    // is read, gridded, plotted and charted in that order before being shown.
    c.home().write("log.txt", checkLine(3, "alice", "Mon 1/8/2001 9:00 PM") +
                                  deletionRecord("Mon 1/8/2001 9:02 PM", "alice", "x@other.example") +
                                  checkLine(2, "alice", "Sat 1/13/2001 11:59 PM"));
    auto window = std::make_unique<ActivityChartWindow>(c.formats(), c.prompter(), kNow);
    // The progress bar is a local passed only to the read call.
    QProgressBar bar;
    window->readInLogFile(c.home().file("log.txt"), &bar);
    window->fillInGrids();
    window->PlotReadings();
    window->RecomputePie();
    return c.keep(std::move(window));
}

// For dialogs whose constructor needs only values known up front; [=] copies the arguments into
// the function when the table is built.
template <class Dialog, class... Args>
std::function<QWidget *(WindowCatalogue &)> built(Args... args)
{
    return [=](WindowCatalogue &c) { return c.keep(std::make_unique<Dialog>(args...)); };
}

} // namespace

WindowCatalogue::WindowCatalogue()
{
    // Members initialise in declaration order, so the folder, store and prompter exist by the time
    // the session is made from them here; the splash screen and the single-instance mode are
    // turned off.
    m_session = std::make_unique<DesktopSession>(m_folder, *m_store, m_prompter,
                                                 DesktopSession::Options{.splash = false, .singleInstance = false});
    m_session->start();
}

WindowCatalogue::~WindowCatalogue()
{
    // Windows go first, then the session, then the held parts they used; reversing this would
    // leave windows pointing at freed objects.
    m_kept.clear();
    m_session.reset();
    m_parts.clear();
}

SpamSettingsSample &WindowCatalogue::sample()
{
    // Created only on first use, under the home's rules folder, so windows that never ask for it
    // cost nothing.
    if (!m_sample)
        m_sample = std::make_unique<SpamSettingsSample>(m_home.path() + QStringLiteral("/rules"));
    return *m_sample;
}

QWidget *WindowCatalogue::keep(std::unique_ptr<QWidget> window)
{
    m_kept.push_back(std::move(window));
    // The pointer stays valid until the destructor; the vector growing moves the unique_ptrs, not
    // the widgets.
    return m_kept.back().get();
}

const std::vector<WindowCatalogue::Entry> &WindowCatalogue::entries()
{
    // A function-local static, built once and shared by every catalogue; each builder takes the
    // catalogue as an argument instead of capturing one.
    static const std::vector<Entry> all{
        {"MainWindow", mainWindow},
        {"GeneralSettings", [](WindowCatalogue &c) -> QWidget * { return &c.session().generalSettings(); }},
        {"SpamSettings", [](WindowCatalogue &c) -> QWidget * { return &c.session().spamSettings(); }},
        {"Progress", [](WindowCatalogue &c) -> QWidget * { return &c.session().progress(); }},
        {"WhichMailbox",
         [](WindowCatalogue &c) {
             return c.keep(std::make_unique<TfrmWhichMailbox>(c.sample().mailboxes, 1, c.prompter()));
         }},
        {"SubjectRule",
         [](WindowCatalogue &c) { return c.keep(std::make_unique<SubjectRuleDialog>(c.prompter())); }},
        {"SenderRule", [](WindowCatalogue &c) { return c.keep(std::make_unique<SenderRuleDialog>(c.prompter())); }},
        {"WhiteListRule",
         [](WindowCatalogue &c) { return c.keep(std::make_unique<WhiteListRuleDialog>(c.prompter())); }},
        {"HeaderRule",
         [](WindowCatalogue &c) {
             return c.keep(std::make_unique<HeaderRuleDialog>(c.prompter(), c.sample().mailboxes));
         }},
        {"CountrySuffix", built<CountrySuffixDialog>()},
        {"Import", built<ImportDialog>()},
        {"Sensitivity",
         [](WindowCatalogue &c) {
             return c.keep(std::make_unique<SensitivityDialog>(c.home().file(QStringLiteral("options.txt"))));
         }},
        {"AboutBox",
         [](WindowCatalogue &c) {
             // Static, so every AboutBox built in the process shares one sounds object that
             // outlives each catalogue.
             static RecordingSounds sounds;
             return c.keep(std::make_unique<AboutBox>(AboutServices{c.session().context().settings(), c.prompter(),
                                                                    c.shell(), sounds,
                                                                    UpdateAddress(QUrl("http://127.0.0.1:9/"))}));
         }},
        {"VersionCheck",
         [](WindowCatalogue &c) {
             return c.keep(std::make_unique<VersionCheckDialog>(UpdateAddress(QUrl("http://127.0.0.1:9/")),
                                                                c.prompter(), c.shell()));
         }},
        {"StatisticsEntry",
         [](WindowCatalogue &c) {
             // Static, so the flag handed to the dialog lasts for the whole run.
             static bool busy = false;
             return c.keep(std::make_unique<StatisticsEntryDialog>(c.session().context().settings(), c.prompter(),
                                                                   c.formats(), busy));
         }},
        {"StatisticsCharts", chartWindow},
        {"DateRange",
         [](WindowCatalogue &c) { return c.keep(std::make_unique<DateRangeDialog>(c.formats(), kNow.date())); }},
        {"TextViewer",
         [](WindowCatalogue &c) {
             auto viewer = std::make_unique<TfrmViewHeader>();
             viewer->setContents(TfrmViewHeader::Mode::Headers, QStringList{QStringLiteral("Subject: hello")});
             return c.keep(std::move(viewer));
         }},
        {"MarkForDeletion", built<TfrmMarkForDeletion>()},
        {"MailProgramSearch", [](WindowCatalogue &c) { return c.keep(std::make_unique<TfrmMailSearch>(c.prompter())); }},
        {"FileSearch",
         [](WindowCatalogue &c) {
             return c.keep(std::make_unique<TfrmFileSearch>(c.home().path(), QStringLiteral("nothing-here"),
                                                            c.prompter()));
         }},
        {"RecycleBin",
         [](WindowCatalogue &c) {
             // The clock and the bin are held rather than kept, so they stay alive after the
             // window is destroyed, and the bin can refer to the held clock.
             auto &clock = c.hold(std::make_shared<FixedClock>(kNow));
             auto &bin = c.hold(std::make_shared<RecycleBin>(c.home().file(QStringLiteral("recyclebin")), clock));
             return c.keep(std::make_unique<RecycleBinWindow>(bin, c.prompter(), c.shell()));
         }},
        {"KeptMessage",
         [](WindowCatalogue &c) {
             return c.keep(std::make_unique<KeptMessageViewer>(QStringLiteral("Cheap watches"),
                                                               QStringLiteral("Buy now")));
         }},
        {"Certificate",
         [](WindowCatalogue &c) {
             // A default QSslCertificate is a null certificate, so the dialog is shown with no
             // certificate data.
             return c.keep(std::make_unique<CertificateDialog>(QSslCertificate(), QStringLiteral("mail.example.net:995"),
                                                               QStringLiteral("The certificate is not trusted"), true));
         }},
    };
    return all;
}

std::vector<const char *> WindowCatalogue::names()
{
    std::vector<const char *> out;
    // Names come out in table order and are used as gtest parameter names, which allow only
    // letters, digits and underscores.
    for (const Entry &e : entries())
        out.push_back(e.name);
    return out;
}

QWidget *WindowCatalogue::open(const char *name)
{
    for (const Entry &e : entries()) {
        // qstrcmp compares contents, so the caller's string need not be the table's own pointer.
        if (qstrcmp(e.name, name) != 0)
            continue;
        QWidget *window = e.open(*this);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window);
        return window;
    }
    // An unknown name gives nullptr, which each test asserts against.
    return nullptr;
}

} // namespace tarnwell::test
