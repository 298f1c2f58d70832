// FIND_EMAILSERVER: those servers of this machine's workgroup or domain that
// accept a connection on the SMTP port, searched for on the "..." buttons
// beside e-mail server fields. The chosen server is left in
// state.selectedServerName, empty when the user chose none or cancelled.
#pragma once

#include "platform/ui/dialog.h"
#include "wizard/core/wizard_context.h"
#include "wizard/discovery/discovery_services.h"

namespace qv::wizard {

// On DiscoveryServices built from the run's platform; returns the dialog's
// own result (0 after OK, 1 after Cancel), which callers ignore.
int openSmtpServerSearch(WizardContext& ctx);
// The same on services of the caller's choosing.
int openSmtpServerSearch(WizardContext& ctx, const DiscoveryServices& services);

// The search proper: starts the probes' sockets first and ends at once, with
// 0 and the list untouched, when they are not ready. Otherwise empties the
// list, enumerates once and probes every server delivered, one after the
// other, each once; adds those that accept the connection. Returns the
// number of servers added, 0 when the enumeration failed.
int SearchSmtpServers(ui::Dialog& dialog, int listId, int statusId,
                      const DiscoveryServices& services);

}  // namespace qv::wizard
