// Reading a scripted run's transcript in tests: one JSON object a line, an
// event each, read with a JSON parser so that a test looks at members, not
// at how the line happens to be written.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

using Json = nlohmann::json;

// The lines of a transcript, as written (a last line without its newline
// too).
std::vector<std::string> transcriptLines(std::string_view transcript);

// Every event of a transcript, in order. A line that is no JSON object fails
// the test that reads it.
std::vector<Json> transcriptEvents(std::string_view transcript);

// The events of one kind, in order.
std::vector<Json> eventsNamed(std::string_view transcript, std::string_view event);

// The lines of one event kind, as written, in order.
std::vector<std::string> eventLines(std::string_view transcript, std::string_view event);

// A member as text: a string as it reads, any other value as JSON writes it;
// nullopt when the object has no such member.
std::optional<std::string> textOf(const Json& object, std::string_view key);

// Control `id` of an "open" or "dump" event; nullptr when it has none.
const Json* controlOf(const Json& event, int id);

// Whether `object` has every member of `members`, each with the same value.
// `members` that are no JSON object fail the test.
bool hasMembers(const Json& object, const Json& members);

// Whether some event of the transcript has every member of `members`, each
// with the same value, e.g. {{"event", "close"}, {"dialog", "READY"}}.
// `members` that are no JSON object fail the test.
bool hasEvent(std::string_view transcript, const Json& members);

// The events that have every member of `members`, in order.
std::vector<Json> eventsWith(std::string_view transcript, const Json& members);

// How many events have every member of `members`.
int countEvents(std::string_view transcript, const Json& members);

// The events from the first that has every member of `members` to the end,
// in order; none when no event has them.
std::vector<Json> eventsFrom(std::string_view transcript, const Json& members);

// Whether some message box said `text` and had `more` members besides, e.g.
// {{"icon", "warning"}}.
bool hasMessage(std::string_view transcript, std::string_view text,
                const Json& more = Json::object());

// Whether some control of the "open" and "dump" events among `events` has
// every member of `members`.
bool hasControl(const std::vector<Json>& events, const Json& members);

// Whether an "open" or "dump" event of the transcript shows control `id`
// with every member of `members`.
bool hasControl(std::string_view transcript, int id, const Json& members);

// Whether an "open" or "dump" event of the transcript shows control `id` as
// a `kind` with this text, and with `more` members besides, e.g.
// {{"enabled", false}}.
bool hasControl(std::string_view transcript, int id, std::string_view kind, std::string_view text,
                const Json& more = Json::object());

// Whether some text member of some event, at any depth (a control's text, a
// message, an answer), holds `text`.
bool mentions(std::string_view transcript, std::string_view text);
// The transcript up to its last line feed: what a running program has
// written whole so far, for reading while it still writes.
std::string_view wholeLines(std::string_view transcript);
// Fails the test unless the transcript ends with the "script-error" event of
// script line `line` that says `message`.
void expectEndsWithScriptError(std::string_view transcript, int line, std::string_view message);

}  // namespace qv::test
