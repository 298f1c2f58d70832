/*
 * Implements the Windows backend's Ui and DialogHost. Each Dialog model gets a DialogWindow, kept
 * in windows_ under the model's address; a modal one is also pushed on modal_ while
 * DialogBoxIndirectParamW runs its loop. dialogProcedure finds the DialogWindow through DWLP_USER,
 * which is set from WM_INITDIALOG's lparam, and runs each handler inside the FailureTunnel. Once
 * the tunnel has failed, endLoops ends every modal loop and the message loop, and the entry points
 * that would show something return at once. With a ScriptDriver, timers, repaints, navigations,
 * closes and similar changes are written to the transcript, and message boxes and file or folder
 * dialogs are answered by the script.
 */
#include "platform/ui/win32/win32_ui.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/ui/dialog_proc.h"
#include "platform/ui/script/transcript_events.h"
#include "platform/ui/win32/browse_folder.h"
#include "platform/ui/win32/clipboard.h"
#include "platform/ui/win32/dialog_resource.h"
#include "platform/ui/win32/main_window.h"
#include "platform/ui/win32/message_box.h"
#include "platform/ui/win32/model_text.h"
#include "platform/ui/win32/open_file.h"
#include "platform/ui/win32/script_driver.h"

namespace qv::ui::win32 {
namespace {

using script::Transcript;

// A blocking sleep paints what asks to be painted this often.
constexpr DWORD kSleepSliceMs = 10;

}  // namespace

Win32Ui::Win32Ui(ScriptDriver* script) : script_(script), instance_(GetModuleHandleW(nullptr)) {
  // The WebBrowser control is an OLE object in a single-threaded apartment.
  oleStarted_ = SUCCEEDED(OleInitialize(nullptr));
  // Progress bars and the standard classes must be registered before any dialog whose template
  // names them is created.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // The web view's place in a dialog; the WebBrowser control is made in it
  // with the dialog (an empty window where the control cannot be made).
  WNDCLASSW web{};
  // The class handles no messages of its own; what the web view does comes from the control made
  // inside it.
  web.lpfnWndProc = DefWindowProcW;
  web.hInstance = instance_;
  web.lpszClassName = kWebViewClass;
  web.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&web);
  // The driver is attached last, after OLE, the common controls and the web view class are set up.
  if (script_) script_->attach(*this);
}

Win32Ui::~Win32Ui() {
  UnregisterClassW(kWebViewClass, instance_);
  // Balances only an OleInitialize that succeeded.
  if (oleStarted_) OleUninitialize();
}

// Null for a model never attached or already closed; the DialogHost methods rely on this to ignore
// models that have no window.
DialogWindow* Win32Ui::windowOf(const Dialog& dialog) {
  auto it = windows_.find(&dialog);
  return it == windows_.end() ? nullptr : it->second.get();
}

// The map owns the DialogWindow until closed erases it, so the returned reference stays valid
// until then; attaching the same model again replaces its window.
DialogWindow& Win32Ui::attach(Dialog& dialog) {
  auto window = std::make_unique<DialogWindow>(*this, dialog);
  DialogWindow& w = *window;
  windows_[&dialog] = std::move(window);
  dialog.attachHost(this);
  return w;
}

// Null when there is no owner, the owner has no DialogWindow, or the owner's window is not made
// yet.
HWND Win32Ui::ownerWindow(const Dialog& dialog) {
  if (!dialog.owner()) return nullptr;
  DialogWindow* owner = windowOf(*dialog.owner());
  return owner ? owner->hwnd() : nullptr;
}

// The HWND is attached before onInit so the procedure can reach the controls. The open event is
// written after onInit, so it shows the state as the procedure left it. Modal dialogs are also
// handed to the driver so it can step them.
void Win32Ui::initDialog(DialogWindow& window, HWND hwnd) {
  Dialog& dialog = window.dialog();
  window.attach(hwnd);
  dialog.proc().onInit(dialog);
  if (script_) {
    script_->write(script::dialogEvent("open", dialog));
    if (dialog.modal()) script_->dialogStarted(window);
  }
  // The focus is where the model has it (the first control that Tab
  // reaches, unless the procedure moved it).
  window.syncFocus(dialog.focusedId());
}

