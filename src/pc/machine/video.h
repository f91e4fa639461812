#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace pc {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kScreenBytes = kColumns * kRows * 2;
// The block also carries the BIOS cursor and the video mode, so that a child
// program sharing it sees the screen exactly as its parent left it.
inline constexpr int kVideoBlockBytes = 4096;

// The whole text screen, every cell's character and attribute, as the video
// segment holds it (B000h in mode 7, the same memory); no cursor, no mode.
using ScreenImage = std::array<std::uint8_t, kScreenBytes>;

inline constexpr std::uint8_t kColourTextMode = 3;
inline constexpr std::uint8_t kMonoTextMode = 7;

// Raw storage of the video block: private memory, or a shared mapping.
class VideoBlock {
 public:
  virtual ~VideoBlock() = default;
  virtual std::uint8_t* Data() = 0;
  // The descriptor a child program maps the block by; -1 for private memory.
  virtual int SharedFd() const { return -1; }
};

// Fills a block as a fresh colour screen: blanks in light grey on black.
void ClearVideoBlock(std::uint8_t* bytes);
std::unique_ptr<VideoBlock> MakePrivateVideoBlock();

// The 80 x 25 text screen in PC layout: per cell the character, then the
// attribute (background x 16 + text colour, bit 7 blink). Page 0 only.
class VideoMemory {
  // A cell's two bytes, character first, as one 16-bit store writes them.
  static constexpr std::uint16_t CellBytes(std::uint8_t ch, std::uint8_t attr) {
    return std::endian::native == std::endian::little ? static_cast<std::uint16_t>(attr << 8 | ch)
                                                      : static_cast<std::uint16_t>(ch << 8 | attr);
  }

 public:
  VideoMemory();
  explicit VideoMemory(std::unique_ptr<VideoBlock> block);

  std::uint8_t Byte(int offset) const { return bytes_[offset]; }
  void SetByte(int offset, std::uint8_t value) { bytes_[offset] = value; }

  // 0-based screen coordinates.
  std::uint8_t Char(int x, int y) const { return bytes_[(y * kColumns + x) * 2]; }
  std::uint8_t Attr(int x, int y) const { return bytes_[(y * kColumns + x) * 2 + 1]; }
  void Put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
    bytes_[(y * kColumns + x) * 2] = ch;
    bytes_[(y * kColumns + x) * 2 + 1] = attr;
  }

  // Runs of n cells of row y from column x, within the row: characters in
  // one attribute, one character throughout, the cells of another row.
  void PutText(int x, int y, const char* chars, int n, std::uint8_t attr) {
    std::uint8_t* cell = bytes_ + (y * kColumns + x) * 2;
    for (int i = 0; i < n; ++i, cell += 2) {
      const std::uint16_t pair = CellBytes(static_cast<std::uint8_t>(chars[i]), attr);
      std::memcpy(cell, &pair, 2);
    }
  }
  void Fill(int x, int y, int n, std::uint8_t ch, std::uint8_t attr) {
    std::uint8_t* cell = bytes_ + (y * kColumns + x) * 2;
    const std::uint16_t pair = CellBytes(ch, attr);
    for (int i = 0; i < n; ++i, cell += 2) std::memcpy(cell, &pair, 2);
  }
  void CopyCells(int fromX, int fromY, int x, int y, int n) {
    std::memmove(bytes_ + (y * kColumns + x) * 2, bytes_ + (fromY * kColumns + fromX) * 2,
                 static_cast<std::size_t>(n) * 2);
  }

  // The screen taken whole, and put back whole; the cursor and mode stay.
  ScreenImage Image() const {
    ScreenImage image;
    std::memcpy(image.data(), bytes_, image.size());
    return image;
  }
  void PutImage(const ScreenImage& image) { std::memcpy(bytes_, image.data(), image.size()); }

  // BIOS cursor of page 0, 0-based.
  int CursorX() const { return bytes_[kScreenBytes]; }
  int CursorY() const { return bytes_[kScreenBytes + 1]; }
  void SetCursor(int x, int y) {
    bytes_[kScreenBytes] = static_cast<std::uint8_t>(x);
    bytes_[kScreenBytes + 1] = static_cast<std::uint8_t>(y);
  }

  std::uint8_t Mode() const { return bytes_[kScreenBytes + 2]; }
  void SetMode(std::uint8_t mode) { bytes_[kScreenBytes + 2] = mode; }

  const std::uint8_t* Bytes() const { return bytes_; }
  int SharedFd() const { return block_->SharedFd(); }

 private:
  std::unique_ptr<VideoBlock> block_;
  std::uint8_t* bytes_;
};

}  // namespace pc
