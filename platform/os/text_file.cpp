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
    : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

TextReader::~TextReader() {
  ::close(fd_);
}

bool TextReader::fill() {
  pos_ = 0;
  end_ = 0;
  if (eof_ || failed_) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.get(), kBufferSize);
    if (n > 0) {
      end_ = static_cast<std::size_t>(n);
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
  line.clear();
  if (capacity < 2) return false;
  const std::size_t limit = capacity - 1;
  const char* const data = buffer_.get();
  while (line.size() < limit) {
    if (pos_ == end_ && !fill()) break;
    const char* const start = data + pos_;
    const std::size_t raw = std::min(end_ - pos_, limit - line.size());
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', raw));
    if (lf) {
      // The first LF ends the line; the only CR that can belong to it is the
      // byte just before it (one at the end of an earlier piece was settled
      // when that piece was taken).
      const std::size_t taken = static_cast<std::size_t>(lf - start) + 1;
      if (taken >= 2 && lf[-1] == '\r') {
        line.append(start, taken - 2);
        line.push_back('\n');
      } else {
        line.append(start, taken);
      }
      pos_ += taken;
      return true;
    }
    if (start[raw - 1] != '\r') {
      line.append(start, raw);
      pos_ += raw;
      continue;
    }
    // The piece ends with a CR: what follows decides whether it is kept. The
    // next byte may lie beyond this buffer (a CR LF split by a refill).
    line.append(start, raw - 1);
    pos_ += raw;
    if (pos_ == end_ && !fill()) {
      line.push_back('\r');  // a CR at the end of the file is kept
      break;
    }
    if (data[pos_] == '\n') {
      ++pos_;
      line.push_back('\n');
      return true;
    }
    line.push_back('\r');
  }
  // A line cut short by a failed read is no line: the caller must not use
  // part of a file as if it were all of it.
  if (failed_) line.clear();
  return !line.empty();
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
