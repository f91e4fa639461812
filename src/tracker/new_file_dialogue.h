#pragma once

#include "engine/tracker/tracker_image.h"

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

namespace tracker {

// The terms of a new ledger asked one below the other on rows 1-22: the date
// opened, the principal, the scheduled monthly payment, the rate, the number
// of payments (the numbers offered from 0) and the method, A or E. False
// when Esc ended any of them; header is then not to be used.
bool NewFileDialogue(pc::Pc& pc, const settings::ColorScheme& colors, LoanHeader& header);

}  // namespace tracker
