// The folder browser of the Windows backend: SHBrowseForFolderW with COM
// initialised around it, file-system folders only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::ui::win32 {

// The chosen folder; nullopt when cancelled or when the choice is no
// file-system folder.
std::optional<std::string> showFolderBrowser(std::string_view title);

}  // namespace qv::ui::win32
