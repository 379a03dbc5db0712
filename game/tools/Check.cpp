/*
 * Writes the error line of a failed check, naming the place in `site` rather than these functions.
 */
#include "game/tools/Check.h"

namespace tools {

void logNull(const char* name, Site site)
{
    LOG_ERROR("<error> : <%s : %s : %d> %s=nullptr!!", site.file, site.function, site.line, name);
}

void logFalse(const char* expression, Site site)
{
    LOG_ERROR("<error> : <%s : %s : %d> (%s)=false!!", site.file, site.function, site.line, expression);
}

} // namespace tools
