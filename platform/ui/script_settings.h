// What a run that a script drives is given besides the script: the doubles
// of the services that a program builds for itself (see Platform).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv::ui::script {

struct ScriptSettings {
  std::string script;  // the script's text
  bool launchFails = false;
  std::optional<std::vector<std::string>> servers;  // unset: the enumeration fails
  int smtpPort = 25;
};

}  // namespace qv::ui::script
