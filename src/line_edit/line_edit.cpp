/*
 * Edits one line of text key by key and reports what each key did, without drawing anything. Apply
 * splits the keys: those with a zero character go to MoveOrDelete by scan code, the rest are
 * control keys or go to Type once the field's filter accepts them. The cursor index stays between
 * 0 and the text's length.
 */
#include "line_edit/line_edit.h"

#include "pc/keys/scan_codes.h"

namespace line_edit {

LineEdit::LineEdit(const Rules& rules, std::string_view offered)
    : rules_(rules), text_(offered.substr(0, rules.capacity)), index_(text_.size()) {}

Change LineEdit::Apply(pc::BiosKey key) {
  if (key.ch == 0) return MoveOrDelete(key.scan);
  switch (key.ch) {
    case pc::key_char::Backspace:
      if (index_ == 0) return Change::None;
      --index_;
      text_.erase(index_, 1);
      offered_ = false;
      return Change::Erased;
    case pc::key_char::Enter:
      return Change::Entered;
    case pc::key_char::Esc:
      return Change::Escaped;
    default:
      return rules_.takes != nullptr && rules_.takes(key.ch) ? Type(static_cast<char>(key.ch))
                                                             : Change::None;
  }
}

Change LineEdit::Type(char ch) {
  // Tested before the room check, so that a full offered text can still be replaced.
  if (rules_.offer == OfferRule::Replaced && offered_) {
    offered_ = false;
    text_.assign(1, ch);
    index_ = 1;
    return Change::Replaced;
  }
  if (index_ >= rules_.capacity) return Change::None;
  text_.insert(index_, 1, ch);
  ++index_;
  // With capacity 5, typing X at index 1 of "ABCDE" gives "AXBCD".
  if (text_.size() > rules_.capacity) text_.resize(rules_.capacity);
  offered_ = false;
  return Change::Inserted;
}

Change LineEdit::MoveOrDelete(std::uint8_t scan) {
  if (rules_.cursor != CursorRule::Free) return Change::None;
  std::size_t to = index_;
  switch (scan) {
    case pc::scan::Home:
      to = 0;
      break;
    case pc::scan::End:
      to = text_.size();
      break;
    case pc::scan::Left:
      if (index_ > 0) to = index_ - 1;
      break;
    case pc::scan::Right:
      if (index_ < text_.size()) to = index_ + 1;
      break;
    case pc::scan::Del:
      if (index_ == text_.size()) return Change::None;
      text_.erase(index_, 1);
      offered_ = false;
      return Change::Deleted;
    default:
      return Change::None;
  }
  if (to == index_) return Change::None;
  // A move leaves offered_ set, so under Replaced a character typed after Home still replaces the
  // whole text.
  index_ = to;
  return Change::Moved;
}

}  // namespace line_edit
