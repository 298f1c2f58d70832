/*
 * Runs dialogs on the terminal. Each runModal pushes its dialog onto modal_ and loops: posted
 * commands and due timers first, then a paint, then either one script step or one key for the
 * innermost dialog. Views are drawn in opening order onto one canvas, sized from the terminal or
 * else from LINES and COLUMNS. closed() drops a dialog's timers, posted messages and view.
 * postQuit sets quit_, which ends every modal loop and then runMessageLoop; with a script, each
 * change is also written to its transcript.
 */
#include "platform/ui/tty/tty_ui.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/text.h"
#include "platform/ui/dialog_proc.h"
#include "platform/ui/script/transcript_events.h"
#include "platform/ui/tty/common_dialogs.h"
#include "platform/ui/tty/tty_script.h"
#include "platform/ui/tty/web_page.h"

namespace qv::ui::tty {
namespace {

using script::Transcript;

// Smaller than this, no dialog is drawn: the terminal is asked to grow.
constexpr int kMinRows = 16;
constexpr int kMinCols = 60;
// A person's run looks at the keyboard at least this often.
constexpr int kIdleWaitMs = 500;

std::int64_t nowMs() {
  // Microseconds divided by 1000 give milliseconds, and the monotonic clock keeps timers steady
  // when wall-clock time changes.
  return g_get_monotonic_time() / 1000;
}

// The size of the picture when there is no terminal: COLUMNS x LINES, else
// 80 x 24.
int sizeFromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  const std::int32_t n = value ? atolText(value) : 0;
  // Zero, negative or 1000-and-over values give the fallback. Example: LINES=40 gives 40, while
  // LINES=5000 gives 24.
  return n > 0 && n < 1000 ? n : fallback;
}

}  // namespace

TtyUi::TtyUi(Terminal* terminal, TtyScript* script) : terminal_(terminal), script_(script) {
  // The script needs the UI to name the waiting dialog and to restore the terminal before a
  // failure.
  if (script_) script_->attach(*this);
}

TtyUi::~TtyUi() = default;

void TtyUi::write(const char* event, const Dialog& dialog) {
  if (script_) script_->write(script::dialogEvent(event, dialog));
}

DialogView* TtyUi::viewOf(const Dialog& dialog) {
  for (auto& v : views_) {
    if (&v->dialog() == &dialog) return v.get();
  }
  return nullptr;
}

DialogView& TtyUi::attach(Dialog& dialog) {
  views_.push_back(std::make_unique<DialogView>(dialog));
  // The view is stored before attachHost, so viewOf finds it from the first host call on.
  dialog.attachHost(this);
  return *views_.back();
}

void TtyUi::restoreTerminal() {
  if (terminal_) terminal_->restore();
}

// --- drawing ---

const Canvas& TtyUi::paint() {
  const int rows = terminal_ ? terminal_->rows() : sizeFromEnvironment("LINES", 24);
  const int cols = terminal_ ? terminal_->cols() : sizeFromEnvironment("COLUMNS", 80);
  // A new canvas is built only when the size changes; otherwise the old one is cleared and reused.
  if (canvas_.rows() != rows || canvas_.cols() != cols) canvas_ = Canvas(rows, cols);
  canvas_.clear();
  std::optional<std::pair<int, int>> cursor;
  // Below 60 x 16 a centered two-line notice replaces every dialog and no cursor is shown.
  // Example: in a 50 x 10 terminal the lines go to rows 4 and 5.
  if (rows < kMinRows || cols < kMinCols) {
    const std::u32string lines[] = {
        U"The terminal is too small (" +
            decodeText(std::to_string(cols) + " x " + std::to_string(rows), TextEncoding::Utf8) +
            U").",
        U"Make it at least " +
            decodeText(std::to_string(kMinCols) + " x " + std::to_string(kMinRows),
                       TextEncoding::Utf8) +
            U"."};
    for (int i = 0; i < 2; ++i) {
      const int width = static_cast<int>(lines[i].size());
      canvas_.text(rows / 2 - 1 + i, std::max(0, (cols - width) / 2), lines[i], attr::kBold);
    }
  } else {
    const Dialog* active = innermostModal();
    // Later dialogs cover earlier ones. Only the innermost modal dialog gets the active frame and
    // gives the cursor.
    for (auto& v : views_) {
      if (!v->dialog().isVisible()) continue;
      const bool isActive = &v->dialog() == active;
      v->draw(canvas_, isActive);
      if (isActive) cursor = v->cursor();
    }
  }
  if (terminal_) terminal_->show(canvas_, cursor);
  return canvas_;
}

// --- modal and modeless dialogs ---

