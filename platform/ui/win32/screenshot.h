// A picture of a window, frame included, as it shows on screen: copied from
// the window's device context into a device-independent bitmap (BitBlt) and
// saved as a 24-bit BMP. Not PrintWindow: Wine's leaves the child controls
// and the frame out of the picture.
#pragma once

#include <windows.h>

#include <string>

namespace qv::ui::win32 {

// False with a reason when the window cannot be printed or the file written.
bool saveWindowPicture(HWND window, const std::wstring& path, std::string& error);

}  // namespace qv::ui::win32
