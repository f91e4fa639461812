/*
 * Runs a program on a second thread in step with the thread that drives it. Key text becomes
 * BiosKey values that Push queues under the host's mutex; the program takes them through NextKey,
 * and WaitUntilIdle holds the driver back until the queue is empty and the program waits again, or
 * has ended. The clock and exit code have no lock of their own, so they are to be read only
 * between these steps.
 */
#include "pc/headless/headless.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "pc/keys/scan_codes.h"

namespace pc {
namespace {

struct NamedKey {
  std::string_view name;
  BiosKey key;
};

// Keys without a character carry 0 and are told apart by scan code. ParseKeys takes a bare '{' as
// the start of a name, so the brace itself is typed as {LBrace}.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", {13, scan::Enter}}, {"Esc", {27, scan::Esc}},      {"Bksp", {8, scan::Backspace}},
    {"Tab", {9, scan::Tab}},      {"Space", {' ', scan::Space}}, {"Home", {0, scan::Home}},
    {"End", {0, scan::End}},      {"Up", {0, scan::Up}},         {"Down", {0, scan::Down}},
    {"Left", {0, scan::Left}},    {"Right", {0, scan::Right}},   {"PgUp", {0, scan::PgUp}},
    {"PgDn", {0, scan::PgDn}},    {"Ins", {0, scan::Ins}},       {"Del", {0, scan::Del}},
    {"LBrace", {'{', 26}},        {"RBrace", {'}', 27}},
};

[[noreturn]] void BadScript(std::string_view name) {
  std::fprintf(stderr, "unknown key name in script: {%.*s}\n", static_cast<int>(name.size()),
               name.data());
  std::abort();
}

// F-keys with an optional modifier prefix: "F1", "Shift-F1", "Ctrl-F1", "Alt-F1".
std::optional<BiosKey> FunctionKeyNamed(std::string_view name) {
  scan::Modifier modifier = scan::Modifier::None;
  for (const auto& [prefix, m] :
       {std::pair{"Shift-", scan::Modifier::Shift}, std::pair{"Ctrl-", scan::Modifier::Ctrl},
        std::pair{"Alt-", scan::Modifier::Alt}}) {
    if (name.starts_with(prefix)) {
      modifier = m;
      name.remove_prefix(std::string_view(prefix).size());
      break;
    }
  }
  // The length test turns away the bare "F" left of "Alt-F", which KeyNamed then reads as a letter
  // with Alt.
  if (name.size() < 2 || name[0] != 'F') return std::nullopt;
  const int n = std::atoi(std::string(name.substr(1)).c_str());
  if (n < 1 || n > 10) return std::nullopt;
  return scan::Extended(scan::FunctionKey(n, modifier));
}

BiosKey KeyNamed(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  if (auto key = FunctionKeyNamed(name)) return *key;
  if (name.size() == 5 && name.starts_with("Alt-")) {
    if (const auto code = scan::AltLetter(name[4])) return scan::Extended(code);
    if (const auto code = scan::AltDigit(name[4])) return scan::Extended(code);
  }
  if (name.size() == 6 && name.starts_with("Ctrl-")) {
    const char letter = name[5];
    // Letters become control codes 1 to 26: {Ctrl-C} gives 'C' - 'A' + 1 = 3.
    if (letter >= 'A' && letter <= 'Z')
      return scan::PlainKey(static_cast<std::uint8_t>(letter - 'A' + 1));
  }
  if (name.starts_with("key:")) {
    unsigned ch = 0, code = 0;
    // Both numbers must be there and below 256, or the casts would wrap: {key:256,1} aborts
    // instead of giving character 0.
    if (std::sscanf(std::string(name.substr(4)).c_str(), "%u,%u", &ch, &code) == 2 && ch < 256 &&
        code < 256) {
      return {static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(code)};
    }
  }
  BadScript(name);
}

std::string MakeDirectory() {
  std::random_device random;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    char name[40];
    std::snprintf(name, sizeof name, "quidqt-test-%08x%08x", random(), random());
    const std::string path = (base / name).string();
    if (::mkdir(path.c_str(), 0755) == 0) return path;
  }
}

}  // namespace

std::vector<BiosKey> ParseKeys(std::string_view script) {
  std::vector<BiosKey> keys;
  while (!script.empty()) {
    if (script[0] == '{') {
      const auto close = script.find('}');
      if (close == std::string_view::npos) BadScript(script);
      // For "{Enter}" close is 6: five characters from index 1 make the name and seven are
      // dropped. An empty "{}" matches nothing and aborts.
      keys.push_back(KeyNamed(script.substr(1, close - 1)));
      script.remove_prefix(close + 1);
    } else {
      keys.push_back(scan::PlainKey(static_cast<std::uint8_t>(script[0])));
      script.remove_prefix(1);
    }
  }
  return keys;
}

