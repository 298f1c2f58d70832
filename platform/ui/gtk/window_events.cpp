/*
 * Lets windows repaint while a handler blocks the main loop. Events about windows (map, unmap,
 * configure, expose, state, property, damage) go to GTK at once, and every other event is kept and
 * later put back on the display's queue in its order. handleWindowEvents drains the queue once.
 * InputHold replaces GDK's event handler while it lives and restores GTK's own handler when it
 * ends. waitUntilMapped polls handleWindowEvents, and updateLooks and drawInvalid run the frame
 * clock's steps by hand.
 */
#include "platform/ui/gtk/window_events.h"

#include <vector>

namespace qv::ui::gtk {
namespace {

// Anything not listed here, such as keys, pointer, focus and delete events, counts as input and is
// held.
bool concernsWindows(GdkEventType type) {
  switch (type) {
    case GDK_MAP:
    case GDK_UNMAP:
    case GDK_CONFIGURE:
    case GDK_EXPOSE:
    case GDK_VISIBILITY_NOTIFY:
    case GDK_WINDOW_STATE:
    case GDK_PROPERTY_NOTIFY:
    case GDK_DAMAGE:
      return true;
    default:
      return false;
  }
}

// GTK's own handler, as gtk_init sets it.
void passToGtk(GdkEvent* event, gpointer) {
  gtk_main_do_event(event);
}

}  // namespace

void handleWindowEvents(GdkDisplay* display) {
  std::vector<GdkEvent*> input;
  // Input is put back only after the queue is drained. Putting it back inside this loop would hand
  // it straight back to gdk_display_get_event, and the loop would never end.
  while (GdkEvent* event = gdk_display_get_event(display)) {
    if (concernsWindows(event->type)) {
      gtk_main_do_event(event);
      gdk_event_free(event);
    } else {
      input.push_back(event);
    }
  }
  for (GdkEvent* event : input) {
    gdk_display_put_event(display, event);
    gdk_event_free(event);
  }
}

InputHold::InputHold(GdkDisplay* display) : display_(display) {
  // From here on, every event the main loop dispatches goes through onEvent, until the destructor
  // restores GTK's handler.
  gdk_event_handler_set(&InputHold::onEvent, this, nullptr);
}

InputHold::~InputHold() {
  // What came meanwhile and was not yet dispatched is older than what
  // comes next: it joins the held input first.
  while (GdkEvent* event = gdk_display_get_event(display_)) {
    onEvent(event, this);
    gdk_event_free(event);
  }
  // GTK's handler comes back before the held input is queued, so the main loop later dispatches
  // that input normally.
  gdk_event_handler_set(&passToGtk, nullptr, nullptr);
  for (GdkEvent* event : input_) {
    gdk_display_put_event(display_, event);
    gdk_event_free(event);
  }
}

void InputHold::onEvent(GdkEvent* event, gpointer self) {
  if (concernsWindows(event->type)) {
    gtk_main_do_event(event);
  } else {
    // Held input is a copy owned by `input_`; the destructor frees it after putting it back.
    static_cast<InputHold*>(self)->input_.push_back(gdk_event_copy(event));
  }
}

bool waitUntilMapped(GtkWindow* window, int timeoutMs) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  // The deadline is in microseconds: timeoutMs 200 gives 200000.
  const gint64 end = g_get_monotonic_time() + gint64(timeoutMs) * 1000;
  // Waits until the server has handled the requests so far, so the events the show caused are
  // queued before the first check.
  gdk_display_sync(display);
  for (;;) {
    handleWindowEvents(display);
    GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(window));
    if (gw && gdk_window_is_viewable(gw) &&
        !(gdk_window_get_state(gw) & GDK_WINDOW_STATE_WITHDRAWN)) {
      return true;
    }
    if (g_get_monotonic_time() >= end) return false;
    g_usleep(5000);
  }
}

void updateLooks(GtkWindow* window) {
  GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(window));
  if (!gw || !gtk_widget_get_visible(GTK_WIDGET(window))) return;
  // The frame clock's own phases, without its paint (drawInvalid draws):
  // "update" runs the widgets' animations, "layout" validates their styles
  // and sizes.
  if (GdkFrameClock* clock = gdk_window_get_frame_clock(gw)) {
    g_signal_emit_by_name(clock, "update");
    g_signal_emit_by_name(clock, "layout");
  }
}

void drawInvalid(GtkWindow* window) {
  GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(window));
  if (!gw || !gtk_widget_get_visible(GTK_WIDGET(window))) return;
  // Paints the invalid regions now, child windows included (TRUE), instead of waiting for the
  // frame clock.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gdk_window_process_updates(gw, TRUE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gdk_display_flush(gdk_window_get_display(gw));
}

}  // namespace qv::ui::gtk
