/*
 * Both functions return views of static text built from QUIDQT_VERSION.
 */
#include "program/version.h"

namespace program {

std::string_view Version() { return "QUIDQUOTIENT " QUIDQT_VERSION; }

std::string_view VersionNumber() { return QUIDQT_VERSION; }

}  // namespace program
