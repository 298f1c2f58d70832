// Libraries loaded at run time (the dialog backends' modules, libraries a
// service needs only when it is used). A loaded library stays loaded for the
// life of the process: GTK, for one, cannot be unloaded once initialised.
#pragma once

#include <string>

namespace qv::os {

// The library's handle; null with `error` set to the loader's reason.
void* loadLibrary(const std::string& path, std::string& error);
// The address of an exported symbol; null with `error` set when it is missing.
void* findSymbol(void* library, const char* name, std::string& error);

}  // namespace qv::os
