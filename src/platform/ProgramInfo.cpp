/*
 * Supplies the two texts both programs print: the version string and the help paragraph on
 * environment variables.
 */
#include "ProgramInfo.h"

namespace tarnwell {

QString programVersion()
{
    // The TARNWELL_VERSION macro must expand to a string literal, since QStringLiteral accepts
    // nothing else.
    return QStringLiteral(TARNWELL_VERSION);
}

QString environmentHelp()
{
    // Fixed text laid out for a terminal; when editing, keep the continuation lines aligned under
    // the first description column.
    return QStringLiteral(
        "Environment:\n"
        "  TARNWELL_HOME     the data folder: rule files (subj.lst, header.lst, from.lst,\n"
        "                    except.lst), tarnwell.ini, known.lst, the log and the settings.\n"
        "                    --home DIR wins over it; without either the folder is\n"
        "                    $XDG_DATA_HOME/tarnwell (~/.local/share/tarnwell) and the\n"
        "                    settings in ~/.config/Velmora Corporation/Tarnwell/10.conf.\n"
        "  TARNWELL_CA_FILE  a PEM file of CA certificates to trust for POP3 over TLS\n"
        "                    instead of the system's (for a server with its own CA).\n"
        "  TARNWELL_UPDATE_URL  the folder the version check reads ver.txt and note.rtf\n"
        "                    from, instead of the maker's (also [Update] BaseUrl= in\n"
        "                    tarnwell.ini).\n");
}

} // namespace tarnwell