INT_PTR CALLBACK Win32Ui::dialogProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    // lparam is the DialogWindow that runModal or openModeless passed as the creation parameter.
    // Messages that arrive before WM_INITDIALOG find no pointer and get FALSE below.
    auto* window = reinterpret_cast<DialogWindow*>(lparam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
    Win32Ui& ui = window->ui();
    ui.tunnel_.shielded([&] { ui.initDialog(*window, hwnd); });
    // FALSE keeps the dialog manager from setting the default focus, because initDialog has
    // already put it where the model has it.
    return FALSE;
  }
  auto* window = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (!window) return FALSE;
  // WM_NCDESTROY is a window's last message. Clearing the pointer first means nothing later
  // reaches the detached window, and this runs even after a failure, because it comes before the
  // failure check.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    window->detach();
    return FALSE;
  }
  Win32Ui& ui = window->ui();
  // After a failure the program hears nothing more; the window only goes.
  if (ui.tunnel_.failed() && message != WM_DESTROY) return FALSE;
  // The handler runs shielded; FALSE is the answer given when it throws, and the tunnel keeps the
  // failure.
  return ui.tunnel_.shielded(INT_PTR{FALSE}, [&]() -> INT_PTR {
    ScriptDriver* script = ui.script_;
    // The script's step timer fires once: it is killed before step runs. The dialog's own timers
    // are not the step timer and go on to window->handle.
    if (message == WM_TIMER && script && script->isStepTimer(static_cast<UINT_PTR>(wparam))) {
      KillTimer(hwnd, wparam);
      script->step(*window);
      return TRUE;
    }
    LRESULT result = 0;
    if (!window->handle(message, wparam, lparam, result)) return FALSE;
    // A dialog procedure returns its message result through DWLP_MSGRESULT; TRUE tells the dialog
    // manager the message was handled.
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
  });
}

void Win32Ui::endLoops() {
  // Innermost first; a dialog whose window is not made yet never shows.
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
    if ((*it)->hwnd()) EndDialog((*it)->hwnd(), 0);
  }
  // EndDialog has told each modal loop to end; this WM_QUIT ends the outer message loop as well.
  PostQuitMessage(0);
}

// --- modal and modeless dialogs ---

int Win32Ui::runModal(const DialogTemplate& tpl, DialogProc& proc) {
  // After a failure the run only unwinds to its start: nothing is shown.
  if (tunnel_.failed()) return 0;
  // The owner is the innermost modal dialog, so each nested modal dialog sits on top of the one
  // that opened it.
  Dialog* owner = modal_.empty() ? nullptr : &modal_.back()->dialog();
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, true);
  DialogWindow& window = attach(*dialog);
  modal_.push_back(&window);
  const DialogResource resource(tpl, kWebViewClass);
  // This blocks in the dialog manager's own loop until EndDialog comes, from ended or from
  // endLoops. Its return value is unused, and the result is read from the model instead.
  DialogBoxIndirectParamW(instance_, static_cast<LPCDLGTEMPLATEW>(resource.data()),
                          owner ? windowOf(*owner)->hwnd() : nullptr, dialogProcedure,
                          reinterpret_cast<LPARAM>(&window));
  // A dialog ended by a quit or a failure rather than by its model gives 0.
  const int result = dialog->hasEnded() ? dialog->result() : 0;
  modal_.pop_back();
  // A quit or a failure that ended this loop ends the loops around it too.
  if (quit_) PostQuitMessage(*quit_);
  if (tunnel_.failed()) PostQuitMessage(0);
  // The close event of a modal dialog is written here, once its loop has returned, carrying the
  // result (0 for a forced end).
  if (script_) script_->write(script::closeEvent(tpl.name, result));
  dialog.reset();
  return result;
}

std::unique_ptr<Dialog> Win32Ui::openModeless(const DialogTemplate& tpl, DialogProc& proc,
                                              Dialog* owner) {
  // The caller owns the model, whether or not a window is made for it.
  auto dialog = std::make_unique<Dialog>(*this, tpl, proc, owner, false);
  DialogWindow& window = attach(*dialog);
  // After a failure the program keeps its dialog's model; no window shows.
  if (tunnel_.failed()) return dialog;
  const DialogResource resource(tpl, kWebViewClass);
  HWND hwnd = CreateDialogIndirectParamW(instance_, static_cast<LPCDLGTEMPLATEW>(resource.data()),
                                         ownerWindow(*dialog), dialogProcedure,
                                         reinterpret_cast<LPARAM>(&window));
  // A hidden template stays hidden until dialogShown. The tunnel is checked again because a
  // failure can happen during WM_INITDIALOG, inside CreateDialogIndirectParamW.
  if (hwnd && dialog->isVisible() && !tunnel_.failed()) ShowWindow(hwnd, SW_SHOW);
  return dialog;
}

void Win32Ui::ended(Dialog& dialog) {
  DialogWindow* w = windowOf(dialog);
  // Only modal dialogs go through EndDialog; a modeless one goes away through closed.
  if (w && w->hwnd() && dialog.modal()) EndDialog(w->hwnd(), dialog.result());
}

