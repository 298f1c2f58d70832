/*
 * Parses a script text into Actions, one for each line that is not blank and not a comment. The
 * line's first word picks a Verb from kVerbs. parseLine then reads that verb's arguments into the
 * action's id, a, b, text and cancel fields. Parsing stops at the first malformed line and reports
 * its line number and a message. unescapeText gives set and press their backslash escapes, and
 * verbName maps a Verb back to its script word.
 */
#include "platform/ui/script/script.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/base/text.h"

namespace qv::ui::script {
namespace {

struct VerbInfo {
  std::string_view name;
  Verb verb;
};

constexpr VerbInfo kVerbs[] = {
    {"dialog", Verb::Dialog},
    {"answer", Verb::Answer},
    {"file", Verb::File},
    {"folder", Verb::Folder},
    {"focus", Verb::Focus},
    {"set", Verb::Set},
    {"select", Verb::Select},
    {"check", Verb::Check},
    {"uncheck", Verb::Uncheck},
    {"click", Verb::Click},
    {"press", Verb::Press},
    {"key", Verb::Key},
    {"caret", Verb::Caret},
    {"dump", Verb::Dump},
    {"timer", Verb::Timer},
    {"wait", Verb::Wait},
    {"syscommand", Verb::SysCommand},
    {"navigated", Verb::Navigated},
    {"navigate-error", Verb::NavigateError},
    {"screenshot", Verb::Screenshot},
    {"screen", Verb::Screen},
};

// Splits off the next field (up to one blank); the rest follows the blank.
std::string_view nextField(std::string_view& rest) {
  // Exactly one space separates fields, so two blanks in a row give an empty field. With no blank,
  // the whole rest is the field and the rest becomes empty.
  const std::size_t blank = rest.find(' ');
  std::string_view field = rest.substr(0, blank);
  rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  return field;
}

bool toNumber(std::string_view field, long long& value) {
  if (field.size() > 18) return false;  // no more digits than a long long always holds
  const std::optional<long long> number = wholeNumber<long long>(field);
  if (!number) return false;
  value = *number;
  return true;
}

bool parseLine(std::string_view line, Action& action, std::string& message) {
  std::string_view rest = line;
  const std::string_view word = nextField(rest);
  bool known = false;
  // The loop has no break, but the names in kVerbs all differ, so at most one entry matches.
  for (const VerbInfo& v : kVerbs) {
    if (v.name == word) {
      action.verb = v.verb;
      known = true;
    }
  }
  if (!known) {
    message = "unknown action \"" + std::string(word) + "\"";
    return false;
  }
  auto needId = [&]() {
    long long id;
    // Control ids must lie in 0..65535; the message names the verb, so "click x" gives "click
    // needs a control id".
    if (!toNumber(nextField(rest), id) || id < 0 || id > 65535) {
      message = std::string(word) + " needs a control id";
      return false;
    }
    action.id = static_cast<int>(id);
    return true;
  };
  auto needNoMore = [&]() {
    if (!rest.empty()) {
      message = "unexpected text after " + std::string(word);
      return false;
    }
    return true;
  };
  switch (action.verb) {
    case Verb::Dialog:
      // The dialog name is the whole rest of the line, blanks included.
      action.text = std::string(rest);
      if (action.text.empty()) message = "dialog needs a name";
      return !action.text.empty();
    case Verb::Answer:
      action.text = std::string(rest);
      if (action.text != "ok" && action.text != "yes" && action.text != "no" &&
          action.text != "cancel") {
        message = "answer must be ok, yes, no or cancel";
        return false;
      }
      return true;
    case Verb::File:
    case Verb::Folder:
      if (rest.empty()) {
        message = std::string(word) + " needs a path or cancel";
        return false;
      }
      // The word cancel stands for a cancelled dialog; any other text is a path and keeps its
      // blanks.
      action.cancel = rest == "cancel";
      action.text = std::string(rest);
      return true;
    case Verb::Focus:
    case Verb::Check:
    case Verb::Uncheck:
    case Verb::Click:
      return needId() && needNoMore();
    case Verb::Set:
      if (!needId()) return false;
      // Everything after the id, blanks included, is the text. It may be empty, which asks for an
      // empty text.
      action.text = unescapeText(rest);
      return true;
    case Verb::Select:
      if (!needId()) return false;
      // Indexes below -1 are refused here; the upper bound needs the list and is checked when the
      // action is taken.
      if (!toNumber(nextField(rest), action.a) || action.a < -1) {
        message = "select needs an index";
        return false;
      }
      return needNoMore();
    case Verb::Press:
      action.text = unescapeText(rest);
      if (action.text.empty()) message = "press needs a text";
      return !action.text.empty();
    case Verb::Key:
      action.text = std::string(rest);
      if (action.text != "enter" && action.text != "escape") {
        message = "key must be enter or escape";
        return false;
      }
      return true;
    case Verb::Caret: {
      if (!needId()) return false;
      if (!toNumber(nextField(rest), action.a) || action.a < 0) {
        message = "caret needs a start";
        return false;
      }
      // Without an end the caret is one point: "caret 12 3" gives a = b = 3, "caret 12 3 7" gives
      // 3 to 7, and "caret 12 7 3" fails.
      action.b = action.a;
      if (!rest.empty() && (!toNumber(nextField(rest), action.b) || action.b < action.a)) {
        message = "caret end must be a number not below the start";
        return false;
      }
      return needNoMore();
    }
    case Verb::Dump:
    case Verb::NavigateError:
      return needNoMore();
    case Verb::Timer:
    case Verb::SysCommand:
    case Verb::Wait:
      if (!toNumber(nextField(rest), action.a) || action.a < 0) {
        message = std::string(word) + " needs a number";
        return false;
      }
      // Longer waits would only stand for a script that hangs; ids are ints.
      if (action.verb == Verb::Wait ? action.a > kLongestWaitMs : action.a > INT_MAX) {
        message = action.verb == Verb::Wait ? "wait takes at most 86400000 ms (one day)"
                                            : std::string(word) + " number out of range";
        return false;
      }
      // The number is bounded above before it is narrowed into id; a keeps it as well.
      action.id = static_cast<int>(action.a);
      return needNoMore();
    case Verb::Navigated:
    case Verb::Screenshot:
    case Verb::Screen:
      action.text = std::string(rest);
      if (action.text.empty()) message = std::string(word) + " needs an argument";
      return !action.text.empty();
  }
  // Reached only for a Verb value that no case above names.
  return false;
}

}  // namespace

std::string unescapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only \n, \r, \t and a doubled backslash are escapes. A backslash before any other character,
    // or one at the very end, stays as written, so a backslash followed by q stays two characters.
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char n = text[i + 1];
      const char mapped = n == 'n'    ? '\n'
                          : n == 'r'  ? '\r'
                          : n == 't'  ? '\t'
                          : n == '\\' ? '\\'
                                      : 0;
      if (mapped) {
        out += mapped;
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool parseScript(std::string_view content, std::vector<Action>& actions, ParseError& error) {
  int number = 0;
  while (!content.empty()) {
    // Blank and comment lines are counted too, so every action and every error names its line in
    // the file.
    ++number;
    const std::size_t lf = content.find('\n');
    std::string_view line = content.substr(0, lf);
    content = lf == std::string_view::npos ? std::string_view() : content.substr(lf + 1);
    // A carriage return before the line feed is dropped, so CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    Action action;
    action.line = number;
    std::string message;
    // Parsing stops at the first bad line; actions parsed before it stay in the vector.
    if (!parseLine(line, action, message)) {
      error = {number, message};
      return false;
    }
    actions.push_back(std::move(action));
  }
  return true;
}

const char* verbName(Verb verb) {
  for (const VerbInfo& v : kVerbs) {
    // Each name views a whole string literal, so data() is a terminated C string.
    if (v.verb == verb) return v.name.data();
  }
  return "?";
}

}  // namespace qv::ui::script
