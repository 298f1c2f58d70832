/*
 * Turns the scripted backend's transcript into one short text line per event, and reads single
 * members back out of one transcript line. summarise parses the whole transcript with
 * transcriptEvents and maps each event through summariseEvent. after and only then cut or filter
 * those summary lines by prefix, so a test compares just the stretch it cares about. member and
 * controlMember parse one line and return a member as text through textOf.
 */
#include "tests/browser/transcript_summary.h"

namespace qv::test {
namespace {

std::string summariseEvent(const Json& fields) {
  // A missing member reads as empty text, so a summary never fails: a navigate event without
  // headers gives "navigate URL []".
  const auto get = [&](std::string_view key) { return textOf(fields, key).value_or(""); };
  const std::string event = get("event");
  if (event == "navigate") return "navigate " + get("url") + " [" + get("headers") + "]";
  if (event == "repaint") {
    // A repaint without an id covers a whole dialog and is named by its dialog.
    if (!textOf(fields, "id")) return "repaint " + get("dialog");
    const std::string id = get("id");
    // Only a visible value of "true" gives "shown"; any other value, or none, gives "hidden".
    if (get("kind") == "icon")
      return "repaint " + id + (get("visible") == "true" ? " shown" : " hidden");
    return "repaint " + id + " " + get("text");
  }
  if (event == "sleep") return "sleep " + get("ms");
  if (event == "timer") return "timer " + get("id") + " " + get("ms");
  if (event == "kill-timer") return "kill-timer " + get("id");
  if (event == "open-url") return "open-url " + get("url");
  if (event == "message")
    return "message " + get("text") + " / " + get("title") + " / " + get("icon");
  if (event == "open") return "open " + get("dialog") + " " + get("title");
  if (event == "show") return "show " + get("dialog");
  if (event == "close") return "close " + get("dialog") + " " + get("result");
  if (event == "exit") return "exit " + get("code");
  if (event == "script-error") return "script-error " + get("message");
  // Events with no form of their own, such as stop and reload, appear as their bare name; an event
  // without one gives an empty line.
  return event;
}

}  // namespace

std::optional<std::string> member(std::string_view line, std::string_view key) {
  // at(0) throws std::out_of_range when the line holds no event; only the first event is read.
  return textOf(transcriptEvents(line).at(0), key);
}

std::optional<std::string> controlMember(std::string_view line, int id, std::string_view key) {
  const std::vector<Json> events = transcriptEvents(line);
  const Json* control = controlOf(events.at(0), id);
  // An event with no control of this id gives nullopt rather than an error.
  if (control == nullptr) return std::nullopt;
  return textOf(*control, key);
}

std::string repaintOf(int id, std::string_view text) {
  return "repaint " + std::to_string(id) + " " + std::string(text);
}

std::vector<std::string> summarise(std::string_view transcript) {
  std::vector<std::string> out;
  for (const Json& event : transcriptEvents(transcript)) out.push_back(summariseEvent(event));
  return out;
}

std::vector<std::string> after(const std::vector<std::string>& lines, std::string_view prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(prefix))
      return {lines.begin() + static_cast<long>(i) + 1, lines.end()};
  }
  // With no match, every line is returned, not an empty list.
  return lines;
}

std::vector<std::string> only(const std::vector<std::string>& lines,
                              std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    for (std::string_view p : prefixes) {
      if (line.starts_with(p)) {
        out.push_back(line);
        // Stopping at the first matching prefix keeps a line that matches several prefixes from
        // being added twice.
        break;
      }
    }
  }
  return out;
}

}  // namespace qv::test
