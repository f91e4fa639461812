/*
 * Turns the printer's status byte into a class and tells the user about it. QueryPrinterStatus is
 * the shared test: WaitForPrinter repeats it until the printer is ready or the user gives up, and
 * ShowPrinterStatus runs it once to choose an output. ShowPrintFailure instead classifies the byte
 * that its caller got from a print. The two functions that open a box save the screen first and
 * put it back afterwards.
 */
#include "services/output/printer_status.h"

#include <string_view>

#include "engine/output/output_target.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/dos/screen_image.h"
#include "services/entry/any_key.h"
#include "services/settings/color_scheme.h"

namespace output {
namespace {

// What each class says: ShowPrinterStatus writes the first line, the boxes
// both.
struct StatusText {
  PrinterStatus status;
  std::string_view first;
  std::string_view second;
};

constexpr StatusText kStatusTexts[] = {
    {PrinterStatus::Ready, "Printer Ready.", ""},
    {PrinterStatus::IoError, "Printer I/O error.", "Possibly not on-line."},
    {PrinterStatus::PaperOut, "Check Paper Out...", ""},
    {PrinterStatus::NotReady, "Printer Not Ready...", ""},
    {PrinterStatus::OtherFault, "Printer Error!  Source unknown...", ""},
    {PrinterStatus::NoPrinter, "ERROR:  No printer found...", ""},
};

// A class without a row gets the OtherFault text. That row must stay in the table, or this call
// would recurse without end.
const StatusText& TextOf(PrinterStatus status) {
  for (const StatusText& text : kStatusTexts) {
    if (text.status == status) return text;
  }
  return TextOf(PrinterStatus::OtherFault);
}

// The message box, columns 26-55 and rows 9-14 without a border, with the
// status lines in its inner window, columns 27-54 and rows 10-13.
void StatusBox(pc::Crt& crt, const settings::ColorScheme& colors, PrinterStatus status) {
  crt.Window(26, 9, 55, 14);
  crt.SetBackgroundWhole(colors.MenuBack);
  crt.ClrScr();
  crt.TextColor(colors.MenuText);
  // Four rows of 28 columns: up to two for the status and two for the caller's prompt. The
  // OtherFault text has 33 characters and wraps, so it already fills both status rows; a second
  // line there would make the box scroll.
  crt.Window(27, 10, 54, 13);
  crt.ClrScr();
  const StatusText& text = TextOf(status);
  crt.WriteLn(text.first);
  if (!text.second.empty()) crt.WriteLn(text.second);
}

}  // namespace

// The range test comes first, then the exact values. For example, 24 is below 32 and gives
// IoError, 144 gives Ready, and 48 passes the range test but equals none of the named bytes, so it
// gives OtherFault.
PrinterStatus PrinterStatusOf(std::uint8_t statusByte) {
  namespace lpt = pc::lpt_status;
  // Below 32: none of the paper out, acknowledge and not busy bits.
  if (statusByte < lpt::kPaperOut) return PrinterStatus::IoError;
  if (statusByte == lpt::kOutOfPaper) return PrinterStatus::PaperOut;
  if (statusByte == lpt::kReady) return PrinterStatus::Ready;
  if (statusByte == lpt::kNotReady) return PrinterStatus::NotReady;
  return PrinterStatus::OtherFault;
}

PrinterQuery QueryPrinterStatus(pc::Pc& pc) {
  if (pc.printer.EquipmentWord() < pc::kOnePrinterFitted) return {true, PrinterStatus::NoPrinter};
  const PrinterStatus status = PrinterStatusOf(pc.printer.Status());
  return {status != PrinterStatus::Ready, status};
}

PrinterWait WaitForPrinter(settings::Screen screen) {
  // Taken once before the loop, so that each attempt restores the screen as it was before the
  // first box.
  const dos::SavedScreen saved(screen.pc);
  for (;;) {
    const PrinterQuery query = QueryPrinterStatus(screen.pc);
    if (!query.notReady) return PrinterWait::Ready;
    StatusBox(screen.pc.crt, screen.colors, query.status);
    screen.pc.crt.WriteLn("Press key to continue");
    screen.pc.crt.Write("or ESC to EXIT:  ");
    const std::uint8_t key = screen.pc.keyboard.ReadKey();
    if (key == 0) screen.pc.keyboard.ReadKey();  // an extended key tries again too
    // Before the ESC test, so that giving up restores the screen as well as trying again.
    saved.PutBack(screen.colors);
    if (key == pc::key_char::Esc) return PrinterWait::GivenUp;
  }
}

OutputTarget ShowPrinterStatus(pc::Pc& pc) {
  pc.crt.ClrScr();
  const PrinterQuery query = QueryPrinterStatus(pc);
  pc.crt.WriteLn(TextOf(query.status).first);
  pc.crt.Write("Press any key...");
  entry::WaitForAnyKey(pc);
  return query.status == PrinterStatus::Ready ? OutputTarget::Printer : OutputTarget::Screen;
}

void ShowPrintFailure(settings::Screen screen, std::uint8_t statusByte) {
  const dos::SavedScreen saved(screen.pc);
  PrinterStatus status = PrinterStatusOf(statusByte);
  // A box headed "Printer Ready." would contradict "Printing stopped.", so a ready byte is
  // reported as an unknown fault.
  if (status == PrinterStatus::Ready) status = PrinterStatus::OtherFault;
  StatusBox(screen.pc.crt, screen.colors, status);
  screen.pc.crt.WriteLn("Printing stopped.");
  screen.pc.crt.Write("Press any key...");
  entry::WaitForAnyKey(screen.pc);
  saved.PutBack(screen.colors);
}

}  // namespace output
