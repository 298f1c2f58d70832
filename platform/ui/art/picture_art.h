// The programs' pictures (banners, splash, icons, lamps), drawn for this
// project on any canvas: which resource name is which picture, its size, its
// colours and its shapes. Unknown names get a neutral placeholder.
#pragma once

#include <string_view>

#include "platform/ui/art/canvas.h"

namespace qv::ui::art {

enum class PictureKind { Icon, Bitmap };

struct PictureSize {
  int width = 0, height = 0;
};

// The picture's own size in pixels.
PictureSize pictureSize(PictureKind kind, std::string_view name);

// Draws the picture of the resource `name` over the canvas's `width` by
// `height` pixels; what it leaves out stays as it was (transparent on a new
// canvas).
void drawPicture(Canvas& canvas, PictureKind kind, std::string_view name, int width, int height);

}  // namespace qv::ui::art
