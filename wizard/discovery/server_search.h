// The server searches that the "..." buttons beside server fields open, each
// on its own DiscoveryServices built from the run's platform. Each leaves
// the chosen server in state.selectedServerName, empty when the user
// chose none or cancelled.
#pragma once

#include "wizard/core/wizard_context.h"
#include "wizard/discovery/discovery_services.h"

namespace qv::wizard {

// FIND_SERVER: the servers of this machine's workgroup or domain. Returns the
// dialog's own result (0 after OK, 1 after Cancel), which callers ignore.
int openWindowsServerSearch(WizardContext& ctx);

// FIND_EMAILSERVER: those servers that accept a connection on the SMTP port.
int openSmtpServerSearch(WizardContext& ctx);
// The same on services of the caller's choosing.
int openSmtpServerSearch(WizardContext& ctx, const DiscoveryServices& services);

}  // namespace qv::wizard
