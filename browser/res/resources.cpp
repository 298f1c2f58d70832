/*
 * Looks strings up in a table of one entry; any other id gives an empty view.
 */
#include "browser/res/resources.h"

namespace qv::browser::res {

std::string_view loadString(int id) {
  return id == kIdsAboutBox ? "&About Quorvel Console Browser..." : "";
}

}  // namespace qv::browser::res
