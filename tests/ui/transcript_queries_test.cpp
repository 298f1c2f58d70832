// The queries the tests put to a transcript: an event or a control matches
// only when every member asked for is there with the same value, and a
// control counts only in the dialogs an "open" or "dump" event lists.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/transcript.h"

namespace qv::test {
namespace {

// One of each kind of line the queries must tell apart: a dialog's
// controls, a repaint of one control (no dialog listing), a message box.
constexpr std::string_view kTranscript =
    R"({"event":"open","dialog":"PAGE","title":"A Page","controls":[{"id":1006,"kind":"edit","text":"typed","enabled":true,"visible":true},{"id":1013,"kind":"combo","text":"","enabled":true,"visible":true,"items":["A","B"],"selected":-1}]})"
    "\n"
    R"({"event":"repaint","dialog":"PAGE","id":1046,"kind":"static","text":"Progress (50%) ...","enabled":true,"visible":true})"
    "\n"
    R"({"event":"message","text":"Really?","title":"Wizard","icon":"question","buttons":"yesno","answer":"no"})"
    "\n"
    R"({"event":"dump","dialog":"PAGE","controls":[{"id":1006,"kind":"edit","text":"changed","enabled":false,"visible":true}]})"
    "\n"
    R"({"event":"launch","command":"notepad.exe","ok":true})"
    "\n";

TEST(TranscriptQueries, AnEventMatchesOnlyWithEveryMemberAndItsValue) {
  struct Case {
    const char* what;
    Json members;
    bool found;
  };
  const Case cases[] = {
      {"some of the members", {{"event", "launch"}, {"ok", true}}, true},
      {"one value differs", {{"event", "launch"}, {"ok", false}}, false},
      {"the value's type differs", {{"event", "launch"}, {"ok", "true"}}, false},
      {"a member the event lacks", {{"event", "launch"}, {"answer", "ok"}}, false},
      {"members of two events", {{"event", "launch"}, {"icon", "question"}}, false},
      {"a text inside a value", {{"command", "notepad"}}, false},
      {"a member of any event", {{"dialog", "PAGE"}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasEvent(kTranscript, c.members), c.found) << c.what;
  }
  // A list that is no object cannot stand for "no such event".
  EXPECT_NONFATAL_FAILURE(hasEvent(kTranscript, {{"event", "launch"}, {"ok"}}), "JSON object");
  EXPECT_NONFATAL_FAILURE(hasEvent(kTranscript, Json()), "JSON object");
}

TEST(TranscriptQueries, AMessageIsItsTextAndTheMembersGivenBesides) {
  EXPECT_TRUE(hasMessage(kTranscript, "Really?"));
  EXPECT_TRUE(hasMessage(kTranscript, "Really?", {{"icon", "question"}, {"answer", "no"}}));
  EXPECT_FALSE(hasMessage(kTranscript, "Really?", {{"answer", "yes"}}));
  EXPECT_FALSE(hasMessage(kTranscript, "Really"));
  EXPECT_FALSE(hasMessage(kTranscript, "Wizard"));  // the title, not the text
}

TEST(TranscriptQueries, AControlCountsInOpenAndDumpEventsOnly) {
  struct Case {
    const char* what;
    int id;
    std::string kind, text;
    Json more;
    bool found;
  };
  const Case cases[] = {
      {"as the dialog opened", 1006, "edit", "typed", Json::object(), true},
      {"as dumped", 1006, "edit", "changed", {{"enabled", false}}, true},
      {"members of the open and the dump at once",
       1006,
       "edit",
       "typed",
       {{"enabled", false}},
       false},
      {"another control's text", 1013, "edit", "typed", Json::object(), false},
      {"another kind", 1006, "static", "typed", Json::object(), false},
      {"part of the text", 1006, "edit", "type", Json::object(), false},
      {"list members", 1013, "combo", "", {{"items", {"A", "B"}}, {"selected", -1}}, true},
      {"another selection", 1013, "combo", "", {{"selected", 0}}, false},
      {"a repainted control", 1046, "static", "Progress (50%) ...", Json::object(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasControl(kTranscript, c.id, c.kind, c.text, c.more), c.found) << c.what;
  }
  EXPECT_TRUE(hasControl(kTranscript, 1013, {{"items", {"A", "B"}}}));
  EXPECT_FALSE(hasControl(kTranscript, 1013, {{"items", {"B", "A"}}}));
}

TEST(TranscriptQueries, ControlsOfChosenEvents) {
  const Json typed = {{"id", 1006}, {"text", "typed"}};
  EXPECT_TRUE(hasControl(transcriptEvents(kTranscript), typed));
  EXPECT_FALSE(hasControl(eventsNamed(kTranscript, "dump"), typed));
  EXPECT_TRUE(hasControl(eventsNamed(kTranscript, "dump"), {{"text", "changed"}}));
  EXPECT_NONFATAL_FAILURE(hasControl(transcriptEvents(kTranscript), Json()), "JSON object");
}

// Counting and reading on from an event: the same matching, so a member
// list that names two events counts neither, and a text inside a value is
// no match.
TEST(TranscriptQueries, CountsAndReadsOnFromTheEventsThatMatch) {
  struct Case {
    const char* what;
    Json members;
    int count;
    std::size_t fromFirst;  // events from the first match to the end
  };
  const Case cases[] = {
      {"both listings of the dialog", {{"dialog", "PAGE"}}, 3, 5},
      {"the dump only", {{"event", "dump"}}, 1, 2},
      {"the last event", {{"event", "launch"}, {"ok", true}}, 1, 1},
      {"members of two events", {{"event", "dump"}, {"icon", "question"}}, 0, 0},
      {"a text inside a value", {{"command", "notepad"}}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(countEvents(kTranscript, c.members), c.count) << c.what;
    EXPECT_EQ(eventsWith(kTranscript, c.members).size(), static_cast<std::size_t>(c.count))
        << c.what;
    EXPECT_EQ(eventsFrom(kTranscript, c.members).size(), c.fromFirst) << c.what;
  }
  // Reading on keeps the order, and a control before the match is left out.
  const std::vector<Json> fromDump = eventsFrom(kTranscript, {{"event", "dump"}});
  ASSERT_EQ(fromDump.size(), 2u);
  EXPECT_EQ(fromDump.back().value("event", ""), "launch");
  EXPECT_FALSE(hasControl(fromDump, {{"id", 1006}, {"text", "typed"}}));
  EXPECT_TRUE(hasMembers(fromDump.front(), {{"event", "dump"}, {"dialog", "PAGE"}}));
  EXPECT_NONFATAL_FAILURE(countEvents(kTranscript, Json()), "JSON object");
  EXPECT_NONFATAL_FAILURE(eventsFrom(kTranscript, {{"event", "dump"}, {"ok"}}), "JSON object");
}

TEST(TranscriptQueries, AMentionIsATextMemberAtAnyDepthAndOnlyWholeLinesAreRead) {
  EXPECT_TRUE(mentions(kTranscript, "typed"));         // a control's text
  EXPECT_TRUE(mentions(kTranscript, "(50%)"));         // part of a repaint's text
  EXPECT_TRUE(mentions(kTranscript, "notepad"));       // part of a member's value
  EXPECT_FALSE(mentions(kTranscript, "controls"));     // a member's name is no text
  EXPECT_FALSE(mentions(kTranscript, "1006"));         // nor is a number
  EXPECT_FALSE(mentions(kTranscript, "\"ok\":true"));  // nor how a line is written
  // A line still being written is left for later.
  const std::string writing = std::string(kTranscript) + R"({"event":"clo)";
  EXPECT_EQ(wholeLines(writing), kTranscript);
  EXPECT_EQ(wholeLines(R"({"event":"clo)"), "");
}

}  // namespace
}  // namespace qv::test
