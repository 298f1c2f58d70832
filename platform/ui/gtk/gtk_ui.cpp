/*
 * Runs dialogs on GTK. runModal nests one GMainLoop per modal dialog on the modal_ stack and
 * returns the dialog's result once ended() quits that loop, while openModeless hands its dialog
 * back to the caller. Every Dialog gets a DialogWindow in windows_, and each DialogHost
 * notification forwards a model change to that window, writing a transcript event first when a
 * script drives the run. The hidden main window queues posted messages as idle sources that wait
 * while the gate is closed. postQuit, or a failure in the tunnel, ends every loop: the modal ones
 * innermost first, then the message loop.
 */
#include "platform/ui/gtk/gtk_ui.h"

#include <algorithm>

#include "platform/ui/dialog_proc.h"
#include "platform/ui/gtk/script_driver.h"
#include "platform/ui/gtk/window_events.h"
#include "platform/ui/script/transcript_events.h"

namespace qv::ui::gtk {
namespace {

using script::Transcript;

// A blocking sleep looks at the main loop this often, dispatching at most
// this many of its sources each time (the web process answers in a
// millisecond or two, so a page loads as fast as with the loop running).
constexpr gint64 kSleepSliceUs = 1000;
constexpr int kSleepDispatchBudget = 64;

// The hidden main window: a window procedure and a queue of posted messages
// dispatched by the main loop.
class MainWindow final : public Window {
 public:
  MainWindow(GtkUi& ui, std::string title, WindowProc& proc)
      : ui_(ui), title_(std::move(title)), proc_(proc) {}
  // Withdraws any message still queued, so no idle source fires later with a pointer to a freed
  // window.
  ~MainWindow() override { dropPosted(); }
  long send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override {
    // Once destroyed, a sent message returns 0 without reaching the procedure.
    return destroyed_ ? 0 : proc_.onMessage(*this, message, wparam, lparam);
  }
  void post(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override {
    if (destroyed_) return;
    // The idle source gets the address of the heap Posted, which does not move as posted_ grows.
    // The count tells the script driver's idle check that a message is pending.
    auto p = std::make_unique<Posted>(Posted{this, message, wparam, lparam, 0});
    p->source = g_idle_add(onPosted, p.get());
    posted_.push_back(std::move(p));
    ui_.windowMessagePosted(1);
  }
  void destroy() override {
    if (destroyed_) return;
    // The procedure hears kWmDestroy while the window still accepts sends and posts; only after it
    // returns are they refused and the queue dropped.
    proc_.onMessage(*this, kWmDestroy, 0, 0);
    destroyed_ = true;
    dropPosted();
  }
  const std::string& title() const override { return title_; }

 private:
  struct Posted {
    MainWindow* window;
    unsigned message;
    std::uintptr_t wparam;
    std::intptr_t lparam;
    guint source;
  };
  // Runs on destroy and again in the destructor. The second time posted_ is already empty, so it
  // subtracts zero.
  void dropPosted() {
    for (auto& p : posted_) g_source_remove(p->source);
    ui_.windowMessagePosted(-static_cast<int>(posted_.size()));
    posted_.clear();
  }
  static gboolean onPosted(gpointer data) {
    auto* p = static_cast<Posted*>(data);
    MainWindow& self = *p->window;
    // While a blocking sleep keeps the gate closed, the message stays queued and this source fires
    // again on a later iteration, so posted order holds.
    if (self.ui_.gateClosed()) return G_SOURCE_CONTINUE;
    // The copy is needed because erasing the entry frees p. Erasing before the send means a
    // message the handler posts lands behind this one, and a destroy inside the handler does not
    // try to remove this source while it is running.
    const Posted copy = *p;
    std::erase_if(self.posted_, [&](const auto& q) { return q.get() == p; });
    self.ui_.windowMessagePosted(-1);
    // A failure thrown by the procedure stops at the tunnel and does not cross the GLib callback.
    self.ui_.tunnel().shielded([&] { self.send(copy.message, copy.wparam, copy.lparam); });
    return G_SOURCE_REMOVE;
  }

  GtkUi& ui_;
  std::string title_;
  WindowProc& proc_;
  std::vector<std::unique_ptr<Posted>> posted_;
  bool destroyed_ = false;
};

}  // namespace

GtkUi::GtkUi(ScriptDriver* script) : script_(script) {
  if (script_) script_->attach(*this);
}

GtkUi::~GtkUi() = default;

// Null for a dialog without a window, as after closed() erased it; the notifications below then
// only write their transcript events.
DialogWindow* GtkUi::windowOf(const Dialog& dialog) {
  auto it = windows_.find(&dialog);
  return it == windows_.end() ? nullptr : it->second.get();
}

// Base units are measured once per Pango font. units_ is a std::map, so the reference handed to
// the window stays valid as other fonts are added. The window is stored before attachHost, so
// windowOf finds it from the first notification on.
DialogWindow& GtkUi::attach(Dialog& dialog) {
  const std::string font = pangoFontFor(dialog.tpl().font, dialog.tpl().fontPoints);
  auto units = units_.find(font);
  if (units == units_.end()) units = units_.emplace(font, measureBaseUnits(font)).first;
  auto window = std::make_unique<DialogWindow>(dialog, units->second, font, tunnel_, gate_);
  DialogWindow& w = *window;
  windows_[&dialog] = std::move(window);
  dialog.attachHost(this);
  return w;
}

// Takes the last toplevel GTK reports as active; failing that, the innermost visible modal dialog;
// otherwise null.
GtkWindow* GtkUi::focusWindow() {
  GList* toplevels = gtk_window_list_toplevels();
  GtkWindow* active = nullptr;
  for (GList* l = toplevels; l; l = l->next) {
    if (gtk_window_is_active(GTK_WINDOW(l->data))) active = GTK_WINDOW(l->data);
  }
  g_list_free(toplevels);
  if (active) return active;
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
    if (gtk_widget_get_visible(GTK_WIDGET(it->window->window()))) return it->window->window();
  }
  return nullptr;
}

// --- modal and modeless dialogs ---

int GtkUi::runModal(const DialogTemplate& tpl, DialogProc& proc) {
  // After a failure the run only unwinds to its start: nothing is shown.
  if (tunnel_.failed()) return 0;
  // The innermost running modal dialog, if there is one, becomes the new dialog's owner, and its
  // window becomes the transient parent.
  Dialog* owner = modal_.empty() ? nullptr : &modal_.back().window->dialog();
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, true);
  DialogWindow& window = attach(*dialog);
  // Each modal dialog gets its own loop: ended() quits only this one, while endLoops quits them
  // all.
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  modal_.push_back({&window, loop});

