// The expression builder and its place-marker catalogue: the list, the
// insertions, the default text, and what OK and Cancel hand back to the
// message page.
#include <gtest/gtest.h>

#include "tests/message/message_run.h"
#include "wizard/message/place_markers.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard::test {
namespace {

// The list's first line, before the catalogue entries.
constexpr std::string_view kPrompt = "------ Please select a place-marker ------";
// The warning shown when Insert is pressed on the prompt line or a heading.
constexpr std::string_view kSelectValid =
    "Please select a valid place-marker to add from the list ...";
constexpr std::string_view kOverwrite =
    "Are you sure you want to overwrite the existing message text with the default value ...?";
constexpr std::string_view kCancelBuilder =
    "Are you sure you want to cancel the Builder without saving ...?";

TEST(PlaceMarkerCatalogue, HoldsMarkersAndHeadingsAndEndsWithItsEndEntry) {
  const auto catalogue = placeMarkerCatalogue();
  // 58 entries followed by the end entry.
  ASSERT_EQ(catalogue.size(), 59u);
  int markers = 0;
  int headings = 0;
  // first(58) leaves out the end entry, which is checked on its own below.
  for (const PlaceMarker& e : catalogue.first(58)) {
    EXPECT_FALSE(isEndEntry(e)) << e.description;
    if (isSectionHeading(e)) {
      ++headings;
      // Headings carry "-" as their marker; real markers start with "<$$" or "$$".
      EXPECT_EQ(e.marker, "-");
      EXPECT_TRUE(e.description.starts_with("------ ") && e.description.ends_with(" ------"));
    } else {
      ++markers;
      EXPECT_TRUE(e.marker.starts_with("<$$") || e.marker.starts_with("$$")) << e.marker;
    }
  }
  // 47 markers plus 11 headings account for all 58 entries before the end entry.
  EXPECT_EQ(markers, 47);
  EXPECT_EQ(headings, 11);
  EXPECT_TRUE(isEndEntry(catalogue.back()));
  // The first 23 are general markers, before the first heading.
  EXPECT_EQ(catalogue[23].description, "------ Disk Space Monitoring ------");
}

TEST(Builder, ListShowsThePromptAndEveryEntryButTheEnd) {
  BuilderRequest request;
  const PageRun run = runBuilder(request, "dialog MSG-BUILDER\n" + click(ids::builder::kOk));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  const std::vector<std::string> items = listItems(run.transcript, ids::builder::kCatalogue);
  // The prompt plus the 58 entries; the end entry is not listed. Each list index is therefore one
  // more than the catalogue index, so catalogue[23] appears at items[24].
  ASSERT_EQ(items.size(), 59u) << run.transcript;
  EXPECT_EQ(items[0], kPrompt);
  EXPECT_EQ(items[1], "Insert the error message returned from the Quorvel monitor");
  EXPECT_EQ(items[24], "------ Disk Space Monitoring ------");
  EXPECT_EQ(items[26], "Insert the reqired disk space");
  EXPECT_EQ(items[32], "------ File & Directory Monitoring ------");
  EXPECT_EQ(items[58],
            "Insert the SQL Process ID of the process/connection that is blocking other processes");
  // The end entry's text never reaches the list.
  for (const std::string& item : items) EXPECT_NE(item, "END");
  // The prompt is selected when the dialog opens.
  EXPECT_TRUE(hasControl(run.transcript, ids::builder::kCatalogue, {{"selected", 0}}));
  EXPECT_TRUE(
      hasEvent(run.transcript, {{"event", "open"},
                                {"dialog", "MSG-BUILDER"},
                                {"title", "Quorvel Scripting Wizard - Expression Builder"}}));
}

TEST(Builder, PromptLineAndHeadingsCannotBeInserted) {
  // Position 0 is the prompt; 24 and 32 are headings, as the list test shows, and 28 and 56 are
  // checked the same way.
  const int positions[] = {0, 24, 28, 32, 56};
  for (const int position : positions) {
    SCOPED_TRACE(position);
    BuilderRequest request = makeBuilderRequest("", "Keep me");
    const PageRun run = runBuilder(
        request, "dialog MSG-BUILDER\n" + select(ids::builder::kCatalogue, position) +
                     click(ids::builder::kInsert) + "answer ok\n" + click(ids::builder::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasMessage(run.transcript, kSelectValid,
                           {{"title", "Quorvel Scripting Wizard"}, {"icon", "warning"}}));
    // No clipboard event means nothing was inserted.
    EXPECT_FALSE(hasEvent(run.transcript, {{"event", "clipboard"}}));
    // OK with an untouched field hands the starting text back unchanged.
    EXPECT_EQ(request.text, "Keep me");
  }
}

TEST(Builder, InsertsMarkersAtTheCaretOrOverTheSelection) {
  struct Case {
    const char* name;
    std::string_view start;
    std::string_view caret;  // "START [END]"
    std::string actions;
    std::string_view result;
    std::string_view clipboard;
  };
  // A single caret number is an insertion point and two numbers select a range. "at NOW" with 3 6
  // selects "NOW", and "Hello WORLD now" with 6 11 selects "WORLD". In the twice-at-the-caret
  // case, the second marker lands right after the first, so the caret moves past each insertion.
  const Case cases[] = {
      {"list entry with its n", "Day ", "4",
       select(ids::builder::kCatalogue, 18) + click(ids::builder::kInsert), "Day $$DD+n", "$$DD+n"},
      {"list entry over a selection", "at NOW", "3 6",
       select(ids::builder::kCatalogue, 8) + click(ids::builder::kInsert), "at <$$TIMENOW>",
       "<$$TIMENOW>"},
      {"server over a selected word", "Hello WORLD now", "6 11", click(ids::builder::kServerName),
       "Hello <$$SERVER> now", "<$$SERVER>"},
      {"server twice at the caret", "Hello WORLD now", "5",
       click(ids::builder::kServerName) + click(ids::builder::kServerName),
       "Hello<$$SERVER><$$SERVER> WORLD now", "<$$SERVER>"},
      {"error message", "", "0", click(ids::builder::kErrorMessage), "<$$ERROR>", "<$$ERROR>"},
      {"check name", "x", "0", click(ids::builder::kCheckName), "<$$TEST>x", "<$$TEST>"},
      {"time logged then a list entry", "x", "1",
       click(ids::builder::kTimeLogged) + select(ids::builder::kCatalogue, 58) +
           click(ids::builder::kInsert),
       "x<$$TIMELOGGED><$$SQLBLOCKINGPID>", "<$$SQLBLOCKINGPID>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuilderRequest request = makeBuilderRequest("", c.start);
    const PageRun run = runBuilder(
        request, "dialog MSG-BUILDER\ncaret " + std::to_string(ids::builder::kText) + " " +
                     std::string(c.caret) + "\n" + c.actions + click(ids::builder::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_EQ(request.text, c.result);
    EXPECT_EQ(run.result, ui::kIdOk);
    // The clipboard keeps the last marker inserted.
    const std::vector<Json> copies = eventsNamed(run.transcript, "clipboard");
    ASSERT_FALSE(copies.empty()) << run.transcript;
    EXPECT_EQ(copies.back(), (Json{{"event", "clipboard"}, {"text", c.clipboard}}));
  }
}

TEST(Builder, DefaultTextAsksBeforeOverwritingAText) {
  struct Case {
    const char* name;
    std::string_view start;
    std::string_view answer;  // empty: no question expected
    std::string_view result;
  };
  const Case cases[] = {{"empty field, no question", "", "", "Default words"},
                        {"No keeps the text", "Mine", "no", "Mine"},
                        {"Yes overwrites it", "Mine", "yes", "Default words"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuilderRequest request = makeBuilderRequest("Default words", c.start);
    std::string script = "dialog MSG-BUILDER\n" + click(ids::builder::kUseDefault);
    // An answer line is added only when a question is expected.
    if (!c.answer.empty()) script += "answer " + std::string(c.answer) + "\n";
    const PageRun run = runBuilder(request, script + click(ids::builder::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasControl(run.transcript, ids::builder::kDefaultText, "edit", "Default words"));
    // The overwrite question comes up only when the field already holds text, which is exactly the
    // cases with an answer.
    EXPECT_EQ(
        hasMessage(
            run.transcript, kOverwrite,
            {{"title", "Quorvel Scripting Wizard"}, {"icon", "question"}, {"buttons", "yesno"}}),
        !c.answer.empty());
    EXPECT_EQ(request.text, c.result);
  }
}

TEST(Builder, UseDefaultTextIsDisabledWithoutADefault) {
  struct Case {
    std::string_view defaultText;
    bool enabled;
  };
  // The button is enabled only when there is a default text.
  for (const Case& c : {Case{"", false}, Case{"D", true}}) {
    BuilderRequest request = makeBuilderRequest(c.defaultText, "");
    const PageRun run = runBuilder(request, "dialog MSG-BUILDER\n" + click(ids::builder::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasControl(run.transcript, ids::builder::kUseDefault, "button", "Use default text",
                           {{"enabled", c.enabled}}))
        << run.transcript;
  }
}

TEST(Builder, CancelAsksAndLeavesTheRequestAsPassedIn) {
  BuilderRequest request = makeBuilderRequest("", "Passed in");
  // "answer no" keeps the builder open, so the next click still inserts a marker. Escape then asks
  // the same question again, and "yes" closes the builder.
  const PageRun run =
      runBuilder(request, "dialog MSG-BUILDER\n" + set(ids::builder::kText, "Edited") +
                              click(ids::builder::kCancel) + "answer no\n" +
                              click(ids::builder::kServerName) + "key escape\nanswer yes\n");
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // One question for the Cancel button and one for Escape.
  EXPECT_EQ(countEvents(run.transcript, {{"event", "message"}, {"text", kCancelBuilder}}), 2);
  EXPECT_EQ(run.result, ui::kIdCancel);
  // Neither the edit nor the inserted marker reaches the request when the builder is cancelled.
  EXPECT_EQ(request.text, "Passed in");
}

TEST(Builder, EnterTakesANewLineInTheText) {
  BuilderRequest request = makeBuilderRequest("", "");
  const PageRun run = runBuilder(request, "dialog MSG-BUILDER\n" + set(ids::builder::kText, "one") +
                                              "key enter\n" + click(ids::builder::kOk));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // In the builder, Enter adds a CRLF line break to the text instead of closing the dialog.
  EXPECT_EQ(request.text, "one\r\n");
}

// Through the message page: what the builder hands back to its field.
TEST(BuilderOnThePage, OkReplacesTheFieldAndCancelOrAnEmptyTextLeavesIt) {
  struct Case {
    const char* name;
    std::string builderActions;
    std::string_view stored;
  };
  // Only OK with non-empty text replaces the field. Cancel, and OK with an empty text, leave
  // "Original".
  const Case cases[] = {
      {"OK with an edit", set(ids::builder::kText, "Edited") + click(ids::builder::kOk), "Edited"},
      {"Cancel after edits",
       set(ids::builder::kText, "Edited") + click(ids::builder::kCancel) + "answer yes\n",
       "Original"},
      {"OK with an empty field", set(ids::builder::kText, "") + click(ids::builder::kOk),
       "Original"},
      {"default text, then OK",
       click(ids::builder::kUseDefault) + "answer yes\n" + click(ids::builder::kOk),
       "The following error was detected on server <$$SERVER> at <$$TIMELOGGED>. Check: "
       "<$$TEST>, Error: <$$ERROR>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardState state;
    const PageRun run =
        runMessagePage(state, "dialog PARAM-MESSAGE\n" + set(ids::message::kText, "Original") +
                                  click(ids::message::kTextBuilder) + "dialog MSG-BUILDER\n" +
                                  c.builderActions + click(ids::kNext));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    // Whatever happens afterwards, the builder opens with the field's current text.
    EXPECT_TRUE(hasControl(run.transcript, ids::builder::kText, "edit", "Original"));
    EXPECT_EQ(state.answers.messageText, c.stored);
  }
}

TEST(BuilderOnThePage, EachFieldsBuilderOffersItsOwnDefault) {
  struct Case {
    int button;
    std::string_view path;
    std::string_view defaultText;
  };
  // The title builder and the text builder each offer their own default.
  const Case cases[] = {
      {ids::message::kTitleBuilder, "", "Error detected on server <$$SERVER> ..."},
      // The plain default text even for an SMS gateway template.
      {ids::message::kTextBuilder, "/t/Clickatell SMS.vbt",
       "The following error was detected on server <$$SERVER> at <$$TIMELOGGED>. Check: "
       "<$$TEST>, Error: <$$ERROR>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    WizardState state;
    state.templatePath = std::string(c.path);
    const PageRun run =
        runMessagePage(state, "dialog PARAM-MESSAGE\n" + click(c.button) + "dialog MSG-BUILDER\n" +
                                  click(ids::builder::kOk) + click(ids::kNext));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasControl(run.transcript, ids::builder::kDefaultText, "edit", c.defaultText))
        << run.transcript;
  }
}

// The 6,000-byte text is within the page's own limit, so the page keeps all of it.
TEST(BuilderOnThePage, TextBeyond4999BytesIsCutOnOkAndKeptOnCancel) {
  struct Case {
    const char* name;
    std::string builderActions;
    std::size_t stored;
  };
  // OK hands back the 4,999 bytes the builder received. Cancel leaves the field with the full
  // 6,000.
  const Case cases[] = {{"OK", click(ids::builder::kOk), 4999},
                        {"Cancel", click(ids::builder::kCancel) + "answer yes\n", 6000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardState state;
    const PageRun run = runMessagePage(
        state, "dialog PARAM-MESSAGE\n" + set(ids::message::kText, std::string(6000, 'm')) +
                   click(ids::message::kTextBuilder) + "dialog MSG-BUILDER\n" + c.builderActions +
                   click(ids::kNext));
    // The transcript holds 6,000-byte strings, so only its start is printed on failure.
    ASSERT_EQ(run.exitCode, 0) << run.transcript.substr(0, 2000);
    // The builder is handed the first 4,999 bytes.
    EXPECT_TRUE(hasControl(run.transcript, ids::builder::kText, "edit", std::string(4999, 'm')));
    EXPECT_EQ(state.answers.messageText, std::string(c.stored, 'm'));
  }
}

}  // namespace
}  // namespace qv::wizard::test
