#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/tracker/tracker_image.h"

namespace tracker_test {

using Bytes = std::vector<std::uint8_t>;

// A file's bytes, written whole and read back; none from a file that cannot
// be read.
inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}
inline Bytes ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}
// The names of a directory's entries, sorted.
inline std::vector<std::string> FileNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A loan of 100 at 12 % over 12 payments of 50 under method E, opened 1-1-91.
inline tracker::LoanHeader SampleLoan() {
  tracker::LoanHeader header;
  header.dateOpened = "1-1-91";
  header.principal = 100;
  header.scheduledPayment = 50;
  header.annualRate = 12;
  header.method = tracker::kFileMethodE;
  header.paymentCount = 12;
  return header;
}

// The sample loan as a new file with `lines` copies of the opening line and
// `stored` in its count field.
inline Bytes LedgerFile(int lines = 1, int stored = -1) {
  tracker::TrackerImage image;
  for (std::size_t i = 0; i < tracker::kFileHeader.size(); ++i)
    image.bytes[i] = tracker::kFileHeader[i];
  tracker::WriteNewFileContents(image, SampleLoan());
  Bytes file(image.InUse().begin(), image.InUse().end());
  const Bytes line(file.end() - tracker::kLineSize, file.end());
  for (int k = 1; k < lines; ++k) file.insert(file.end(), line.begin(), line.end());
  const auto count = static_cast<std::uint16_t>(stored < 0 ? lines : stored);
  file[27] = static_cast<std::uint8_t>(count & 0xFF);
  file[28] = static_cast<std::uint8_t>(count >> 8);
  return file;
}

}  // namespace tracker_test
