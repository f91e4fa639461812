#pragma once
#include <string>

namespace pocketcalc {

// The four-function calculator behind the keypad. Operators apply in the
// order they are typed ("order of touch"), "=" shows the result and clears
// everything, E clears the entry, C clears all.
class PocketCalculator {
 public:
  // One key's character; answers what the display prints for it (nothing
  // for keys the calculator does not know).
  std::string Press(char key);

 private:
  void ClearAllValues();
  void StartEntry();
  void CalculationStep(std::string& display);
  void DisplayAccumulator(std::string& display);

  double accumulator_ = 0;
  double operand_ = 0;
  double previousOperand_ = 0;
  char pendingOperator_ = 0;  // '+', '-', '*', '/', or 0 for none
  char lastOperatorKey_ = 0;  // the operator or '=' that ended the entry, or 0
  std::string entry_;
  int entryDigits_ = 0;
  bool entryPoint_ = false;
};

}  // namespace pocketcalc
