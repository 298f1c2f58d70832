/*
 * Feeds a script to dialogs as user input, one step at a time, from low-priority main-loop
 * sources. Each started dialog gets a Waiting in waiting_ whose source runs onStep. The first step
 * paints the dialog and takes its dialog line; each later step performs one action through
 * WidgetInput, then reschedules after the wait that action returns. A step retries every kRetryMs
 * while its dialog is not the innermost modal, the UI is busy elsewhere or the window has posted
 * commands. onIdleLoop reports a failure when the message loop runs with no dialog open and
 * nothing pending.
 */
#include "platform/ui/gtk/script_driver.h"

#include "platform/ui/gtk/gtk_ui.h"
#include "platform/ui/script/user_input.h"

namespace qv::ui::gtk {
namespace {

using script::Verb;

// A dialog that is not the innermost, or one under a message box, looks
// again after this long.
constexpr int kRetryMs = 20;

}  // namespace

// Removes the sources still pending, so none fires later on a freed Waiting or driver.
ScriptDriver::~ScriptDriver() {
  for (auto& [window, w] : waiting_) {
    if (w->source) g_source_remove(w->source);
  }
  if (idleLoopCheck_) g_source_remove(idleLoopCheck_);
}

const Dialog* ScriptDriver::waitingDialog() const {
  DialogWindow* w = ui_ ? ui_->innermostModal() : nullptr;
  return w ? &w->dialog() : nullptr;
}

void ScriptDriver::schedule(Waiting& w, long long ms) {
  // Each dialog has at most one pending step: scheduling while one waits is ignored. Zero or less
  // adds an idle source, anything more a timeout; both run at low priority, behind GTK's
  // default-priority work.
  if (w.source) return;
  w.source = ms <= 0
                 ? g_idle_add_full(G_PRIORITY_LOW, onStep, &w, nullptr)
                 : g_timeout_add_full(G_PRIORITY_LOW, static_cast<guint>(ms), onStep, &w, nullptr);
}

void ScriptDriver::dialogStarted(DialogWindow& window) {
  auto& w = waiting_[&window];
  // An existing entry is reused. The Waiting lives behind a unique_ptr, so the pointer given to
  // GLib stays valid as the map changes.
  if (!w) w = std::make_unique<Waiting>(Waiting{this, &window});
  schedule(*w, 0);
}

void ScriptDriver::dialogClosed(DialogWindow& window) {
  auto it = waiting_.find(&window);
  if (it == waiting_.end()) return;
  if (it->second->source) g_source_remove(it->second->source);
  waiting_.erase(it);
}

gboolean ScriptDriver::onStep(gpointer data) {
  auto& w = *static_cast<Waiting*>(data);
  // Cleared first because this source ends when the callback returns, and schedule adds a new one
  // only when this is zero.
  w.source = 0;
  ScriptDriver& d = *w.driver;
  GtkUi& ui = *d.ui_;
  Dialog& dialog = w.window->dialog();
  ui.tunnel().shielded([&] {
    if (dialog.hasEnded() || ui.quitting()) return;
    // Only the innermost modal dialog takes input, and only when nothing
    // else is left to do.
    if (ui.innermostModal() != w.window || ui.busyElsewhere() || w.window->hasPostedCommands()) {
      d.schedule(w, kRetryMs);
      return;
    }
    d.requireShown(dialog);
    long long waitMs = 0;
    if (!w.announced) {
      // What the script's next lines see (a screenshot) is on the screen.
      w.window->paintNow();
      d.takeDialogLine(w.window->dialog());
      w.announced = true;
    } else {
      waitMs = d.perform(*w.window);
    }
    // The line may have ended the dialog; then its loop is over.
    auto it = d.waiting_.find(w.window);
    if (it != d.waiting_.end() && !dialog.hasEnded() && !ui.quitting()) d.schedule(w, waitMs);
  });
  return G_SOURCE_REMOVE;
}

void ScriptDriver::messageLoopStarted() {
  if (!idleLoopCheck_) {
    idleLoopCheck_ = g_timeout_add_full(G_PRIORITY_LOW, kRetryMs, onIdleLoop, this, nullptr);
  }
}

gboolean ScriptDriver::onIdleLoop(gpointer data) {
  auto& d = *static_cast<ScriptDriver*>(data);
  GtkUi& ui = *d.ui_;
  if (ui.quitting()) {
    d.idleLoopCheck_ = 0;
    return G_SOURCE_REMOVE;
  }
  // While a modal dialog runs, a common dialog or sleep is busy, or window messages are pending,
  // the program still has work, so the check fires again after kRetryMs.
  if (ui.innermostModal() || ui.busyElsewhere() || ui.hasPostedWindowMessages()) {
    return G_SOURCE_CONTINUE;
  }
  d.idleLoopCheck_ = 0;
  // Nothing is left to drive, so the run is reported as having no dialog open. This happens once,
  // because the source is then removed.
  ui.tunnel().shielded([&] { d.failNoDialogOpen(); });
  return G_SOURCE_REMOVE;
}

namespace {

// A person's input on the dialog's GTK widgets.
class WidgetInput final : public script::UserInput {
 public:
  explicit WidgetInput(DialogWindow& window) : window_(window) {}
  void focus(int id) override { window_.userFocus(id); }
  void type(int id, const std::string& text) override { window_.userType(id, text); }
  void select(int id, int index) override { window_.userSelect(id, index); }
  void click(int id) override { window_.userClick(id); }
  void pressEscape() override { window_.pressEscape(); }
  void pressEnter() override { window_.pressEnter(); }
  void caret(int id, std::size_t from, std::size_t to) override { window_.userCaret(id, from, to); }
  void systemCommand(int command) override { window_.systemCommand(command); }
  void followLink(int, const std::string& url) override { window_.userFollow(url); }
  std::optional<std::string> picture(Verb verb, const std::string& file) override {
    std::string error;
    // A verb other than Screenshot takes no picture and returns no error.
    if (verb != Verb::Screenshot || window_.screenshot(file, error)) return std::nullopt;
    return "no screenshot of dialog " + std::string(window_.dialog().name()) + " to " + file +
           ": " + error;
  }

 private:
  DialogWindow& window_;
};

}  // namespace

long long ScriptDriver::perform(DialogWindow& window) {
  // The wait the action returns becomes the delay before this dialog's next step.
  WidgetInput input(window);
  return script::performUserAction(*this, window.dialog(), input, transcript_);
}

}  // namespace qv::ui::gtk
