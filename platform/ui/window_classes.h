// The window classes of a backend that makes its hidden main windows itself
// (every backend but Windows, where user32 keeps them): the names
// registered, and a window of one made as CreateWindow makes it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/ui/compat/main_window.h"

namespace qv::ui {

class WindowClasses {
 public:
  // False when the name is registered already.
  bool add(std::string_view className);
  void remove(std::string_view className);
  // A window of a registered class, made by `make` and sent kWmCreate. Null
  // when the class is not registered or the window procedure answers -1.
  std::unique_ptr<Window> create(std::string_view className,
                                 const std::function<std::unique_ptr<Window>()>& make) const;

 private:
  std::set<std::string, std::less<>> names_;
};

}  // namespace qv::ui
