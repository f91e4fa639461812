#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "pc/machine/pc_fwd.h"
#include "services/settings/screen.h"

namespace tracker {

// Columns x1-x2 of rows y1-y2 cleared in the background colour; that window
// stays active.
void ClearArea(pc::Pc& pc, int x1, int y1, int x2, int y2, std::uint8_t back);

// A single-line frame in the current attribute with its top left corner at
// the screen cell given, innerWidth x innerRows inside it.
void DrawFrame(pc::Pc& pc, int left, int top, int innerWidth, int innerRows);

// The question box of the tracker's file dialogs: columns 18-64 of rows 5-9
// in MenuBack, a frame with 45 columns inside in MenuText; its inside
// (columns 19-63 of rows 6-8) is left active.
void OpenQuestionBox(settings::Screen screen);
// The texts one to a row from the top left of the current window.
void WriteRows(pc::Pc& pc, std::initializer_list<std::string_view> rows);
// Columns 18-65 of rows 5-9 cleared to WorkBack.
void CloseQuestionBox(settings::Screen screen);
// The answer to a box's (Y/N) question: true for Y, false for N or Esc;
// every other key, an extended one whole, is passed over.
[[nodiscard]] bool AnswersYes(pc::Pc& pc);

// A name from the disk as it can be written: the codes the screen would act
// on (bell, backspace, line feed, carriage return) shown as "?".
std::string Glyphs(std::string_view name);

}  // namespace tracker
