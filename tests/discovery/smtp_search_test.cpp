// FIND_EMAILSERVER driven by scripts, probing real loopback ports: only a
// server that accepts the connection is listed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/discovery/search_run.h"
#include "tests/net/loopback_listener.h"

namespace qv::wizard::test {
namespace {

using os::test::LoopbackSocket;
using Strings = std::vector<std::string>;

// The list as it stands with nothing found, for hasControl.
const Json kNoSmtpServers = {{"items", Json::array({"No Windows SMTP Servers were found ..."})}};

TEST(SmtpServerSearch, ListsOnlyServersThatAcceptTheConnection) {
  LoopbackSocket listener(/*listen=*/true);  // accepts, and never greets
  // A port of 0 means the listener could not bind, and every later check would be meaningless.
  ASSERT_NE(listener.port(), 0);
  // Three names are probed on the listener's port; the script searches, selects list index 1 and
  // presses OK.
  const SearchRun run =
      runSearch(SearchKind::Smtp,
                "dialog FIND_EMAILSERVER\n" + click(ids::find_server::kSearch) +
                    select(ids::find_server::kServerList, 1) + click(ids::find_server::kOk),
                withServers({"nowhere.invalid", "localhost", "127.0.0.1"}, listener.port()));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_EQ(repaints(run.transcript),
            (Strings{
                statusShows("Searching for e-mail Servers - Please wait ..."),
                statusShows("Checking nowhere.invalid (1 of 3) ..."),
                statusShows("Checking localhost (2 of 3) ..."),
                listShows("[\"localhost\"]"),
                statusShows("Checking 127.0.0.1 (3 of 3) ..."),
                listShows("[\"127.0.0.1\",\"localhost\"]"),
                statusShows("Search Complete."),
            }));
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.selected, "localhost");
}

TEST(SmtpServerSearch, RefusedEverywhereLeavesOnlyTheNoServersLine) {
  LoopbackSocket bound(/*listen=*/false);  // refuses, and keeps the port from others
  ASSERT_NE(bound.port(), 0);
  // dump records the dialog's controls after the search, so hasControl can see the list as it
  // ended.
  const SearchRun run =
      runSearch(SearchKind::Smtp,
                "dialog FIND_EMAILSERVER\n" + click(ids::find_server::kSearch) + "dump\n" +
                    select(ids::find_server::kServerList, 0) + click(ids::find_server::kOk),
                withServers({"localhost", "127.0.0.1"}, bound.port()));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // With every connection refused there is no list repaint at all, only status lines.
  EXPECT_EQ(repaints(run.transcript),
            (Strings{
                statusShows("Searching for e-mail Servers - Please wait ..."),
                statusShows("Checking localhost (1 of 2) ..."),
                statusShows("Checking 127.0.0.1 (2 of 2) ..."),
                statusShows("Search Complete."),
            }));
  // selected -1: the no-servers line stands alone and nothing is chosen.
  EXPECT_TRUE(hasControl(run.transcript, ids::find_server::kServerList,
                         {{"items", kNoSmtpServers["items"]}, {"selected", -1}}))
      << run.transcript;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.selected, "");  // the no-servers line is never a server
}

// Default settings leave the enumeration failing, so no Checking line appears between the
// searching line and Search Complete.
TEST(SmtpServerSearch, FailedEnumerationProbesNothing) {
  const SearchRun run = runSearch(SearchKind::Smtp,
                                  "dialog FIND_EMAILSERVER\n" + click(ids::find_server::kSearch) +
                                      "dump\n" + click(ids::find_server::kCancel),
                                  {}, "PREVIOUS");
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_TRUE(
      hasEvent(run.transcript, {{"event", "open"}, {"title", "Find Your E-mail (SMTP) Server"}}));
  // Before any search, the list holds only the hint line.
  EXPECT_TRUE(hasControl(run.transcript, ids::find_server::kServerList,
                         {{"items", Json::array({"Click Search to locate SMTP Servers ..."})}}));
  EXPECT_EQ(repaints(run.transcript),
            (Strings{
                statusShows("Searching for e-mail Servers - Please wait ..."),
                statusShows("Search Complete."),
            }));
  EXPECT_TRUE(hasControl(run.transcript, ids::find_server::kServerList, kNoSmtpServers));
  // Cancel ends the dialog with result 1.
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.selected, "");  // cleared on opening, nothing handed back
}

// Sockets that cannot be started (Windows Sockets refused, or agreed on
// another version than 1.1) end the search at once: nothing is enumerated or
// probed, the list keeps its lines and gains the no-servers line.
TEST(SmtpServerSearch, SocketsThatCannotStartEndTheSearchAtOnce) {
  // A stub whose sockets never become ready.
  struct NotReady final : os::SmtpProbeSockets {
    bool ready() const override { return false; }
  };
  // Counts enumerations and would offer localhost if ever asked, so a zero count proves no
  // enumeration happened.
  struct CountingServers final : os::ServerEnumerator {
    explicit CountingServers(int& calls) : calls(calls) {}
    os::ServerEnumeration enumerateServers() override {
      ++calls;
      return {os::kEnumSuccess, {"localhost"}};
    }
    int& calls;
  };
  int enumerations = 0;
  int started = 0;
  DiscoveryServices services;
  services.servers = std::make_unique<CountingServers>(enumerations);
  // Counts each time a search starts sockets, and hands back sockets that are never ready.
  services.startProbeSockets = [&started] {
    ++started;
    return std::make_unique<NotReady>();
  };
  WizardState state;
  WizardEnvironment env;
  // runScriptText is used directly so the stub services can be passed to openSmtpServerSearch
  // instead of the defaults.
  const auto run = ui::script::runScriptText(
      "dialog FIND_EMAILSERVER\n" + click(ids::find_server::kSearch) +
          click(ids::find_server::kSearch) + "dump\n" + click(ids::find_server::kCancel),
      [&](ui::Platform& platform) {
        WizardContext ctx{platform, state, env};
        return openSmtpServerSearch(ctx, services);
      });
  ASSERT_EQ(run.exitCode, 1) << run.transcript;  // Cancel
  EXPECT_EQ(started, 2);                         // asked by every search, first
  EXPECT_EQ(enumerations, 0);
  // Not even the searching line is shown: each search goes straight to Search Complete.
  EXPECT_EQ(repaints(run.transcript), (Strings{
                                          statusShows("Search Complete."),
                                          statusShows("Search Complete."),
                                      }));
  // The hint line stays, and each of the two searches appends its own no-servers line.
  EXPECT_TRUE(hasControl(run.transcript, ids::find_server::kServerList,
                         {{"items", Json::array({"Click Search to locate SMTP Servers ...",
                                                 "No Windows SMTP Servers were found ...",
                                                 "No Windows SMTP Servers were found ..."})}}))
      << run.transcript;
}

// OK without any search, on index 0, which holds the hint line.
TEST(SmtpServerSearch, OkOnTheHintLineHandsBackNothing) {
  const SearchRun run = runSearch(SearchKind::Smtp, "dialog FIND_EMAILSERVER\n" +
                                                        select(ids::find_server::kServerList, 0) +
                                                        click(ids::find_server::kOk));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // OK still gives result 0, yet the hint line is never handed back as a server.
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.selected, "");
}

}  // namespace
}  // namespace qv::wizard::test
