#include "shell/menu_bar.h"

#include "dos/screen_image.h"
#include "pc/pc.h"
#include "shell/quidqt_state.h"

namespace shell {

// Until the bar and its panels are drawn: extended keys are handed on.
void MenuBar(pc::Pc& pc, QuidqtState&) {
  for (;;) {
    if (pc.keyboard.ReadKey() == 0) {
      dos::InjectKey(pc, 0, pc.keyboard.ReadKey());
      return;
    }
  }
}

}  // namespace shell
