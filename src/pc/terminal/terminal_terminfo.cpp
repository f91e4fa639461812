#include "pc/terminal/terminal_terminfo.h"

namespace pc {

bool MovesByEcma48(const TerminalDescription& description) {
  return description.cup == "\x1b[%i%p1%d;%p2%dH";
}

bool NoColourAsked(const char* no_color) { return no_color != nullptr && *no_color != '\0'; }

WriterCaps CapsOf(const TerminalDescription& d, int columns, int rows, bool no_colour) {
  WriterCaps caps;
  caps.depth = no_colour          ? ColourDepth::Mono
               : d.colours >= 256 ? ColourDepth::Xterm256
               : d.colours >= 16  ? ColourDepth::Ansi16
               : d.colours >= 8   ? ColourDepth::Ansi8
                                  : ColourDepth::Mono;
  caps.columns = columns;
  caps.rows = rows;
  caps.bce = d.bce;
  caps.erase_line = d.el == "\x1b[K";
  caps.column_address = d.hpa == "\x1b[%i%p1%dG";
  caps.late_wrap = !d.auto_margins || d.late_wrap;
  caps.cursor_invisible = d.civis;
  caps.cursor_visible = d.cnorm;
  return caps;
}

}  // namespace pc
