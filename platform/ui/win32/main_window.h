// The hidden main window: a real window of a class the program registers,
// never shown, whose procedure is the program's WindowProc. Posted messages
// go through the thread's message queue. A failure in the procedure is kept
// in the backend's tunnel, never thrown back into user32.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/ui/compat/main_window.h"
#include "platform/ui/failure_tunnel.h"

namespace qv::ui::win32 {

// The window procedure of every class the program registers.
LRESULT CALLBACK mainWindowProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Null when the window cannot be made or its procedure refuses kWmCreate.
std::unique_ptr<Window> createMainWindow(HINSTANCE instance, const std::wstring& className,
                                         std::string title, const std::wstring& caption,
                                         WindowProc& proc, FailureTunnel& tunnel);

}  // namespace qv::ui::win32
