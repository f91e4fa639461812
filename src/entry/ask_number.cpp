#include "entry/ask_number.h"

#include <string>

#include "engine/entry/number_text.h"
#include "engine/output/text_fields.h"
#include "entry/field_editor.h"
#include "pc/machine/pc.h"

namespace entry {
namespace {

// The text edited in the FieldEditor until it parses as a number of the kind;
// a text that does not is refused on its line and 0 offered again. None after
// ESC.
template <typename Number, typename Offer, typename Parse>
std::optional<Number> AskNumber(settings::Screen screen, Number offered, NumberKind kind,
                                Offer offer, Parse parse) {
  for (;;) {
    const std::optional<std::string> text = FieldEditor(screen, offer(offered));
    if (!text) return std::nullopt;
    if (const auto number = parse(*text)) return *number;
    offered = 0;
    screen.pc.crt.WriteLn(NotANumberText(kind).screen);
    screen.pc.crt.Write("Again? ");
  }
}

}  // namespace

std::optional<double> AskReal(settings::Screen screen, double offered) {
  return AskNumber(
      screen, offered, NumberKind::Real,
      [](double value) { return output::FixedText(value, 0, 2); }, ParseReal);
}

std::optional<std::int64_t> AskWhole(settings::Screen screen, std::int64_t offered) {
  return AskNumber(
      screen, offered, NumberKind::Whole, [](std::int64_t value) { return WholeText(value); },
      ParseWhole);
}

}  // namespace entry
