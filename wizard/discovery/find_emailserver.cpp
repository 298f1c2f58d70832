#include "wizard/discovery/find_emailserver.h"

#include "platform/os/smtp_probe.h"
#include "wizard/discovery/search_dialog.h"
#include "wizard/discovery/search_lines.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

int openSmtpServerSearch(WizardContext& ctx) {
  return openSmtpServerSearch(ctx, DiscoveryServices::forRun(ctx.platform));
}

int openSmtpServerSearch(WizardContext& ctx, const DiscoveryServices& services) {
  return runServerSearchDialog(ctx, res::kFindEmailServer, kSmtpServerLines,
                               [&services](ui::Dialog& dialog, int listId, int statusId) {
                                 return SearchSmtpServers(dialog, listId, statusId, services);
                               });
}

int SearchSmtpServers(ui::Dialog& dialog, int listId, int statusId,
                      const DiscoveryServices& services) {
  // Released when the search ends, after its last probe.
  const std::unique_ptr<os::SmtpProbeSockets> sockets = services.startProbeSockets();
  if (!sockets->ready()) return 0;
  // The name as listed is the name probed: a name cut to its buffer is
  // looked up cut.
  const int port = services.smtpProbePort;
  return listServers(dialog, listId, statusId, *services.servers,
                     "Searching for e-mail Servers - Please wait ...",
                     [port](const std::string& name) {
                       return os::probeSmtpServer(name, port) == os::SmtpProbeResult::Connected;
                     });
}

}  // namespace qv::wizard
