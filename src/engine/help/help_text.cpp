/*
 * Holds the whole help as one block of text, cuts it into lines while the program is compiled, and
 * finds the line where a section begins. The text's own line breaks give the size of the array
 * that SplitLines fills, and both HelpLines and SectionHeadingLine read that array. Its elements
 * are views into the block, so the text exists once, and as all of it is constant, the calls need
 * no set-up and no order. An edit of the text moves the line numbers by itself, but a section is
 * found only while its heading keeps its form.
 */
#include "engine/help/help_text.h"

#include <algorithm>
#include <array>
#include <string>

namespace help {
namespace {

// The help text as it is shown, each line ended by a line break (the blank
// lines at its end are lines of the text). Lines 1-20 are the contents page;
// each section opens with its heading and an underline of dashes.
constexpr std::string_view kHelpText = R"help(CONTENTS OF HELP:
----------------

  Section 1:    Function, Alt, and Ctrl KEYS
  Section 2:    About Loans
  Section 3:    About Interest and Compounding
  Section 4:    Changing Parameters
  Section 5:    Pocket Calculator
  Section 6:    Change Printout
  Section 7:    Errors
  Section 8:    Access to DOS
  Section 9:    Miscellaneous


  To locate a particular subject quickly, press Alt and the section number.
  Example:  Say you wish to locate the section on error messages.  Simply
  press Alt - 7.



Section 1.1:  F KEYS--
----------------------

  F1:  Monthly payment of a loan.  Enter the principal, the A.P.R. and the
       number of payments; the payment and the total interest are shown.
       (Example:  Say you borrow $10,000 at 10.00% per year interest.  The
       loan term is 36 months {36 payments}.  Your standard payment amount
       will be $322.67.)  For more information about this process, see the
       section ABOUT LOANS (Alt-2).

  F2:  Pay off a loan now.  Enter the principal, the number of payments,
       the monthly payment and the number of payments already made.
       Note that payoff is calculated as of the NEXT payment date.  In other
       words, if you have made 15 payments on a loan, it is assumed that you
       will be paying off the loan at the time your 16th payment is due.
       The payoff amount is the total balance due including your 16th payment.
       (Example:  Say you borrowed $10,000 for 20 months {20 payments}, and
       your payments are $544.90.  After you have made 10 payments, you
       decide to pay off the loan.  At the time your 11th payment is due, the
       amount you need to pay the loan in full is $5,256.57.)

  F3:  The loan tracker, for a loan whose real payments differ from its
       schedule (late, early, larger or smaller payments).  Each loan is
       kept in a data file of its own: Alt-F3 opens a new file, Ctrl-F3
       works on an existing one, and Alt-P there prints the whole file.
       For each payment the tracker computes the interest since the last
       one and the balance due before and after it.  The code A or E at the
       upper right of the display or printout is the file's loan method
       (see Alt-M); it is chosen when the file is created and stays fixed.
       More payments than planned are accepted, but once the planned
       number is passed, the file must be opened again (Ctrl-F3) for each
       further entry.  Dates are month-day-year: 6-14-2024, or 6-14-24 with
       two digits (80-99 are 1980-1999, 00-79 2000-2079); years 1980-2107.
       Files are chosen on the DOS drives (see DRIVES in Section 9, Alt-9);
       each save keeps the previous version of the file as a .BAK file.

  F5:  Returns to the main menu from almost anywhere in the program.

  F7:  Years to maturity.  Enter the principal, the value it is to reach,
       the interest rate and the number of compoundings per year.  The
       result is the number of years it takes until your investment
       will be worth a specified amount.  (Example:  Say you invest $10,000
       at an annual effective interest rate of 10.00% until it is worth
       $20,000.  It will take 7.27 years.)

  F8:  Maturity value of continuous deposits.  Enter the deposit, the
       years, the interest rate, the deposits per year and the number of
       compoundings per year; the value at maturity is shown.
       (Example:  Say you will deposit $1000.00 every 6 months for 20 years,
       and the interest rate is 10.00% compounded quarterly {4 times per
       year}, the maturity value is $122,658.13.)
  F9:  Withdrawal amount: the steady withdrawal a sum can support.  If,
       for example, you had $100,000.00 in a retirement account, it would be
       helpful to know how long this money would last if you withdrew steady
       amounts over a period of time.  If you withdrew $1000.00 a month, the
       savings would last you 13.75 years if the account drew 8.00% annually.

  F10:  This help, the screen you are reading.  Press F5 or Esc to leave it.

Section 1.2:  Alt KEYS--
------------------------

