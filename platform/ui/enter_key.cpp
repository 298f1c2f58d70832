/*
 * Decides what Enter does from the dialog's model alone: enterKey picks a line break, the default
 * button, or OK, and pressEnterOnModel carries that out on the model.
 */
#include "platform/ui/enter_key.h"

#include "platform/ui/dialog_proc.h"

namespace qv::ui {

bool takesLineBreak(const ControlState& control) {
  return control.kind() == ControlKind::Edit && control.has(cs::kMultiLine) &&
         control.has(cs::kWantReturn) && !control.has(cs::kReadOnly) && control.enabled;
}

EnterKey enterKey(const Dialog& dialog) {
  if (const ControlState* focus = dialog.find(dialog.focusedId());
      focus && takesLineBreak(*focus)) {
    return {EnterKey::Effect::LineBreak, focus->id()};
  }
  // When the template has a default button that is disabled or hidden, Enter does nothing. OK is
  // heard only when the template has no default button at all.
  if (const int def = dialog.defaultButtonId()) {
    if (dialog.isEnabled(def) && dialog.isControlVisible(def)) {
      return {EnterKey::Effect::Command, def};
    }
    return {};
  }
  return {EnterKey::Effect::Command, kIdOk};
}

void pressEnterOnModel(Dialog& dialog) {
  const EnterKey enter = enterKey(dialog);
  switch (enter.effect) {
    case EnterKey::Effect::LineBreak:
      // This changes only the model's text; no host is notified and no command is sent.
      dialog.userReplaceSelection(enter.id, "\r\n");
      break;
    case EnterKey::Effect::Command:
      dialog.proc().onCommand(dialog, enter.id);
      break;
    case EnterKey::Effect::Nothing:
      break;
  }
}

}  // namespace qv::ui
