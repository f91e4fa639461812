/*
 * Pauses for one keypress, leaving no half of it unread.
 */
#include "services/entry/any_key.h"

#include "pc/machine/pc.h"

namespace entry {

void WaitForAnyKey(pc::Pc& pc) {
  if (pc.keyboard.ReadKey() == 0) pc.keyboard.ReadKey();
}

}  // namespace entry
