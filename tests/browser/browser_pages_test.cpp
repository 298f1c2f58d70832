// The page buttons, "Other Web Reports ..." and the system menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "browser/res/resources.h"
#include "tests/browser/browser_run.h"
#include "tests/browser/transcript_summary.h"
#include "tests/support/script_lines.h"

namespace qv::test {
namespace {

namespace res = browser::res;

using ::testing::ElementsAre;

// kFullLine gives server, port and page. kHeader is the referer text that follows every requested
// address in a navigate event.
const std::string kFullLine = "server,8080,RecConsoleStatus.qvp";
const std::string kHeader = " [Referer:Quorvel Console Browser]";

// One page-button case: the command line, the answers to any start-up messages it raises, the
// button to click, and the address and page label expected after the click.
struct PageCase {
  const char* name;
  std::string commandLine;
  std::string answers;  // for the start-up messages
  int button;
  std::string url;
  std::string label;
};

// Lets gtest print a failing case by its name rather than as the bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

class PageButtonTest : public ::testing::TestWithParam<PageCase> {};

// After the click, the web view must stop, the status line must say it is redirecting, and the
// page must be requested with the header. The label then changes, a one-second pause follows, the
// status line is cleared, and escape closes dialog 102 with result 2.
TEST_P(PageButtonTest, StopsAndRequestsThePageWithTheHeader) {
  const PageCase& c = GetParam();
  const BrowserRun run = runBrowser(
      c.commandLine, c.answers + "dialog 102\n" + click(c.button) + "dump\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(
      after(summarise(run.result.transcript), "open 102"),
      ElementsAre("stop", repaintOf(res::kStatusLine, "Redirecting - please wait ..."),
                  "navigate " + c.url + kHeader, repaintOf(res::kPageLabel, c.label), "sleep 1000",
                  repaintOf(res::kStatusLine, ""), "dump", "close 102 2", "exit 0"));
  // Only the clicked button stays selected; the connection display is untouched.
  const std::string dump = eventLines(run.result.transcript, "dump").at(0);
  // The first open event is the splash window and the second is the main dialog. The connection
  // text it opened with must match the one in the dump taken after the click.
  const std::string opened = eventLines(run.result.transcript, "open").at(1);
  for (int id : {res::kStatusPage, res::kAlertsPage, res::kSummaryPage}) {
    EXPECT_EQ(controlMember(dump, id, "checked"), id == c.button ? "true" : "false") << id;
    EXPECT_EQ(controlMember(dump, id, "enabled"), "true") << id;
  }
  EXPECT_EQ(controlMember(dump, res::kConnectionText, "text"),
            controlMember(opened, res::kConnectionText, "text"));
}

// Each case name also becomes the test name through the lambda. In DetailsMissing the page field
// is absent, so the start-up message is answered, and the Alerts button requests a bare path with
// no server or port.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageButtonTest,
    ::testing::Values(
        // Status is the start page: pressing it again requests it anew.
        PageCase{"StatusAgain", kFullLine, "", res::kStatusPage,
                 "http://server:8080/RecConsoleStatus.qvp", "Current Monitoring Status"},
        PageCase{"Alerts", kFullLine, "", res::kAlertsPage,
                 "http://server:8080/RecConsoleErrors.qvp", "Recently Triggered Alerts"},
        PageCase{"SummaryRequestsConsoleControl", kFullLine, "", res::kSummaryPage,
                 "http://server:8080/ConsoleControl.qvp", "Quorvel Monitor System Summary"},
        PageCase{"DetailsMissing", "server,8080", "answer ok\n", res::kAlertsPage,
                 "/RecConsoleErrors.qvp", "Recently Triggered Alerts"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link leaves for Other.qvp after the Summary click. The refresh then requests
// ConsoleControl.qvp anew instead of reloading, which shows the click changed the page that
// refresh checks the current address against.
TEST(PageButtons, RefreshAfterAPageButtonWorksOnTheNewPage) {
  const BrowserRun run = runBrowser(kFullLine, "dialog 102\n" + click(res::kSummaryPage) +
                                                   "navigated http://server:8080/Other.qvp\n" +
                                                   click(res::kRefresh) + "key escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(only(after(summarise(run.result.transcript), "open 102"), {"navigate", "reload"}),
              ElementsAre("navigate http://server:8080/ConsoleControl.qvp" + kHeader,
                          "navigate http://server:8080/ConsoleControl.qvp" + kHeader));
}

// launchFails tells the scripted run to report that opening the user's browser failed. opened is
// the address expected in the open-url event.
struct ReportsCase {
  const char* name;
  std::string commandLine;
  std::string answers;
  bool launchFails;
  std::string opened;
};

void PrintTo(const ReportsCase& c, std::ostream* os) {
  *os << c.name;
}

class OtherReportsTest : public ::testing::TestWithParam<ReportsCase> {};

TEST_P(OtherReportsTest, OpensTheBaseAddressInTheUsersBrowser) {
  const ReportsCase& c = GetParam();
  ui::script::ScriptSettings settings;
  settings.launchFails = c.launchFails;
  const BrowserRun run = runBrowser(
      c.commandLine, c.answers + "dialog 102\npress Other Web Reports ...\nkey escape\n", settings);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  // The base address is scheme, server and port with no page. It is opened between the
  // "Connecting" status and a one-second pause, and no error event follows even when the launch
  // fails.
  EXPECT_THAT(
      after(summarise(run.result.transcript), "open 102"),
      ElementsAre(repaintOf(res::kStatusLine, "Connecting to Quorvel ..."), "open-url " + c.opened,
                  "sleep 1000", repaintOf(res::kStatusLine, ""), "close 102 2", "exit 0"));
}

// In DetailsMissing the port "abc" is not a number, so no base address is formed and open-url
// receives an empty address.
INSTANTIATE_TEST_SUITE_P(
    Reports, OtherReportsTest,
    ::testing::Values(ReportsCase{"Connected", kFullLine, "", false, "http://server:8080"},
                      // Nothing tells the user when no browser opens.
                      ReportsCase{"LaunchFails", kFullLine, "", true, "http://server:8080"},
                      ReportsCase{"DetailsMissing", "server,abc,RecConsoleStatus.qvp",
                                  "answer ok\n", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// System command 16 is the About item added to the system menu. The About box is dialog 100, and
// enter closes it with result 1 before escape closes dialog 102 with 2.
TEST(SystemMenu, AboutItemOpensTheAboutBox) {
  const BrowserRun run =
      runBrowser(kFullLine, "dialog 102\nsyscommand 16\ndialog 100\nkey enter\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
              ElementsAre("open 100 About the Quorvel Console Browser", "close 100 1",
                          "close 102 2", "exit 0"));
  // Index 2 is the About box, opened after the splash and the main dialog. Its icon text "133" is
  // the same icon the main dialog carries at start.
  const std::string about = eventLines(run.result.transcript, "open").at(2);
  EXPECT_EQ(controlMember(about, res::kAboutIcon, "text"), "133");
  EXPECT_EQ(controlMember(about, res::kAboutName, "text"), "Quorvel Console Browser");
  EXPECT_EQ(controlMember(about, res::kAboutSuite, "text"), "Part of the Quorvel Console Suite");
  EXPECT_EQ(controlMember(about, res::kAboutVersion, "text"), "Version 1.0");
  EXPECT_EQ(controlMember(about, res::kAboutNotice, "text"), "Copyright (C) Quorvel Monitoring");
}

// The command sent, the script lines run after it, and the events expected after "open 102".
struct SysCommandCase {
  int command;
  std::string script;  // after the command
  std::vector<std::string> events;
};

// Masking the four low bits turns 0x0013 into 0x0010, which is 16, the About item. The other three
// are the standard minimise, move and close commands. Close ends the dialog with result 2, like
// cancel, without any further key.
TEST(SystemMenu, OtherCommandsKeepTheirUsualEffect) {
  const SysCommandCase cases[] = {
      // The four low bits do not count.
      {0x0013,
       "dialog 100\nkey enter\nkey escape\n",
       {"open 100 About the Quorvel Console Browser", "close 100 1", "close 102 2", "exit 0"}},
      {0xF020, "key escape\n", {"close 102 2", "exit 0"}},  // minimise
      {0xF010, "key escape\n", {"close 102 2", "exit 0"}},  // move
      {0xF060, "", {"close 102 2", "exit 0"}},              // close: the cancel path
  };
  for (const SysCommandCase& c : cases) {
    const BrowserRun run = runBrowser(
        kFullLine, "dialog 102\nsyscommand " + std::to_string(c.command) + "\n" + c.script);
    ASSERT_EQ(run.result.exitCode, 0) << c.command << "\n" << run.result.transcript;
    EXPECT_EQ(after(summarise(run.result.transcript), "open 102"), c.events) << c.command;
  }
}

// Clicks the close control by id, presses it by its caption, then tries the escape key. Each must
// close dialog 102 with result 2 and exit with 0.
TEST(Closing, CloseButtonAndEscapeEndTheProgram) {
  for (const std::string& action :
       {click(res::kClose), std::string("press Close\n"), std::string("key escape\n")}) {
    const BrowserRun run = runBrowser(kFullLine, "dialog 102\n" + action);
    EXPECT_EQ(run.result.exitCode, 0) << action;
    EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
                ElementsAre("close 102 2", "exit 0"))
        << action;
  }
}

}  // namespace
}  // namespace qv::test
