/*
 * Opens the Windows server search. It builds the run's discovery services, then runs the shared
 * search dialog with a search that adds every enumerated server without filtering.
 */
#include "wizard/discovery/find_server.h"

#include "wizard/discovery/discovery_services.h"
#include "wizard/discovery/search_dialog.h"
#include "wizard/discovery/search_lines.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

int openWindowsServerSearch(WizardContext& ctx) {
  // The services live until the modal dialog returns, so the lambda's reference stays valid for
  // every Search click.
  const DiscoveryServices services = DiscoveryServices::forRun(ctx.platform);
  return runServerSearchDialog(ctx, res::kFindServer, kWindowsServerLines,
                               [&services](ui::Dialog& dialog, int listId, int statusId) {
                                 return SearchWindowsServers(dialog, listId, statusId,
                                                             *services.servers);
                               });
}

int SearchWindowsServers(ui::Dialog& dialog, int listId, int statusId,
                         os::ServerEnumerator& servers) {
  // The predicate accepts every name, so nothing is probed or dropped, unlike the SMTP search.
  return listServers(dialog, listId, statusId, servers, "Searching for Servers - Please wait ...",
                     [](const std::string&) { return true; });
}

}  // namespace qv::wizard
