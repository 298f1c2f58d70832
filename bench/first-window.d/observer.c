/* An outside observer of a program's first window: it starts the program
 * given and reports, in milliseconds from the start, when the program's
 * first top-level window was mapped and when that window first showed the
 * drawing asked for. It looks only at the screen (X events and pixels), so
 * every program is measured the same way, with no help from the program.
 *
 *   observer [--blue] [--timeout SECONDS] -- COMMAND [ARG...]
 *
 * Drawn means: a pixel of the window that is not black (the screen's root is
 * black, and a window nothing has drawn into shows the root); with --blue, a
 * pixel of a web page's link blue (a loaded page, not the program's own
 * frame). Prints "MAP_MS DRAWN_MS" and stops the program. Exit 1 when the
 * window was not drawn in time. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxWindows = 64 };

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignoreErrors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0; /* a window may go away between its event and our look at it */
}

static int isDrawn(unsigned long pixel, int blue) {
  const unsigned r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
  if (blue) return b > 150 && r < 80 && g < 80;
  return (pixel & 0xffffff) != 0;
}

/* True when the window shows the drawing asked for. */
static int windowDrawn(Display* display, Window window, int blue) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return 0;
  }
  XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width,
                            (unsigned)attributes.height, AllPlanes, ZPixmap);
  if (image == NULL) return 0;
  int drawn = 0;
  for (int y = 0; y < image->height && !drawn; ++y) {
    for (int x = 0; x < image->width && !drawn; ++x) drawn = isDrawn(XGetPixel(image, x, y), blue);
  }
  XDestroyImage(image);
  return drawn;
}

static void stop(pid_t child) {
  kill(child, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(child, NULL, WNOHANG) == child) return;
    const struct timespec pause = {0, 10000000};
    nanosleep(&pause, NULL);
  }
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
}

int main(int argc, char** argv) {
  int blue = 0;
  double timeoutMs = 30000;
  int at = 1;
  for (; at < argc && strcmp(argv[at], "--") != 0; ++at) {
    if (strcmp(argv[at], "--blue") == 0) {
      blue = 1;
    } else if (strcmp(argv[at], "--timeout") == 0 && at + 1 < argc) {
      timeoutMs = atof(argv[++at]) * 1000;
    } else {
      fprintf(stderr, "observer: unknown option %s\n", argv[at]);
      return 2;
    }
  }
  if (at + 1 >= argc) {
    fprintf(stderr, "usage: observer [--blue] [--timeout SECONDS] -- COMMAND [ARG...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "observer: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = nowMs();
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[at + 1], argv + at + 1);
    _exit(127);
  }

  Window mapped[kMaxWindows];
  int mappedCount = 0;
  double mapMs = -1, drawnMs = -1;
  while (drawnMs < 0 && nowMs() - start < timeoutMs) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == root && mappedCount < kMaxWindows) {
        if (mapMs < 0) mapMs = nowMs() - start;
        mapped[mappedCount++] = event.xmap.window;
      }
    }
    for (int i = 0; i < mappedCount && drawnMs < 0; ++i) {
      if (windowDrawn(display, mapped[i], blue)) drawnMs = nowMs() - start;
    }
    if (drawnMs < 0) {
      if (waitpid(child, NULL, WNOHANG) == child) {
        fprintf(stderr, "observer: %s ended before its window was drawn\n", argv[at + 1]);
        return 1;
      }
      const struct timespec pause = {0, 1000000}; /* looks again every millisecond */
      nanosleep(&pause, NULL);
    }
  }
  stop(child);
  XCloseDisplay(display);
  if (drawnMs < 0) {
    fprintf(stderr, "observer: no drawn window from %s within the time allowed\n", argv[at + 1]);
    return 1;
  }
  printf("%.1f %.1f\n", mapMs, drawnMs);
  return 0;
}
