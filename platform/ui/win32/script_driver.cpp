#include "platform/ui/win32/script_driver.h"

#include <algorithm>

#include "platform/ui/script/user_input.h"
#include "platform/ui/win32/model_text.h"
#include "platform/ui/win32/screenshot.h"
#include "platform/ui/win32/win32_ui.h"

namespace qv::ui::win32 {
namespace {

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
  requireShown(dialog);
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
  failNoDialogOpen();
}

namespace {

// A person's input on the dialog's real controls.
class ControlInput final : public script::UserInput {
 public:
  explicit ControlInput(DialogWindow& window) : window_(window) {}
  void focus(int id) override { window_.userFocus(id); }
  void type(int id, const std::string& text) override { window_.userType(id, text); }
  void select(int id, int index) override { window_.userSelect(id, index); }
  void click(int id) override { window_.userClick(id); }
  void pressEscape() override { window_.pressEscape(); }
  void pressEnter() override { window_.pressEnter(); }
  void caret(int id, std::size_t from, std::size_t to) override { window_.userCaret(id, from, to); }
  void systemCommand(int command) override { window_.systemCommand(command); }
  void followLink(int id, const std::string& url) override { window_.dialog().setUrl(id, url); }
  std::optional<std::string> picture(Verb verb, const std::string& file) override {
    if (verb != Verb::Screenshot) return std::nullopt;
    window_.paintNow();
    std::string error;
    if (saveWindowPicture(window_.hwnd(), widePath(file), error)) return std::nullopt;
    return "no screenshot of dialog " + std::string(window_.dialog().name()) + " to " + file +
           ": " + error;
  }

 private:
  DialogWindow& window_;
};

}  // namespace

long long ScriptDriver::perform(DialogWindow& window) {
  ControlInput input(window);
  return script::performUserAction(*this, window.dialog(), input, transcript_);
}

}  // namespace qv::ui::win32
