// The program of the TerminalHandoff tests (tests/pc/terminal_e2e_test.cpp),
// run in tmux:
//   terminal_handoff_host parent DIR COMMAND
//     presents a screen, waits for a key, runs COMMAND with /bin/sh between
//     SuspendForChild and ResumeAfterChild, writes DIR/child-ended when it has
//     ended and waits for DIR/go; then presents its screen again and ends at
//     the next key.
//   terminal_handoff_host child
//     opens a Terminal of its own, presents a box and ends at the next key.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "pc/machine/video.h"
#include "pc/terminal/terminal.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void Paint(pc::VideoMemory& video, const std::string& text, int row, std::uint8_t attr) {
  for (int y = 0; y < pc::kRows; ++y) {
    for (int x = 0; x < pc::kColumns; ++x) video.Put(x, y, ' ', 0x17);
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    video.Put(static_cast<int>(i) + 2, row, static_cast<std::uint8_t>(text[i]), attr);
  }
  video.SetCursor(2, row + 1);
}

int RunChild(pc::Terminal& terminal) {
  pc::VideoMemory video;
  Paint(video, "CHILD BOX", 10, 0x4F);
  terminal.Present(video);
  terminal.NextKey(true);
  return 0;
}

int RunParent(pc::Terminal& terminal, const fs::path& dir, const char* command) {
  pc::VideoMemory video;
  Paint(video, "PARENT SCREEN", 0, 0x1F);
  terminal.Present(video);
  terminal.NextKey(true);  // the test is ready
  terminal.SuspendForChild();
  if (const pid_t child = fork(); child == 0) {
    execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    _exit(127);
  } else {
    waitpid(child, nullptr, 0);
  }
  std::ofstream(dir / "child-ended") << "1";
  while (!fs::exists(dir / "go")) std::this_thread::sleep_for(10ms);
  terminal.ResumeAfterChild();
  terminal.Present(video);
  terminal.NextKey(true);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view role = argc > 1 ? argv[1] : "";
  const bool child = role == "child" && argc == 2;
  if (!child && !(role == "parent" && argc == 4)) {
    std::fprintf(stderr, "usage: %s parent DIR COMMAND | child\n", argv[0]);
    return 2;
  }
  const auto opened = pc::Terminal::Open();
  if (const auto* error = std::get_if<std::string>(&opened)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error->c_str());
    return 1;
  }
  pc::Terminal& terminal = *std::get<std::unique_ptr<pc::Terminal>>(opened);
  return child ? RunChild(terminal) : RunParent(terminal, argv[2], argv[3]);
}
