// Where a command's text goes: a C standard stream, or kept in memory to be
// printed later. Not the C++ streams: they build a locale and its facets at
// every start of qvscript, whatever it prints.
#pragma once

#include <concepts>
#include <cstdio>
#include <string>
#include <string_view>

namespace qv::cli {

class Output {
 public:
  // Kept in memory, for text().
  Output() = default;
  explicit Output(std::FILE* stream) : stream_(stream) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Output& operator<<(std::string_view text);
  Output& operator<<(char c) { return *this << std::string_view(&c, 1); }
  // A char is a character (the overload above); any other integer a number.
  template <std::integral Number>
  Output& operator<<(Number n) {
    return *this << std::string_view(std::to_string(n));
  }

  // Sends what the stream holds on; false when it has refused any byte.
  bool flush();

  const std::string& text() const { return kept_; }

 private:
  std::FILE* stream_ = nullptr;
  std::string kept_;
};

}  // namespace qv::cli
