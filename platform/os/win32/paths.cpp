// Where the programs find themselves and their data on Windows: the folder
// of the program's module and the common application data folder.
#include "platform/os/paths.h"

#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <windows.h>

#include <cerrno>

#include "platform/os/regular_file.h"
#include "platform/os/win32/file_handles.h"
#include "platform/os/win32/win32_text.h"

namespace qv::os {
namespace {

using win32::widen;

// FOLDERID_ProgramData, {62AB5D82-FDC1-4DC3-A9DD-070D1D495D97}.
constexpr GUID kProgramData = {
    0x62AB5D82, 0xFDC1, 0x4DC3, {0xA9, 0xDD, 0x07, 0x0D, 0x1D, 0x49, 0x5D, 0x97}};

using GetKnownFolderPath = HRESULT(WINAPI*)(REFGUID, DWORD, HANDLE, PWSTR*);
using FreeTaskMemory = void(WINAPI*)(LPVOID);

// A library loaded for one question and unloaded after it.
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const wchar_t* name) : module_(LoadLibraryW(name)) {}
  ~LoadedLibrary() {
    if (module_) FreeLibrary(module_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  template <typename Function>
  Function find(const char* name) const {
    return module_
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)))
               : nullptr;
  }

 private:
  HMODULE module_;
};

// The common application data folder, asked of shell32 at run time: the
// function is missing before Windows Vista, and then there is none.
std::optional<std::string> commonApplicationData() {
  const LoadedLibrary shell(L"shell32.dll");
  const auto known = shell.find<GetKnownFolderPath>("SHGetKnownFolderPath");
  if (!known) return std::nullopt;
  // The delivered path is the task allocator's.
  const LoadedLibrary com(L"ole32.dll");
  const auto release = com.find<FreeTaskMemory>("CoTaskMemFree");
  PWSTR path = nullptr;
  if (FAILED(known(kProgramData, 0, nullptr, &path)) || path == nullptr) {
    if (path && release) release(path);
    return std::nullopt;
  }
  std::string folder = win32::narrow(path);
  if (release) release(path);
  if (folder.empty()) return std::nullopt;
  return folder;
}

}  // namespace

std::string programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut: try again with more room
  }
  std::string folder = win32::narrow(path);
  const std::size_t separator = folder.find_last_of("\\/");
  if (separator == std::string::npos) return {};
  folder.resize(separator + 1);
  return folder;
}

std::string_view fileNameOf(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::vector<std::string> dataFolders() {
  if (auto folder = commonApplicationData()) return {std::move(*folder)};
  return {};
}

std::optional<std::string> findInFolders(const std::vector<std::string>& folders,
                                         std::string_view name) {
  for (const std::string& folder : folders) {
    // Both separators are Windows's; the name is joined with the one the
    // folder is written with, so no path comes back half in each.
    const char separator =
        folder.find('\\') == std::string::npos && folder.find('/') != std::string::npos ? '/'
                                                                                        : '\\';
    std::string path = folder;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += separator;
    path += name;
    if (GetFileAttributesW(widen(path).c_str()) != INVALID_FILE_ATTRIBUTES) return path;
  }
  return std::nullopt;
}

bool fileExists(const std::string& path) {
  return isRegularFile(path);
}

bool folderExists(const std::string& path) {
  const auto facts = win32::fileFacts(path);
  return facts && facts->disk && facts->folder();
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes) {
  const int fd = openRegularFile(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string content;
  const long long size = _filelengthi64(fd);
  if (size > 0) {
    if (static_cast<unsigned long long>(size) > maxBytes) {
      _close(fd);
      errno = EFBIG;
      return std::nullopt;
    }
    content.reserve(static_cast<std::size_t>(size));
  }
  std::string chunk(64 * 1024, '\0');
  for (;;) {
    const int n = _read(fd, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (n > 0) {
      // A file that grows while it is read is held to the limit too.
      if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
        _close(fd);
        errno = EFBIG;
        return std::nullopt;
      }
      content.append(chunk.data(), static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else {
      const int error = errno;
      _close(fd);
      errno = error;
      return std::nullopt;
    }
  }
  _close(fd);
  return content;
}

}  // namespace qv::os
