#include "tracker/new_file_dialogue.h"

#include <cstdint>
#include <optional>
#include <string>

#include "entry/hot_key_guard.h"
#include "entry/value_prompts.h"
#include "services/help/loan_methods.h"
#include "pc/machine/pc.h"
#include "pc/keys/scan_codes.h"
#include "services/settings/color_scheme.h"
#include "services/tracker/tracker_boxes.h"
#include "tracker/tracker_prompts.h"

namespace tracker {
namespace {

// "Please choose file calculation mode (Add-On/Equal):  ", the hot letters
// A and E. The method, or nothing after Esc; the key is not echoed.
std::optional<calc::CalcMethod> AskFileMethod(pc::Pc& pc, const settings::ColorScheme& colors) {
  pc::Crt& crt = pc.crt;
  crt.Write("Please choose file calculation mode ");
  help::WriteMethodChoice(crt, colors, colors.PromptText);
  for (;;) {
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == 0) {
      const std::uint8_t scan = pc.keyboard.ReadKey();
      if (scan == pc::scan::AltC || scan == pc::scan::F10) entry::HotKeyGuard(pc, colors, scan, 0);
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

bool NewFileDialogue(pc::Pc& pc, const settings::ColorScheme& colors, LoanHeader& header) {
  ClearArea(pc, 1, 1, 80, 22, colors.WorkBack);
  pc.crt.TextColor(colors.PromptText);
  header = LoanHeader{};
  std::optional<std::string> opened = AskDate(pc, colors);
  if (!opened) return false;
  header.dateOpened = std::move(*opened);
  using In = calc::CalcInput;
  const auto principal = entry::AskValue(pc, colors, In::Principal, header.principal);
  if (!principal) return false;
  header.principal = *principal;
  const auto payment = entry::AskValue(pc, colors, In::MonthlyPayment, header.scheduledPayment);
  if (!payment) return false;
  header.scheduledPayment = *payment;
  const auto rate = entry::AskValue(pc, colors, In::Rate, header.annualRate);
  if (!rate) return false;
  header.annualRate = *rate;
  const auto count = entry::AskValue(pc, colors, In::PaymentCount, header.paymentCount);
  if (!count) return false;
  header.paymentCount = static_cast<std::int16_t>(*count);
  const std::optional<calc::CalcMethod> method = AskFileMethod(pc, colors);
  if (!method) return false;
  header.method = FileMethodOf(*method);
  return true;
}

}  // namespace tracker
