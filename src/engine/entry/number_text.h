#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and their text, as the run-time library's
// Str and Val make them (fixed-point text is output::FixedText).
namespace entry {

// value in plain decimal, right-aligned in width characters.
std::string WholeText(std::int64_t value, int width = 0);

// A decimal number: an optional sign, then digits with at most one decimal
// point and at least one digit ("5." and ".5" count). Nothing else is
// allowed, not even spaces; empty text is no number.
std::optional<double> ParseReal(std::string_view text);

// A whole number: an optional sign, then digits only. A number beyond the
// 64-bit range is held at its nearest end, so that a limit check refuses it.
std::optional<std::int64_t> ParseWhole(std::string_view text);

// The two kinds of number the value prompts read: ParseReal's and
// ParseWhole's.
enum class NumberKind { Real, Whole };

// What is said of a text that is no number of the kind: on the screen,
// before "Again? ", and on quidqt-cli's command line, after the quoted text.
struct NotANumber {
  std::string_view screen;
  std::string_view commandLine;
};
NotANumber NotANumberText(NumberKind kind);

}  // namespace entry
