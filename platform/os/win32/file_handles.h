// Handles and file identities of the Windows file services, shared by the
// Windows implementations of regular_file.h, file_replacement.h and paths.h.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qv::os::win32 {

// A Win32 handle closed with the object.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  HANDLE release() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  HANDLE handle_;
};

// What the system knows of an existing file or folder (links followed);
// nullopt when the name reaches nothing that can be asked. `disk` is false
// for devices ("NUL", "CON") and pipes.
struct FileFacts {
  BY_HANDLE_FILE_INFORMATION info;
  bool disk;
  bool folder() const { return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  bool regular() const { return disk && !folder(); }
};
std::optional<FileFacts> fileFacts(const std::string& path);

// errno for the thread's last Win32 error.
int errnoFromLastError();

}  // namespace qv::os::win32
