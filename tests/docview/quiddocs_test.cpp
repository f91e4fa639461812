/*
 * Checks the document viewer from its parts up to its screens. The first tests take the pieces
 * alone: how bytes become lines, whether the document table agrees with the install manifest, and
 * whether the distributed texts fit the pager. The fixture then writes made-up documents into a
 * headless machine's directory and starts the viewer there. Its tests send keys and read back
 * characters and colour attributes, so each check depends on the keys sent before it.
 */
#include "docview/quiddocs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "docview/documents.h"
#include "installer/install_manifest.h"
#include "pc/headless/headless.h"

namespace {

namespace fs = std::filesystem;

// The tables hold upper-case names, the files on disk lower-case ones. The cast matters because
// tolower is undefined for a negative char.
std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

TEST(DocumentLines, LinesTabsAndTheEndOfText) {
  using Lines = std::vector<std::string>;
  // A newline at the end adds no empty line, and byte 26 ends the text. Tabs go to stops of eight:
  // in "ab\tc" the tab adds six spaces, so c lands at index 8.
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one\ntwo\n", {"one", "two"}},
      {"dos\r\nlines\r\n", {"dos", "lines"}},
      {"no end", {"no end"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\tx\nab\tc", {"        x", "ab      c"}},
      {std::string("text") + char{26} + "after the end\n", {"text"}},
  };
  for (const auto& c : cases) EXPECT_EQ(docview::DocumentLines(c.bytes), c.lines) << c.bytes;
}

TEST(Documents, AreTheManifestsTwelveBesideTheViewer) {
  // The first two manifest entries and the viewer itself are left out. Comparing sets ignores the
  // order of the two tables.
  std::set<std::string_view> manifest(install::kInstallManifest.begin() + 2,
                                      install::kInstallManifest.end());
  manifest.erase("QUIDDOCS.EXE");
  std::set<std::string_view> documents;
  for (const docview::Document& document : docview::kDocuments) documents.insert(document.name);
  EXPECT_EQ(documents, manifest);
}

// What the pager shows whole: printable ASCII, at most 78 columns from its
// second column.
TEST(Documents, InTheDistributionFitThePager) {
  for (const docview::Document& document : docview::kDocuments) {
    const fs::path path = fs::path(QUIDQT_DIST_DIR) / Lower(document.name);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::vector<std::string> lines = docview::DocumentLines(bytes.str());
    // Keeps the checks below from passing on an empty file.
    EXPECT_GT(lines.size(), 10u) << document.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 78u) << document.name << ":" << i + 1;
      EXPECT_TRUE(
          std::all_of(lines[i].begin(), lines[i].end(), [](char c) { return c >= 32 && c < 127; }))
          << document.name << ":" << i + 1;
    }
  }
}

class Quiddocs : public testing::Test {
 protected:
  // Documents of numbered lines beside the program: 40 lines in each.
  void SetUp() override {
    // The files are written before the program starts, with DOS line ends.
    for (const docview::Document& document : docview::kDocuments) {
      std::ofstream out(fs::path(machine_.Directory()) / Lower(document.name));
      for (int line = 1; line <= 40; ++line) out << document.name << " line " << line << "\r\n";
    }
    machine_.Start(docview::RunQuiddocs);
  }

  pc::Headless machine_;
};

TEST_F(Quiddocs, ListsTheTwelveDocumentsWithTheFirstChosen) {
  EXPECT_NE(machine_.Row(1).find("Documents"), std::string::npos);
  for (std::size_t i = 0; i < docview::kDocuments.size(); ++i) {
    const int row = 7 + static_cast<int>(i);
    EXPECT_EQ(machine_.Char(11, row), 'A' + i) << row;
    const std::string title(docview::kDocuments[i].title);
    // The space after the title shows that nothing longer stands there.
    EXPECT_EQ(machine_.Text(14, row, static_cast<int>(title.size()) + 1), title + " ");
    const std::string name(docview::kDocuments[i].name);
    // Names end at column 71: KEYS.TXT, eight characters, starts at 72 - 8 = 64, with a space and
    // the frame after it.
    EXPECT_EQ(
        machine_.Text(72 - static_cast<int>(name.size()), row, static_cast<int>(name.size()) + 2),
        name + " \xB3");
  }
  EXPECT_EQ(machine_.Attr(20, 7), 0x30);
  EXPECT_EQ(machine_.Attr(20, 8), 0x1F);
  machine_.Keys("{Down}{Down}{Up}");
  EXPECT_EQ(machine_.Attr(20, 7), 0x1F);
  EXPECT_EQ(machine_.Attr(20, 8), 0x30);
}

TEST_F(Quiddocs, PagesThroughADocumentAndGoesBackToTheList) {
  machine_.Keys("{Down}{Enter}");
  EXPECT_NE(machine_.Row(1).find("Keys, menus and value entry"), std::string::npos);
  EXPECT_NE(machine_.Row(1).find("KEYS.TXT"), std::string::npos);
  EXPECT_EQ(machine_.Text(2, 2, 16), "KEYS.TXT line 1 ");
  EXPECT_EQ(machine_.Text(2, 23, 17), "KEYS.TXT line 22 ");
  EXPECT_NE(machine_.Row(24).find("Lines 1-22 of 40      TOP OF FILE"), std::string::npos);
  machine_.Keys("{PgDn}");
  EXPECT_EQ(machine_.Text(2, 2, 17), "KEYS.TXT line 19 ");  // the last page, 19-40
  EXPECT_NE(machine_.Row(24).find("BOTTOM OF FILE"), std::string::npos);
  machine_.Keys("{Home}{Down}");
  EXPECT_EQ(machine_.Text(2, 2, 16), "KEYS.TXT line 2 ");
  EXPECT_NE(machine_.Row(24).find("Lines 2-23 of 40      PgUp/PgDn"), std::string::npos);
  EXPECT_EQ(machine_.Attr(2, 2), 0x17);
  machine_.Keys("{Esc}");
  EXPECT_EQ(machine_.Attr(20, 8), 0x30);  // the list, the same document chosen
  // A letter opens its document without Enter; L is the twelfth.
  machine_.Keys("l");
  EXPECT_EQ(machine_.Text(2, 2, 19), "LICENCE.TXT line 1 ");
  machine_.Keys("{Alt-Q}");
  EXPECT_TRUE(machine_.Finished());
  EXPECT_EQ(machine_.ExitCode(), 0);
}

TEST_F(Quiddocs, AMissingDocumentIsReported) {
  // Removed after the start, so the failure comes on opening. F is the sixth document, on row 7 +
  // 5 = 12.
  fs::remove(fs::path(machine_.Directory()) / "rates.txt");
  machine_.Keys("f");
  EXPECT_NE(machine_.FindRow("File RATES.TXT not found!"), 0) << machine_.Screen();
  machine_.Keys("x");
  EXPECT_EQ(machine_.FindRow("not found"), 0);
  EXPECT_EQ(machine_.Attr(20, 12), 0x30);  // back at the list, on the document
  machine_.Keys("{Esc}");
  EXPECT_TRUE(machine_.Finished());
}

}  // namespace
