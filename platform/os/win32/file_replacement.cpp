// A script's replacement on Windows: a new file beside the target, flushed
// to the disk, then put in place by ReplaceFileW (which keeps the target's
// attributes and security) or, for a new target, MoveFileExW.
#include "platform/os/file_replacement.h"

#include <fcntl.h>
#include <io.h>

#include <chrono>

#include "platform/os/paths.h"
#include "platform/os/regular_file.h"
#include "platform/os/win32/file_handles.h"
#include "platform/os/win32/win32_text.h"

namespace qv::os {
namespace {

using win32::Handle;
using win32::widen;

// A new file beside `target`, named after it; -1 when the folder takes no
// new file.
int createBeside(const std::string& target, std::string& name) {
  std::string folder = folderOf(target);
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  const std::string base(fileNameOf(target));
  auto seed = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^
      (static_cast<unsigned long long>(GetCurrentProcessId()) << 16));
  for (int attempt = 0; attempt < 100; ++attempt) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    name = folder + "." + base + "." + std::to_string(seed >> 40) + ".tmp";
    Handle file(CreateFileW(widen(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid()) {
      const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file.get()), 0);
      if (fd < 0) {
        DeleteFileW(widen(name).c_str());
        return -1;
      }
      file.release();
      return fd;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) return -1;
  }
  return -1;
}

}  // namespace

int openReplacement(const std::string& path, std::string& target, std::string& temporary,
                    bool& replacesFile) {
  target = followLinks(path);
  const std::wstring wide = widen(target);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  const bool exists = GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data) != 0;
  const DWORD attributes = exists ? data.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
  replacesFile = exists && (data.nFileSizeLow != 0 || data.nFileSizeHigh != 0);
  if (exists) {
    if (!isRegularFile(target)) return -1;
    // The new file takes the old one's place by a rename, which the folder
    // allows even for a file the user may not write: ask first.
    if (attributes & FILE_ATTRIBUTE_READONLY) return -1;
    Handle writable(CreateFileW(wide.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!writable.valid()) return -1;
  }
  return createBeside(target, temporary);
}

bool syncToDisk(int fd) {
  return _commit(fd) == 0;
}

bool putInPlace(const std::string& temporary, const std::string& target) {
  const std::wstring from = widen(temporary);
  const std::wstring to = widen(target);
  if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES &&
      ReplaceFileW(to.c_str(), from.c_str(), nullptr, 0, nullptr, nullptr)) {
    return true;
  }
  return MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void discardReplacement(const std::string& temporary) {
  DeleteFileW(widen(temporary).c_str());
}

}  // namespace qv::os
