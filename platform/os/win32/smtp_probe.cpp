// The SMTP probe on Windows Sockets, asking for version 1.1 as the search
// always has: started for each search (startSmtpProbeSockets) and, nested
// within it, for each probe, and released after each.
#include "platform/os/smtp_probe.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/os/ipv4_address.h"

namespace qv::os {
namespace {

class SocketsStarted final : public SmtpProbeSockets {
 public:
  SocketsStarted() {
    WSADATA data{};
    const bool started = WSAStartup(MAKEWORD(1, 1), &data) == 0;
    // A system that agrees on another version is of no use to the search.
    ready_ = started && LOBYTE(data.wVersion) == 1 && HIBYTE(data.wVersion) == 1;
    if (started && !ready_) WSACleanup();
  }
  ~SocketsStarted() override {
    if (ready_) WSACleanup();
  }
  SocketsStarted(const SocketsStarted&) = delete;
  SocketsStarted& operator=(const SocketsStarted&) = delete;
  bool ready() const override { return ready_; }

 private:
  bool ready_ = false;
};

}  // namespace

std::unique_ptr<SmtpProbeSockets> startSmtpProbeSockets() {
  return std::make_unique<SocketsStarted>();
}

SmtpProbeResult probeSmtpServer(std::string_view host, int port) {
  const SocketsStarted sockets;
  if (!sockets.ready()) return SmtpProbeResult::NoSocket;
  std::optional<sockaddr_in> address = firstIpv4Address(host);
  if (!address) return SmtpProbeResult::NotResolved;
  // Port 0 or one beyond 16 bits names no service; htons would wrap it.
  if (port < 1 || port > 65535) return SmtpProbeResult::NotConnected;
  address->sin_family = AF_INET;
  address->sin_port = htons(static_cast<std::uint16_t>(port));

  const SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
  if (s == INVALID_SOCKET) return SmtpProbeResult::NoSocket;
  const bool connected =
      connect(s, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
  closesocket(s);
  return connected ? SmtpProbeResult::Connected : SmtpProbeResult::NotConnected;
}

}  // namespace qv::os
