#include "platform/ui/gtk/web_view.h"

namespace qv::ui::gtk {
namespace {

// Stop and a newer navigation cancel the load in progress: not a failure.
bool isCancellation(const GError* error) {
  return g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
         g_error_matches(error, WEBKIT_POLICY_ERROR,
                         WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
}

// The web view's link back to this object.
constexpr const char* kSelfKey = "qv-web-view";

}  // namespace

void addHeaderLines(SoupMessageHeaders* headers, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    std::string name(line.substr(0, colon));
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    soup_message_headers_append(headers, name.c_str(), std::string(value).c_str());
  }
}

WebView::WebView(WebViewListener& listener, int id)
    : listener_(listener), id_(id), view_(WEBKIT_WEB_VIEW(webkit_web_view_new())) {
  g_object_ref_sink(view_);
  g_signal_connect(view_, "load-failed", G_CALLBACK(onLoadFailed), this);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view_, "notify::uri", G_CALLBACK(onUri), this);
  g_signal_connect(view_, "resource-load-started", G_CALLBACK(onResourceStarted), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
  g_object_set_data(G_OBJECT(view_), kSelfKey, this);
}

WebView::~WebView() {
  if (pendingError_) g_source_remove(pendingError_);
  g_object_set_data(G_OBJECT(view_), kSelfKey, nullptr);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_object_unref(view_);
}

void WebView::navigate(std::string_view url, std::string_view headers) {
  WebKitURIRequest* request = webkit_uri_request_new(std::string(url).c_str());
  if (SoupMessageHeaders* h = webkit_uri_request_get_http_headers(request)) {
    addHeaderLines(h, headers);
  }
  webkit_web_view_load_request(view_, request);
  g_object_unref(request);
}

void WebView::follow(std::string_view url) {
  webkit_web_view_load_uri(view_, std::string(url).c_str());
}

void WebView::stop() {
  webkit_web_view_stop_loading(view_);
}

void WebView::reload() {
  // WebKit's own reload repeats the original request with its extra
  // headers; a reload asks for the document shown anew without them.
  const gchar* uri = webkit_web_view_get_uri(view_);
  if (uri && *uri) {
    webkit_web_view_load_uri(view_, std::string(uri).c_str());
  } else {
    webkit_web_view_reload(view_);
  }
}

void WebView::reportError() {
  // Delivered from the main loop, not from inside WebKit's signal, so the
  // program may navigate again from its handler.
  if (!pendingError_) pendingError_ = g_idle_add(&WebView::deliverError, this);
}

gboolean WebView::deliverError(gpointer self) {
  auto* view = static_cast<WebView*>(self);
  view->pendingError_ = 0;
  view->listener_.webViewNavigateError(view->id_);
  return G_SOURCE_REMOVE;
}

gboolean WebView::onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error,
                               gpointer self) {
  if (!isCancellation(error)) static_cast<WebView*>(self)->reportError();
  return FALSE;
}

gboolean WebView::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self) {
  auto* view = static_cast<WebView*>(self);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    // Every frame's navigation, the page's own included, asks first.
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    if (const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)))
      view->frameDocuments_.emplace(uri);
    return FALSE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  // Responses are decided for the documents of the page and of its frames
  // only. WebKit shows an HTTP error page as a successful load; it failed.
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  WebKitURIResponse* r = webkit_response_policy_decision_get_response(response);
  if (r && webkit_uri_response_get_status_code(r) >= 400) view->reportError();
  return FALSE;
}

void WebView::onResourceStarted(WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*,
                                gpointer self) {
  // Resources may outlive this object: they reach it through the web view,
  // and the handler goes with the web view.
  g_signal_connect_object(resource, "failed", G_CALLBACK(onResourceFailed),
                          static_cast<WebView*>(self)->view_, GConnectFlags(0));
}

void WebView::onResourceFailed(WebKitWebResource* resource, GError* error, gpointer webView) {
  auto* view = static_cast<WebView*>(g_object_get_data(G_OBJECT(webView), kSelfKey));
  if (!view || isCancellation(error)) return;
  // The page's own document reports its failure through "load-failed".
  if (resource == webkit_web_view_get_main_resource(view->view_)) return;
  const gchar* uri = webkit_web_resource_get_uri(resource);
  if (uri && view->frameDocuments_.contains(std::string_view(uri))) view->reportError();
}

void WebView::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  // A new page: its frames navigate afresh.
  if (event == WEBKIT_LOAD_STARTED) static_cast<WebView*>(self)->frameDocuments_.clear();
}

void WebView::onUri(GObject*, GParamSpec*, gpointer self) {
  auto* view = static_cast<WebView*>(self);
  const gchar* uri = webkit_web_view_get_uri(view->view_);
  view->listener_.webViewAddressChanged(view->id_, uri ? uri : "");
}

}  // namespace qv::ui::gtk
