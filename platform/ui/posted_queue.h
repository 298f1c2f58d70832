// The posted messages of a backend that runs its message loops itself (the
// scripted and terminal backends): the dialogs' posted commands and web view
// events and its hidden main windows' messages wait in one queue, in the
// order they were posted, and the loops deliver them one at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "platform/ui/compat/main_window.h"
#include "platform/ui/dialog.h"

namespace qv::ui {

class PostedQueue {
 public:
  void postCommand(Dialog& dialog, int id);
  // Control `id`'s navigation failed; told after the navigation returns, as
  // a browser tells it.
  void postNavigateError(Dialog& dialog, int id);
  void postToWindow(Window& window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
  // The dialog or window is gone: what waits for it is dropped.
  void forget(const Dialog& dialog);
  void forget(const Window& window);
  // Delivers the oldest message; false when none waits.
  bool dispatchOne();

 private:
  struct Posted {
    Dialog* dialog = nullptr;
    int command = 0;
    bool navigateError = false;  // for control `command`
    Window* window = nullptr;
    unsigned message = 0;
    std::uintptr_t wparam = 0;
    std::intptr_t lparam = 0;
  };
  std::deque<Posted> queue_;
};

// A hidden main window whose posted messages wait in a PostedQueue.
class QueuedWindow final : public Window {
 public:
  QueuedWindow(PostedQueue& queue, std::string title, WindowProc& proc)
      : queue_(queue), title_(std::move(title)), proc_(proc) {}
  ~QueuedWindow() override { queue_.forget(*this); }
  QueuedWindow(const QueuedWindow&) = delete;
  QueuedWindow& operator=(const QueuedWindow&) = delete;

  long send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override;
  void post(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override;
  void destroy() override;
  const std::string& title() const override { return title_; }

 private:
  PostedQueue& queue_;
  std::string title_;
  WindowProc& proc_;
  bool destroyed_ = false;
};

}  // namespace qv::ui
