// The web view against the stand-in console on loopback: the request header
// as the server receives it, and the navigation errors that turn the red
// lamp on, the page's own and its frames'; pages of the test's own serve
// the frames and the parts that are missing.
#include <gtest/gtest.h>

#include "browser/res/resources.h"
#include "desktop_run.h"
#include "page_server.h"
#include "tests/support/script_lines.h"
#include "tests/support/transcript.h"

namespace qv::gtktest {
namespace {

using qv::test::click;

namespace res = browser::res;

// Whether a dump shows lamp `id` with `picture`, enabled and visible.
bool showsLamp(const std::string& dump, int id, std::string_view picture) {
  return qv::test::hasControl(
      qv::test::transcriptEvents(dump),
      {{"id", id}, {"kind", "icon"}, {"text", picture}, {"enabled", true}, {"visible", true}});
}

bool showsRedLamp(const std::string& dump) {
  return showsLamp(dump, res::kNotConnectedLamp, res::kRedLampIcon);
}

std::string pageArgument(int port) {
  return "127.0.0.1," + std::to_string(port) + ",RecConsoleStatus.qvp";
}

// The dump of the browser dialog after the script's actions and a wait.
std::string dumpAfter(int port, const std::string& actions) {
  ProgramRun run{"qvbrowser",
                 {pageArgument(port)},
                 "dialog 102\n" + actions + "wait 2500\ndump\nkey escape\n",
                 "",
                 {}};
  const RunResult result = runProgram(run, "gtk");
  EXPECT_EQ(result.exitCode, 0) << result.transcript << result.errors;
  const std::vector<std::string> dumps = qv::test::eventLines(result.transcript, "dump");
  if (!dumps.empty()) return dumps.front();
  ADD_FAILURE() << "no dump in " << result.transcript;
  return {};
}

class WebView : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  }
};

TEST_F(WebView, HeaderGoesWithNavigationsAndNotWithReloads) {
  ConsoleDemo console;
  ASSERT_GT(console.port(), 0);
  ProgramRun run{"qvbrowser",
                 {pageArgument(console.port())},
                 "dialog 102\nwait 1500\npress Alerts\nwait 1500\n" + click(res::kRefresh) +
                     "wait 1500\nkey escape\n",
                 "",
                 {}};
  const RunResult result = runProgram(run, "gtk");
  ASSERT_EQ(result.exitCode, 0) << result.transcript << result.errors;
  const auto log = console.get("/_control/log");
  ASSERT_TRUE(log);
  const auto lines = qv::test::transcriptLines(*log);
  const std::vector<std::string> expected = {
      R"(GET /RecConsoleStatus.qvp 200 "Quorvel Console Browser")",
      R"(GET /RecConsoleErrors.qvp 200 "Quorvel Console Browser")",
      R"(GET /RecConsoleErrors.qvp 200 -)",
  };
  std::vector<std::string> pages;
  for (const std::string& line : lines) {
    if (line.find(".qvp") != std::string::npos) pages.push_back(line);
  }
  EXPECT_EQ(pages, expected) << *log;
}

struct FailingServer {
  const char* name;
  bool refused;  // else the pages answer HTTP 500
};

class FailedNavigation : public WebView, public ::testing::WithParamInterface<FailingServer> {};

TEST_P(FailedNavigation, TurnsTheRedLampOn) {
  ConsoleDemo console;
  ASSERT_GT(console.port(), 0);
  int port = console.port();
  if (GetParam().refused) {
    port = refusedPort();
  } else {
    ASSERT_TRUE(console.get("/_control/fail?status=500"));
  }
  EXPECT_TRUE(showsRedLamp(dumpAfter(port, "")));
}

INSTANTIATE_TEST_SUITE_P(Servers, FailedNavigation,
                         ::testing::Values(FailingServer{"RefusedPort", true},
                                           FailingServer{"Http500", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebView, PageButtonDuringALoadIsNoFailure) {
  ConsoleDemo console;
  ASSERT_GT(console.port(), 0);
  const std::string dump =
      dumpAfter(console.port(), "press Alerts\npress Summary\npress Status\npress Alerts\n");
  EXPECT_FALSE(showsRedLamp(dump)) << dump;
  EXPECT_TRUE(showsLamp(dump, res::kConnectedLamp, res::kGreenLampIcon)) << dump;
}

// A console page with one part that fails: a frame's document is a
// navigation of its own, a picture, a script or a style sheet is not.
struct FailingPart {
  const char* name;
  const char* html;  // "PORT" stands for a port where nothing listens
  bool redLamp;
};

class PageWithAFailingPart : public WebView, public ::testing::WithParamInterface<FailingPart> {};

TEST_P(PageWithAFailingPart, TurnsTheRedLampOnOnlyForAFrame) {
  std::string part = GetParam().html;
  if (const std::size_t at = part.find("PORT"); at != std::string::npos) {
    part.replace(at, 4, std::to_string(refusedPort()));
  }
  PageServer pages(
      {{"/RecConsoleStatus.qvp",
        {200, "<html><head>" + part + "</head><body>Status</body></html>"}},
       {"/frame.qvp", {200, "<html><body>Frame</body></html>"}},
       {"/outer.qvp", {200, "<html><body><iframe src=\"gone.qvp\"></iframe></body></html>"}}});
  ASSERT_GT(pages.port(), 0);
  const std::string dump = dumpAfter(pages.port(), "");
  EXPECT_EQ(showsRedLamp(dump), GetParam().redLamp) << dump;
  // The part was asked for (or its server refused it).
  EXPECT_GE(pages.requests().size(), std::size_t(1));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PageWithAFailingPart,
    ::testing::Values(
        FailingPart{"FrameAnswers404", R"(</head><body><iframe src="missing.qvp"></iframe>)", true},
        FailingPart{"FrameRefused",
                    R"(</head><body><iframe src="http://127.0.0.1:PORT/x.qvp"></iframe>)", true},
        FailingPart{"FrameInAFrameAnswers404", R"(</head><body><iframe src="outer.qvp"></iframe>)",
                    true},
        FailingPart{"FrameLoads", R"(</head><body><iframe src="frame.qvp"></iframe>)", false},
        FailingPart{"ImageAnswers404", R"(</head><body><img src="missing.png">)", false},
        FailingPart{"ImageRefused", R"(</head><body><img src="http://127.0.0.1:PORT/x.png">)",
                    false},
        FailingPart{
            "ScriptAndStyleAnswer404",
            R"(<script src="missing.js"></script><link rel="stylesheet" href="missing.css">)",
            false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::gtktest
