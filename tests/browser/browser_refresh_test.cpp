// Refresh, automatic refresh, navigation errors and the connection display.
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

// The address kFullLine leads to: scheme, server, port, then the page name after a slash.
const std::string kFullLine = "server,8080,RecConsoleStatus.qvp";
const std::string kStatusPage = "http://server:8080/RecConsoleStatus.qvp";
const std::string kHeader = " [Referer:Quorvel Console Browser]";

// ShowConnected: text, then both lamps.
const std::vector<std::string> kConnected = {repaintOf(res::kConnectionText, "Connected to server"),
                                             repaintOf(res::kNotConnectedLamp, "hidden"),
                                             repaintOf(res::kConnectedLamp, "shown")};
// The display after a navigation error: the connection text changes, the lamps swap, and the page
// label is cleared.
const std::vector<std::string> kNotConnected = {
    repaintOf(res::kConnectionText, "Not connected ..."),
    repaintOf(res::kNotConnectedLamp, "shown"), repaintOf(res::kConnectedLamp, "hidden"),
    repaintOf(res::kPageLabel, "")};

// Concatenates event lists in order, so an expected transcript can be built from the named pieces.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A refresh that reloads, or one that requests `url` anew.
std::vector<std::string> refreshing(
    const std::string& request,
    const std::string& message = "Refreshing information from Quorvel ...") {
  // Every refresh first repaints the connected display, even after an error. Then it shows the
  // message, makes the request, pauses one second and clears the status line.
  return join({kConnected,
               {repaintOf(res::kStatusLine, message), request, "sleep 1000",
                repaintOf(res::kStatusLine, "")}});
}

struct RefreshCase {
  const char* name;
  std::string commandLine;
  std::string before;  // script lines after the dialog opens and before the refresh
  std::string refresh;
  std::string request;  // what the refresh asks of the web view
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
  *os << c.name;
}

class RefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshTest, ReloadsOrRequestsAnewWithButtonsDisabledMeanwhile) {
  const RefreshCase& c = GetParam();
  // Any line other than kFullLine here lacks its page, which raises one start-up message that must
  // be answered.
  const std::string answers = c.commandLine == kFullLine ? "" : "answer ok\n";
  const BrowserRun run = runBrowser(
      c.commandLine, answers + "dialog 102\n" + c.before + c.refresh + "dump\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
              ElementsAreArray(join({refreshing(c.request), {"dump", "close 102 2", "exit 0"}})));

  // Each sleep snapshot records the controls at that moment. The splash's sleep comes with the
  // page buttons enabled and the refresh's 1000 ms sleep with them disabled. The dump afterwards
  // shows them enabled again.
  ASSERT_EQ(run.sleeps.size(), 2u);  // the splash's, then the refresh's
  EXPECT_TRUE(run.sleeps[0].pageButtonsEnabled);
  EXPECT_EQ(run.sleeps[1].ms, 1000);
  EXPECT_TRUE(run.sleeps[1].pageButtonsDisabled);
  const std::string dump = eventLines(run.result.transcript, "dump").at(0);
  for (int id : {res::kStatusPage, res::kAlertsPage, res::kSummaryPage})
    EXPECT_EQ(controlMember(dump, id, "enabled"), "true") << id;
}

// Refresh reloads when the current address contains the page name, compared with case, and
// otherwise requests the page address with the header. "?detail=cpu" still contains the name, so
// it reloads, while "recconsolestatus.qvp" does not match the name, so the page is requested anew.
INSTANTIATE_TEST_SUITE_P(
    Refresh, RefreshTest,
    ::testing::Values(
        RefreshCase{"PageShownReloads", kFullLine, "", click(res::kRefresh), "reload"},
        RefreshCase{"EnterIsRefresh", kFullLine, "", "key enter\n", "reload"},
        RefreshCase{"LinkNamingThePageReloads", kFullLine,
                    "navigated http://server:8080/RecConsoleStatus.qvp?detail=cpu\n",
                    click(res::kRefresh), "reload"},
        RefreshCase{"LinkElsewhereRequestsThePage", kFullLine,
                    "navigated http://server:8080/Other.qvp\n", click(res::kRefresh),
                    "navigate " + kStatusPage + kHeader},
        // The page name is compared with case.
        RefreshCase{"LinkWithOtherCaseRequestsThePage", kFullLine,
                    "navigated http://server:8080/recconsolestatus.qvp\n", click(res::kRefresh),
                    "navigate " + kStatusPage + kHeader},
        // An empty page name is found in every address.
        RefreshCase{"EmptyPageReloads", "server,8080", "", click(res::kRefresh), "reload"}),
    [](const auto& info) { return std::string(info.param.name); });

