// One server search dialog run on its own on the scripted backend, and the
// transcript read back as the repaints the user saw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/page_run.h"
#include "tests/support/transcript.h"
#include "wizard/discovery/find_emailserver.h"
#include "wizard/discovery/find_server.h"
#include "wizard/res/dialogs/find_server_ids.h"

namespace qv::wizard::test {

using qv::test::hasControl;
using qv::test::hasEvent;
using qv::test::Json;

enum class SearchKind { Windows, Smtp };

struct SearchRun : PageRun {
  std::string selected;  // state.selectedServerName afterwards
};

inline SearchRun runSearch(SearchKind kind, std::string_view script,
                           ui::script::ScriptSettings settings = {},
                           std::string selectedBefore = {}) {
  WizardState state;
  state.selectedServerName = std::move(selectedBefore);
  SearchRun run;
  static_cast<PageRun&>(run) = runOnWizard(
      state, script,
      [&](WizardContext& ctx) {
        return kind == SearchKind::Windows ? openWindowsServerSearch(ctx)
                                           : openSmtpServerSearch(ctx);
      },
      std::move(settings));
  run.selected = state.selectedServerName;
  return run;
}

inline ui::script::ScriptSettings withServers(std::vector<std::string> names, int smtpPort = 25) {
  ui::script::ScriptSettings settings;
  settings.servers = std::move(names);
  settings.smtpPort = smtpPort;
  return settings;
}

// A repaint of the status line and of the server list, as repaints() gives
// them (`itemsJson` as the transcript writes the entries).
inline std::string statusShows(std::string_view text) {
  return std::to_string(ids::find_server::kStatus) + " " + qv::test::Json(text).dump();
}
inline std::string listShows(std::string_view itemsJson) {
  return std::to_string(ids::find_server::kServerList) + " " + std::string(itemsJson);
}

// Every repaint of a control, in order: "ID TEXT" for a static text, "ID
// ITEMS" for a list, TEXT and ITEMS as JSON writes them.
inline std::vector<std::string> repaints(const std::string& transcript) {
  std::vector<std::string> out;
  for (const qv::test::Json& event : qv::test::eventsNamed(transcript, "repaint")) {
    const auto id = event.find("id");
    if (id == event.end()) continue;
    const auto items = event.find("items");
    const auto text = event.find("text");
    const std::string shown = items != event.end()  ? items->dump()
                              : text != event.end() ? text->dump()
                                                    : "";
    out.push_back(id->dump() + " " + shown);
  }
  return out;
}

}  // namespace qv::wizard::test
