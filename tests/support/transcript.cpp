/*
 * Parses a transcript of newline-separated JSON objects into events and answers test questions
 * about them: whether events, messages or controls with given members appear, how many there are,
 * and which events follow a given one. Each query reparses the whole text it is given through
 * transcriptLines and transcriptEvents, so it sees exactly that text and no state is kept between
 * calls. Member lists first pass isMemberList, which fails the test on a non-object instead of
 * letting it silently match nothing; hasMemberList then compares each member by JSON equality. A
 * malformed line adds a gtest failure but still yields an empty object, so the query carries on.
 */
#include "tests/support/transcript.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// An event read from one line; an empty object, and a failure of the test,
// when the line is no JSON object.
Json eventOf(std::string_view line) {
  // With exceptions off, unparsable text yields a discarded value, which is no object, so the
  // check below catches both bad syntax and valid JSON of another type, such as a number or an
  // array.
  Json event = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!event.is_object()) {
    ADD_FAILURE() << "a transcript line that is no JSON object: " << line;
    return Json::object();
  }
  return event;
}

bool isEvent(const Json& event, std::string_view name) {
  const auto found = event.find("event");
  // True only when "event" is a string equal to name; a missing or non-string member, or the empty
  // object eventOf returns for a bad line, never matches.
  return found != event.end() && found->is_string() && found->get_ref<const std::string&>() == name;
}

// Members to look for must be an object: a list with a stray brace becomes
// an array, would match nothing, and a "no such event" check would pass
// unseen.
bool isMemberList(const Json& members) {
  if (members.is_object()) return true;
  ADD_FAILURE() << "members to look for must be a JSON object: " << members.dump();
  return false;
}

// Whether `object` has every member of `members`, members known to be an
// object.
bool hasMemberList(const Json& object, const Json& members) {
  // A non-object, such as a control entry that is a string, fails even an empty member list; any
  // object passes an empty list.
  if (!object.is_object()) return false;
  for (const auto& [key, value] : members.items()) {
    const auto found = object.find(key);
    // JSON equality keeps types apart, so a member 15 does not match "15".
    if (found == object.end() || *found != value) return false;
  }
  return true;
}

