#include "cli/output.h"

namespace qv::cli {

Output& Output::operator<<(std::string_view text) {
  if (stream_ == nullptr) {
    kept_.append(text);
  } else if (!text.empty()) {
    // A refused byte leaves the stream's error set, which flush() reports.
    std::fwrite(text.data(), 1, text.size(), stream_);
  }
  return *this;
}

bool Output::flush() {
  if (stream_ == nullptr) return true;
  return std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
}

}  // namespace qv::cli
