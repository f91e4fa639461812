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
  double previous_operand_ = 0;
  char pending_operator_ = 0;   // '+', '-', '*', '/', or 0 for none
  char last_operator_key_ = 0;  // the operator or '=' that ended the entry, or 0
  std::string entry_;
  int entry_digits_ = 0;
  bool entry_point_ = false;
};

}  // namespace pocketcalc
