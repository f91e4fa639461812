#pragma once
#include <string>

namespace output {

// The two fixed-width money fields of the result tables, without a currency
// sign (the tables write the "$" before the field).
//
// MoneyText: 14 characters with thousands commas and two decimals, e.g.
// " 10,000,000.00"; negative amounts without commas ("  -10000000.00");
// from one billion up the millions group grows ("1000,000,000.00").
//
// MoneyShortText: 10 characters: "  1,000.00" below one million,
// " 10.00 mil" from one million up (negative amounts too), ">1 billion"
// and "<-1billion" beyond plus or minus one billion.
//
// Both snap an amount that rounds at two decimals to the next whole thousand
// or million (where the amount reaches that group) to the whole number, so
// 1,999.99 stays 1,999.99 and 1,999.996 is 2,000.00. A carry that rounding
// brings into a higher group is written in that group, so every group after
// the first keeps three digits: an amount a fraction of a cent below one
// million gives "  1,000,000.00" and "  1.00 mil".
std::string MoneyText(double amount);
std::string MoneyShortText(double amount);

}  // namespace output
