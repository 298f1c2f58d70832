// The web view control as the desktop backend sees it. WebKitGTK and the
// hundred libraries it brings take longer to load than the rest of the
// toolkit, and only a dialog with a web view needs them, so the view lives
// in a module of its own (libqv_ui_gtk_web.so, beside this one) that the
// first web view loads.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <string_view>

namespace qv::ui::gtk {

class WebViewListener {
 public:
  virtual ~WebViewListener() = default;
  virtual void webViewNavigateError(int id) = 0;
  virtual void webViewAddressChanged(int id, const std::string& url) = 0;
};

class WebViewControl {
 public:
  virtual ~WebViewControl() = default;
  virtual GtkWidget* widget() = 0;
  // `headers`: header lines "Name:Value", separated by CR LF.
  virtual void navigate(std::string_view url, std::string_view headers) = 0;
  // As after following a link: no extra headers.
  virtual void follow(std::string_view url) = 0;
  virtual void stop() = 0;
  virtual void reload() = 0;
};

// A new web view, loading the web module on first use; null (with one line
// on standard error) when the module cannot be loaded.
std::unique_ptr<WebViewControl> createWebView(WebViewListener& listener, int id);

}  // namespace qv::ui::gtk

extern "C" {
// The web module's one entry point: a new view, owned by the caller.
using QvGtkWebViewCreate = qv::ui::gtk::WebViewControl* (*)(qv::ui::gtk::WebViewListener*, int);
}

namespace qv::ui::gtk {
inline constexpr const char* kWebModuleFile = "libqv_ui_gtk_web.so";
inline constexpr const char* kWebEntryPoint = "qv_ui_gtk_web_view_create";
}  // namespace qv::ui::gtk
