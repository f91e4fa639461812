#pragma once

// The run's settings, for the headers that name them without using them.
namespace settings {
struct ColorScheme;
struct RunSettings;
}  // namespace settings
