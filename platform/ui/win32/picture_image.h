// The programs' pictures (platform/ui/art/picture_art.h) as Windows images
// for static controls, drawn with GDI+ into 32-bit DIB sections.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/ui/art/picture_art.h"

namespace qv::ui::win32 {

// The picture over an opaque `background` (what SS_BITMAP shows), or null
// when GDI+ or the bitmap is not to be had. The caller deletes it
// (DeleteObject).
HBITMAP drawPictureBitmap(art::PictureKind kind, std::string_view name, int width, int height,
                          COLORREF background);

// The picture with its own transparency as an icon (what SS_ICON shows), or
// null. The caller destroys it (DestroyIcon).
HICON drawPictureIcon(art::PictureKind kind, std::string_view name, int width, int height);

}  // namespace qv::ui::win32
