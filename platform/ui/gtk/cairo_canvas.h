// The pictures' canvas on cairo.
#pragma once

#include <cairo.h>

#include "platform/ui/art/canvas.h"

namespace qv::ui::gtk {

class CairoCanvas : public art::Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}

  void paint(const art::Paint& paint) override;
  void fill(const art::Path& path, const art::Paint& paint) override;
  void stroke(const art::Path& path, const art::Paint& paint, double width) override;
  void text(std::string_view text, art::Point baseline, double size, art::FontWeight weight,
            art::Colour colour) override;

 private:
  void setPath(const art::Path& path);
  void setSource(const art::Paint& paint);

  // Every drawing call works through this context, and each one leaves its path, source and font
  // settings on it.
  cairo_t* cr_;
};

}  // namespace qv::ui::gtk
