// The services of the wizard's server searches: the enumeration of this
// machine's workgroup or domain and the SMTP probe. A search builds them for
// its run: the script's doubles when a script drives the run (its server
// list and probe port), else the network's.
#pragma once

#include <functional>
#include <memory>

#include "platform/os/server_enumeration.h"
#include "platform/os/smtp_probe.h"
#include "platform/ui/platform.h"

namespace qv::wizard {

struct DiscoveryServices {
  std::unique_ptr<os::ServerEnumerator> servers;
  // The port that the SMTP probe connects to (25 outside tests).
  int smtpProbePort = 25;
  // Asked first by every SMTP search; the search ends at once when the
  // sockets are not ready.
  std::function<std::unique_ptr<os::SmtpProbeSockets>()> startProbeSockets =
      os::startSmtpProbeSockets;

  static DiscoveryServices forRun(const ui::Platform& platform);
};

}  // namespace qv::wizard
