#pragma once

namespace pc {
class Pc;
}

namespace shell {

struct QuidqtState;

// The home screen: runs until one key for the main loop has been injected.
void MenuBar(pc::Pc& pc, QuidqtState& state);

}  // namespace shell
