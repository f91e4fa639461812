#include "engine/tracker/path_field.h"

#include <algorithm>

namespace tracker {

std::string_view PathField::Shown() const {
  return std::string_view(text).substr(static_cast<std::size_t>(scroll), kFieldWidth);
}

void PathField::Type(char ch) {
  if (text.size() >= kPathLength) return;
  text.insert(text.begin() + index, ch);
  ++index;
  // Longer than the field: the text moves left under the cursor.
  if (Length() > kFieldWidth) ++scroll;
}

void PathField::Backspace() {
  if (index == 0) return;
  text.erase(text.begin() + index - 1);
  --index;
  if (Length() > kFieldWidth - 1 && scroll > 0) {
    --scroll;  // the cursor's column stays
  } else {
    scroll = 0;  // the whole text from the field's start
  }
}

void PathField::Delete() {
  if (index < Length() && Column() < kFieldColumn + kFieldWidth) text.erase(text.begin() + index);
}

void PathField::Left() {
  if (index == 0) return;
  --index;
  if (scroll > 0) --scroll;
}

void PathField::Right() {
  if (index == Length()) return;
  ++index;
  if (scroll + kFieldWidth < Length()) ++scroll;
}

void PathField::Home() {
  index = 0;
  scroll = 0;
}

void PathField::End() {
  index = Length();
  scroll = std::max(0, Length() - kFieldWidth);
}

}  // namespace tracker
