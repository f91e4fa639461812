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
  // Rows move only by the ECMA-48 forms the writer sends.
  const bool index = d.ind == "\n" || d.ind == "\x1b\x44";  // LF or ESC D
  caps.scroll_region = d.csr == "\x1b[%i%p1%d;%p2%dr" && index && d.ri == "\x1bM";
  if (caps.scroll_region) caps.index = d.ind;
  caps.scroll_by_count = caps.scroll_region && d.indn == "\x1b[%p1%dS" && d.rin == "\x1b[%p1%dT";
  caps.insert_delete_line = d.il == "\x1b[%p1%dL" && d.dl == "\x1b[%p1%dM";
  caps.cursor_invisible = d.civis;
  caps.cursor_visible = d.cnorm;
  return caps;
}

}  // namespace pc
