// A temporary ODBC configuration for the driver manager of this process:
// its own odbcinst.ini with the SQLite ODBC driver, a system odbc.ini with
// the data sources asked for and an empty user odbc.ini, named through
// ODBCSYSINI and ODBCINI. unixODBC remembers the configuration folder from
// its first use for the rest of the process, so every configuration of a
// process is written into the same folder; the files are read afresh on
// every listing.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/support/test_files.h"

namespace qv::test {

inline constexpr std::string_view kSqliteOdbcDriver =
    "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

class OdbcConfig {
 public:
  // `dataSources` in the order the file lists them.
  explicit OdbcConfig(std::initializer_list<std::string_view> dataSources)
      : folder_(processFolder().path) {
    write("odbcinst.ini", "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=" +
                              std::string(kSqliteOdbcDriver) + "\n");
    std::string sources = "[ODBC Data Sources]\n";
    for (std::string_view name : dataSources) sources += std::string(name) + "=SQLite3\n";
    for (std::string_view name : dataSources) {
      sources += "\n[" + std::string(name) + "]\nDriver=SQLite3\nDescription=Test source " +
                 std::string(name) + "\nDatabase=" + folder_ + "/" + std::string(name) + ".db\n";
    }
    write("odbc.ini", sources);
    write("user-odbc.ini", "");
#ifndef _WIN32
    qv::test::setEnvironment("ODBCSYSINI", folder_.c_str());
    qv::test::setEnvironment("ODBCINI", (folder_ + "/user-odbc.ini").c_str());
#endif
  }
  ~OdbcConfig() {
    // Nothing defined once the test is over.
    write("odbc.ini", "");
  }
  OdbcConfig(const OdbcConfig&) = delete;
  OdbcConfig& operator=(const OdbcConfig&) = delete;

 private:
#ifdef _WIN32
  // Under Wine, odbc32 hands the calls to the host's unixODBC, which reads
  // the host's environment, not this process's: scripts/test-windows names a
  // host folder in ODBCSYSINI and ODBCINI before Wine starts, and the files
  // are written there (a host path "/tmp/..." is reached through the drive
  // that maps the host's root).
  struct Folder {
    Folder() {
      const char* host = std::getenv("ODBCSYSINI");
      if (!host || !*host) ADD_FAILURE() << "ODBCSYSINI names no folder: run scripts/test-windows";
      path = host ? host : "";
    }
    std::string path;
  };
#else
  struct Folder {
    Folder() {
      path = qv::test::makeTempFolder("qv-odbc-");
      if (path.empty()) ADD_FAILURE() << "no temporary folder";
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  };
#endif
  static const Folder& processFolder() {
    static const Folder folder;
    return folder;
  }

  void write(std::string_view name, const std::string& text) const {
    std::ofstream(folder_ + "/" + std::string(name), std::ios::trunc) << text;
  }

  std::string folder_;
};

}  // namespace qv::test