  // onInit may already end the dialog or quit the run; then nothing is shown and no loop runs.
  proc.onInit(*dialog);
  if (script_) script_->write(script::dialogEvent("open", *dialog));
  if (!dialog->hasEnded() && !quitting()) {
    if (dialog->isVisible()) {
      GtkWindow* ownerWindow = owner ? windowOf(*owner)->window() : nullptr;
      // When onInit posted commands, the window shows only after they are handled, so a dialog
      // that hides itself in one is never drawn.
      if (window.hasPostedCommands()) {
        window.showAfterPostedCommands(ownerWindow);
      } else {
        window.setVisible(true, ownerWindow);
      }
    }
    if (script_) script_->dialogStarted(window);
    // Checked again because dialogStarted may have ended the dialog; the loop runs only while
    // something can still quit it.
    if (!dialog->hasEnded() && !quitting()) g_main_loop_run(loop);
  }
  // A run that stops through a quit or a failure, without the dialog ending, returns 0.
  const int result = dialog->hasEnded() ? dialog->result() : 0;
  // Popped before the Dialog is reset, so innermostModal and focusWindow no longer reach this
  // window.
  modal_.pop_back();
  g_main_loop_unref(loop);
  if (script_) script_->write(script::closeEvent(tpl.name, result));
  dialog.reset();
  return result;
}

