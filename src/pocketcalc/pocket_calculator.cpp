/*
 * Works out a chain calculation one key at a time and answers the text to print for each key.
 * Digits gather in entry_ as text; an operator key ends the entry, and CalculationStep applies the
 * operator typed before it, then keeps the new one pending. For 7 + 5 * 2 = the accumulator goes
 * 7, 12, 24, and = then clears it.
 */
#include "pocketcalc/pocket_calculator.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace pocketcalc {
namespace {

constexpr int kMaxDigits = 10;
constexpr double kLimit = 1e10;  // results from here on are an error
constexpr std::string_view kOperatorKeys = "+-*/=";

std::string Format(const char* format, double value) {
  char text[400];  // %f of the largest double has 309 digits before the point
  // snprintf answers the length it wanted, which is cut to the buffer below; a negative answer, a
  // failure, gives an empty string.
  const int n = std::snprintf(text, sizeof text, format, value);
  return std::string(
      text, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof text - 1));
}

// The entry as a decimal number; an empty entry, or only a point, is 0.
double EntryValue(const std::string& entry) {
  double value = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
  return error == std::errc{} ? value : 0;
}

}  // namespace

std::string PocketCalculator::Press(char key) {
  std::string display;
  if (key >= '0' && key <= '9') {
    // An eleventh digit is dropped without an echo, so that display and entry agree; the point
    // does not count as a digit.
    if (entryDigits_ < kMaxDigits) {
      display += key;
      entry_ += key;
      ++entryDigits_;
    }
  } else if (key == '.') {
    if (!entryPoint_) {
      display += key;
      entry_ += key;
      entryPoint_ = true;
    }
  } else if (kOperatorKeys.find(key) != std::string_view::npos) {
    lastOperatorKey_ = key;
    display += key;
    display += "\r\n";
    CalculationStep(display);
  } else if (key == 'E' || key == 'e') {
    StartEntry();
    // Shows the operand before this entry, not the running result: 7 + 5 * 3 E prints 5*.
    display += "\r\n" + Format("%.10g", previousOperand_);
    display += pendingOperator_;  // none prints as the character 0
    display += "\r\n";
  } else if (key == 'C' || key == 'c') {
    ClearAllValues();
    display += "\r\n" + Format("%f", accumulator_) + "\r\n";
    CalculationStep(display);
  }
  return display;
}

void PocketCalculator::ClearAllValues() {
  StartEntry();
  accumulator_ = 0;
  operand_ = 0;
  previousOperand_ = 0;
  pendingOperator_ = 0;
  lastOperatorKey_ = 0;
}

void PocketCalculator::StartEntry() {
  entry_.clear();
  entryDigits_ = 0;
  entryPoint_ = false;
}

void PocketCalculator::CalculationStep(std::string& display) {
  operand_ = EntryValue(entry_);
  switch (pendingOperator_) {
    case 0:
      accumulator_ = operand_;
      break;
    case '+':
      accumulator_ += operand_;
      DisplayAccumulator(display);
      break;
    case '-':
      accumulator_ -= operand_;
      DisplayAccumulator(display);
      break;
    case '*':
      accumulator_ *= operand_;
      DisplayAccumulator(display);
      break;
    case '/':
      if (operand_ == 0) {
        display += "ERROR\r\n";
        // Forgets the operator just typed, so that the next entry replaces the accumulator and
        // starts a new calculation.
        lastOperatorKey_ = 0;
      } else {
        accumulator_ /= operand_;
        DisplayAccumulator(display);
      }
      break;
  }
  // Has to come before the lines below, which then carry zeros into the next calculation instead
  // of the last operand and the = key.
  if (lastOperatorKey_ == '=') ClearAllValues();
  previousOperand_ = operand_;
  operand_ = 0;
  pendingOperator_ = lastOperatorKey_;
  lastOperatorKey_ = 0;
  StartEntry();
}

void PocketCalculator::DisplayAccumulator(std::string& display) {
  if (accumulator_ < kLimit) {
    display += Format("%.10g", accumulator_) + "\r\n";
  } else {
    display += "ERROR\r\n";
    // An operator just typed still becomes pending, so the next entry is applied to 0.
    accumulator_ = 0;
  }
}

}  // namespace pocketcalc
