#pragma once
#include <string>
#include <variant>

#include "pc/terminal/frame_writer.h"

// What the terminfo entry of the terminal says, as far as the front-end uses
// it. The entry is read once at start; nothing of terminfo stays loaded.
namespace pc {

struct TerminalDescription {
  int colours = 0;
  bool bce = false, autoMargins = false, lateWrap = false;
  // Capability strings without their padding; empty when missing.
  std::string cup, hpa, el, sgr0, smcup, rmcup, civis, cnorm, clear, bel;
  std::string csr, ind, ri, indn, rin, il, dl;  // moving rows
};

// The entry of the TERM type, or the reason why there is none.
std::variant<TerminalDescription, std::string> LoadTerminfo(const std::string& term);

// The terminal moves its cursor by ECMA-48 sequences (ESC [ row ; col H),
// the form the frame writer sends.
bool MovesByEcma48(const TerminalDescription& description);

// The NO_COLOR variable, by its value (null when unset), asks for no colour:
// set to anything but the empty string.
bool NoColourAsked(const char* noColor);

// What the frame writer may use of such a terminal of the given size; with
// no colour asked, the terminal is drawn on as a monochrome one.
WriterCaps CapsOf(const TerminalDescription& description, int columns, int rows, bool noColour);

}  // namespace pc
