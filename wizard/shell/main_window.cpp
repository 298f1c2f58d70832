/*
 * Handles the hidden main window's messages. The start message with first parameter 1 runs the
 * wizard inside its own handling. runWizard either takes the editing route (encoding, script
 * header, then the completion page) or runs the page sequencer, and posts quit afterwards.
 */
#include "wizard/shell/main_window.h"

#include "wizard/engine/header_reader.h"
#include "wizard/engine/run_encoding.h"
#include "wizard/shell/complete.h"
#include "wizard/shell/sequencer.h"

namespace qv::wizard {

long MainWindowProc::onMessage(ui::Window&, unsigned message, std::uintptr_t wparam,
                               std::intptr_t) {
  switch (message) {
    case ui::kWmDestroy:
      ctx_.ui().postQuit(0);
      return 0;
    case ui::kWmQueryOpen:
      return 0;  // the window stays minimised and hidden
    case kStartMessage:
      if (wparam == 1) runWizard();
      return 0;
    default:
      return 0;
  }
}

void MainWindowProc::runWizard() {
  if (ctx_.state.editExisting == 1) {
    decideRunEncoding(ctx_.state, ctx_.ui(), ctx_.state.targetPath);
    readScriptHeader(ctx_.state, ctx_.ui(), ctx_.state.targetPath);
    runCompletePage(ctx_);
  } else {
    runSequencer(ctx_, pages_);
  }
  ctx_.ui().postQuit(0);
}

}  // namespace qv::wizard
