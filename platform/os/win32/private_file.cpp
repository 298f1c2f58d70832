// Private files on Windows: access is kept in a file's security
// descriptor, which a file otherwise inherits from its folder. The file gets
// a protected access list of one entry, full access for the user running
// the program: what mode 0600 says on POSIX.
#include "platform/os/private_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h:
#include <aclapi.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/os/regular_file.h"
#include "platform/os/win32/win32_text.h"

namespace qv::os {
namespace {

// The security identifier of the process's user, in `buffer`.
PSID processUser(std::vector<BYTE>& buffer) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return nullptr;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  buffer.assign(size, 0);
  const bool ok = size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
  CloseHandle(token);
  return ok ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid : nullptr;
}

bool restrictToUser(const std::string& path) {
  std::vector<BYTE> userBuffer;
  PSID user = processUser(userBuffer);
  if (!user) return false;
  const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(user);
  std::vector<BYTE> aclBuffer(aclSize, 0);
  auto* acl = reinterpret_cast<ACL*>(aclBuffer.data());
  if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
      !AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, user)) {
    return false;
  }
  std::wstring name = win32::widen(path);
  // Protected: nothing is inherited from the folder any more.
  return SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                               DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                               nullptr, nullptr, acl, nullptr) == ERROR_SUCCESS;
}

}  // namespace

bool writePrivateFile(const std::string& path, std::string_view text) {
  const int fd = openRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  // Made private before anything is written into it.
  bool ok = restrictToUser(path);
  while (ok && !text.empty()) {
    const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(text.size(), 1u << 30));
    const int n = _write(fd, text.data(), piece);
    if (n <= 0) {
      ok = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return _close(fd) == 0 && ok;
}

std::optional<std::string> createTemporaryFile(std::string_view prefix) {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0) return std::nullopt;
  // GetTempFileNameW takes the first three characters of the prefix.
  if (GetTempFileNameW(folder, win32::widen(prefix).c_str(), 0, name) == 0) return std::nullopt;
  return win32::narrow(name);
}

}  // namespace qv::os
