#pragma once
#include <memory>
#include <string_view>

#include "pc/machine/video.h"

namespace pc {

// Names the descriptor of a parent's shared video block in a child's
// environment, in decimal.
inline constexpr const char* kVideoFdVariable = "QUIDQT_VIDEO_FD";
// Set by the terminal front-end for a child that has the terminal: a
// terminal opened under it draws over its parent's screen.
inline constexpr const char* kSharedScreenVariable = "QUIDQT_SHARED_SCREEN";

// A video block in shared memory, so that a child program started by exec
// draws on the same screen, with the same cursor, as its parent. Falls back
// to private memory when the host cannot make one.
std::unique_ptr<VideoBlock> MakeSharedVideoBlock();

// Maps the block a parent shared, given the text of kVideoFdVariable, and
// closes the descriptor (the mapping stays). nullptr, the descriptor left
// alone, when the text names no such block: not a number, no open
// descriptor, the wrong size, not made by MakeSharedVideoBlock.
std::unique_ptr<VideoBlock> AttachSharedVideoBlock(std::string_view fdText);

// The block of a child program: its parent's when the environment names a
// valid one, else a private block with a blank screen.
std::unique_ptr<VideoBlock> InheritedVideoBlock();

}  // namespace pc
