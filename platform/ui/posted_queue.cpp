/*
 * Keeps one FIFO of posted dialog commands, web view navigation errors and window messages; each
 * entry is for a dialog or for a window. dispatchOne removes the front entry before delivering it.
 * A QueuedWindow posts into this queue and, once destroyed, ignores send and post and drops what
 * still waits for it.
 */
#include "platform/ui/posted_queue.h"

#include "platform/ui/dialog_proc.h"

namespace qv::ui {

void PostedQueue::postCommand(Dialog& dialog, int id) {
  Posted p;
  p.dialog = &dialog;
  p.command = id;
  queue_.push_back(p);
}

void PostedQueue::postNavigateError(Dialog& dialog, int id) {
  Posted p;
  p.dialog = &dialog;
  p.command = id;
  p.navigateError = true;
  queue_.push_back(p);
}

void PostedQueue::postToWindow(Window& window, unsigned message, std::uintptr_t wparam,
                               std::intptr_t lparam) {
  Posted p;
  p.window = &window;
  p.message = message;
  p.wparam = wparam;
  p.lparam = lparam;
  queue_.push_back(p);
}

void PostedQueue::forget(const Dialog& dialog) {
  std::erase_if(queue_, [&](const Posted& p) { return p.dialog == &dialog; });
}

void PostedQueue::forget(const Window& window) {
  std::erase_if(queue_, [&](const Posted& p) { return p.window == &window; });
}

bool PostedQueue::dispatchOne() {
  if (queue_.empty()) return false;
  // The entry is copied and popped before delivery, so the handler may post or forget entries
  // without touching the one it is handling.
  Posted p = queue_.front();
  queue_.pop_front();
  // For a navigation error, `command` carries the web view control's id.
  if (p.dialog && p.navigateError) {
    p.dialog->proc().onWebViewEvent(*p.dialog, p.command, WebViewEvent::NavigateError);
  } else if (p.dialog) {
    p.dialog->proc().onCommand(*p.dialog, p.command);
  } else if (p.window) {
    p.window->send(p.message, p.wparam, p.lparam);
  }
  return true;
}

long QueuedWindow::send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  return destroyed_ ? 0 : proc_.onMessage(*this, message, wparam, lparam);
}

void QueuedWindow::post(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (!destroyed_) queue_.postToWindow(*this, message, wparam, lparam);
}

void QueuedWindow::destroy() {
  if (destroyed_) return;
  // WM_DESTROY is delivered while sends still work. The window is then marked destroyed, and
  // anything its handler posted meanwhile is dropped.
  proc_.onMessage(*this, kWmDestroy, 0, 0);
  destroyed_ = true;
  queue_.forget(*this);
}

}  // namespace qv::ui
