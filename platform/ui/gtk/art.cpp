/*
 * Draws a shared picture into a fresh cairo ARGB image surface, which starts fully transparent,
 * and then copies it into a new pixbuf that the caller owns.
 */
#include "platform/ui/gtk/art.h"

#include <cairo.h>
#include <gdk/gdk.h>

#include "platform/ui/gtk/cairo_canvas.h"

namespace qv::ui::gtk {

void pictureSize(PictureKind kind, std::string_view name, int& width, int& height) {
  const art::PictureSize size = art::pictureSize(kind, name);
  width = size.width;
  height = size.height;
}

GdkPixbuf* drawPicture(PictureKind kind, std::string_view name, int width, int height) {
  int w = width, h = height;
  // If either dimension is zero or negative, both take the picture's own size: a width of 32 with
  // a height of 0 uses both values from pictureSize.
  if (w <= 0 || h <= 0) pictureSize(kind, name, w, h);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  CairoCanvas canvas(cr);
  art::drawPicture(canvas, kind, name, w, h);
  cairo_destroy(cr);
  // The surface is flushed so that the cairo drawing is complete before its pixels are read into
  // the pixbuf.
  cairo_surface_flush(surface);
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(surface, 0, 0, w, h);
  cairo_surface_destroy(surface);
  return pixbuf;
}

}  // namespace qv::ui::gtk
