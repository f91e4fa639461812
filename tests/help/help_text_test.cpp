/*
 * Pins the help text by absolute line number: its size and characters, the contents page, the
 * section headings, the jump targets, the worked examples and the entry labels. The tests read
 * help::HelpLines(), mostly through Line, which counts from 1 like the tables. A line added or
 * removed shifts the numbers of what follows it, and the section starts stand in three tables
 * here, so those have to change together. No test keeps state for another.
 */
#include "engine/help/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct NumberedLine {
  int line;
  std::string_view text;
};

// Turns a line number counted from 1 into an index counted from 0. There is no range check, and 0
// would wrap to a huge index, so callers keep to 1 through 321.
std::string_view Line(int number) {
  return help::HelpLines()[static_cast<std::size_t>(number - 1)];
}

TEST(HelpText, ThreeHundredTwentyOnePrintableLinesThatFitTheViewer) {
  const auto lines = help::HelpLines();
  ASSERT_EQ(lines.size(), 321u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The viewer draws text from column 2 of an 80-column row, which leaves 79 columns. ExpectView
    // in the viewer's test also pads by 79 minus the length, an unsigned difference that would
    // wrap for a longer line.
    EXPECT_LE(lines[i].size(), 79u) << "line " << i + 1;
    // The range is printable ASCII, so tabs, control codes and bytes above 126 fail whether char
    // is signed or not.
    for (const char c : lines[i]) EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << i + 1;
    EXPECT_FALSE(lines[i].ends_with(' ')) << "line " << i + 1;
  }
}

TEST(HelpText, ContentsPage) {
  const NumberedLine contents[] = {
      {1, "CONTENTS OF HELP:"},
      {2, "----------------"},
      {3, ""},
      {4, "  Section 1:    Function, Alt, and Ctrl KEYS"},
      {5, "  Section 2:    About Loans"},
      {6, "  Section 3:    About Interest and Compounding"},
      {7, "  Section 4:    Changing Parameters"},
      {8, "  Section 5:    Pocket Calculator"},
      {9, "  Section 6:    Change Printout"},
      {10, "  Section 7:    Errors"},
      {11, "  Section 8:    Access to DOS"},
      {12, "  Section 9:    Miscellaneous"},
      {13, ""},
      {14, ""},
      {15, "  To locate a particular subject quickly, press Alt and the section number."},
      {16, "  Example:  Say you wish to locate the section on error messages.  Simply"},
      {17, "  press Alt - 7."},
      {18, ""},
      {19, ""},
      {20, ""},
  };
  for (const NumberedLine& expected : contents) {
    EXPECT_EQ(Line(expected.line), expected.text) << expected.line;
  }
}

TEST(HelpText, EachSectionOpensWithItsHeadingAndUnderlineAfterABlankLine) {
  // The dashes are counted on their own rather than taken from the length of the text, because the
  // two can differ: the Ctrl KEYS heading has 25 characters over 24 dashes.
  struct Heading {
    int line;
    std::string_view text;
    std::size_t dashes;
  };
  const Heading headings[] = {
      {21, "Section 1.1:  F KEYS--", 22},
      {80, "Section 1.2:  Alt KEYS--", 24},
      {125, "Section 1.3:  Ctrl KEYS--", 24},
      {143, "Section 2:  ABOUT LOANS--", 25},
      {179, "Section 3:  ABOUT INTEREST AND COMPOUNDING--", 44},
      {209, "Section 4:  CHANGING PARAMETERS--", 33},
      {219, "Section 5:  POCKET CALCULATOR--", 31},
      {240, "Section 6:  CHANGE PRINTOUT--", 29},
      {253, "Section 7:  ERRORS--", 20},
      {276, "Section 8:  ACCESS TO DOS--", 27},
      {286, "Section 9:  MISC--", 18},
  };
  for (const Heading& heading : headings) {
    EXPECT_EQ(Line(heading.line), heading.text);
    EXPECT_EQ(Line(heading.line + 1), std::string(heading.dashes, '-')) << heading.text;
    EXPECT_EQ(Line(heading.line - 1), "") << heading.text;
  }
  EXPECT_EQ(Line(321), "");
}

TEST(HelpText, SectionHeadingLinesAreTheJumpTargets) {
  const int targets[] = {21, 143, 179, 209, 219, 240, 253, 276, 286};
  for (int section = 1; section <= 9; ++section) {
    EXPECT_EQ(help::SectionHeadingLine(section), targets[section - 1]) << section;
  }
  // The numbers just outside 1 to 9 give 0, which cannot be mistaken for a target because lines
  // count from 1.
  EXPECT_EQ(help::SectionHeadingLine(0), 0);
  EXPECT_EQ(help::SectionHeadingLine(10), 0);
}

