// The key decoder on any bytes: it never fails, and the keys it decodes do
// not depend on how the bytes were split across reads.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_require.h"
#include "pc/terminal/terminal_keys.h"

using fuzz::Require;

namespace {

using Keys = std::vector<pc::BiosKey>;

void Append(Keys& keys, const Keys& more) { keys.insert(keys.end(), more.begin(), more.end()); }

// The bytes fed in the pieces that end at the cuts, with no time between them.
Keys Decode(std::string_view bytes, const std::vector<std::size_t>& cuts) {
  pc::KeyDecoder decoder;
  Keys keys;
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    Append(keys, decoder.Feed(bytes.substr(from, cut - from), 0));
    from = cut;
  }
  Append(keys, decoder.Feed(bytes.substr(from), 0));
  Append(keys, decoder.Expire());
  Require(!decoder.Waiting());
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Keys whole = Decode(bytes, {});

  // Cut once at every point (at some hundred points of a long input).
  const std::size_t step = size / 256 + 1;
  for (std::size_t cut = 1; cut < size; cut += step) {
    Require(Decode(bytes, {cut}) == whole);
  }
  // One byte at a time.
  std::vector<std::size_t> every;
  for (std::size_t cut = 1; cut < size; ++cut) every.push_back(cut);
  Require(Decode(bytes, every) == whole);
  return 0;
}
