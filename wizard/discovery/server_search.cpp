/*
 * Opens both server search dialogs through runServerSearchDialog, pairing each dialog template and
 * its lines with a search bound to DiscoveryServices. The Windows search hands over only the
 * enumerator. The SMTP search passes the whole services, so SearchSmtpServers can start its probe
 * sockets.
 */
#include "wizard/discovery/server_search.h"

#include "wizard/discovery/search_dialog.h"
#include "wizard/discovery/search_smtp_servers.h"
#include "wizard/discovery/search_windows_servers.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

int openWindowsServerSearch(WizardContext& ctx) {
  // The services are held here so the captured reference outlives the whole modal run.
  const DiscoveryServices services = DiscoveryServices::forRun(ctx.platform);
  return runServerSearchDialog(ctx, res::kFindServer, kWindowsServerLines,
                               [&services](ui::Dialog& dialog, int listId, int statusId) {
                                 return SearchWindowsServers(dialog, listId, statusId,
                                                             *services.servers);
                               });
}

int openSmtpServerSearch(WizardContext& ctx) {
  // The temporary services last until this full expression ends, which includes the entire modal
  // run.
  return openSmtpServerSearch(ctx, DiscoveryServices::forRun(ctx.platform));
}

int openSmtpServerSearch(WizardContext& ctx, const DiscoveryServices& services) {
  return runServerSearchDialog(ctx, res::kFindEmailServer, kSmtpServerLines,
                               [&services](ui::Dialog& dialog, int listId, int statusId) {
                                 // Each Search click calls this again, so the probe sockets are
                                 // started and released once per search.
                                 return SearchSmtpServers(dialog, listId, statusId, services);
                               });
}

}  // namespace qv::wizard
