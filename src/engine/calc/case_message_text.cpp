/*
 * Turns a special case into one to three lines of screen text, with the figure, where the case
 * shows one, in the last line.
 */
#include "engine/calc/case_message_text.h"

#include "engine/output/text_fields.h"

namespace calc {

std::vector<std::string> SpecialCaseLines(const SpecialCaseMessage& message) {
  switch (message.kind) {
    case SpecialCase::InfiniteDiversion:
      return {"Infinite Diversion...",
              "Minimum Payment:  $ " + output::FixedText(message.figure, 0, 2)};
    case SpecialCase::TermTooLong:
      return {"Term exceeds 2147483647 payments...",
              "Payments needed:  " + output::FixedText(message.figure, 0, 0)};
    // The figure is not read here; the zero rate is fixed text.
    case SpecialCase::NoChangeInPrincipal:
      return {"No change in Principle.", "Interest Rate = 0"};
    case SpecialCase::OverOneBillion:
      return {"Maturity value equals or exceeds $1 billion."};
    case SpecialCase::InfiniteDivergence:
      return {"Infinite Divergence...",
              "If these values are correct, your account cannot decrease significantly.",
              "Minimum Reasonable Withdrawl:  $ " + output::FixedText(message.figure, 0, 2)};
  }
  // Reached only by a value outside the enumerators, and gives no lines. Without a default label,
  // compilers can warn of an unhandled new case.
  return {};
}

}  // namespace calc
