/*
 * Parses one line of control input into a ControlCommand. "fail" takes an optional status from 400
 * to 599, with a default when none is given. "recover" takes no argument, and "stop" or "quit"
 * take none either. Surrounding whitespace is ignored, and anything else gives nullopt.
 */
#include "tools/console-demo/control.h"

#include "platform/base/text.h"

namespace qv::console {
namespace {

// Strips spaces, tabs, CR and LF from both ends. For example, "  fail 503\r\n" becomes "fail 503".
// Empty or all-blank text gives an empty view.
std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace

// Blank text means the default status. Otherwise the text must be a whole number in the range 400
// to 599 inclusive, so "399", "600" and "5x" all give nullopt.
std::optional<int> parseFailStatus(std::string_view text) {
  text = trim(text);
  if (text.empty()) return kDefaultFailStatus;
  const std::optional<int> status = wholeNumber<int>(text);
  if (!status || *status < 400 || *status > 599) return std::nullopt;
  return status;
}

std::optional<ControlCommand> parseControlLine(std::string_view line) {
  line = trim(line);
  // The word ends at the first space or tab. The rest keeps its leading blanks, which trim later
  // drops, so "fail   502" yields 502. An empty line gives an empty word and is rejected.
  const auto space = line.find_first_of(" \t");
  const std::string_view word = line.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space);
  if (word == "fail") {
    const auto status = parseFailStatus(rest);
    if (!status) return std::nullopt;
    return ControlCommand{ControlAction::Fail, *status};
  }
  // Words other than "fail" take no argument, so "stop now" is rejected.
  if (!trim(rest).empty()) return std::nullopt;
  if (word == "recover") return ControlCommand{ControlAction::Recover, 0};
  if (word == "stop" || word == "quit") return ControlCommand{ControlAction::Stop, 0};
  return std::nullopt;
}

}  // namespace qv::console
