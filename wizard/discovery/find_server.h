// FIND_SERVER: the servers of this machine's workgroup or domain, searched
// for on the "..." buttons beside server fields, on DiscoveryServices built
// from the run's platform. The chosen server is left in
// state.selectedServerName, empty when the user chose none or cancelled.
#pragma once

#include "platform/os/server_enumeration.h"
#include "platform/ui/dialog.h"
#include "wizard/core/wizard_context.h"

namespace qv::wizard {

// Returns the dialog's own result (0 after OK, 1 after Cancel), which
// callers ignore.
int openWindowsServerSearch(WizardContext& ctx);

// The search proper: empties the list, enumerates once and adds every server
// delivered (no filtering, no removal of duplicates; the list sorts itself),
// showing progress in the status line. Returns the number of servers added,
// 0 when the enumeration failed.
int SearchWindowsServers(ui::Dialog& dialog, int listId, int statusId,
                         os::ServerEnumerator& servers);

}  // namespace qv::wizard
