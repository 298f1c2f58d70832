// The web view control on WebKitGTK: navigation with extra request headers,
// stop, reload, the address shown, and one NavigateError for every failed
// navigation of the page or of one of its frames (a network failure or an
// HTTP error status of a document; never of an image, a script or a style
// sheet, and never a load cancelled by stop or by a newer navigation).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <set>
#include <string>
#include <string_view>

#include "platform/ui/gtk/web_view_control.h"

namespace qv::ui::gtk {

class WebView final : public WebViewControl {
 public:
  WebView(WebViewListener& listener, int id);
  ~WebView() override;
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  GtkWidget* widget() override { return GTK_WIDGET(view_); }
  // `headers`: header lines "Name:Value", separated by CR LF.
  void navigate(std::string_view url, std::string_view headers) override;
  // As after following a link: no extra headers.
  void follow(std::string_view url) override;
  void stop() override;
  void reload() override;

 private:
  static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer self);
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType,
                                 gpointer self);
  static void onUri(GObject*, GParamSpec*, gpointer self);
  static void onResourceStarted(WebKitWebView*, WebKitWebResource*, WebKitURIRequest*,
                                gpointer self);
  static void onResourceFailed(WebKitWebResource*, GError*, gpointer webView);
  static void onLoadChanged(WebKitWebView*, WebKitLoadEvent, gpointer self);
  static gboolean deliverError(gpointer self);
  void reportError();

  WebViewListener& listener_;
  int id_;
  WebKitWebView* view_;
  guint pendingError_ = 0;
  // The documents the page's frames navigate to, so that a resource that
  // fails is known as a frame's document and not as a picture or a script.
  std::set<std::string, std::less<>> frameDocuments_;
};

// Splits "Name:Value" lines (CR LF separated) at the first ':' of each; the
// value loses the blanks that start it. Lines without ':' are dropped.
void addHeaderLines(SoupMessageHeaders* headers, std::string_view text);

}  // namespace qv::ui::gtk
