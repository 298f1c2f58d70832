#include "platform/os/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/os/file_replacement.h"
#include "platform/os/regular_file.h"

namespace qv::os {
namespace {

// write(2) until every byte is taken; false on the first error.
bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- reading

std::unique_ptr<TextReader> TextReader::open(const std::string& path) {
  const int fd = openRegularFile(path, O_RDONLY);
  if (fd < 0) return nullptr;
  return std::unique_ptr<TextReader>(new TextReader(fd));
}

TextReader::TextReader(int fd)
    : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)), size_(kBufferSize) {}

TextReader::~TextReader() {
  ::close(fd_);
}

bool TextReader::fill() {
  const std::size_t kept = end_ - pos_;
  if (kept > 0 && pos_ > 0) std::memmove(buffer_.get(), buffer_.get() + pos_, kept);
  pos_ = 0;
  end_ = kept;
  if (eof_ || failed_) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.get() + end_, size_ - end_);
    if (n > 0) {
      end_ += static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) {
      eof_ = true;
    } else if (errno == EINTR) {
      continue;
    } else {
      failed_ = true;
    }
    return false;
  }
}

bool TextReader::readLine(std::string& line, std::size_t capacity) {
  std::string_view view;
  const bool read = nextLine(view, capacity);
  line.assign(view);
  return read;
}

bool TextReader::nextLine(std::string_view& line, std::size_t capacity) {
  line = {};
  if (capacity < 2) return false;
  // Lines are cut as fgets cuts them: at the first LF, or after `limit`
  // bytes (a CR LF counted as its LF). The buffer holds a whole line and the
  // byte after it; only a capacity above kBufferSize makes it grow.
  const std::size_t limit = capacity - 1;
  if (capacity > size_) {
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(larger.get(), buffer_.get() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    buffer_ = std::move(larger);
    size_ = capacity;
  }
  for (;;) {
    char* const start = buffer_.get() + pos_;
    const std::size_t available = end_ - pos_;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', std::min(available, limit)));
    if (lf != nullptr) {
      std::size_t taken = static_cast<std::size_t>(lf - start) + 1;
      std::size_t length = taken;
      if (taken >= 2 && lf[-1] == '\r') start[--length - 1] = '\n';
      line = std::string_view(start, length);
      pos_ += taken;
      return true;
    }
    // A line of `limit` bytes without its LF; a CR at its end belongs to it
    // only when no LF follows, so that byte must be here to decide.
    if (available > limit || (available == limit && start[limit - 1] != '\r')) {
      std::size_t taken = limit;
      if (start[limit - 1] == '\r' && start[limit] == '\n') {
        start[limit - 1] = '\n';
        ++taken;
      }
      line = std::string_view(start, limit);
      pos_ += taken;
      return true;
    }
    if (!fill()) {
      // A line cut short by a failed read is no line: the caller must not
      // use part of a file as if it were all of it. At the end of the file
      // the rest is the last line, a CR at its end kept.
      if (failed_ || end_ == 0) return false;
      line = std::string_view(buffer_.get(), end_);
      pos_ = end_;
      return true;
    }
  }
}

// ---------------------------------------------------------------- writing

std::unique_ptr<TextWriter> TextWriter::open(const std::string& path, Mode mode) {
  std::string target;
  std::string temporary;
  bool replacesFile = false;
  int fd = -1;
  switch (mode) {
    case Mode::Truncate:
      fd = openRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC);
      break;
    case Mode::Append:
      fd = openRegularFile(path, O_WRONLY | O_CREAT | O_APPEND);
      break;
    case Mode::Replace:
      fd = openReplacement(path, target, temporary, replacesFile);
      break;
  }
  if (fd < 0) return nullptr;
  return std::unique_ptr<TextWriter>(
      new TextWriter(fd, std::move(target), std::move(temporary), replacesFile));
}

TextWriter::TextWriter(int fd, std::string replacing, std::string temporary, bool syncBeforeRename)
    : fd_(fd),
      target_(std::move(replacing)),
      temporary_(std::move(temporary)),
      syncBeforeRename_(syncBeforeRename) {
  buffer_.reserve(kBufferSize + 2);
}

TextWriter::~TextWriter() {
  if (!temporary_.empty() && fd_ >= 0) failed_ = true;  // never closed: not put in place
  close();
}

void TextWriter::discardTemporary() {
  if (!temporary_.empty()) discardReplacement(temporary_);
  temporary_.clear();
}

bool TextWriter::flushBuffer() {
  if (!buffer_.empty() && !failed_) {
    if (!writeAll(fd_, buffer_.data(), buffer_.size())) failed_ = true;
  }
  buffer_.clear();
  return !failed_;
}

bool TextWriter::write(std::string_view text) {
  if (fd_ < 0 || failed_) return false;
  while (!text.empty()) {
    const auto* lf = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const std::size_t plain = lf ? static_cast<std::size_t>(lf - text.data()) : text.size();
    buffer_.append(text.data(), plain);
    if (plain > 0) lastWasCr_ = text[plain - 1] == '\r';
    if (lf) {
      if (lastWasCr_) {
        buffer_.push_back('\n');
      } else {
        buffer_.append("\r\n", 2);
      }
      lastWasCr_ = false;
      text.remove_prefix(plain + 1);
    } else {
      text = {};
    }
    if (buffer_.size() >= kBufferSize && !flushBuffer()) return false;
  }
  return true;
}

bool TextWriter::close() {
  if (fd_ < 0) return !failed_;
  flushBuffer();
  // A script that replaces another must be on the disk before it takes the
  // old one's place, or a crash could leave neither. A new file (or one in
  // place of an empty file) risks nothing that was there, so it is not made
  // to wait for the disk.
  if (syncBeforeRename_ && !failed_ && !syncToDisk(fd_)) failed_ = true;
  if (::close(fd_) != 0) failed_ = true;
  fd_ = -1;
  if (!temporary_.empty()) {
    if (!failed_ && !putInPlace(temporary_, target_)) failed_ = true;
    if (failed_) {
      discardTemporary();
    } else {
      temporary_.clear();
    }
  }
  return !failed_;
}

}  // namespace qv::os
