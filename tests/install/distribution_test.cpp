// The built distribution, as INSTALL copies it: its programs are stripped, as
// cmake --install --strip strips them.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names of an ELF file's sections; empty when it is none.
std::vector<std::string> SectionNames(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Elf64_Ehdr header{};
  // A file that cannot be opened leaves no bytes and ends here too, so it counts as no ELF file.
  if (bytes.size() < sizeof header) return {};
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    return {};
  }
  // Reads one entry of the section table by its index. An entry that would reach past the end of
  // the file comes back all zero.
  const auto section = [&](std::size_t index) {
    Elf64_Shdr entry{};
    const std::size_t at = header.e_shoff + index * header.e_shentsize;
    if (at + sizeof entry <= bytes.size()) std::memcpy(&entry, bytes.data() + at, sizeof entry);
    return entry;
  };
  const Elf64_Shdr names = section(header.e_shstrndx);
  std::vector<std::string> found;
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    // A section's name is stored as an offset into the section of names, so both are added to get
    // its place in the file.
    const std::size_t at = names.sh_offset + section(i).sh_name;
    if (at < bytes.size()) found.emplace_back(bytes.c_str() + at);
  }
  return found;
}

bool HasSymbols(const fs::path& path) {
  const std::vector<std::string> names = SectionNames(path);
  // Without this check a missing program would have no .symtab and would pass as stripped.
  EXPECT_FALSE(names.empty()) << path << " is no ELF program";
  return std::find(names.begin(), names.end(), ".symtab") != names.end();
}

TEST(Distribution, ItsProgramsAreStripped) {
  // Shows first that symbols are found where they exist; otherwise the checks below would prove
  // nothing.
  ASSERT_TRUE(HasSymbols(QUIDQT_BINARY)) << "the build's own quidqt keeps its symbols";
  for (const char* program : {"quidqt", "tallypad", "quiddocs", "quidqt-install"}) {
    EXPECT_FALSE(HasSymbols(fs::path(QUIDQT_DIST_DIR) / program)) << program;
  }
}

}  // namespace
