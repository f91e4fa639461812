#include <cstdio>
#include <string>

#include "docview/quiddocs.h"
#include "pc/pc.h"
#include "pc/terminal.h"

// QUIDDOCS, the reader of the documents that ship with the system.
int main() {
  std::string error;
  auto terminal = pc::Terminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "quiddocs: %s\n", error.c_str());
    return 1;
  }
  pc::Pc machine(*terminal, pc::HostPcConfig());
  return docview::RunQuiddocs(machine);
}
