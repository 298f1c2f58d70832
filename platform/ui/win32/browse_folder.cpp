#include "platform/ui/win32/browse_folder.h"

#include <windows.h>
// After windows.h:
#include <objbase.h>
#include <shlobj.h>

#include "platform/os/win32/win32_text.h"
#include "platform/ui/win32/focus_owner.h"

namespace qv::ui::win32 {

std::optional<std::string> showFolderBrowser(std::string_view title) {
  // The shell's folder tree needs COM on this thread for as long as it shows.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const std::wstring heading = os::win32::widen(title);
  BROWSEINFOW browse{};
  browse.hwndOwner = focusOwner();
  browse.lpszTitle = heading.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  std::optional<std::string> chosen;
  if (PIDLIST_ABSOLUTE folder = SHBrowseForFolderW(&browse)) {
    wchar_t path[MAX_PATH + 1] = {};
    if (SHGetPathFromIDListW(folder, path) && path[0] != L'\0') {
      chosen = os::win32::narrow(path);
    }
    CoTaskMemFree(folder);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

}  // namespace qv::ui::win32
