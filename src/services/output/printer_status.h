#pragma once
#include <cstdint>

#include "engine/output/output_target.h"
#include "pc/machine/pc_fwd.h"
#include "services/settings/screen.h"

namespace output {

// The classes of the printer's state, with the program's codes for them.
enum class PrinterStatus {
  Ready = 0,
  IoError = 32,
  PaperOut = 56,
  NotReady = 200,
  OtherFault = 1000,
  NoPrinter = 2000,
};

struct PrinterQuery {
  bool notReady = true;
  PrinterStatus status = PrinterStatus::NoPrinter;
};

// The class of a fitted printer's status byte (pc/machine/printer.h's
// names): below 32 IoError, 56 (kOutOfPaper) PaperOut, 144 (kReady) Ready,
// 200 (kNotReady) NotReady, any other OtherFault.
PrinterStatus PrinterStatusOf(std::uint8_t statusByte);

// The equipment list first (no printer fitted: NoPrinter, and the port is
// not asked), then the status byte of LPT1.
PrinterQuery QueryPrinterStatus(pc::Pc& pc);

// How the wait before a printed line ends.
enum class PrinterWait { Ready, GivenUp };

// Before every printed line. Ready at once while the printer is ready;
// otherwise a box over the screen says why and waits: any key (extended ones
// read whole) tests again, ESC gives up. The screen, its window, cursor and
// colours are put back after every attempt.
[[nodiscard]] PrinterWait WaitForPrinter(settings::Screen screen);

// The printer's state in one line, then "Press any key..." in the current
// window and one key. The output to select: Printer when the printer is
// ready, else Screen.
[[nodiscard]] OutputTarget ShowPrinterStatus(pc::Pc& pc);

// A print that failed although the printer was ready: the box of
// WaitForPrinter with the fault's lines, "Printing stopped." and "Press any
// key...", and the screen put back after the key.
void ShowPrintFailure(settings::Screen screen, std::uint8_t statusByte);

}  // namespace output
