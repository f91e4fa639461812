// The charts of calc schedule and ledger show: the text chart's rows for
// loans worked by hand, 80 columns, ASCII outside UTF-8; the SVG parsed as
// XML and drawn to PNG by rsvg-convert.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/text_chart.h"
#include "cli_test_support.h"
#include "ledger_fixtures.h"
#include "shell_run.h"

namespace {

using cli_test::Lines;

cli::CliRun Cli(const std::vector<std::string>& arguments, bool utf8 = true) {
  std::map<std::string, cli_test::Bytes> files;
  for (const std::string name : {"worked_a", "note_e", "car_loan"}) {
    files[name + ".dat"] = cli_test::FixtureBytes(name + ".dat");
  }
  return cli::RunCli(arguments, cli::CliHost{.read = cli_test::Files(files), .utf8 = utf8});
}

const std::vector<std::string> kEvenLoan = {"calc",   "schedule", "--principal", "1,200",
                                            "--rate", "0",        "--payments",  "12"};

std::vector<std::string> With(std::vector<std::string> arguments, const std::string& more) {
  arguments.push_back(more);
  return arguments;
}

// The columns a line takes: one a character, however many bytes it has.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (unsigned char c : line) columns += (c & 0xC0) != 0x80;
  return columns;
}

std::string Times(const std::string& glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

// 1,200 at 0 % over 12 payments falls by 100 a month. Column c of 64 stands
// for month 12c/63: the first six are month 0 (1,200, the whole ten rows),
// the next five month 1 (1,100: 73 eighths of 80, one in the top row), the
// last month 12 (nothing). The one year paid no interest and 1,200 of
// principal, the whole bar.
TEST(TextChart, TheRowsOfALoanWorkedByHand) {
  const cli::CliRun unicode = Cli(With(kEvenLoan, "--chart"));
  ASSERT_EQ(unicode.exitCode, cli::kSuccess) << unicode.err;
  const std::vector<std::string> lines = Lines(unicode.out);
  ASSERT_EQ(lines.size(), 19u) << unicode.out;
  EXPECT_EQ(lines[0], "$1,200.00 at 0.00% over 12 payments, method A");
  EXPECT_EQ(lines[2], "     $1,200.00\u2524" + Times("\u2588", 6) + Times("\u2581", 5));
  // Row 6 of 10 from the top stands from 32 eighths up: months 0-6 fill it,
  // month 7 (500: 33 eighths) by one.
  EXPECT_EQ(lines[7], "       $600.00\u2524" + Times("\u2588", 37) + Times("\u2581", 5));
  // The bottom row: month 11 (100: 7 eighths), nothing at month 12.
  EXPECT_EQ(lines[11], "              \u2502" + Times("\u2588", 58) + Times("\u2587", 5));
  EXPECT_EQ(lines[12], "         $0.00\u2514" + Times("\u2500", 64));
  EXPECT_EQ(lines[13],
            "        months 0" + std::string(31, ' ') + "6" + std::string(29, ' ') + "12");
  EXPECT_EQ(lines[14], "               \u2588 balance");
  EXPECT_EQ(lines[17], "    1  $      0.00  $  1,200.00  " + Times("\u2588", 46));
  EXPECT_EQ(lines[18], "Total  $      0.00  $  1,200.00");

  const cli::CliRun ascii = Cli(With(kEvenLoan, "--chart"), false);
  const std::vector<std::string> plain = Lines(ascii.out);
  ASSERT_EQ(plain.size(), lines.size()) << ascii.out;
  EXPECT_EQ(plain[2], "     $1,200.00+######");
  EXPECT_EQ(plain[12], "         $0.00+" + std::string(64, '-'));
  EXPECT_EQ(plain[17], "    1  $      0.00  $  1,200.00  " + std::string(46, '#'));
  for (const std::string& line : plain) {
    for (unsigned char c : line) EXPECT_LT(c, 0x80) << line;
  }
}

// A ledger's balance due stops at its last payment; the planned balance
// beside it goes on to the end of the loan. worked_a: payments on 2-1-91
// and 3-1-91 of a loan of 10; 32 pairs of columns, one for every 10/31 of a
// month, so the last payment falls in the seventh pair.
TEST(TextChart, ALedgersBalanceDueBesideThePlannedBalance) {
  const cli::CliRun run = Cli({"ledger", "show", "worked_a.dat", "--chart"});
  ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(lines[0], "$100.00 at 12.00% over 10 payments, method A");
  EXPECT_EQ(lines[11], "              \u2502" + Times("\u2588\u2592", 7) + Times(" \u2592", 24));
  EXPECT_EQ(lines[13].substr(15),
            "1991-01" + std::string(22, ' ') + "1991-06" + std::string(21, ' ') + "1991-11");
  EXPECT_EQ(lines[14], "               \u2588 balance due   \u2592 planned balance");
  // 1.00 and 0.90 of interest (to the cent as the screen shows the
  // balances), 9.60 and 9.70 of principal.
  EXPECT_EQ(lines[17].substr(0, 31), " 1991  $      1.90  $     19.30");
}

TEST(TextChart, StaysWithin80Columns) {
  const std::vector<std::vector<std::string>> charts = {
      {"calc", "schedule", "--principal", "10,000,000", "--rate", "35", "--payments", "480",
       "--chart"},
      {"calc", "schedule", "--principal", "0.01", "--rate", "0", "--payments", "1", "--chart",
       "--method", "E"},
      {"ledger", "show", "note_e.dat", "--chart"},
      {"ledger", "show", "car_loan.dat", "--chart"},
  };
  for (const auto& arguments : charts) {
    for (bool utf8 : {true, false}) {
      const cli::CliRun run = Cli(arguments, utf8);
      ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
      for (const std::string& line : Lines(run.out)) EXPECT_LE(Columns(line), 80u) << line;
    }
  }
}

TEST(TextChart, TheLocaleNamesUtf8) {
  const std::pair<const char*, bool> cases[] = {
      {"en_US.UTF-8", true}, {"C.utf8", true},        {"de_DE.utf-8@euro", true},
      {"C", false},          {"POSIX", false},        {"en_GB.ISO-8859-1", false},
      {"", false},           {"fr_FR.UTF-16", false},
  };
  for (const auto& [locale, utf8] : cases) EXPECT_EQ(cli::NamesUtf8(locale), utf8) << locale;
}

TEST(ChartOptions, SvgIsWrittenWholeAndExcludesTheOtherOutputs) {
  const cli::CliRun svg = Cli(With(With(kEvenLoan, "--svg"), "chart.svg"));
  EXPECT_EQ(svg.exitCode, cli::kSuccess) << svg.err;
  EXPECT_EQ(svg.outputPath, "chart.svg");
  EXPECT_TRUE(svg.out.starts_with("<?xml")) << svg.out;
  EXPECT_EQ(Cli(With(With(kEvenLoan, "--svg"), "")).err, "quidqt-cli: --svg \"\": no file named\n");
  for (const std::string other : {"--csv", "--json", "--chart"}) {
    const cli::CliRun both = Cli(With(With(With(kEvenLoan, "--svg"), "c.svg"), other));
    EXPECT_EQ(both.exitCode, cli::kUsageError) << other;
  }
  const cli::CliRun text = Cli({"ledger", "show", "note_e.dat", "--chart", "--output", "c.txt"});
  EXPECT_EQ(text.exitCode, cli::kSuccess);
  EXPECT_EQ(text.outputPath, "c.txt");
}

// The elements of a parsed document by name, with their texts.
struct Parsed {
  bool wellFormed = false;
  std::string root;
  std::map<std::string, int> count;
  std::set<std::string> texts;
  std::map<std::string, std::string> rootAttributes;
};

void Walk(xmlNode* node, Parsed& parsed) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    const std::string name = reinterpret_cast<const char*>(node->name);
    ++parsed.count[name];
    if (name == "text" || name == "title") {
      xmlChar* content = xmlNodeGetContent(node);
      parsed.texts.insert(reinterpret_cast<const char*>(content));
      xmlFree(content);
    }
    Walk(node->children, parsed);
  }
}

