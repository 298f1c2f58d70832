// qvscript run in-process, with what it printed.
#pragma once

#include <string>
#include <vector>

#include "cli/output.h"
#include "cli/qvscript_program.h"

namespace qv::cli::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CliRun runCli(const std::vector<std::string>& args) {
  Output out;
  Output err;
  CliRun run;
  run.status = runQvscript(args, {out, err});
  run.out = out.text();
  run.err = err.text();
  return run;
}

}  // namespace qv::cli::test
