/*
 * Drives the emulated keyboard through its ring of character and scan code pairs, which live in
 * the data bytes 1Eh to 3Dh between a head and a tail pointer. Keys enter by InjectKey, by Type or
 * from a host script, and leave by ReadKey, which may take two calls for one key, or by
 * ReadWholeKey. The last test needs no machine: it checks how script text becomes keys.
 */
#include "pc/machine/keyboard.h"

#include <gtest/gtest.h>

#include "pc/headless/headless.h"

namespace {

struct KeyboardTest : ::testing::Test {
  pc::Headless machine;
  // Bound to a part of machine, so it must stay declared after it.
  pc::Keyboard& keyboard = machine.Machine().keyboard;
};

TEST_F(KeyboardTest, InjectedKeysAreReadInOrderExtendedOnesAsZeroThenScan) {
  keyboard.InjectKey(0, 75);
  keyboard.InjectKey(13, 92);
  EXPECT_TRUE(keyboard.KeyPressed());
  EXPECT_EQ(keyboard.ReadKey(), 0);
  EXPECT_TRUE(keyboard.KeyPressed());  // the scan code is still to come
  EXPECT_EQ(keyboard.ReadKey(), 75);
  EXPECT_EQ(keyboard.ReadKey(), 13);
  EXPECT_FALSE(keyboard.KeyPressed());
}

TEST_F(KeyboardTest, AWholeKeyIsAPlainCharacterOrZeroAndTheScanCode) {
  keyboard.InjectKey(13, 28);
  keyboard.InjectKey(0, 75);
  keyboard.InjectKey('a', 30);
  // The scan code 28 is dropped: only a key with character 0 reports one.
  EXPECT_EQ(keyboard.ReadWholeKey(), (pc::BiosKey{13, 0}));
  EXPECT_EQ(keyboard.ReadWholeKey(), (pc::BiosKey{0, 75}));
  EXPECT_EQ(keyboard.ReadWholeKey(), (pc::BiosKey{'a', 0}));
  EXPECT_FALSE(keyboard.KeyPressed());
}

TEST_F(KeyboardTest, InjectionInTheLastSlotStoresAt3ChAnd3DhAndWrapsTheTail) {
  keyboard.SetPointers(0x3C, 0x3C);
  keyboard.InjectKey(0, 59);
  EXPECT_EQ(keyboard.DataByte(0x3C), 0);
  EXPECT_EQ(keyboard.DataByte(0x3D), 59);
  EXPECT_EQ(keyboard.Tail(), 0x1E);
  EXPECT_EQ(keyboard.ReadKey(), 0);
  EXPECT_EQ(keyboard.ReadKey(), 59);
  EXPECT_EQ(keyboard.Head(), 0x1E);
}

TEST_F(KeyboardTest, AKeyTypedBeforeAnInjectionIsReadFirst) {
  keyboard.Type({'7', 8});
  keyboard.InjectKey(0, 68);
  EXPECT_EQ(keyboard.ReadKey(), '7');
  EXPECT_EQ(keyboard.ReadKey(), 0);
  EXPECT_EQ(keyboard.ReadKey(), 68);
}

TEST_F(KeyboardTest, TheRingHoldsFifteenKeysAndAFullRingDropsOnlyTheNewKey) {
  // Seven keys fill 30h to 3Ch and eight more 1Eh to 2Ch. The tail then stands at 2Eh, one slot
  // short of the head; that sixteenth slot stays empty, since equal pointers mean an empty ring.
  keyboard.SetPointers(0x30, 0x30);  // anywhere in the ring
  for (int i = 0; i < 15; ++i)
    EXPECT_TRUE(keyboard.InjectKey(static_cast<std::uint8_t>('a' + i), 0));
  EXPECT_TRUE(keyboard.RingFull());
  EXPECT_FALSE(keyboard.InjectKey('z', 0));
  EXPECT_FALSE(keyboard.Type({'z', 0}));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(keyboard.ReadKey(), 'a' + i);
  EXPECT_TRUE(keyboard.RingEmpty());
}

TEST(KeyboardHost, TypedKeysReachTheRingOneAtATimeAfterInjectedOnes) {
  pc::Headless machine;
  std::string seen;
  machine.Start([&](pc::Pc& pc) {
    pc.keyboard.ReadKey();  // the script's first key
    // Had b and c already been in the ring, the result would be "bci".
    pc.keyboard.InjectKey('i', 0);
    for (int i = 0; i < 3; ++i) seen += static_cast<char>(pc.keyboard.ReadKey());
    return 0;
  });
  machine.Keys("abc");
  EXPECT_TRUE(machine.Finished());
  EXPECT_EQ(seen, "ibc");
}

TEST(KeyScript, NamesAndCharacters) {
  using pc::BiosKey;
  const std::vector<BiosKey> expected = {
      {'1', 2}, {',', 51}, {13, 28}, {27, 1},   {8, 14}, {0, 59},   {0, 68},
      {0, 84},  {0, 94},   {0, 112}, {0, 16},   {0, 50}, {0, 120},  {0, 129},
      {0, 71},  {0, 83},   {22, 92}, {'{', 26}, {3, 46}, {'M', 50}, {' ', 57},
  };
  EXPECT_EQ(pc::ParseKeys("1,{Enter}{Esc}{Bksp}{F1}{F10}{Shift-F1}{Ctrl-F1}{Alt-F9}{Alt-Q}{Alt-m}"
                          "{Alt-1}{Alt-0}{Home}{Del}{key:22,92}{LBrace}{Ctrl-C}M "),
            expected);
}

}  // namespace