int TtyUi::runModal(const DialogTemplate& tpl, DialogProc& proc) {
  // The new dialog's owner is the current innermost modal dialog, so ownership follows the stack.
  Dialog* owner = modal_.empty() ? nullptr : modal_.back();
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, true);
  DialogView& view = attach(*dialog);
  modal_.push_back(dialog.get());
  proc.onInit(*dialog);
  write("open", *dialog);
  // Only a person's run starts with the focused field's text all selected.
  if (!script_) view.selectAllOfFocused();

  bool announced = false;
  std::int64_t waitUntil = 0;  // a script's `wait`
  while (!dialog->hasEnded() && !quit_) {
    // Each posted command or due timer is handled alone, and then the end and quit checks run
    // again before any paint or input.
    if (posted_.dispatchOne() || deliverDueTimer()) continue;
    paint();
    // Only the innermost modal dialog takes input, and only when nothing
    // else is left to do.
    if (script_) {
      if (nowMs() < waitUntil) {
        // During a script's wait the loop sleeps no later than the next timer, so timers keep
        // firing on time.
        g_usleep(static_cast<gulong>(untilNextTimer(static_cast<int>(waitUntil - nowMs()))) * 1000);
        continue;
      }
      script_->requireShown(*dialog);
      if (!announced) {
        // The first scripted turn only hands the dialog to takeDialogLine and performs no action.
        script_->takeDialogLine(*dialog);
        announced = true;
        continue;
      }
      const long long ms = script_->perform(view, canvas_);
      // A result of zero or less means the next line runs on the very next turn.
      if (ms > 0) waitUntil = nowMs() + ms;
      continue;
    }
    // A person's loop blocks at most 500 ms, or until the next timer, then loops to deliver timers
    // and repaint.
    waitForInput(*dialog, untilNextTimer(kIdleWaitMs));
  }
  // A loop ended by quit_ returns 0.
  const int result = dialog->hasEnded() ? dialog->result() : 0;
  // Popped before the dialog is destroyed and repainted, so the final paint shows the owner as
  // innermost again.
  modal_.pop_back();
  if (script_) script_->write(script::closeEvent(tpl.name, result));
  dialog.reset();
  paint();
  return result;
}

void TtyUi::waitForInput(Dialog& dialog, int ms) {
  if (!terminal_) {
    // Without a terminal the wait is only a sleep.
    g_usleep(static_cast<gulong>(ms) * 1000);
    return;
  }
  const std::optional<Key> key = terminal_->readKey(ms);
  // Empty and Resize keys only wake the loop; the next paint reads the new size.
  if (!key || key->code == KeyCode::None || key->code == KeyCode::Resize) return;
  // A hidden dialog takes no keys.
  if (!dialog.isVisible()) return;
  if (DialogView* view = viewOf(dialog)) view->handleKey(*key);
}

std::unique_ptr<Dialog> TtyUi::openModeless(const DialogTemplate& tpl, DialogProc& proc,
                                            Dialog* owner) {
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, false);
  attach(*dialog);
  proc.onInit(*dialog);
  write("open", *dialog);
  paint();
  return dialog;
}

void TtyUi::closed(Dialog& dialog) {
  // Everything that points at the dialog is dropped, so no timer, posted message or view outlives
  // it.
  std::erase_if(timers_, [&](const Timer& t) { return t.dialog == &dialog; });
  posted_.forget(dialog);
  std::erase_if(views_, [&](const auto& v) { return &v->dialog() == &dialog; });
  // runModal writes modal close events itself, under the template's name, so only modeless dialogs
  // are written here.
  if (script_ && !dialog.modal()) {
    script_->write(script::closeEvent(dialog.name(), dialog.result()));
  }
}

// --- what dialogs tell the backend ---

void TtyUi::dialogShown(Dialog& dialog, bool visible) {
  if (visible && script_) {
    script_->write(script::showEvent(dialog));
  }
  paint();
}

void TtyUi::repaint(Dialog& dialog, int id) {
  if (script_) script_->write(script::repaintEvent(dialog, id));
  paint();
}

void TtyUi::progressChanged(Dialog& dialog, int id) {
  if (script_) script_->write(script::progressEvent(dialog, id));
  // A progress bar shows its progress at once, even in a busy handler.
  paint();
}

void TtyUi::setTimer(Dialog& dialog, int timerId, int ms) {
  if (script_) script_->write(script::timerEvent(timerId, ms));
  // The period is never below kMinTimerPeriodMs. Setting an existing dialog and id pair restarts
  // that timer rather than adding a second one.
  const int period = std::max(ms, kMinTimerPeriodMs);
  for (Timer& t : timers_) {
    if (t.dialog == &dialog && t.id == timerId) {
      t.period = period;
      t.due = nowMs() + period;
      return;
    }
  }
  timers_.push_back({&dialog, timerId, period, nowMs() + period});
}

void TtyUi::killTimer(Dialog& dialog, int timerId) {
  if (script_) script_->write(script::killTimerEvent(timerId));
  std::erase_if(timers_, [&](const Timer& t) { return t.dialog == &dialog && t.id == timerId; });
}

void TtyUi::postCommand(Dialog& dialog, int id) {
  posted_.postCommand(dialog, id);
}

