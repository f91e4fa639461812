#include "line_edit/line_edit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "pc/headless/headless.h"
#include "pc/keys/scan_codes.h"

namespace {

using line_edit::Change;
using line_edit::CursorRule;
using line_edit::LineEdit;
using line_edit::OfferRule;
using line_edit::Rules;

bool Digit(std::uint8_t ch) { return ch >= '0' && ch <= '9'; }
bool NumberCharacter(std::uint8_t ch) { return Digit(ch) || ch == ',' || ch == '.'; }
bool DigitOrMinus(std::uint8_t ch) { return Digit(ch) || ch == '-'; }
bool Printable(std::uint8_t ch) { return ch >= 32 && ch <= 126; }

// A number field, an append-only one, and one whose offered text the first
// character typed replaces.
constexpr Rules kNumber{.capacity = 14, .takes = NumberCharacter, .cursor = CursorRule::Free};
constexpr Rules kAppend{.capacity = 5, .takes = DigitOrMinus};
constexpr Rules kOffer{.capacity = 28, .takes = Printable, .offer = OfferRule::Replaced};

// One letter per change, in the order of Change (None, Moved, Inserted,
// Replaced, Erased, Deleted, Entered, Escaped), so that a case names what
// every key did.
char Letter(Change change) {
  return std::string_view(".mirbdEX").at(static_cast<std::size_t>(change));
}

struct Case {
  const char* field;
  const Rules& rules;
  std::string offered;
  std::string keys;     // a headless key script
  std::string changes;  // what each key did
  std::string text;
  std::size_t index;
};

TEST(LineEdit, KeysChangeTheTextAndTheCursorByTheFieldsRules) {
  const std::string full = "12345678901234";
  const Case cases[] = {
      // Typing goes in at the cursor; a full text loses its last character,
      // and at its end a full text takes nothing.
      {"number", kNumber, "", "1", "i", "1", 1},
      {"number", kNumber, "0.00", "5", "i", "0.005", 5},
      {"number", kNumber, "100", "{Home}{Right},", "mmi", "1,00", 2},
      {"number", kNumber, "100", "{Home}.", "mi", ".100", 1},
      {"number", kNumber, full, "{Home}{Right}{Right}{Right}{Right}{Right}9", "mmmmmmi",
       "12345967890123", 6},
      {"number", kNumber, full, "{Home}0", "mi", "01234567890123", 1},
      {"number", kNumber, full, "9", ".", full, 14},
      {"number", kNumber, "99999999999999.00", "", "", "99999999999999", 14},
      // Only the field's characters.
      {"number", kNumber, "123", "a- {key:200,0}", "....", "123", 3},
      // Backspace takes the character before the cursor, Del the one under it.
      {"number", kNumber, "123", "{Bksp}", "b", "12", 2},
      {"number", kNumber, "123", "{Left}{Bksp}", "mb", "13", 1},
      {"number", kNumber, "123", "{Home}{Bksp}", "m.", "123", 0},
      {"number", kNumber, "123", "{Home}{Right}{Del}", "mmd", "13", 1},
      {"number", kNumber, "123", "{Home}{Del}{Del}{Del}{Del}", "mddd.", "", 0},
      {"number", kNumber, "123", "{Del}", ".", "123", 3},
      {"number", kNumber, "123", "{key:8,35}", "b", "12", 2},  // Ctrl-H is Backspace too
      // The cursor keys move inside the text, and not past its ends.
      {"number", kNumber, "123", "{Home}{Home}", "m.", "123", 0},
      {"number", kNumber, "123", "{Home}{End}{End}", "mm.", "123", 3},
      {"number", kNumber, "123", "{Left}{Left}{Left}{Left}", "mmm.", "123", 0},
      {"number", kNumber, "123", "{Home}{Right}{Right}{Right}{Right}", "mmmm.", "123", 3},
      {"number", kNumber, "123", "{F1}{Up}{Ins}{Alt-P}{PgDn}", ".....", "123", 3},
      // Enter and Esc end the line and leave the text as it is.
      {"number", kNumber, "1,5", "{Left}{Enter}", "mE", "1,5", 2},
      {"number", kNumber, "1,5", "{Esc}", "X", "1,5", 3},
      // An append-only field: the cursor stays at the end.
      {"append", kAppend, "", "12-456", "iiiii.", "12-45", 5},
      {"append", kAppend, "12", "{Home}{Left}{Del}{End}", "....", "12", 2},
      {"append", kAppend, "12", "{Bksp}{Bksp}{Bksp}3", "bb.i", "3", 1},
      {"append", kAppend, "", "x.{Enter}", "..E", "", 0},
      // An offered text: the first character typed replaces it, Backspace
      // shortens it, after which typing goes on from it.
      {"offer", kOffer, "A:", "c", "r", "c", 1},
      {"offer", kOffer, "A:", "c:\\", "rii", "c:\\", 3},
      {"offer", kOffer, "A:\\DIR", "{Bksp}x", "bi", "A:\\DIx", 6},
      {"offer", kOffer, "A:", "{Esc}{F1}{Home}x", "X..r", "x", 1},
      {"offer", kOffer, "", "{Bksp}x", ".r", "x", 1},
      {"offer", kOffer, "A:", "{Enter}", "E", "A:", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.offered + "\" + " + c.keys);
    LineEdit line(c.rules, c.offered);
    std::string changes;
    for (const pc::BiosKey key : pc::ParseKeys(c.keys)) changes += Letter(line.Apply(key));
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(line.Text(), c.text);
    EXPECT_EQ(line.Index(), c.index);
  }
}

// Whatever keys come, the text keeps to its field's capacity and characters,
// and the cursor stays inside it (at its end where it may not move).
TEST(LineEdit, AnyKeysKeepTheTextAndCursorInsideTheField) {
  std::mt19937 random(23);
  const std::vector<pc::BiosKey> keys = pc::ParseKeys(
      "0123456789,.-a Z~{Bksp}{Bksp}{Del}{Home}{End}{Left}{Right}{Up}{Enter}{Esc}{key:8,35}"
      "{key:0,8}{key:0,13}{key:200,0}");
  for (const Rules* rules : {&kNumber, &kAppend, &kOffer}) {
    for (int run = 0; run < 200; ++run) {
      LineEdit line(*rules, run % 2 == 0 ? "" : "125");
      for (int i = 0; i < 40; ++i) {
        const pc::BiosKey key = keys[random() % keys.size()];
        const std::string text = line.Text();
        const std::size_t index = line.Index();
        const Change change = line.Apply(key);
        ASSERT_LE(line.Text().size(), rules->capacity);
        ASSERT_LE(line.Index(), line.Text().size());
        if (rules->cursor == CursorRule::AtEnd) {
          ASSERT_EQ(line.Index(), line.Text().size());
        }
        for (const char ch : line.Text()) {
          ASSERT_TRUE(rules->takes(static_cast<std::uint8_t>(ch)));
        }
        // Only a change says so; a move keeps the text.
        const bool same = line.Text() == text && line.Index() == index;
        ASSERT_EQ(same,
                  change == Change::None || change == Change::Entered || change == Change::Escaped)
            << Letter(change);
        if (change == Change::Moved) {
          ASSERT_EQ(line.Text(), text);
        }
      }
    }
  }
}

// A field without a filter takes no character, whatever else it does.
TEST(LineEdit, AFieldWithoutAFilterTakesNothing) {
  LineEdit line(Rules{.capacity = 10, .cursor = CursorRule::Free}, "ab");
  EXPECT_EQ(line.Apply({'c', 0}), Change::None);
  EXPECT_EQ(line.Apply({0, pc::scan::Home}), Change::Moved);
  EXPECT_EQ(line.Apply({0, pc::scan::Del}), Change::Deleted);
  EXPECT_EQ(line.Text(), "b");
}

}  // namespace