void Win32Ui::closed(Dialog& dialog) {
  auto it = windows_.find(&dialog);
  if (it == windows_.end()) return;
  DialogWindow& window = *it->second;
  if (script_) {
    // The driver hears of the close while the window still exists. A modeless dialog's close event
    // is written here; a modal one's is written in runModal.
    script_->dialogClosed(window);
    if (!dialog.modal()) {
      script_->write(script::closeEvent(dialog.name(), dialog.result()));
    }
  }
  // DestroyWindow delivers WM_NCDESTROY before it returns, which clears DWLP_USER and detaches the
  // window, so the erase below frees a DialogWindow that no procedure can still reach.
  if (window.hwnd()) DestroyWindow(window.hwnd());
  windows_.erase(it);
}

// Modal dialogs run their own loop inside DialogBoxIndirectParamW, so only modeless windows are
// checked here; the first one that takes the message ends the search.
bool Win32Ui::isDialogMessage(MSG& msg) {
  // Keys of modeless dialogs (Tab, Enter, Escape) as the dialog manager
  // handles them.
  for (auto& [dialog, window] : windows_) {
    if (!dialog->modal() && window->hwnd() && IsDialogMessageW(window->hwnd(), &msg)) return true;
  }
  return false;
}

// --- what dialogs tell the backend ---

void Win32Ui::controlChanged(Dialog& dialog, int id) {
  if (DialogWindow* w = windowOf(dialog)) w->syncControl(id);
}

void Win32Ui::dialogShown(Dialog& dialog, bool visible) {
  DialogWindow* w = windowOf(dialog);
  if (!w) return;
  w->setVisible(visible);
  if (visible && script_) {
    script_->write(script::showEvent(dialog));
  }
}

void Win32Ui::titleChanged(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog)) w->syncTitle();
}

void Win32Ui::focusChanged(Dialog& dialog, int id) {
  if (DialogWindow* w = windowOf(dialog)) w->syncFocus(id);
}

void Win32Ui::repaint(Dialog& dialog, int id) {
  // The event is written first, so a model with no window (already closed, or made after a
  // failure) still shows its repaint in the transcript; the other forwarders below follow the same
  // order.
  if (script_) script_->write(script::repaintEvent(dialog, id));
  if (DialogWindow* w = windowOf(dialog)) w->paintNow(id);
}

void Win32Ui::progressChanged(Dialog& dialog, int id) {
  if (script_) script_->write(script::progressEvent(dialog, id));
  if (DialogWindow* w = windowOf(dialog)) w->syncControl(id);
}

void Win32Ui::setTimer(Dialog& dialog, int timerId, int ms) {
  if (script_) script_->write(script::timerEvent(timerId, ms));
  // The timer is recorded even when there is no window to set it on.
  if (DialogWindow* w = windowOf(dialog)) w->setTimer(timerId, ms);
}

void Win32Ui::killTimer(Dialog& dialog, int timerId) {
  if (script_) script_->write(script::killTimerEvent(timerId));
  if (DialogWindow* w = windowOf(dialog)) w->killTimer(timerId);
}

void Win32Ui::postCommand(Dialog& dialog, int id) {
  if (DialogWindow* w = windowOf(dialog)) w->postCommand(id);
}

void Win32Ui::navigate(Dialog& dialog, int id, std::string_view url, std::string_view headers) {
  if (script_) script_->write(script::navigateEvent(url, headers));
  if (DialogWindow* w = windowOf(dialog)) w->navigate(id, url, headers);
}

void Win32Ui::stopLoading(Dialog& dialog, int id) {
  if (script_) script_->write(Transcript::event("stop"));
  if (DialogWindow* w = windowOf(dialog)) w->stopLoading(id);
}

void Win32Ui::reload(Dialog& dialog, int id) {
  if (script_) script_->write(Transcript::event("reload"));
  if (DialogWindow* w = windowOf(dialog)) w->reload(id);
}

void Win32Ui::systemMenuChanged(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog)) w->syncSystemMenu();
}

void Win32Ui::iconChanged(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog)) w->syncIcon();
}

void Win32Ui::bringToFront(Dialog& dialog) {
  if (DialogWindow* w = windowOf(dialog); w && w->hwnd()) SetForegroundWindow(w->hwnd());
}

// --- message boxes, common dialogs, the clipboard ---

MessageAnswer Win32Ui::messageBox(std::string_view text, std::string_view title, MessageIcon icon,
                                  MessageButtons buttons) {
  // After a failure, every box is answered with Cancel and nothing is shown.
  if (tunnel_.failed()) return MessageAnswer::Cancel;
  if (script_) return script_->answerMessage(text, title, icon, buttons, textEncoding());
  return showMessageBox(text, title, icon, buttons);
}

