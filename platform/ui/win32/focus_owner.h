// The owner of message boxes and common dialogs: the top-level window of the
// window that has the keyboard focus (null when none has it).
#pragma once

#include <windows.h>

namespace qv::ui::win32 {

inline HWND focusOwner() {
  HWND focus = GetFocus();
  return focus ? GetAncestor(focus, GA_ROOT) : nullptr;
}

}  // namespace qv::ui::win32
