/*
 * Asks the question and, on Yes, posts quit before ending the page with Quit.
 */
#include "wizard/shell/quit_question.h"

#include "wizard/engine/message_boxes.h"

namespace qv::wizard {

void quitIfConfirmed(WizardContext& ctx, ui::Dialog& dialog, std::string_view question) {
  if (!askYesNo(ctx.ui(), question)) return;
  ctx.ui().postQuit(0);
  dialog.end(kPageQuit);
}

}  // namespace qv::wizard
