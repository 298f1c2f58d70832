/*
 * Finds a backend module, loads it and runs the program through the module's entry point. The
 * folder comes from QV_UI_MODULE_DIR, or else from the program's folder joined with the build's
 * relative module path. The entry point takes a plain function pointer and a context, so the
 * ProgramMain travels in a Call and callProgram invokes it with the module's Platform.
 */
#include "platform/ui/run/backend_module.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/base/build_info.h"
#include "platform/os/paths.h"
#include "platform/os/shared_library.h"

namespace qv::ui {
namespace {

struct Call {
  const ProgramMain* main;
  int argc;
  char** argv;
};

// `context` points to the Call on runOnBackendModule's stack; it stays valid because the entry
// point returns before runOnBackendModule does.
int callProgram(Platform* platform, void* context) {
  auto* call = static_cast<Call*>(context);
  return (*call->main)(*platform, call->argc, call->argv);
}

int cannotLoad(const std::string& programName, const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "%s: cannot load the backend module %s: %s\n", programName.c_str(),
               file.c_str(), reason.c_str());
  return kExitBadSetting;
}

}  // namespace

std::string backendModuleFolder() {
  // An empty QV_UI_MODULE_DIR counts as unset.
  if (const char* dir = std::getenv("QV_UI_MODULE_DIR"); dir && *dir) return dir;
  const std::string programs = os::programFolder();
  const std::filesystem::path folder =
      (programs.empty() ? std::filesystem::path(".") : std::filesystem::path(programs)) /
      build::kModuleFolderFromPrograms;
  return folder.lexically_normal().string();
}

int runOnBackendModule(const std::string& programName, const char* moduleFile,
                       const char* entryPoint, int argc, char** argv, const ProgramMain& main) {
  const std::string file = (std::filesystem::path(backendModuleFolder()) / moduleFile).string();
  std::string error;
  void* module = os::loadLibrary(file, error);
  if (!module) return cannotLoad(programName, file, error);
  // Both a load failure and a missing symbol report the loader's reason through `error`, and give
  // kExitBadSetting.
  auto entry = reinterpret_cast<QvBackendEntry>(os::findSymbol(module, entryPoint, error));
  if (!entry) return cannotLoad(programName, file, error);
  Call call{&main, argc, argv};
  return entry(programName.c_str(), &callProgram, &call);
}

}  // namespace qv::ui
