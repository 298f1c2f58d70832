// Dialog objects: message and event sink maps, the default processing, and
// windows that are live only while open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/message_map.h"
#include "platform/ui/script/script_run.h"
#include "tests/support/script_lines.h"
#include "tests/support/transcript.h"

namespace qv::afx {
namespace {

using qv::test::click;
using qv::test::hasMembers;
using qv::test::Json;
using qv::test::transcriptEvents;
using ::testing::ElementsAre;

// kOwnSysCommand is 32, the command that the "syscommand 32" case expects to stay handled.
constexpr int kMapped = 10;
constexpr int kUnmapped = 11;
constexpr int kView = 20;
constexpr int kLabel = 30;
constexpr int kOwnSysCommand = 0x0020;

// OK carries the default style, so "key enter" presses it and ends the dialog with 1.
constexpr ui::ControlTemplate kControls[] = {
    {kLabel, ui::ControlKind::Static, "", 5, 5, 100, 8},
    {kView, ui::ControlKind::WebView, "", 5, 15, 100, 50},
    {kMapped, ui::ControlKind::Button, "Mapped", 5, 70, 40, 14},
    {kUnmapped, ui::ControlKind::Button, "Unmapped", 50, 70, 40, 14},
    {ui::kIdCancel, ui::ControlKind::Button, "Cancel", 95, 70, 40, 14},
    {ui::kIdOk, ui::ControlKind::Button, "OK", 140, 70, 40, 14, ui::cs::kDefault},
};
constexpr ui::DialogTemplate kTemplate{"AFX-TEST",       "Test",         190, 90,
                                       ui::ds::kCaption, "MS Shell Dlg", 8,   kControls};
// Same controls, but the hidden style keeps the window from showing until show(true).
constexpr ui::DialogTemplate kHiddenTemplate{"AFX-HIDDEN",    "Hidden",       190, 90,
                                             ui::ds::kHidden, "MS Shell Dlg", 8,   kControls};

class TestDialog : public MappedDialog<TestDialog> {
 public:
  explicit TestDialog(ui::Ui& ui) : MappedDialog(kTemplate, ui) {}

  // Binds a click on kMapped, every system command and every timer. kUnmapped has no entry, so its
  // click goes to the default processing and ends nothing.
  static std::span<const MessageEntry<TestDialog>> messageMap() {
    static constexpr MessageEntry<TestDialog> kMap[] = {
        bindClick(kMapped, &TestDialog::OnMapped),
        bindSysCommand(&TestDialog::OnSysCommand),
        bindTimer(&TestDialog::OnTimer),
    };
    return kMap;
  }
  // A navigate-error from the kView control reaches OnNavigateError.
  static std::span<const EventSinkEntry<TestDialog>> eventSinkMap() {
    static constexpr EventSinkEntry<TestDialog> kMap[] = {
        bindNavigateError(kView, &TestDialog::OnNavigateError),
    };
    return kMap;
  }

  std::vector<std::string> log;
  WindowBase label;

 protected:
  void DoDataExchange() override { label.bindControl(*this, kLabel); }
  // The base runs first so that, with the label bound in DoDataExchange, setText reaches the
  // control; the transcript check for "bound" depends on this.
  bool OnInitDialog() override {
    MappedDialog::OnInitDialog();
    label.setText("bound");
    log.push_back("init");
    return true;
  }

