#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pc/machine/pc.h"

namespace pc {

// Keys written as text: a character stands for itself; a name in braces for
// a named key: {Enter} {Esc} {Bksp} {Tab} {Space} {Home} {End} {Up} {Down}
// {Left} {Right} {PgUp} {PgDn} {Ins} {Del} {F1}..{F10} {Shift-F1} {Ctrl-F1}
// {Alt-F1} {Alt-Q} {Alt-1} {Ctrl-A} {LBrace} {RBrace} and {key:C,S} for the raw
// pair (decimal). An unknown name is a programming error of the test: abort.
std::vector<BiosKey> ParseKeys(std::string_view script);

// The host of a headless run: scripted keys and a virtual clock.
class HeadlessHost final : public Host {
 public:
  // Thrown out of a key wait when the script is over and the machine is
  // being shut down, so that the program unwinds.
  struct ScriptEnded {};

  std::optional<BiosKey> NextKey(bool wait) override;
  void Present(const VideoMemory&) override {}
  void Sleep(std::uint32_t milliseconds) override { clock_ += milliseconds; }
  std::uint64_t Ticks() const override { return clock_; }
  DateTime Now() const override;
  void Bell() override { ++bells_; }

  // Called by the driving thread.
  void Push(const std::vector<BiosKey>& keys);
  void WaitUntilIdle();
  void Close();
  void Finish();
  bool Finished() const;

  int Bells() const { return bells_; }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<BiosKey> keys_;
  bool waiting_ = false;
  bool closing_ = false;
  bool finished_ = false;
  std::uint64_t clock_ = 0;
  DateTime start_{1991, 6, 14, 5, 9, 30, 0, 0};
  int bells_ = 0;
};

struct HeadlessOptions {
  DosVersion version;
  std::map<std::string, std::string> environment;
  std::map<char, std::string> drives{{'C', "/"}};
  std::shared_ptr<PrinterDevice> printer;  // none: no parallel port
  // The folder of the machine's directory that the program lies in, which
  // need not be there; empty: the directory itself.
  std::string programDir;
};

// A headless PC that runs one program on a thread of its own, driven by key
// scripts. Between steps the program waits for a key and the test reads the
// screen. Each machine has a fresh directory that holds the program file.
class Headless {
 public:
  using Program = std::function<int(Pc&)>;

  explicit Headless(HeadlessOptions options = {});
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // Runs the program until it waits for a key or ends.
  void Start(Program program);
  // Types the keys and runs until the program waits for more or ends.
  void Keys(std::string_view script);
  void Press(BiosKey key);

  bool Finished() const { return host_.Finished(); }
  int ExitCode() const { return exitCode_; }

  // Screen contents, 1-based like the program's own coordinates.
  std::string Row(int row) const;
  std::string Text(int col, int row, int length) const;
  std::uint8_t Char(int col, int row) const { return pc_->video.Char(col - 1, row - 1); }
  std::uint8_t Attr(int col, int row) const { return pc_->video.Attr(col - 1, row - 1); }
  int CursorX() const { return pc_->video.CursorX() + 1; }
  int CursorY() const { return pc_->video.CursorY() + 1; }
  // The whole screen, rows joined by line breaks (for failure messages).
  std::string Screen() const;
  // Every screen row that contains the text, 1-based; 0 when none does.
  int FindRow(std::string_view text) const;

  const std::vector<Tone>& Tones() const { return pc_->speaker.Tones(); }
  std::uint64_t Clock() const { return host_.Ticks(); }
  HeadlessHost& Host() { return host_; }
  Pc& Machine() { return *pc_; }

  // The machine's own directory (host path): the program file is in it and
  // it is the current directory.
  const std::string& Directory() const { return directory_; }

 private:
  std::string directory_;
  HeadlessHost host_;
  std::unique_ptr<Pc> pc_;
  std::thread thread_;
  int exitCode_ = -1;
  std::exception_ptr failure_;
};

}  // namespace pc
