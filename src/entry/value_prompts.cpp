#include "entry/value_prompts.h"

#include <array>
#include <span>
#include <string_view>

#include "entry/ask_number.h"
#include "pc/pc.h"

namespace entry {

namespace {

using Lines = std::span<const std::string_view>;
using Tones = std::span<const pc::Tone>;

// What a refused value gets: its remark lines and tones.
struct Remark {
  bool blank_line_first;
  Lines lines;
  Tones tones;
};

// A prompt: its question, its limits (v > lower, or v >= lower when the
// lower limit is inclusive, and v <= upper) and the remark for either side.
struct PromptRule {
  std::string_view question;
  double lower;
  bool lower_inclusive;
  double upper;
  Remark below;
  Remark above;
};

constexpr std::string_view kContactLines[] = {
    "     QUIDQUOTIENT Software, Box 1000",
    "     Anytown, ST 00000",
    "     Telephone (555) 555-0100 (sorry, no collect calls)",
};

constexpr std::array<pc::Tone, 120> MakeWarble() {
  std::array<pc::Tone, 120> tones{};
  for (std::size_t i = 0; i < tones.size(); i += 2) {
    tones[i] = {40, 10};
    tones[i + 1] = {100, 10};
  }
  return tones;
}
constexpr std::array<pc::Tone, 120> kWarble = MakeWarble();

constexpr pc::Tone kTwoStep[] = {{400, 100}, {100, 100}};
constexpr pc::Tone kLow100[] = {{100, 100}};
constexpr pc::Tone kHigh400[] = {{400, 100}};
constexpr pc::Tone kShort200[] = {{200, 200}};
constexpr pc::Tone kShort300[] = {{300, 200}};

constexpr std::string_view kAgainPlease[] = {"Again, please..."};
constexpr std::string_view kExtremelyHigh[] = {
    "EXTREMELY HIGH!  If you MUST use a number higher than 10,000,000, please", "contact me:",
    kContactLines[0], kContactLines[1], kContactLines[2]};
constexpr std::string_view kVeryLarge[] = {
    "I hope you will not leave this all in one bank!!",
    "VERY LARGE!  If you must use a value greater than 100,000,000, please", "contact me",
    kContactLines[0], kContactLines[1], kContactLines[2]};
constexpr std::string_view kRateNotLogical[] = {"This rate is not logical!  Again please..."};
constexpr std::string_view kRateTooHigh[] = {"Please choose a value less than 35%.  Again please..."};
constexpr std::string_view kTooFewPayments[] = {"Who are you trying to kid?!?  Again..."};
constexpr std::string_view kTooManyPayments[] = {"The payments will quite likely outlive you.",
                                                 "Please try again...(less then 481)"};
constexpr std::string_view kAmountRange[] = {"Please use a value between $0.00 and $50,000."};
constexpr std::string_view kBeRealistic[] = {"Please be realistic..."};
constexpr std::string_view kTooSoon[] = {"Why withdraw your money so soon...!"};
constexpr std::string_view kTooManyYears[] = {"Please, use a value lower than 125."};
constexpr std::string_view kNoDeposits[] = {"That's no way to grow money!"};
constexpr std::string_view kNoWithdrawals[] = {"Planning on keeping it forever, are ye?!?"};
constexpr std::string_view kOnceADay[] = {"Less than 365 please.  Once a day is surely enough!"};
constexpr std::string_view kNoCompounding[] = {"I'd find another bank if I were you!"};
constexpr std::string_view kNoHourly[] = {"Less than 365 please.  No hourly compounding here."};

constexpr Remark kPrincipalTooLow{true, kAgainPlease, kTwoStep};
constexpr Remark kAmountOutOfRange{false, kAmountRange, kShort200};
constexpr Remark kYearsTooFew{false, kTooSoon, kShort200};
constexpr Remark kYearsTooMany{false, kTooManyYears, kShort200};

constexpr PromptRule kPrincipal{"What is the principle:  $", 0, false, 10'000'000,
                                kPrincipalTooLow, {true, kExtremelyHigh, {}}};
constexpr PromptRule kFutureValue{"What will be the investment's future value:  $", 0, false, 100'000'000,
                                  kPrincipalTooLow, {true, kVeryLarge, {}}};
constexpr PromptRule kRate{"A.P.R.:  %", 0, true, 35,
                           {true, kRateNotLogical, kLow100}, {true, kRateTooHigh, kHigh400}};
constexpr PromptRule kPaymentCount{"How many payments will be made:  #", 1, true, 480,
                                   {true, kTooFewPayments, kWarble}, {true, kTooManyPayments, kWarble}};
constexpr PromptRule kMonthlyPayment{"Monthly Payment:  $ ", 0, false, 50'000, kAmountOutOfRange,
                                     kAmountOutOfRange};
constexpr PromptRule kWithdrawal{"How much is your withdrawl at each interval:  $ ", 0, false, 50'000,
                                 kAmountOutOfRange, kAmountOutOfRange};
constexpr Remark kPaymentsMadeOutOfRange{false, kBeRealistic, kShort300};
constexpr PromptRule kYearsToMaturity{"Years to Maturity:  ", 0, false, 125, kYearsTooFew, kYearsTooMany};
constexpr PromptRule kYearsOfWithdrawal{"Number of years you plan to withdraw money at this rate:  ", 0, false,
                                        125, kYearsTooFew, kYearsTooMany};
constexpr PromptRule kDeposit{"What will be your continuous deposit amount:  $ ", 0, false, 50'000,
                              kAmountOutOfRange, kAmountOutOfRange};
constexpr PromptRule kDepositsPerYear{"How many times per year will you make a deposit:      ", 0, false, 365,
                                      {false, kNoDeposits, kShort200}, {false, kOnceADay, kShort200}};
constexpr PromptRule kWithdrawalsPerYear{"How many times per year will you withdraw this amount:  ", 0, false,
                                         365, {false, kNoWithdrawals, kShort200},
                                         {false, kOnceADay, kShort200}};
constexpr PromptRule kCompoundingsPerYear{"How many times per year is the interest compounded:   ", 0, false,
                                          365, {false, kNoCompounding, kShort200},
                                          {false, kNoHourly, kShort200}};

void Play(pc::Pc& pc, Tones tones) {
  if (tones.empty()) return;
  for (const auto& tone : tones) {
    pc.speaker.Sound(tone.hertz);
    pc.timer.Delay(tone.milliseconds);
  }
  pc.speaker.NoSound();
}

void Show(pc::Pc& pc, const Remark& remark) {
  if (remark.blank_line_first) pc.crt.WriteLn();
  for (const auto line : remark.lines) pc.crt.WriteLn(line);
  Play(pc, remark.tones);
}

// Checks the lower limit, then the upper one; a failed check shows its
// remark. True when the value is refused.
bool Refused(pc::Pc& pc, const PromptRule& rule, double value) {
  const bool below = rule.lower_inclusive ? value < rule.lower : value <= rule.lower;
  if (below) Show(pc, rule.below);
  const bool above = value > rule.upper;
  if (above) Show(pc, rule.above);
  return below || above;
}

void AskRealWithin(pc::Pc& pc, const settings::ColorScheme& colors, const PromptRule& rule,
                   double& value, std::uint8_t& EscapeFlag) {
  for (;;) {
    pc.crt.Write(rule.question);
    std::uint8_t escaped = 0;
    AskReal(pc, colors, value, escaped);
    if (escaped == 1) {
      EscapeFlag = 1;
      return;
    }
    if (!Refused(pc, rule, value)) return;
  }
}

void AskWholeWithin(pc::Pc& pc, const settings::ColorScheme& colors, const PromptRule& rule,
                    std::int16_t& value, std::uint8_t& EscapeFlag) {
  std::int64_t typed = value;  // a refused value of any size is offered again as typed
  for (;;) {
    pc.crt.Write(rule.question);
    std::uint8_t escaped = 0;
    AskWhole(pc, colors, typed, escaped);
    if (escaped == 1) {
      EscapeFlag = 1;
      break;
    }
    if (!Refused(pc, rule, static_cast<double>(typed))) break;
  }
  value = static_cast<std::int16_t>(typed);
}

}  // namespace

void AskPrincipal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                  std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kPrincipal, value, EscapeFlag);
}

