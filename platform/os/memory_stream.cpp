/*
 * open_memstream keeps buffer_ and size_ current after a flush or close; take() copies that buffer
 * into a string and frees it, and the destructor calls take().
 */
#include "platform/os/memory_stream.h"

#include <cstdlib>

namespace qv::os {

MemoryStream::MemoryStream() : file_(open_memstream(&buffer_, &size_)) {}

MemoryStream::~MemoryStream() {
  take();
}

std::string MemoryStream::take() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  std::string text = buffer_ ? std::string(buffer_, size_) : std::string();
  std::free(buffer_);
  buffer_ = nullptr;
  size_ = 0;
  return text;
}

}  // namespace qv::os
