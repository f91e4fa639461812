#pragma once

// The machine's classes, for the headers that name them without using them.
namespace pc {
class Pc;
class Crt;
class Dos;
class VideoMemory;
}  // namespace pc
