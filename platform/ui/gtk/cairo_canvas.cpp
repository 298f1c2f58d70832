/*
 * Turns art::Canvas drawing calls into cairo calls on the context given at construction. Each
 * drawing method first builds the art path as cairo's current path (setPath), then sets the paint
 * as cairo's source (setSource), and then paints, fills or strokes. Cairo keeps its source, line
 * width and font between calls, so every call sets again what it uses. Text is set on its own, in
 * the Sans face.
 */
#include "platform/ui/gtk/cairo_canvas.h"

#include <string>

namespace qv::ui::gtk {

void CairoCanvas::setPath(const art::Path& path) {
  using Kind = art::Path::Segment::Kind;
  // Clears whatever path is left in the context, so an earlier shape's segments never join this
  // one.
  cairo_new_path(cr_);
  for (const art::Path::Segment& s : path.segments()) {
    switch (s.kind) {
      case Kind::Move:
        cairo_move_to(cr_, s.at.x, s.at.y);
        break;
      case Kind::Line:
        cairo_line_to(cr_, s.at.x, s.at.y);
        break;
      case Kind::Arc:
        // If there is a current point, cairo also draws a line from it to the arc's start, at
        // angle start.
        cairo_arc(cr_, s.at.x, s.at.y, s.radius, s.start, s.end);
        break;
      case Kind::Close:
        cairo_close_path(cr_);
        break;
      case Kind::Rectangle:
        cairo_rectangle(cr_, s.at.x, s.at.y, s.size.x, s.size.y);
        break;
    }
  }
}

void CairoCanvas::setSource(const art::Paint& paint) {
  if (paint.kind == art::Paint::Kind::Solid) {
    const art::Colour c = paint.colour;
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    return;
  }
  // Every kind other than Solid or Linear is drawn as a radial gradient.
  cairo_pattern_t* pattern =
      paint.kind == art::Paint::Kind::Linear
          ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
          : cairo_pattern_create_radial(paint.from.x, paint.from.y, paint.fromRadius, paint.to.x,
                                        paint.to.y, paint.toRadius);
  for (const art::ColourStop& stop : paint.stops) {
    const art::Colour c = stop.colour;
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, c.r, c.g, c.b, c.a);
  }
  // Both gradient kinds keep their end colours beyond their ends.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr_, pattern);
  // cairo_set_source takes its own reference, so the pattern lives on as the source after this
  // release.
  cairo_pattern_destroy(pattern);
}

void CairoCanvas::paint(const art::Paint& paint) {
  setSource(paint);
  cairo_paint(cr_);
}

void CairoCanvas::fill(const art::Path& path, const art::Paint& paint) {
  setPath(path);
  setSource(paint);
  cairo_fill(cr_);
}

void CairoCanvas::stroke(const art::Path& path, const art::Paint& paint, double width) {
  setPath(path);
  setSource(paint);
  // Cairo reads the line width only when stroking, so setting it after the path still applies; the
  // stroke then clears the path.
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void CairoCanvas::text(std::string_view text, art::Point baseline, double size,
                       art::FontWeight weight, art::Colour colour) {
  cairo_select_font_face(
      cr_, "Sans", CAIRO_FONT_SLANT_NORMAL,
      weight == art::FontWeight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
  cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
  cairo_move_to(cr_, baseline.x, baseline.y);
  // cairo_show_text needs a NUL-terminated string, which a string_view need not end with, so the
  // text is copied first.
  const std::string nulTerminated(text);
  cairo_show_text(cr_, nulTerminated.c_str());
}

}  // namespace qv::ui::gtk
