/*
 * Resolves a host name with getaddrinfo, asking only for IPv4 stream addresses, and copies the
 * first result into a sockaddr_in; the result list is freed before returning.
 */
#include "platform/os/ipv4_address.h"

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>

namespace qv::os {

std::optional<sockaddr_in> firstIpv4Address(std::string_view host) {
  if (host.empty() || host.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string name(host);
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  std::optional<sockaddr_in> address;
  if (found->ai_addr != nullptr && found->ai_addr->sa_family == AF_INET) {
    sockaddr_in first{};
    // At most ai_addrlen bytes are copied; the rest of the zeroed sockaddr_in stays zero.
    std::memcpy(&first, found->ai_addr,
                std::min<std::size_t>(sizeof first, static_cast<std::size_t>(found->ai_addrlen)));
    address = first;
  }
  freeaddrinfo(found);
  return address;
}

}  // namespace qv::os
