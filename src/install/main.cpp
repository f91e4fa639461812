#include <cstdio>
#include <string>

#include "install/installer.h"
#include "pc/pc.h"
#include "pc/terminal.h"

// INSTALL runs on its own: the distribution it copies is the directory this
// executable lies in.
int main() {
  std::string error;
  auto terminal = pc::Terminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "quidqt-install: %s\n", error.c_str());
    return 1;
  }
  pc::Pc machine(*terminal, pc::HostPcConfig());
  return install::RunInstall(machine);
}
