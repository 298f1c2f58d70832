// One live dialog on screen: the Windows dialog made from the template's
// dialog resource, kept in step with the dialog's model both ways. The
// controls' notifications become user input on the model (and commands for
// the dialog's procedure); model changes are copied to the controls with
// their notifications muted.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "platform/ui/win32/picture_controls.h"
#include "platform/ui/win32/web_browser_site.h"

namespace qv::ui::win32 {

class Win32Ui;

class DialogWindow {
 public:
  DialogWindow(Win32Ui& ui, Dialog& dialog) : ui_(ui), dialog_(dialog) {}
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  Win32Ui& ui() { return ui_; }
  Dialog& dialog() { return dialog_; }
  HWND hwnd() const { return hwnd_; }
  TextEncoding texts() const { return dialog_.ui().textEncoding(); }

  // WM_INITDIALOG: the window exists and every control shows the model.
  void attach(HWND hwnd);
  // The window is gone (WM_NCDESTROY): so are its pictures.
  void detach();

  // Model to controls.
  void syncAll();
  void syncControl(int id);
  void syncTitle();
  void syncFocus(int id);
  void syncSystemMenu();
  // The window's own icon (caption, task bar, Alt+Tab), drawn from the art.
  void syncIcon();
  void setVisible(bool visible);
  // Paints the dialog (or one control) at once, without dispatching input.
  void paintNow(int id = 0);

  // The web view's WebBrowser control; `headers` as the kit gives them.
  void navigate(int id, std::string_view url, std::string_view headers);
  void stopLoading(int id);
  void reload(int id);

  void setTimer(int timerId, int ms);
  void killTimer(int timerId);
  void postCommand(int id);

  // What the keyboard and the window menu do; scripts use the same paths.
  void pressEnter();
  void pressEscape();
  void systemCommand(int command);

  // User input on the real controls, as a script performs it.
  void userFocus(int id);
  void userType(int id, const std::string& utf8Text);
  void userSelect(int id, int index);
  void userClick(int id);
  void userCaret(int id, std::size_t start, std::size_t end);

  // The dialog procedure's part for one message; false lets the system's
  // dialog handling have it.
  bool handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

 private:
  HWND control(int id) const { return hwnd_ ? GetDlgItem(hwnd_, id) : nullptr; }
  void onCommand(int id, int code, HWND from);
  void createWebBrowsers();
  WebBrowserHost* webBrowser(int id);
  void syncItems(const ControlState& c, HWND h);
  std::string controlText(HWND h) const;

  Win32Ui& ui_;
  Dialog& dialog_;
  HWND hwnd_ = nullptr;
  int muted_ = 0;  // model-to-control copying: notifications are not input
  std::map<int, std::vector<std::string>> shownItems_;
  PictureControls pictures_;
  std::size_t systemMenuItems_ = 0;  // the program's items already on the system menu
  std::map<int, std::unique_ptr<WebBrowserHost>> webBrowsers_;
  std::string iconShown_;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
};

}  // namespace qv::ui::win32
