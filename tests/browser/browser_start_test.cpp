// Start-up: the command line, the missing-details messages, the title, the
// start page and the splash window.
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
using ::testing::ElementsAreArray;

// The start-up can raise two messages. An empty line raises kNoDetails and then kMissing, while a
// line missing a field raises only kMissing. Each is followed by the missing-details label.
const std::string kHeader = " [Referer:Quorvel Console Browser]";
const std::string kNoDetails =
    "message No Quorvel monitoring server connection details specified. Please access this "
    "utility from the Quorvel Console application ... / qvbrowser / warning";
const std::string kMissing =
    "message No (or missing) Quorvel monitoring server connection details specified. Please "
    "access this utility from the Quorvel Console application ... / qvbrowser / warning";
const std::string kLabelMissing = repaintOf(res::kPageLabel, "[Connection Details Missing]");
const std::string kConnected = repaintOf(res::kConnectionText, "Connected to server");
// The splash window closing with result 0. Its place among the events shows whether it closed
// before or after the start page was requested.
const std::string kSplashGone = "close 138 0";
const std::string kTemplateTitle = "Quorvel Console Browser";

struct StartCase {
  const char* name;
  std::string commandLine;
  // Messages, requests, page label, connection text and the splash's end, in order.
  std::vector<std::string> events;
  std::string title;
  // 0 matches none of the page buttons, so all three must be unchecked.
  int selected;  // the page button selected at start; 0 for none
};

// When details are missing, the splash closes before any message. A page name that is not one of
// the three, or one with a blank kept after the comma, is still requested but gives no label and
// no selected button. "8080x" reads as 8080 and -1 is accepted as given. A fourth field is
// dropped, and a line feed separates fields as a comma does.
std::vector<StartCase> startCases() {
  const std::string longPage(600, 'p');
  // With 478 bytes of server, the line is 489 bytes and the address 496, so both fit in 499. The
  // title is 25 + 478 + 1 = 504 bytes and is cut to 499.
  const std::string longServer(478, 's');
  return {
      {"FullLine",
       "server,8080,RecConsoleStatus.qvp",
       {kConnected, "navigate http://server:8080/RecConsoleStatus.qvp" + kHeader,
        repaintOf(res::kPageLabel, "Current Monitoring Status"), kSplashGone},
       "Quorvel Console Browser [server]",
       res::kStatusPage},
      {"EmptyLine",
       "",
       {kSplashGone, kNoDetails, kLabelMissing, kMissing, kLabelMissing},
       kTemplateTitle,
       0},
      {"NoPage", "server,8080", {kSplashGone, kMissing, kLabelMissing}, kTemplateTitle, 0},
      {"EmptyFieldVanishes",
       "server,,RecConsoleStatus.qvp",
       {kSplashGone, kMissing, kLabelMissing},
       kTemplateTitle,
       0},
      {"PortNotANumber",
       "server,abc,RecConsoleStatus.qvp",
       {kSplashGone, kMissing, kLabelMissing, kConnected,
        "navigate /RecConsoleStatus.qvp" + kHeader,
        repaintOf(res::kPageLabel, "Current Monitoring Status")},
       kTemplateTitle,
       res::kStatusPage},
      {"BlanksAfterCommas",
       "server, 8080, RecConsoleStatus.qvp",
       {kConnected, "navigate http://server:8080/ RecConsoleStatus.qvp" + kHeader, kSplashGone},
       "Quorvel Console Browser [server]",
       0},
      {"UnknownPage",
       "server,8080,ConsoleControl.qvp",
       {kConnected, "navigate http://server:8080/ConsoleControl.qvp" + kHeader, kSplashGone},
       "Quorvel Console Browser [server]",
       0},
      {"PortWithTrailingLetters",
       "server,8080x,RecConsoleErrors.qvp",
       {kConnected, "navigate http://server:8080/RecConsoleErrors.qvp" + kHeader,
        repaintOf(res::kPageLabel, "Recently Triggered Alerts"), kSplashGone},
       "Quorvel Console Browser [server]",
       res::kAlertsPage},
      {"NegativePort",
       "server,-1,RecConsoleStatus.qvp",
       {kConnected, "navigate http://server:-1/RecConsoleStatus.qvp" + kHeader,
        repaintOf(res::kPageLabel, "Current Monitoring Status"), kSplashGone},
       "Quorvel Console Browser [server]",
       res::kStatusPage},
      {"FourthFieldIgnored",
       "server,8080,RecConsoleStatus.qvp,extra",
       {kConnected, "navigate http://server:8080/RecConsoleStatus.qvp" + kHeader,
        repaintOf(res::kPageLabel, "Current Monitoring Status"), kSplashGone},
       "Quorvel Console Browser [server]",
       res::kStatusPage},
      {"LineFeedSeparates",
       "server\n8080\nRecConsoleSummary.qvp",
       {kConnected, "navigate http://server:8080/RecConsoleSummary.qvp" + kHeader,
        repaintOf(res::kPageLabel, "Quorvel Monitor System Summary"), kSplashGone},
       "Quorvel Console Browser [server]",
       res::kSummaryPage},
      // The tail is cut to 499 bytes, and the address formed from it again.
      {"TailOver499Bytes",
       "s,8080," + longPage,
       {repaintOf(res::kConnectionText, "Connected to s"),
        "navigate " + ("http://s:8080/" + longPage.substr(0, 492)).substr(0, 499) + kHeader,
        kSplashGone},
       "Quorvel Console Browser [s]",
       0},
      // The line and the address fit their buffers, the title does not.
      {"TitleOver499Bytes",
       longServer + ",8080,R.qvp",
       {repaintOf(res::kConnectionText, "Connected to ") + longServer,
        "navigate http://" + longServer + ":8080/R.qvp" + kHeader, kSplashGone},
       ("Quorvel Console Browser [" + longServer + "]").substr(0, 499),
       0},
  };
}

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class StartTest : public ::testing::TestWithParam<StartCase> {};

