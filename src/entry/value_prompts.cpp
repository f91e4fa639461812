#include "entry/value_prompts.h"

#include <span>

#include "engine/entry/input_records.h"
#include "entry/ask_number.h"
#include "pc/machine/pc.h"

namespace entry {
namespace {

using Tones = std::span<const PromptTone>;

void Play(pc::Pc& pc, Tones tones) {
  if (tones.empty()) return;
  for (const auto& tone : tones) {
    pc.speaker.Sound(tone.hertz);
    pc.timer.Delay(tone.milliseconds);
  }
  pc.speaker.NoSound();
}

void Show(pc::Pc& pc, const LimitRemark& remark, Tones tones) {
  if (remark.blankLineFirst) pc.crt.WriteLn();
  for (const auto line : remark.lines) pc.crt.WriteLn(line);
  Play(pc, tones);
}

// Checks the lower limit, then the upper one; a failed check shows its
// remark. True when the value is refused.
bool Refused(pc::Pc& pc, const InputRecord& record, const ValueLimits& limits, double value) {
  const LimitCheck check = CheckLimits(limits, value);
  if (check == LimitCheck::Inside) return false;
  Show(pc, RemarkOf(limits, check),
       check == LimitCheck::Below ? record.tonesBelow : record.tonesAbove);
  return true;
}

// The question and the number, asked until it is inside the limits; a
// refused value of any size is offered again as typed.
template <typename Number>
std::optional<Number> AskWithin(settings::Screen screen, const InputRecord& record,
                                const ValueLimits& limits, Number value,
                                std::optional<Number> (*ask)(settings::Screen, Number)) {
  for (;;) {
    screen.pc.crt.Write(record.question);
    const std::optional<Number> typed = ask(screen, value);
    if (!typed) return std::nullopt;
    value = *typed;
    if (!Refused(screen.pc, record, limits, static_cast<double>(value))) return value;
  }
}

}  // namespace

std::optional<double> AskValue(settings::Screen screen, calc::CalcInput input, double offered,
                               std::int16_t paymentCount) {
  const InputRecord& record = InputRecordOf(input);
  const ValueLimits limits = LimitsOf(input, paymentCount);
  if (NumberKindOf(input) == NumberKind::Whole) {
    const std::optional<std::int64_t> value =
        AskWithin(screen, record, limits, static_cast<std::int64_t>(offered), AskWhole);
    if (!value) return std::nullopt;
    return static_cast<std::int16_t>(*value);
  }
  return AskWithin(screen, record, limits, offered, AskReal);
}

}  // namespace entry
