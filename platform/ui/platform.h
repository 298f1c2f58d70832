// Everything a program run gets from its backend: the dialog kit and the
// launcher chosen with it. Services that only one program needs (the
// wizard's server searches) are that program's own; it builds them from the
// script's settings when a script drives the run.
#pragma once

#include "platform/os/launcher.h"
#include "platform/ui/ui.h"

namespace qv::ui {

namespace script {
struct ScriptSettings;
}

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Ui& ui() = 0;
  virtual os::Launcher& launcher() = 0;
  // The settings of the script that drives the run; null when a person does.
  virtual const script::ScriptSettings* scriptSettings() const = 0;
};

}  // namespace qv::ui
