#include "platform/ui/win32/script_driver.h"

#include <algorithm>

#include "platform/ui/dialog_proc.h"
#include "platform/ui/script/transcript_events.h"
#include "platform/ui/win32/model_text.h"
#include "platform/ui/win32/screenshot.h"
#include "platform/ui/win32/win32_ui.h"

namespace qv::ui::win32 {
namespace {

using script::Action;
using script::JsonObject;
using script::Transcript;
using script::Verb;

// A dialog that is not the innermost looks again after this long; so does
// the check of a message loop with no dialog.
constexpr UINT kRetryMs = 20;

}  // namespace

ScriptDriver::~ScriptDriver() {
  if (idleLoopCheck_) KillTimer(nullptr, idleLoopCheck_);
}

const Dialog* ScriptDriver::waitingDialog() const {
  DialogWindow* w = ui_ ? ui_->innermostModal() : nullptr;
  return w ? &w->dialog() : nullptr;
}

void ScriptDriver::schedule(DialogWindow& window, long long ms) {
  // The timer message comes when the dialog's queue has nothing else: its
  // posted commands are handled first, as a person's input would wait.
  if (window.hwnd()) {
    SetTimer(window.hwnd(), kStepTimer,
             static_cast<UINT>(std::max<long long>(ms, USER_TIMER_MINIMUM)), nullptr);
  }
}

void ScriptDriver::dialogStarted(DialogWindow& window) {
  schedule(window, 0);
}

void ScriptDriver::dialogClosed(DialogWindow& window) {
  announced_.erase(&window);
  if (window.hwnd()) KillTimer(window.hwnd(), kStepTimer);
}

void ScriptDriver::step(DialogWindow& window) {
  Win32Ui& ui = *ui_;
  Dialog& dialog = window.dialog();
  if (dialog.hasEnded() || ui.quitting()) return;
  // Only the innermost modal dialog takes input.
  if (ui.innermostModal() != &window) {
    schedule(window, kRetryMs);
    return;
  }
  if (!dialog.isVisible()) {
    fail(nextLine(), "dialog " + std::string(dialog.name()) + " is hidden and waits for input");
  }
  long long waitMs = 0;
  if (!announced_.contains(&window)) {
    // What the script's next lines see (a screenshot) is on the screen.
    window.paintNow();
    takeDialogLine(dialog);
    announced_.insert(&window);
  } else {
    waitMs = perform(window);
  }
  // The line may have ended the dialog; then its loop is over.
  if (window.hwnd() && !dialog.hasEnded() && !ui.quitting()) schedule(window, waitMs);
}

void ScriptDriver::messageLoopStarted() {
  if (!idleLoopCheck_) idleLoopCheck_ = SetTimer(nullptr, 0, kRetryMs, nullptr);
}

void ScriptDriver::idleCheck() {
  // The check's message comes only when nothing is posted.
  if (ui_->quitting() || ui_->innermostModal()) return;
  fail(nextLine(), "the program waits for input with no dialog open");
}

long long ScriptDriver::perform(DialogWindow& window) {
  Dialog& dialog = window.dialog();
  const UserAction action = takeUserAction(dialog);
  const Action& a = action.action;
  const int id = action.id;
  switch (a.verb) {
    case Verb::Focus:
      window.userFocus(id);
      break;
    case Verb::Set:
      window.userType(id, a.text);
      break;
    case Verb::Select:
      window.userSelect(id, static_cast<int>(a.a));
      break;
    case Verb::Check:
    case Verb::Uncheck:
      dialog.setChecked(id, a.verb == Verb::Check);
      break;
    case Verb::Click:
    case Verb::Press:
      window.userClick(id);
      break;
    case Verb::Key:
      if (a.text == "escape") {
        window.pressEscape();
      } else {
        window.pressEnter();
      }
      break;
    case Verb::Caret:
      window.userCaret(id, static_cast<std::size_t>(a.a), static_cast<std::size_t>(a.b));
      break;
    case Verb::Dump:
      transcript_.write(script::dialogEvent("dump", dialog));
      break;
    case Verb::Timer:
      dialog.proc().onTimer(dialog, a.id);
      break;
    case Verb::Wait:
      return a.a;
    case Verb::SysCommand:
      window.systemCommand(a.id);
      break;
    case Verb::Navigated:
      dialog.setUrl(id, a.text);
      break;
    case Verb::NavigateError:
      dialog.proc().onWebViewEvent(dialog, id, WebViewEvent::NavigateError);
      break;
    case Verb::Screenshot: {
      window.paintNow();
      std::string error;
      if (!saveWindowPicture(window.hwnd(), widePath(a.text), error)) {
        fail(a.line, "no screenshot of dialog " + std::string(dialog.name()) + " to " + a.text +
                         ": " + error);
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

}  // namespace qv::ui::win32
