/*
 * Captures a visible window, frame included, by copying its device context into a 32-bit top-down
 * DIB section, then writes the pixels as a 24-bit bottom-up BMP file. put16 and put32 write the
 * header fields little-endian. bmpFile converts the pixel layout. saveWindowPicture owns each GDI
 * object it makes and reports every failure through its error string.
 */
#include "platform/ui/win32/screenshot.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/os/win32/win32_text.h"
#include "platform/ui/win32/top_down_dib.h"

namespace qv::ui::win32 {
namespace {

// The BMP file header, written field by field (little-endian, unpadded).
void put16(std::vector<unsigned char>& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}
void put32(std::vector<unsigned char>& out, unsigned long value) {
  put16(out, static_cast<unsigned>(value & 0xFFFF));
  put16(out, static_cast<unsigned>(value >> 16));
}

// Rows bottom-up, each padded to four bytes, blue-green-red.
std::vector<unsigned char> bmpFile(const std::uint32_t* pixels, int width, int height) {
  // Each row takes 3 bytes a pixel, rounded up to a multiple of four: a width of 5 gives 15 bytes,
  // padded to 16.
  const unsigned long rowBytes = (static_cast<unsigned long>(width) * 3 + 3) & ~3ul;
  const unsigned long imageBytes = rowBytes * static_cast<unsigned long>(height);
  // The 14-byte file header plus the 40-byte BITMAPINFOHEADER.
  constexpr unsigned long kHeaders = 14 + 40;
  std::vector<unsigned char> out;
  out.reserve(kHeaders + imageBytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, kHeaders + imageBytes);
  put32(out, 0);
  put32(out, kHeaders);
  put32(out, 40);
  put32(out, static_cast<unsigned long>(width));
  // A positive height marks the rows as bottom-up, which is why the loop below walks the top-down
  // source from its last row.
  put32(out, static_cast<unsigned long>(height));
  put16(out, 1);
  put16(out, 24);
  put32(out, BI_RGB);
  put32(out, imageBytes);
  put32(out, 3780);  // 96 dots per inch
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    const std::uint32_t* row =
        pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      // Each 32-bit source pixel holds blue in its low byte, then green, then red; the fourth byte
      // is dropped.
      out.push_back(static_cast<unsigned char>(row[x] & 0xFF));
      out.push_back(static_cast<unsigned char>((row[x] >> 8) & 0xFF));
      out.push_back(static_cast<unsigned char>((row[x] >> 16) & 0xFF));
    }
    for (unsigned long pad = static_cast<unsigned long>(width) * 3; pad < rowBytes; ++pad) {
      out.push_back(0);
    }
  }
  return out;
}

}  // namespace

bool saveWindowPicture(HWND window, const std::wstring& path, std::string& error) {
  RECT frame{};
  if (!window || !IsWindowVisible(window) || !GetWindowRect(window, &frame)) {
    error = "the dialog is not on screen";
    return false;
  }
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const BITMAPINFO info = topDownDibInfo(width, height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // The screen DC is needed only to create the DIB section, so it is released at once.
  ReleaseDC(nullptr, screen);
  if (!memory || !bitmap || !bits) {
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    error = "no bitmap for the picture";
    return false;
  }
  HGDIOBJ previous = SelectObject(memory, bitmap);
  HDC windowDc = GetWindowDC(window);
  const bool printed = BitBlt(memory, 0, 0, width, height, windowDc, 0, 0, SRCCOPY) != FALSE;
  ReleaseDC(window, windowDc);
  // Makes sure GDI has finished writing the copy into bits before they are read.
  GdiFlush();
  std::vector<unsigned char> file;
  if (printed) file = bmpFile(static_cast<const std::uint32_t*>(bits), width, height);
  // The bitmap is selected out before it is deleted, since GDI does not delete a bitmap that is
  // still selected into a DC.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  if (!printed) {
    error = "the window did not print: " + os::win32::errorText(GetLastError());
    return false;
  }
  std::FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) {
    error = std::string("cannot write the file: ") + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // The file is closed even when the write fell short, and a failed close also counts as failure,
  // since buffered data is written out there.
  if (std::fclose(out) != 0 || !written) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

}  // namespace qv::ui::win32
