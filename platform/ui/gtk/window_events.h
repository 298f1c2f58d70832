// Drawing while a handler blocks: the window system's events that concern
// windows (map, configure, expose, state) are handled at once, while input
// (keys, clicks, pointer, focus, close requests) stays queued for the main
// loop, as it waits on Windows until the handler returns.
#pragma once

#include <gtk/gtk.h>

#include <vector>

namespace qv::ui::gtk {

// Handles every pending window event of `display`; input is put back, in
// its order, for the main loop.
void handleWindowEvents(GdkDisplay* display);

// While it lives, the main loop handles window events as they come and
// keeps input back; input goes back to the queue, in its order, when it ends.
class InputHold {
 public:
  explicit InputHold(GdkDisplay* display);
  ~InputHold();
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 private:
  static void onEvent(GdkEvent* event, gpointer self);
  GdkDisplay* display_;
  std::vector<GdkEvent*> input_;
};

// Waits until `window`, just shown, is mapped on screen (a window manager
// may take a moment), handling window events meanwhile; false after
// `timeoutMs`.
bool waitUntilMapped(GtkWindow* window, int timeoutMs);

// Brings the window's looks up to date as its frame clock would before
// painting: widgets' states (pressed, checked, disabled) restyle their
// controls, running transitions advance, and what changed is laid out. GTK
// does this only on its frame clock, which a blocking handler stops.
void updateLooks(GtkWindow* window);

// Draws what is invalid in `window` now.
void drawInvalid(GtkWindow* window);

}  // namespace qv::ui::gtk
