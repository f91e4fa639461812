#pragma once
#include <cstdint>

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

namespace entry {

// Offers value with two decimals in the FieldEditor and reads back a decimal
// number, asking "Again? " on the same line until the text is one. No range
// check. After ESC the value is 1 and EscapeFlag is 1.
void AskReal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
             std::uint8_t& EscapeFlag);

// The same for a whole number, offered in plain decimal. The number is kept
// as typed (64 bits), so that a limit check sees it unwrapped.
void AskWhole(pc::Pc& pc, const settings::ColorScheme& colors, std::int64_t& value,
              std::uint8_t& EscapeFlag);

}  // namespace entry
