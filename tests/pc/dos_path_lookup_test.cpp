// A DOS path's components are found without regard to case: by their common
// case forms first, by reading the directory otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pc/headless/headless.h"
#include "pc/machine/dos_api.h"

namespace {

namespace fs = std::filesystem;

struct CaseLookup : ::testing::Test {
  pc::Headless machine{{.drives = {{'C', "/"}}}};
  pc::Dos& dos = machine.Machine().dos;
  std::string dir = machine.Directory();
  std::string dosDir = dos.ToDos(dir);

  void Touch(const std::string& name) { std::ofstream(dir + "/" + name) << "x"; }
  std::string Host(const std::string& dosName) { return dos.ToHost(dosDir + "\\" + dosName).path; }
};

TEST_F(CaseLookup, FindsEachCaseForm) {
  Touch("quidqt.cfg");
  Touch("LEDGER.DAT");
  Touch("Loan.dat");
  Touch("MiXeD.Txt");
  fs::create_directory(dir + "/sub");
  Touch("sub/Car.Dat");
  EXPECT_EQ(Host("QUIDQT.CFG"), dir + "/quidqt.cfg");
  EXPECT_EQ(Host("ledger.dat"), dir + "/LEDGER.DAT");
  EXPECT_EQ(Host("LOAN.DAT"), dir + "/Loan.dat");
  EXPECT_EQ(Host("mixed.txt"), dir + "/MiXeD.Txt");  // no common form: read from the directory
  EXPECT_EQ(Host("SUB\\CAR.DAT"), dir + "/sub/Car.Dat");
  // The whole program path in capitals, as the colour file is asked for.
  std::string upper = dosDir + "\\QUIDQT.CFG";
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(dos.ToHost(upper).path, dir + "/quidqt.cfg");
}

TEST_F(CaseLookup, AMissingNameInALargeDirectoryStaysAsWritten) {
  for (int i = 0; i < 3000; ++i) Touch("entry" + std::to_string(i));
  Touch("Wanted.Dat");
  EXPECT_EQ(Host("QUIDQT.CFG"), dir + "/QUIDQT.CFG");
  EXPECT_EQ(Host("WANTED.DAT"), dir + "/Wanted.Dat");
  pc::DosFile file;
  EXPECT_EQ(file.Open(dos, dosDir + "\\QUIDQT.CFG", pc::DosFile::Mode::Read),
            pc::dos_error::kFileNotFound);
}

}  // namespace
