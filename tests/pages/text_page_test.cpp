// PARAM-TEXT on its own: what it shows, what it refuses, what it stores.
#include <gtest/gtest.h>

#include "tests/pages/page_run.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard::test {
namespace {

// The resource runPage opens. enterScript and the inline scripts write the same name on their
// "dialog" lines.
constexpr std::string_view kDialog = "PARAM-TEXT";

// Enters `value`, presses Next; a refusal is answered and the page cancelled.
std::string enterScript(std::string_view value, bool refused) {
  // When refused, "answer ok" closes the warning, then Escape and "answer yes" cancel the page. A
  // refused value therefore ends in kPageQuit with no answer stored.
  std::string s = "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, value) + click(ids::kNext);
  if (refused) s += "answer ok\nkey escape\nanswer yes\n";
  return s;
}

// On an empty field, Next and Back alike raise kInformationMissing as an OK-only warning with the
// wizard's title. After "x" is typed, the second press leaves with that button's result and stores
// "x".
TEST(TextPage, EmptyAnswerIsRefusedOnNextAndOnBack) {
  for (const int button : {ids::kNext, ids::kBack}) {
    SCOPED_TRACE(button);
    TemplateParam p = textParam();
    const std::string script = "dialog PARAM-TEXT\n" + click(button) + "answer ok\n" +
                               set(ids::kTextAnswer, "x") + click(button);
    const PageRun run = runPage(kDialog, p, script);
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasMessage(
        run.transcript, texts::kInformationMissing,
        {{"title", "Quorvel Scripting Wizard"}, {"icon", "warning"}, {"buttons", "ok"}}));
    EXPECT_EQ(run.result, button == ids::kNext ? kPageNext : kPageBack);
    EXPECT_EQ(p.answer(), "x");
  }
}

