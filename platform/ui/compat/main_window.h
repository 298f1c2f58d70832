// The hidden main window of a program written for Windows: a plain, never
// shown window with a window procedure and posted messages, and the
// program's message loop that dispatches them. The wizard's start and end
// run through one. Every backend's Ui is a MainWindowHost.
#pragma once

#include <cstdint>
#include <memory>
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

class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  virtual bool registerWindowClass(std::string_view className) = 0;
  virtual void unregisterWindowClass(std::string_view className) = 0;
  // Null when the class is not registered. Sends kWmCreate before returning.
  virtual std::unique_ptr<Window> createWindow(std::string_view className, std::string_view title,
                                               WindowProc&) = 0;
  virtual void postQuit(int exitCode) = 0;
  // Dispatches posted messages until the quit message; returns its code.
  virtual int runMessageLoop() = 0;
};

}  // namespace qv::ui
