// What a person sees while the programs block: the browser's splash window
// while the main dialog initialises, and the status line during the
// browser's one-second waits with the page buttons pressed or disabled;
// taken from the screen's pixels. A page asked for before a wait loads
// during it, as the browser control loads on its own. And what the wizard puts on screen as it
// starts, taken from the X server's events.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "page_server.h"
#include "tests/os/temp_folder.h"
#include "x_session.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;

constexpr Rgb kBlack{};

TEST(Repaint, SplashStatusLineAndButtonStatesShowDuringWaits) {
  if (!haveXTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is not installed";
  ConsoleDemo console;
  ASSERT_GT(console.port(), 0);
  XSession session;
  ASSERT_TRUE(session.ready());
  session.start({"qvbrowser",
                 {"127.0.0.1," + std::to_string(console.port()) + ",RecConsoleStatus.qvp"},
                 "dialog 102\nwait 60000\n",
                 "",
                 {}});
  // The splash is centred on the black screen until the main dialog opens.
  bool splashSeen = false;
  const int cx = XSession::kScreenWidth / 2;
  const int cy = XSession::kScreenHeight / 2;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!session.waitForTranscript({{"event", "open"}, {"dialog", "102"}}, 0) &&
         std::chrono::steady_clock::now() < giveUp) {
    const Picture screen = session.grab();
    if (screen.width == 0 || screen.at(cx, cy).isBlack()) continue;
    splashSeen = true;
    // 275 x 62 dialog units, and nothing else on the screen.
    const Box splash{0, cx - 241, cy - 51, 481, 101};
    EXPECT_EQ(screen.countOtherThan(kBlack, 0, 0, XSession::kScreenWidth, splash.y), 0);
    EXPECT_GT(screen.countOtherThan(kBlack, splash.x, splash.y, splash.width, splash.height),
              splash.width * splash.height * 9 / 10);
    fs::create_directories(QV_BINARY_DIR "/screenshots");
    savePng(screen, splash, QV_BINARY_DIR "/screenshots/browser-138.png");
  }
  EXPECT_TRUE(splashSeen);

  const auto window = session.dialog("102");
  ASSERT_TRUE(window);
  const DialogArea area(*window, 564, 369);
  ASSERT_TRUE(area.fits) << window->width << "x" << window->height;
  const Box status = area.control(7, 55, 265, 8);
  const Box alerts = area.control(58, 348, 50, 14);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const Picture idle = session.grab();
  const Rgb background = idle.at(status.x + status.width - 2, status.y + 1);
  EXPECT_EQ(idle.countOtherThan(background, status.x, status.y, status.width, status.height), 0);

  const Box summary = area.control(109, 348, 50, 14);
  auto changed = [&](const Picture& now, const Box& part) {
    int n = 0;
    for (int y = part.y + 2; y < part.y + part.height - 2; ++y) {
      for (int x = part.x + 2; x < part.x + part.width - 2; ++x)
        n += now.at(x, y) == idle.at(x, y) ? 0 : 1;
    }
    return n;
  };

  auto statusShown = [&](const Picture& now) {
    return now.countOtherThan(background, status.x, status.y, status.width, status.height) > 50;
  };
  // The screen as soon as `shown` holds for it, or at the time-out (the
  // program reacts late on a loaded machine, and a button's new look fades
  // in).
  auto grabUntil = [&](const auto& shown, int timeoutMs) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Picture now = session.grab();
    while (!shown(now) && std::chrono::steady_clock::now() < giveUp) now = session.grab();
    return now;
  };

  // A page button clicked: "Redirecting - please wait ..." during the wait,
  // and the button shows as pressed (checked), the others as they were.
  session.click(alerts.centreX(), alerts.centreY(), 0);
  const Picture redirecting = grabUntil(
      [&](const Picture& now) {
        return statusShown(now) && changed(now, alerts) > alerts.width * alerts.height / 3;
      },
      3000);
  EXPECT_TRUE(statusShown(redirecting));
  EXPECT_GT(changed(redirecting, alerts), alerts.width * alerts.height / 3);
  EXPECT_EQ(changed(redirecting, summary), 0);

  // Enter is Refresh: "Refreshing information from Quorvel ..." during its
  // wait, with the page buttons shown disabled.
  grabUntil([&](const Picture& now) { return !statusShown(now); }, 5000);
  session.keys("Return", 0);
  const Picture refreshing = grabUntil(
      [&](const Picture& now) { return statusShown(now) && changed(now, summary) > 20; }, 3000);
  EXPECT_TRUE(statusShown(refreshing));
  EXPECT_GT(changed(refreshing, summary), 20);
  // Afterwards they are enabled again, as they were.
  const Picture after =
      grabUntil([&](const Picture& now) { return changed(now, summary) == 0; }, 5000);
  EXPECT_EQ(changed(after, summary), 0);
  session.keys("Escape");
  EXPECT_EQ(session.finish(), 0) << session.errors();
}

