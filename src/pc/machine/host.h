#pragma once
#include <cstdint>
#include <optional>

#include "pc/keys/bios_key.h"
#include "pc/machine/timer.h"

namespace pc {

class VideoMemory;

// The edge where the emulated PC meets the host: the terminal front-end for
// people, the headless one for tests and scripted runs.
class Host {
 public:
  virtual ~Host() = default;

  // The next key the user typed. With wait, blocks (in the kernel, never
  // polling) until there is one; the screen has been presented first.
  virtual std::optional<BiosKey> NextKey(bool wait) = 0;

  // Shows the video memory; only what changed since the last call is sent.
  virtual void Present(const VideoMemory& video) = 0;

  // Waits the given time (a virtual clock when headless).
  virtual void Sleep(std::uint32_t milliseconds) = 0;

  // Milliseconds on a monotonic clock; a virtual one when headless.
  virtual std::uint64_t Ticks() const = 0;

  virtual DateTime Now() const = 0;

  // One audible signal for a sequence of speaker tones.
  virtual void Bell() = 0;

  // The terminal is handed to a child program and taken back afterwards.
  virtual void SuspendForChild() {}
  virtual void ResumeAfterChild() {}
  // The child program that has the terminal now, by its process id; 0 once
  // it has ended. A program that ends by a signal ends its child first.
  virtual void SetChild(int /*pid*/) {}
  // The child stopped at a request to stop (SIGTSTP): the program stops too,
  // as the kernel stops a process, and returns when it is continued.
  virtual void StopWithChild() {}
};

}  // namespace pc