// nullopt stands for a cancelled choice as well as for a run that has failed.
std::optional<std::string> Win32Ui::openFile(const OpenFileRequest& request) {
  if (tunnel_.failed()) return std::nullopt;
  if (script_) return script_->answerFile(request, textEncoding());
  return showOpenFileDialog(request);
}

std::optional<std::string> Win32Ui::browseFolder(std::string_view title) {
  if (tunnel_.failed()) return std::nullopt;
  if (script_) return script_->answerFolder(title, textEncoding());
  return showFolderBrowser(title);
}

void Win32Ui::setClipboardText(std::string_view text) {
  if (script_) script_->write(script::clipboardEvent(text, textEncoding()));
  win32::setClipboardText(text);
}

std::string Win32Ui::clipboardText() {
  return win32::clipboardText();
}

// --- time ---

void Win32Ui::paintAll() {
  for (auto& [dialog, window] : windows_) window->paintNow();
}

// For example, sleep(25) waits in slices of at most 10, 10 and 5 ms, painting between them. A
// negative ms sets end to now, so no slice runs. Only WM_PAINT messages are taken from the queue.
void Win32Ui::sleep(int ms) {
  if (tunnel_.failed()) return;
  if (script_) script_->write(script::sleepEvent(ms));
  // What was repainted stays on screen, and is drawn again when uncovered;
  // input waits in the queue until the handler returns.
  paintAll();
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::max(ms, 0));
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    Sleep(static_cast<DWORD>(std::min<ULONGLONG>(end - now, kSleepSliceMs)));
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&msg);
  }
}

// The 32-bit count wraps after 2^32 ms (about 49.7 days), so tick values should be compared by
// subtraction.
std::uint32_t Win32Ui::tickCount() {
  return GetTickCount();
}

// --- the hidden main window and the message loop ---

bool Win32Ui::registerWindowClass(std::string_view className) {
  const std::wstring name = toWide(className, textEncoding());
  WNDCLASSW wc{};
  wc.lpfnWndProc = mainWindowProcedure;
  wc.hInstance = instance_;
  wc.lpszClassName = name.c_str();
  // Only names that registered successfully are recorded, so unregisterWindowClass and
  // createWindow accept nothing else.
  if (!RegisterClassW(&wc)) return false;
  classes_.insert(name);
  return true;
}

void Win32Ui::unregisterWindowClass(std::string_view className) {
  const std::wstring name = toWide(className, textEncoding());
  // erase returns 0 for an unknown name, so that name never reaches UnregisterClassW.
  if (classes_.erase(name)) UnregisterClassW(name.c_str(), instance_);
}

std::unique_ptr<Window> Win32Ui::createWindow(std::string_view className, std::string_view title,
                                              WindowProc& proc) {
  const std::wstring name = toWide(className, textEncoding());
  // A class not registered here gives null without any window being made.
  if (!classes_.contains(name)) return nullptr;
  return createMainWindow(instance_, name, std::string(title), toWide(title, textEncoding()), proc,
                          tunnel_);
}

// quit_ is kept because WM_QUIT is used up by the first loop that takes it; runModal reposts the
// code from quit_ for each loop around it.
void Win32Ui::postQuit(int exitCode) {
  quit_ = exitCode;
  // Every modal loop ends, innermost first, and then the message loop.
  PostQuitMessage(exitCode);
}

// quit_ takes precedence over the WM_QUIT code and is then reset, so a later loop starts afresh.
// After a failure, no loop runs and 0 comes back unless postQuit was called.
int Win32Ui::runMessageLoop() {
  int code = 0;
  // After a failure no loop runs: the run only unwinds to its start.
  if (!tunnel_.failed()) code = dispatchUntilQuit();
  code = quit_.value_or(code);
  quit_.reset();
  return code;
}

int Win32Ui::dispatchUntilQuit() {
  if (script_) script_->messageLoopStarted();
  MSG msg{};
  for (;;) {
    // GetMessageW returns 0 on WM_QUIT, with the code in wParam, and -1 on an error; the loop ends
    // with 0 in that case.
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(msg.wParam);
    if (got == -1) return 0;
    // The script's idle check is taken before dispatch and runs shielded, like any window
    // procedure.
    if (script_ && script_->isIdleCheck(msg)) {
      tunnel_.shielded([&] { script_->idleCheck(); });
      continue;
    }
    if (!isDialogMessage(msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

}  // namespace qv::ui::win32