// A poll without a key returns at once and leaves waiting_ alone, so WaitUntilIdle does not take a
// polling program for idle. Keys still queued are handed out before closing_ has an effect.
std::optional<BiosKey> HeadlessHost::NextKey(bool wait) {
  std::unique_lock lock(mutex_);
  if (keys_.empty() && !wait) return std::nullopt;
  if (keys_.empty()) {
    waiting_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !keys_.empty() || closing_; });
    // The lock is held from waking until the key is popped, so the driver cannot see an emptied
    // queue with waiting_ still set.
    waiting_ = false;
    if (keys_.empty()) throw ScriptEnded{};
  }
  const BiosKey key = keys_.front();
  keys_.pop_front();
  return key;
}

// Adds the virtual clock to the start time and wraps at midnight, with the date fields left as
// they are. From 23:59:30, a clock of 45250 ms gives 00:00:15 and 25 hundredths.
DateTime HeadlessHost::Now() const {
  DateTime now = start_;
  const std::uint64_t seconds =
      clock_ / 1000 + start_.hour * 3600 + start_.minute * 60 + start_.second;
  now.hour = static_cast<std::uint8_t>(seconds / 3600 % 24);
  now.minute = static_cast<std::uint8_t>(seconds / 60 % 60);
  now.second = static_cast<std::uint8_t>(seconds % 60);
  now.hundredths = static_cast<std::uint8_t>(clock_ % 1000 / 10);
  return now;
}

void HeadlessHost::Push(const std::vector<BiosKey>& keys) {
  std::lock_guard lock(mutex_);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  changed_.notify_all();
}

void HeadlessHost::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // Right after Push, waiting_ can still be true from the wait before; the test for an empty queue
  // keeps the driver here until the program has taken the keys.
  changed_.wait(lock, [&] { return finished_ || (waiting_ && keys_.empty()); });
}

void HeadlessHost::Close() {
  std::lock_guard lock(mutex_);
  closing_ = true;
  changed_.notify_all();
}

void HeadlessHost::Finish() {
  std::lock_guard lock(mutex_);
  finished_ = true;
  changed_.notify_all();
}

bool HeadlessHost::Finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

Headless::Headless(HeadlessOptions options) : directory_(MakeDirectory()) {
  PcConfig config;
  config.version = options.version;
  config.programHostPath =
      directory_ + (options.programDir.empty() ? "" : "/" + options.programDir) + "/quidqt";
  config.drives = std::move(options.drives);
  config.currentHostDir = directory_;
  config.environment = std::move(options.environment);
  config.printer = std::move(options.printer);
  pc_ = std::make_unique<Pc>(host_, std::move(config));
}

// The program uses *pc_, so its thread is joined before the machine goes. Close comes first
// because it makes a blocked NextKey throw; without it the join would wait for ever.
Headless::~Headless() {
  host_.Close();
  if (thread_.joinable()) thread_.join();
  pc_.reset();
  std::error_code ec;
  std::filesystem::remove_all(directory_, ec);
}

void Headless::Start(Program program) {
  // Assigning to a thread that is still joinable ends the process, so Start is called once per
  // machine.
  thread_ = std::thread([this, program = std::move(program)] {
    try {
      exitCode_ = program(*pc_);
    } catch (const HeadlessHost::ScriptEnded&) {
      // The test is over; the program was waiting for a key.
    } catch (...) {
      failure_ = std::current_exception();
    }
    // failure_ and exitCode_ are set before Finish takes the mutex, so the driver sees them once
    // WaitUntilIdle returns.
    host_.Finish();
  });
  host_.WaitUntilIdle();
  if (failure_) std::rethrow_exception(failure_);
}

void Headless::Keys(std::string_view script) {
  host_.Push(ParseKeys(script));
  host_.WaitUntilIdle();
  if (failure_) std::rethrow_exception(failure_);
}

void Headless::Press(BiosKey key) {
  host_.Push({key});
  host_.WaitUntilIdle();
  if (failure_) std::rethrow_exception(failure_);
}

std::string Headless::Text(int col, int row, int length) const {
  std::string text;
  for (int x = col; x < col + length && x <= kColumns; ++x) text += static_cast<char>(Char(x, row));
  return text;
}

std::string Headless::Row(int row) const { return Text(1, row, kColumns); }

std::string Headless::Screen() const {
  std::string screen;
  for (int row = 1; row <= kRows; ++row) screen += Row(row) + "\n";
  return screen;
}

int Headless::FindRow(std::string_view text) const {
  for (int row = 1; row <= kRows; ++row) {
    // Rows are searched singly from the top, so text running over a row's end is not found.
    if (Row(row).find(text) != std::string::npos) return row;
  }
  return 0;
}

}  // namespace pc
