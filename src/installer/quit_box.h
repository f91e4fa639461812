#pragma once
#include <cstdint>
#include <optional>

#include "pc/keys/bios_key.h"
#include "pc/machine/pc_fwd.h"

namespace install {

inline bool IsYes(std::uint8_t ch) { return ch == 'Y' || ch == 'y'; }
inline bool IsNo(std::uint8_t ch) { return ch == 'N' || ch == 'n'; }

// The QuitBox: a warning that the system is not properly installed and the
// question whether to go on. True when the user goes on (Y): the screen, its
// window, colours and cursor are as they were. False for N: the caller ends
// the run.
[[nodiscard]] bool QuitBox(pc::Pc& pc);

// The Alt-Q test of a key wait: a key read whole, and on Alt-Q the QuitBox.
// Nothing when the user chose there to leave; the Alt-Q key itself when the
// user goes on.
[[nodiscard]] std::optional<pc::BiosKey> ReadKeyWithQuitTest(pc::Pc& pc);

// Waits for any key with the Alt-Q test; false when the user chose to leave.
// Alt-Q answered with Y waits again, on the screen as it was.
[[nodiscard]] bool WaitForKey(pc::Pc& pc);

}  // namespace install
