// Cancel on the wizard's own pages that end the program themselves (the
// welcome page, the template header, the script's name).
#pragma once

#include <string_view>

#include "platform/ui/dialog.h"
#include "wizard/core/wizard_context.h"

namespace qv::wizard {

// Asks `question`; on Yes posts the quit message and ends the page with Quit.
void quitIfConfirmed(WizardContext& ctx, ui::Dialog& dialog, std::string_view question);

}  // namespace qv::wizard