  Alt-F1:  Term of a loan.  Enter the principal, the monthly payment and
       the A.P.R.; the number of months and years needed to repay the loan
       are shown.  A payment too small to ever repay the loan gives the
       message Infinite Diversion (see Section 7, Alt-7).

  Alt-F7:  Maturity value of a single investment.  Enter the principal,
       the years to maturity, the interest rate and the compoundings per
       year; the value the investment grows to is shown.

  Alt-F9:  How long savings last.  Enter the principal, the withdrawal,
       the withdrawals per year, the interest rate and the compoundings
       per year; the number of years the money lasts is shown.

  Alt-C:  The pocket calculator, TALLYPAD (see Section 5, Alt-5).  It is a
       separate program, which also runs by itself.

  Alt-I:  Converts a simple annual interest rate into a compound (effective)
       annual rate, or back (see Section 3, Alt-3).

  Alt-M:  Explains the two loan calculation modes and lets you choose one.
       Mode A (add-on installments) compounds interest on the unpaid
       balance over the whole loan; it is fairly standard.  Mode E (equal
       principal reductions) reduces the principal by the same amount each
       month and charges interest on the unpaid principal only, which gives
       lower payments.  The loan tables show the code A or E after their
       last value.  Every start of QUIDQUOTIENT begins in mode A.

  Alt-N:  The color editor.  Choose the colors of each part of the screens;
       when you leave it you may save them in the file QUIDQT.CFG, beside
       the quidqt program (in ~/.config/quidquotient where that cannot be
       written).  When that file is missing, the default colors are used.

  Alt-P:  Sends output to the screen (S) or to the line printer (P).  The
       printer is tested before it is chosen (see Section 6, Alt-6).

  Alt-Q:  Leaves QUIDQUOTIENT and gives the screen back as it found it.

  Alt-X:  The DOS command shell (see Section 8, Alt-8).  Type exit to come
       back to QUIDQUOTIENT.



Section 1.3:  Ctrl KEYS--
------------------------

  Ctrl-F1:  Principal of a loan: the largest principal that a maximum
       monthly payment can carry at the A.P.R. over the number of payments.

  Ctrl-F7:  Present value of a single deposit: what you must invest today
       to reach a future value in a given number of years.

  Ctrl-F8:  Deposit amount: the steady deposit needed to reach a maturity
       value in a given number of years.

  Ctrl-F9:  Principal needed: the sum needed to support steady withdrawals
       for a given number of years.

  ESC:  Leaves the current process and goes back to the main menu.


Section 2:  ABOUT LOANS--
-------------------------

  A loan is described by four values: the principal, the annual percentage
  rate (A.P.R.), the number of monthly payments and the payment amount.
  Given three of them, QUIDQUOTIENT solves for the unknown fourth: F1 finds
  the payment, Ctrl-F1 the principal and Alt-F1 the term.  F2 finds the
  amount needed to pay off a loan before its end; it uses the rule of 78
  for the unearned interest, whatever the mode.

  In mode A (add-on installments) every payment is the same, and interest
  is charged each month on the unpaid balance.  The first payments are
  mostly interest and the last ones mostly principal: the interest is
  front-loaded.  In mode E (equal principal reductions) the principal falls
  by the same amount each month and interest is charged on the unpaid
  principal only, so less interest is generated over the life of the loan.
  The payment shown in mode E is the average payment.  Alt-M explains the
  two modes and switches between them; in the loan calculators the
  Recalculate choice of Change Parameters switches them too.

  The results may differ slightly from those of banks and other financial
  institutions.  QUIDQUOTIENT rounds amounts to the cent, and institutions
  may round payments, count days or compound interest over periods of
  their own.

  DISCLAIMER:
  The calculations done by QUIDQUOTIENT are meant to provide fairly
  accurate approximations; the figures may not exactly match those from
  other sources.  The results ARE NOT meant to be used as a legal defense,
  or any other type of defense, against figures provided by banks or other
  financially related persons or institutions.





Section 3:  ABOUT INTEREST AND COMPOUNDING--
--------------------------------------------

  Interest on savings is compounded: the interest earned is added to the
  principal and earns interest itself.  How often that happens in a year is
  the frequency of compounding: 1 for yearly, 4 for quarterly, 12 for
  monthly, 365 for daily.  To compare rates you must know the rate and the
  frequency of compounding within that system.  Often there will be two
  interest rates:  the simple rate (i.e. 7.0%), and the effective APR
  (i.e. 7.1859%).

