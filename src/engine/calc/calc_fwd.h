#pragma once

// The calculators' records, for the headers that name them without using them.
namespace calc {
struct CalculatorRecord;
}  // namespace calc
