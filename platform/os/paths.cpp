/*
 * Finds the program's folder through the /proc/self/exe link, feeds it and XDG_DATA_DIRS to the
 * dataFolders overload, looks names up in folders with stat, and reads whole regular files under a
 * size limit.
 */
#include "platform/os/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/os/regular_file.h"

namespace qv::os {

std::string programFolder() {
  std::string path(256, '\0');
  for (;;) {
    // readlink writes no terminator and cuts silently; a result that fills the buffer may be cut,
    // so the buffer doubles: a 300-byte path gives 256 at first, then 300 with 512 bytes.
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      break;
    }
    path.resize(path.size() * 2);  // possibly cut: try again with more room
  }
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // Keeps the trailing slash: /a/bin/prog gives /a/bin/.
  path.resize(slash + 1);
  return path;
}

std::string_view fileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> dataFolders() {
  return dataFolders(programFolder(), std::getenv("XDG_DATA_DIRS"));
}

std::optional<std::string> findInFolders(const std::vector<std::string>& folders,
                                         std::string_view name) {
  for (const std::string& folder : folders) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    struct stat st;
    // stat follows links and accepts any file type, folders included.
    if (::stat(path.c_str(), &st) == 0) return path;
  }
  return std::nullopt;
}

bool fileExists(const std::string& path) {
  return isRegularFile(path);
}

bool folderExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes) {
  const int fd = openRegularFile(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string content;
  struct stat st;
  // The fstat size only rejects early and reserves room; a size of 0 still reads on, and the loop
  // below enforces the limit.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
      ::close(fd);
      errno = EFBIG;
      return std::nullopt;
    }
    content.reserve(static_cast<std::size_t>(st.st_size));
  }
  // Uninitialised: read(2) fills what is used.
  constexpr std::size_t kChunk = 64 * 1024;
  const auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
  for (;;) {
    const ssize_t n = ::read(fd, chunk.get(), kChunk);
    if (n > 0) {
      // A file that grows while it is read is held to the limit too.
      if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
        ::close(fd);
        errno = EFBIG;
        return std::nullopt;
      }
      content.append(chunk.get(), static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return std::nullopt;
    }
  }
  ::close(fd);
  return content;
}

}  // namespace qv::os
