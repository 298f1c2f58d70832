// Documents on Windows: CreateFileW with the file's facts checked on the
// handle, then a C run-time descriptor (binary mode: the text files do
// their own CR LF translation) for the code that reads and writes through
// descriptors.
#include "platform/os/regular_file.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "platform/os/win32/file_handles.h"
#include "platform/os/win32/win32_text.h"

namespace qv::os {
namespace {

using win32::fileFacts;
using win32::Handle;
using win32::widen;

constexpr int kAccessMask = O_RDONLY | O_WRONLY | O_RDWR;

DWORD accessFor(int flags) {
  switch (flags & kAccessMask) {
    case O_WRONLY:
      return GENERIC_WRITE;
    case O_RDWR:
      return GENERIC_READ | GENERIC_WRITE;
    default:
      return GENERIC_READ;
  }
}

// Truncation is done on the handle once it is known to be a regular file,
// so that nothing else is ever emptied.
DWORD dispositionFor(int flags) {
  if ((flags & O_CREAT) && (flags & O_EXCL)) return CREATE_NEW;
  if (flags & O_CREAT) return OPEN_ALWAYS;
  return OPEN_EXISTING;
}

bool isDriveRoot(const std::string& folder) {
  return folder.size() == 2 && folder[1] == ':';
}

}  // namespace

int openRegularFile(const std::string& path, int flags, mode_t mode) {
  if (const auto facts = fileFacts(path); facts && !facts->regular()) {
    errno = facts->folder() ? EISDIR : EINVAL;
    return -1;
  }
  const DWORD attributes = (mode & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
  Handle file(CreateFileW(widen(path).c_str(), accessFor(flags),
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          dispositionFor(flags), attributes, nullptr));
  if (!file.valid()) {
    errno = win32::errnoFromLastError();
    return -1;
  }
  // The name may have changed hands between the look and the open.
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = EINVAL;
    return -1;
  }
  if ((flags & O_TRUNC) && !SetEndOfFile(file.get())) {
    errno = win32::errnoFromLastError();
    return -1;
  }
  int crtFlags = (flags & kAccessMask) == O_RDONLY ? _O_RDONLY : 0;
  if (flags & O_APPEND) crtFlags |= _O_APPEND;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file.get()), crtFlags);
  if (fd < 0) return -1;
  file.release();  // the descriptor owns it now
  return fd;
}

bool isRegularFile(const std::string& path) {
  const auto facts = fileFacts(path);
  return facts && facts->regular();
}

bool sameFile(const std::string& a, const std::string& b) {
  const auto first = fileFacts(a);
  const auto second = fileFacts(b);
  return first && second && first->disk && second->disk &&
         first->info.dwVolumeSerialNumber == second->info.dwVolumeSerialNumber &&
         first->info.nFileIndexHigh == second->info.nFileIndexHigh &&
         first->info.nFileIndexLow == second->info.nFileIndexLow;
}

std::string followLinks(const std::string& path) {
  const std::wstring wide = widen(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  Handle file(CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return path;
  std::wstring resolved(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(file.get(), resolved.data(), static_cast<DWORD>(resolved.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return path;
    if (length < resolved.size()) {
      resolved.resize(length);
      break;
    }
    resolved.resize(length + 1);
  }
  // The system answers in its long-name form.
  if (resolved.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    resolved = L"\\\\" + resolved.substr(8);
  } else if (resolved.rfind(L"\\\\?\\", 0) == 0) {
    resolved = resolved.substr(4);
  }
  return win32::narrow(resolved);
}

std::string folderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos) return ".";
  const std::string folder = path.substr(0, separator);
  // The root of a drive or of the current drive keeps its separator: "C:"
  // alone is the current folder of drive C.
  if (folder.empty() || isDriveRoot(folder)) return path.substr(0, separator + 1);
  return folder;
}

bool canReplaceFile(const std::string& path) {
  const std::string folder = folderOf(followLinks(path));
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
  // Read-only is the file's own refusal, which an administrator's rights
  // would pass by.
  if (existed && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
  const int fd = openRegularFile(path, O_WRONLY | O_CREAT | O_APPEND);
  if (fd < 0) return false;
  const bool closed = _close(fd) == 0;
  if (!existed) DeleteFileW(widen(path).c_str());
  if (!closed) return false;
  // Windows has no cheap test of a folder's rights: make a file there and
  // remove it again, as the script's replacement will be made there.
  wchar_t probe[MAX_PATH + 1];
  if (GetTempFileNameW(widen(folder).c_str(), L"qv", 0, probe) == 0) return false;
  DeleteFileW(probe);
  return true;
}

}  // namespace qv::os
