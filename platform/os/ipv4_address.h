// The first IPv4 address of a host name, as the SMTP probe connects to it;
// the same on both systems (BSD sockets and Windows Sockets).
#pragma once

#ifdef _WIN32
#include <winsock2.h>
#else
#include <netinet/in.h>
#endif

#include <optional>
#include <string_view>

namespace qv::os {

// None for a name that does not resolve, an empty one (it would be taken for
// this machine) and one with a NUL in it (it would be looked up as its first
// part). On Windows, Windows Sockets must be started.
std::optional<sockaddr_in> firstIpv4Address(std::string_view host);

}  // namespace qv::os
