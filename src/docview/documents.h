#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/pc_fwd.h"

namespace docview {

// One document of the distribution: its DOS name and what it is about.
struct Document {
  std::string_view name;
  std::string_view title;
};

// The twelve documents in the order they are read best, from what the
// program does to the licence.
inline constexpr std::array<Document, 12> kDocuments = {{
    {"README.TXT", "What QUIDQUOTIENT does"},
    {"KEYS.TXT", "Keys, menus and value entry"},
    {"LOANS.TXT", "Loans: payment, principal, term, pay-off"},
    {"GROWTH.TXT", "Capital growth: deposits and savings"},
    {"WITHDRAW.TXT", "Capital depreciation: withdrawals"},
    {"RATES.TXT", "Interest rates and the rate converter"},
    {"TRACKER.TXT", "The loan tracker and its files"},
    {"REPORTS.TXT", "Printing: reports and the printer"},
    {"COLOURS.TXT", "Colours and QUIDQT.CFG"},
    {"TALLYPAD.TXT", "TALLYPAD, the pocket calculator"},
    {"DRIVES.TXT", "Drives, files and installing"},
    {"LICENCE.TXT", "Licence"},
}};

// The most of a document that is read; a larger file is refused.
inline constexpr std::size_t kLargestDocument = 256 * 1024;

// The lines of a text file as the screen shows them: lines end at LF (a CR
// before it is dropped), tabs stop every 8 columns, and a Ctrl-Z ends the text.
std::vector<std::string> DocumentLines(std::string_view bytes);

// A document read whole, or the DOS error code of why it could not be.
struct LoadedDocument {
  std::vector<std::string> lines;
  int error = 0;
  bool tooLarge = false;
};
LoadedDocument LoadDocument(const pc::Dos& dos, std::string_view dosPath);

}  // namespace docview