 private:
  void OnMapped() { log.push_back("mapped"); }
  void OnSysCommand(int command) {
    log.push_back("syscommand " + std::to_string(command));
    // 32 stays handled; any other command goes to the default, where SC_CLOSE (61536) takes the
    // cancel path and ends the dialog with 2.
    if (command != kOwnSysCommand) MappedDialog::OnSysCommand(command);
  }
  void OnTimer(int timerId) { log.push_back("timer " + std::to_string(timerId)); }
  void OnNavigateError() { log.push_back("navigate-error"); }
};

// actions are the script lines after "dialog AFX-TEST"; log and result are what the handlers and
// DoModal should produce.
struct MapCase {
  const char* name;
  std::string actions;
  std::vector<std::string> log;
  int result;  // what DoModal returns
};

// gtest prints each case by its name alone.
void PrintTo(const MapCase& c, std::ostream* os) {
  *os << c.name;
}

class MessageMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MessageMapTest, RoutesToTheHandlersOrTheDefault) {
  const MapCase& c = GetParam();
  std::vector<std::string> log;
  int result = -1;
  // The script's first line names the dialog the actions are for; the dialog's log is copied out
  // before the dialog goes away.
  const auto run = ui::script::runScriptText("dialog AFX-TEST\n" + c.actions, [&](ui::Platform& p) {
    TestDialog dialog(p.ui());
    result = dialog.DoModal();
    log = dialog.log;
    return 0;
  });
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(result, c.result);
}

// Most cases end with "key escape" so that DoModal returns 2 (cancel); only Enter gives 1.
INSTANTIATE_TEST_SUITE_P(
    Maps, MessageMapTest,
    ::testing::Values(
        MapCase{"ClickGoesToItsHandler", click(kMapped) + "key escape\n", {"init", "mapped"}, 2},
        MapCase{"UnmappedClickIsIgnored", click(kUnmapped) + "key escape\n", {"init"}, 2},
        MapCase{"OkEndsTheDialog", "key enter\n", {"init"}, 1},
        MapCase{"CancelEndsTheDialog", click(ui::kIdCancel), {"init"}, 2},
        MapCase{"TimerGoesToItsHandler", "timer 5\nkey escape\n", {"init", "timer 5"}, 2},
        MapCase{"HandledSysCommandStaysHandled",
                "syscommand 32\nkey escape\n",
                {"init", "syscommand 32"},
                2},
        // The handler passes SC_CLOSE on; its default is the cancel path.
        MapCase{
            "SysCommandPassedToTheDefault", "syscommand 61536\n", {"init", "syscommand 61536"}, 2},
        MapCase{
            "EventGoesToItsSink", "navigate-error\nkey escape\n", {"init", "navigate-error"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogBase, WindowsAreLiveOnlyWhileOpen) {
  const auto run = ui::script::runScriptText("dialog AFX-TEST\nkey escape\n", [&](ui::Platform& p) {
    TestDialog dialog(p.ui());
    // The dialog has no live window before DoModal, and neither it nor its bound label has one
    // after.
    EXPECT_EQ(dialog.liveDialog(), nullptr);
    dialog.DoModal();
    EXPECT_EQ(dialog.liveDialog(), nullptr);
    EXPECT_EQ(dialog.label.liveDialog(), nullptr);
    // A closed window takes nothing and reports nothing.
    dialog.label.setText("late");
    dialog.SetTimer(1, 100);
    EXPECT_EQ(dialog.label.text(), "");
    return 0;
  });
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // The text set during init reaches the transcript; nothing sent after the close does.
  EXPECT_TRUE(test::hasControl(run.transcript, kLabel, {{"kind", "static"}, {"text", "bound"}}))
      << run.transcript;
  EXPECT_FALSE(test::mentions(run.transcript, "late"));
  EXPECT_FALSE(test::hasEvent(run.transcript, {{"event", "timer"}}));
}

class ModelessDialog : public DialogBase {
 public:
  explicit ModelessDialog(ui::Ui& ui) : DialogBase(kHiddenTemplate, ui) {}
};

TEST(DialogBase, ModelessWindowClosesWithDestroyOrWithItsObject) {
  const auto run = ui::script::runScriptText("", [&](ui::Platform& p) {
    {
      ModelessDialog first(p.ui());
      EXPECT_TRUE(first.Create(nullptr));
      first.show(true);
      first.repaint();
      // DestroyWindow closes the window at once, so liveDialog is null right away.
      first.DestroyWindow();
      EXPECT_EQ(first.liveDialog(), nullptr);
      first.DestroyWindow();  // twice is harmless
    }
    ModelessDialog second(p.ui());
    EXPECT_TRUE(second.Create(nullptr));
    return 0;  // `second` closes as it goes
  });
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  // The hidden dialog's life in order; a close and a repaint count only as
  // they stand here, with no other members.
  const Json close = {{"event", "close"}, {"dialog", "AFX-HIDDEN"}, {"result", 0}};
  const Json repaint = {{"event", "repaint"}, {"dialog", "AFX-HIDDEN"}};
  std::vector<std::string> events;
  for (const Json& event : transcriptEvents(run.transcript)) {
    if (hasMembers(event, {{"event", "open"}, {"dialog", "AFX-HIDDEN"}})) events.push_back("open");
    if (event == close) events.push_back("close");
    if (hasMembers(event, {{"event", "show"}})) events.push_back("show");
    if (event == repaint) events.push_back("repaint");
  }
  // The first dialog opens, shows, repaints and closes through DestroyWindow, and its second
  // DestroyWindow writes no further close. The second dialog is never shown, and it closes when
  // its object is destroyed at the end of the lambda.
  EXPECT_THAT(events, ElementsAre("open", "show", "repaint", "close", "open", "close"));
}

}  // namespace
}  // namespace qv::afx
