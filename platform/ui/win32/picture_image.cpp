#include "platform/ui/win32/picture_image.h"

#include <optional>
#include <vector>

#include "platform/ui/win32/gdiplus_canvas.h"
#include "platform/ui/win32/top_down_dib.h"

namespace qv::ui::win32 {
namespace {

// A top-down 32-bit DIB section of `width` by `height`, all zero.
HBITMAP newDib(int width, int height, void*& bits) {
  const BITMAPINFO info = topDownDibInfo(width, height);
  bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib && !bits) {
    DeleteObject(dib);
    return nullptr;
  }
  return dib;
}

// Draws the picture into the DIB's pixels: straight (not premultiplied)
// alpha, as icons keep it; over `background` when there is one.
bool drawInto(void* bits, art::PictureKind kind, std::string_view name, int width, int height,
              std::optional<COLORREF> background) {
  const GdiplusSession session;
  if (!session.ready()) return false;
  {
    Gdiplus::Bitmap target(width, height, width * 4, PixelFormat32bppARGB,
                           static_cast<BYTE*>(bits));
    Gdiplus::Graphics graphics(&target);
    if (background) {
      graphics.Clear(Gdiplus::Color(255, GetRValue(*background), GetGValue(*background),
                                    GetBValue(*background)));
    }
    GdiplusCanvas canvas(graphics, width, height);
    art::drawPicture(canvas, kind, name, width, height);
    graphics.Flush(Gdiplus::FlushIntentionSync);
  }
  GdiFlush();
  return true;
}

}  // namespace

HBITMAP drawPictureBitmap(art::PictureKind kind, std::string_view name, int width, int height,
                          COLORREF background) {
  if (width <= 0 || height <= 0) return nullptr;
  void* bits = nullptr;
  HBITMAP dib = newDib(width, height, bits);
  if (!dib) return nullptr;
  if (!drawInto(bits, kind, name, width, height, background)) {
    DeleteObject(dib);
    return nullptr;
  }
  return dib;
}

HICON drawPictureIcon(art::PictureKind kind, std::string_view name, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  void* bits = nullptr;
  HBITMAP colour = newDib(width, height, bits);
  if (!colour) return nullptr;
  HICON icon = nullptr;
  if (drawInto(bits, kind, name, width, height, std::nullopt)) {
    // The colour bitmap's alpha is the icon's shape; the mask, all clear,
    // only has to be there. Its rows are padded to 16 bits.
    const std::vector<BYTE> clear(static_cast<std::size_t>((width + 15) / 16 * 2 * height), 0);
    HBITMAP mask = CreateBitmap(width, height, 1, 1, clear.data());
    if (mask) {
      ICONINFO info{};
      info.fIcon = TRUE;
      info.hbmMask = mask;
      info.hbmColor = colour;
      icon = CreateIconIndirect(&info);
      DeleteObject(mask);
    }
  }
  DeleteObject(colour);
  return icon;
}

}  // namespace qv::ui::win32
