#pragma once
// The cases of tests/calc/fixtures/cash_flows.txt: figures of NPV, IRR, XNPV
// and XIRR as a spreadsheet library computes them (cash_flows.mjs beside it
// made the file and says how).
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calc/cash_flows.h"

namespace calc_test {

struct CashFlowCase {
  std::string kind;  // npv, irr, xnpv, xirr or ledger
  std::string name;  // the case, or the ledger file under tests/
  double given = 0;  // the rate, or the guess
  double expected = 0;
  std::vector<double> flows;            // npv, irr
  std::vector<calc::DatedFlow> dated;   // xnpv, xirr
  std::vector<std::string> datedTexts;  // DATE:AMOUNT, as written
};

inline double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// DATE:AMOUNT with an ISO date.
inline calc::DatedFlow DatedOf(const std::string& text) {
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  return {.day = calc::DayNumber(year, month, day).value_or(0), .amount = Number(text.substr(11))};
}

inline std::vector<CashFlowCase> CashFlowCases() {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/calc/fixtures/cash_flows.txt");
  std::vector<CashFlowCase> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    CashFlowCase c;
    fields >> c.kind >> c.name;
    std::string number;
    if (c.kind != "ledger") {
      fields >> number;
      c.given = Number(number);
    }
    fields >> number;
    c.expected = Number(number);
    for (std::string flow; fields >> flow;) {
      if (c.kind == "xnpv" || c.kind == "xirr") {
        c.dated.push_back(DatedOf(flow));
        c.datedTexts.push_back(flow);
      } else {
        c.flows.push_back(Number(flow));
      }
    }
    cases.push_back(c);
  }
  return cases;
}

// Agreement to 1e-7 of the expected value.
inline double Tolerance(double expected) { return 1e-7 * std::fabs(expected); }

}  // namespace calc_test