bool holdsText(const Json& value, std::string_view text) {
  // Only string values are searched, by substring; object keys, numbers and booleans are not, and
  // iterating an object visits its values.
  if (value.is_string()) return value.get_ref<const std::string&>().find(text) != std::string::npos;
  if (value.is_structured()) {
    for (const Json& inner : value) {
      if (holdsText(inner, text)) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> transcriptLines(std::string_view transcript) {
  std::vector<std::string> lines;
  // Text ending in a line feed gives no empty last line, since the loop stops once the view is
  // empty: "a\n\nb\n" gives "a", "", "b".
  while (!transcript.empty()) {
    const std::size_t end = transcript.find('\n');
    lines.emplace_back(transcript.substr(0, end));
    if (end == std::string_view::npos) break;
    transcript.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<Json> transcriptEvents(std::string_view transcript) {
  std::vector<Json> events;
  for (const std::string& line : transcriptLines(transcript)) {
    // Empty lines are skipped rather than reported as bad JSON.
    if (!line.empty()) events.push_back(eventOf(line));
  }
  return events;
}

std::vector<Json> eventsNamed(std::string_view transcript, std::string_view event) {
  std::vector<Json> events;
  for (Json& e : transcriptEvents(transcript)) {
    if (isEvent(e, event)) events.push_back(std::move(e));
  }
  return events;
}

std::vector<std::string> eventLines(std::string_view transcript, std::string_view event) {
  std::vector<std::string> lines;
  for (std::string& line : transcriptLines(transcript)) {
    // The raw line is kept rather than the parsed event, so a test can check exact formatting;
    // each line is parsed once only to read its name.
    if (!line.empty() && isEvent(eventOf(line), event)) lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> textOf(const Json& object, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  // A member 15 gives "15" and true gives "true", while a string gives its content without quotes.
  return found->is_string() ? found->get<std::string>() : found->dump();
}

const Json* controlOf(const Json& event, int id) {
  const auto controls = event.find("controls");
  if (controls == event.end() || !controls->is_array()) return nullptr;
  for (const Json& control : *controls) {
    const auto found = control.find("id");
    // Comparing JSON with an int, an id stored as the string "1010" does not match; the first
    // matching control is returned.
    if (found != control.end() && *found == id) return &control;
  }
  return nullptr;
}

bool hasMembers(const Json& object, const Json& members) {
  return isMemberList(members) && hasMemberList(object, members);
}

bool mentions(std::string_view transcript, std::string_view text) {
  for (const Json& event : transcriptEvents(transcript)) {
    if (holdsText(event, text)) return true;
  }
  return false;
}

std::string_view wholeLines(std::string_view transcript) {
  const std::size_t end = transcript.rfind('\n');
  // Empty until a line feed has been written; otherwise the text through the last line feed,
  // leaving out a partial line still being written.
  return end == std::string_view::npos ? std::string_view() : transcript.substr(0, end + 1);
}

bool hasEvent(std::string_view transcript, const Json& members) {
  // eventsWith checks the member list, so a non-object fails the test here too.
  return !eventsWith(transcript, members).empty();
}

std::vector<Json> eventsWith(std::string_view transcript, const Json& members) {
  std::vector<Json> events;
  if (!isMemberList(members)) return events;
  for (Json& event : transcriptEvents(transcript)) {
    if (hasMemberList(event, members)) events.push_back(std::move(event));
  }
  return events;
}

int countEvents(std::string_view transcript, const Json& members) {
  return static_cast<int>(eventsWith(transcript, members).size());
}

std::vector<Json> eventsFrom(std::string_view transcript, const Json& members) {
  std::vector<Json> events;
  if (!isMemberList(members)) return events;
  for (Json& event : transcriptEvents(transcript)) {
    // Events are skipped only until the first match; from then on every event is kept, matching or
    // not.
    if (events.empty() && !hasMemberList(event, members)) continue;
    events.push_back(std::move(event));
  }
  return events;
}

bool hasMessage(std::string_view transcript, std::string_view text, const Json& more) {
  // A copy, so the caller's object is untouched; "event" and "text" overwrite any members of those
  // names in more.
  Json members = more;
  members["event"] = "message";
  members["text"] = text;
  return hasEvent(transcript, members);
}

bool hasControl(const std::vector<Json>& events, const Json& members) {
  if (!isMemberList(members)) return false;
  for (const Json& event : events) {
    // Only open and dump events are searched, even if another event has a "controls" member.
    if (!isEvent(event, "open") && !isEvent(event, "dump")) continue;
    const auto controls = event.find("controls");
    if (controls == event.end() || !controls->is_array()) continue;
    for (const Json& control : *controls) {
      if (hasMemberList(control, members)) return true;
    }
  }
  return false;
}

bool hasControl(std::string_view transcript, int id, const Json& members) {
  Json withId = members;
  // This id overrides any "id" already in members.
  withId["id"] = id;
  return hasControl(transcriptEvents(transcript), withId);
}

bool hasControl(std::string_view transcript, int id, std::string_view kind, std::string_view text,
                const Json& more) {
  Json members = more;
  members["kind"] = kind;
  members["text"] = text;
  return hasControl(transcript, id, members);
}

void expectEndsWithScriptError(std::string_view transcript, int line, std::string_view message) {
  const std::vector<Json> events = transcriptEvents(transcript);
  // ASSERT_FALSE returns from this void function, so back() is never reached on an empty list.
  ASSERT_FALSE(events.empty()) << "an empty transcript";
  const Json& last = events.back();
  // value() gives the default when the member is missing, but throws when it exists with another
  // type.
  EXPECT_EQ(last.value("event", ""), "script-error") << transcript;
  EXPECT_EQ(last.value("line", 0), line);
  EXPECT_EQ(last.value("message", ""), message);
}

}  // namespace qv::test
