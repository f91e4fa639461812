// The real quidqt in tmux, whose terminal moves rows (a scroll region,
// insert and delete line): the loan tracker's ledger moved a line and a
// page at a time shows in the pane the lines the program's screen has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tracker/ledger_builder.h"
#include "pc/headless/headless.h"
#include "shell/quidqt.h"
#include "tmux_session.h"

namespace {

using tmux_session::Quote;
using tmux_session::RecordedRun;

// A ledger of 40 payments.
tracker_test::Bytes Ledger() {
  const tracker::LoanHeader loan = tracker_test::WorkedLoan(tracker::kFileMethodA, 40);
  return tracker_test::FileOf(tracker_test::LedgerOf(loan, tracker_test::MonthlyPayments(40)));
}

// Rows 1-16 of a screen (the ledger table), trailing blanks left out as the
// pane leaves them out.
std::string TableRows(const std::string& screen) {
  std::string rows;
  std::size_t start = 0;
  for (int row = 0; row < 16 && start <= screen.size(); ++row) {
    const std::size_t end = std::min(screen.find('\n', start), screen.size());
    std::string line = screen.substr(start, end - start);
    line.erase(line.find_last_not_of(' ') + 1);
    rows += line + "\n";
    start = end + 1;
  }
  return rows;
}

class LedgerScrollInTmux : public tmux_session::Session {};

TEST_F(LedgerScrollInTmux, TheLinesInViewAreThoseOfTheProgramsScreen) {
  const tracker_test::Bytes file = Ledger();
  tracker_test::WriteBytes(dir_ / "LEDGER.DAT", file);
  pc::Headless machine;
  tracker_test::WriteBytes(machine.Directory() + "/LEDGER.DAT", file);
  machine.Start([](pc::Pc& pc) { return shell::RunQuidqt(pc); });
  machine.Keys("x{F3}{Ctrl-F3}LEDGER.DAT{Enter}");

  Start(RecordedRun("cd \"$1\" || exit 9\n\"$2\""), Quote(QUIDQT_BINARY));
  ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  Tmux("send-keys F3");
  ASSERT_TRUE(ScreenShows("Work on Existing File")) << Screen();
  ASSERT_NO_FATAL_FAILURE(PickFile("C-F3", "LEDGER.DAT"));
  ASSERT_TRUE(ScreenShows("Add More Data (Y/N):")) << Screen();

  struct Key {
    const char* tmux;
    const char* headless;
  };
  const Key keys[] = {{"Up", "{Up}"},     {"Up", "{Up}"},       {"Up", "{Up}"},
                      {"Down", "{Down}"}, {"PageUp", "{PgUp}"}, {"Up", "{Up}"},
                      {"Down", "{Down}"}, {"Down", "{Down}"},   {"PageDown", "{PgDn}"},
                      {"Up", "{Up}"},     {"PageUp", "{PgUp}"}, {"PageUp", "{PgUp}"},
                      {"Down", "{Down}"}};
  for (const Key& key : keys) {
    SCOPED_TRACE(key.tmux);
    machine.Keys(key.headless);
    const std::string expected = TableRows(machine.Screen());
    Tmux(std::string("send-keys ") + key.tmux);
    EXPECT_TRUE(tmux_session::Eventually([&] { return TableRows(Screen()) == expected; }))
        << "pane:\n"
        << TableRows(Screen()) << "program:\n"
        << expected;
  }
  Tmux("send-keys n");
  ASSERT_TRUE(ScreenShows("Work on Existing File")) << Screen();
}

}  // namespace
