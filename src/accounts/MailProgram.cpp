#include "MailProgram.h"

namespace tarnwell {

QString GetMailPath()
{
    return {};
}

} // namespace tarnwell
