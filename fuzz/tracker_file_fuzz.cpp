// Arbitrary bytes as a ledger file: the open's size and signature checks and
// the parse read nothing past the image, refuse what is not a ledger, and give
// a ledger (read only past the table's lines) that serialises back into the
// image.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_require.h"
#include "pc/headless/headless.h"
#include "services/settings/color_scheme.h"
#include "services/tracker/tracker_file.h"

using fuzz::Require;

namespace {

// One machine for the whole run, as the program keeps one image for every
// file it opens.
struct Fixture {
  std::string dir;
  pc::HeadlessHost host;
  std::unique_ptr<pc::Pc> machine;
  settings::ColorScheme colors = settings::DefaultColors();
  tracker::TrackerItems items;

  Fixture() {
    const auto base = std::filesystem::temp_directory_path() / "quidqt-fuzz-XXXXXX";
    std::string pattern = base.string();
    Require(::mkdtemp(pattern.data()) != nullptr);
    dir = pattern;
    pc::PcConfig config;
    config.drives = {{'C', dir}};
    config.currentHostDir = dir;
    machine = std::make_unique<pc::Pc>(host, config);
    items.path = "LEDGER.DAT";
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  std::ofstream(fixture.dir + "/LEDGER.DAT", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  tracker::TrackerItems& items = fixture.items;
  if (!tracker::ReadTrackerFile({*fixture.machine, fixture.colors}, items)) return 0;

  Require(size <= tracker::kImageSize && items.fileLength == size);
  Require(tracker::HoldsLedger({data, size}));
  const tracker::LedgerFit fit = tracker::ParseTrackerImage(items);
  const tracker::Ledger& ledger = items.ledger;
  const std::size_t lines = ledger.lines.size();
  Require(lines >= 1 && lines <= tracker::kEveryLine);
  // More lines than the table takes open for reading only.
  Require((fit == tracker::LedgerFit::TooLong) == (lines > tracker::kLedgerLines));
  Require(ledger.header.lineCount == static_cast<int>(lines));
  Require(items.image.cursor == tracker::kLineAreaStart + tracker::kLineSize * lines);
  Require(items.image.cursor <= size);

  // Written back, the lines read as they were read.
  const tracker::Ledger before = ledger;
  tracker::SerializeLines(items.image, ledger);
  tracker::StoreLineCount(items.image, ledger.header.lineCount);
  Require(items.image.cursor == tracker::kLineAreaStart + tracker::kLineSize * lines);
  const tracker::ParsedLedger again =
      tracker::ParseLedger(items.image.InUse(), tracker::kEveryLine);
  Require(again.ledger.lines.size() == lines);
  for (std::size_t k = 0; k < lines; ++k) {
    Require(again.ledger.lines[k].number == before.lines[k].number);
    Require(again.ledger.lines[k].amount == before.lines[k].amount);
    Require(again.ledger.lines[k].balanceAfter == before.lines[k].balanceAfter);
  }
  return 0;
}
