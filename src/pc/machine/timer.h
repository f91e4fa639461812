#pragma once
#include <cstdint>

namespace pc {

class Host;
class VideoMemory;

struct DateTime {
  std::uint16_t year = 1990;
  std::uint8_t month = 1, day = 1, dayOfWeek = 1;  // 0 = Sunday
  std::uint8_t hour = 0, minute = 0, second = 0, hundredths = 0;
};

// Delay and the DOS date and time. The screen is shown before every wait.
class Timer {
 public:
  Timer(Host& host, const VideoMemory& video) : host_(host), video_(video) {}
  void Delay(std::uint32_t milliseconds);
  DateTime Now() const;

 private:
  Host& host_;
  const VideoMemory& video_;
};

}  // namespace pc
