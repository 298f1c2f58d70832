// A file's replacement, written beside it and put in its place only when it
// is whole (TextWriter's Replace mode). The writing itself goes through the
// descriptor; what differs between systems is how the new file is made, how
// it reaches the disk and how it takes the old one's place.
#pragma once

#include <string>

namespace qv::os {

// Opens a new, empty file for writing beside the file that `path` names
// (links followed: `target` is set to the file to replace) and sets
// `temporary` to its name, and `replacesFile` to whether a file with content
// stands at the target (what a crash during the replacement could lose). An existing target must be
// a regular file that the user may write; the new file takes its permissions. -1 when the target
// cannot be replaced or the folder takes no new file.
int openReplacement(const std::string& path, std::string& target, std::string& temporary,
                    bool& replacesFile);

// Writes what the system holds of the file to the disk; false on failure.
bool syncToDisk(int fd);

// Puts the closed `temporary` in the place of `target` in one step; false
// (both files as they were) when it cannot.
bool putInPlace(const std::string& temporary, const std::string& target);

// Removes a replacement that is not to be used.
void discardReplacement(const std::string& temporary);

}  // namespace qv::os
