/*
 * Turns a terminal's description into the flags the frame writer draws by, accepting a movement or
 * erase sequence only when its string is exactly the form looked for here.
 */
#include "pc/terminal/terminal_terminfo.h"

namespace pc {

bool MovesByEcma48(const TerminalDescription& description) {
  // %i makes the parameters count from 1, so the top left cell is ESC [ 1 ; 1 H.
  return description.cup == "\x1b[%i%p1%d;%p2%dH";
}

bool NoColourAsked(const char* noColor) { return noColor != nullptr && *noColor != '\0'; }

WriterCaps CapsOf(const TerminalDescription& d, int columns, int rows, bool noColour) {
  WriterCaps caps;
  // Counts between the steps round down: 88 colours give Ansi16.
  caps.depth = noColour           ? ColourDepth::Mono
               : d.colours >= 256 ? ColourDepth::Xterm256
               : d.colours >= 16  ? ColourDepth::Ansi16
               : d.colours >= 8   ? ColourDepth::Ansi8
                                  : ColourDepth::Mono;
  caps.columns = columns;
  caps.rows = rows;
  caps.bce = d.bce;
  caps.eraseLine = d.el == "\x1b[K";
  caps.columnAddress = d.hpa == "\x1b[%i%p1%dG";
  caps.lateWrap = !d.autoMargins || d.lateWrap;
  // Rows move only by the ECMA-48 forms the writer sends.
  const bool index = d.ind == "\n" || d.ind == "\x1b\x44";  // LF or ESC D
  // Region, index and reverse index must all match; otherwise scrollByCount stays false too,
  // whatever indn and rin say.
  caps.scrollRegion = d.csr == "\x1b[%i%p1%d;%p2%dr" && index && d.ri == "\x1bM";
  if (caps.scrollRegion) caps.index = d.ind;
  caps.scrollByCount = caps.scrollRegion && d.indn == "\x1b[%p1%dS" && d.rin == "\x1b[%p1%dT";
  caps.insertDeleteLine = d.il == "\x1b[%p1%dL" && d.dl == "\x1b[%p1%dM";
  caps.cursorInvisible = d.civis;
  caps.cursorVisible = d.cnorm;
  return caps;
}

}  // namespace pc
