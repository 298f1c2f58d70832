// The servers of the network on Windows: the network management service's
// NetServerEnum, asked by the local computer for the servers of its primary
// domain in one call. The library setting of the Linux version has no use
// here.
#include "platform/os/smb_server_enumeration.h"

#include <windows.h>
// After windows.h:
#include <lm.h>

#include "platform/os/win32/win32_text.h"

namespace qv::os {
namespace {

class NetServerEnumerator final : public ServerEnumerator {
 public:
  ServerEnumeration enumerateServers() override {
    SERVER_INFO_101* entries = nullptr;
    DWORD read = 0;
    DWORD total = 0;
    DWORD resume = 0;
    const NET_API_STATUS status =
        NetServerEnum(nullptr, 101, reinterpret_cast<LPBYTE*>(&entries), MAX_PREFERRED_LENGTH,
                      &read, &total, SV_TYPE_SERVER, nullptr, &resume);
    ServerEnumeration result;
    result.status = static_cast<int>(status);
    if ((status == NERR_Success || status == ERROR_MORE_DATA) && entries != nullptr) {
      for (DWORD i = 0; i < read; ++i) {
        result.names.push_back(win32::narrow(entries[i].sv101_name ? entries[i].sv101_name : L""));
      }
    }
    if (entries) NetApiBufferFree(entries);
    return result;
  }
};

}  // namespace

std::unique_ptr<ServerEnumerator> makeNetworkServerEnumerator(SmbBrowseSettings) {
  return std::make_unique<NetServerEnumerator>();
}

}  // namespace qv::os
