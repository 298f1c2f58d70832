// The WebBrowser control hosted in a dialog: a small OLE in-place site of our
// own (client site, in-place site and frame) in the web view's window, and a
// sink for the control's DWebBrowserEvents2. Navigations carry the program's
// extra headers; a failed one (NavigateError) and a new address are handed
// to the callbacks.
#pragma once

#include <windows.h>
// After windows.h:
#include <exdisp.h>
#include <ole2.h>

#include <functional>
#include <memory>
#include <string>

namespace qv::ui::win32 {

// The WebBrowser control's class id.
inline constexpr CLSID kWebBrowserClassId = {
    0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
// The event dispatch interface DWebBrowserEvents2.
inline constexpr IID kWebBrowserEvents2 = {
    0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};

struct WebBrowserEvents {
  std::function<void()> navigateError;
  std::function<void(const std::wstring& url)> navigated;
};

class WebBrowserSite;

class WebBrowserHost {
 public:
  // Null when the control cannot be made (no WebBrowser class registered);
  // `window` is the web view's window in the dialog, COM initialised on the
  // thread (OleInitialize).
  static std::unique_ptr<WebBrowserHost> create(HWND window, WebBrowserEvents events);
  ~WebBrowserHost();
  WebBrowserHost(const WebBrowserHost&) = delete;
  WebBrowserHost& operator=(const WebBrowserHost&) = delete;

  // `headers`: extra request header lines, each ending in CR LF.
  bool navigate(const std::wstring& url, const std::wstring& headers);
  void stop();
  void reload();

 private:
  WebBrowserHost() = default;
  std::unique_ptr<WebBrowserSite> site_;
  IOleObject* object_ = nullptr;
  IWebBrowser2* browser_ = nullptr;
  IConnectionPoint* events_ = nullptr;
  DWORD cookie_ = 0;
};

}  // namespace qv::ui::win32
