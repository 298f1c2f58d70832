/*
 * Builds the filter list and runs the common open-file dialog with a fixed-size wide buffer seeded
 * with the first name, then narrows the chosen path back. The dialog writes its answer into that
 * buffer in place, so the buffer and the filter and title strings must stay alive until
 * GetOpenFileNameW returns.
 */
#include "platform/ui/win32/open_file.h"

#include <windows.h>
// After windows.h:
#include <commdlg.h>

#include <algorithm>

#include "platform/os/win32/win32_text.h"
#include "platform/ui/win32/focus_owner.h"

namespace qv::ui::win32 {
namespace {

using os::win32::widen;

}  // namespace

std::wstring filterList(const std::vector<FileFilter>& filters) {
  std::wstring list;
  for (const FileFilter& filter : filters) {
    list += widen(filter.description);
    list.push_back(L'\0');
    list += widen(filter.pattern);
    list.push_back(L'\0');
  }
  // The extra NUL after the last pair ends the list; an empty filter vector gives a single NUL.
  list.push_back(L'\0');
  return list;
}

std::optional<std::string> showOpenFileDialog(const OpenFileRequest& request) {
  // The file buffer has the request's capacity; its text is the first name.
  const std::size_t capacity = std::max<std::size_t>(request.bufferCapacity, 2);
  std::wstring file = widen(request.initialName);
  // A first name that leaves no room for the terminating NUL is dropped rather than cut short; for
  // example, a capacity of 260 and a 260-character name start the dialog empty.
  if (file.size() >= capacity) file.clear();
  file.resize(capacity, L'\0');
  const std::wstring filters = filterList(request.filters);
  const std::wstring title = widen(request.title);
  const std::wstring folder = request.initialFolder ? widen(*request.initialFolder) : L"";

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = focusOwner();
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(capacity);
  dialog.lpstrInitialDir = request.initialFolder ? folder.c_str() : nullptr;
  dialog.lpstrTitle = title.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (request.pathMustExist) dialog.Flags |= OFN_PATHMUSTEXIST;
  // Cancelled, or the answer does not fit (FNERR_BUFFERTOOSMALL).
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  std::string chosen = os::win32::narrow(file.c_str());
  // The narrowed path is checked against the request's own capacity, not the clamped one, so the
  // result always fits the caller's buffer.
  if (chosen.empty() || chosen.size() >= request.bufferCapacity) return std::nullopt;
  return chosen;
}

}  // namespace qv::ui::win32
