// The Windows dialog backend: every dialog made from its template as an
// in-memory dialog resource (DialogBoxIndirectParamW for modal dialogs,
// CreateDialogIndirectParamW for modeless ones) and driven by the kit's
// dialog procedure and model; message boxes and common dialogs of the
// system; the hidden main window and the message loop as real Win32
// objects. A script may drive it instead of a person (ScriptDriver).
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/failure_tunnel.h"
#include "platform/ui/ui.h"
#include "platform/ui/win32/dialog_window.h"

namespace qv::ui::win32 {

class ScriptDriver;

// The window class of the web view control in dialog resources.
inline constexpr const wchar_t* kWebViewClass = L"QvWebView";

class Win32Ui final : public Ui, public DialogHost {
 public:
  // `script` null: a person drives the run.
  explicit Win32Ui(ScriptDriver* script);
  ~Win32Ui() override;

  // Ui
  int runModal(const DialogTemplate&, DialogProc&) override;
  std::unique_ptr<Dialog> openModeless(const DialogTemplate&, DialogProc&, Dialog* owner) override;
  MessageAnswer messageBox(std::string_view text, std::string_view title, MessageIcon,
                           MessageButtons) override;
  std::optional<std::string> openFile(const OpenFileRequest&) override;
  std::optional<std::string> browseFolder(std::string_view title) override;
  void setClipboardText(std::string_view text) override;
  std::string clipboardText() override;
  void sleep(int ms) override;
  std::uint32_t tickCount() override;
  bool registerWindowClass(std::string_view className) override;
  void unregisterWindowClass(std::string_view className) override;
  std::unique_ptr<Window> createWindow(std::string_view className, std::string_view title,
                                       WindowProc&) override;
  void postQuit(int exitCode) override;
  int runMessageLoop() override;

  // DialogHost
  void controlChanged(Dialog&, int id) override;
  void dialogShown(Dialog&, bool visible) override;
  void titleChanged(Dialog&) override;
  void focusChanged(Dialog&, int id) override;
  void repaint(Dialog&, int id) override;
  void progressChanged(Dialog&, int id) override;
  void setTimer(Dialog&, int timerId, int ms) override;
  void killTimer(Dialog&, int timerId) override;
  void postCommand(Dialog&, int id) override;
  void ended(Dialog&) override;
  void closed(Dialog&) override;
  void navigate(Dialog&, int id, std::string_view url, std::string_view headers) override;
  void stopLoading(Dialog&, int id) override;
  void reload(Dialog&, int id) override;
  void systemMenuChanged(Dialog&) override;
  void iconChanged(Dialog&) override;
  void bringToFront(Dialog&) override;

  // Where the procedures that user32 calls keep a failure; after one,
  // every loop has ended and nothing more is shown.
  FailureTunnel& tunnel() { return tunnel_; }

  // For the script driver.
  DialogWindow* innermostModal() { return modal_.empty() ? nullptr : modal_.back(); }
  bool quitting() const { return quit_.has_value() || tunnel_.failed(); }

 private:
  static INT_PTR CALLBACK dialogProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void initDialog(DialogWindow& window, HWND hwnd);
  // Every modal dialog and the message loop end; the failure goes on from
  // where the run started.
  void endLoops();
  DialogWindow& attach(Dialog& dialog);
  DialogWindow* windowOf(const Dialog& dialog);
  HWND ownerWindow(const Dialog& dialog);
  void paintAll();
  bool isDialogMessage(MSG& msg);
  // The message loop's body; the code of the quit that ended it.
  int dispatchUntilQuit();

  ScriptDriver* script_;
  HINSTANCE instance_;
  std::vector<DialogWindow*> modal_;  // innermost last
  std::map<const Dialog*, std::unique_ptr<DialogWindow>> windows_;
  std::set<std::wstring> classes_;
  std::optional<int> quit_;
  bool oleStarted_ = false;
  FailureTunnel tunnel_{[this] { endLoops(); }};
};

}  // namespace qv::ui::win32
