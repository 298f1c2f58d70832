// The format of every bitmap the backend draws, grabs or reads back: 32 bits
// a pixel (blue, green, red, alpha), rows from the top down.
#pragma once

#include <windows.h>

namespace qv::ui::win32 {

inline BITMAPINFO topDownDibInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace qv::ui::win32