// The script answers "ok" once for each expected message. The filter keeps messages, requests,
// label and connection-text repaints and the splash's close, so lamps and sleeps do not enter the
// comparison.
TEST_P(StartTest, ReadsTheCommandLine) {
  const StartCase& c = GetParam();
  std::string script;
  for (const std::string& e : c.events) {
    if (e.starts_with("message")) script += "answer ok\n";
  }
  script += "dialog 102\nkey escape\n";
  const BrowserRun run = runBrowser(c.commandLine, script);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;

  const auto lines = summarise(run.result.transcript);
  EXPECT_THAT(only(lines, {"message", "navigate", repaintOf(res::kPageLabel, ""),
                           repaintOf(res::kConnectionText, ""), "close 138"}),
              ElementsAreArray(c.events));

  const auto opened = eventLines(run.result.transcript, "open");
  ASSERT_EQ(opened.size(), 2u);  // the splash window, then the main dialog
  const std::string& main = opened[1];
  // The title and the checked states are read from the main dialog's open event, the second open
  // after the splash.
  EXPECT_EQ(member(main, "title"), c.title);
  for (int button : {res::kStatusPage, res::kAlertsPage, res::kSummaryPage}) {
    EXPECT_EQ(controlMember(main, button, "checked"), button == c.selected ? "true" : "false")
        << "button " << button;
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLines, StartTest, ::testing::ValuesIn(startCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The splash opens, shows and repaints before anything else. The display is set to connected and
// the page is requested and labelled, then a 500 ms sleep keeps the splash up. Only then does it
// close and the main dialog open with the server in its title.
TEST(StartOrder, SplashShowsWhileTheStartPageIsRequested) {
  const BrowserRun run = runBrowser("server,8080,RecConsoleStatus.qvp", "dialog 102\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(
      summarise(run.result.transcript),
      ElementsAre("open 138 ", "show 138", "repaint 138", kConnected,
                  repaintOf(res::kNotConnectedLamp, "hidden"),
                  repaintOf(res::kConnectedLamp, "shown"),
                  "navigate http://server:8080/RecConsoleStatus.qvp" + kHeader,
                  repaintOf(res::kPageLabel, "Current Monitoring Status"), "sleep 500", kSplashGone,
                  "open 102 Quorvel Console Browser [server]", "close 102 2", "exit 0"));
  // The main dialog opens already showing the connected text and lamps set while the splash was
  // up.
  const auto main = eventLines(run.result.transcript, "open")[1];
  EXPECT_EQ(controlMember(main, res::kConnectionText, "text"), "Connected to server");
  EXPECT_EQ(controlMember(main, res::kConnectedLamp, "visible"), "true");
  EXPECT_EQ(controlMember(main, res::kNotConnectedLamp, "visible"), "false");
}

// An empty line needs two answers. The connection text stays empty and both lamps hidden, and only
// the label tells of the missing details.
TEST(StartOrder, MissingDetailsLeaveTheDisplayBlank) {
  const BrowserRun run = runBrowser("", "answer ok\nanswer ok\ndialog 102\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  const auto main = eventLines(run.result.transcript, "open")[1];
  EXPECT_EQ(controlMember(main, res::kConnectionText, "text"), "");
  EXPECT_EQ(controlMember(main, res::kNotConnectedLamp, "visible"), "false");
  EXPECT_EQ(controlMember(main, res::kConnectedLamp, "visible"), "false");
  EXPECT_EQ(controlMember(main, res::kPageLabel, "text"), "[Connection Details Missing]");
}

// The first sleep is the splash's 500 ms. The snapshot taken then already holds icon 133 and a
// system menu of a separator and the About item with command 16, so both are in place before
// dialog 102 opens.
TEST(StartOrder, SystemMenuAndIconAreSetBeforeTheDialogShows) {
  const BrowserRun run = runBrowser("server,8080,RecConsoleStatus.qvp", "dialog 102\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  ASSERT_FALSE(run.sleeps.empty());
  const SleepSnapshot& atStart = run.sleeps.front();
  EXPECT_EQ(atStart.ms, 500);
  EXPECT_EQ(atStart.icon, "133");
  ASSERT_EQ(atStart.systemMenu.size(), 2u);
  EXPECT_EQ(atStart.systemMenu[0].text, "");  // the separator
  EXPECT_EQ(atStart.systemMenu[1].text, "&About Quorvel Console Browser...");
  EXPECT_EQ(atStart.systemMenu[1].command, 16);
}

}  // namespace
}  // namespace qv::test
