#pragma once
#include <array>
#include <string_view>

namespace install {

// The files INSTALL copies, in this order, by their DOS names: the two
// programs, then the document viewer and the twelve documents in alphabetical
// order (the viewer is the 9th). On the host each name leads to its file by
// the rule that finds programs: without regard to case, with or without .EXE
// (QUIDQT.EXE is quidqt, README.TXT is readme.txt).
inline constexpr std::array<std::string_view, 15> kInstallManifest = {
    "QUIDQT.EXE",    // 1
    "TALLYPAD.EXE",  // 2
    "COLOURS.TXT",   // 3
    "DRIVES.TXT",    // 4
    "GROWTH.TXT",    // 5
    "KEYS.TXT",      // 6
    "LICENCE.TXT",   // 7
    "LOANS.TXT",     // 8
    "QUIDDOCS.EXE",  // 9
    "RATES.TXT",     // 10
    "README.TXT",    // 11
    "REPORTS.TXT",   // 12
    "TALLYPAD.TXT",  // 13
    "TRACKER.TXT",   // 14
    "WITHDRAW.TXT",  // 15
};

}  // namespace install