void TtyUi::load(Dialog& dialog, int id, const std::string& url, std::string_view headers) {
  DialogView* view = viewOf(dialog);
  if (!view) return;
  // "loading ..." is shown before fetchPage, which holds the loop until it returns.
  view->webStatus(id) = {"loading ...", "", {}, 0};
  paint();
  const PageAnswer answer = fetchPage(url, headers);
  view->webStatus(id) = {answer.state, answer.title, answer.text, 0};
  if (answer.failed) {
    // A failure is reported through the posted queue, so it is delivered on a later loop turn.
    posted_.postNavigateError(dialog, id);
  }
}

void TtyUi::navigate(Dialog& dialog, int id, std::string_view url, std::string_view headers) {
  if (script_) script_->write(script::navigateEvent(url, headers));
  load(dialog, id, std::string(url), headers);
}

void TtyUi::follow(Dialog& dialog, int id, const std::string& url) {
  // The address is set first, so the view's address line shows the followed link.
  dialog.setUrl(id, url);
  load(dialog, id, url, "");
}

void TtyUi::stopLoading(Dialog&, int) {
  if (script_) script_->write(Transcript::event("stop"));
}

void TtyUi::reload(Dialog& dialog, int id) {
  if (script_) script_->write(Transcript::event("reload"));
  // Reload fetches the current location again, without headers.
  load(dialog, id, dialog.locationUrl(id), "");
}

// --- posted messages, timers and time ---

bool TtyUi::deliverDueTimer() {
  const std::int64_t now = nowMs();
  Timer* next = nullptr;
  for (Timer& t : timers_) {
    // The earliest overdue timer wins, and on a tie the first one in the list wins.
    if (t.due <= now && (!next || t.due < next->due)) next = &t;
  }
  if (!next) return false;
  // However many periods passed, one message; the next counts from now.
  next->due = now + next->period;
  Dialog* dialog = next->dialog;
  dialog->proc().onTimer(*dialog, next->id);
  return true;
}

int TtyUi::untilNextTimer(int cap) const {
  const std::int64_t now = nowMs();
  std::int64_t wait = cap;
  // An overdue timer gives a wait of 0. Example: with cap 500 and a timer due in 120, the result
  // is 120.
  for (const Timer& t : timers_) wait = std::min(wait, std::max<std::int64_t>(0, t.due - now));
  return static_cast<int>(wait);
}

void TtyUi::sleep(int ms) {
  if (script_) script_->write(script::sleepEvent(ms));
  // What was repainted stays on screen; keys typed meanwhile wait in the
  // terminal until the handler returns.
  paint();
  if (ms > 0) g_usleep(static_cast<gulong>(ms) * 1000);
}

std::uint32_t TtyUi::tickCount() {
  // The cast wraps the millisecond count to 32 bits.
  return static_cast<std::uint32_t>(nowMs());
}

void TtyUi::setClipboardText(std::string_view text) {
  // The model keeps the text in the run's encoding, as clipboardText returns it.
  clipboard_ = std::string(text);
  if (script_) script_->write(script::clipboardEvent(text, textEncoding()));
  // The terminal's clipboard takes UTF-8.
  if (terminal_) terminal_->writeClipboard(toUtf8(text, textEncoding()));
}

// --- the hidden main window and the message loop ---

bool TtyUi::registerWindowClass(std::string_view className) {
  return classes_.add(className);
}

void TtyUi::unregisterWindowClass(std::string_view className) {
  classes_.remove(className);
}

std::unique_ptr<Window> TtyUi::createWindow(std::string_view className, std::string_view title,
                                            WindowProc& proc) {
  return classes_.create(
      className, [&] { return std::make_unique<QueuedWindow>(posted_, std::string(title), proc); });
}

void TtyUi::postQuit(int exitCode) {
  // Every modal loop ends, innermost first, and then the message loop.
  quit_ = exitCode;
}

int TtyUi::runMessageLoop() {
  while (!quit_) {
    if (posted_.dispatchOne()) continue;
    // With a script, going idle with no dialog open goes to failNoDialogOpen.
    if (script_) script_->failNoDialogOpen();
    // Nothing on screen takes input; keys are read only to keep the
    // terminal's size current.
    paint();
    if (terminal_) terminal_->readKey(kIdleWaitMs);
  }
  const int code = *quit_;
  // The reset lets a later runMessageLoop run rather than return at once.
  quit_.reset();
  return code;
}

}  // namespace qv::ui::tty

namespace qv::ui::tty {

// --- message boxes and choosers: a script answers them, or a person ---

MessageAnswer TtyUi::messageBox(std::string_view text, std::string_view title, MessageIcon icon,
                                MessageButtons buttons) {
  // The script answers message boxes and choosers itself; a person gets the terminal's own
  // dialogs.
  if (script_) return script_->answerMessage(text, title, icon, buttons, textEncoding());
  return showMessageBox(*this, text, title, icon, buttons);
}

std::optional<std::string> TtyUi::openFile(const OpenFileRequest& request) {
  if (script_) return script_->answerFile(request, textEncoding());
  return choosePath(*this, &request, request.title);
}

std::optional<std::string> TtyUi::browseFolder(std::string_view title) {
  if (script_) return script_->answerFolder(title, textEncoding());
  return choosePath(*this, nullptr, title);
}

}  // namespace qv::ui::tty