std::unique_ptr<Dialog> GtkUi::openModeless(const DialogTemplate& tpl, DialogProc& proc,
                                            Dialog* owner) {
  // Unlike runModal, no loop runs here; the caller owns the returned dialog and decides how long
  // it lives.
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, false);
  DialogWindow& window = attach(*dialog);
  proc.onInit(*dialog);
  if (script_) script_->write(script::dialogEvent("open", *dialog));
  if (dialog->isVisible()) {
    DialogWindow* ownerWindow = owner ? windowOf(*owner) : nullptr;
    window.setVisible(true, ownerWindow ? ownerWindow->window() : nullptr);
  }
  return dialog;
}

void GtkUi::ended(Dialog& dialog) {
  // Quits only the loop of the matching modal dialog. A modeless dialog has no loop, so for it
  // this does nothing.
  for (Modal& m : modal_) {
    if (&m.window->dialog() == &dialog) g_main_loop_quit(m.loop);
  }
}

// A modal dialog's close event is written by runModal together with its result, so only a modeless
// one writes it here. Erasing the entry destroys the DialogWindow.
void GtkUi::closed(Dialog& dialog) {
  auto it = windows_.find(&dialog);
  if (it == windows_.end()) return;
  if (script_) {
    script_->dialogClosed(*it->second);
    if (!dialog.modal()) {
      script_->write(script::closeEvent(dialog.name(), dialog.result()));
    }
  }
  windows_.erase(it);
}

// --- what dialogs tell the backend ---

void GtkUi::controlChanged(Dialog& dialog, int id) {
  if (DialogWindow* w = windowOf(dialog)) w->syncControl(id);
}

void GtkUi::dialogShown(Dialog& dialog, bool visible) {
  DialogWindow* w = windowOf(dialog);
  if (!w) return;
  GtkWindow* ownerWindow = nullptr;
  if (dialog.owner()) {
    if (DialogWindow* o = windowOf(*dialog.owner())) ownerWindow = o->window();
  }
  w->setVisible(visible, ownerWindow);
  if (visible && script_) {
    script_->write(script::showEvent(dialog));
  }
}

void GtkUi::titleChanged(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog)) w->syncTitle();
}

void GtkUi::focusChanged(Dialog& dialog, int id) {
  if (DialogWindow* w = windowOf(dialog)) w->syncFocus(id);
}

void GtkUi::repaint(Dialog& dialog, int id) {
  // The transcript gets the repaint even when the dialog has no window.
  if (script_) script_->write(script::repaintEvent(dialog, id));
  if (DialogWindow* w = windowOf(dialog)) w->paintNow();
}

void GtkUi::progressChanged(Dialog& dialog, int id) {
  if (script_) script_->write(script::progressEvent(dialog, id));
  if (DialogWindow* w = windowOf(dialog)) w->syncControl(id);
}

void GtkUi::setTimer(Dialog& dialog, int timerId, int ms) {
  if (script_) script_->write(script::timerEvent(timerId, ms));
  if (DialogWindow* w = windowOf(dialog)) w->setTimer(timerId, ms);
}

void GtkUi::killTimer(Dialog& dialog, int timerId) {
  if (script_) script_->write(script::killTimerEvent(timerId));
  if (DialogWindow* w = windowOf(dialog)) w->killTimer(timerId);
}

void GtkUi::postCommand(Dialog& dialog, int id) {
  if (DialogWindow* w = windowOf(dialog)) w->postCommand(id);
}

void GtkUi::navigate(Dialog& dialog, int id, std::string_view url, std::string_view headers) {
  if (script_) script_->write(script::navigateEvent(url, headers));
  if (DialogWindow* w = windowOf(dialog)) {
    if (WebViewControl* view = w->webView(id)) view->navigate(url, headers);
  }
}

void GtkUi::stopLoading(Dialog& dialog, int id) {
  if (script_) script_->write(Transcript::event("stop"));
  if (DialogWindow* w = windowOf(dialog)) {
    if (WebViewControl* view = w->webView(id)) view->stop();
  }
}

