// Whole wizard runs with hostile files and failed writes: the template is
// never its own target, a failed generation returns to the ready page and
// leaves the target as it was, and what is no regular file is refused at
// once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>

#include "tests/os/file_size_limit.h"
#include "tests/scenarios/wizard_run.h"
#include "tests/support/script_lines.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/engine/messages.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard::test {
namespace {

using qv::test::click;
using qv::test::set;

constexpr std::string_view kOnePage = "name = \"<PARAM:Type=Text;Question=Name>\"\n";
const std::string kAnswer =
    "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "Alice") + click(ids::kNext);
// The bytes expected after kAnswer: the tag replaced by Alice, and the template's LF line end
// written as CR LF.
constexpr std::string_view kAnswered = "name = \"Alice\"\r\n";
const std::string kHeader = "dialog HEADER-INFO\n" + click(ids::kNext);
const std::string kReadyNext = "dialog READY\n" + click(ids::kNext);
// Escape on a page asks whether to cancel, and "answer yes" confirms it, so the run ends there
// without generating anything.
constexpr std::string_view kReadyCancel = "dialog READY\nkey escape\nanswer yes\n";
constexpr std::string_view kQuitAtText = "dialog PARAM-TEXT\nkey escape\nanswer yes\n";
const std::string kFinish = "dialog COMPLETE\n" + click(ids::complete::kFinish);

// Turns the string_view constants into std::string so that they can be joined with +, which
// std::string_view does not offer.
std::string str(std::string_view text) {
  return std::string(text);
}

// Each test gets a fresh WizardHarness, with its own temporary folder that is removed on
// destruction, and the template t.vbt written into it before the test body runs.
class ReliabilityRuns : public ::testing::Test {
 protected:
  void SetUp() override { templ_ = h.write("t.vbt", kOnePage); }
  // Counts the entries directly in `folder`, without recursing, as the distance from a
  // directory_iterator to the default-constructed end iterator; used to show that a failed write
  // leaves no extra file beside the target.
  std::size_t filesIn(const std::string& folder) const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
  WizardHarness h;
  std::string templ_;
};

// The template's own path, a symbolic link to it and a hard link to it all name the same file, so
// each must be refused as the save-as target; the run then goes on with out.vbs, and the
// template's bytes must stay as written.
TEST_F(ReliabilityRuns, SaveAsRefusesTheTemplateByAnyNameAndKeepsThePage) {
  std::filesystem::create_symlink(templ_, h.path("soft.vbs"));
  std::filesystem::create_hard_link(templ_, h.path("hard.vbs"));
  for (const std::string& name : {templ_, h.path("soft.vbs"), h.path("hard.vbs")}) {
    SCOPED_TRACE(name);
    // Removes the previous round's output so that run.target can only hold what this round wrote.
    std::filesystem::remove(h.path("out.vbs"));
    // After the refusal, "answer ok" closes the warning and "dump" records the page, so hasControl
    // can see that the refused name is still in the path box; only then is out.vbs entered.
    const WizardRun run = h.run(welcome(templ_) + str(kHeader) + saveAs(name) +
                                "answer ok\ndump\n" + set(ids::save_as::kPath, h.path("out.vbs")) +
                                click(ids::kNext) + str(kAnswer) + str(kReadyNext) + kFinish);
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_TRUE(hasMessage(run.transcript(), msg::kTemplateIsTarget,
                           {{"title", "Quorvel Scripting Wizard"}, {"icon", "warning"}}));
    // The template exists, so a check made after the overwrite question would have asked it first;
    // its absence shows the refusal comes before it.
    EXPECT_FALSE(hasMessage(run.transcript(), texts::kOverwriteQuestion))
        << "refused before asking";
    EXPECT_TRUE(hasControl(run.transcript(), ids::save_as::kPath, "edit", name))
        << "the page keeps its entry";
    EXPECT_EQ(run.target, str(kAnswered));
    EXPECT_EQ(os::readWholeFile(templ_), str(kOnePage));
  }
}

// The template is passed as the command-line target, and Escape on the existing-file question
// overwrites it; choosing that same file on the welcome page is refused, and a second Next picks
// other.vbt.
TEST_F(ReliabilityRuns, WelcomeRefusesATemplateThatIsTheCommandLineTarget) {
  const std::string other = h.write("other.vbt", kOnePage);
  // "Overwrite the file" (Escape) for the template named as the target.
  const WizardRun run = h.run("dialog FILE_EXISTS\nkey escape\n" + welcome(templ_) + "answer ok\n" +
                                  click(ids::kNext) + "file " + other + "\n" + str(kHeader) +
                                  str(kAnswer) + str(kReadyNext) + kFinish,
                              {templ_}, "t.vbt");
  EXPECT_RUN_EXIT(run, 0);
  EXPECT_TRUE(hasMessage(run.transcript(), msg::kTemplateIsTarget));
  EXPECT_EQ(countEvents(run.transcript(), {{"event", "open"}, {"dialog", "START-WIZARD"}}), 2)
      << "the page stayed open: sequencer and one welcome";
  EXPECT_EQ(run.target, str(kAnswered)) << "the other template wrote over the named target";
}

// A file size limit of 1 is set around each run, so writing the generated script fails with
// kGenerateTargetCannotWrite; the three cases differ only in what the user does on the ready page
// that comes back.
TEST_F(ReliabilityRuns, FailedGenerationReturnsToReadyWithTheAnswersKept) {
  const std::string target = h.write("out.vbs", "old\r\n");
  struct Case {
    const char* name;
    std::string afterFailure;  // from the ready page that comes back
    int exitCode;
    std::optional<std::string> script;
  };
  const Case cases[] = {
      {"retry after freeing space", str(kReadyNext) + kFinish, 0, str(kAnswered)},
      {"cancel", str(kReadyCancel), 1, "old\r\n"},
      {"back to the page, then cancel",
       "dialog READY\n" + click(ids::kBack) + "dialog PARAM-TEXT\ndump\n" + click(ids::kNext) +
           str(kReadyCancel),
       1, "old\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held in an optional so that the message hook can lift the limit in the middle of the run by
    // reset(); the second reset after the run then does nothing.
    std::optional<qv::test::FileSizeLimit> fullDisk(std::in_place, 1);
    // Only the retry case lifts the limit, so in the other cases any further write would still
    // fail.
    const bool freeSpace = std::string_view(c.name).starts_with("retry");
    // FILE_EXISTS Escape overwrites, the pages are answered, Next on READY fails to generate, and
    // "answer ok" dismisses the failure message before c.afterFailure runs on the returned ready
    // page.
    const WizardRun run =
        h.run("dialog FILE_EXISTS\nkey escape\n" + welcome(templ_) + str(kHeader) + str(kAnswer) +
                  str(kReadyNext) + "answer ok\n" + c.afterFailure,
              {target}, "out.vbs", {}, [&](std::string_view text) {
                // Called after each message is answered: once the write failure has been
                // dismissed, the limit goes, so the next Next on READY can write the script.
                if (freeSpace && text == msg::kGenerateTargetCannotWrite) fullDisk.reset();
              });
    // Lifts the limit before the checks and before h.write restores out.vbs at the end of the
    // round, which would otherwise run under the limit too.
    fullDisk.reset();
    EXPECT_RUN_EXIT(run, c.exitCode);
    EXPECT_TRUE(hasMessage(run.transcript(), msg::kGenerateTargetCannotWrite));
    EXPECT_FALSE(hasEvent(run.transcript(), {{"dialog", "COMPLETE"}}) && c.exitCode != 0);
    // The retry and cancel cases open READY twice (before and after the failure); the back case
    // opens it a third time after returning from PARAM-TEXT, and only its name begins with 'b'.
    EXPECT_EQ(countEvents(run.transcript(), {{"event", "open"}, {"dialog", "READY"}}),
              c.name[0] == 'b' ? 3 : 2);
    if (c.name[0] == 'b') {
      EXPECT_TRUE(hasControl(run.transcript(), ids::kTextAnswer, "edit", "Alice"));
    }
    EXPECT_EQ(run.target, c.script);
    // h.path("") is the harness root; a temporary file left by the failed write would raise the
    // count above four.
    EXPECT_EQ(filesIn(h.path("")), 4u) << "program, share, t.vbt and out.vbs; nothing else";
    // Restores the old bytes, since the retry case replaced them with the generated script.
    h.write("out.vbs", "old\r\n");
  }
}

// A FIFO without a writer would block on reading and /dev/zero never ends, so each of these and a
// directory must be refused before any read; no COMPILE_ERROR page shows that nothing was taken as
// template text.
TEST_F(ReliabilityRuns, NoRegularFileAsTemplateIsRefusedAtOnce) {
  const std::string fifo = h.path("fifo.vbt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(h.path("folder.vbt"));
  for (const std::string& path : {fifo, std::string("/dev/zero"), h.path("folder.vbt")}) {
    SCOPED_TRACE(path);
    // After the refusal, the real template is chosen and the run is quit on the save-as page, so
    // the exit code is 0.
    const WizardRun run = h.run(welcome(path) + "answer ok\n" + welcome(templ_) + str(kHeader) +
                                "dialog SAVEAS\nkey escape\nanswer yes\n");
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_TRUE(hasMessage(run.transcript(), msg::kTemplateCannotOpen));
    EXPECT_FALSE(hasEvent(run.transcript(), {{"dialog", "COMPILE_ERROR"}}));
  }
}

// A FIFO and /dev/full as target: given on the command line, neither counts as an existing script
// and generation refuses to open it, so the run is cancelled on READY with 1; given on the save-as
// page, it is refused with kCannotAccessFile.
TEST_F(ReliabilityRuns, NoRegularFileAsTargetIsNoScriptAndNeverWritten) {
  const std::string fifo = h.path("fifo.vbs");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& target : {fifo, std::string("/dev/full")}) {
    SCOPED_TRACE(target);
    // Not an existing script (no question), and refused when it would be written.
    const WizardRun onCommandLine = h.run(welcome(templ_) + str(kHeader) + str(kAnswer) +
                                              str(kReadyNext) + "answer ok\n" + str(kReadyCancel),
                                          {target});
    EXPECT_RUN_EXIT(onCommandLine, 1);
    EXPECT_FALSE(hasEvent(onCommandLine.transcript(), {{"dialog", "FILE_EXISTS"}}));
    EXPECT_TRUE(hasMessage(onCommandLine.transcript(), msg::kGenerateTargetCannotOpen));

    const WizardRun onSaveAs = h.run(welcome(templ_) + str(kHeader) + saveAs(target) +
                                     "answer ok\nkey escape\nanswer yes\n");
    EXPECT_RUN_EXIT(onSaveAs, 0);
    EXPECT_TRUE(hasMessage(onSaveAs.transcript(), texts::kCannotAccessFile));
  }
  // After both routes the FIFO still exists as a FIFO, so neither route replaced or removed it.
  struct stat st;
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is still a FIFO";
}

// The save-as page checks that the new file can be made, but quitting on the first parameter page
// must leave no file; otherwise the second run, which names the same file on the command line,
// would be asked the existing-file question.
TEST_F(ReliabilityRuns, SaveAsCheckLeavesNoFileBehind) {
  const WizardRun run =
      h.run(welcome(templ_) + str(kHeader) + saveAs(h.path("new.vbs")) + str(kQuitAtText));
  EXPECT_RUN_EXIT(run, 0);
  EXPECT_FALSE(std::filesystem::exists(h.path("new.vbs")));
  // The next run does not find a script to overwrite.
  const WizardRun again =
      h.run(welcome(templ_) + str(kHeader) + str(kQuitAtText), {h.path("new.vbs")});
  EXPECT_RUN_EXIT(again, 0);
  EXPECT_FALSE(hasEvent(again.transcript(), {{"dialog", "FILE_EXISTS"}}));
}

}  // namespace
}  // namespace qv::wizard::test
