/*
 * Feeds terminal bytes to KeyDecoder and compares the BIOS keys that come out, then checks the
 * code page 437 tables in both directions. A table of cases and a random test share one pattern:
 * Feed is called for each piece with the milliseconds since the piece before, its keys are
 * appended in order, and Expire stands for the silence at the end, releasing or dropping what is
 * still held. Time is an argument, so no test sleeps. The random test takes the decoder's own
 * answer for the unsplit input as its reference, so only the table says which keys are right.
 */
#include "pc/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/keys/scan_codes.h"

namespace pc {

namespace {

// Keys as text, "(0,59) (27,1)", for readable failures.
std::string Show(const std::vector<BiosKey>& keys) {
  // Both fields go into the text, so keys that share a character or a scan code still differ: q is
  // (113,16) and Alt-Q is (0,16). An empty list gives an empty string, which is what the cases
  // that drop their input compare with.
  std::string text;
  for (const BiosKey& key : keys) {
    if (!text.empty()) text += ' ';
    text += "(" + std::to_string(key.ch) + "," + std::to_string(key.scan) + ")";
  }
  return text;
}

using scan::Modifier;

BiosKey K(char c) { return scan::PlainKey(static_cast<std::uint8_t>(c)); }
BiosKey X(std::uint8_t code) { return scan::Extended(code); }
BiosKey F(int n, Modifier m = Modifier::None) { return X(scan::FunctionKey(n, m)); }
// Scan code 0 marks a character that came as UTF-8 and not from a key of its own: the bytes C3 A9
// are expected as (130,0).
BiosKey Ch(std::uint8_t code) { return BiosKey{code, 0}; }

const BiosKey kEsc{27, scan::Esc};
const BiosKey kEnter{13, scan::Enter};
const BiosKey kBackspace{8, scan::Backspace};

// Bytes that arrive together, gapMs after the previous ones.
struct Chunk {
  std::string bytes;
  // The gap lies before these bytes, not after them. The timeout is 50 ms with the limit included:
  // Esc, then q after 49 ms, is Alt-Q, while after 50 ms it is Esc and a plain q.
  std::uint32_t gapMs = 0;
};

struct Case {
  std::string name;
  std::vector<Chunk> input;  // followed by silence
  std::vector<BiosKey> keys;
};

// n must not be negative, as the cast would turn it into a huge length. The long cases count on
// exact lengths: ESC [ and 34 digits are 36 bytes, the sequence ends at 32, and so four digits
// come out as keys. An Esc that stands for Alt is not counted: of ESC ESC [ and 31 digits, 34
// bytes in all, 33 are swallowed and one digit is left.
std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

std::vector<BiosKey> operator+(std::vector<BiosKey> a, const std::vector<BiosKey>& b) {
  // The left operand is a copy, so the caller's list stays as it was and b may even be the same
  // list.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// clang-format off
const std::vector<Case> kCases = {
    // xterm, tmux, screen
    {"SS3 F1-F4", {{"\x1bOP\x1bOQ\x1bOR\x1bOS"}}, {F(1), F(2), F(3), F(4)}},
    {"CSI F5-F10", {{"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"}},
     {F(5), F(6), F(7), F(8), F(9), F(10)}},
    {"xterm modified F1-F4",
     {{"\x1b[1;2P\x1b[1;5Q\x1b[1;3R\x1b[1;6S\x1b[1;7P\x1b[1;9S"}},
     {F(1, Modifier::Shift), F(2, Modifier::Ctrl), F(3, Modifier::Alt), F(4, Modifier::Ctrl),
      F(1, Modifier::Alt), F(4, Modifier::Alt)}},
    {"xterm modified F5-F10", {{"\x1b[15;2~\x1b[17;5~\x1b[21;3~\x1b[20;2~\x1b[19;5~\x1b[18;3~"}},
     {F(5, Modifier::Shift), F(6, Modifier::Ctrl), F(10, Modifier::Alt), F(9, Modifier::Shift),
      F(8, Modifier::Ctrl), F(7, Modifier::Alt)}},
    {"SS3 with a modifier digit", {{"\x1bO2P\x1bO5Q\x1bO3S"}},
     {F(1, Modifier::Shift), F(2, Modifier::Ctrl), F(4, Modifier::Alt)}},
    {"CSI cursor keys", {{"\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F"}},
     {X(scan::Up), X(scan::Down), X(scan::Right), X(scan::Left), X(scan::Home), X(scan::End)}},
    {"SS3 cursor keys", {{"\x1bOA\x1bOB\x1bOC\x1bOD\x1bOH\x1bOF"}},
     {X(scan::Up), X(scan::Down), X(scan::Right), X(scan::Left), X(scan::Home), X(scan::End)}},
    {"CSI n ~ editing keys", {{"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~"}},
     {X(scan::Home), X(scan::Ins), X(scan::Del), X(scan::End), X(scan::PgUp), X(scan::PgDn),
      X(scan::Home), X(scan::End)}},
    {"Ctrl with cursor keys", {{"\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~"}},
     {X(115), X(116), X(119), X(117), X(132), X(118)}},
    {"Shift with cursor keys is the plain key", {{"\x1b[1;2A\x1b[3;2~\x1b[1;2F"}},
     {X(scan::Up), X(scan::Del), X(scan::End)}},
    {"keys the BIOS does not report are dropped", {{"\x1b[1;5A\x1b[1;3D\x1b\x1b[B\x1b[3;5~"}}, {}},
    {"Shift-Tab", {{"\x1b[Z"}}, {X(scan::Tab)}},
    {"application keypad", {{"\x1bOM\x1bOp\x1bOk\x1bOy"}}, {kEnter, K('0'), K('+'), K('9')}},
    // rxvt and the linux console
    {"rxvt and linux F1-F5", {{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~"}},
     {F(1), F(2), F(3), F(4), F(5)}},
    {"linux console F1-F5", {{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}},
     {F(1), F(2), F(3), F(4), F(5)}},
    {"rxvt and linux Shift-F1 .. Shift-F10",
     {{"\x1b[23~\x1b[24~\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[32~\x1b[33~\x1b[34~"}},
     {F(1, Modifier::Shift), F(2, Modifier::Shift), F(3, Modifier::Shift), F(4, Modifier::Shift),
      F(5, Modifier::Shift), F(6, Modifier::Shift), F(7, Modifier::Shift), F(8, Modifier::Shift),
      F(9, Modifier::Shift), F(10, Modifier::Shift)}},
    {"rxvt Ctrl-F keys", {{"\x1b[11^\x1b[15^\x1b[21^\x1b[23^\x1b[24@"}},
     {F(1, Modifier::Ctrl), F(5, Modifier::Ctrl), F(10, Modifier::Ctrl), F(1, Modifier::Ctrl),
      F(2, Modifier::Ctrl)}},
    {"rxvt $ is Shift", {{"\x1b[23$\x1b[7$\x1b[3$"}},
     {F(1, Modifier::Shift), X(scan::Home), X(scan::Del)}},
    {"rxvt arrows with Shift and Ctrl", {{"\x1b[a\x1b[d\x1bOd\x1bOc"}},
     {X(scan::Up), X(scan::Left), X(115), X(116)}},
    {"Esc before a function key is Alt", {{"\x1b\x1b[11~\x1b\x1bOQ\x1b\x1b[[C\x1b\x1b[21~"}},
     {F(1, Modifier::Alt), F(2, Modifier::Alt), F(3, Modifier::Alt), F(10, Modifier::Alt)}},
    // Alt with letters and digits
    {"Alt-letters", {{"\x1bq\x1bQ\x1bm\x1bx\x1b" "c\x1bp"}},
     {X(scan::AltQ), X(scan::AltQ), X(scan::AltM), X(scan::AltX), X(scan::AltC), X(scan::AltP)}},
    {"Alt-digits and the keys beside them", {{"\x1b" "1\x1b" "9\x1b" "0\x1b!\x1b-\x1b="}},
     {X(120), X(128), X(129), X(120), X(130), X(131)}},
    // plain keys
    {"printable keys", {{"aA1 ;"}}, {{'a', 30}, {'A', 30}, {'1', 2}, {' ', 57}, {';', 39}}},
    {"Enter, Backspace, Tab", {{"\r\n\x7f\b\t"}},
     {kEnter, kEnter, kBackspace, kBackspace, {9, scan::Tab}}},
    {"Ctrl-letters and Ctrl-@", {{std::string("\x03\x11\0", 3)}}, {{3, 46}, {17, 16}, X(3)}},
    // Esc and the timeout
    {"a lone Esc", {{"\x1b"}}, {kEsc}},
    {"Esc, then a key after the timeout", {{"\x1b"}, {"q", 50}}, {kEsc, K('q')}},
    {"Esc and a key within the timeout is Alt", {{"\x1b"}, {"q", 49}}, {X(scan::AltQ)}},
    {"two Esc keys", {{"\x1b\x1b"}}, {kEsc, kEsc}},
    {"Esc before a key with no Alt form", {{"\x1b\r\x1b["}}, {kEsc, kEnter, kEsc, K('[')}},
    {"Esc O alone is Alt-O", {{"\x1bO"}}, {X(scan::AltO)}},
    {"Esc, Esc and a letter", {{"\x1b\x1bq"}}, {kEsc, X(scan::AltQ)}},
    // sequences that arrive in pieces
    {"CSI in pieces", {{"\x1b[1"}, {"5;"}, {"5~", 3}}, {F(5, Modifier::Ctrl)}},
    {"Esc and its sequence apart", {{"\x1b"}, {"[", 10}, {"A", 10}, {"\x1b", 1}, {"OP", 20}},
     {X(scan::Up), F(1)}},
    {"Alt prefix in pieces", {{"\x1b"}, {"\x1b"}, {"[2"}, {"1~"}}, {F(10, Modifier::Alt)}},
    {"UTF-8 in pieces", {{"\xc3"}, {"\xa9", 5}}, {Ch(0x82)}},
    {"a sequence cut off by the timeout is dropped", {{"\x1b[1;"}, {"x", 100}}, {K('x')}},
    // UTF-8
    {"UTF-8 characters of the PC set", {{"é£ü░│Σ\u00a0"}},
     {Ch(0x82), Ch(0x9C), Ch(0x81), Ch(0xB0), Ch(0xB3), Ch(0xE4), Ch(0xFF)}},
    {"UTF-8 characters outside the PC set are dropped", {{"a€b😀c☺"}}, {K('a'), K('b'), K('c')}},
    {"invalid UTF-8 is dropped", {{"\xff\x80\xc3(\xc0\xaf\xed\xa0\x80z\xe2\x82"}}, {K('('), K('z')}},
    // garbage
    {"unknown sequences are swallowed whole",
     {{"\x1b[99~\x1b[?1;2c\x1b[<0;10;5M\x1b[1 q\x1bOz\x1b[[Z\x1b[5u"}}, {}},
    {"text between unknown sequences survives", {{"\x1b[200~hi\x1b[201~"}}, {K('h'), K('i')}},
    // sequences no key has: bounded in length and in time
    {"an over-long sequence ends at 32 bytes; the rest are keys",
     {{"\x1b[" + Repeat('1', 34)}, {"2;3~z"}},
     {K('1'), K('1'), K('1'), K('1'), K('2'), K(';'), K('3'), K('~'), K('z')}},
    {"keys typed after a long malformed sequence are kept",
     {{"\x1b[" + Repeat(' ', 40)}, {"99", 2000}}, std::vector<BiosKey>(10, K(' ')) + std::vector{K('9'), K('9')}},
    {"a shorter one is dropped at the timeout", {{"\x1b[" + Repeat(' ', 20)}, {"99", 50}}, {K('9'), K('9')}},
    {"an over-long Alt sequence", {{"\x1b\x1b[" + Repeat('5', 31) + "~"}}, {K('5'), K('~')}},
    {"a sequence broken by a control byte", {{"\x1b[1;2\rz"}}, {kEnter, K('z')}},
};
// clang-format on

TEST(KeyDecoder, DecodesTerminalInput) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new decoder for each case, so that bytes held at the end of one cannot change the keys of
    // the next.
    KeyDecoder decoder;
    std::vector<BiosKey> keys;
    for (const Chunk& chunk : c.input) {
      const auto got = decoder.Feed(chunk.bytes, chunk.gapMs);
      keys.insert(keys.end(), got.begin(), got.end());
    }
    // Without this a lone Esc would be missing, since the decoder holds it in case more of a
    // sequence follows. A cut-off sequence such as ESC [ with 20 spaces would also remain held.
    const auto rest = decoder.Expire();
    keys.insert(keys.end(), rest.begin(), rest.end());
    EXPECT_EQ(Show(keys), Show(c.keys));
    // Expire must leave nothing behind, whether the held bytes became keys or were dropped.
    EXPECT_FALSE(decoder.Waiting());
  }
}

// The table compares only the keys of a whole input; this checks when they appear. ESC [ 1 ; gives
// nothing and leaves the decoder waiting, and 2P one millisecond later gives Shift-F1 at once,
// with no call of Expire.
TEST(KeyDecoder, HoldsAnIncompleteSequenceUntilItEnds) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1b[1;", 0).empty());
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_EQ(Show(decoder.Feed("2P", 1)), Show({F(1, Modifier::Shift)}));
  EXPECT_FALSE(decoder.Waiting());
}

// All the keys of bytes fed in pieces with no time between them, then silence.
std::vector<BiosKey> DecodeInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts) {
  // The cuts are offsets into bytes, in ascending order and not past the end; a smaller one after
  // a larger would make the length wrap round. Five bytes with cuts 1 and 3 are fed as bytes 0,
  // 1-2 and 3-4. Each gap is 0, so the timeout cannot come between pieces.
  KeyDecoder decoder;
  std::vector<BiosKey> keys;
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    keys = keys + decoder.Feed(bytes.substr(from, cut - from), 0);
    from = cut;
  }
  // The bytes after the last cut, or the whole input when there are no cuts.
  keys = keys + decoder.Feed(bytes.substr(from), 0);
  return keys + decoder.Expire();
}

// Random input made mostly of the bytes keys are made of, cut at random
// points: the keys are those of the whole input at once.
TEST(KeyDecoder, KeysDoNotDependOnHowTheBytesWereSplit) {
  // Esc, [ and O stand three times each to make the starts of sequences frequent. The last bytes
  // are pieces of UTF-8 characters, which meet in valid and invalid orders.
  constexpr std::string_view kAlphabet =
      "\x1b\x1b\x1b[[[OOO0123456789;;:~~$^@ABCDPQRSHFZ?<>a q\r\x7f\xc3\xa9\xe2\x96\x91\x82";
  // A fixed seed gives the same inputs in each run, so a failure can be repeated.
  std::uint32_t state = 12345;
  auto next = [&state] {
    // A linear congruential generator that relies on unsigned wrap-around. Its low bits repeat
    // after few steps, and the small remainders taken below would show that, so the lowest eight
    // are shifted out.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int round = 0; round < 5000; ++round) {
    std::string bytes;
    const std::size_t length = 1 + next() % 70;
    for (std::size_t i = 0; i < length; ++i) {
      // About one byte in 16 can have any value, which brings in NUL and bytes that UTF-8 does not
      // allow.
      bytes += next() % 16 == 0 ? static_cast<char>(next() & 0xFF)
                                : kAlphabet[next() % kAlphabet.size()];
      if (next() % 64 == 0) {  // a sequence broken by a long run of parameter bytes
        bytes += "\x1b[";
        constexpr std::string_view kParameters = "0123456789; ";
        // 20 to 59 bytes follow ESC [, so the runs fall on both sides of the 32-byte limit. Where
        // an over-long sequence ends must not depend on the split either.
        for (std::size_t n = 20 + next() % 40; n > 0; --n)
          bytes += kParameters[next() % kParameters.size()];
      }
    }
    const auto whole = DecodeInPieces(bytes, {});
    std::vector<std::size_t> cuts;
    // Starting at 1 and stopping before the size keeps each piece non-empty, and the cuts come out
    // in the order DecodeInPieces needs.
    for (std::size_t at = 1; at < bytes.size(); ++at) {
      if (next() % 4 == 0) cuts.push_back(at);
    }
    // ASSERT stops at the first bad input, and PrintToString escapes its control bytes so that it
    // can be read.
    ASSERT_EQ(Show(DecodeInPieces(bytes, cuts)), Show(whole)) << testing::PrintToString(bytes);
    // One byte per Feed is the hardest split: the decoder has to keep its state across each
    // boundary there is.
    std::vector<std::size_t> every;
    for (std::size_t at = 1; at < bytes.size(); ++at) every.push_back(at);
    ASSERT_EQ(Show(DecodeInPieces(bytes, every)), Show(whole)) << testing::PrintToString(bytes);
  }
}

TEST(Cp437, GlyphsOfTheScreen) {
  const std::vector<std::pair<std::uint8_t, char32_t>> glyphs = {
      {0x00, U' '}, {0x01, U'☺'}, {0x12, U'↕'}, {0x18, U'↑'}, {0x19, U'↓'}, {0x1A, U'→'},
      {0x41, U'A'}, {0x7F, U'⌂'}, {0x80, U'Ç'}, {0xB3, U'│'}, {0xC4, U'─'}, {0xC9, U'╔'},
      {0xDB, U'█'}, {0xE1, U'ß'}, {0xFE, U'■'}, {0xFF, U' '}};
  for (const auto& [code, glyph] : glyphs) {
    // As an int the code is printed as a number, not as a character.
    EXPECT_EQ(Cp437Glyph(code), glyph) << int{code};
  }
}

TEST(Cp437, EveryUpperGlyphTypesAsItsOwnCode) {
  // 0xFF is left out: its glyph is a blank like that of 0x00, so it cannot lead back to one code.
  // Two codes with the same glyph in this range would make one of them fail.
  for (int code = 0x80; code <= 0xFE; ++code) {
    EXPECT_EQ(Cp437FromUnicode(Cp437Glyph(static_cast<std::uint8_t>(code))), code) << code;
  }
}

}  // namespace
}  // namespace pc
