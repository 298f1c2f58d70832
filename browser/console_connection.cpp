/*
 * Turns the command-line tail "SERVER,PORT,PAGE" into a ConsoleConnection and builds a server's
 * http address, both cut to kTextCapacity.
 */
#include "browser/console_connection.h"

#include <vector>

#include "platform/base/text.h"

namespace qv::browser {

void readCommandLine(ConsoleConnection& connection, std::string_view tail) {
  const std::string copy = cutToCapacity(tail, kTextCapacity);
  const std::vector<std::string_view> fields = splitFields(copy, ",\n", 3);
  if (fields.size() > 0) connection.server = std::string(fields[0]);
  if (fields.size() > 1) connection.port = atolText(fields[1]);
  if (fields.size() > 2) connection.page = std::string(fields[2]);
}

std::string consoleAddress(std::string_view server, std::int32_t port) {
  return cutToCapacity(
      formatText("http://%s:%ld", std::string(server).c_str(), static_cast<long>(port)),
      kTextCapacity);
}

}  // namespace qv::browser
