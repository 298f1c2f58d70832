#include "wizard/discovery/search_smtp_servers.h"

#include "platform/os/smtp_probe.h"
#include "wizard/discovery/search_lines.h"

namespace qv::wizard {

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
