#include "platform/os/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/os/regular_file.h"

namespace qv::os {
namespace {

// A new file beside `target`, named after it and hidden; -1 when the folder
// takes no new file. The mode is the usual 0666 less the umask.
int createBeside(const std::string& target, std::string& name) {
  const std::string folder = folderOf(target);
  const std::size_t slash = target.rfind('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  auto seed = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ (::getpid() << 16));
  for (int attempt = 0; attempt < 100; ++attempt) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    name = folder + "/." + base + "." + std::to_string(seed >> 40) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

int openReplacement(const std::string& path, std::string& target, std::string& temporary,
                    bool& replacesFile) {
  target = followLinks(path);
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  replacesFile = exists && st.st_size > 0;
  if (exists && !S_ISREG(st.st_mode)) return -1;
  // The new file takes the old one's place by a rename, which the folder
  // allows even for a file the user may not write: ask first.
  if (exists && ::access(target.c_str(), W_OK) != 0) return -1;
  const int fd = createBeside(target, temporary);
  if (fd < 0) return -1;
  if (exists) {
    ::fchmod(fd, st.st_mode & 07777);
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Only root may give a file away; the new script is then the user's.
    }
  }
  return fd;
}

bool syncToDisk(int fd) {
  return ::fsync(fd) == 0;
}

bool putInPlace(const std::string& temporary, const std::string& target) {
  return ::rename(temporary.c_str(), target.c_str()) == 0;
}

void discardReplacement(const std::string& temporary) {
  ::unlink(temporary.c_str());
}

}  // namespace qv::os