Parsed Parse(const std::string& svg) {
  Parsed parsed;
  xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return parsed;
  parsed.wellFormed = true;
  xmlNode* root = xmlDocGetRootElement(doc);
  parsed.root = reinterpret_cast<const char*>(root->name);
  for (xmlAttr* attribute = root->properties; attribute != nullptr; attribute = attribute->next) {
    xmlChar* value = xmlNodeGetContent(attribute->children);
    parsed.rootAttributes[reinterpret_cast<const char*>(attribute->name)] =
        reinterpret_cast<const char*>(value);
    xmlFree(value);
  }
  Walk(root->children, parsed);
  xmlFreeDoc(doc);
  return parsed;
}

TEST(SvgChart, IsAnSvgDocumentWithAxesAndALegend) {
  const Parsed schedule = Parse(Cli(With(With(kEvenLoan, "--svg"), "-")).out);
  ASSERT_TRUE(schedule.wellFormed);
  EXPECT_EQ(schedule.root, "svg");
  EXPECT_EQ(schedule.rootAttributes.at("width"), "800");
  EXPECT_EQ(schedule.count.at("polyline"), 1);
  // Steps of $250 up to $1,250 on both money axes.
  for (const std::string text :
       {"$1,200.00 at 0.00% over 12 payments, method A", "$250", "$1,250", "$0", "0", "1",
        "years of the loan", "balance", "interest", "principal"}) {
    EXPECT_TRUE(schedule.texts.contains(text)) << text;
  }

  const Parsed ledger = Parse(Cli({"ledger", "show", "car_loan.dat", "--svg", "-"}).out);
  ASSERT_TRUE(ledger.wellFormed);
  EXPECT_EQ(ledger.count.at("polyline"), 2);  // the balance due and the planned
  for (const std::string text : {"$8,000", "$2,000", "1999", "2000", "2001", "2002", "date",
                                 "calendar year", "balance due", "planned balance"}) {
    EXPECT_TRUE(ledger.texts.contains(text)) << text;
  }
}

