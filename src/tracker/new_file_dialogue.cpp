/*
 * Asks for the terms of a new ledger and fills a LoanHeader with them. NewFileDialogue puts one
 * question after another, storing each answer before the next is asked, and AskFileMethod reads
 * the closing choice of method key by key. Esc at any question ends the whole dialogue with false,
 * which leaves the header partly filled.
 */
#include "tracker/new_file_dialogue.h"

#include <cstdint>
#include <optional>
#include <string>

#include "entry/hot_key_guard.h"
#include "entry/value_prompts.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/help/loan_methods.h"
#include "services/settings/color_scheme.h"
#include "services/tracker/tracker_boxes.h"
#include "tracker/tracker_prompts.h"

namespace tracker {
namespace {

// "Please choose file calculation mode (Add-On/Equal):  ", the hot letters
// A and E. The method, or nothing after Esc; the key is not echoed.
std::optional<calc::CalcMethod> AskFileMethod(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  crt.Write("Please choose file calculation mode ");
  help::WriteMethodChoice(crt, screen.colors, screen.colors.PromptText);
  for (;;) {
    const std::uint8_t ch = screen.pc.keyboard.ReadKey();
    if (ch == 0) {
      // Read for every extended key, including those ignored: F7 has scan code 65, which would
      // otherwise be taken for 'A' on the next pass.
      const std::uint8_t scan = screen.pc.keyboard.ReadKey();
      if (scan == pc::scan::AltC || scan == pc::scan::F10) entry::HotKeyGuard(screen, scan, 0);
    } else if (ch == 'A' || ch == 'a') {
      return calc::CalcMethod::A;
    } else if (ch == 'E' || ch == 'e') {
      return calc::CalcMethod::E;
    } else if (ch == pc::key_char::Esc) {
      return std::nullopt;
    }
  }
}

}  // namespace

bool NewFileDialogue(settings::Screen screen, LoanHeader& header) {
  ClearArea(screen.pc, 1, 1, 80, 22, screen.colors.WorkBack);
  screen.pc.crt.TextColor(screen.colors.PromptText);
  // Clears whatever the caller's header held, since its fields are the values offered below.
  header = LoanHeader{};
  std::optional<std::string> opened = AskDate(screen);
  if (!opened) return false;
  header.dateOpened = std::move(*opened);
  using In = calc::CalcInput;
  const auto principal = entry::AskValue(screen, In::Principal, header.principal);
  if (!principal) return false;
  header.principal = *principal;
  const auto payment = entry::AskValue(screen, In::MonthlyPayment, header.scheduledPayment);
  if (!payment) return false;
  header.scheduledPayment = *payment;
  const auto rate = entry::AskValue(screen, In::Rate, header.annualRate);
  if (!rate) return false;
  header.annualRate = *rate;
  const auto count = entry::AskValue(screen, In::PaymentCount, header.paymentCount);
  if (!count) return false;
  // The count is kept in 16 bits, so the cast needs an answer of at most 32767; a fraction is
  // dropped.
  header.paymentCount = static_cast<std::int16_t>(*count);
  const std::optional<calc::CalcMethod> method = AskFileMethod(screen);
  if (!method) return false;
  header.method = FileMethodOf(*method);
  return true;
}

}  // namespace tracker
