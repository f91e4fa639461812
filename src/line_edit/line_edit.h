#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/keys/bios_key.h"

namespace line_edit {

// Where the cursor of a line may stand.
enum class CursorRule {
  AtEnd,  // characters are added and taken back at the end only
  Free,   // Home, End, Left and Right move it; Del takes the character under it
};

// What becomes of the text a line is offered with.
enum class OfferRule {
  Kept,      // typing goes on from it
  Replaced,  // the first character typed replaces it; Backspace shortens it
};

// A field's rules: how many characters it holds, which it takes, and how its
// cursor and its offered text behave.
struct Rules {
  std::size_t capacity = 0;
  bool (*takes)(std::uint8_t ch) = nullptr;
  CursorRule cursor = CursorRule::AtEnd;
  OfferRule offer = OfferRule::Kept;
};

// What a key did to the line.
enum class Change {
  None,      // nothing: a key the line does not take, or no room to move or delete
  Moved,     // the cursor moved
  Inserted,  // a character went in before the cursor, the cursor after it
  Replaced,  // the first character typed replaced the offered text
  Erased,    // the character before the cursor went (Backspace)
  Deleted,   // the character under the cursor went (Del)
  Entered,   // Enter: the line is done
  Escaped,   // Esc
};

// One line being edited: its text and the cursor index, the number of
// characters to the left of the cursor. Keys change it; drawing it, reading
// its keys and answering the keys it does not know are its field's.
class LineEdit {
 public:
  // The offered text, cut to the capacity, with the cursor at its end.
  LineEdit(const Rules& rules, std::string_view offered);

  // A typed character goes in at the cursor while the cursor is inside the
  // capacity; a full text then loses its last character. Backspace, Enter
  // and Esc are the plain keys 8, 13 and 27, whatever their scan codes.
  [[nodiscard]] Change Apply(pc::BiosKey key);

  const std::string& Text() const { return text_; }
  std::size_t Index() const { return index_; }

 private:
  Change Type(char ch);
  Change MoveOrDelete(std::uint8_t scan);

  Rules rules_;
  std::string text_;
  std::size_t index_ = 0;
  bool offered_ = true;  // nothing typed or taken back yet
};

}  // namespace line_edit
