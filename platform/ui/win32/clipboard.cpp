#include "platform/ui/win32/clipboard.h"

#include <windows.h>

#include <cstring>

namespace qv::ui::win32 {
namespace {

// Another program may hold the clipboard for a moment.
bool openClipboard() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

bool setClipboardText(std::string_view text) {
  if (!openClipboard()) return false;
  EmptyClipboard();
  bool placed = false;
  // The clipboard takes memory of its own, with the terminator.
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    if (void* bytes = GlobalLock(memory)) {
      std::memcpy(bytes, text.data(), text.size());
      static_cast<char*>(bytes)[text.size()] = '\0';
      GlobalUnlock(memory);
      placed = SetClipboardData(CF_TEXT, memory) != nullptr;
    }
    if (!placed) GlobalFree(memory);  // owned by the clipboard only once placed
  }
  CloseClipboard();
  return placed;
}

std::string clipboardText() {
  if (!openClipboard()) return {};
  std::string text;
  if (HANDLE memory = GetClipboardData(CF_TEXT)) {
    if (const auto* bytes = static_cast<const char*>(GlobalLock(memory))) {
      text = bytes;
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace qv::ui::win32
