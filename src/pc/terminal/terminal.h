#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "pc/machine/host.h"

namespace pc {

// The host terminal as the PC's screen and keyboard: the video memory drawn
// by the FrameWriter (CP437 glyphs in UTF-8, the VGA colours, the BIOS
// cursor; only what changed, in one write per update), the capabilities read
// from terminfo, the keys read as raw bytes and decoded by KeyDecoder.
//
// The terminal is given back as it was found when the object goes, and also
// when the process dies of any signal that ends it or of an uncaught
// exception (SIGPIPE is ignored: a write to a closed pipe fails with EPIPE
// for its caller to report; a write past the file-size limit fails with
// EFBIG). SIGTSTP gives it back until SIGCONT, and stops the process only as
// the kernel would (never for good where no shell could continue it).
//
// A window smaller than 80 x 25 at start whose type takes the xterm
// window-size request is asked once to grow, and given its size back when
// the run ends (if the request changed it and nobody has resized it since).
// A terminal smaller than 80 x 25 shows a notice instead of the screen, and
// keys typed meanwhile are dropped, until it is made larger again; Esc,
// Ctrl-C, q and Alt-Q there end the process with kLeftAtNoticeStatus, the
// terminal given back (twice in a row once the program has had a key, since
// then something may be unsaved). NO_COLOR set to anything non-empty draws
// as on a monochrome terminal. One Terminal exists at a time in a process.
class Terminal final : public Host {
 public:
  // The exit status of a run left at the notice: the status of a program
  // that could not take the terminal at all, since it could not be used.
  static constexpr int kLeftAtNoticeStatus = 1;

  // Set while a child program has the terminal: a Terminal opened under it
  // draws over its parent's screen and leaves it in place at exit.
  static constexpr const char* kSharedScreenVariable = "QUIDQT_SHARED_SCREEN";

  // Takes the terminal (alternate screen, raw keys), or answers a one-line
  // reason why it cannot (not a terminal, unknown TERM).
  static std::variant<std::unique_ptr<Terminal>, std::string> Open();
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::optional<BiosKey> NextKey(bool wait) override;
  void Present(const VideoMemory& video) override;
  void Sleep(std::uint32_t milliseconds) override;
  std::uint64_t Ticks() const override;
  DateTime Now() const override;
  void Bell() override;

  // Called before a child program starts and after it has ended. The child
  // gets the terminal's own modes over the screen as last presented (the
  // alternate screen stays, so the shell's screen never shows); Resume takes
  // raw keys again and redraws everything. A Terminal drawing over its
  // parent's screen leaves that screen in place when it ends, but leaves the
  // alternate screen while it is stopped and draws it whole when continued.
  void SuspendForChild() override;
  void ResumeAfterChild() override;
  // The child that runs now, ended first if the run ends by a signal; a
  // request to stop is passed on to it. When it has stopped at one, the
  // process stops as the kernel would stop it.
  void SetChild(int pid) override;
  void StopWithChild() override;

 private:
  class Impl;
  explicit Terminal(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace pc