void AskFutureValue(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                    std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kFutureValue, value, EscapeFlag);
}

void AskRate(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
             std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kRate, value, EscapeFlag);
}

void AskPaymentCount(pc::Pc& pc, const settings::ColorScheme& colors, std::int16_t& value,
                     std::uint8_t& EscapeFlag) {
  AskWholeWithin(pc, colors, kPaymentCount, value, EscapeFlag);
}

void AskMonthlyPayment(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                       std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kMonthlyPayment, value, EscapeFlag);
}

void AskWithdrawal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                   std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kWithdrawal, value, EscapeFlag);
}

void AskPaymentsMade(pc::Pc& pc, const settings::ColorScheme& colors, std::int16_t& value,
                     std::uint8_t& EscapeFlag, std::int16_t payment_count) {
  const PromptRule rule{"# of Payments already made:  ", 0, true, static_cast<double>(payment_count),
                        kPaymentsMadeOutOfRange, kPaymentsMadeOutOfRange};
  AskWholeWithin(pc, colors, rule, value, EscapeFlag);
}

void AskYearsToMaturity(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                        std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kYearsToMaturity, value, EscapeFlag);
}

void AskYearsOfWithdrawal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                          std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kYearsOfWithdrawal, value, EscapeFlag);
}

void AskDeposit(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kDeposit, value, EscapeFlag);
}

void AskDepositsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                        std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kDepositsPerYear, value, EscapeFlag);
}

void AskWithdrawalsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                           std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kWithdrawalsPerYear, value, EscapeFlag);
}

void AskCompoundingsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                            std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, kCompoundingsPerYear, value, EscapeFlag);
}

}  // namespace entry
