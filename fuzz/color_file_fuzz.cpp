// QUIDQT.CFG as it may come from the disk: any bytes. The parse takes every
// input without failing, and the scheme it gives writes out and reads back as
// itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/settings/color_scheme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  settings::ColorScheme scheme = settings::DefaultColors();
  settings::ParseColorFile({reinterpret_cast<const char*>(data), size}, scheme);
  settings::ColorScheme readBack;
  settings::ParseColorFile(settings::ColorFileText(scheme), readBack);
  if (!(readBack == scheme)) __builtin_trap();
  return 0;
}
