// Whole wizard runs: one message page answering several tags, its stored
// values after Back, and the sample templates driven by their demo scripts.
#include <gtest/gtest.h>

#include "platform/os/paths.h"
#include "tests/scenarios/wizard_run.h"
#include "tests/support/script_lines.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/dialogs/message_ids.h"

namespace qv::wizard::test {
namespace {

using qv::test::click;
using qv::test::set;

// Drives whole wizard runs through scripted dialogs and checks the target file each run writes.
// welcomeAndHeader and kFinish hold the opening and closing script steps that both tests share, so
// each test scripts only the parameter pages between them. The first test answers one message page
// and checks that its title and text fill every MessageTitle and MessageText tag, and that Back
// reopens the page with the stored values. The second loads each demo script, points its template
// path at the source tree through demoScript, and checks the output.
std::string welcomeAndHeader(const std::string& templatePath) {
  return welcome(templatePath) + "dialog HEADER-INFO\n" + click(ids::kNext);
}
// Ends a run by leaving READY with Next and COMPLETE with Finish, so it must follow the last
// parameter page.
const std::string kFinish =
    "dialog READY\n" + click(ids::kNext) + "dialog COMPLETE\n" + click(ids::complete::kFinish);

TEST(MessageRuns, EveryMessageTagGetsTheOneAnswerAndBackShowsItAgain) {
  WizardHarness h;
  const std::string t = h.write("alert.vbt",
                                "subject = \"<PARAM:Type=MessageTitle>\"\n"
                                "body = \"<PARAM:Type=MessageText>\"\n"
                                "who = \"<PARAM:Type=Text;Question=Who>\"\n"
                                "again = \"<PARAM:Type=MessageText>\"\n"
                                "subjectToo = \"<PARAM:Type=MessageTitle>\"\n");
  const std::string target = h.path("out.vbs");
  // The template has five message tags, yet the script answers PARAM-MESSAGE only once before
  // PARAM-TEXT. One page must therefore fill all of them. The second PARAM-MESSAGE visit comes
  // from Back and is left with Next, unchanged.
  const WizardRun run =
      h.run(welcomeAndHeader(t) + "dialog PARAM-MESSAGE\n" +
                set(ids::message::kTitle, "Down: <$$SERVER>") +
                set(ids::message::kText, "<$$ERROR> at <$$TIMELOGGED>") + click(ids::kNext) +
                "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "ops") + click(ids::kBack) +
                "dialog PARAM-MESSAGE\n" + click(ids::kNext) + "dialog PARAM-TEXT\n" +
                click(ids::kNext) + kFinish,
            {target});
  EXPECT_RUN_EXIT(run, 0);
  // The second visit shows what the first stored, not the defaults.
  const std::vector<Json> visits =
      eventsWith(run.transcript(), {{"event", "open"}, {"dialog", "PARAM-MESSAGE"}});
  // visits[1] needs two open events. The ASSERT stops the test before it reads past the end and
  // prints the transcript for diagnosis.
  ASSERT_GE(visits.size(), 2u) << run.transcript();
  EXPECT_TRUE(hasControl(
      {visits[1]}, {{"id", ids::message::kTitle}, {"kind", "edit"}, {"text", "Down: <$$SERVER>"}}))
      << visits[1];
  ASSERT_TRUE(run.target);
  // The template was written with LF line ends, but the target is expected with CR LF.
  EXPECT_EQ(*run.target,
            "subject = \"Down: <$$SERVER>\"\r\n"
            "body = \"<$$ERROR> at <$$TIMELOGGED>\"\r\n"
            "who = \"ops\"\r\n"
            "again = \"<$$ERROR> at <$$TIMELOGGED>\"\r\n"
            "subjectToo = \"Down: <$$SERVER>\"\r\n");
}

// The demo scripts name their templates relative to the repository root.
std::string demoScript(std::string_view name) {
  // QV_SOURCE_DIR supplies the repository root as a string, so the demo files are found wherever
  // the test runs.
  const std::string root = QV_SOURCE_DIR;
  // A demo file that cannot be read yields an empty script, which the caller's
  // ASSERT_FALSE(script.empty()) turns into a failure.
  std::string script =
      os::readWholeFile(root + "/templates/demo/" + std::string(name)).value_or("");
  const std::string from = "file templates/";
  // Only the first occurrence is rewritten, because find and replace run once.
  if (const auto at = script.find(from); at != std::string::npos) {
    script.replace(at, from.size(), "file " + root + "/templates/");
  }
  return script;
}

TEST(SampleTemplates, DemoScriptsAnswerEveryPage) {
  struct Case {
    std::string_view script;
    std::vector<std::string_view> written;
  };
  // Each case lists fragments that must appear somewhere in the output. The order of the fragments
  // and the text around them go unchecked.
  const Case cases[] = {
      {"service-recovery.script",
       {"$serviceName = \"Spooler\"", "@'\r\nC:\\Logs\\ServiceRecovery.log\r\n'@",
        "@'\r\nCMD /c \"C:\\Scripts\\Restart Print Queue.cmd\" /quiet\r\n'@"}},
      {"alert-notification.script",
       {"set \"ALERT_TITLE=Error detected on server <$$SERVER> ...\"",
        "set \"ALERT_TEXT=Check <$$TEST> failed on <$$SERVER> at <$$TIMELOGGED>: <$$ERROR>\"",
        "set \"ALERT_SOUND=C:\\Windows\\Media\\Alarm01.wav\""}},
      {"folder-cleanup.script",
       {"strFolder = \"D:\\Exports\\Daily\"", "lngDays = 14", "strExtension = \"csv\"",
        "blnSubFolders = True"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script));
    WizardHarness h;
    const std::string script = demoScript(c.script);
    ASSERT_FALSE(script.empty());
    const WizardRun run = h.run(script, {h.path("out.script")}, "out.script");
    EXPECT_RUN_EXIT(run, 0);
    ASSERT_TRUE(run.target);
    for (std::string_view text : c.written) {
      EXPECT_NE(run.target->find(std::string(text)), std::string::npos) << text << "\n"
                                                                        << *run.target;
    }
    // No PARAM tag may survive, so every parameter of the demo template must have been answered.
    EXPECT_EQ(run.target->find("<PARAM:"), std::string::npos);
  }
}

}  // namespace
}  // namespace qv::wizard::test
