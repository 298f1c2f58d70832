// What qvscript prints and cannot deliver (a full disk behind its standard
// output) ends the run with status 2 and says so, never with success.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/os/paths.h"
#include "tests/os/temp_folder.h"

namespace {

// name labels the test instance; arguments are pasted unquoted into the shell command, so paths
// inside carry their own single quotes.
struct Refused {
  const char* name;
  const char* arguments;
};

class StandardOutput : public ::testing::TestWithParam<Refused> {};

TEST_P(StandardOutput, FullDeviceIsAFailure) {
  // Writes to /dev/full fail for lack of space; systems without it skip the test.
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  qv::os::test::TempFolder dir;
  // The command runs from the source folder so the relative template paths resolve.
  const std::string command = "cd '" QV_SOURCE_DIR "' && '" QV_BINARY_DIR "/bin/qvscript' " +
                              std::string(GetParam().arguments) + " >/dev/full 2>'" +
                              dir.file("err.txt") + "'";
  const int status = std::system(command.c_str());
  // A shell that dies by a signal fails here instead of reading a meaningless exit code.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  // The whole of standard error is this one line, naming the output as "-".
  EXPECT_EQ(qv::os::readWholeFile(dir.file("err.txt")).value_or(""),
            "-: error: cannot be written\n");
}

// The last argument names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Commands, StandardOutput,
    ::testing::Values(Refused{"Answers", "answers 'templates/Service Status Check.vbt'"},
                      Refused{"RenderToStandardOutput",
                              "render 'templates/Service Status Check.vbt' -o -"},
                      Refused{"Info", "info 'templates/Service Status Check.vbt'"},
                      Refused{"Help", "--help"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
