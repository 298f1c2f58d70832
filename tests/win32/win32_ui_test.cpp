// The Windows dialog backend with nobody at the keyboard but the test: the
// model's state on the real controls, the controls' notifications (and real
// keys through the dialog manager) back in the model and the procedure,
// timers, blocking sleeps, the system menu, hidden dialogs, the hidden main
// window and the message loop with its quit, a failure kept out of user32's
// frames (run under Xvfb by scripts/test-windows).
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/dialog_proc.h"
#include "platform/ui/win32/win32_ui.h"

namespace qv::ui::win32 {
namespace {

// Control ids for the shared template. dialogWindow finds a dialog by looking for a child with
// kField, so both templates built from kControls can be found.
constexpr int kLabel = 100;
constexpr int kField = 101;
constexpr int kCheck = 102;
constexpr int kRadioA = 103;
constexpr int kRadioB = 104;
constexpr int kCombo = 105;
constexpr int kList = 106;
constexpr int kProgress = 107;
constexpr int kStart = 900;  // a command the dialog posts to itself

// Radio A carries kGroup and B carries no style, so A and B form one group. The combo's kGroup
// closes that group. The combo's kSort is why "Apple" is placed before "pear" in the first test.
constexpr ControlTemplate kControls[] = {
    {kLabel, ControlKind::Static, "Label", 5, 5, 100, 8},
    {kField, ControlKind::Edit, "", 5, 15, 100, 12, cs::kTabStop},
    {kCheck, ControlKind::Check, "Check", 5, 30, 60, 10, cs::kTabStop},
    {kRadioA, ControlKind::Radio, "A", 5, 42, 40, 10, cs::kGroup | cs::kTabStop},
    {kRadioB, ControlKind::Radio, "B", 50, 42, 40, 10},
    {kCombo, ControlKind::Combo, "", 5, 55, 100, 60, cs::kSort | cs::kTabStop | cs::kGroup},
    {kList, ControlKind::List, "", 110, 5, 80, 60, cs::kTabStop},
    {kProgress, ControlKind::Progress, "", 5, 75, 100, 8},
    {kIdOk, ControlKind::Button, "OK", 110, 80, 40, 14, cs::kDefault | cs::kTabStop},
    {kIdCancel, ControlKind::Button, "Cancel", 155, 80, 40, 14, cs::kTabStop},
};
// kSysMenu gives the dialog the system menu that the system-menu test reads and appends to.
constexpr DialogTemplate kDialog{"TEST",
                                 "Test dialog",
                                 200,
                                 100,
                                 ds::kCaption | ds::kSysMenu | ds::kCentered | ds::kModalFrame,
                                 "MS Sans Serif",
                                 8,
                                 kControls};
// Same controls as kDialog, but with kHidden and no system menu, so runModal creates the window
// without showing it.
constexpr DialogTemplate kHiddenDialog{
    "HIDDEN", "Hidden", 200, 100, ds::kCaption | ds::kHidden, "MS Sans Serif", 8, kControls};

std::wstring textOf(HWND window) {
  // Reads at most 255 wide characters. A failed read leaves the zeroed buffer, which gives an
  // empty string.
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// A procedure made of lambdas; each records what the test asserts.
struct TestProc : DialogProc {
  std::function<void(Dialog&)> init;
  std::function<void(Dialog&, int)> command;
  std::function<void(Dialog&, int)> timer;
  // onCommand records each id before its hook runs, so an id is listed even when the hook then
  // ends the dialog.
  std::vector<int> commands;
  std::vector<int> sysCommands;
  void onInit(Dialog& d) override {
    if (init) init(d);
  }
  void onCommand(Dialog& d, int id) override {
    commands.push_back(id);
    if (command) command(d, id);
  }
  void onTimer(Dialog& d, int id) override {
    if (timer) timer(d, id);
  }
  bool onSysCommand(Dialog&, int command) override {
    sysCommands.push_back(command);
    // Claims only the About item's id as handled. SC_CLOSE returns false, so the default close
    // handling runs and comes back as a kIdCancel command, as the system-menu test expects.
    return command == 0x0110;
  }
};

// The dialog's own window: the parent of one of its controls.
HWND dialogWindow() {
  // Walks this thread's top-level windows and keeps the first one with a kField child. It stays
  // null when no dialog built from kControls is open.
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM out) -> BOOL {
        if (GetDlgItem(w, kField)) {
          *reinterpret_cast<HWND*>(out) = w;
          // FALSE stops the enumeration at the first match.
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The checks run from a command that onInit posts, so they read the controls after onInit has
// returned and the modal loop is pumping. Ending with 5 proves the checking command actually ran.
TEST(Win32Ui, TheModelsStateShowsOnTheRealControls) {
  Win32Ui ui(nullptr);
  TestProc proc;
  struct Seen {
    std::wstring label, field, comboText, listItem;
    bool labelVisible = true, fieldEnabled = true;
    LRESULT check = 0, radioA = 0, radioB = 0, comboCount = 0, comboSel = 0, listSel = 0;
    LRESULT position = 0, rangeHigh = 0;
  } seen;
  proc.init = [](Dialog& d) {
    d.setText(kLabel, "Fish && chips");
    d.setText(kField, "abc");
    d.setChecked(kCheck, true);
    d.setChecked(kRadioB, true);
    d.addItem(kCombo, "pear");
    d.addItem(kCombo, "Apple");  // sorted first, as the kit sorts
    // After sorting, the items are Apple then pear, so index 1 is "pear". That is why comboText is
    // "pear" and comboCount is 2.
    d.setSelection(kCombo, 1);
    for (const char* item : {"x", "y", "z"}) d.addItem(kList, item);
    d.setSelection(kList, 2);
    d.setProgressRange(kProgress, 0, 10);
    d.setProgress(kProgress, 7);
    d.enable(kField, false);
    d.showControl(kLabel, false);
    d.postCommand(kStart);
  };
  proc.command = [&](Dialog& d, int id) {
    if (id != kStart) return;
    HWND w = dialogWindow();
    ASSERT_NE(w, nullptr);
    seen.label = textOf(GetDlgItem(w, kLabel));
    // Reads the control's own WS_VISIBLE flag rather than calling IsWindowVisible. IsWindowVisible
    // also depends on the parent being shown.
    seen.labelVisible = (GetWindowLongW(GetDlgItem(w, kLabel), GWL_STYLE) & WS_VISIBLE) != 0;
    seen.field = textOf(GetDlgItem(w, kField));
    seen.fieldEnabled = IsWindowEnabled(GetDlgItem(w, kField));
    seen.check = SendDlgItemMessageW(w, kCheck, BM_GETCHECK, 0, 0);
    seen.radioA = SendDlgItemMessageW(w, kRadioA, BM_GETCHECK, 0, 0);
    seen.radioB = SendDlgItemMessageW(w, kRadioB, BM_GETCHECK, 0, 0);
    seen.comboCount = SendDlgItemMessageW(w, kCombo, CB_GETCOUNT, 0, 0);
    seen.comboSel = SendDlgItemMessageW(w, kCombo, CB_GETCURSEL, 0, 0);
    seen.comboText = textOf(GetDlgItem(w, kCombo));
    seen.listSel = SendDlgItemMessageW(w, kList, LB_GETCURSEL, 0, 0);
    wchar_t item[16] = {};
    // Item 2 is "z", so the 16-character buffer is ample.
    SendDlgItemMessageW(w, kList, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(item));
    seen.listItem = item;
    seen.position = SendDlgItemMessageW(w, kProgress, PBM_GETPOS, 0, 0);
    // With FALSE, PBM_GETRANGE returns the high limit, which the model set to 10.
    seen.rangeHigh = SendDlgItemMessageW(w, kProgress, PBM_GETRANGE, FALSE, 0);
    d.end(5);
  };
  EXPECT_EQ(ui.runModal(kDialog, proc), 5);
  EXPECT_EQ(seen.label, L"Fish && chips");  // the control itself shows "&&" as "&"
  EXPECT_FALSE(seen.labelVisible);
  EXPECT_EQ(seen.field, L"abc");
  EXPECT_FALSE(seen.fieldEnabled);
  EXPECT_EQ(seen.check, BST_CHECKED);
  EXPECT_EQ(seen.radioA, BST_UNCHECKED);
  EXPECT_EQ(seen.radioB, BST_CHECKED);
  EXPECT_EQ(seen.comboCount, 2);
  EXPECT_EQ(seen.comboSel, 1);
  EXPECT_EQ(seen.comboText, L"pear");
  EXPECT_EQ(seen.listSel, 2);
  EXPECT_EQ(seen.listItem, L"z");
  EXPECT_EQ(seen.position, 7);
  EXPECT_EQ(seen.rangeHigh, 10);
}

// Input is made from a timer tick so it happens inside the running modal loop. The timer is killed
// first so the input happens only once.
TEST(Win32Ui, InputOnTheRealControlsReachesTheModelAndTheProcedure) {
  Win32Ui ui(nullptr);
  TestProc proc;
  std::string typed;
  bool checked = false, radioA = true, radioB = false;
  int listSelection = -2;
  proc.init = [](Dialog& d) {
    for (const char* item : {"x", "y", "z"}) d.addItem(kList, item);
    d.setTimer(1, 10);
  };
  proc.timer = [&](Dialog& d, int id) {
    d.killTimer(id);
    HWND w = dialogWindow();
    ASSERT_NE(w, nullptr);
    // The user types, clicks the boxes and a list entry.
    SetDlgItemTextW(w, kField, L"typed");
    typed = d.text(kField);
    // BM_CLICK produces real click notifications, which arrive as the kCheck and kRadioB commands.
    // Clicking B also clears A, because the two share a group.
    SendDlgItemMessageW(w, kCheck, BM_CLICK, 0, 0);
    SendDlgItemMessageW(w, kRadioB, BM_CLICK, 0, 0);
    checked = d.isChecked(kCheck);
    radioA = d.isChecked(kRadioA);
    radioB = d.isChecked(kRadioB);
    RECT second{};
    // Clicks 2 pixels inside item 1's rectangle, which is in the list's client coordinates. The
    // list therefore selects item 1 itself, and d.selection must report 1.
    SendDlgItemMessageW(w, kList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    const LPARAM at = MAKELPARAM(second.left + 2, second.top + 2);
    SendDlgItemMessageW(w, kList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendDlgItemMessageW(w, kList, WM_LBUTTONUP, 0, at);
    listSelection = d.selection(kList);
    // Escape, pressed on the focused field, goes through the dialog manager.
    HWND field = GetDlgItem(w, kField);
    SetFocus(field);
    // Posted rather than sent, so the key goes through the modal loop. There the dialog manager
    // turns Escape into a kIdCancel command, and the command hook ends the dialog with that value.
    PostMessageW(field, WM_KEYDOWN, VK_ESCAPE, 0);
  };
  proc.command = [](Dialog& d, int id) {
    if (id == kIdCancel) d.end(kIdCancel);
  };
  EXPECT_EQ(ui.runModal(kDialog, proc), kIdCancel);
  EXPECT_EQ(typed, "typed");
  EXPECT_TRUE(checked);
  EXPECT_FALSE(radioA);
  EXPECT_TRUE(radioB);
  EXPECT_EQ(listSelection, 1);
  // The clicks were commands; the radio button released by its group was not.
  EXPECT_EQ(proc.commands, (std::vector<int>{kCheck, kRadioB, kIdCancel}));
}

TEST(Win32Ui, TheSystemMenuCarriesTheProgramsItemsAndItsCommands) {
  Win32Ui ui(nullptr);
  TestProc proc;
  std::wstring item;
  proc.init = [](Dialog& d) {
    d.appendSystemMenuItem("", 0);
    d.appendSystemMenuItem("&About...", 0x0110);
    d.postCommand(kStart);
  };
  proc.command = [&](Dialog& d, int id) {
    if (id == kStart) {
      HWND w = dialogWindow();
      // With FALSE, GetSystemMenu returns the window's current menu, the one the program appended
      // its items to, rather than a fresh copy.
      HMENU menu = GetSystemMenu(w, FALSE);
      wchar_t text[32] = {};
      GetMenuStringW(menu, 0x0110, text, 32, MF_BYCOMMAND);
      item = text;
      SendMessageW(w, WM_SYSCOMMAND, 0x0110, 0);  // handled by the procedure
      // onSysCommand does not claim SC_CLOSE, so default handling follows and arrives as
      // kIdCancel. That command ends the dialog.
      SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    if (id == kIdCancel) d.end(kIdCancel);
  };
  EXPECT_EQ(ui.runModal(kDialog, proc), kIdCancel);
  EXPECT_EQ(item, L"&About...");
  EXPECT_EQ(proc.sysCommands, (std::vector<int>{0x0110, SC_CLOSE}));
}

// Timer 7 fires every 20 ms. On the third tick the handler kills the timer, posts kStart and
// sleeps 60 ms.
TEST(Win32Ui, TimersTickAndASleepPaintsButLeavesInputWaiting) {
  Win32Ui ui(nullptr);
  TestProc proc;
  int ticks = 0;
  std::uint32_t started = 0, slept = 0;
  bool commandDuringSleep = false;
  proc.init = [&](Dialog& d) {
    started = ui.tickCount();
    d.setTimer(7, 20);
  };
  proc.timer = [&](Dialog& d, int id) {
    EXPECT_EQ(id, 7);
    if (++ticks < 3) return;
    d.killTimer(7);
    d.postCommand(kStart);
    const std::uint32_t before = ui.tickCount();
    ui.sleep(60);
    slept = ui.tickCount() - before;
    // The posted kStart must still be queued here: the sleep keeps input waiting, and the command
    // only arrives after this handler returns.
    commandDuringSleep = proc.commands.size() > 0;
  };
  proc.command = [](Dialog& d, int id) {
    if (id == kStart) d.end(1);
  };
  EXPECT_EQ(ui.runModal(kDialog, proc), 1);
  EXPECT_EQ(ticks, 3);
  // Init happens before three 20 ms ticks and a 60 ms sleep, so at least 60 ms must separate init
  // from the end.
  EXPECT_GE(ui.tickCount() - started, 60u);
  // 55 rather than 60 leaves a few milliseconds of slack in the tick count.
  EXPECT_GE(slept, 55u);
  EXPECT_FALSE(commandDuringSleep);
}

TEST(Win32Ui, AHiddenModalDialogStaysHiddenUntilItShowsItself) {
  Win32Ui ui(nullptr);
  TestProc proc;
  bool visibleAtFirst = true, visibleAfterShow = false;
  // The timer fires 30 ms after init, while the kHidden dialog has not yet shown itself.
  proc.init = [](Dialog& d) { d.setTimer(1, 30); };
  proc.timer = [&](Dialog& d, int) {
    d.killTimer(1);
    HWND w = dialogWindow();
    visibleAtFirst = IsWindowVisible(w);
    d.show(true);
    visibleAfterShow = IsWindowVisible(w);
    d.end(2);
  };
  EXPECT_EQ(ui.runModal(kHiddenDialog, proc), 2);
  EXPECT_FALSE(visibleAtFirst);
  EXPECT_TRUE(visibleAfterShow);
}

struct MainProc : WindowProc {
  // ui must be set before any kWmUser + 1 arrives, because that message posts a quit through it.
  Ui* ui = nullptr;
  std::vector<unsigned> messages;
  long createResult = 0;
  long onMessage(Window&, unsigned message, std::uintptr_t wparam, std::intptr_t) override {
    messages.push_back(message);
    // A result of 0 lets creation go on. The refusing case returns -1, and then createWindow
    // yields null.
    if (message == kWmCreate) return createResult;
    // The quit code is wparam, so posting kWmUser + 1 with 42 makes runMessageLoop return 42.
    if (message == kWmUser + 1) ui->postQuit(static_cast<int>(wparam));
    return 0;
  }
};

TEST(Win32Ui, TheHiddenMainWindowIsARealWindowAndTheLoopEndsWithTheQuitCode) {
  Win32Ui ui(nullptr);
  MainProc proc;
  proc.ui = &ui;
  // Creation fails while the class is not registered. Registering the same name twice fails the
  // second time.
  EXPECT_EQ(ui.createWindow("QvTestMain", "Main", proc), nullptr);  // not registered
  ASSERT_TRUE(ui.registerWindowClass("QvTestMain"));
  EXPECT_FALSE(ui.registerWindowClass("QvTestMain"));
  auto window = ui.createWindow("QvTestMain", "Main", proc);
  ASSERT_NE(window, nullptr);
  // FindWindowW by class and title proves a real window exists, and the window starts out hidden.
  HWND real = FindWindowW(L"QvTestMain", L"Main");
  ASSERT_NE(real, nullptr);
  EXPECT_FALSE(IsWindowVisible(real));
  window->post(kWmUser + 1, 42, 0);
  EXPECT_EQ(proc.messages, (std::vector<unsigned>{kWmCreate}));  // posted: not yet
  // The loop dispatches the posted message. Its handler posts the quit that ends the loop with 42.
  EXPECT_EQ(ui.runMessageLoop(), 42);
  window->destroy();
  // destroy delivers kWmDestroy to the procedure before it returns.
  EXPECT_EQ(proc.messages, (std::vector<unsigned>{kWmCreate, kWmUser + 1, kWmDestroy}));
  EXPECT_FALSE(IsWindow(real));

  MainProc refusing;
  refusing.createResult = -1;
  EXPECT_EQ(ui.createWindow("QvTestMain", "Refused", refusing), nullptr);
  ui.unregisterWindowClass("QvTestMain");
  // Registering again succeeds, which shows the class really was removed. The final unregister
  // leaves nothing behind for later tests.
  EXPECT_TRUE(ui.registerWindowClass("QvTestMain"));
  ui.unregisterWindowClass("QvTestMain");
}

// A quit posted inside the inner dialog ends the inner and outer modal loops, each with 0. Its
// code, 3, is still there for the next runMessageLoop to return.
TEST(Win32Ui, AQuitEndsTheNestedModalLoopsAndThenTheMessageLoop) {
  Win32Ui ui(nullptr);
  TestProc outer, inner;
  int innerResult = -1;
  outer.init = [](Dialog& d) { d.postCommand(kStart); };
  outer.command = [&](Dialog&, int id) {
    if (id == kStart) innerResult = ui.runModal(kDialog, inner);
  };
  inner.init = [](Dialog& d) { d.postCommand(kStart); };
  inner.command = [&](Dialog&, int id) {
    if (id == kStart) ui.postQuit(3);
  };
  EXPECT_EQ(ui.runModal(kDialog, outer), 0);
  EXPECT_EQ(innerResult, 0);
  EXPECT_EQ(ui.runMessageLoop(), 3);
}

// What a failed run's program meets after the failure, and the failure it
// gets back where the run started.
void expectNothingShownAndTheFailureKept(Win32Ui& ui, const char* what) {
  // After a failure, runModal returns 0 without calling onInit, and the message box answers
  // Cancel. Both pickers return nullopt, the 5000 ms sleep returns at once, and the message loop
  // ends with 0.
  TestProc never;
  bool opened = false;
  never.init = [&](Dialog&) { opened = true; };
  EXPECT_EQ(ui.runModal(kDialog, never), 0);
  EXPECT_FALSE(opened);
  EXPECT_EQ(ui.messageBox("Go on?", "Test", MessageIcon::Question, MessageButtons::YesNo),
            MessageAnswer::Cancel);
  EXPECT_EQ(ui.openFile(OpenFileRequest{}), std::nullopt);
  EXPECT_EQ(ui.browseFolder("Folder"), std::nullopt);
  const DWORD before = GetTickCount();
  ui.sleep(5000);
  EXPECT_LT(GetTickCount() - before, 1000u);
  EXPECT_EQ(ui.runMessageLoop(), 0);
  try {
    // rethrow must raise the kept exception. Falling through means nothing was kept.
    ui.tunnel().rethrow();
    ADD_FAILURE() << "no failure kept";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), what);
  }
  // A failed run's process ends here; the next test's loops must not meet
  // the quit that was left for loops that no longer run.
  MSG quit;
  while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

// The throw inside the inner command is caught by the backend. The inner runModal returns 0, the
// outer handler carries on, the outer dialog also ends with 0, and quitting() reports true.
TEST(Win32Ui, AFailureInANestedDialogEndsEveryLoopAndIsKeptForTheRunsStart) {
  Win32Ui ui(nullptr);
  TestProc outer, inner;
  int innerResult = -1;
  bool outerWentOn = false;
  outer.init = [](Dialog& d) { d.postCommand(kStart); };
  outer.command = [&](Dialog&, int id) {
    if (id != kStart) return;
    innerResult = ui.runModal(kDialog, inner);
    outerWentOn = true;
  };
  // Thrown under DispatchMessageW and the dialog manager's modal loop.
  inner.init = [](Dialog& d) { d.postCommand(kStart); };
  inner.command = [](Dialog&, int id) {
    if (id == kStart) throw std::runtime_error("inner failed");
  };
  EXPECT_EQ(ui.runModal(kDialog, outer), 0);
  EXPECT_EQ(innerResult, 0);
  EXPECT_TRUE(outerWentOn);
  EXPECT_TRUE(ui.quitting());
  // Neither dialog's window is left.
  EXPECT_EQ(dialogWindow(), nullptr);
  expectNothingShownAndTheFailureKept(ui, "inner failed");
}

TEST(Win32Ui, AFailureInTheHiddenWindowsProcedureEndsTheMessageLoop) {
  // Answers 7 to every message except kWmUser + 2, which throws.
  struct FailingProc : WindowProc {
    std::vector<unsigned> messages;
    long onMessage(Window&, unsigned message, std::uintptr_t, std::intptr_t) override {
      messages.push_back(message);
      if (message == kWmUser + 2) throw std::runtime_error("window failed");
      return 7;
    }
  };
  Win32Ui ui(nullptr);
  FailingProc proc;
  ASSERT_TRUE(ui.registerWindowClass("QvTestFailing"));
  {
    auto window = ui.createWindow("QvTestFailing", "Failing", proc);
    ASSERT_NE(window, nullptr);
    // send is synchronous, so it returns the procedure's answer, 7.
    EXPECT_EQ(window->send(kWmUser + 3, 0, 0), 7);
    // The posted failure ends the loop; the message after it is not heard.
    window->post(kWmUser + 2, 0, 0);
    window->post(kWmUser + 4, 0, 0);
    EXPECT_EQ(ui.runMessageLoop(), 0);
    // After the failure, send returns 0 without reaching the procedure. The message list below
    // holds only one kWmUser + 3, and kWmUser + 4 never appears in it.
    EXPECT_EQ(window->send(kWmUser + 3, 0, 0), 0);
    // Destroying the window still delivers kWmDestroy to the procedure.
    window->destroy();
  }
  // The program still tidies up when its window goes.
  EXPECT_EQ(proc.messages,
            (std::vector<unsigned>{kWmCreate, kWmUser + 3, kWmUser + 2, kWmDestroy}));
  expectNothingShownAndTheFailureKept(ui, "window failed");
  ui.unregisterWindowClass("QvTestFailing");
}

}  // namespace
}  // namespace qv::ui::win32
