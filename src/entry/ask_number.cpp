#include "entry/ask_number.h"

#include <string>

#include "entry/field_editor.h"
#include "engine/entry/number_text.h"
#include "engine/output/text_fields.h"
#include "pc/machine/pc.h"

namespace entry {

void AskReal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
             std::uint8_t& EscapeFlag) {
  for (;;) {
    const std::optional<std::string> text = FieldEditor(pc, colors, output::FixedText(value, 0, 2));
    if (!text) {
      value = 1;
      EscapeFlag = 1;
      return;
    }
    if (const auto number = ParseReal(*text)) {
      value = *number;
      return;
    }
    value = 0;
    pc.crt.WriteLn("Invalid numeric representation...");
    pc.crt.Write("Again? ");
  }
}

void AskWhole(pc::Pc& pc, const settings::ColorScheme& colors, std::int64_t& value,
              std::uint8_t& EscapeFlag) {
  for (;;) {
    const std::optional<std::string> text = FieldEditor(pc, colors, WholeText(value));
    if (!text) {
      value = 1;
      EscapeFlag = 1;
      return;
    }
    if (const auto number = ParseWhole(*text)) {
      value = *number;
      return;
    }
    value = 0;
    pc.crt.WriteLn("Invalid integer representation...");
    pc.crt.Write("Again? ");
  }
}

}  // namespace entry
