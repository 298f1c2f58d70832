/*
 * Starts the browser and other programs through the context's launcher. openInBrowser finds the
 * program associated with a probe file among the wizard's data, quotes it when it holds blanks,
 * appends the address and starts it in a normal window. startProgram starts a command line
 * maximised.
 */
#include "wizard/shell/launching.h"

#include <string>

#include "wizard/core/wizard_texts.h"
#include "wizard/engine/message_boxes.h"

namespace qv::wizard {

bool openInBrowser(const WizardContext& ctx, std::string_view address) {
  const std::string program =
      ctx.launcher().findAssociatedProgram(ctx.env.dataPath(kBrowserProbeFile));
  if (program.empty()) {
    warn(ctx.ui(), texts::kNoBrowser);
    return false;
  }
  // A program path with blanks would otherwise be split at its first blank.
  const bool quote = program.find_first_of(" \t") != std::string::npos;
  std::string commandLine = quote ? "\"" + program + "\"" : program;
  commandLine += ' ';
  commandLine += address;
  return ctx.launcher().startProgram(commandLine, os::WindowState::Normal);
}

bool startProgram(const WizardContext& ctx, std::string_view commandLine) {
  return ctx.launcher().startProgram(commandLine, os::WindowState::Maximised);
}

}  // namespace qv::wizard
