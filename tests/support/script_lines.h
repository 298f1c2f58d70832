// Lines of a user's script that name a control, with the id taken from the
// resource headers rather than written as a number.
#pragma once

#include <string>
#include <string_view>

namespace qv::test {

inline std::string click(int id) {
  return "click " + std::to_string(id) + "\n";
}
// Types `text` into the field (an empty text clears it).
inline std::string set(int id, std::string_view text) {
  return "set " + std::to_string(id) + (text.empty() ? "" : " ") + std::string(text) + "\n";
}
// Chooses entry `index` of a list (-1: none).
inline std::string select(int id, int index) {
  return "select " + std::to_string(id) + " " + std::to_string(index) + "\n";
}
inline std::string focus(int id) {
  return "focus " + std::to_string(id) + "\n";
}
inline std::string check(int id) {
  return "check " + std::to_string(id) + "\n";
}
inline std::string uncheck(int id) {
  return "uncheck " + std::to_string(id) + "\n";
}
// Places the caret before byte `at` of the field.
inline std::string caret(int id, int at) {
  return "caret " + std::to_string(id) + " " + std::to_string(at) + "\n";
}
// Selects bytes `start` to `end` of the field.
inline std::string caret(int id, int start, int end) {
  return "caret " + std::to_string(id) + " " + std::to_string(start) + " " + std::to_string(end) +
         "\n";
}

}  // namespace qv::test
