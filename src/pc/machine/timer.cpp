/*
 * Passes waits and clock reads to the host, presenting the screen first.
 */
#include "pc/machine/timer.h"

#include "pc/machine/host.h"

namespace pc {

void Timer::Delay(std::uint32_t milliseconds) {
  host_.Present(video_);
  host_.Sleep(milliseconds);
}

DateTime Timer::Now() const { return host_.Now(); }

}  // namespace pc
