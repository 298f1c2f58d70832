/*
 * Loads a library by path and finds its symbols; on failure each returns null and puts the
 * system's text for the last error into `error`, which success leaves untouched.
 */
#include "platform/os/shared_library.h"

#include <windows.h>

#include "platform/os/win32/win32_text.h"

namespace qv::os {

void* loadLibrary(const std::string& path, std::string& error) {
  HMODULE library = LoadLibraryW(win32::widen(path).c_str());
  if (!library) error = win32::errorText(GetLastError());
  return reinterpret_cast<void*>(library);
}

void* findSymbol(void* library, const char* name, std::string& error) {
  FARPROC symbol = GetProcAddress(static_cast<HMODULE>(library), name);
  if (!symbol) error = win32::errorText(GetLastError());
  return reinterpret_cast<void*>(symbol);
}

}  // namespace qv::os
