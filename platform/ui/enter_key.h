// What the Enter key does in a dialog, decided in one place for every
// backend: a focused multi-line field that wants Return takes a line break,
// else the default button is pressed (a disabled or hidden one ignores the
// key), else the dialog hears OK. Each backend carries the answer out its
// own way: a line break into its own edit widget, a command to the dialog's
// procedure.
#pragma once

#include "platform/ui/dialog.h"

namespace qv::ui {

struct EnterKey {
  enum class Effect { Nothing, LineBreak, Command };
  Effect effect = Effect::Nothing;
  // The control that takes the line break, or the command the dialog hears.
  int id = 0;

  bool operator==(const EnterKey&) const = default;
};

// Whether Enter on this control, focused, is a new line in it: an enabled,
// editable multi-line field that wants Return.
bool takesLineBreak(const ControlState& control);

EnterKey enterKey(const Dialog& dialog);

// Carries Enter out on the model alone, for backends whose fields are the
// model's text: the line break is "\r\n" over the selection, as a Windows
// edit field stores it.
void pressEnterOnModel(Dialog& dialog);

}  // namespace qv::ui
