// The hidden main window: a real window of a class the program registers,
// never shown, whose procedure is the program's WindowProc. Posted messages
// go through the thread's message queue.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/ui/window.h"

namespace qv::ui::win32 {

// The window procedure of every class the program registers.
LRESULT CALLBACK mainWindowProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Null when the window cannot be made or its procedure refuses kWmCreate.
std::unique_ptr<Window> createMainWindow(HINSTANCE instance, const std::wstring& className,
                                         std::string title, const std::wstring& caption,
                                         WindowProc& proc);

}  // namespace qv::ui::win32
