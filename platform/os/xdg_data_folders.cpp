// The data folders by the XDG base-directory rules; plain text work, the
// same on every system.
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/base/build_info.h"
#include "platform/os/paths.h"

namespace qv::os {

std::vector<std::string> dataFolders(const std::string& programFolder, const char* xdgDataDirs) {
  std::vector<std::string> folders;
  // Each folder is normalised lexically, loses its trailing slashes except a lone "/", and is
  // added only once, so "/usr/share/" and "/usr/share" count as one.
  auto add = [&folders](std::filesystem::path folder) {
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    if (std::find(folders.begin(), folders.end(), text) == folders.end()) {
      folders.push_back(std::move(text));
    }
  };
  // The program's own data folder, when it is known, comes before the system ones.
  if (!programFolder.empty())
    add(std::filesystem::path(programFolder) / build::kDataFolderFromPrograms);
  std::string_view dirs = xdgDataDirs ? xdgDataDirs : "";
  // An unset or empty variable means the XDG default list.
  if (dirs.empty()) dirs = "/usr/local/share/:/usr/share/";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string_view entry = dirs.substr(0, colon);
    // Empty and relative entries are skipped.
    if (!entry.empty() && entry.front() == '/') add(std::string(entry));
    // An entry with no colon after it is the last.
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return folders;
}

}  // namespace qv::os