void GtkUi::reload(Dialog& dialog, int id) {
  if (script_) script_->write(Transcript::event("reload"));
  if (DialogWindow* w = windowOf(dialog)) {
    if (WebViewControl* view = w->webView(id)) view->reload();
  }
}

void GtkUi::systemMenuChanged(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog)) w->syncSystemMenu();
}

void GtkUi::iconChanged(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog)) w->syncIcon();
}

void GtkUi::bringToFront(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog)) gtk_window_present(w->window());
}

// --- time ---

void GtkUi::paintAll() {
  for (auto& [dialog, window] : windows_) window->paintNow();
}

void GtkUi::sleep(int ms) {
  // After a failure a sleep returns at once, writing nothing.
  if (tunnel_.failed()) return;
  if (script_) script_->write(script::sleepEvent(ms));
  // What was repainted stays on screen, and is drawn again when uncovered;
  // input waits in the queue until the handler returns. GTK and the web
  // views go on (a page keeps loading and is drawn, as the browser control
  // does on Windows in its own threads); the program's timers, posted
  // commands and web view events wait at the gate.
  paintAll();
  // The gate reopens when closed leaves scope, however the sleep returns.
  MessageGate::Closed closed(gate_);
  InputHold hold(gdk_display_get_default());
  // A negative ms counts as zero. With zero, end is not later than the next reading of the clock,
  // so the loop never runs and the sleep only paints. With ms = 250, end lies 250000 µs ahead.
  const gint64 end = g_get_monotonic_time() + gint64(std::max(ms, 0)) * 1000;
  for (gint64 left = end - g_get_monotonic_time(); left > 0 && !tunnel_.failed();
       left = end - g_get_monotonic_time()) {
    // Held sources stay ready, so the loop never blocks: it looks this often.
    for (int i = 0; i < kSleepDispatchBudget && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    // Sleeps one slice at most, or whatever is left: with 300 µs left it sleeps 300 µs, not 1000.
    g_usleep(static_cast<gulong>(std::min<gint64>(left, kSleepSliceUs)));
    for (auto& [dialog, window] : windows_) {
      updateLooks(window->window());
      drawInvalid(window->window());
    }
  }
}

std::uint32_t GtkUi::tickCount() {
  // Milliseconds of monotonic time cut to 32 bits, so the count wraps after 2^32 ms, about 49.7
  // days.
  return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
}

// --- the hidden main window and the message loop ---

bool GtkUi::registerWindowClass(std::string_view className) {
  return classes_.add(className);
}

void GtkUi::unregisterWindowClass(std::string_view className) {
  classes_.remove(className);
}

std::unique_ptr<Window> GtkUi::createWindow(std::string_view className, std::string_view title,
                                            WindowProc& proc) {
  return classes_.create(
      className, [&] { return std::make_unique<MainWindow>(*this, std::string(title), proc); });
}

void GtkUi::postQuit(int exitCode) {
  // The exit code is kept for runMessageLoop. From here on quitting() is true, so runModal and
  // runMessageLoop start no new loop.
  quit_ = exitCode;
  endLoops();
}

void GtkUi::endLoops() {
  // Every modal loop ends, innermost first, and then the message loop.
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) g_main_loop_quit(it->loop);
  if (messageLoop_) g_main_loop_quit(messageLoop_);
}

int GtkUi::runMessageLoop() {
  // If a quit is already pending, no loop runs and the saved code is returned at once.
  if (!quitting()) {
    messageLoop_ = g_main_loop_new(nullptr, FALSE);
    if (script_) script_->messageLoopStarted();
    g_main_loop_run(messageLoop_);
    g_main_loop_unref(messageLoop_);
    messageLoop_ = nullptr;
  }
  // The code is cleared so a later run starts over. When the loop ended without a postQuit, as
  // after a failure, it returns 0.
  const int code = quit_.value_or(0);
  quit_.reset();
  return code;
}

}  // namespace qv::ui::gtk
