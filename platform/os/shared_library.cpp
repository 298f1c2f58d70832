/*
 * Loads shared libraries by path and looks up their symbols with dlopen and dlsym, reporting the
 * loader's message when either gives null.
 */
#include "platform/os/shared_library.h"

#include <dlfcn.h>

namespace qv::os {
namespace {

std::string loaderError() {
  const char* reason = dlerror();
  // dlerror gives null when no error is pending, hence the fallback text.
  return reason ? reason : "unknown error";
}

}  // namespace

void* loadLibrary(const std::string& path, std::string& error) {
  // RTLD_NOW fails the load itself when a symbol cannot be resolved; RTLD_LOCAL keeps this
  // library's symbols out of later loads.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) error = loaderError();
  return library;
}

void* findSymbol(void* library, const char* name, std::string& error) {
  // Clears any earlier error so that the message read after dlsym is this lookup's.
  dlerror();
  void* symbol = dlsym(library, name);
  if (!symbol) error = loaderError();
  return symbol;
}

}  // namespace qv::os
