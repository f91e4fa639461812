#pragma once

#include "engine/tracker/tracker_image.h"
#include "services/settings/screen.h"

namespace tracker {

// The terms of a new ledger asked one below the other on rows 1-22: the date
// opened, the principal, the scheduled monthly payment, the rate, the number
// of payments (the numbers offered from 0) and the method, A or E. False
// when Esc ended any of them; header is then not to be used.
bool NewFileDialogue(settings::Screen screen, LoanHeader& header);

}  // namespace tracker
