#pragma once
#include <memory>

#include "pc/machine/crt.h"
#include "pc/machine/dos_api.h"
#include "pc/machine/host.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/printer.h"
#include "pc/machine/speaker.h"
#include "pc/machine/timer.h"
#include "pc/machine/video.h"

namespace pc {

// One emulated PC for one program run: the devices the program speaks to.
class Pc {
 public:
  Pc(Host& frontEnd, PcConfig config,
     std::unique_ptr<VideoBlock> videoBlock = MakePrivateVideoBlock())
      : host(frontEnd),
        video(std::move(videoBlock)),
        speaker(frontEnd),
        crt(video, speaker),
        keyboard(frontEnd, video),
        timer(frontEnd, video),
        printer(std::move(config.printer)),
        dos(std::move(config)) {}

  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  Host& host;
  VideoMemory video;
  Speaker speaker;
  Crt crt;
  Keyboard keyboard;
  Timer timer;
  Printer printer;  // before dos: it takes its device out of the config first
  Dos dos;
};

// The configuration of a real run: the environment, the executable's own
// path, the current directory, QUIDQT_DRIVES.
PcConfig HostPcConfig();

}  // namespace pc
