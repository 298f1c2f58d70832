// The web module's entry point (web_view_control.h): everything that needs
// WebKitGTK is in this module.
#include "platform/ui/gtk/web_view.h"

extern "C" __attribute__((visibility("default"))) qv::ui::gtk::WebViewControl*
qv_ui_gtk_web_view_create(qv::ui::gtk::WebViewListener* listener, int id) {
  return new qv::ui::gtk::WebView(*listener, id);
}
