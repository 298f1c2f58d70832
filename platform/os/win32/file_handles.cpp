/*
 * Asks Windows what a named file is through a handle opened with no access rights, and translates
 * the thread's last Win32 error into an errno value.
 */
#include "platform/os/win32/file_handles.h"

#include <cerrno>

#include "platform/os/win32/win32_text.h"

namespace qv::os::win32 {

std::optional<FileFacts> fileFacts(const std::string& path) {
  // No access asked: the facts of a file the user may not read are had too.
  // Backup semantics open folders as well.
  Handle file(CreateFileW(widen(path).c_str(), 0,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return std::nullopt;
  // Value-initialised, so for a device or pipe the info stays zeroed and only disk tells anything.
  FileFacts facts{};
  facts.disk = GetFileType(file.get()) == FILE_TYPE_DISK;
  if (!facts.disk) return facts;
  // A handle that opens but cannot be queried is reported like a name that reaches nothing.
  if (!GetFileInformationByHandle(file.get(), &facts.info)) return std::nullopt;
  return facts;
}

int errnoFromLastError() {
  // Several Win32 codes share one errno; a sharing violation, for example, reads as EACCES, and
  // every unlisted code becomes EIO.
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    default:
      return EIO;
  }
}

}  // namespace qv::os::win32
