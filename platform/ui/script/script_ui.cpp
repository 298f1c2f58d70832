/*
 * Runs dialogs with no windows: each dialog is a model whose user input comes from script lines,
 * every event goes to the transcript, and time is a counter that moves only by sleeps, waits and
 * timer ticks. runModal keeps the open modal dialogs on modalStack_ and loops in a fixed order:
 * posted messages, then a pending quit, then one pass of due timers per user action, then the
 * dialog's first script line, then one user action per turn. Timers live in timers_, keyed by
 * dialog and id. closed() drops a dialog's timers and posted messages. runMessageLoop only drains
 * posted messages until postQuit and calls failNoDialogOpen when it would need input with no
 * dialog open.
 */
#include "platform/ui/script/script_ui.h"

#include <algorithm>

#include "platform/ui/enter_key.h"
#include "platform/ui/script/transcript_events.h"
#include "platform/ui/script/user_input.h"

namespace qv::ui::script {

ScriptUi::ScriptUi(Script& script, Transcript& transcript) : ScriptReader(script, transcript) {}

ScriptUi::~ScriptUi() = default;

const Dialog* ScriptUi::waitingDialog() const {
  // The innermost modal dialog, or null when no modal dialog is running.
  return modalStack_.empty() ? nullptr : modalStack_.back();
}

void ScriptUi::writeDialog(const char* event, const Dialog& dialog) {
  if (transcript_.enabled()) transcript_.write(dialogEvent(event, dialog));
}

// --- modal and modeless dialogs ---

int ScriptUi::runModal(const DialogTemplate& tpl, DialogProc& proc) {
  // Nested modals are owned by the one below them; a top-level modal gets a null owner.
  Dialog* owner = modalStack_.empty() ? nullptr : modalStack_.back();
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, true);
  dialog->attachHost(this);
  // PopOnExit pops the stack however runModal leaves, even by an exception from onInit or a
  // handler. Because it is declared after `dialog`, it runs first, so the stack never holds a
  // pointer to a destroyed dialog.
  modalStack_.push_back(dialog.get());
  struct PopOnExit {
    std::vector<Dialog*>& stack;
    ~PopOnExit() { stack.pop_back(); }
  } pop{modalStack_};

  // onInit runs before the open event, so the event lists the controls as the proc set them up.
  proc.onInit(*dialog);
  writeDialog("open", *dialog);

  bool announced = false;
  bool timersLooked = false;
  int result = 0;
  for (;;) {
    if (dialog->hasEnded()) {
      result = dialog->result();
      break;
    }
    // Posted messages always go first; `continue` rechecks hasEnded after each one.
    if (posted_.dispatchOne()) continue;
    if (quit_) break;  // the quit stays posted for the loops outside
    // Timers rank below input: each due timer gets one message before the
    // next user line, so a handler slower than its period cannot starve it.
    if (!timersLooked) {
      // Reset only after a user action, so due timers get one pass per action and cannot loop
      // without the script moving on.
      timersLooked = true;
      if (deliverDueTimers()) continue;
    }
    // Nothing else to do: the dialog waits for the user.
    requireShown(*dialog);
    // The first time nothing is pending, takeDialogLine consumes the script's line for this
    // dialog. The loop then restarts so that messages it causes are handled before any user
    // action.
    if (!announced) {
      takeDialogLine(*dialog);
      announced = true;
      continue;
    }
    performUserAction(*dialog);
    timersLooked = false;
  }
  // Modal dialogs get their close event here and closed() skips them, so each dialog closes once
  // in the transcript. A quit that breaks the loop closes with result 0.
  transcript_.write(closeEvent(tpl.name, result));
  return result;
}

// Not pushed on modalStack_; the caller owns the returned dialog and the owner is whatever it
// passes.
std::unique_ptr<Dialog> ScriptUi::openModeless(const DialogTemplate& tpl, DialogProc& proc,
                                               Dialog* owner) {
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, false);
  dialog->attachHost(this);
  proc.onInit(*dialog);
  writeDialog("open", *dialog);
  return dialog;
}

void ScriptUi::closed(Dialog& dialog) {
  // Dropping the dialog's timers and queued messages keeps later deliveries from reaching a dialog
  // that is gone.
  std::erase_if(timers_, [&](const Timer& t) { return t.dialog == &dialog; });
  posted_.forget(dialog);
  if (!dialog.modal()) {
    transcript_.write(closeEvent(dialog.name(), dialog.result()));
  }
}

// --- user actions ---

