// The hidden main window of a program written for Windows: a plain, never
// shown window with a window procedure and posted messages, which the
// backend's message loop (Ui::runMessageLoop) dispatches. The wizard's
// start and end run through one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/compat/win_messages.h"

namespace qv::ui {

class Window;

class WindowProc {
 public:
  virtual ~WindowProc() = default;
  virtual long onMessage(Window&, unsigned message, std::uintptr_t wparam,
                         std::intptr_t lparam) = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // Calls the window procedure now and returns its result.
  virtual long send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) = 0;
  // Queues the message for the message loop.
  virtual void post(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) = 0;
  // Sends kWmDestroy; afterwards the window is gone.
  virtual void destroy() = 0;
  virtual const std::string& title() const = 0;
};

}  // namespace qv::ui
