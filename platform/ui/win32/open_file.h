// The open-file dialog of the Windows backend: GetOpenFileNameW with the
// request's title, filters, first name and folder.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/ui.h"

namespace qv::ui::win32 {

// The filter list as the dialog takes it: description and pattern of each
// filter, each ended by a NUL, the list ended by one more.
std::wstring filterList(const std::vector<FileFilter>& filters);

// The chosen path; nullopt when the user cancelled or the path does not fit
// the request's buffer (capacity - 1 characters), as the dialog reports it.
std::optional<std::string> showOpenFileDialog(const OpenFileRequest& request);

}  // namespace qv::ui::win32