// A person's input as the model alone takes it.
class ScriptUi::ModelInput final : public UserInput {
 public:
  ModelInput(ScriptUi& ui, Dialog& dialog) : ui_(ui), dialog_(dialog) {}

  // Every action focuses its control first, as a person's input would.
  void focus(int id) override { dialog_.userFocus(id); }
  void type(int id, const std::string& text) override {
    dialog_.userFocus(id);
    dialog_.userSetText(id, fromUtf8(text, ui_.textEncoding()));
  }
  void select(int id, int index) override {
    dialog_.userFocus(id);
    dialog_.userSetSelection(id, index);
  }
  void click(int id) override {
    dialog_.userFocus(id);
    // The click state is updated before onCommand, so the handler sees the new check or radio
    // state.
    dialog_.userClickState(id);
    dialog_.proc().onCommand(dialog_, id);
  }
  // Escape goes straight to the Cancel command, whatever has focus.
  void pressEscape() override { dialog_.proc().onCommand(dialog_, kIdCancel); }
  void pressEnter() override { pressEnterOnModel(dialog_); }
  void caret(int id, std::size_t from, std::size_t to) override {
    dialog_.userFocus(id);
    dialog_.userSetCaret(id, from, to);
  }
  void systemCommand(int command) override {
    // The proc may handle the system command itself. If it does not and the command, with the low
    // bits masked off, is close, it is treated as Cancel.
    if (!dialog_.proc().onSysCommand(dialog_, command) && (command & kScCommandMask) == kScClose) {
      dialog_.proc().onCommand(dialog_, kIdCancel);
    }
  }
  // Only the model's URL changes; no navigate event is written.
  void followLink(int id, const std::string& url) override { dialog_.setUrl(id, url); }
  // Time passes at once: what falls due meanwhile is delivered now.
  long long wait(long long ms) override {
    ui_.waitFor(dialog_, ms);
    // Returning 0 tells performUserAction's caller that no real waiting is needed.
    return 0;
  }

 private:
  ScriptUi& ui_;
  Dialog& dialog_;
};

void ScriptUi::performUserAction(Dialog& dialog) {
  ModelInput input(*this, dialog);
  script::performUserAction(*this, dialog, input, transcript_);
}

// --- posted messages, quit and time ---

bool ScriptUi::deliverDueTimer(std::uint64_t until) {
  // Picks the earliest timer due no later than `until`; on equal due times the first in timers_
  // wins because the test is strict.
  Timer* next = nullptr;
  for (Timer& t : timers_) {
    if (t.due <= until && (!next || t.due < next->due)) next = &t;
  }
  if (!next) return false;
  // The clock moves forward to the due time, never back. Example: now_ 1000000, period 100, due
  // 1000100, until 1000250 gives ticks at 1000100 and 1000200; the next due is 1000300, past
  // until, so the third call returns false.
  if (next->due > now_) now_ = next->due;
  // However many periods passed, one message; the next is counted from now.
  next->due = now_ + static_cast<std::uint64_t>(next->period);
  // Copied before onTimer: the handler may set or kill timers, which can erase or reallocate
  // timers_ and leave `next` dangling.
  Dialog* dialog = next->dialog;
  const int id = next->id;
  dialog->proc().onTimer(*dialog, id);
  return true;
}

bool ScriptUi::deliverDueTimers() {
  // Due timers are listed first and each is looked up again before its tick, because an earlier
  // handler may have killed or reset it. The `due <= now_` test skips one that was reset. The
  // clock does not move here.
  std::vector<std::pair<Dialog*, int>> due;
  for (const Timer& t : timers_) {
    if (t.due <= now_) due.emplace_back(t.dialog, t.id);
  }
  for (const auto& [dialog, id] : due) {
    for (Timer& t : timers_) {
      if (t.dialog == dialog && t.id == id && t.due <= now_) {
        t.due = now_ + static_cast<std::uint64_t>(t.period);
        dialog->proc().onTimer(*dialog, id);
        break;
      }
    }
  }
  // True when any timer was due, even if every one was killed before its tick.
  return !due.empty();
}

void ScriptUi::waitFor(Dialog& dialog, long long ms) {
  const std::uint64_t end = now_ + static_cast<std::uint64_t>(ms);
  while (!dialog.hasEnded() && !quit_) {
    if (posted_.dispatchOne()) continue;
    // Sleeps of the handlers count toward the wait; a timer due exactly at
    // the end is still delivered.
    if (now_ > end || !deliverDueTimer(end)) break;
  }
  // The clock ends at least at `end` even when the loop stopped early for an ended dialog or a
  // quit. If handlers slept past it, the later time stays: with now_ 1000000, a 500 ms wait and an
  // 800 ms sleep in a handler, now_ ends at 1000800.
  now_ = std::max(now_, end);
}

