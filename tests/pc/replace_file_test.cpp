#include "pc/machine/dos_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "pc/headless/headless.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Replace(const pc::Dos& dos, const std::string& dos_path, std::string_view text) {
  return pc::ReplaceFile(dos, dos_path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(ReplaceFile, PutsTheWholeFileInPlaceOrRefusesAsACreateDoes) {
  struct Case {
    std::string what;
    std::function<void(const std::string& dir)> before;
    std::string name;  // written as "NEW"
    int code;
    std::string found;  // then in dir/found: "NEW" when written, else what was there
  };
  const auto file = [](std::string name, std::string text, fs::perms perms = fs::perms(0644)) {
    return [=](const std::string& dir) {
      std::ofstream(dir + "/" + name) << text;
      fs::permissions(dir + "/" + name, perms);
    };
  };
  const Case cases[] = {
      {"a new file", [](const std::string&) {}, "A.CFG", 0, "A.CFG"},
      {"an existing file, found in any case", file("a.cfg", "old and longer"), "A.CFG", 0, "a.cfg"},
      {"a read-only file", file("A.CFG", "old", fs::perms(0444)), "A.CFG", pc::dos_error::kAccessDenied,
       "A.CFG"},
      {"a directory", [](const std::string& dir) { fs::create_directory(dir + "/A.CFG"); }, "A.CFG",
       pc::dos_error::kAccessDenied, ""},
      {"a missing directory", [](const std::string&) {}, "NOWHERE\\A.CFG", pc::dos_error::kPathNotFound, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::Headless machine;
    const std::string& dir = machine.Directory();
    c.before(dir);
    const std::string was = c.found.empty() ? "" : Contents(dir + "/" + c.found);
    EXPECT_EQ(Replace(machine.Machine().dos, c.name, "NEW"), c.code);
    if (c.found.empty()) continue;
    EXPECT_EQ(Contents(dir + "/" + c.found), c.code == 0 ? "NEW" : was);
    std::vector<std::string> names;  // nothing is left beside it
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{c.found});
  }
}

TEST(ReplaceFile, KeepsTheLinkAndThePermissions) {
  pc::Headless machine;
  const std::string& dir = machine.Directory();
  fs::create_directory(dir + "/real");
  std::ofstream(dir + "/real/A.CFG") << "old";
  fs::permissions(dir + "/real/A.CFG", fs::perms(0600));
  fs::create_symlink("real/A.CFG", dir + "/A.CFG");
  EXPECT_EQ(Replace(machine.Machine().dos, "A.CFG", "NEW"), 0);
  EXPECT_TRUE(fs::is_symlink(dir + "/A.CFG"));
  EXPECT_EQ(Contents(dir + "/real/A.CFG"), "NEW");
  EXPECT_EQ(fs::status(dir + "/real/A.CFG").permissions(), fs::perms(0600));
}

}  // namespace
