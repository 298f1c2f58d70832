#include "platform/os/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/os/regular_file.h"

namespace qv::os {

bool writePrivateFile(const std::string& path, std::string_view text) {
  const int fd = openRegularFile(path, O_WRONLY | O_CREAT, 0600);
  if (fd < 0) return false;
  // The mode of open(2) counts only for a new file; an old one is made
  // private before what it held is replaced.
  bool ok = ::fchmod(fd, 0600) == 0 && ::ftruncate(fd, 0) == 0;
  while (ok && !text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::close(fd) == 0 && ok;
}

std::optional<std::string> createTemporaryFile(std::string_view prefix) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return std::nullopt;
  std::string path = (folder / (std::string(prefix) + "XXXXXX")).string();
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return path;
}

}  // namespace qv::os
