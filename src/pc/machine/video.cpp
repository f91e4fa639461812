/*
 * Provides in-process storage for the screen block and the blank state it starts in.
 */
#include "pc/machine/video.h"

namespace pc {
namespace {

class PrivateBlock final : public VideoBlock {
 public:
  std::uint8_t* Data() override { return bytes_.data(); }

 private:
  std::array<std::uint8_t, kVideoBlockBytes> bytes_{};
};

}  // namespace

void ClearVideoBlock(std::uint8_t* bytes) {
  for (int i = 0; i < kScreenBytes; i += 2) {
    bytes[i] = ' ';
    bytes[i + 1] = 0x07;
  }
  // The two cursor bytes before this one are left as they were, zero in a new PrivateBlock.
  bytes[kScreenBytes + 2] = kColourTextMode;
}

std::unique_ptr<VideoBlock> MakePrivateVideoBlock() {
  auto block = std::make_unique<PrivateBlock>();
  ClearVideoBlock(block->Data());
  return block;
}

VideoMemory::VideoMemory() : VideoMemory(MakePrivateVideoBlock()) {}

// block_ is declared before bytes_, so it already owns the block when Data() is called.
VideoMemory::VideoMemory(std::unique_ptr<VideoBlock> block)
    : block_(std::move(block)), bytes_(block_->Data()) {}

}  // namespace pc
