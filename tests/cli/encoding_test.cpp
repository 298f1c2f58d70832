// Answers files in the run's code page: a UTF-8 answers file (or --set, or a
// rows file) is converted into a Windows-1252 template's code page, one that
// is not UTF-8 is taken as the code page's bytes; what qvscript writes and
// prints is UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/os/paths.h"
#include "tests/cli/qvscript_run.h"
#include "tests/os/temp_folder.h"

namespace qv::cli::test {
namespace {

// The string is split after an escape because the next letter is a hex digit and would otherwise
// extend that escape; info must print this title back as UTF-8.
const std::string kHeader =
    "' ****\n' Pr\xFC"
    "fung\n' WIZARD:PARAMS=none\n' WIZARD:RESULTS=0 - fine\n' ****\n";
// One text question whose question and default are code-page bytes, with MaxLength=6 so the --set
// test can tell bytes from characters.
const std::string kTags =
    "x = \"<PARAM:Type=Text;Question=Gr\xF6\xDF"
    "e;Default=\x80 5;MaxLength=6>\"\n";

// Each test gets its own temporary folder for templates, answers and rendered scripts.
class CodePageAnswers : public ::testing::Test {
 protected:
  os::test::TempFolder dir_;
};

TEST_F(CodePageAnswers, AnswersFilesAreConvertedIntoTheTemplatesCodePage) {
  const std::string ansi = dir_.write("ansi.vbt", kHeader + kTags);
  const std::string utf8 = dir_.write(
      "utf8.vbt",
      "' Gr\u00FC\u00DFe\nx = \"<PARAM:Type=Text;Question=Gr\u00F6\u00DFe;MaxLength=6>\"\n");
  struct Case {
    const char* name;
    const std::string* templ;
    std::string answers;  // the file's bytes
    std::string written;  // the script's line
  };
  // The first two cases must produce the same bytes, so a UTF-8 answers file and a code-page one
  // land alike; a character the code page lacks becomes a question mark.
  const Case cases[] = {
      {"UTF-8 file, Windows-1252 run", &ansi, "1 = é–€ü\n", "x = \"\xE9\x96\x80\xFC\"\r\n"},
      {"code-page file, Windows-1252 run", &ansi, "1 = \xE9\x96\x80\xFC\n",
       "x = \"\xE9\x96\x80\xFC\"\r\n"},
      {"outside the code page", &ansi, "1 = ✓\n", "x = \"?\"\r\n"},
      {"UTF-8 file, UTF-8 run", &utf8, "1 = é–\n", "x = \"é–\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same names are rewritten on every pass, so each case overwrites the previous answers and
    // script.
    const std::string answers = dir_.write("a.txt", c.answers);
    const std::string target = dir_.file("out.vbs");
    const CliRun run = runCli({"render", *c.templ, "--answers", answers, "-o", target});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string script = os::readWholeFile(target).value_or("");
    // Only the end is compared because the header lines come first; the answer's line ends in CR
    // LF.
    EXPECT_TRUE(script.ends_with(c.written)) << script;
  }
}

TEST_F(CodePageAnswers, MaxLengthAndSetCountTheCodePagesBytes) {
  const std::string ansi = dir_.write("ansi.vbt", kHeader + kTags);
  // Six characters: six bytes in Windows-1252, fourteen in UTF-8.
  EXPECT_EQ(runCli({"render", ansi, "--set", "1=éééé€€", "-o", "-"}).status, 0);
  // One character past MaxLength is refused with status 1, and the error names --set and answer 1.
  const CliRun tooLong = runCli({"render", ansi, "--set", "1=éééé€€x", "-o", "-"});
  EXPECT_EQ(tooLong.status, 1);
  EXPECT_NE(tooLong.err.find("--set:1: error: "), std::string::npos) << tooLong.err;
}

// answers, info and check must all print UTF-8 though the template's own bytes are not.
TEST_F(CodePageAnswers, WhatQvscriptWritesIsUtf8) {
  const std::string ansi = dir_.write("ansi.vbt", kHeader + kTags);
  const CliRun answers = runCli({"answers", ansi});
  ASSERT_EQ(answers.status, 0);
  EXPECT_NE(answers.out.find("Größe"), std::string::npos) << answers.out;
  // The code-page default is listed as answer 1's line in UTF-8.
  EXPECT_NE(answers.out.find("1 = € 5"), std::string::npos) << answers.out;
  const CliRun info = runCli({"info", ansi});
  EXPECT_NE(info.out.find("Prüfung"), std::string::npos) << info.out;
  // A faulty tag whose Help holds a code-page byte; check quotes the tag back in UTF-8.
  const std::string faulty = dir_.write("faulty.vbt", "x = <PARAM:Type=Text;Help=\xFC>\n");
  const CliRun check = runCli({"check", faulty});
  EXPECT_NE(check.out.find("<PARAM:Type=Text;Help=ü>"), std::string::npos) << check.out;
}

TEST_F(CodePageAnswers, ABatchRowsFileIsConvertedAndNamesItsTargetsInUtf8) {
  const std::string ansi = dir_.write("ansi.vbt", kHeader + kTags);
  // The first row names answer 1, so {1} in the output pattern takes the next row's value.
  const std::string rows = dir_.write("rows.csv", "1\nMüll€\n");
  const CliRun run = runCli({"batch", ansi, "--rows", rows, "--output", dir_.file("{1}.vbs")});
  ASSERT_EQ(run.status, 0) << run.err;
  // The file name keeps the UTF-8 value while the script's content holds the converted code-page
  // bytes.
  const auto script = os::readWholeFile(dir_.file("Müll€.vbs"));
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->ends_with("x = \"M\xFCll\x80\"\r\n")) << *script;
}

}  // namespace
}  // namespace qv::cli::test
