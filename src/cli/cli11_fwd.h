#pragma once

// The option parser's classes (CLI11), for the headers that name them without
// including it: a file that includes CLI11 takes seconds to compile.
namespace CLI {
class App;
class Option;
}  // namespace CLI
