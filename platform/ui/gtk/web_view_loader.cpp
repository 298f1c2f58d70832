#include <dlfcn.h>

#include <cstdio>

#include "platform/os/regular_file.h"
#include "platform/ui/gtk/web_view_control.h"

namespace qv::ui::gtk {

std::unique_ptr<WebViewControl> createWebView(WebViewListener& listener, int id) {
  // The web module lies beside this one. dlopen hands back the module
  // already loaded on every later call, and it is never unloaded: WebKit's
  // threads outlive any one view.
  Dl_info self{};
  if (::dladdr(reinterpret_cast<void*>(&createWebView), &self) == 0 || self.dli_fname == nullptr) {
    std::fprintf(stderr, "web view: this module's folder is unknown\n");
    return nullptr;
  }
  const std::string path = os::folderOf(self.dli_fname) + "/" + kWebModuleFile;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "web view: %s\n", ::dlerror());
    return nullptr;
  }
  auto create = reinterpret_cast<QvGtkWebViewCreate>(::dlsym(module, kWebEntryPoint));
  if (create == nullptr) {
    std::fprintf(stderr, "web view: %s has no %s\n", path.c_str(), kWebEntryPoint);
    return nullptr;
  }
  return std::unique_ptr<WebViewControl>(create(&listener, id));
}

}  // namespace qv::ui::gtk
