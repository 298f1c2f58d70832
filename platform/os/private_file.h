// Files that may hold passwords (saved answers) or a script on its way to
// standard output: readable by their owner alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::os {

// Writes `text` byte for byte to `path`, readable by its owner alone (mode
// 0600 on POSIX, also when the file existed); the file is created when
// missing. False when it is no regular file or not all of it is written.
bool writePrivateFile(const std::string& path, std::string_view text);

// Creates a new, empty private file in the system's temporary folder, its
// name starting with `prefix`; nullopt when none can be made. The caller
// removes it.
std::optional<std::string> createTemporaryFile(std::string_view prefix);

}  // namespace qv::os
