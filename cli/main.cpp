// qvscript: the wizard's templates checked, shown and rendered on the
// command line.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/output.h"
#include "cli/qvscript_program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  qv::cli::Output out(stdout);
  qv::cli::Output err(stderr);
  int status = qv::cli::runQvscript(args, {out, err});
  // Output that never arrived is a failure, never a success.
  if (!out.flush()) {
    err << "-: error: cannot be written\n";
    status = qv::cli::kExitUnreadable;
  }
  err.flush();
  return status;
}