// A value is accepted when atol gives nonzero or the text is exactly "0". "12abc" parses to 12 and
// is stored whole. "abc" and "00" parse to 0 without being "0", so they are refused. " 0" is also
// refused, because atol skips the space and returns 0.
TEST(TextPage, NumericOnlyTakesWhatAtolConvertsAndZeroItself) {
  struct Case {
    std::string_view value;
    bool accepted;
  };
  const Case cases[] = {{"0", true},    {"12", true},  {"-7", true}, {"12abc", true},
                        {"abc", false}, {"00", false}, {" 0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value));
    TemplateParam p = textParam();
    p.numericOnly = 1;
    const PageRun run = runPage(kDialog, p, enterScript(c.value, !c.accepted));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_EQ(hasMessage(run.transcript, texts::kNotNumeric), !c.accepted);
    EXPECT_EQ(run.result, c.accepted ? kPageNext : kPageQuit);
    if (c.accepted) {
      EXPECT_EQ(p.answer(), std::string(c.value));
    } else {
      EXPECT_FALSE(p.answer().has_value());
    }
  }
}

// A limit of 5 accepts "abcde" and refuses "abcdef", and the message names the 5. A maxLength of 0
// or below sets no limit: 1999 characters pass with 0, and six pass with -3.
TEST(TextPage, MaxLengthLimitsTheAnswerAndNamesTheLimit) {
  struct Case {
    int maxLength;
    std::string value;
    bool accepted;
  };
  const Case cases[] = {{5, "abcde", true},
                        {5, "abcdef", false},
                        {0, std::string(1999, 'a'), true},
                        {-3, "abcdef", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxLength);
    TemplateParam p = textParam();
    p.maxLength = c.maxLength;
    const PageRun run = runPage(kDialog, p, enterScript(c.value, !c.accepted));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_EQ(run.result, c.accepted ? kPageNext : kPageQuit);
    // The message text is fixed at 5 because the only refused case uses maxLength 5.
    if (!c.accepted) {
      EXPECT_TRUE(
          hasMessage(run.transcript,
                     "The entered value is too long. The maximum length of the entered value is 5 "
                     "character(s) ..."));
    }
  }
}

// Without MaxLength, 2500 typed characters are stored as the first 1999 and Next still succeeds.
TEST(TextPage, AnAnswerLongerThanTheFieldIsCutNotRefused) {
  TemplateParam p = textParam();
  const PageRun run = runPage(kDialog, p, enterScript(std::string(2500, 'z'), false));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_EQ(p.answer(), std::string(1999, 'z'));
}

// The stored answer wins over the default, and with neither the field is empty.
TEST(TextPage, ShowsTheStoredAnswerElseTheDefaultElseNothing) {
  struct Case {
    std::optional<std::string> defaultValue;
    std::optional<std::string> answer;
    std::string shown;
  };
  const Case cases[] = {
      {"x", std::nullopt, "x"}, {"x", "y", "y"}, {std::nullopt, std::nullopt, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    TemplateParam p = textParam();
    p.setDefaultValue(c.defaultValue);
    p.setAnswer(c.answer);
    const PageRun run = runPage(kDialog, p, "dialog PARAM-TEXT\nkey escape\nanswer yes\n");
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasControl(run.transcript, ids::kTextAnswer, "edit", c.shown)) << run.transcript;
  }
}

// The second run reuses the same parameter with its help removed. The help text then shows empty,
// so the page keeps none of the earlier help.
TEST(TextPage, ShowsQuestionAndHelpAndAnEmptyHelpWithoutOne) {
  TemplateParam p = textParam();
  p.setHelp("Some help.");
  PageRun run = runPage(kDialog, p, "dialog PARAM-TEXT\nkey escape\nanswer yes\n");
  EXPECT_TRUE(hasControl(run.transcript, ids::kQuestion, "static", "What is the value ..."));
  EXPECT_TRUE(hasControl(run.transcript, ids::kHelp, "static", "Some help."));
  p.setHelp(std::nullopt);
  run = runPage(kDialog, p, "dialog PARAM-TEXT\nkey escape\nanswer yes\n");
  EXPECT_TRUE(hasControl(run.transcript, ids::kHelp, "static", ""));
}

// Back is labelled "<- Back" and is enabled for every ordinal except 1.
TEST(TextPage, BackIsDisabledOnlyOnTheFirstPage) {
  for (const int ordinal : {1, 2, 7}) {
    SCOPED_TRACE(ordinal);
    TemplateParam p = textParam(ordinal);
    const PageRun run = runPage(kDialog, p, "dialog PARAM-TEXT\nkey escape\nanswer yes\n");
    EXPECT_TRUE(
        hasControl(run.transcript, ids::kBack, "button", "<- Back", {{"enabled", ordinal != 1}}));
  }
}

// Cancel and Escape each ask kCancelQuestion, a yes/no question; declining both keeps the typed
// "abc". The dump records the field after both refusals. Enter then leaves through Next and stores
// "abc".
TEST(TextPage, CancelAsksAndNoKeepsTheEntries) {
  TemplateParam p = textParam();
  const PageRun run =
      runPage(kDialog, p,
              "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "abc") + click(ids::kCancel) +
                  "answer no\nkey escape\nanswer no\ndump\nkey enter\n");
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_TRUE(hasMessage(run.transcript, texts::kCancelQuestion,
                         {{"title", "Quorvel Scripting Wizard"},
                          {"icon", "question"},
                          {"buttons", "yesno"},
                          {"answer", "no"}}));
  // Only dump events are searched, so the text is the one held after both declined cancels, not
  // the one at opening.
  EXPECT_TRUE(hasControl(eventsNamed(run.transcript, "dump"),
                         {{"id", ids::kTextAnswer}, {"kind", "edit"}, {"text", "abc"}}));
  EXPECT_EQ(run.result, kPageNext);  // Enter presses "Next ->"
  EXPECT_EQ(p.answer(), "abc");
}

// A confirmed cancel discards the typed "after" and leaves the earlier answer "before" in place.
TEST(TextPage, CancelConfirmedEndsWithQuitAndStoresNothing) {
  TemplateParam p = textParam();
  p.setAnswer("before");
  const PageRun run = runPage(kDialog, p,
                              "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "after") +
                                  click(ids::kCancel) + "answer yes\n");
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_EQ(run.result, kPageQuit);
  EXPECT_EQ(p.answer(), "before");
}

}  // namespace
}  // namespace qv::wizard::test
