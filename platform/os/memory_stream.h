// A stdio stream whose bytes are kept for the caller, for code that writes
// to a FILE* (the scripted backend's transcript) when the text is wanted in
// memory.
#pragma once

#include <cstdio>
#include <string>

namespace qv::os {

class MemoryStream {
 public:
  MemoryStream();
  ~MemoryStream();
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  // Null when no stream could be made.
  std::FILE* file() const { return file_; }
  // Closes the stream and gives everything written to it.
  std::string take();

 private:
  std::FILE* file_ = nullptr;
  char* buffer_ = nullptr;  // POSIX: open_memstream's buffer
  std::size_t size_ = 0;
};

}  // namespace qv::os
