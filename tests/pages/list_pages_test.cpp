// PARAM-LIST, PARAM-LIST-NOEDIT and PARAM-2OPTION on their own.
#include <gtest/gtest.h>

#include "tests/pages/page_run.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard::test {
namespace {

// Script tail that presses Escape and answers yes to the question that follows, so a page opened
// only to be inspected ends in kPageQuit and stores nothing.
constexpr std::string_view kCancel = "key escape\nanswer yes\n";

// The members of a list control that shows these entries, one selected.
Json items(std::initializer_list<std::string_view> entries, int selected) {
  // Builds the object that hasControl compares with the list control, e.g. items({"A", "B"}, 0)
  // gives {"items": ["A", "B"], "selected": 0}.
  Json list = Json::array();
  for (std::string_view e : entries) list.push_back(e);
  return {{"items", list}, {"selected", selected}};
}

// On PARAM-LIST both choosing and typing store a text answer and leave the selection at
// kNoSelection. On PARAM-LIST-NOEDIT choosing stores only the index and no answer. Choosing index
// 1 of "Red,Green" stores the label "Green", not the value "2".
TEST(ListPages, ChoosingAndTypingStoreWhatTheScriptReceives) {
  struct Case {
    const char* name;
    bool noEdit;
    std::string action;
    std::optional<std::string> answer;
    int selection;
  };
  const Case cases[] = {
      {"label chosen on PARAM-LIST", false, select(ids::kListChoice, 1), "Green", kNoSelection},
      {"text typed on PARAM-LIST", false, set(ids::kListChoice, "Blue"), "Blue", kNoSelection},
      {"entry chosen on PARAM-LIST-NOEDIT", true, select(ids::kListChoice, 1), std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The noEdit flag and the dialog opened must agree, so both are derived from the same case
    // field.
    TemplateParam p = listParam("Red,Green", "1,2", c.noEdit);
    const std::string dialog = c.noEdit ? "PARAM-LIST-NOEDIT" : "PARAM-LIST";
    // The script opens the page, applies the case's action and presses Next.
    const PageRun run =
        runPage(dialog, p, "dialog " + dialog + "\n" + c.action + click(ids::kNext));
    // ASSERT ends the case on a failed run, so the later checks never read the result of a run
    // that did not finish; the transcript is printed to show where it stopped.
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_EQ(run.result, kPageNext);
    EXPECT_EQ(p.answer(), c.answer);
    EXPECT_EQ(p.selection, c.selection);
  }
}

// Each page refuses to leave with nothing chosen. PARAM-LIST is refused with an emptied text and
// PARAM-LIST-NOEDIT with selection -1, both with kInformationMissing. The script acknowledges the
// warning, picks entry 0 and presses Back again, so the run ends in kPageBack; this shows Back is
// checked as well as Next.
TEST(ListPages, NothingChosenOrTypedIsRefused) {
  struct Case {
    std::string dialog;
    std::string action;
  };
  const Case cases[] = {{"PARAM-LIST", set(ids::kListChoice, "")},
                        {"PARAM-LIST-NOEDIT", select(ids::kListChoice, -1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    TemplateParam p = listParam("Red,Green", "1,2", c.dialog == "PARAM-LIST-NOEDIT");
    const PageRun run =
        runPage(c.dialog, p,
                "dialog " + c.dialog + "\n" + c.action + click(ids::kBack) + "answer ok\n" +
                    select(ids::kListChoice, 0) + click(ids::kBack));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasMessage(run.transcript, texts::kInformationMissing));
    EXPECT_EQ(run.result, kPageBack);
  }
}

// The third label in "A,B,,C" is empty, so only A and B are listed and C never appears. Entry 0 is
// selected because no selection is stored.
TEST(ListPages, ListsTheLabelsUpToTheFirstEmptyOne) {
  TemplateParam p = listParam("A,B,,C", "1,2,,3", true);
  const PageRun run =
      runPage("PARAM-LIST-NOEDIT", p, "dialog PARAM-LIST-NOEDIT\n" + std::string(kCancel));
  EXPECT_TRUE(hasControl(run.transcript, ids::kListChoice, items({"A", "B"}, 0))) << run.transcript;
}

TEST(ListPages, OnlyTheNoEditPageShowsTheEarlierChoice) {
  // PARAM-LIST stores a text, never a selection, so it opens on its first entry.
  TemplateParam typed = listParam("Red,Green", "1,2", false);
  typed.setAnswer("Blue");
  // The stored "Blue" is not among the labels; the combo must still show "Red" with entry 0
  // selected.
  PageRun run = runPage("PARAM-LIST", typed, "dialog PARAM-LIST\n" + std::string(kCancel));
  Json shown = items({"Red", "Green"}, 0);
  // The expected object also requires the combo to be enabled and visible.
  shown.update({{"enabled", true}, {"visible", true}});
  EXPECT_TRUE(hasControl(run.transcript, ids::kListChoice, "combo", "Red", shown))
      << run.transcript;

  TemplateParam chosen = listParam("Red,Green", "1,2", true);
  // Here the selection is a zero-based index into the labels, so 1 opens the page on "Green".
  chosen.selection = 1;
  run = runPage("PARAM-LIST-NOEDIT", chosen, "dialog PARAM-LIST-NOEDIT\n" + std::string(kCancel));
  EXPECT_TRUE(hasControl(run.transcript, ids::kListChoice, items({"Red", "Green"}, 1)))
      << run.transcript;
}

// On PARAM-2OPTION the selection counts options from 1. Both kNoSelection and 1 check the first
// radio button; only 2 checks the second. The two buttons are always expected in opposite states.
TEST(OptionPage, ChecksTheFirstOptionUntilTheSecondWasChosen) {
  struct Case {
    int selection;
    bool firstChecked;
  };
  const Case cases[] = {{kNoSelection, true}, {1, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    // The parameter is built by hand because listParam makes only List parameters. Option 1 takes
    // its label and value from the choice fields, and option 2 has setters of its own.
    TemplateParam p;
    p.kind = ParamKind::Option;
    p.ordinal = 1;
    p.setQuestion("Log it ...");
    p.setChoiceLabels("Yes");
    p.setChoiceValues("True");
    p.setOption2Label("No");
    p.setOption2Value("False");
    p.selection = c.selection;
    const PageRun run =
        runPage("PARAM-2OPTION", p, "dialog PARAM-2OPTION\n" + std::string(kCancel));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasControl(run.transcript, ids::kOption1, "radio", "Yes",
                           {{"enabled", true}, {"visible", true}, {"checked", c.firstChecked}}));
    EXPECT_TRUE(hasControl(run.transcript, ids::kOption2, "radio", "No",
                           {{"enabled", true}, {"visible", true}, {"checked", !c.firstChecked}}));
  }
}

// Next and Back both store the checked option. Case 2 stores 1 although nothing was clicked,
// because the first option starts checked. Case 3 checks option 2 and then option 1 again before
// Back, and still stores 1.
TEST(OptionPage, StoresTheCheckedOptionOnNextAndBack) {
  struct Case {
    std::string actions;
    int selection;
    int result;
  };
  const Case cases[] = {
      {click(ids::kOption2) + click(ids::kNext), 2, kPageNext},
      {click(ids::kBack), 1, kPageBack},
      {click(ids::kOption2) + click(ids::kOption1) + click(ids::kBack), 1, kPageBack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    TemplateParam p;
    p.kind = ParamKind::Option;
    p.ordinal = 3;
    p.setChoiceLabels("Yes");
    p.setOption2Label("No");
    const PageRun run = runPage("PARAM-2OPTION", p, "dialog PARAM-2OPTION\n" + c.actions);
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_EQ(p.selection, c.selection);
    EXPECT_EQ(run.result, c.result);
  }
}

}  // namespace
}  // namespace qv::wizard::test
