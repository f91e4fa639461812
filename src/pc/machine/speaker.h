#pragma once
#include <cstdint>
#include <vector>

namespace pc {

class Host;

// A tone the speaker played: its frequency and how long it sounded.
struct Tone {
  std::uint32_t hertz = 0;
  std::uint32_t milliseconds = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

// The PC speaker. Tones are recorded; the host rings its bell once for each
// sequence of tones (from the first Sound to the NoSound that ends it).
class Speaker {
 public:
  explicit Speaker(Host& host) : host_(host) {}

  void Sound(std::uint32_t hertz);
  void NoSound();
  // The BEL character: a short tone of its own.
  void Beep();

  const std::vector<Tone>& Tones() const { return tones_; }

 private:
  void EndTone();

  Host& host_;
  std::vector<Tone> tones_;
  std::uint32_t sounding_ = 0;  // 0 when silent
  std::uint64_t started_ = 0;
};

}  // namespace pc
