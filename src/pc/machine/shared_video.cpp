#include "pc/machine/shared_video.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace pc {
namespace {

// The block's last bytes mark it as ours, so that a descriptor that happens
// to be some other file of the right size is not taken for a screen.
constexpr char kTag[] = "QQVIDEO1";
constexpr int kTagOffset = kVideoBlockBytes - static_cast<int>(sizeof kTag);
static_assert(kTagOffset >= kScreenBytes + 3, "the tag must not overlap the cursor and mode");

class SharedBlock final : public VideoBlock {
 public:
  SharedBlock(int fd, std::uint8_t* bytes) : fd_(fd), bytes_(bytes) {}
  ~SharedBlock() override {
    munmap(bytes_, kVideoBlockBytes);
    if (fd_ >= 0) close(fd_);
  }
  SharedBlock(const SharedBlock&) = delete;
  SharedBlock& operator=(const SharedBlock&) = delete;

  std::uint8_t* Data() override { return bytes_; }
  int SharedFd() const override { return fd_; }

 private:
  int fd_;  // -1 in a child: the mapping outlives the descriptor
  std::uint8_t* bytes_;
};

std::uint8_t* Map(int fd) {
  void* bytes = mmap(nullptr, kVideoBlockBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return bytes == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(bytes);
}

}  // namespace

std::unique_ptr<VideoBlock> MakeSharedVideoBlock() {
  // Close-on-exec: exec passes it on to the one child that is to share it.
  const int fd = memfd_create("quidqt-video", MFD_CLOEXEC);
  if (fd < 0) return MakePrivateVideoBlock();
  std::uint8_t* bytes = ftruncate(fd, kVideoBlockBytes) == 0 ? Map(fd) : nullptr;
  if (bytes == nullptr) {
    close(fd);
    return MakePrivateVideoBlock();
  }
  ClearVideoBlock(bytes);
  std::memcpy(bytes + kTagOffset, kTag, sizeof kTag);
  return std::make_unique<SharedBlock>(fd, bytes);
}

std::unique_ptr<VideoBlock> AttachSharedVideoBlock(std::string_view fdText) {
  int fd = -1;
  const auto [end, error] = std::from_chars(fdText.data(), fdText.data() + fdText.size(), fd);
  if (error != std::errc{} || end != fdText.data() + fdText.size() || fd <= STDERR_FILENO) {
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != kVideoBlockBytes) return nullptr;
  std::uint8_t* bytes = Map(fd);
  if (bytes == nullptr) return nullptr;
  if (std::memcmp(bytes + kTagOffset, kTag, sizeof kTag) != 0) {
    munmap(bytes, kVideoBlockBytes);
    return nullptr;
  }
  close(fd);  // the mapping stays; no further child of ours gets the descriptor
  return std::make_unique<SharedBlock>(-1, bytes);
}

std::unique_ptr<VideoBlock> InheritedVideoBlock() {
  if (const char* fdText = std::getenv(kVideoFdVariable)) {
    if (auto block = AttachSharedVideoBlock(fdText)) return block;
  }
  return MakePrivateVideoBlock();
}

}  // namespace pc
