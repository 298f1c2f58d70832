/*
 * Keeps the registered class names in a set whose transparent comparator looks up string_views
 * directly, and makes a window only for a registered name, the way CreateWindow does.
 */
#include "platform/ui/window_classes.h"

namespace qv::ui {

bool WindowClasses::add(std::string_view className) {
  return names_.emplace(className).second;
}

void WindowClasses::remove(std::string_view className) {
  if (auto it = names_.find(className); it != names_.end()) names_.erase(it);
}

std::unique_ptr<Window> WindowClasses::create(
    std::string_view className, const std::function<std::unique_ptr<Window>()>& make) const {
  if (!names_.contains(className)) return nullptr;
  std::unique_ptr<Window> window = make();
  // The window is created by `make`, then dropped if its procedure answers kWmCreate with -1.
  if (window->send(kWmCreate, 0, 0) == -1) return nullptr;
  return window;
}

}  // namespace qv::ui
