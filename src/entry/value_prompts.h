#pragma once
#include <cstdint>

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

// The value prompts. Each writes its question at the cursor, offers the
// variable's current value for editing and returns only with a value inside
// its limits; a value out of range gets its remark and tone and the question
// again on the next line, offering the refused value. After ESC the variable
// is 1, EscapeFlag is 1 and the prompt returns at once: test EscapeFlag
// after every prompt. The prompts never clear EscapeFlag.
namespace entry {

// 0 < v <= 10,000,000
void AskPrincipal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                  std::uint8_t& EscapeFlag);
// 0 < v <= 100,000,000
void AskFutureValue(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                    std::uint8_t& EscapeFlag);
// The annual percentage rate: 0 <= v <= 35
void AskRate(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
             std::uint8_t& EscapeFlag);
// The number of payments of a loan: 1 <= v <= 480
void AskPaymentCount(pc::Pc& pc, const settings::ColorScheme& colors, std::int16_t& value,
                     std::uint8_t& EscapeFlag);
// 0 < v <= 50,000
void AskMonthlyPayment(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                       std::uint8_t& EscapeFlag);
// The withdrawal at each interval: 0 < v <= 50,000
void AskWithdrawal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                   std::uint8_t& EscapeFlag);
// Payments already made on a loan of payment_count payments (at least 1):
// 0 <= v <= payment_count
void AskPaymentsMade(pc::Pc& pc, const settings::ColorScheme& colors, std::int16_t& value,
                     std::uint8_t& EscapeFlag, std::int16_t payment_count);
// 0 < v <= 125
void AskYearsToMaturity(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                        std::uint8_t& EscapeFlag);
// 0 < v <= 125
void AskYearsOfWithdrawal(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                          std::uint8_t& EscapeFlag);
// The regular deposit: 0 < v <= 50,000
void AskDeposit(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                std::uint8_t& EscapeFlag);
// Frequencies, fractions allowed: 0 < v <= 365
void AskDepositsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                        std::uint8_t& EscapeFlag);
void AskWithdrawalsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                           std::uint8_t& EscapeFlag);
void AskCompoundingsPerYear(pc::Pc& pc, const settings::ColorScheme& colors, double& value,
                            std::uint8_t& EscapeFlag);

}  // namespace entry
