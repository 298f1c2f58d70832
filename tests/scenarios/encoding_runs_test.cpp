// Whole wizard runs in the run's code page: a template that is not UTF-8 is
// Windows-1252, its texts show as Windows shows them, typed text reaches the
// script as single bytes ("?" for what the code page cannot hold), MaxLength
// counts those bytes, file names still name the right files; a UTF-8
// template keeps UTF-8 and its byte-order mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/text.h"
#include "tests/scenarios/wizard_run.h"
#include "tests/support/script_lines.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard::test {
namespace {

using qv::test::click;
using qv::test::set;

// Every byte from 0x80 to 0xFF, and the characters Windows shows for them.
std::string everyHighByte() {
  std::string bytes;
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return bytes;
}
constexpr std::string_view kEveryHighCharacter =
    "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º"
    "»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const std::string kHeader = "dialog HEADER-INFO\n" + click(ids::kNext);
const std::string kEnd =
    "dialog READY\n" + click(ids::kNext) + "dialog COMPLETE\n" + click(ids::complete::kFinish);

// One Text page; `attributes` follow the question.
std::string textTemplate(std::string_view prefix, std::string_view attributes) {
  return std::string(prefix) + "x = \"<PARAM:Type=Text;Question=Wert" + std::string(attributes) +
         ">\"\n";
}

class EncodingRuns : public ::testing::Test {
 protected:
  // Runs one Text page answered with `typed` (and the page dumped) into a
  // new out.vbs.
  WizardRun answerText(std::string_view templ, std::string_view typed) {
    const std::string t = h.write("t.vbt", templ);
    std::filesystem::remove(h.path("out.vbs"));
    return h.run(welcome(t) + std::string(kHeader) + "dialog PARAM-TEXT\n" +
                     set(ids::kTextAnswer, typed) + "dump\n" + click(ids::kNext) +
                     std::string(kEnd),
                 {h.path("out.vbs")});
  }
  WizardHarness h;
};

TEST_F(EncodingRuns, AWindows1252TemplateShowsEveryByteAsWindowsDoes) {
  const std::string templ = textTemplate(
      "'****\n' Pr\xFC"
      "fung\n'****\n",
      ";Help=" + everyHighByte() + ";Default=\x80 5");
  const WizardRun run = answerText(templ, "1");
  EXPECT_RUN_EXIT(run, 0);
  const std::vector<Json> page =
      eventsWith(run.transcript(), {{"event", "open"}, {"dialog", "PARAM-TEXT"}});
  ASSERT_FALSE(page.empty()) << run.transcript();
  EXPECT_TRUE(hasControl({page.front()},
                         {{"id", ids::kHelp}, {"kind", "static"}, {"text", kEveryHighCharacter}}))
      << page.front();
  EXPECT_TRUE(
      hasControl({page.front()}, {{"id", ids::kTextAnswer}, {"kind", "edit"}, {"text", "€ 5"}}))
      << page.front();
  // The header page shows the template's comment in the same code page: a
  // line among the header text.
  const std::vector<Json> header =
      eventsWith(run.transcript(), {{"event", "open"}, {"dialog", "HEADER-INFO"}});
  ASSERT_FALSE(header.empty()) << run.transcript();
  const Json* headerText = controlOf(header.front(), ids::kHeaderText);
  ASSERT_NE(headerText, nullptr) << header.front();
  EXPECT_NE(textOf(*headerText, "text").value_or("").find("Prüfung"), std::string::npos);
}

TEST_F(EncodingRuns, TypedTextReachesTheScriptAsSingleWindows1252Bytes) {
  struct Case {
    const char* typed;  // as the script's UTF-8 line holds it
    const char* written;
  };
  const Case cases[] = {
      {"é", "\xE9"},
      {"ü", "\xFC"},
      {"€", "\x80"},
      {"–", "\x96"},
      {"Sauvegarde échouée",
       "Sauvegarde \xE9"
       "chou\xE9"
       "e"},
      {"Festplatte fast voll – 5 % frei", "Festplatte fast voll \x96 5 % frei"},
      {"fertig ✓", "fertig ?"},  // not in the code page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const WizardRun run = answerText(textTemplate("", ""), c.typed);
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_EQ(run.target, "x = \"" + std::string(c.written) + "\"\r\n");
    // The transcript shows what the field holds, back in UTF-8.
    EXPECT_TRUE(hasControl(run.transcript(), ids::kTextAnswer, "edit",
                           std::string_view(c.typed) == "fertig ✓" ? "fertig ?" : c.typed));
  }
}

TEST_F(EncodingRuns, MaxLengthCountsTheBytesOfTheRunsEncoding) {
  struct Case {
    const char* name;
    std::string prefix;
    const char* typed;
    bool accepted;
  };
  // Four characters: four bytes in Windows-1252, nine in UTF-8.
  const Case cases[] = {
      {"Windows-1252, four bytes", "", "éü€–", true},
      {"Windows-1252, five bytes", "", "éü€–x", false},
      {"UTF-8, nine bytes", "' \u00E9\n", "éü€–", false},
      {"UTF-8, four bytes", "' \u00E9\n", "é€", false},
      {"UTF-8, three bytes", "' \u00E9\n", "éx", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string t = h.write("t.vbt", textTemplate(c.prefix, ";MaxLength=4"));
    std::string script = welcome(t) + std::string(kHeader) + "dialog PARAM-TEXT\n" +
                         set(ids::kTextAnswer, c.typed) + click(ids::kNext);
    if (!c.accepted) script += "answer ok\n" + set(ids::kTextAnswer, "ok") + click(ids::kNext);
    std::filesystem::remove(h.path("out.vbs"));
    const WizardRun run = h.run(script + std::string(kEnd), {h.path("out.vbs")});
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_EQ(hasMessage(run.transcript(), formatText(texts::kTooLongFormat, 4)), !c.accepted);
  }
}

TEST_F(EncodingRuns, AUtf8TemplateKeepsUtf8AndItsByteOrderMark) {
  struct Case {
    const char* name;
    std::string prefix;
  };
  const Case cases[] = {
      {"byte-order mark", std::string(kByteOrderMark)},
      {"byte-order mark, ASCII after it", std::string(kByteOrderMark) + "' plain\n"},
      {"a multi-byte character", "' Pr\u00FCfung\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WizardRun run = answerText(textTemplate(c.prefix, ";Help=Gr\u00FC\u00DF"), "é € ✓");
    EXPECT_RUN_EXIT(run, 0);
    std::string expected = c.prefix + "x = \"é € ✓\"\n";
    for (std::size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2) {
      expected.insert(at, "\r");
    }
    EXPECT_EQ(run.target, expected);
    EXPECT_TRUE(hasControl(run.transcript(), ids::kHelp, "static", "Grüß"));
  }
}

TEST_F(EncodingRuns, FileNamesWithUmlautsNameTheRightFiles) {
  const std::string t =
      h.write("t.vbt",
              "log = \"<PARAM:Type=File;Question=Protokoll>\"\nx = \"<PARAM:Type=Text;"
              "Question=Wert>\"\n");
  const std::string target = h.path("Prüfung.vbs");  // the file system's name: UTF-8
  std::string script = welcome(t) + std::string(kHeader);
  script += "dialog SAVEAS\n" + set(ids::save_as::kPath, target) + click(ids::kNext);
  script += "dialog PARAM-FILE\n" + click(ids::kBrowse) + "file C:\\Protokolle\\Größe.log\n" +
            click(ids::kNext);
  script += "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "ä") + click(ids::kNext);
  const WizardRun run = h.run(script + std::string(kEnd), {}, "Prüfung.vbs");
  EXPECT_RUN_EXIT(run, 0);
  // The script holds the chosen path in the run's code page.
  EXPECT_EQ(run.target,
            "log = \"C:\\Protokolle\\Gr\xF6\xDF"
            "e.log\"\r\nx = \"\xE4\"\r\n");
  EXPECT_FALSE(
      std::filesystem::exists(h.path("Pr\xFC"
                                     "fung.vbs")));
  EXPECT_TRUE(
      hasEvent(run.transcript(), {{"event", "file"}, {"answer", "C:\\Protokolle\\Größe.log"}}));
}

TEST_F(EncodingRuns, TheSaveAsPageShowsAndChecksATargetWithAnUmlaut) {
  const std::string t = h.write("t.vbt", textTemplate("", ""));
  const std::string existing = h.write("Müll.vbs", "old\r\n");
  std::string script = welcome(t) + std::string(kHeader);
  script += "dialog SAVEAS\n" + click(ids::kBrowse) + "file " + existing + "\ndump\n" +
            click(ids::kNext) + "answer yes\n";
  script += "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "1") + click(ids::kNext);
  const WizardRun run = h.run(script + std::string(kEnd), {}, "Müll.vbs");
  EXPECT_RUN_EXIT(run, 0);
  // The overwrite question found the existing file through the chooser's name.
  EXPECT_TRUE(hasMessage(run.transcript(), texts::kOverwriteQuestion));
  EXPECT_EQ(run.target, "x = \"1\"\r\n");
  EXPECT_TRUE(hasControl(run.transcript(), ids::save_as::kPath, "edit", existing));
}

TEST_F(EncodingRuns, EditingAnExistingScriptReadsItInItsOwnEncoding) {
  const std::string script =
      "'****\n' Pr\xFC"
      "ft den Platz \x96 in \x80.\n' WIZARD:RESULTS=0 - gen\xFCgend\n'****\n";
  const std::string target = h.write("alt.vbs", script);
  const WizardRun run =
      h.run("dialog FILE_EXISTS\n" + click(ids::file_exists::kEditExisting) + "dialog COMPLETE\n" +
                click(ids::complete::kShowInfo) + "dialog PARAM-INFO\nkey escape\n" +
                click(ids::param_info::kClose) + click(ids::complete::kFinish),
            {target}, "alt.vbs");
  EXPECT_RUN_EXIT(run, 0);
  // The completion page shows the script read as Windows-1252.
  EXPECT_TRUE(hasControl(run.transcript(), ids::complete::kScript, "edit",
                         "'****\r\n' Prüft den Platz – in €.\r\n' WIZARD:RESULTS=0 - genügend\r\n"
                         "'****\r\n"))
      << run.transcript();
  EXPECT_TRUE(hasControl(run.transcript(), ids::param_info::kResults, "edit", "0 - genügend"));
}

}  // namespace
}  // namespace qv::wizard::test
