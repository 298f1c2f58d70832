// The pictures' canvas on GDI+: anti-aliased paths, gradients and text on
// a GDI+ drawing surface, with pixel centres where cairo has them, so that
// the pictures look as they do on GTK.
#pragma once

#include <windows.h>

// GDI+ needs the COM types, which the build leaves out of windows.h.
#include <objidl.h>

#include <gdiplus.h>

#include "platform/ui/art/canvas.h"

namespace qv::ui::win32 {

class GdiplusCanvas : public art::Canvas {
 public:
  // Draws on `graphics` over `width` by `height` pixels; sets its
  // smoothing and pixel offset for that.
  GdiplusCanvas(Gdiplus::Graphics& graphics, int width, int height);

  void paint(const art::Paint& paint) override;
  void fill(const art::Path& path, const art::Paint& paint) override;
  void stroke(const art::Path& path, const art::Paint& paint, double width) override;
  void text(std::string_view text, art::Point baseline, double size, art::FontWeight weight,
            art::Colour colour) override;

 private:
  void fillRadial(const Gdiplus::GraphicsPath& shape, const art::Paint& paint);

  Gdiplus::Graphics& graphics_;
  int width_, height_;
};

// Starts GDI+ for as long as it lives.
class GdiplusSession {
 public:
  GdiplusSession();
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  bool ready() const { return ready_; }

 private:
  ULONG_PTR token_ = 0;
  bool ready_ = false;
};

}  // namespace qv::ui::win32
