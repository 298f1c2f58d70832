#include "wizard/discovery/discovery_services.h"

#include "platform/os/smb_server_enumeration.h"
#include "platform/ui/script_settings.h"

namespace qv::wizard {

DiscoveryServices DiscoveryServices::forRun(const ui::Platform& platform) {
  DiscoveryServices services;
  if (const ui::script::ScriptSettings* settings = platform.scriptSettings()) {
    services.servers = std::make_unique<os::ListedServers>(settings->servers);
    services.smtpProbePort = settings->smtpPort;
  } else {
    // The network's browse service, through Samba's client library, which
    // is loaded when a search first needs it.
    services.servers = os::makeNetworkServerEnumerator();
  }
  return services;
}

}  // namespace qv::wizard
