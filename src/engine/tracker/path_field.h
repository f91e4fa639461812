#pragma once
#include <string>
#include <string_view>

namespace tracker {

// The FilePicker's path field: up to 79 characters, 31 of them shown from
// screen column 28. Typing inserts at the cursor; the text scrolls under a
// fixed cursor once it is longer than the field.
inline constexpr std::size_t kPathLength = 79;
inline constexpr int kFieldColumn = 28;
inline constexpr int kFieldWidth = 31;

struct PathField {
  std::string text;
  int index = 0;   // the cursor's place in the text
  int scroll = 0;  // the first character shown

  int Length() const { return static_cast<int>(text.size()); }
  // The screen column of the cursor: 28 to 59.
  int Column() const { return kFieldColumn + index - scroll; }
  std::string_view Shown() const;

  void Type(char ch);
  void Backspace();
  void Delete();
  void Left();
  void Right();
  void Home();
  void End();
};

}  // namespace tracker