// The wizard's sequencer runs the pages from a command it posts to its own
// START-WIZARD frame and hides that frame first: the frame is never put on
// screen, so the welcome page is the first window and the start costs one
// page's layout, not two. The windows mapped are the welcome page and the
// quit question.
// A page button navigates, then waits a second with its status line shown:
// the page is asked for during the wait, not once it is over.
TEST(Repaint, APageIsRequestedDuringTheWaitAfterItsButton) {
  if (!haveXTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is not installed";
  // A start page taller than the dialog.
  std::string tall;
  for (int i = 0; i < 100; ++i) tall += "<p>Status line " + std::to_string(i) + "</p>";
  PageServer server(
      {{"/RecConsoleStatus.qvp", {200, tall}}, {"/RecConsoleErrors.qvp", {200, "<p>Alerts</p>"}}});
  ASSERT_GT(server.port(), 0);
  XSession session;
  ASSERT_TRUE(session.ready());
  session.start({"qvbrowser",
                 {"127.0.0.1," + std::to_string(server.port()) + ",RecConsoleStatus.qvp"},
                 "dialog 102\nwait 1500\npress Alerts\nwait 1500\nkey escape\n",
                 "",
                 {}});
  // Its start page loaded during the splash's wait, before the dialog first
  // showed: the dialog keeps its template's size all the same (a web
  // view's natural size is its page's).
  const auto window = session.dialog("102");
  ASSERT_TRUE(window);
  const DialogArea area(*window, 564, 369);
  EXPECT_TRUE(area.fits);
  EXPECT_LT(window->height - area.client.height, 80) << window->height;
  // The button's wait is the run's one sleep of a second.
  ASSERT_TRUE(session.waitForTranscript({{"event", "sleep"}, {"ms", 1000}})) << session.errors();
  const auto waitSeen = std::chrono::steady_clock::now();
  auto alertsAsked = [&]() -> std::optional<std::chrono::steady_clock::time_point> {
    const std::vector<std::string> asked = server.requests();
    const auto arrivals = server.arrivals();
    for (std::size_t i = 0; i < asked.size(); ++i) {
      if (asked[i] == "/RecConsoleErrors.qvp") return arrivals[i];
    }
    return std::nullopt;
  };
  std::optional<std::chrono::steady_clock::time_point> arrival;
  for (int i = 0; i < 300 && !(arrival = alertsAsked()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(arrival) << session.transcript();
  // Before the wait's end: well within its second of the sleep's line
  // (seen up to 20 ms late), where a request held back by the wait would
  // arrive a second or more after it.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(*arrival - waitSeen).count(),
            700);
  EXPECT_EQ(session.finish(), 0) << session.errors();
}

TEST(Repaint, TheWizardsFirstWindowIsItsWelcomePage) {
  if (!haveXTools() || std::system("command -v xev >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb, xdotool, ImageMagick or xev is not installed";
  }
  XSession session;
  ASSERT_TRUE(session.ready());
  const os::test::TempFolder folder;
  const fs::path dir = folder.path();
  const std::string events = (dir / "events.txt").string();
  // xev watches the screen's top-level windows, a line at a time, and ends
  // with the session's X server.
  ASSERT_EQ(
      std::system(("DISPLAY=" + session.display() +
                   " timeout 60 stdbuf -oL xev -root -event substructure >" + events + " 2>&1 &")
                      .c_str()),
      0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  session.start({"qvscriptwizard", {}, "dialog START-WIZARD\nkey escape\nanswer yes\n", "", {}});
  EXPECT_EQ(session.finish(), 0) << session.transcript() << session.errors();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string log = readFile(events);
  int maps = 0;
  for (std::size_t at = log.find("MapNotify"); at != std::string::npos;
       at = log.find("MapNotify", at + 1)) {
    ++maps;
  }
  EXPECT_EQ(maps, 2) << log;
}

}  // namespace
}  // namespace qv::gtktest
