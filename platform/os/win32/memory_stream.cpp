// Windows has no open_memstream: the stream is a temporary file that the
// system deletes when it is closed, read back by take().
#include "platform/os/memory_stream.h"

#include <windows.h>

#include <cstdlib>

#include "platform/os/win32/win32_text.h"

namespace qv::os {
namespace {

std::FILE* openTemporaryStream() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"qv", 0, name) == 0) {
    return nullptr;
  }
  // "D": deleted when closed; "T": kept in memory while the cache allows.
  std::FILE* file = _wfopen(name, L"w+bTD");
  if (!file) DeleteFileW(name);
  return file;
}

}  // namespace

MemoryStream::MemoryStream() : file_(openTemporaryStream()) {}

MemoryStream::~MemoryStream() {
  take();
}

std::string MemoryStream::take() {
  std::string text;
  if (!file_) return text;
  if (std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0) {
    char chunk[64 * 1024];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file_)) > 0) text.append(chunk, n);
  }
  std::fclose(file_);
  file_ = nullptr;
  return text;
}

}  // namespace qv::os
