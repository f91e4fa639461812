/*
 * Logs finished tones with their lengths; a Sound during another tone closes that one first and
 * rings no second bell.
 */
#include "pc/machine/speaker.h"

#include "pc/machine/host.h"

namespace pc {

void Speaker::Sound(std::uint32_t hertz) {
  if (sounding_ == 0) {
    host_.Bell();
  } else {
    EndTone();
  }
  sounding_ = hertz;
  started_ = host_.Ticks();
}

void Speaker::NoSound() {
  if (sounding_ != 0) EndTone();
  sounding_ = 0;
}

void Speaker::EndTone() {
  tones_.push_back({sounding_, static_cast<std::uint32_t>(host_.Ticks() - started_)});
}

void Speaker::Beep() {
  host_.Bell();
  tones_.push_back({800, 0});
}

}  // namespace pc
