#include "engine/tracker/ledger_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using tracker::LedgerView;

// The view after the keys, from the view on entry (the last lines). A key
// that cannot move the view leaves it as it was.
std::pair<int, int> AfterKeys(int lineCount, const std::string& keys) {
  LedgerView view = tracker::LastLines(lineCount);
  for (const char key : keys) {
    std::optional<LedgerView> moved;
    switch (key) {
      case 'u':
        moved = tracker::ViewUp(view);
        break;
      case 'U':
        moved = tracker::ViewPageUp(view);
        break;
      case 'd':
        moved = tracker::ViewDown(view, lineCount);
        break;
      case 'D':
        moved = tracker::ViewPageDown(view, lineCount);
        break;
      default:
        ADD_FAILURE() << key;
    }
    if (moved) {
      EXPECT_NE(*moved, view) << key;  // a move that answers one moves
      view = *moved;
    }
  }
  return {view.first, view.last};
}

TEST(LedgerView, KeysMoveTheSixLinesShown) {
  // u Up, U PgUp, d Down, D PgDn.
  const struct {
    int lines;
    std::string keys;
    std::pair<int, int> shown;
  } cases[] = {
      {1, "", {1, 1}},        {4, "", {1, 4}},           {4, "uUdD", {1, 4}},  // nothing to move to
      {6, "uUdD", {1, 6}},    {7, "", {2, 7}},           {7, "u", {1, 6}},
      {7, "uu", {1, 6}},      {7, "U", {1, 6}},          {7, "Ud", {2, 7}},
      {7, "UD", {2, 7}},      {20, "", {15, 20}},        {20, "U", {10, 15}},
      {20, "UU", {5, 10}},    {20, "UUU", {1, 6}},       {20, "UUUU", {1, 6}},
      {20, "UUUD", {6, 11}},  {20, "UUUDDDD", {15, 20}}, {20, "uuu", {12, 17}},
      {20, "uuuD", {15, 20}},  // PgDn stops at the last line
      {20, "uuud", {13, 18}}, {20, "d", {15, 20}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AfterKeys(c.lines, c.keys), c.shown) << c.lines << " lines, keys " << c.keys;
  }
}

TEST(LedgerView, AfterAnEditTheLineAndUpToFiveAfterIt) {
  const struct {
    int lines, index;
    std::pair<int, int> shown;
  } cases[] = {
      {4, 2, {1, 4}},     {20, 2, {2, 7}},    {20, 10, {10, 15}},
      {20, 18, {15, 20}}, {20, 21, {15, 20}},  // the last line deleted
      {6, 6, {1, 6}},
  };
  for (const auto& c : cases) {
    const LedgerView view = tracker::LinesFrom(c.lines, c.index);
    EXPECT_EQ((std::pair<int, int>{view.first, view.last}), c.shown)
        << c.lines << " lines, line " << c.index;
  }
}

}  // namespace
