// FIND_SERVER driven by scripts: the list, the status line and the hand-back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/discovery/search_run.h"

namespace qv::wizard::test {
namespace {

using Strings = std::vector<std::string>;

// Servers are supplied as ZULU, alpha, Mike. The status line announces each one with its place in
// supply order and the total. The list is then repainted with every name found so far, in an order
// that ignores case: alpha sorts before Mike and ZULU, though byte order would put the capitalised
// names first.
TEST(WindowsServerSearch, ListsServersSortedWhileCountingThem) {
  const SearchRun run =
      runSearch(SearchKind::Windows,
                "dialog FIND_SERVER\n" + click(ids::find_server::kSearch) +
                    select(ids::find_server::kServerList, 1) + click(ids::find_server::kOk),
                withServers({"ZULU", "alpha", "Mike"}));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // The repaints alternate between status and list: one opening status, then a Checking status and
  // a list repaint per server, then one closing status.
  EXPECT_EQ(repaints(run.transcript), (Strings{
                                          statusShows("Searching for Servers - Please wait ..."),
                                          statusShows("Checking ZULU (1 of 3) ..."),
                                          listShows("[\"ZULU\"]"),
                                          statusShows("Checking alpha (2 of 3) ..."),
                                          listShows("[\"alpha\",\"ZULU\"]"),
                                          statusShows("Checking Mike (3 of 3) ..."),
                                          listShows("[\"alpha\",\"Mike\",\"ZULU\"]"),
                                          statusShows("Search Complete."),
                                      }));
  EXPECT_EQ(run.result, 0);
  // Index 1 is taken from the sorted list, so it names Mike rather than alpha, which was second in
  // supply order.
  EXPECT_EQ(run.selected, "Mike");
}

TEST(WindowsServerSearch, NothingFoundLeavesOnlyTheNoServersLine) {
  struct Case {
    const char* what;
    std::optional<Strings> servers;  // nullopt: the enumeration fails
  };
  // An empty server list and a failed enumeration must end in the same dialog state, so both cases
  // run through the same checks.
  for (const Case& c : {Case{"no servers", Strings{}}, Case{"enumeration error", std::nullopt}}) {
    SCOPED_TRACE(c.what);
    ui::script::ScriptSettings settings;
    settings.servers = c.servers;
    const SearchRun run =
        runSearch(SearchKind::Windows,
                  "dialog FIND_SERVER\n" + click(ids::find_server::kSearch) + "dump\n" +
                      select(ids::find_server::kServerList, 0) + click(ids::find_server::kOk),
                  settings);
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    // The dump comes before the scripted selection, so the list still has no selected row (-1) and
    // holds only the single no-servers line.
    EXPECT_TRUE(hasControl(run.transcript, ids::find_server::kServerList, "list", "",
                           {{"enabled", true},
                            {"visible", true},
                            {"items", Json::array({"No Windows Servers were found ..."})},
                            {"selected", -1}}))
        << run.transcript;
    EXPECT_EQ(repaints(run.transcript).back(), statusShows("Search Complete."));
    EXPECT_TRUE(run.selected.empty());  // the no-servers line is never a server
  }
}

TEST(WindowsServerSearch, SecondSearchStartsWithAnEmptyList) {
  const SearchRun run =
      runSearch(SearchKind::Windows,
                "dialog FIND_SERVER\n" + click(ids::find_server::kSearch) +
                    select(ids::find_server::kServerList, 2) + click(ids::find_server::kSearch) +
                    click(ids::find_server::kOk),
                withServers({"B", "A", "C"}));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // The second search shows exactly what the first did: it begins again at
  // one entry, not at four.
  const Strings seen = repaints(run.transcript);
  // Two searches of three servers give 2 × (1 + 3 × 2 + 1) = 16 repaints.
  ASSERT_EQ(seen.size(), 16u);
  // The second half equals the first, which shows that the second search cleared the list before
  // adding B again instead of building on the three earlier entries.
  EXPECT_EQ(Strings(seen.begin() + 8, seen.end()), Strings(seen.begin(), seen.begin() + 8));
  EXPECT_EQ(seen[2], listShows("[\"B\"]"));
  EXPECT_TRUE(run.selected.empty());  // the earlier selection was lost with the list
}

// A 20-character name keeps its first 15 characters, leaving the 16th byte for the terminator. The
// cut shows both in the status line and in the name handed back.
TEST(WindowsServerSearch, NamesAreCutToTheirSixteenByteBuffer) {
  const SearchRun run =
      runSearch(SearchKind::Windows,
                "dialog FIND_SERVER\n" + click(ids::find_server::kSearch) +
                    select(ids::find_server::kServerList, 0) + click(ids::find_server::kOk),
                withServers({"ABCDEFGHIJKLMNOPQRST"}));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // Repaint 1 is the first Checking status, right after the opening Searching status.
  EXPECT_EQ(repaints(run.transcript)[1], statusShows("Checking ABCDEFGHIJKLMNO (1 of 1) ..."));
  EXPECT_EQ(run.selected, "ABCDEFGHIJKLMNO");
}

// Every way of closing without a server hands back nothing, whatever the
// name held before the dialog opened.
TEST(WindowsServerSearch, ClosingWithoutAServerHandsBackNothing) {
  struct Case {
    const char* what;
    Strings servers;
    std::string actions;
    int result;
  };
  // OK hands back result 0, and Cancel or Escape hands back 1. The first case clicks no Search, so
  // row 0 is still the hint line the dialog opens with.
  const Case cases[] = {
      {"OK on the hint line",
       {"SERVER1"},
       select(ids::find_server::kServerList, 0) + click(ids::find_server::kOk),
       0},
      {"OK with nothing selected",
       {"SERVER1"},
       click(ids::find_server::kSearch) + click(ids::find_server::kOk),
       0},
      {"OK on the no-servers line",
       {},
       click(ids::find_server::kSearch) + select(ids::find_server::kServerList, 0) +
           click(ids::find_server::kOk),
       0},
      {"Cancel after choosing a server",
       {"SERVER1"},
       click(ids::find_server::kSearch) + select(ids::find_server::kServerList, 0) +
           click(ids::find_server::kCancel),
       1},
      {"Escape after choosing a server",
       {"SERVER1"},
       click(ids::find_server::kSearch) + select(ids::find_server::kServerList, 0) + "key escape\n",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // PREVIOUS is passed as the name held before the dialog, so an empty result shows the name was
    // overwritten rather than left alone.
    const SearchRun run =
        runSearch(SearchKind::Windows, std::string("dialog FIND_SERVER\n") + c.actions,
                  withServers(c.servers), "PREVIOUS");
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.selected, "");
  }
}

TEST(WindowsServerSearch, OpensWithTheHintLineAndAnEmptyStatus) {
  const SearchRun run =
      runSearch(SearchKind::Windows, "dialog FIND_SERVER\n" + click(ids::find_server::kCancel));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // The open event carries the dialog's title, and before any search the list holds only the hint
  // line.
  EXPECT_TRUE(hasEvent(run.transcript, {{"event", "open"}, {"title", "Find Your Server"}}));
  EXPECT_TRUE(hasControl(run.transcript, ids::find_server::kServerList,
                         {{"items", Json::array({"Click Search to locate Windows Servers ..."})}}));
  // The status control opens with empty text and is filled only once a search runs.
  EXPECT_TRUE(hasControl(run.transcript, ids::find_server::kStatus, "static", ""));
}

}  // namespace
}  // namespace qv::wizard::test