void ScriptUi::sleep(int ms) {
  transcript_.write(sleepEvent(ms));
  // The event is written for any value, but zero or negative sleeps leave the clock unchanged.
  if (ms > 0) now_ += static_cast<std::uint64_t>(ms);
}

void ScriptUi::setTimer(Dialog& dialog, int timerId, int ms) {
  transcript_.write(timerEvent(timerId, ms));
  // The event records the requested ms; the period actually used is at least kMinTimerPeriodMs.
  const int period = std::max(ms, kMinTimerPeriodMs);
  for (Timer& t : timers_) {
    // Setting an existing dialog and id changes its period and restarts the countdown from now
    // instead of adding a second timer.
    if (t.dialog == &dialog && t.id == timerId) {
      t.period = period;
      t.due = now_ + static_cast<std::uint64_t>(period);
      return;
    }
  }
  timers_.push_back({&dialog, timerId, period, now_ + static_cast<std::uint64_t>(period)});
}

void ScriptUi::killTimer(Dialog& dialog, int timerId) {
  transcript_.write(killTimerEvent(timerId));
  // Killing an unknown id only writes the event.
  std::erase_if(timers_, [&](const Timer& t) { return t.dialog == &dialog && t.id == timerId; });
}

void ScriptUi::postCommand(Dialog& dialog, int id) {
  posted_.postCommand(dialog, id);
}

void ScriptUi::postQuit(int exitCode) {
  // Breaks every runModal and waitFor loop; only runMessageLoop consumes it.
  quit_ = exitCode;
}

// --- the hidden main window and the message loop ---

bool ScriptUi::registerWindowClass(std::string_view className) {
  return classes_.add(className);
}

void ScriptUi::unregisterWindowClass(std::string_view className) {
  classes_.remove(className);
}

std::unique_ptr<Window> ScriptUi::createWindow(std::string_view className, std::string_view title,
                                               WindowProc& proc) {
  // Each window is built with posted_, the queue the loops here dispatch from.
  return classes_.create(
      className, [&] { return std::make_unique<QueuedWindow>(posted_, std::string(title), proc); });
}

int ScriptUi::runMessageLoop() {
  for (;;) {
    if (posted_.dispatchOne()) continue;
    if (quit_) {
      const int code = *quit_;
      // Cleared so that a later runMessageLoop does not return at once.
      quit_.reset();
      return code;
    }
    // No posted message and no quit: nothing can move without a dialog to take script input.
    failNoDialogOpen();
  }
}

MessageAnswer ScriptUi::messageBox(std::string_view text, std::string_view title, MessageIcon icon,
                                   MessageButtons buttons) {
  return answerMessage(text, title, icon, buttons, textEncoding());
}

std::optional<std::string> ScriptUi::openFile(const OpenFileRequest& request) {
  return answerFile(request, textEncoding());
}

std::optional<std::string> ScriptUi::browseFolder(std::string_view title) {
  return answerFolder(title, textEncoding());
}

void ScriptUi::setClipboardText(std::string_view text) {
  // Kept so that clipboardText returns it later.
  clipboard_ = std::string(text);
  transcript_.write(clipboardEvent(text, textEncoding()));
}

// --- what dialogs tell the backend ---

void ScriptUi::dialogShown(Dialog& dialog, bool visible) {
  // Hiding writes nothing; only becoming visible is an event.
  if (!visible) return;
  transcript_.write(showEvent(dialog));
}

void ScriptUi::repaint(Dialog& dialog, int id) {
  // A repaint with id 0 can carry no control, but with a control it is built from its whole state,
  // so building is skipped when nothing is written.
  if (!transcript_.enabled()) return;
  transcript_.write(repaintEvent(dialog, id));
}

void ScriptUi::progressChanged(Dialog& dialog, int id) {
  // The bar moves once a percent; unwritten, its events only cost time.
  if (!transcript_.enabled()) return;
  transcript_.write(progressEvent(dialog, id));
}

void ScriptUi::navigate(Dialog&, int, std::string_view url, std::string_view headers) {
  transcript_.write(navigateEvent(url, headers));
}

void ScriptUi::stopLoading(Dialog&, int) {
  transcript_.write(Transcript::event("stop"));
}

void ScriptUi::reload(Dialog&, int) {
  transcript_.write(Transcript::event("reload"));
}

}  // namespace qv::ui::script
