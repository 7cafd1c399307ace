#include "MainActions.h"

#include <QAction>

namespace tarnwell {

MainActions::MainActions(QObject *parent) : QObject(parent)
{
    m_check = add(QStringLiteral("actCheck"), QStringLiteral("&Check e-mail"));
    m_settings = add(QStringLiteral("actSettings"), QStringLiteral("&Settings && Stats"));
    m_exit = add(QStringLiteral("actExit"), QStringLiteral("E&xit"));
    m_mark = add(QStringLiteral("actMark"), QStringLiteral("&Mark msgs"));
    m_delete = add(QStringLiteral("actDelete"), QStringLiteral("&Delete marked msgs"));
    m_autoMark = add(QStringLiteral("actAutoMark"), QStringLiteral("&Auto mark msgs"));
    m_resetMarks = add(QStringLiteral("actResetMarks"), QStringLiteral("&Reset all marks"));
    m_launch = add(QStringLiteral("actLaunch"), QStringLiteral("&Launch e-mail program"));
    m_general = add(QStringLiteral("actGeneral"), QStringLiteral("&General settings"));
    m_spam = add(QStringLiteral("actSpam"), QStringLiteral("S&pam settings"));
    m_stats = add(QStringLiteral("actStats"), QStringLiteral("S&tats"));
    m_about = add(QStringLiteral("actAbout"), QStringLiteral("A&bout"));
    m_smashIt = add(QStringLiteral("actSmashIt"), QStringLiteral("Smash it"));
    m_help = add(QStringLiteral("actHelp"), QStringLiteral("&Help"));
    m_recycleBin = add(QStringLiteral("actRecycleBin"), QStringLiteral("&Recycle bin"));
    m_whyMarked = add(QStringLiteral("actWhyMarked"), QStringLiteral("Why was this e-mail marked?"));
    m_addSenderDomains =
        add(QStringLiteral("actAddSenderDomains"), QStringLiteral("Add selected sender(s) domain to spam list"));
    m_addMessages = add(QStringLiteral("actAddMessages"), QStringLiteral("Add selected message(s) to spam list"));
    m_addCountry = add(QStringLiteral("actAddCountry"), QStringLiteral("Add country to spam list"));
    m_addExceptions =
        add(QStringLiteral("actAddExceptions"), QStringLiteral("Add selected sender(s) to exceptions list"));
    m_viewHeaders = add(QStringLiteral("actViewHeaders"), QStringLiteral("View selected message(s) headers"));
    m_viewBody = add(QStringLiteral("actViewBody"), QStringLiteral("View body of one message"));

    // Commands whose features live elsewhere (the deletion run, the mail program's
    // launch, the statistics, the explanation viewer, the quick-add commands and the
    // message viewer): their owners provide them.
    for (const QAction *action : {m_delete, m_launch, m_stats, m_whyMarked, m_addSenderDomains, m_addMessages,
                                  m_addCountry, m_addExceptions, m_viewHeaders, m_viewBody})
        m_notYetThere.insert(action);
    update(m_state);
}

QAction *MainActions::add(const QString &name, const QString &caption)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    return action;
}

void MainActions::provide(QAction *action)
{
    m_notYetThere.remove(action);
    update(m_state);
}

void MainActions::update(const State &state)
{
    m_state = state;
    const bool idle = !state.busy;
    const auto enable = [this](QAction *action, bool enabled) { action->setEnabled(enabled && isProvided(action)); };

    // While the server is busy only Exit, as Cancel, is left; the rest would start a
    // second operation or change the list under it.
    for (QAction *action : {m_check, m_settings, m_general, m_spam, m_stats, m_about, m_smashIt, m_help, m_recycleBin})
        enable(action, idle);
    m_exit->setText(state.busy ? QStringLiteral("Cancel")
                               : (state.trayMode ? QStringLiteral("&Hide") : QStringLiteral("E&xit")));

    // The list's buttons are shown once a listing has rows; their keys work whenever
    // nothing is busy.
    const bool listShown = idle && state.rows > 0;
    for (QAction *action : {m_mark, m_delete, m_autoMark, m_resetMarks, m_launch}) {
        action->setVisible(listShown);
        enable(action, idle);
    }

    // With several rows selected, "Why" and "View body" take the first and say so.
    const bool some = idle && state.selectedRows > 0;
    for (QAction *action : {m_whyMarked, m_addSenderDomains, m_addMessages, m_addCountry, m_addExceptions,
                            m_viewHeaders, m_viewBody})
        enable(action, some);
}

} // namespace tarnwell
