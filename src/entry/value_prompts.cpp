#include "entry/value_prompts.h"

#include <array>
#include <span>
#include <string_view>

#include "entry/ask_number.h"
#include "engine/entry/value_limits.h"
#include "pc/machine/pc.h"

namespace entry {

namespace {

using Tones = std::span<const pc::Tone>;

// A prompt: its question, its limits and remarks, and the tones of a value
// below or above its limits.
struct PromptRule {
  std::string_view question;
  ValueLimits limits;
  Tones below;
  Tones above;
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

using In = calc::CalcInput;

// What the screen adds to an input's limits: the question and the tones.
struct PromptVoice {
  In input;
  std::string_view question;
  Tones below;
  Tones above;
};

constexpr PromptVoice kVoices[] = {
    {In::Principal, "What is the principle:  $", kTwoStep, {}},
    {In::FutureValue, "What will be the investment's future value:  $", kTwoStep, {}},
    {In::Rate, "A.P.R.:  %", kLow100, kHigh400},
    {In::PaymentCount, "How many payments will be made:  #", kWarble, kWarble},
    {In::MonthlyPayment, "Monthly Payment:  $ ", kShort200, kShort200},
    {In::Withdrawal, "How much is your withdrawl at each interval:  $ ", kShort200, kShort200},
    {In::PaymentsMade, "# of Payments already made:  ", kShort300, kShort300},
    {In::YearsToMaturity, "Years to Maturity:  ", kShort200, kShort200},
    {In::YearsOfWithdrawal, "Number of years you plan to withdraw money at this rate:  ", kShort200,
     kShort200},
    {In::Deposit, "What will be your continuous deposit amount:  $ ", kShort200, kShort200},
    {In::DepositsPerYear, "How many times per year will you make a deposit:      ", kShort200,
     kShort200},
    {In::WithdrawalsPerYear, "How many times per year will you withdraw this amount:  ", kShort200,
     kShort200},
    {In::Compoundings, "How many times per year is the interest compounded:   ", kShort200,
     kShort200},
};

// The prompt of an input; the payments already made are limited by the
// loan's payment_count.
PromptRule RuleOf(In input, std::int16_t payment_count = 0) {
  for (const PromptVoice& voice : kVoices) {
    if (voice.input == input) {
      return {voice.question, LimitsOf(input, payment_count), voice.below, voice.above};
    }
  }
  return {};
}

void Play(pc::Pc& pc, Tones tones) {
  if (tones.empty()) return;
  for (const auto& tone : tones) {
    pc.speaker.Sound(tone.hertz);
    pc.timer.Delay(tone.milliseconds);
  }
  pc.speaker.NoSound();
}

void Show(pc::Pc& pc, const LimitRemark& remark, Tones tones) {
  if (remark.blank_line_first) pc.crt.WriteLn();
  for (const auto line : remark.lines) pc.crt.WriteLn(line);
  Play(pc, tones);
}

// Checks the lower limit, then the upper one; a failed check shows its
// remark. True when the value is refused.
bool Refused(pc::Pc& pc, const PromptRule& rule, double value) {
  const LimitCheck check = CheckLimits(rule.limits, value);
  if (check == LimitCheck::Inside) return false;
  Show(pc, RemarkOf(rule.limits, check), check == LimitCheck::Below ? rule.below : rule.above);
  return true;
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
  AskRealWithin(pc, colors, RuleOf(In::Principal), value, EscapeFlag);
}

void AskFutureValue(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                    std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::FutureValue), value, EscapeFlag);
}

void AskRate(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
             std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::Rate), value, EscapeFlag);
}

void AskPaymentCount(pc::Pc& pc, const settings::ColorScheme& colors, std::int16_t& value,
                     std::uint8_t& EscapeFlag) {
  AskWholeWithin(pc, colors, RuleOf(In::PaymentCount), value, EscapeFlag);
}

void AskMonthlyPayment(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                       std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::MonthlyPayment), value, EscapeFlag);
}

void AskWithdrawal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                   std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::Withdrawal), value, EscapeFlag);
}

void AskPaymentsMade(pc::Pc& pc, const settings::ColorScheme& colors, std::int16_t& value,
                     std::uint8_t& EscapeFlag, std::int16_t payment_count) {
  AskWholeWithin(pc, colors, RuleOf(In::PaymentsMade, payment_count), value, EscapeFlag);
}

void AskYearsToMaturity(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                        std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::YearsToMaturity), value, EscapeFlag);
}

void AskYearsOfWithdrawal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                          std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::YearsOfWithdrawal), value, EscapeFlag);
}

void AskDeposit(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::Deposit), value, EscapeFlag);
}

void AskDepositsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                        std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::DepositsPerYear), value, EscapeFlag);
}

void AskWithdrawalsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                           std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::WithdrawalsPerYear), value, EscapeFlag);
}

void AskCompoundingsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                            std::uint8_t& EscapeFlag) {
  AskRealWithin(pc, colors, RuleOf(In::Compoundings), value, EscapeFlag);
}

}  // namespace entry
