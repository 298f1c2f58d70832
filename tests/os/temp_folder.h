// A temporary folder for one test, removed with everything in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/support/test_files.h"

namespace qv::os::test {

// Gives one test a folder of its own and a scoped change to one environment variable, and undoes
// both when the object is destroyed. TempFolder records a test failure, rather than throwing, when
// no folder could be made. It removes the folder recursively with errors ignored. Its write
// creates any missing subfolders and writes in binary mode, so the bytes land untranslated.
// ScopedEnv restores the earlier value, or unsets the variable if there was none.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "qv-os-") {
    path_ = qv::test::makeTempFolder(prefix);
    if (path_.empty()) ADD_FAILURE() << "no temporary folder";
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes bytes exactly as given.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string full = file(name);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
  }

 private:
  std::string path_;
};

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The getenv result is copied into old_ before setEnvironment runs, because changing the
    // variable may invalidate that pointer.
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    qv::test::setEnvironment(name, value);
  }
  ~ScopedEnv() { qv::test::setEnvironment(name_.c_str(), hadOld_ ? old_.c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace qv::os::test