// rsvg-convert draws the document; the PNG has its size.
TEST(SvgChart, RsvgConvertDrawsIt) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "rsvg-convert is not installed (Debian's librsvg2-bin)";
  }
  char pattern[] = "/tmp/quidqt-svg-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  std::ofstream(dir / "chart.svg") << Cli({"ledger", "show", "note_e.dat", "--svg", "-"}).out;
  const cli_test::ShellRun draw =
      cli_test::RunShell("rsvg-convert -o " + cli_test::Quote((dir / "chart.png").string()) + " " +
                         cli_test::Quote((dir / "chart.svg").string()) + " 2>&1");
  EXPECT_EQ(draw.exitCode, 0) << draw.out;
  std::ifstream png(dir / "chart.png", std::ios::binary);
  std::string head(24, '\0');
  png.read(head.data(), 24);
  EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(head[at]) << 24) |
           (static_cast<unsigned char>(head[at + 1]) << 16) |
           (static_cast<unsigned char>(head[at + 2]) << 8) |
           static_cast<unsigned char>(head[at + 3]);
  };
  EXPECT_EQ(word(16), 800);  // IHDR width
  EXPECT_EQ(word(20), 600);  // and height
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The real quidqt-cli: the locale picks the characters; --svg FILE writes
// the document whole into the file.
TEST(ChartBinary, TheLocalePicksTheCharactersAndSvgWritesItsFile) {
  char pattern[] = "/tmp/quidqt-chart-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string loan = " calc schedule --principal 1,200 --rate 0 --payments 12";
  const auto run = [&](const std::string& environment, const std::string& options) {
    return cli_test::RunShell("cd " + cli_test::Quote(dir) +
                              " && env -u LC_ALL -u LC_CTYPE -u LANG " + environment + " " +
                              cli_test::Quote(QUIDQT_CLI_BINARY) + loan + options);
  };
  const cli_test::ShellRun unicode = run("LANG=en_US.UTF-8", " --chart");
  EXPECT_EQ(unicode.exitCode, 0);
  EXPECT_NE(unicode.out.find("\u2588"), std::string::npos) << unicode.out;
  for (const std::string environment : {"LANG=C", "LC_ALL=C LANG=en_US.UTF-8", ""}) {
    const cli_test::ShellRun ascii = run(environment, " --chart");
    EXPECT_EQ(ascii.exitCode, 0);
    EXPECT_EQ(ascii.out.find("\u2588"), std::string::npos) << environment;
    EXPECT_NE(ascii.out.find("+######"), std::string::npos) << environment << "\n" << ascii.out;
  }
  const cli_test::ShellRun written = run("", " --svg chart.svg");
  EXPECT_EQ(written.exitCode, 0);
  EXPECT_EQ(written.out, "");
  const std::string svg = cli_test::ReadFile(dir + "/chart.svg");
  EXPECT_EQ(svg, run("", " --svg -").out);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  std::filesystem::remove_all(dir);
}

}  // namespace
