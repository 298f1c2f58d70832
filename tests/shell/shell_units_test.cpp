// The small pieces of the wizard's shell: the command line, the folders and
// the completion page's text.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scenarios/wizard_run.h"
#include "wizard/shell/command_line.h"
#include "wizard/shell/complete.h"

namespace qv::wizard::test {
namespace {

// The cases give the rules of targetFromArguments: only the first argument counts, leading spaces
// and tabs are cut, an empty or blank first argument gives an empty target, and a 300-byte
// argument is cut to 259 bytes.
TEST(CommandLine, TakesTheFirstArgumentCutToAPath) {
  struct Case {
    std::vector<std::string> args;
    std::string target;
  };
  const Case cases[] = {
      {{}, ""},
      {{""}, ""},
      {{" \t "}, ""},
      {{"/srv/My Scripts/new.vbs", "ignored.vbs"}, "/srv/My Scripts/new.vbs"},
      {{"  /tmp/a.vbs"}, "/tmp/a.vbs"},
      {{std::string(300, 'p')}, std::string(259, 'p')},
  };
  // Tracing the expected target lets a failure show which case it came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(targetFromArguments(c.args), c.target);
  }
}

// Quotation marks inside the path go as well, not only those at its ends, and the string is
// changed in place.
TEST(CommandLine, RemoveQuotesDropsEveryQuotationMark) {
  std::string path = "\"/tmp/My \"Scripts\"/a.vbs\"";
  removeQuotes(path);
  EXPECT_EQ(path, "/tmp/My Scripts/a.vbs");
}

// Each name starts from two removed folders. With neither folder holding it, the path falls back
// beside the program. A file in the second folder beats that, and a directory in the first folder
// beats the second, so the order of dataFolders decides.
TEST(Environment, DataIsTakenFromTheFirstDataFolderThatHasIt) {
  WizardHarness h;
  h.env.dataFolders = {h.path("first"), h.path("second")};
  for (const std::string_view name : {kTemplateFolderName, kBrowserProbeFile}) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(h.path("first"));
    std::filesystem::remove_all(h.path("second"));
    const std::string own = h.path("program/" + std::string(name));
    EXPECT_EQ(h.env.dataPath(name), own) << "in no data folder: beside the program";
    h.write("second/" + std::string(name), "");
    EXPECT_EQ(h.env.dataPath(name), h.path("second/" + std::string(name)));
    std::filesystem::create_directories(h.path("first/" + std::string(name)));
    EXPECT_EQ(h.env.dataPath(name), h.path("first/" + std::string(name)));
  }
  // With no data folders at all, the program folder is used directly.
  const WizardEnvironment none{h.env.programFolder, {}};
  EXPECT_EQ(none.dataPath(kTemplateFolderName), h.path("program/Script Templates"));
}

// The program folder is 302 bytes, so joining it with "x" passes the limit and the result is cut
// to 259 bytes. An empty program folder gives the bare name.
TEST(Environment, ProgramFolderPathIsTheNameAloneWithoutAFolder) {
  const WizardEnvironment installed{"/opt/qv/", {}};
  const WizardEnvironment unknown{};
  const WizardEnvironment deep{"/" + std::string(300, 'f') + "/", {}};
  EXPECT_EQ(installed.programFolderPath("NewScript.vbs"), "/opt/qv/NewScript.vbs");
  EXPECT_EQ(unknown.programFolderPath("NewScript.vbs"), "NewScript.vbs");
  EXPECT_EQ(deep.programFolderPath("x").size(), 259u);
}

TEST(CompletePage, ScriptTextEndsAtANulAndBreaksLinesWithCrLf) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    std::string shown;
  };
  // A bare LF becomes CRLF and an existing CRLF is kept. Everything from the first NUL byte on is
  // dropped; the s literal keeps that NUL inside the std::string.
  const Case cases[] = {{"a\r\nb\r\n", "a\r\nb\r\n"},
                        {"a\nb\n", "a\r\nb\r\n"},
                        {"\nx", "\r\nx"},
                        {"a\r\nb\0c\nd"s, "a\r\nb"}};
  for (const Case& c : cases) EXPECT_EQ(scriptFieldText(c.bytes), c.shown);
}

}  // namespace
}  // namespace qv::wizard::test
