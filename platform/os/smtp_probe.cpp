#include "platform/os/smtp_probe.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/os/ipv4_address.h"

namespace qv::os {
namespace {

// A signal during a blocking connect leaves the connection going on in the
// background; wait for it and take its outcome.
bool finishInterruptedConnect(int fd) {
  pollfd watch{fd, POLLOUT, 0};
  int ready;
  do {
    ready = ::poll(&watch, 1, -1);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  int error = 0;
  socklen_t length = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool connectBlocking(int fd, const sockaddr_in& address) {
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
  return errno == EINTR && finishInterruptedConnect(fd);
}

class PosixSockets final : public SmtpProbeSockets {
 public:
  bool ready() const override { return true; }
};

}  // namespace

std::unique_ptr<SmtpProbeSockets> startSmtpProbeSockets() {
  return std::make_unique<PosixSockets>();
}

SmtpProbeResult probeSmtpServer(std::string_view host, int port) {
  std::optional<sockaddr_in> address = firstIpv4Address(host);
  if (!address) return SmtpProbeResult::NotResolved;
  // Port 0 or one beyond 16 bits names no service; htons would wrap it.
  if (port < 1 || port > 65535) return SmtpProbeResult::NotConnected;
  address->sin_family = AF_INET;
  address->sin_port = htons(static_cast<std::uint16_t>(port));

  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return SmtpProbeResult::NoSocket;
  const bool connected = connectBlocking(fd, *address);
  ::close(fd);
  return connected ? SmtpProbeResult::Connected : SmtpProbeResult::NotConnected;
}

}  // namespace qv::os
