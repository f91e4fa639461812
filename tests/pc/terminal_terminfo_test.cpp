/*
 * Checks how a terminfo entry becomes the capabilities the screen writer may use. LoadTerminfo
 * gives either a TerminalDescription or the reason it found none, and CapsOf turns a description,
 * a size and a no-colour flag into WriterCaps. Tests that load by name depend on those entries
 * being found, while the ones that fill a description by hand change a field at a time to show
 * which strings a capability rests on.
 */
#include "pc/terminal/terminal_terminfo.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace pc {
namespace {

// The reason a load gave, empty when it found the entry.
std::string ReasonOf(const std::variant<TerminalDescription, std::string>& loaded) {
  const auto* reason = std::get_if<std::string>(&loaded);
  return reason ? *reason : std::string();
}

TEST(Terminfo, ReadsTheEntryOfTheTerminalType) {
  // The variant needs a name that outlives the pointer: get_if points into it and makes no copy.
  const auto xtermLoad = LoadTerminfo("xterm-256color");
  const auto* xterm = std::get_if<TerminalDescription>(&xtermLoad);
  ASSERT_TRUE(xterm) << ReasonOf(xtermLoad);
  EXPECT_EQ(xterm->colours, 256);
  EXPECT_TRUE(xterm->bce);
  EXPECT_TRUE(MovesByEcma48(*xterm));
  EXPECT_EQ(xterm->el, "\x1b[K");
  EXPECT_FALSE(xterm->smcup.empty());

  const auto linuxLoad = LoadTerminfo("linux");
  const auto* linuxConsole = std::get_if<TerminalDescription>(&linuxLoad);
  ASSERT_TRUE(linuxConsole) << ReasonOf(linuxLoad);
  EXPECT_TRUE(linuxConsole->rmcup.empty()) << "no alternate screen";
  EXPECT_FALSE(linuxConsole->clear.empty());

  const auto vt100Load = LoadTerminfo("vt100");
  const auto* vt100 = std::get_if<TerminalDescription>(&vt100Load);
  ASSERT_TRUE(vt100) << ReasonOf(vt100Load);
  EXPECT_TRUE(MovesByEcma48(*vt100)) << "padding is left out: " << vt100->cup;

  const auto unknown = LoadTerminfo("no-such-terminal-type");
  EXPECT_FALSE(std::holds_alternative<TerminalDescription>(unknown));
  EXPECT_EQ(ReasonOf(unknown), "unknown terminal type 'no-such-terminal-type'");
}

TEST(Terminfo, WhatTheWriterMayUse) {
  struct Case {
    int colours;
    ColourDepth depth;
  };
  // Counts between two steps go down to the lower one: 88 colours give Ansi16, and 2 colours give
  // Mono.
  for (const Case c : {Case{256, ColourDepth::Xterm256}, Case{88, ColourDepth::Ansi16},
                       Case{16, ColourDepth::Ansi16}, Case{8, ColourDepth::Ansi8},
                       Case{2, ColourDepth::Mono}, Case{0, ColourDepth::Mono}}) {
    TerminalDescription d;
    d.colours = c.colours;
    EXPECT_EQ(CapsOf(d, 80, 25, false).depth, c.depth) << c.colours;
    EXPECT_EQ(CapsOf(d, 80, 25, true).depth, ColourDepth::Mono) << "no colour asked, " << c.colours;
  }
  TerminalDescription screen;
  screen.colours = 8;
  screen.autoMargins = true;
  screen.el = "\x1b[K";
  // The %i makes the zero-based column one-based, so column 9 goes out as ESC [ 10 G.
  screen.hpa = "\x1b[%i%p1%dG";
  screen.civis = "\x1b[?25l";
  const WriterCaps caps = CapsOf(screen, 100, 40, false);
  EXPECT_EQ(caps.columns, 100);
  EXPECT_EQ(caps.rows, 40);
  EXPECT_FALSE(caps.bce);
  EXPECT_TRUE(caps.eraseLine);
  EXPECT_TRUE(caps.columnAddress);
  EXPECT_FALSE(caps.lateWrap) << "auto margins without xenl wrap at once";
  EXPECT_EQ(caps.cursorInvisible, "\x1b[?25l");
  // autoMargins is still set, so this one field makes the difference from the check above.
  screen.lateWrap = true;
  EXPECT_TRUE(CapsOf(screen, 80, 25, false).lateWrap);
}

// NO_COLOR asks for no colour when it is set to anything but the empty string.
TEST(Terminfo, NoColourIsAskedByANonEmptyNoColor) {
  struct Case {
    const char* value;
    bool asked;
  };
  for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{"1", true}, Case{"0", true},
                       Case{"no", true}, Case{" ", true}}) {
    // A null value stands for a variable that is not set; a word is printed for it so a failure
    // tells it from the empty string.
    EXPECT_EQ(NoColourAsked(c.value), c.asked) << (c.value ? c.value : "unset");
  }
}

// Rows move by the ECMA-48 forms alone: a scroll region with index and
// reverse index, their counts, insert and delete line.
TEST(Terminfo, HowTheWriterMayMoveRows) {
  for (const char* term : {"xterm-256color", "screen", "linux", "vt100"}) {
    SCOPED_TRACE(term);
    const auto loaded = LoadTerminfo(term);
    const auto* d = std::get_if<TerminalDescription>(&loaded);
    ASSERT_TRUE(d) << ReasonOf(loaded);
    const WriterCaps caps = CapsOf(*d, 80, 25, false);
    EXPECT_TRUE(caps.scrollRegion) << "ri is read without its padding: " << d->ri;
    EXPECT_EQ(caps.index, "\n");
    const std::string name = term;
    EXPECT_EQ(caps.scrollByCount, name == "xterm-256color" || name == "screen");
    EXPECT_EQ(caps.insertDeleteLine, name != "vt100");
  }
  TerminalDescription d;
  d.csr = "\x1b[%i%p1%d;%p2%dr";
  // The D is written as \x44 because a hex escape runs on over hex digits: \x1bD would be read as
  // one escape, too large for a char.
  d.ind = "\x1b\x44";  // ESC D
  d.ri = "\x1bM";
  d.indn = "\x1b[%p1%dS";
  d.rin = "\x1b[%p1%dT";
  EXPECT_TRUE(CapsOf(d, 80, 25, false).scrollRegion);
  EXPECT_EQ(CapsOf(d, 80, 25, false).index, "\x1b\x44");
  EXPECT_TRUE(CapsOf(d, 80, 25, false).scrollByCount);
  d.ri.clear();  // no way back up: neither the region nor its counts
  EXPECT_FALSE(CapsOf(d, 80, 25, false).scrollRegion);
  EXPECT_FALSE(CapsOf(d, 80, 25, false).scrollByCount);
  // ri stays empty from here on, so insert and delete line are shown not to depend on the scroll
  // region.
  d.il = "\x1b[%p1%dL";
  EXPECT_FALSE(CapsOf(d, 80, 25, false).insertDeleteLine) << "insert without delete";
  d.dl = "\x1b[%p1%dM";
  EXPECT_TRUE(CapsOf(d, 80, 25, false).insertDeleteLine);
  // A final P deletes characters in ECMA-48, not lines, so having a dl string is not enough.
  d.dl = "\x1b[%p1%dP";
  EXPECT_FALSE(CapsOf(d, 80, 25, false).insertDeleteLine) << "another form";
}

}  // namespace
}  // namespace pc
