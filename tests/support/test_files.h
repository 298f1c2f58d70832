// Temporary folders and environment variables for tests, the same on Linux
// and in the Windows build (which has neither mkdtemp nor setenv).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace qv::test {

// A new, empty folder in the system's temporary folder, named `prefix` and
// six random letters; empty when none could be made. Written with "/" on
// Windows too, so that a path put into a script line needs no escapes.
inline std::string makeTempFolder(std::string_view prefix) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return {};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(prefix);
    for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
    const std::filesystem::path folder = base / name;
    // False when it existed already: try another name.
    if (std::filesystem::create_directory(folder, error)) return folder.generic_string();
    if (error) return {};
  }
  return {};
}

// The file's text, empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sets a variable of this process's environment; nullptr removes it.
inline void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value ? value : "");  // an empty value removes it
#else
  if (value) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
#endif
}

}  // namespace qv::test