  The simple rate is the yearly rate before compounding.  The effective APR
  is the rate that, compounded once a year, gives the same result as the
  simple rate compounded at its frequency.  When you know only the
  effective APR, enter it as the rate and give 1 as the frequency of
  compounding.  When you know the simple rate, enter it with its own
  frequency.  Both give the same result, as the example below shows.
  Alt-I converts a simple rate into an effective one and back, for any
  frequency of compounding.

  Example:  Say you invest $10,000 for 10 years at an effective APR of
            7.1859%.  The maturity value is $20,015.97.
            Now say you invest the same $10,000 for 10 years at an
            interest rate of 7.00% per year, and you know that the
            frequency of compounding is quarterly (4 times per year).
            The maturity value is $20,015.97.




Section 4:  CHANGING PARAMETERS--
---------------------------------

  Change Parameters (Y/N):  Y lets you change one input, and the result is
  calculated again and shown (or printed) on a new line; N or Esc leaves.
  There can be a maximum of twelve lines of data on-screen at any given
  time.  The oldest data will scroll away.
  Recalculate (in F1, Ctrl-F1, Alt-F1) repeats the last line in the other mode.


Section 5:  POCKET CALCULATOR--
-------------------------------

  The pocket calculator, TALLYPAD, is a separate program.  Alt-C starts it
  over the screen you are working on, and Esc puts that screen back.
  TALLYPAD is looked for first in the current directory, which the loan
  tracker's file picker may change, then in the directory quidqt really
  lies in (links followed), where it is installed with it.  If it is not
  found there either, a box says Unable to locate
  TALLYPAD.EXE.  While a value is being typed, Alt-C works only with the
  cursor at the start of the field.  Keys:  0 to 9 and the point enter a
  number of at most 10 digits; + - * / work on it; = shows the result;
  E clears the entry, C clears all, Esc leaves.  The = key shows the final
  result and clears everything; to go on, type it again: like any other
  value, it must be re-entered.  Also, use of the operators (+,-,/,*) follows
  order of touch.  No other priority is assigned.  (Example:  7 + 5 * 2 = 24.
  This is the same as (7 + 5) * 2.  This calculator is not sophisticated,
  but it is handy for quick figures.  TALLYPAD also runs by itself from the
  DOS prompt.


Section 6:  CHANGE PRINTOUT--
-----------------------------

  Alt-P, then P, prints each result of the calculators on the line printer
  as well as showing it; Alt-P, then S, shows results on the screen only.
  The printer cannot be chosen while a value is being typed; the pocket
  calculator and help show on the screen only.  When the printer has a
  problem, a message says so, and output stays on or goes back to the
  screen.  The printer is LPT1, which is the file or command named by the
  environment variable QUIDQT_LPT1: a file name (lines are appended),
  |command (a pipe to a command such as |lp) or none (no printer).  When
  it is not set, printing goes to the file LPT1.TXT beside QUIDQT.CFG.

Section 7:  ERRORS--
--------------------

  INVALID INTEGER REPRESENTATION:  A whole number is asked for, and what
   was typed is not one.  The prompt asks again: type the value once more.

  INVALID NUMERIC REPRESENTATION:  What was typed is not a number, for
   example it has two decimal points.  After Again? type it once more.

  INFINITE DIVERSION:  The payment entered for Alt-F1 is too small: the
   interest alone uses it up, so the loan would never be repaid.  A
   warning flashes, and the minimum payment that repays the loan is shown.

  PRINTER ERRORS:  The printer is missing, off line, out of paper or not
   ready.  At Alt-P it is then not chosen.  While printing, mend the fault
   and press a key to try again, or press Esc to stop printing; the output
   then goes to the screen.

  UNABLE TO LOCATE...:  A program was not found where it is looked for,
   for example TALLYPAD.EXE (see Section 5, Alt-5).



Section 8:  ACCESS TO DOS--
---------------------------

  Alt-X starts the DOS command shell: the command processor named by
  COMSPEC, else by SHELL, else /bin/sh.  QUIDQUOTIENT stays in memory with
  all its values while you work at the prompt.  Type exit and press Enter
  to come back to QUIDQUOTIENT; its screen is drawn again.  Alt-X works
  from the main menu only.


Section 9:  MISC--
------------------

  NEGATIVE INTEREST:  Values that cannot go together give negative
   interest.  For example, say you pay off a loan with F2 after entering:

    Principle:           $1000.00
    # of Payments:       20
    Amount of Payments:  $20.00

   Twenty payments of $20.00 do not repay $1000.00, so the interest comes
   out negative.  Check the inputs when a result looks strange.

  1.00 MIL, > 1 BILLION NOTATION:
   Where space is scarce, as in the deposit and withdrawal tables with
   their seven columns, an amount of a million dollars or more does not
   fit in full.  In these
   cases, the values will be listed in a short decimal form of millions
   of dollars (i.e. $1.25 mil), or as greater than one billion dollars
   ( > $1 billion).

  WRONG COLORS:  When QUIDQT.CFG is not found, the default colors are
   used.  QUIDQT.CFG is kept in the directory of the quidqt program
   (QUIDQT.EXE), and QUIDQUOTIENT looks for it there only.  To keep your
   own colors, choose them with Alt-N and save them when you leave the
   color editor.

  ZERO VALUES:  Values below one cent are shown as $0.00.

  DRIVES:  QUIDQT_DRIVES maps DOS drive letters to directories, for
   example C=/home/ann;D=/.  By default C: is your home directory and D:
   the root directory /; A: and B: are empty removable drives.




)help";

// Line breaks can stand for lines because the text's last character is one: three line breaks mean
// three lines, blank ones included. If the text ended without one, the words after the last line
// break would be missing from the array. The count must be a constant, since it is part of the
// array's type; the cast turns the signed result of count into an unsigned size.
constexpr auto kLineCount = static_cast<std::size_t>(std::ranges::count(kHelpText, '\n'));

// Takes the first line off the front of text once for each element of the array. The text must
// have at least kLineCount line breaks, which kHelpText meets by the way the count is made. The
// parameter is a view passed by value, so shortening it here leaves the caller's view as it was.
constexpr std::array<std::string_view, kLineCount> SplitLines(std::string_view text) {
  std::array<std::string_view, kLineCount> lines{};
  // By reference, so that the assignment lands in the array; with a copy every element would stay
  // empty. Elements are filled in the order of the text, which makes index plus one the line
  // number.
  for (std::string_view& line : lines) {
    // An offset within what is left of the text, not within the whole of it; in the first pass it
    // is 17, the length of "CONTENTS OF HELP:". There are as many passes as line breaks, so one is
    // found each time. With none left, find would give npos, end + 1 would wrap to 0, and the same
    // rest would be stored again in each further element.
    const std::size_t end = text.find('\n');
    // The line break stays out of the view, so a blank line becomes an empty view and still keeps
    // its place in the numbering. The view has no terminating null: right behind it in memory come
    // the line break and the rest of the text, so whoever shows a line must go by its size.
    line = text.substr(0, end);
    // Comes after the line is taken, as end counts from the present front. The one more drops the
    // line break too; without it the next find would stop at offset 0 and all later lines would be
    // empty. The first pass removes 18 characters, and the last one leaves nothing.
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Worked out by the compiler, so it is complete before any code runs and can be read even while
// other objects are being initialized. The views point into the string literal behind kHelpText,
// which lasts as long as the program; views into a temporary string would not.
constexpr std::array<std::string_view, kLineCount> kHelpLines = SplitLines(kHelpText);

}  // namespace

// The span refers to the constant array itself, so it costs no copy of the lines and stays valid
// for the whole run.
std::span<const std::string_view> HelpLines() { return kHelpLines; }

// Compares the beginning of each line with two spellings of the heading and stops at the first
// line that fits. Section 1 has no heading of its own, only those of its parts 1.1 to 1.3, hence
// the second spelling; sections 2 to 9 are found by the first. The lines are searched afresh on
// each call, so there is no table of line numbers to keep in step with the text.
int SectionHeadingLine(int section) {
  // The number is not checked here: 0, a negative number or 12 gives a name like any other, which
  // fits no line and so ends in the 0 below.
  const std::string name = "Section " + std::to_string(section);
  // The colon closes the number, so that section 1 does not fit the heading of part 1.2, nor that
  // of a section 10 if one were added. A heading that lost its colon would no longer be found.
  const std::string heading = name + ":";
  // Fits "Section 1.1:  F KEYS--". Another section split into parts would be found in the same
  // way, as long as its first part is numbered .1.
  const std::string firstPart = name + ".1:";
  for (std::size_t i = 0; i < kHelpLines.size(); ++i) {
    const std::string_view line = kHelpLines[i];
    if (line.starts_with(heading) || line.starts_with(firstPart)) {
      return static_cast<int>(i) + 1;
    }
  }
  // Cannot be mistaken for a line, as the numbers begin at 1. A caller that makes an index of the
  // answer must test for 0 before taking 1 off.
  return 0;
}

}  // namespace help
