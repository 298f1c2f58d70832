// Loopback endpoints for the probe tests: a listening port that accepts
// connections (the kernel completes them from the backlog, so nothing need
// call accept) and a port on which nothing listens.
#pragma once

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace qv::os::test {

class LoopbackSocket {
 public:
  // Bound to an ephemeral port of 127.0.0.1; listening when `listen` is set.
  explicit LoopbackSocket(bool listen) {
#ifdef _WIN32
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ == INVALID_SOCKET) return;
    int length = sizeof(sockaddr_in);
#else
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    socklen_t length = sizeof(sockaddr_in);
#endif
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        (listen && ::listen(fd_, 16) != 0)) {
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackSocket() {
#ifdef _WIN32
    if (fd_ != INVALID_SOCKET) ::closesocket(fd_);
    if (started_) WSACleanup();
#else
    if (fd_ >= 0) ::close(fd_);
#endif
  }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  // 0 when the socket could not be set up.
  int port() const {
    return port_;
  }

 private:
#ifdef _WIN32
  SOCKET fd_ = INVALID_SOCKET;
  bool started_ = false;
#else
  int fd_ = -1;
#endif
  int port_ = 0;
};

}  // namespace qv::os::test
