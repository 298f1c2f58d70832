/*
 * Implements ParamPage's shared page protocol. onInit lets the derived fill() set the controls,
 * then enables Back. onCommand routes Next and Back through accept(), Cancel through a yes/no
 * question, and anything else to onPageCommand.
 */
#include "wizard/core/param_page.h"

#include "platform/base/text.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/engine/message_boxes.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard {

void ParamPage::onInit(ui::Dialog& dialog) {
  fill(dialog);
  // Only ordinal 1 disables Back; any other ordinal leaves it enabled.
  dialog.enable(ids::kBack, param_.ordinal != 1);
}

void ParamPage::onCommand(ui::Dialog& dialog, int id) {
  switch (id) {
    case ids::kNext:
    case ids::kBack:
      // Both buttons validate, so a refused accept keeps the dialog open with the entries as
      // typed, whichever way the user was going.
      if (accept(dialog)) dialog.end(id == ids::kNext ? kPageNext : kPageBack);
      break;
    case ids::kCancel:
      // A No leaves the page open, and nothing is read or stored before Quit.
      if (askYesNo(ctx_.ui(), texts::kCancelQuestion)) dialog.end(kPageQuit);
      break;
    default:
      onPageCommand(dialog, id);
      break;
  }
}

void ParamPage::showQuestionAndHelp(ui::Dialog& dialog) const {
  dialog.setText(ids::kQuestion, param_.question().value_or(""));
  dialog.setText(ids::kHelp, param_.help().value_or(""));
}

bool ParamPage::refuse(std::string_view message) const {
  warn(ctx_.ui(), message);
  return false;
}

std::string ParamPage::readText(const ui::Dialog& dialog, int id, std::size_t capacity) {
  return dialog.text(id, capacity);
}

std::int32_t ParamPage::readNumber(const ui::Dialog& dialog, int id, std::size_t capacity) {
  // The text is read into `capacity` bytes first, so digits cut off by the capacity never reach
  // the conversion.
  return atolText(dialog.text(id, capacity));
}

}  // namespace qv::wizard
