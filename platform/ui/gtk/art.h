// The programs' pictures (platform/ui/art/picture_art.h) as GTK pictures,
// drawn with cairo.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string_view>

#include "platform/ui/art/picture_art.h"

namespace qv::ui::gtk {

using art::PictureKind;

// The picture's own size in pixels.
void pictureSize(PictureKind kind, std::string_view name, int& width, int& height);

// A new picture for the resource `name` at the given size (0 takes the
// picture's own). The caller owns the result.
GdkPixbuf* drawPicture(PictureKind kind, std::string_view name, int width, int height);

}  // namespace qv::ui::gtk
