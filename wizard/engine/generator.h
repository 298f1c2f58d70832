// The script generator: writes the target script, every tag replaced by its
// answer, showing progress through state.workingPage when one is open.
#pragma once

#include "platform/ui/ui.h"
#include "wizard/engine/wizard_state.h"

namespace qv::wizard {

bool generateScript(WizardState& state, ui::Ui& ui);

}  // namespace qv::wizard
