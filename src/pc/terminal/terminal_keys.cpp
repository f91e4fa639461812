#include "pc/terminal/terminal_keys.h"

#include <algorithm>

#include "pc/keys/scan_codes.h"

namespace pc {
namespace {

// Code page 437, the character set of the PC's text screen.
// clang-format off
constexpr char32_t kCp437[256] = {
    // 0x00
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    // 0x10
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    // 0x30
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    // 0x40
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    // 0x50
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    // 0x60
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    // 0x70
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    // 0x90
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    // 0xA0
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    // 0xB0
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    // 0xC0
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    // 0xD0
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    // 0xF0
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

constexpr char kEsc = '\x1b';
// No key's control sequence is this long (the longest, Alt with a modified
// function key, has 10 bytes): a sequence that reaches it without its final
// byte ends there, and the bytes after it are keys of their own.
constexpr std::size_t kMaxSequence = 32;

// The modifier bits of a decoded key.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4;

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
int XtermMods(int param) {
  if (param < 2) return 0;
  const int bits = param - 1;
  return (bits & 1 ? kShift : 0) | (bits & (2 | 8) ? kAlt : 0) | (bits & 4 ? kCtrl : 0);
}

// A key a sequence names, before its modifiers are applied.
struct NamedKey {
  enum class Kind { Function, Cursor, Plain } kind;
  int function = 0;  // 1-10
  std::uint8_t cursorScan = 0;
  BiosKey plain{};
  int mods = 0;
};

NamedKey Function(int n, int mods = 0) { return {NamedKey::Kind::Function, n, 0, {}, mods}; }
NamedKey Cursor(std::uint8_t scan, int mods = 0) {
  return {NamedKey::Kind::Cursor, 0, scan, {}, mods};
}
NamedKey Plain(BiosKey key) { return {NamedKey::Kind::Plain, 0, 0, key, 0}; }

// Ctrl with a cursor key, as far as the PC keyboard BIOS reports it.
std::optional<std::uint8_t> CtrlCursor(std::uint8_t scan) {
  // clang-format off
  switch (scan) {
    case scan::Home: return scan::CtrlHome;
    case scan::End: return scan::CtrlEnd;
    case scan::Left: return scan::CtrlLeft;
    case scan::Right: return scan::CtrlRight;
    case scan::PgUp: return scan::CtrlPgUp;
    case scan::PgDn: return scan::CtrlPgDn;
    default: return std::nullopt;  // Ctrl-Up, Ctrl-Down, Ctrl-Ins, Ctrl-Del
  }
  // clang-format on
}

// Alt wins over Ctrl, Ctrl over Shift, as in the BIOS.
std::optional<BiosKey> Resolve(const NamedKey& key, int extraMods) {
  const int mods = key.mods | extraMods;
  switch (key.kind) {
    case NamedKey::Kind::Function: {
      const scan::Modifier m = mods & kAlt     ? scan::Modifier::Alt
                               : mods & kCtrl  ? scan::Modifier::Ctrl
                               : mods & kShift ? scan::Modifier::Shift
                                               : scan::Modifier::None;
      return scan::Extended(scan::FunctionKey(key.function, m));
    }
    case NamedKey::Kind::Cursor:
      if (mods & kAlt) return std::nullopt;
      if (mods & kCtrl) {
        const auto code = CtrlCursor(key.cursorScan);
        if (!code) return std::nullopt;
        return scan::Extended(*code);
      }
      return scan::Extended(key.cursorScan);
    case NamedKey::Kind::Plain:
      if (mods & kAlt) return std::nullopt;
      return key.plain;
  }
  return std::nullopt;
}

// The number in CSI n ~ (and rxvt's n $, n ^, n @).
std::optional<NamedKey> TildeKey(int n) {
  // clang-format off
  switch (n) {
    case 1: case 7: return Cursor(scan::Home);
    case 2: return Cursor(scan::Ins);
    case 3: return Cursor(scan::Del);
    case 4: case 8: return Cursor(scan::End);
    case 5: return Cursor(scan::PgUp);
    case 6: return Cursor(scan::PgDn);
    case 11: case 12: case 13: case 14: case 15: return Function(n - 10);
    case 17: case 18: case 19: case 20: case 21: return Function(n - 11);
    // rxvt and the linux console: Shift-F1 .. Shift-F10.
    case 23: case 24: case 25: case 26: return Function(n - 22, kShift);
    case 28: case 29: return Function(n - 23, kShift);
    case 31: case 32: case 33: case 34: return Function(n - 24, kShift);
    default: return std::nullopt;
  }
  // clang-format on
}

// The final letter of A..D, H, F (CSI or SS3).
std::optional<std::uint8_t> ArrowScan(char c) {
  // clang-format off
  switch (c) {
    case 'A': return scan::Up;
    case 'B': return scan::Down;
    case 'C': return scan::Right;
    case 'D': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    default: return std::nullopt;
  }
  // clang-format on
}

std::optional<NamedKey> Ss3Key(char final, int mods) {
  if (const auto arrow = ArrowScan(final)) return Cursor(*arrow, mods);
  if (final >= 'P' && final <= 'S') return Function(final - 'P' + 1, mods);
  if (final >= 'a' && final <= 'd') {  // rxvt: Ctrl with an arrow
    return Cursor(*ArrowScan(static_cast<char>(final - 'a' + 'A')), kCtrl);
  }
  if (final == 'M') return Plain(scan::PlainKey('\r'));  // keypad Enter
  if (final == 'X') return Plain(scan::PlainKey('='));
  if (final >= 'j' && final <= 'y') {  // the keypad in application mode
    constexpr std::string_view kKeypad = "*+,-./0123456789";
    return Plain(scan::PlainKey(static_cast<std::uint8_t>(kKeypad[final - 'j'])));
  }
  return std::nullopt;
}

std::optional<NamedKey> CsiKey(char final, const std::vector<int>& params) {
  const int first = params.empty() ? 0 : params[0];
  const int mods = XtermMods(params.size() > 1 ? params[1] : 0);
  // clang-format off
  switch (final) {
    case '~': case '$': case '^': case '@': {
      auto key = TildeKey(first);
      if (!key) return std::nullopt;
      key->mods |= mods | (final == '$'   ? kShift
                           : final == '^' ? kCtrl
                           : final == '@' ? kCtrl | kShift
                                          : 0);
      return key;
    }
    case 'P': case 'Q': case 'R': case 'S': return Function(final - 'P' + 1, mods);
    case 'Z': return Plain(scan::Extended(scan::Tab));  // Shift-Tab
    case 'a': case 'b': case 'c': case 'd':  // rxvt: Shift with an arrow
      return Cursor(*ArrowScan(static_cast<char>(final - 'a' + 'A')), kShift);
    default:
      if (const auto arrow = ArrowScan(final)) return Cursor(*arrow, mods);
      return std::nullopt;
  }
  // clang-format on
}

// Alt with a printable character, as the BIOS reports it.
std::optional<BiosKey> AltForm(char c) {
  if (c == ' ') return scan::PlainKey(' ');
  const std::uint8_t key = scan::PlainKey(static_cast<std::uint8_t>(c)).scan;
  // The top row's keys: 1 to 0 (scan codes 2-11), then - and = (12, 13).
  if (key >= 2 && key <= 11) return scan::Extended(static_cast<std::uint8_t>(scan::Alt1 + key - 2));
  if (key == 12 || key == 13) {
    return scan::Extended(static_cast<std::uint8_t>(scan::AltMinus + key - 12));
  }
  if (scan::AltLetter(c) != 0) return scan::Extended(scan::AltLetter(c));
  return std::nullopt;
}

// What the bytes at the front of the input make. Each decision depends only
// on the bytes, never on where the input ends: when it ends before the
// decision, the answer is Need (or, with nothing more to come, the shortest
// reading), so that the keys never depend on how the bytes were split.
struct Match {
  enum class Status { Done, Need } status = Status::Done;
  std::size_t length = 0;
  std::optional<BiosKey> key;  // none: the bytes are swallowed
  bool sequence = false;       // a whole control sequence, known or not
};

Match Need() { return {Match::Status::Need, 0, std::nullopt, false}; }
Match Take(std::size_t length, std::optional<BiosKey> key) {
  return {Match::Status::Done, length, key, false};
}
Match Sequence(std::size_t length, const std::optional<NamedKey>& key, int extraMods) {
  return {Match::Status::Done, length, key ? Resolve(*key, extraMods) : std::nullopt, true};
}
constexpr BiosKey kEscKey{27, scan::Esc};

bool IsFinal(char c) { return c >= 0x40 && c <= 0x7E; }

// ESC O ...: SS3, with an optional modifier digit (ESC O 2 P).
Match MatchSs3(std::string_view s, bool complete, int extraMods) {
  if (s.size() < 3) return complete ? Take(2, AltForm('O')) : Need();
  int mods = 0;
  std::size_t at = 2;
  if (s[2] >= '1' && s[2] <= '9') {
    if (s.size() < 4) return complete ? Sequence(3, std::nullopt, 0) : Need();
    mods = XtermMods(s[2] - '0');
    at = 3;
  }
  if (!IsFinal(s[at])) return Take(2, AltForm('O'));
  return Sequence(at + 1, Ss3Key(s[at], mods), extraMods);
}

// ESC [ ...: CSI parameters, intermediates and a final byte; the linux
// console's ESC [ [ A..E; rxvt's final $.
Match MatchCsi(std::string_view s, bool complete, int extraMods) {
  if (s.size() < 3) return complete ? Take(1, kEscKey) : Need();
  if (s[2] == '[') {
    if (s.size() < 4) return complete ? Sequence(3, std::nullopt, 0) : Need();
    const char c = s[3];
    return Sequence(4, c >= 'A' && c <= 'E' ? std::optional(Function(c - 'A' + 1)) : std::nullopt,
                    extraMods);
  }
  const bool isPrivate = s[2] >= '<' && s[2] <= '?';
  std::size_t at = 2;
  std::vector<int> params(1, 0);
  bool digits = false;
  for (; at < s.size() && at < kMaxSequence && s[at] >= 0x30 && s[at] <= 0x3F; ++at) {
    if (s[at] >= '0' && s[at] <= '9') {
      params.back() = std::min(params.back() * 10 + (s[at] - '0'), 9999);
      digits = true;
    } else if (s[at] == ';' || s[at] == ':') {
      params.push_back(0);
    }
  }
  const bool rxvtShift = at < s.size() && s[at] == '$' && digits && !isPrivate;
  const std::size_t paramsEnd = at;
  if (!rxvtShift) {
    while (at < s.size() && at < kMaxSequence && s[at] >= 0x20 && s[at] <= 0x2F) ++at;
  }
  if (at == kMaxSequence) return Sequence(at, std::nullopt, 0);  // too long for any key
  if (at == s.size()) return complete ? Sequence(at, std::nullopt, 0) : Need();
  if (!rxvtShift && !IsFinal(s[at])) return Sequence(at, std::nullopt, 0);  // cut short
  const bool knownForm = !isPrivate && at == paramsEnd;                     // no intermediates
  return Sequence(at + 1, knownForm ? CsiKey(s[at], params) : std::nullopt, extraMods);
}

Match MatchSequence(std::string_view s, bool complete, int extraMods) {
  return s[1] == 'O' ? MatchSs3(s, complete, extraMods) : MatchCsi(s, complete, extraMods);
}

Match MatchUtf8(std::string_view s, bool complete) {
  const auto lead = static_cast<std::uint8_t>(s[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0) return Take(1, std::nullopt);
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == s.size()) return complete ? Take(i, std::nullopt) : Need();
    const auto next = static_cast<std::uint8_t>(s[i]);
    if ((next & 0xC0) != 0x80) return Take(i, std::nullopt);
    c = (c << 6) | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return Take(length, std::nullopt);
  }
  const auto code = Cp437FromUnicode(c);
  return Take(length, code ? std::optional(scan::PlainKey(*code)) : std::nullopt);
}

Match MatchEscape(std::string_view s, bool complete) {
  if (s.size() == 1) return complete ? Take(1, kEscKey) : Need();
  const char next = s[1];
  if (next == '[' || next == 'O') return MatchSequence(s, complete, 0);
  if (next == kEsc) {  // Esc before a sequence: Alt with that key
    if (s.size() == 2) return complete ? Take(1, kEscKey) : Need();
    if (s[2] != '[' && s[2] != 'O') return Take(1, kEscKey);
    Match inner = MatchSequence(s.substr(1), complete, kAlt);
    if (inner.status == Match::Status::Need) return inner;
    if (!inner.sequence) return Take(1, kEscKey);
    ++inner.length;
    return inner;
  }
  if (next >= 0x20 && next < 0x7F) {
    if (const auto alt = AltForm(next)) return Take(2, alt);
  }
  return Take(1, kEscKey);
}

Match MatchKey(std::string_view s, bool complete) {
  const auto b = static_cast<std::uint8_t>(s[0]);
  if (b == 0x1B) return MatchEscape(s, complete);
  if (b >= 0x80) return MatchUtf8(s, complete);
  // clang-format off
  switch (b) {
    case 0x00: return Take(1, scan::Extended(3));  // Ctrl-@
    case 0x7F: case 0x08: return Take(1, scan::PlainKey(8));
    case '\r': case '\n': return Take(1, scan::PlainKey('\r'));
    default: return Take(1, scan::PlainKey(b));
  }
  // clang-format on
}

}  // namespace

char32_t Cp437Glyph(std::uint8_t code) { return code == 0xFF ? U' ' : kCp437[code]; }

std::optional<std::uint8_t> Cp437FromUnicode(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
  for (int code = 0x80; code <= 0xFF; ++code) {
    if (kCp437[code] == c) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

std::vector<BiosKey> KeyDecoder::Feed(std::string_view bytes, std::uint32_t gapMs) {
  std::vector<BiosKey> keys;
  if (Waiting() && gapMs >= kEscTimeoutMs) Decode(true, keys);
  held_.append(bytes);
  Decode(false, keys);
  return keys;
}

std::vector<BiosKey> KeyDecoder::Expire() {
  std::vector<BiosKey> keys;
  Decode(true, keys);
  return keys;
}

void KeyDecoder::Decode(bool complete, std::vector<BiosKey>& out) {
  const std::string_view in = held_;
  std::size_t at = 0;
  while (at < in.size()) {
    const Match m = MatchKey(in.substr(at), complete);
    if (m.status == Match::Status::Need) break;
    if (m.key) out.push_back(*m.key);
    at += m.length;
  }
  held_.erase(0, at);
}

}  // namespace pc
