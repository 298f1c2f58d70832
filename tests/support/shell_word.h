// Building shell command lines in tests that drive programs through a shell
// (xvfb-run, tmux, xdotool).
#pragma once

#include <string>

namespace qv::test {

// One shell word that stands for `text`, whatever it holds.
inline std::string shellWord(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

}  // namespace qv::test
