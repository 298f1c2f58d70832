// The SMTP server search proper: fills a dialog's list with those servers of
// this machine's workgroup or domain that accept a connection on the SMTP port.
#pragma once

#include "platform/ui/dialog.h"
#include "wizard/discovery/discovery_services.h"

namespace qv::wizard {

// Starts the probes' sockets first and ends at once, with 0 and the list
// untouched, when they are not ready. Otherwise empties the list, enumerates
// once and probes every server delivered, one after the other, each once;
// adds those that accept the connection. Returns the number of servers
// added, 0 when the enumeration failed.
int SearchSmtpServers(ui::Dialog& dialog, int listId, int statusId,
                      const DiscoveryServices& services);

}  // namespace qv::wizard