TEST(HelpText, ExampleLinesWordForWordOnTheirLines) {
  // Whole lines are compared, indentation included. The amounts are plain characters here, so a
  // change in how the program calculates would not fail this test.
  const NumberedLine examples[] = {
      {26, "       (Example:  Say you borrow $10,000 at 10.00% per year interest.  The"},
      {27, "       loan term is 36 months {36 payments}.  Your standard payment amount"},
      {28, "       will be $322.67.)  For more information about this process, see the"},
      {33, "       Note that payoff is calculated as of the NEXT payment date.  In other"},
      {34, "       words, if you have made 15 payments on a loan, it is assumed that you"},
      {35, "       will be paying off the loan at the time your 16th payment is due."},
      {36, "       The payoff amount is the total balance due including your 16th payment."},
      {37, "       (Example:  Say you borrowed $10,000 for 20 months {20 payments}, and"},
      {38, "       your payments are $544.90.  After you have made 10 payments, you"},
      {39, "       decide to pay off the loan.  At the time your 11th payment is due, the"},
      {40, "       amount you need to pay the loan in full is $5,256.57.)"},
      {62, "       will be worth a specified amount.  (Example:  Say you invest $10,000"},
      {63, "       at an annual effective interest rate of 10.00% until it is worth"},
      {64, "       $20,000.  It will take 7.27 years.)"},
      {69, "       (Example:  Say you will deposit $1000.00 every 6 months for 20 years,"},
      {70, "       and the interest rate is 10.00% compounded quarterly {4 times per"},
      {71, "       year}, the maturity value is $122,658.13.)"},
      {73, "       for example, you had $100,000.00 in a retirement account, it would be"},
      {74, "       helpful to know how long this money would last if you withdrew steady"},
      {75, "       amounts over a period of time.  If you withdrew $1000.00 a month, the"},
      {76, "       savings would last you 13.75 years if the account drew 8.00% annually."},
      {186, "  frequency of compounding within that system.  Often there will be two"},
      {187, "  interest rates:  the simple rate (i.e. 7.0%), and the effective APR"},
      {188, "  (i.e. 7.1859%)."},
      {199, "  Example:  Say you invest $10,000 for 10 years at an effective APR of"},
      {200, "            7.1859%.  The maturity value is $20,015.97."},
      {201, "            Now say you invest the same $10,000 for 10 years at an"},
      {202, "            interest rate of 7.00% per year, and you know that the"},
      {203, "            frequency of compounding is quarterly (4 times per year)."},
      {204, "            The maturity value is $20,015.97."},
      {214, "  There can be a maximum of twelve lines of data on-screen at any given"},
      {215, "  time.  The oldest data will scroll away."},
      {233, "  value, it must be re-entered.  Also, use of the operators (+,-,/,*) follows"},
      {234, "  order of touch.  No other priority is assigned.  (Example:  7 + 5 * 2 = 24."},
      {235, "  This is the same as (7 + 5) * 2.  This calculator is not sophisticated,"},
      {292, "    Principle:           $1000.00"},
      {293, "    # of Payments:       20"},
      {294, "    Amount of Payments:  $20.00"},
      {303, "   cases, the values will be listed in a short decimal form of millions"},
      {304, "   of dollars (i.e. $1.25 mil), or as greater than one billion dollars"},
      {305, "   ( > $1 billion)."},
  };
  for (const NumberedLine& expected : examples) {
    EXPECT_EQ(Line(expected.line), expected.text) << expected.line;
  }
}

// Every entry's label opens a line at column 3 inside its section.
TEST(HelpText, EntryLabelsInTheirSections) {
  struct Labels {
    int first, last;
    std::initializer_list<std::string_view> labels;
  };
  const Labels sections[] = {
      {21, 79, {"F1:", "F2:", "F3:", "F5:", "F7:", "F8:", "F9:", "F10:"}},
      {80,
       124,
       {"Alt-F1:", "Alt-F7:", "Alt-F9:", "Alt-C:", "Alt-M:", "Alt-N:", "Alt-P:", "Alt-Q:",
        "Alt-X:"}},
      {125, 142, {"Ctrl-F1:", "Ctrl-F7:", "Ctrl-F8:", "Ctrl-F9:", "ESC:"}},
      {143, 178, {"DISCLAIMER:"}},
      {209, 218, {"Change Parameters (Y/N):"}},
      {253,
       275,
       {"INVALID INTEGER REPRESENTATION:", "INVALID NUMERIC REPRESENTATION:", "INFINITE DIVERSION:",
        "PRINTER ERRORS:", "UNABLE TO LOCATE...:"}},
      {286, 321, {"1.00 MIL, > 1 BILLION NOTATION:", "WRONG COLORS:", "ZERO VALUES:"}},
  };
  for (const Labels& section : sections) {
    for (const std::string_view label : section.labels) {
      const std::string opening = "  " + std::string(label);
      // 0 stands for not found, as no line has that number. The search runs on after a match, so a
      // repeated label leaves the line of its last occurrence.
      int found = 0;
      for (int line = section.first; line <= section.last; ++line) {
        const std::string_view text = Line(line);
        if (!text.starts_with(opening)) continue;
        // A space or the end of the line must follow the label, so one that runs straight on into
        // other characters does not count. The size is compared first, which keeps the index
        // inside the text.
        if (text.size() == opening.size() || text[opening.size()] == ' ') found = line;
      }
      EXPECT_NE(found, 0) << label;
    }
  }
}

}  // namespace
