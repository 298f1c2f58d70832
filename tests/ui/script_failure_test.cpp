// Every way a script can fail to match what the program does ends the run at
// once with exit status 3 and a script-error line naming the script line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/script/script_run.h"
#include "tests/support/script_lines.h"
#include "tests/support/transcript.h"
#include "tools/kit-demo/demo_dialogs.h"

namespace qv {
namespace {

using test::caret;
using test::click;
using test::focus;
using test::select;
using test::set;
using ::testing::HasSubstr;
using ui::script::runScriptText;

// No control of the sample has this id.
constexpr int kNoControl = 999;

// A dialog that hides itself and then has nothing to do.
constexpr ui::ControlTemplate kHiddenControls[] = {
    {1, ui::ControlKind::Button, "OK", 5, 5, 50, 14, ui::cs::kDefault},
};
// A caption dialog whose single control is a default OK button.
constexpr ui::DialogTemplate kHiddenDialog{"HIDDEN",         "Hidden",        60, 30,
                                           ui::ds::kCaption, "MS Sans Serif", 8,  kHiddenControls};
// Hides its dialog in onInit, so the modal loop is left waiting on a dialog that can take no
// input.
class HidingProc final : public ui::DialogProc {
  void onInit(ui::Dialog& d) override { d.show(false); }
};

// `line` is the 1-based script line named in the error, or 0 when the script has run out.
// `message` is a fragment of the error text.
struct FailureCase {
  const char* name;
  std::string script;
  int line;
  std::string message;
};

TEST(ScriptFailure, EachMismatchEndsTheRunWithItsLine) {
  const FailureCase cases[] = {
      {"a dialog the script does not announce", set(demo::kName, "x"), 1, "does not announce"},
      {"a message box the script does not announce",
       "dialog DEMO-MAIN\nkey enter\n" + click(ui::kIdCancel), 3, "message box"},
      {"an announced message box that never comes", "dialog DEMO-MAIN\nanswer ok\n", 2,
       "announces a answer"},
      {"an announced dialog that never comes",
       "dialog DEMO-MAIN\n" + click(demo::kDetails) + "dialog DEMO-MAIN\n", 3,
       "announces dialog DEMO-MAIN but dialog DEMO-DETAILS waits"},
      {"the script ends while a dialog waits", "dialog DEMO-MAIN\n" + set(demo::kName, "x"), 0,
       "script ended"},
      {"an action on an unknown control", "dialog DEMO-MAIN\n" + click(kNoControl), 2,
       "has no control " + std::to_string(kNoControl)},
      {"an action on a read-only text is possible, on a static it is not",
       "dialog DEMO-MAIN\n" + set(demo::kNameLabel, "x"), 2, "takes no text"},
      {"press with a text no button has", "dialog DEMO-MAIN\npress Nothing\n", 2, "has no button"},
      {"a select past the last entry", "dialog DEMO-MAIN\n" + select(demo::kShape, 3), 2,
       "has no entry 3"},
      {"lines left at exit", "dialog DEMO-MAIN\n" + click(ui::kIdCancel) + "dump\n", 3,
       "script line(s) left"},
      {"a file dialog answered as a message box",
       "dialog DEMO-MAIN\n" + click(demo::kBrowse) + "answer ok\n", 3, "open-file dialog"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = runScriptText(c.script, [](ui::Platform& p) { return demo::runDemo(p); });
    EXPECT_EQ(r.exitCode, 3);
    const auto errors = test::eventLines(r.transcript, "script-error");
    ASSERT_EQ(errors.size(), 1u) << r.transcript;
    EXPECT_THAT(errors[0], HasSubstr("\"line\":" + std::to_string(c.line) + ","));
    EXPECT_THAT(errors[0], HasSubstr(c.message));
    // Nothing follows the error: no close, no exit.
    EXPECT_EQ(test::transcriptLines(r.transcript).back(), errors[0]);
  }
}

TEST(ScriptFailure, ADisabledOrHiddenControlCannotBeUsed) {
  constexpr int kDisabledField = 10;
  constexpr int kHiddenButton = 11;
  // Static storage lets the constexpr tpl refer to this array.
  static constexpr ui::ControlTemplate controls[] = {
      {kDisabledField, ui::ControlKind::Edit, "", 5, 5, 50, 12, ui::cs::kDisabled},
      {kHiddenButton, ui::ControlKind::Button, "Go", 5, 20, 50, 14, ui::cs::kHidden},
  };
  static constexpr ui::DialogTemplate tpl{"STATES",         "States",        60, 40,
                                          ui::ds::kCaption, "MS Sans Serif", 8,  controls};
  // Each action runs alone against a plain DialogProc. Either state refuses the action, whichever
  // message names it.
  for (const std::string& action : {set(kDisabledField, "x"), click(kHiddenButton),
                                    focus(kDisabledField), caret(kDisabledField, 0)}) {
    SCOPED_TRACE(action);
    const auto r = runScriptText("dialog STATES\n" + action, [&](ui::Platform& p) {
      ui::DialogProc proc;
      p.ui().runModal(tpl, proc);
      return 0;
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_THAT(test::eventLines(r.transcript, "script-error").at(0),
                testing::AnyOf(HasSubstr("is disabled"), HasSubstr("is hidden")));
  }
}

// An empty script with a hidden dialog waiting fails, and the error names the dialog.
TEST(ScriptFailure, AHiddenDialogLeftWaitingFails) {
  const auto r = runScriptText("", [](ui::Platform& p) {
    HidingProc proc;
    p.ui().runModal(kHiddenDialog, proc);
    return 0;
  });
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_THAT(
      test::eventLines(r.transcript, "script-error").at(0),
      HasSubstr(R"("message":"dialog HIDDEN is hidden and waits for input","dialog":"HIDDEN"})"));
}

TEST(ScriptFailure, AMessageLoopWithNothingToDoFails) {
  // The message loop is entered with no dialog open, so no script line could ever answer it.
  const auto r = runScriptText("", [](ui::Platform& p) { return p.ui().runMessageLoop(); });
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_THAT(test::eventLines(r.transcript, "script-error").at(0),
              HasSubstr("waits for input with no dialog open"));
}

TEST(ScriptFailure, AnAnswerThatIsNotAButtonOfTheBoxFails) {
  // The box offers only Ok, so "yes" is refused even though the script does announce a message
  // box.
  const auto r = runScriptText("answer yes\n", [](ui::Platform& p) {
    p.ui().messageBox("Done.", "T", ui::MessageIcon::Information, ui::MessageButtons::Ok);
    return 0;
  });
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_THAT(test::eventLines(r.transcript, "script-error").at(0), HasSubstr("has no button yes"));
}

}  // namespace
}  // namespace qv