// Switching auto-refresh on sets timer 1 to 10000 ms, shows the enabled message and refreshes at
// once. The timer refreshes once more after 10000 ms. Switching it off kills timer 1, so the 30000
// ms wait that follows brings no refresh.
TEST(AutoRefresh, OnRefreshesAtOnceAndEveryTenSecondsOffStops) {
  const BrowserRun run =
      runBrowser(kFullLine, "dialog 102\n" + click(res::kAutoRefresh) + "wait 10000\n" +
                                click(res::kAutoRefresh) + "wait 30000\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
              ElementsAreArray(join({
                  {"timer 1 10000", repaintOf(res::kStatusLine, "Auto-refesh enabled ..."),
                   "sleep 1000", repaintOf(res::kStatusLine, "")},
                  refreshing("reload"),
                  refreshing("reload"),  // the timer's
                  {"kill-timer 1", repaintOf(res::kStatusLine, "Auto-refesh disabled ..."),
                   "sleep 1000", repaintOf(res::kStatusLine, ""), "close 102 2", "exit 0"},
              })));
}

// Timer 7 was never set, yet its tick still refreshes: the handler does not look at the id.
TEST(AutoRefresh, TimerRefreshesWhateverItsId) {
  const BrowserRun run = runBrowser(kFullLine, "dialog 102\ntimer 7\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
              ElementsAreArray(join({refreshing("reload"), {"close 102 2", "exit 0"}})));
}

// A navigation error during auto-refresh shows the not-connected display and releases the toggle
// but leaves timer 1 running. Each later tick then requests the page anew with the "Reconnecting"
// message. Clicking the released toggle counts as switching it on again, so the timer is set
// instead of killed and the refresh that follows reloads.
TEST(NavigationError, DuringAutoRefreshReleasesTheToggleButKeepsTheTimer) {
  const BrowserRun run =
      runBrowser(kFullLine, "dialog 102\n" + click(res::kAutoRefresh) +
                                "navigate-error\ndump\nwait 10000\nnavigate-error\nwait 10000\n" +
                                click(res::kAutoRefresh) + "key escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  const auto reconnecting =
      refreshing("navigate " + kStatusPage + kHeader, "Reconnecting to Quorvel ...");
  EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
              ElementsAreArray(join({
                  {"timer 1 10000", repaintOf(res::kStatusLine, "Auto-refesh enabled ..."),
                   "sleep 1000", repaintOf(res::kStatusLine, "")},
                  refreshing("reload"),
                  kNotConnected,  // no kill-timer: the toggle was released, not clicked
                  {"dump"},
                  reconnecting,  // the timer's refresh
                  kNotConnected,
                  reconnecting,  // and again while the server stays away
                  // Clicking the released toggle restarts the timer; the error was dealt with.
                  {"timer 1 10000", repaintOf(res::kStatusLine, "Auto-refesh enabled ..."),
                   "sleep 1000", repaintOf(res::kStatusLine, "")},
                  refreshing("reload"),
                  {"close 102 2", "exit 0"},
              })));
  // This dump is taken right after the first error, while the toggle is released.
  const std::string dump = eventLines(run.result.transcript, "dump").at(0);
  EXPECT_EQ(controlMember(dump, res::kAutoRefresh, "checked"), "false");
  EXPECT_EQ(controlMember(dump, res::kConnectionText, "text"), "Not connected ...");
  EXPECT_EQ(controlMember(dump, res::kNotConnectedLamp, "visible"), "true");
  EXPECT_EQ(controlMember(dump, res::kConnectedLamp, "visible"), "false");
  EXPECT_EQ(controlMember(dump, res::kPageLabel, "text"), "");
}

// After an error a page button still stops, requests its page and sets its label, but it does not
// restore the connected display. The next refresh reconnects to the Alerts page chosen since.
TEST(NavigationError, PageButtonLeavesTheDisplayNotConnected) {
  const BrowserRun run =
      runBrowser(kFullLine, "dialog 102\nnavigate-error\n" + click(res::kAlertsPage) + "dump\n" +
                                click(res::kRefresh) + "key escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
              ElementsAreArray(join({
                  kNotConnected,
                  {"stop", repaintOf(res::kStatusLine, "Redirecting - please wait ..."),
                   "navigate http://server:8080/RecConsoleErrors.qvp" + kHeader,
                   repaintOf(res::kPageLabel, "Recently Triggered Alerts"), "sleep 1000",
                   repaintOf(res::kStatusLine, ""), "dump"},
                  // The next refresh still reconnects, to the page chosen since.
                  refreshing("navigate http://server:8080/RecConsoleErrors.qvp" + kHeader,
                             "Reconnecting to Quorvel ..."),
                  {"close 102 2", "exit 0"},
              })));
  const std::string dump = eventLines(run.result.transcript, "dump").at(0);
  EXPECT_EQ(controlMember(dump, res::kConnectionText, "text"), "Not connected ...");
  EXPECT_EQ(controlMember(dump, res::kNotConnectedLamp, "visible"), "true");
}

// With auto-refresh off, the error sets no timer, so 30000 ms pass with no refresh.
TEST(NavigationError, WithoutAutoRefreshNoTimerRuns) {
  const BrowserRun run =
      runBrowser(kFullLine, "dialog 102\nnavigate-error\nwait 30000\nkey escape\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.transcript;
  EXPECT_THAT(after(summarise(run.result.transcript), "open 102"),
              ElementsAreArray(join({kNotConnected, {"close 102 2", "exit 0"}})));
}

}  // namespace
}  // namespace qv::test
