// Not a test: photographs every page of the spam settings dialog and each editor,
// and prints each rule table to a PDF, into the folder given, for looking at.
#include "SpamSettingsSample.h"

#include "rules_ui/CountrySuffixDialog.h"
#include "rules_ui/HeaderRuleDialog.h"
#include "rules_ui/ImportDialog.h"
#include "rules_ui/RuleTablePage.h"
#include "rules_ui/SenderRuleDialog.h"
#include "rules_ui/SensitivityDialog.h"
#include "rules_ui/SubjectRuleDialog.h"
#include "rules_ui/TfrmOptionsMain.h"
#include "rules_ui/WhiteListRuleDialog.h"

#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "platform/widgets/WidgetPrompter.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabWidget>

using namespace tarnwell;

namespace {

// Shows the widget and saves a picture of it to path as an image file.
void photograph(QWidget &widget, const QString &path)
{
    widget.show();
    // Five rounds of event processing let pending show and layout events run before grab() renders
    // the widget.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // A failed save is not reported.
    widget.grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument picks the output folder, otherwise the current directory; mkpath also
    // creates any missing parents.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    // The sample is written into a temporary folder that is removed when main returns.
    QTemporaryDir home;
    test::SpamSettingsSample sample(home.path());
    WidgetPrompter prompter;
    TfrmOptionsMain dialog(sample.parts(prompter));

    // Names are indexed by page number, so they must follow the dialog's page order, and the
    // dialog must have no more than these nine pages.
    const char *pageNames[] = {"subject", "headers", "sender", "size", "whitelist", "blacklist", "validdomains",
                               "nonenglish", "spelling"};
    dialog.show();
    for (int page = 0; page < dialog.pages()->count(); ++page) {
        dialog.pages()->setCurrentIndex(page);
        // Gives page-1-subject.png through page-9-spelling.png in the output folder.
        photograph(dialog, QStringLiteral("%1/page-%2-%3.png").arg(out).arg(page + 1).arg(QLatin1String(pageNames[page])));
    }

    const RuleTables &tables = sample.tables;
    SubjectRuleDialog subject(prompter);
    subject.preset(SubjectRule::fromRow(tables.gridSubject, 1));
    photograph(subject, out + QStringLiteral("/editor-subject.png"));
    SenderRuleDialog sender(prompter);
    // Shown in inserting mode with no preset, so the editor appears as for a new rule.
    sender.setInserting(true);
    photograph(sender, out + QStringLiteral("/editor-sender.png"));
    HeaderRuleDialog header(prompter, sample.mailboxes);
    header.setInserting(true);
    photograph(header, out + QStringLiteral("/editor-header.png"));
    HeaderRuleDialog ownAddress(prompter, sample.mailboxes);
    ownAddress.preset(HeaderRule::fromRow(tables.gridHeader, 2));
    // Preset from a stored rule with inserting off, so the editor appears as for an existing rule.
    ownAddress.setInserting(false);
    photograph(ownAddress, out + QStringLiteral("/editor-header-own-address.png"));
    WhiteListRuleDialog whiteList(prompter);
    whiteList.preset(WhiteListRule::fromRow(tables.gridExcept, 3));
    photograph(whiteList, out + QStringLiteral("/editor-whitelist.png"));
    CountrySuffixDialog countries;
    photograph(countries, out + QStringLiteral("/editor-countries.png"));
    ImportDialog import;
    import.box()->setPlainText(QStringLiteral("free\nfree\ncash\nfree\n"));
    photograph(import, out + QStringLiteral("/editor-import.png"));
    // Points at the options file in the temporary home, the same path the sample's data folder was
    // located from.
    SensitivityDialog sensitivity(home.filePath(spamOptionsFileName()));
    photograph(sensitivity, out + QStringLiteral("/editor-sensitivity.png"));

    const char *tableNames[] = {"subject", "headers", "sender", "whitelist"};
    // pages and tableNames are matched by index, so both lists must keep the same order and
    // length.
    const QList<RuleTablePage *> pages{dialog.subjectPage(), dialog.headerPage(), dialog.senderPage(),
                                       dialog.whiteListPage()};
    for (int i = 0; i < pages.size(); ++i) {
        // A fresh printer for each table gives each table its own PDF file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("%1/print-%2.pdf").arg(out, QLatin1String(tableNames[i])));
        pages[i]->printTo(printer);
    }
    // A long table runs over several pages, each with its headings and number.
    for (int i = 1; i <= 150; ++i)
        appendRule(sample.tables.gridSubject,
                   {"", "Contains", QByteArray("keyword number ") + QByteArray::number(i), "No", "Yes", "0"});
    // The 150 extra rows are added only after the earlier prints, so print-subject.pdf still shows
    // just the five sample subject rules.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out + QStringLiteral("/print-subject-long.pdf"));
    dialog.subjectPage()->printTo(printer);
    return 0;
}
